/*
 * Works out interest and balance products for one account from its voucher lines. getproduct sums
 * balance times days or months; fsbint chooses a method by master group and rounds to whole
 * rupees, never below zero; getcdint works on the lowest balance of each month and does not round.
 * The methods start from a balance that clsubbal gives for the day before and then apply the lines
 * in date order. Empty dates and unknown groups give zero.
 */
#include "Calculators.h"

#include "balances/Balances.h"
#include "period/Interest.h"
#include "period/MonthDay.h"
#include "schema/Record.h"
#include "settings/Settings.h"

#include <algorithm>
#include <map>

namespace vemora::migration {

namespace {

// Voucher lines read with their amounts as amounts.
db::Cursor lineQuery(Session& s, const std::string& sql, const db::Params& params)
{
    static const schema::Table& voucher = *schema::Catalogue::instance().table("voucher");
    return schema::typed(s.year().query(sql, params), voucher);
}

Date firstOfMonth(const Date& d)
{
    return Date(d.year(), d.month(), 1);
}

// A day of the month held to a date the month has (0 is the first, 31 in April the 30th).
Date dayOf(const Date& month, int day)
{
    int last = Date::daysInMonth(month.year(), month.month());
    return Date(month.year(), month.month(), std::clamp(day, 1, last));
}

struct Movement {
    Date dt;
    Decimal amount;  // credit less debit of the day (or month)
};

// The account's lines under `head` from `from` to `to`, credit less debit summed per day, or
// per month dated its first day; `postedOnly` keeps lines of kind 0.
std::vector<Movement> movements(Session& s, int64_t head, int64_t account, const Date& from,
                                const Date& to, bool postedOnly, bool perMonth)
{
    std::string sql = "SELECT dt, cr, dr FROM voucher WHERE acno = ? AND accode = ? AND "
                      "dt >= ? AND dt <= ?";
    db::Params params{account, head, from, to};
    if (postedOnly)
        sql += " AND elink = 0";
    sql += " ORDER BY dt";
    // The map keeps one net sum for each date, in date order, which the callers rely on. 500 in
    // and 200 out on one day become a single +300.
    std::map<Date, Decimal> sums;
    auto lines = lineQuery(s, sql, params);
    for (const auto& r : lines.rows()) {
        Date d = r[0].toDate();
        sums[perMonth ? firstOfMonth(d) : d] += r[1].toDecimal() - r[2].toDecimal();
    }
    std::vector<Movement> out;
    out.reserve(sums.size());
    for (auto& [d, amount] : sums)
        out.push_back({d, amount});
    return out;
}

Decimal times(const Decimal& amount, long n)
{
    return amount * Decimal(int64_t(n));
}

Decimal positiveRupees(const Decimal& v)
{
    // Rounding comes first, so a small or negative amount ends as zero.
    Decimal r = period::roundTo(v, 0);
    return r > Decimal() ? r : Decimal();
}

// The minimum balance that earns savings interest.
Decimal minimumForInterest(Session& s, int64_t account)
{
    Value chk = s.year().scalar("SELECT chkisd FROM deposit WHERE accode = ?", {account});
    // Without a value for chkisd no minimum applies.
    if (chk.isNull())
        return {};
    bool cheques = chk.toInt() == 1;
    Decimal m = settingNumber(s, cheques ? 1581 : 1580);
    // The second pair of settings is used only where the first gives zero: 1001 stands in for
    // 1581, 1002 for 1580.
    if (m.isZero())
        m = settingNumber(s, cheques ? 1001 : 1002);
    return m;
}

Decimal savings(Session& s, int64_t head, int64_t account, const Date& from, const Date& to,
                SavingsWindow w, const Decimal& rate, bool dayWise, ResultKind kind)
{
    auto moves = movements(s, head, account, from, to, false, false);
    const Decimal minimum = minimumForInterest(s, account);
    Decimal product, interest;
    // counted is where the days of a month begin: from 10 April to 15 June it is 10 April, 1 May
    // and 1 June.
    for (Date month = firstOfMonth(from), counted = from; counted < to;
         month = month.addMonths(1), counted = month) {
        Date first = dayOf(month, w.firstDay), last = dayOf(month, w.lastDay);
        Decimal atFirst = balances::clsubbal(s, account, first, head);
        // An account with nothing at the close of the window's first day earns nothing for that
        // month, whatever comes in later.
        if (!(atFirst > Decimal()))
            continue;
        // Starts from the day before, because the loop adds the first day's own lines; starting
        // from atFirst would count them twice.
        Decimal running = balances::clsubbal(s, account, first.addDays(-1), head);
        Decimal least = atFirst;
        bool moved = false;
        for (const auto& m : moves) {
            if (m.dt < first || last < m.dt)
                continue;
            running += m.amount;
            least = std::min(least, running);
            moved = true;
        }
        if (!moved)
            least = std::min(least, running);
        // A month below the minimum is left out of both product and interest; a balance equal to
        // it counts.
        if (least < minimum)
            continue;
        product += least;
        if (dayWise) {
            // Both ends count: 10 to 30 April is 20 + 1 = 21 days.
            Date end = std::min(month.lastDayOfMonth(), to);
            interest += period::dayInterest(least, rate, counted.daysTo(end) + 1);
        } else {
            interest += period::monthInterest(least, rate, 1);
        }
    }
    return positiveRupees(kind == ResultKind::Interest ? interest : product);
}

// Compulsory deposits by daily balances: the opening balance up to and including the first
// line's date, each line's balance from the day after it.
Decimal compulsoryDaily(Session& s, int64_t head, int64_t account, const Date& from,
                        const Date& to, const Decimal& rate)
{
    std::string sql = "SELECT dt, cr, dr FROM voucher WHERE acno = ? AND accode = ? AND "
                      "dt >= ? AND dt <= ? ORDER BY dt";
    Decimal balance = balances::clsubbal(s, account, from.addDays(-1), head), interest;
    Date start = from;
    auto lines = lineQuery(s, sql, {account, head, from, to});
    for (const auto& r : lines.rows()) {
        Date d = r[0].toDate();
        // With from on 1 April and a line on the 10th, the opening balance earns 9 + 1 = 10 days.
        // For a second line on the 10th start is already the 11th, so it adds -1 + 1 = 0 days.
        interest += period::dayInterest(balance, rate, std::max(0L, start.daysTo(d) + 1));
        balance += r[1].toDecimal() - r[2].toDecimal();
        start = d.addDays(1);
    }
    interest += period::dayInterest(balance, rate, std::max(0L, start.daysTo(to) + 1));
    return interest;
}

Decimal monthlyBalances(Session& s, int64_t head, int64_t account, const Date& from,
                        const Date& to, const Decimal& rate)
{
    Decimal carried = balances::clsubbal(s, account, from.addDays(-1), head), total;
    Date carriedMonth = firstOfMonth(from);
    for (const auto& m : movements(s, head, account, from, to, true, true)) {
        // A month's movement counts for that whole month, so the old balance is charged only for
        // the months before it. With 1,000 from April, 500 more in June and to in July: 1,000 x 2
        // + 1,500 x 2 = 5,000.
        if (carried > Decimal() && m.dt != carriedMonth)
            total += times(carried, period::monthday(1, carriedMonth, m.dt));
        carriedMonth = m.dt;
        carried += m.amount;
    }
    if (carried > Decimal())
        total += times(carried, period::monthday(1, carriedMonth, firstOfMonth(to)) + 1);
    // The months are already in the total, so one month's interest on it is enough.
    return period::monthInterest(total, rate, 1);
}

}  // namespace

Decimal getproduct(Session& s, int64_t head, int64_t account, Date from, const Date& to,
                   ProductType type, bool countEnd)
{
    const bool monthly = type == ProductType::MonthWise;
    if (from.isEmpty()) {
        Value first = s.year().scalar("SELECT min(dt) FROM voucher WHERE acno = ? AND "
                                      "accode = ? AND elink = 0",
                                      {account, head});
        // An open start means the account's first line of kind 0, or to when there is none.
        from = first.isNull() ? to : first.toDate();
    }
    if (from.isEmpty() || to.isEmpty())
        return {};
    // Must come before the opening balance is read, so that the first month's lines are not in it
    // already.
    if (monthly)
        from = firstOfMonth(from);
    auto interval = [&](const Date& a, const Date& b) {
        return monthly ? period::monthday(1, a, b) : a.daysTo(b);
    };
    Decimal balance = balances::clsubbal(s, account, from.addDays(-1), head), product;
    Date current = from;
    for (const auto& m : movements(s, head, account, from, to, true, monthly)) {
        // The old balance is multiplied up to the movement's date before the movement is added;
        // the other order would give the new balance to days before it existed.
        product += times(balance, interval(current, m.dt));
        balance += m.amount;
        current = m.dt;
    }
    // 1 to 11 April is 10 days, or 11 with countEnd.
    long last = interval(current, monthly ? firstOfMonth(to) : to) + (countEnd ? 1 : 0);
    return product + times(balance, last);
}

Decimal fsbint(Session& s, int64_t mastergrp, int64_t head, int64_t account, const Date& from,
               const Date& to, SavingsWindow window, const Decimal& rate, bool dayWise,
               ResultKind kind)
{
    if (from.isEmpty() || to.isEmpty())
        return {};
    // Only group 51 uses the window and dayWise and can return a product; the other groups answer
    // a product request with zero.
    switch (mastergrp) {
    case 51:
        return savings(s, head, account, from, to, window, rate, dayWise, kind);
    case 333:
        if (kind == ResultKind::Product)
            return {};
        return positiveRupees(settingNumber(s, 1705) == Decimal(int64_t(1))
                                  ? getcdint(s, account, from, to, rate, 1)
                                  : compulsoryDaily(s, head, account, from, to, rate));
    case 1506:
    case 334:
        if (kind == ResultKind::Product)
            return {};
        return positiveRupees(monthlyBalances(s, head, account, from, to, rate));
    default:
        return {};
    }
}

Decimal getcdint(Session& s, int64_t account, const Date& from, const Date& to,
                 const Decimal& rate, int system)
{
    if (system != 1 || from.isEmpty() || to.isEmpty())
        return {};
    Value head = s.year().scalar("SELECT groupcode FROM acmast WHERE accode = ?", {account});
    std::string sql = "SELECT dt, cr, dr FROM voucher WHERE acno = ? AND accode = achead AND "
                      "elink = 0 AND dt >= ? AND dt <= ? ORDER BY dt";
    auto lines = lineQuery(s, sql, {account, from, to});
    Decimal balance = balances::clsubbal(s, account, from.addDays(-1), head.toInt()), interest;
    size_t next = 0;
    for (Date month = firstOfMonth(from); !(firstOfMonth(to) < month);
         month = month.addMonths(1)) {
        // The month's opening balance is the first candidate, so money paid in earns only from the
        // next month while a withdrawal counts at once: 1,000, then 500 in and 700 out, gives a
        // least of 800.
        Decimal least = balance;
        Date end = month.lastDayOfMonth();
        // next is kept from month to month, so each line is applied once; this needs the query's
        // order by date.
        for (; next < lines.rows().size(); ++next) {
            const auto& r = lines.rows()[next];
            if (end < r[0].toDate())
                break;
            balance += r[1].toDecimal() - r[2].toDecimal();
            least = std::min(least, balance);
        }
        interest += period::monthInterest(least, rate, 1);
    }
    return interest;
}

}  // namespace vemora::migration
