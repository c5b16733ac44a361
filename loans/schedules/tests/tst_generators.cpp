// The schedule generators worked by hand: instalments with their remainders and due dates,
// the EMI and its split into interest and principal, the flat-interest split, and the first
// limit row's due date.
#include "schedules/Emi.h"
#include "schedules/FlatInterest.h"
#include "schedules/Instalments.h"
#include "schedules/LimitSchedule.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schedules;

namespace {

Decimal money(const char* t) { return Decimal::fromString(t); }
Date d(int y, int m, int day) { return Date(y, m, day); }

std::vector<std::string> dates(const Generated& g)
{
    std::vector<std::string> out;
    for (const auto& r : g.rows)
        out.push_back(r.dt.toIso());
    return out;
}
std::vector<std::string> amounts(const Generated& g)
{
    std::vector<std::string> out;
    for (const auto& r : g.rows)
        out.push_back(r.dr.toString(2));
    return out;
}
Decimal sum(const Generated& g)
{
    Decimal s;
    for (const auto& r : g.rows)
        s += r.dr;
    return s;
}

}  // namespace

TEST(Instalments, AmountsAndTheirRemainders)
{
    struct Case {
        const char *total, *first, *instalment;
        std::vector<std::string> rows;
    } cases[] = {
        // the 0.50 left gets no row
        {"10000.50", "1000", "1000", std::vector<std::string>(10, "1000.00")},
        {"2500", "1000", "1000", {"1000.00", "1000.00", "500.00"}},
        {"10000", "2500", "1500", {"2500.00", "1500.00", "1500.00", "1500.00", "1500.00",
                                   "1500.00"}},
        {"3000.99", "1000", "1000", {"1000.00", "1000.00", "1000.00"}},
        {"3001.00", "1000", "1000", {"1000.00", "1000.00", "1000.00", "1.00"}},
        // a first instalment of the whole total: one row
        {"7500", "7500", "0", {"7500.00"}},
        {"7500", "9000", "0", {"7500.00"}},
    };
    for (const auto& c : cases) {
        InstalmentTerms t{money(c.total), money(c.first), money(c.instalment), d(2025, 1, 10),
                          1, kUnitMonth};
        Generated g = instalmentSchedule(t);
        EXPECT_EQ(amounts(g), c.rows) << c.total << " " << c.first << " " << c.instalment;
        EXPECT_TRUE(g.finished);
        EXPECT_EQ(g.rows.front().dt, d(2025, 1, 10));
    }
}

TEST(Instalments, DueDatesStepFromThePreviousOne)
{
    struct Case {
        Date first;
        int count;
        int64_t unit;
        std::vector<std::string> dates;
    } cases[] = {
        // a month end stays on month ends
        {d(2025, 1, 31), 1, kUnitMonth, {"2025-01-31", "2025-02-28", "2025-03-31", "2025-04-30",
                                         "2025-05-31"}},
        {d(2024, 1, 31), 1, kUnitMonth, {"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30",
                                         "2024-05-31"}},
        // the 30th comes back after February
        {d(2025, 1, 30), 1, kUnitMonth, {"2025-01-30", "2025-02-28", "2025-03-30", "2025-04-30",
                                         "2025-05-30"}},
        {d(2024, 1, 30), 1, kUnitMonth, {"2024-01-30", "2024-02-29", "2024-03-30", "2024-04-30",
                                         "2024-05-30"}},
        // 30 April is a month end
        {d(2025, 4, 30), 1, kUnitMonth, {"2025-04-30", "2025-05-31", "2025-06-30", "2025-07-31",
                                         "2025-08-31"}},
        {d(2025, 1, 15), 15, kUnitDay, {"2025-01-15", "2025-01-30", "2025-02-14", "2025-03-01",
                                        "2025-03-16"}},
        {d(2025, 1, 31), 2, kUnitMonth, {"2025-01-31", "2025-03-31", "2025-05-31", "2025-07-31",
                                         "2025-09-30"}},
        {d(2024, 2, 29), 1, kUnitYear, {"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28",
                                        "2028-02-29"}},
        {d(2025, 3, 29), 1, kUnitYear, {"2025-03-29", "2026-03-29", "2027-03-29", "2028-03-29",
                                        "2029-03-29"}},
        // any other unit leaves the date as it is
        {d(2025, 3, 29), 1, 0, {"2025-03-29", "2025-03-29", "2025-03-29", "2025-03-29",
                                "2025-03-29"}},
    };
    for (const auto& c : cases) {
        Generated g = instalmentSchedule(
            {money("5000"), money("1000"), money("1000"), c.first, c.count, c.unit});
        EXPECT_EQ(dates(g), c.dates) << c.first.toIso() << " unit " << c.unit;
    }
}

TEST(Instalments, PeriodLimit)
{
    // Exactly the limit finishes; one more period stops at the limit without an extra row.
    Generated exact = instalmentSchedule(
        {money("1000"), money("1"), money("1"), d(2025, 1, 1), 1, kUnitDay});
    EXPECT_EQ(exact.rows.size(), 1000u);
    EXPECT_TRUE(exact.finished);
    Generated over = instalmentSchedule(
        {money("1001"), money("1"), money("1"), d(2025, 1, 1), 1, kUnitDay});
    EXPECT_EQ(over.rows.size(), 1000u);
    EXPECT_FALSE(over.finished);
    EXPECT_EQ(over.rows.back().dt, d(2027, 9, 27));
}

TEST(Emi, Amount)
{
    struct Case {
        const char *principal, *rate;
        int months;
        const char* emi;
    } cases[] = {
        {"100000", "12", 12, "8885"},       {"500000", "10.5", 60, "10747"},
        {"2500000", "8.75", 240, "22093"},  {"1234567", "9.999", 360, "10833"},
        {"1000", "36", 360, "30"},          {"100000", "0", 12, "0"},
        {"0", "12", 12, "0"},               {"100000", "12", 0, "0"},
        {"-100000", "12", 12, "0"},
        // (1 + i)^n beyond reach: the month's interest
        {"100000", "99", 9999, "8250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emiAmount(money(c.principal), money(c.rate), c.months).toString(0), c.emi)
            << c.principal << " at " << c.rate << " for " << c.months;
}

TEST(Emi, ScheduleOfTheWorkedExample)
{
    // 100,000 at 12 % from 01/01/2024, EMI 8,885, first due 01/02/2024: interest 1,019 for
    // 31 days leaves 7,866, then 878 for 29 days leaves 8,007; a thirteenth row of 3.
    EmiRun run = emiSchedule(
        {money("100000"), d(2024, 1, 1), money("12"), d(2024, 2, 1), money("8885")});
    ASSERT_TRUE(run.valid);
    EXPECT_TRUE(run.schedule.finished);
    EXPECT_EQ(amounts(run.schedule),
              (std::vector<std::string>{"7866.00", "8007.00", "8028.00", "8134.00", "8192.00",
                                        "8295.00", "8360.00", "8446.00", "8543.00", "8619.00",
                                        "8712.00", "8795.00", "3.00"}));
    EXPECT_EQ(run.schedule.rows.back().dt, d(2025, 2, 1));
    EXPECT_EQ(run.schedule.rows[2].dt, d(2024, 4, 1));
    EXPECT_EQ(sum(run.schedule), money("100000"));
}

TEST(Emi, InterestEqualToOrAboveTheEmi)
{
    // 36,500 at 12 % for 30 days is 360: an EMI of 360 leaves a row of 0; then 28 days earn
    // 336 and 24 is repaid. Due dates keep to month ends.
    EmiRun equal = emiSchedule(
        {money("36500"), d(2025, 1, 1), money("12"), d(2025, 1, 31), money("360")});
    ASSERT_GE(equal.schedule.rows.size(), 2u);  // the rest carries interest
    EXPECT_EQ(equal.schedule.rows[0], (DueRow{d(2025, 1, 31), money("0")}));
    EXPECT_EQ(equal.schedule.rows[1], (DueRow{d(2025, 2, 28), money("24")}));
    // due dates from a month end keep to month ends; from the 30th they stay on the 30th
    EmiRun monthEnds = emiSchedule(
        {money("3000"), d(2025, 1, 1), money("12"), d(2025, 1, 31), money("1020")});
    EXPECT_EQ(dates(monthEnds.schedule),
              (std::vector<std::string>{"2025-01-31", "2025-02-28", "2025-03-31"}));
    EmiRun thirtieth = emiSchedule(
        {money("3000"), d(2025, 1, 1), money("12"), d(2025, 1, 30), money("1020")});
    EXPECT_EQ(dates(thirtieth.schedule),
              (std::vector<std::string>{"2025-01-30", "2025-02-28", "2025-03-30"}));
    // An EMI below the interest of 28 days never reduces the balance: no row, and the run
    // stops at the period limit.
    EmiRun below = emiSchedule(
        {money("100000"), d(2024, 1, 1), money("12"), d(2024, 2, 1), money("900")});
    EXPECT_TRUE(below.schedule.rows.empty());
    EXPECT_FALSE(below.schedule.finished);
    EXPECT_EQ(below.schedule.periods, kPeriodLimit);
}

TEST(Emi, CarriedInterestGivesNoRowUntilTheEmiCoversIt)
{
    // 10,000 at 12 % from 01/01/2025, first due 31/03/2025 (89 days: 293), EMI 200: no row,
    // 93 carried; April (30 days) 99 + 93 = 192: a row of 8.
    EmiRun run = emiSchedule(
        {money("10000"), d(2025, 1, 1), money("12"), d(2025, 3, 31), money("200")});
    ASSERT_FALSE(run.schedule.rows.empty());
    EXPECT_EQ(run.schedule.rows[0], (DueRow{d(2025, 4, 30), money("8")}));
}

TEST(Emi, EmptyArgumentsScheduleNothing)
{
    const EmiTerms good{money("1000"), d(2025, 1, 1), money("12"), d(2025, 2, 1), money("100")};
    std::vector<EmiTerms> bad(5, good);
    bad[0].balance = Decimal();
    bad[1].from = Date();
    bad[2].rate = Decimal();
    bad[3].firstDue = Date();
    bad[4].emi = Decimal();
    for (const auto& t : bad) {
        EmiRun run = emiSchedule(t);
        EXPECT_FALSE(run.valid);
        EXPECT_TRUE(run.schedule.rows.empty());
    }
    EXPECT_TRUE(emiSchedule(good).valid);
}

TEST(FlatInterest, ReceivedInterestCoversTheEarliestInstalments)
{
    struct Case {
        const char *received;
        std::vector<std::string> rows;
    } cases[] = {
        {"250", {"0.00", "0.00", "50.00", "100.00", "100.00"}},
        {"600", {"0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"0", {"100.00", "100.00", "100.00", "100.00", "100.00"}},
        {"200", {"0.00", "0.00", "100.00", "100.00", "100.00"}},
        {"500", {"0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"0.50", {"99.50", "100.00", "100.00", "100.00", "100.00"}},
    };
    for (const auto& c : cases) {
        Generated g = flatSchedule({money("100"), money(c.received), d(2025, 1, 31), 0, 1, 0, 5});
        EXPECT_EQ(amounts(g), c.rows) << c.received;
    }
}

TEST(FlatInterest, DueDatesStepFromThePreviousOne)
{
    struct Case {
        Date first;
        int yy, mm, dd;
        std::vector<std::string> dates;
    } cases[] = {
        // a day lost at a short month's end is not restored
        {d(2025, 1, 31), 0, 1, 0, {"2025-01-31", "2025-02-28", "2025-03-28", "2025-04-28"}},
        {d(2024, 1, 31), 0, 1, 0, {"2024-01-31", "2024-02-29", "2024-03-29", "2024-04-29"}},
        {d(2025, 1, 31), 0, 0, 15, {"2025-01-31", "2025-02-15", "2025-03-02", "2025-03-17"}},
        {d(2024, 1, 15), 1, 6, 0, {"2024-01-15", "2025-07-15", "2027-01-15", "2028-07-15"}},
        // the years first, then the months: 29/02/2024 + 12 months is 28/02/2025
        {d(2024, 2, 29), 1, 1, 0, {"2024-02-29", "2025-03-28", "2026-04-28", "2027-05-28"}},
        {d(2025, 1, 31), 0, 1, 1, {"2025-01-31", "2025-03-01", "2025-04-02", "2025-05-03"}},
    };
    for (const auto& c : cases) {
        Generated g = flatSchedule({money("100"), Decimal(), c.first, c.yy, c.mm, c.dd, 4});
        EXPECT_EQ(dates(g), c.dates) << c.first.toIso() << " " << c.yy << c.mm << c.dd;
    }
}

TEST(FlatInterest, ManyInstalments)
{
    Generated exact = flatSchedule({money("10"), Decimal(), d(2025, 1, 1), 0, 0, 1, 1000});
    EXPECT_EQ(exact.rows.size(), 1000u);
    EXPECT_TRUE(exact.finished);
    EXPECT_EQ(sum(exact), money("10000"));
    Generated more = flatSchedule({money("10"), Decimal(), d(2025, 1, 1), 0, 0, 1, 1001});
    EXPECT_EQ(more.rows.size(), 1001u);
    EXPECT_FALSE(more.finished);
}

TEST(LimitSchedule, DefaultDueDate)
{
    const Date march31 = d(2000, 3, 31);
    EXPECT_EQ(defaultLimitDue(d(2023, 6, 15), march31), d(2024, 3, 31));
    EXPECT_EQ(defaultLimitDue(d(2023, 2, 1), march31), d(2023, 3, 31));
    EXPECT_EQ(defaultLimitDue(d(2023, 3, 31), march31), d(2024, 3, 31));
    EXPECT_EQ(defaultLimitDue(d(2023, 3, 31), Date()), Date());
    EXPECT_EQ(defaultLimitDue(Date(), march31), Date());
    // 29 February exists only in a leap sanction year
    const Date leapDay = d(2024, 2, 29);
    EXPECT_EQ(defaultLimitDue(d(2023, 1, 10), leapDay), Date());
    EXPECT_EQ(defaultLimitDue(d(2024, 1, 10), leapDay), d(2024, 2, 29));
    EXPECT_EQ(defaultLimitDue(d(2024, 3, 1), leapDay), d(2025, 2, 28));
}
