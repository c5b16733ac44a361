/*
 * Finds the accounts of a head that go below a minimum balance in a period and prepares one fixed
 * debit for each. The closing balance of the first day is tested first; if it is high enough, it
 * becomes the starting point for a walk through the later vouchers. Results are held in two lists
 * until the end, so a cancelled run returns no lines.
 */
#include "periodic/MinBalPenalty.h"

#include "balances/Balances.h"

namespace vemora::periodic {

// The checks run in order and the first failure gives the message. A period of a single day, with
// both dates equal, is accepted.
std::optional<std::string> penaltyRefusal(const PenaltyRun& run)
{
    if (run.head == 0)
        return "Account Head Should not be blank";
    if (run.minimum.isZero())
        return "Minimum Balance should not be Blank";
    if (run.penalty.isZero())
        return "Penal Value should  not be Blank";
    if (run.from.isEmpty() || run.to.isEmpty())
        return "Date Should not be blanck";
    if (run.from > run.to)
        return "From Date Should be Lesser than To Date";
    return std::nullopt;
}

namespace {

std::vector<int64_t> candidates(Session& s, const PenaltyRun& run)
{
    // DISTINCT keeps an account with several deposit rows from being charged more than once. An
    // account opened on the from-date itself is left out.
    auto c = s.year().query("SELECT DISTINCT a.accode FROM acmast a "
                            "JOIN deposit d ON d.accode = a.accode "
                            "WHERE a.groupcode = ? AND a.type = 3 AND a.cllp = 0 "
                            "AND d.acopndt IS NOT NULL AND d.acopndt < ? ORDER BY a.accode",
                            {run.head, run.from});
    std::vector<int64_t> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(c.at(r, 0).toInt());
    return out;
}

// Whether the running balance falls below the minimum on a day after the from-date.
bool fallsBelow(Session& s, int64_t account, Decimal running, const PenaltyRun& run)
{
    // Vouchers of the from-date are excluded because the opening figure passed in already includes
    // them.
    auto c = s.year().query("SELECT dt, dr, cr FROM voucher WHERE acno = ? AND dt > ? "
                            "AND dt <= ? ORDER BY dt",
                            {account, run.from, run.to});
    for (int r = 0; r < c.rowCount();) {
        Value day = c.at(r, 0);
        // The balance is tested once a day's vouchers are all added, so their order within the day
        // does not matter. With a minimum of 500 and an opening of 600, a debit of 300 and a
        // credit of 250 close at 550 and pass.
        for (; r < c.rowCount() && c.at(r, 0) == day; ++r) {
            running += Decimal::fromUnits(c.at(r, 2).toInt(), 2);
            running -= Decimal::fromUnits(c.at(r, 1).toInt(), 2);
        }
        if (running < run.minimum)
            return true;
    }
    return false;
}

PreparedLine penaltyLine(const PenaltyRun& run, int64_t account)
{
    PreparedLine l;
    l.accode = l.achead = run.head;
    l.acno = account;
    l.dr = run.penalty;
    return l;
}

}  // namespace

Prepared penalforsbminbal(Session& s, const PenaltyRun& run, const Progress& progress)
{
    Prepared out;
    if (penaltyRefusal(run))
        return out;
    auto accounts = candidates(s, run);
    int64_t total = int64_t(accounts.size());
    Lines atStart, later;
    for (int64_t i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            out.cancelled = true;
            return out;
        }
        int64_t a = accounts[size_t(i)];
        Decimal opening = balances::clsubbal(s, a, run.from);
        // A balance equal to the minimum is not penalised. The `else` puts an account in at most
        // one list.
        if (opening < run.minimum)
            atStart.push_back(penaltyLine(run, a));
        else if (fallsBelow(s, a, opening, run))
            later.push_back(penaltyLine(run, a));
    }
    if (progress)
        progress(total, total);
    out.lines = std::move(atStart);
    out.lines.insert(out.lines.end(), later.begin(), later.end());
    return out;
}

}  // namespace vemora::periodic
