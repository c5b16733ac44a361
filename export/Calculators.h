// The product and interest calculators of the migration export: the sum of an account's
// balances over a period (its product), and the interest of the savings, compulsory and
// monthly-balance deposit kinds, worked from the account's voucher lines. Balances are
// credit less debit; nothing here writes anything.
#pragma once

#include "session/Session.h"

namespace vemora::migration {

enum class ProductType { DayWise = 0, MonthWise = 1 };

// getproduct: the day-wise or month-wise product of the account's balance under `head` from
// `from` (empty: the first posted line's date) to `to`; `countEnd` counts the to-date's day
// (or month) too. Not rounded.
Decimal getproduct(Session& s, int64_t head, int64_t account, Date from, const Date& to,
                   ProductType type, bool countEnd);

struct SavingsWindow {
    int firstDay = 1;  // the days of each month whose minimum balance earns interest
    int lastDay = 31;
};

enum class ResultKind { Interest = 0, Product = 1 };

// fsbint: interest or product by the rules of the deposit kind `mastergrp` (51 savings, 333
// compulsory, 1506 and 334 monthly balances; any other gives 0), rounded to the rupee, 0 when
// it is not above 0.
Decimal fsbint(Session& s, int64_t mastergrp, int64_t head, int64_t account, const Date& from,
               const Date& to, SavingsWindow window, const Decimal& rate, bool dayWise,
               ResultKind kind);

// getcdint: interest on each month's minimum balance (system 1; any other system gives 0).
// Not rounded.
Decimal getcdint(Session& s, int64_t account, const Date& from, const Date& to,
                 const Decimal& rate, int system);

}  // namespace vemora::migration
