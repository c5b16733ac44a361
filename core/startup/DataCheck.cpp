#include "startup/DataCheck.h"

#include "session/Databases.h"

#include <chrono>

namespace vemora {

DataCheck checkData(db::Connection& conn, bool full, const std::function<bool()>& keepGoing)
{
    DataCheck c;
    std::optional<std::vector<std::string>> problems;
    try {
        problems = conn.checkIntegrity(full, keepGoing);
    } catch (const db::DbError& e) {
        if (e.kind() == db::DbError::Kind::Busy || e.kind() == db::DbError::Kind::Connection)
            throw;
        problems = std::vector<std::string>{e.what()};
    }
    if (!problems) {
        c.outcome = DataCheck::Outcome::Stopped;
    } else if (!problems->empty()) {
        c.outcome = DataCheck::Outcome::Damaged;
        c.problems = std::move(*problems);
    }
    return c;
}

std::string damagedYearMessage(const std::string& where, const std::vector<std::string>& problems)
{
    constexpr size_t kShown = 5;
    std::string text = "The year's database " + where + " is damaged:";
    for (size_t i = 0; i < problems.size() && i < kShown; ++i)
        text += "\n" + problems[i];
    if (problems.size() > kShown)
        text += "\n(" + std::to_string(problems.size() - kShown) + " more)";
    return text + "\nIt is open for reading only: nothing can be saved. Restore it from a backup.";
}

bool checkYearOnOpen(Session& s, db::Connection& year, const std::string& where)
{
    auto end = std::chrono::steady_clock::now()
        + std::chrono::milliseconds(kQuickCheckMilliseconds);
    DataCheck c = checkData(year, false, [end] { return std::chrono::steady_clock::now() < end; });
    if (c.outcome != DataCheck::Outcome::Damaged)
        return false;  // sound, or too big to finish in time: the full check is in the menu
    year.setReadOnly();
    s.msgbox(damagedYearMessage(where, c.problems), mb::IconStop, "Warning");
    return true;
}

std::string checkOpenYear(Session& s, const std::function<bool()>& keepGoing)
{
    std::string where = s.databases().yearLocation(s.yearFolder());
    DataCheck c = checkData(s.year(), true, keepGoing);
    switch (c.outcome) {
    case DataCheck::Outcome::Sound: return "The year's database " + where + " is sound.";
    case DataCheck::Outcome::Stopped:
        return "The check of the year's database " + where + " was stopped before its end.";
    case DataCheck::Outcome::Damaged: break;
    }
    if (!s.year().isReadOnly())
        s.year().setReadOnly();
    return damagedYearMessage(where, c.problems);
}

}  // namespace vemora
