// The check of the year's database for damage: a quick one, bounded in time, when a year is
// opened, and a full one from the utility menu. Damage found is said, and the year then
// stays open for reading only, so that nothing more is written into damaged data.
#pragma once

#include "session/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace vemora {

struct DataCheck {
    enum class Outcome { Sound, Damaged, Stopped };
    Outcome outcome = Outcome::Sound;
    std::vector<std::string> problems;
};

// How long the quick check of a year being opened may take before it is left unfinished.
inline constexpr int kQuickCheckMilliseconds = 3000;

DataCheck checkData(db::Connection& conn, bool full, const std::function<bool()>& keepGoing);

// The rows kept from other rows, against their sources: the balance rows against the posted
// voucher lines, the stock rows against the item lines. Quick: the totals of both sides, and
// when they differ the sums of each head (and item) to name them; full: row by row. One problem per kind of row, naming the accounts (or
// items) that differ; none when they agree.
std::vector<std::string> checkKeptRows(db::Connection& year, bool full);

// The quick check of a year being opened (`where` names it): on damage the clerk is told
// and the connection is made read-only. True when the year is damaged.
bool checkYearOnOpen(Session& s, db::Connection& year, const std::string& where);

// The full check of the open year, for the utility menu; the outcome as the clerk reads it.
// `keepGoing` answering false stops it.
std::string checkOpenYear(Session& s, const std::function<bool()>& keepGoing);

std::string damagedYearMessage(const std::string& where, const std::vector<std::string>& problems);

}  // namespace vemora
