// The columns of ledger rows beyond what the builder's pass reads: the fields of each row's
// line and voucher header and the texts of the accounts it names, fetched for a run of rows
// with a few queries; and a page cache that holds them for the rows a grid shows.
#pragma once

#include "ledger/LedgerRows.h"

#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace vemora::ledger {

// "?, ?, ?": the places of n bound values in a list.
std::string placeholders(size_t n);

// Whether a ledger opens the voucher of a source: never those of the opening entries (501 to
// 504).
bool opensVoucher(int64_t source);

// Whether `acmast` holds the code.
bool knownAccount(Session& s, int64_t code);

// What the ledgers show of an account: "(as per details)" stands for code 0.
inline constexpr const char* kAsPerDetails = "(as per details)";

struct AccountInfo {
    bool found = false;
    int64_t type = 0;
    int64_t groupcode = 0;
    std::string account;  // as stored
    std::string pfix, name;
    // The account text as clerks read it: an individual account's number run together, a
    // head's name without its blanks at either end.
    std::string shown() const;
};

struct KindInfo {
    std::string abrv, name;
};

// `acmast` rows and `skmast` names by code, read a batch at a time and kept.
class Names {
public:
    explicit Names(Session& s) : m_s(s) {}
    void loadAccounts(std::vector<int64_t> codes);  // those not yet held
    const AccountInfo& account(int64_t code);       // reads it when not held
    void loadKinds(std::vector<int64_t> skids);
    const KindInfo& kind(int64_t skid);

private:
    Session& m_s;
    std::unordered_map<int64_t, AccountInfo> m_accounts;
    std::unordered_map<int64_t, KindInfo> m_kinds;
};

struct RowDetails {
    // of the row's line
    int64_t prefix = 0, chkno = 0, accode = 0, achead = 0, desccode = 0, hide = 0;
    int64_t location = 0, subbranch = 0;
    std::string remarks;  // as stored
    Bytes kremarks;
    // of its voucher header (zeros and empty when it has none)
    bool hasHeader = false;
    int64_t vctype = 0, billtype = 0, source = 0;
    std::string no;
    // texts: the contra, the prefix of the sub-account's head, the sub-account's number,
    // the short name of the bill type
    std::string particular, headPrefix, accountNo, voucherType;

    // The remarks without blanks at either end; `remarks` with the cheque number after
    // them when it is not 0 (the ledger's remarks box).
    std::string pbremarks() const;
    std::string remarksWithCheque() const;
};

struct Narration {
    std::string english;
    Bytes kannada;
};
// The narrations of vouchers by `lp`; a voucher without a `nar` row is absent.
std::map<int64_t, Narration> narrations(Session& s, const std::vector<int64_t>& lps);

// The details of rows[first, first + count), in that order.
std::vector<RowDetails> rowDetails(Session& s, Names& names,
                                   const std::vector<LedgerRow>& rows, size_t first,
                                   size_t count);

// The details of a ledger's rows a page at a time, for a grid that shows a few of them at
// once: a page is fetched when one of its rows is first asked for, and only the pages used
// last are kept.
class LedgerPages {
public:
    LedgerPages(Session& s, const Ledger& ledger, size_t pageRows = 200, size_t keepPages = 50);
    const RowDetails& at(size_t row);
    size_t pagesFetched() const { return m_fetched; }

private:
    Session& m_s;
    const Ledger& m_ledger;
    Names m_names;
    size_t m_pageRows, m_keep;
    std::list<size_t> m_used;  // pages, the one used last first
    std::unordered_map<size_t, std::pair<std::vector<RowDetails>, std::list<size_t>::iterator>>
        m_pages;
    size_t m_fetched = 0;
};

}  // namespace vemora::ledger
