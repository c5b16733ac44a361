// The balance functions. They read the balance rows of `mwise` and `curwise`,
// which the database keeps from the posted voucher lines (docs/balances.md), within the year
// window of the head's `balsheet` flag: a balance is the sum of cr - dr (credit positive) over
// the qualifying rows, 0.00 when there is none. Nothing here writes or shows anything.
#pragma once

#include "schema/Terms.h"
#include "session/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace vemora::balances {

// An optional code argument that is 0 counts as not given. An empty date bounds nothing
// below and excludes every row above ("dated on or before the empty date": none).

// Closing balance of a sub-account at the end of `asOn` (mwise). Head not given: the
// account's `groupcode` for an individual account (type 3), else the code itself.
Decimal clsubbal(Session& s, int64_t account, const Date& asOn, int64_t head = 0);

// Opening balance of a sub-account at the start of `date` (the date itself excluded), only
// rows of `branch` when one is given.
Decimal opsubbal(Session& s, int64_t account, const Date& date, int64_t head = 0,
                 int64_t branch = 0);

// Current balance of a sub-account over the open year (curwise); head not given: the
// account's `groupcode`.
Decimal subbal(Session& s, int64_t account, int64_t head = 0);

// Current balance of a head over the open year (curwise), by the code's own `balsheet`.
Decimal curbal(Session& s, int64_t code);

// Opening balance of a head at the start of `date` (mwise head rows). A branch limits the rows
// to that `location` (and, with a sub-branch too, that `subbranch`); a sub-branch alone
// limits them to that `subbranch` whatever their branch.
Decimal opbal(Session& s, int64_t head, const Date& date, int64_t branch = 0,
              int64_t subbranch = 0);

// A term of a filter: field, comparison and value; the value is bound as a parameter, the
// field must be a declared field of its table (schema/Terms.h).
using Op = schema::Op;
using Term = schema::Term;

// The filter of `bal`, applied to the balance rows before they are summed.
struct BalFilter {
    Date upTo;                   // rows dated on or before it; empty: no upper bound
    std::vector<Term> account;   // over the account's `acmast` fields
    std::vector<Term> rows;      // over the balance row's `dt`, `location`, `subbranch`
};

// The condition on the summed balance; the default keeps balances other than 0.00.
using Having = std::function<bool(const Decimal&)>;
Having nonZero();
Having always();

// What `bal` leaves: BAL for a head or an empty code, ZCHILD for a group; both are empty
// (without columns) for an individual account, a master-group node or an unknown code.
struct BalResult {
    db::Cursor BAL;
    db::Cursor ZCHILD;
};

// bal: for a head, one BAL row per account with rows under it (mastergrp, supergrp, vcno,
// pfix, mno, kname, groupcode, account, name, accode, caccode, bal), ordered by pfix, vcno;
// for code 0, one row per acmast row with head rows in its own window (account, groupcode,
// accode, bal); for a group, the subtree of groups and heads in ZCHILD (accode, type, firstch).
BalResult bal(Session& s, int64_t code, const BalFilter& filter = {},
              const Having& having = nonZero());

// The subtree cursor ZCHILD of a group alone.
db::Cursor zchild(Session& s, int64_t group);

// The running balance of rows taken in order: the opening, then each row's cr - dr added
// (an empty amount counts as 0), shown with two decimals. running() and the ledgers use it.
class RunningBalance {
public:
    explicit RunningBalance(const Decimal& opening);
    const Decimal& add(const Decimal& cr, const Decimal& dr);
    const Decimal& value() const { return m_value; }

private:
    Decimal m_value;
};

// running(): evaluated once per row with the row's cr and dr (empty counts as 0); uses the
// session's shared values "running" and "fflag": while fflag is 1 it clears it and returns
// 0.00; otherwise it adds cr - dr to running and returns the new running.
Decimal running(Session& s, const Value& cr, const Value& dr);

// The protocol of the queries around running(): running := opening, fflag := 1, one
// evaluation before the first row, then column `column` of each row gets its running balance.
// Afterwards the session's "running" holds the closing balance.
void addRunningBalance(Session& s, db::Cursor& rows, const Decimal& opening,
                       const std::string& column = "bal");

}  // namespace vemora::balances
