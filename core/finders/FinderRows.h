// What the account finder, its match list and the sub-account picker list: the accounts of a
// head that fit what the clerk typed (typed texts are compared as bound values, never made
// part of a query), with the columns of the calling master's list.
#pragma once

#include "session/Session.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace vemora::finders {

// Supergroups of the masters that use the finder.
inline constexpr int64_t kMembers = 2, kDeposits = 50, kLoans = 101;
// The members' head a picker takes when none is given.
inline constexpr int64_t kMembersHead = 8;
// The setting that keeps only accounts with a balance in the match list.
inline constexpr int64_t kBalanceSetting = 1676;

// The finder's typed texts, each trimmed and in upper case (possibly empty).
struct Filter {
    std::string account, name, pname;
    static Filter typed(const std::string& account, const std::string& name,
                        const std::string& pname);
};

// The relation word of `prelation` ("S/O" ...), one blank, then the parent's name.
std::string parentText(int64_t prelation, const std::string& pname);

// The number of an account as clerks read it: prefix, number and suffix run together.
std::string shownAccount(const std::string& account);
// Whether an account's number begins with the typed text (upper-cased by the caller).
bool accountBegins(const std::string& account, const std::string& typed);

// The name (`account`) of a type-2 row; nullopt when `acmast` holds no such head.
std::optional<std::string> headName(Session& s, int64_t head);
// The head's `supergrp`; 0 when there is no such row.
int64_t headSupergroup(Session& s, int64_t head);

// The account of the head whose number is the typed one, as typed or in its canonical form;
// 0 when there is none.
int64_t exactAccount(Session& s, int64_t head, const std::string& typed);

// Balance mode: setting 1676 is 1 and the list is the members', deposits' or loans'.
bool balanceMode(Session& s, int64_t supergrp);

// A column of the match list: its caption, the cursor column, and whether a double click on
// it chooses the row.
struct ListColumn {
    QString caption;
    std::string field;
    bool choosesOnDoubleClick = true;
};
std::vector<ListColumn> matchColumns(int64_t supergrp);

// The match list's rows: accode, account, caccode, name, parent (parent text), add, and for
// deposits mno (member number), acopndt, intlamt, for loans mno, issuedt, sancamt.
db::Cursor matchRows(Session& s, const Filter& f, int64_t supergrp, int64_t head,
                     const Date& asOn);

}  // namespace vemora::finders
