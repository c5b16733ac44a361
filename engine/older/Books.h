// What the older dues routines read of the books: an account's `acmast` row, its voucher lines
// with the master group of the head posted, the settings rows of `depoctrl` and head names.
#pragma once

#include "session/Session.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vemora::older {

struct AccountRow {
    int64_t accode = 0, groupcode = 0, mastergrp = 0, supergrp = 0;
    std::string account;
};

struct Line {  // JSUBVOUCH
    int64_t lp = 0, id = 0;
    int64_t accode = 0, achead = 0, elink = 0, objid = 0, opbal = 0;
    int64_t mastergrp = 0;  // of the head posted, 0 when it is not in acmast
    Date dt;
    Decimal dr, cr;
    bool principal() const { return accode == achead; }
    bool posted() const { return elink == 0; }
    bool postedOrMemo() const { return elink < 2; }
};

// Stored numbers are units of their field's scale: amounts (15,2), rates (8,3).
inline Decimal amountAt(const db::Statement& q, int col)
{
    return Decimal::fromUnits(q.integer(col), 2);
}
inline Decimal rateAt(const db::Statement& q, int col)
{
    return Decimal::fromUnits(q.integer(col), 3);
}

std::optional<AccountRow> readAccount(Session& s, int64_t accode);
// Every line whose sub-account is `acno`, by date, voucher and line id.
std::vector<Line> readLines(Session& s, int64_t acno);

// The rows of `depoctrl`: a missing row reads as 0.
class Settings {
public:
    explicit Settings(Session& s);
    Decimal n(int64_t id) const;
    bool has(int64_t id) const { return m_rows.count(id) != 0; }

private:
    std::unordered_map<int64_t, Decimal> m_rows;
};

// GETAC: the head's name, empty when there is none.
std::string headName(Session& s, int64_t accode);

}  // namespace vemora::older
