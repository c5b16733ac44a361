// Interest over a series of period dates (`getintfromdtarray`): each period's interest, simple or
// compound, by whole months and days or by days only, optionally discounted, and capped so that
// the periods together reach a maturity value exactly.
#pragma once

#include "types/Date.h"
#include "types/Decimal.h"

#include <cstdint>
#include <vector>

namespace vemora::period {

inline constexpr int64_t kCompound = 1503;      // interest type
inline constexpr int64_t kMonthsAndDays = 1814;  // period type; 1813 (and any other): days

struct SeriesTerms {
    int64_t interestType = 0;  // 1503 compound, else simple
    Decimal principal;
    Date start;
    int decimals = 2;          // each period's interest rounded to these decimals
    Decimal rate;              // % a year
    int64_t periodType = 0;    // 1814 whole months and days, else days
    Decimal interestBalance;   // with a maturity value: what the periods may add up to
    Decimal maturityValue;     // 0: no cap
    bool discount = false;     // monthly interest P x r / (1200 + r), days as 30ths of it
    int64_t isdltranid = 0;    // carried to the rows, for the caller's schedule
    int64_t filltranid = 0;
};

// A row for the caller's schedule (the buffered `intshdl` of the schedule dialog).
struct PeriodInterest {
    int64_t filltranid = 0;
    Date dt;
    Decimal amt;
    int64_t isdltranid = 0;
};

struct SeriesInterest {
    Decimal total;
    std::vector<PeriodInterest> rows;  // one per period taken
};

// Slots holding an empty date are skipped. With a maturity value the last period takes what is
// left of the balance (up or down), and the series stops at the first period left with nothing.
SeriesInterest getintfromdtarray(const std::vector<Date>& dates, const SeriesTerms& terms);

}  // namespace vemora::period
