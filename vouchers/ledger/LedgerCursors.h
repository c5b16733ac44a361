// The ledger's rows as the cursors that its layouts print: `LEDGSQL` (every column of the
// builder's rows with the running balance and position), `stpoint` (with narrations and the
// sub-account's texts, for the row-wise layouts), `stpbook` (the rows from one on, with the
// contra's text) and `ledgop` (the opening alone, for a ledger without rows).
#pragma once

#include "ledger/LedgerDetails.h"

namespace vemora::ledger {

// The columns of `LEDGSQL` for a builder, in order: the builder's, `balance` and `rno`.
std::vector<std::string> ledgsqlColumns(Builder b);
// The texts a layout prints of each row, after those: the contra (`particular`), the prefix
// of the sub-account's head (`acpfix`), the sub-account's number (`acnotext`), the bill
// type's short name (`vchtype`) and the voucher's number (`vchno`).
extern const char* const kShownColumns[5];

// `LEDGSQL`: the rows from position `from` (0-based) to the end, `rno` counting from 1.
db::Cursor ledgsqlCursor(Session& s, Names& names, const Ledger& ledger, size_t from = 0);

// `stpoint`: LEDGSQL plus `naration`, `knaration`, `name` (of the voucher kind), `account`,
// `groupcode` and `pfix` (of the row's sub-account and its head).
db::Cursor stpointCursor(Session& s, Names& names, const Ledger& ledger);

// `stpbook`: the LEDGSQL rows from position `from` on, plus `account`, the contra's text.
db::Cursor stpbookCursor(Session& s, Names& names, const Ledger& ledger, size_t from);

// `ledgop`: one row, the date and the opening balance with its sign.
db::Cursor ledgopCursor(const Date& opdt, const Decimal& opening);

}  // namespace vemora::ledger
