// `penalforsbminbal`: a fixed penalty charged to every open savings account of a head that
// was opened before the period and whose balance fell below a minimum during it (at the close
// of its first day, or on a later day of the period), once an account.
#pragma once

#include "periodic/PreparedLines.h"

#include <optional>

namespace vemora::periodic {

struct PenaltyRun {
    int64_t head = 0;
    Decimal minimum = zero(), penalty = zero();
    Date from, to;
};

// The first check the dialog's values fail, with its message; empty when they may run.
std::optional<std::string> penaltyRefusal(const PenaltyRun& run);

// The penalty lines: first the accounts below the minimum at the close of the from-date, then
// those that fell below it later, each group in the order found.
Prepared penalforsbminbal(Session& s, const PenaltyRun& run, const Progress& progress = {});

}  // namespace vemora::periodic
