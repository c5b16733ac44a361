/*
 * Checks how a schedule of interest payments is worked out, stored and cleared. Figures go to an
 * IntSchedule built over the fixture's workspace, and the resulting rows are read back as date and
 * amount text. Rows of several schedules share one buffer and are told apart by isdltranid, while
 * filltranid numbers the fill that wrote them. Answers to yes/no questions are queued in the
 * prompter before the call that asks.
 */
#include "ScheduleFixture.h"

#include "deposits/DepositKinds.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

// Leaves the first payment date and the maturity value unset; a test adds them afterwards. In the
// cases below prdtype 1814 counts whole months plus odd days and 1813 counts days only, while
// inttype 1502 pays on the principal alone and 1503 adds each payment to the base of the next.
ScheduleFigures figures(Date from, period::Step step, Date end, const char* principal,
                        const char* rate, int64_t prdtype = 1814, int64_t inttype = 1502)
{
    ScheduleFigures f;
    f.from = from;
    f.interval = step;
    f.end = end;
    f.principal = money(principal);
    f.rate = money(rate);
    f.decimals = 2;
    f.prdtype = prdtype;
    f.inttype = inttype;
    return f;
}

std::vector<std::string> dmy(const std::vector<Date>& dates)
{
    std::vector<std::string> out;
    for (const auto& d : dates)
        out.push_back(d.toDmy());
    return out;
}

}  // namespace

TEST(IntSchedule, PaymentDatesCountFromTheStartAndKeepMonthEnds)
{
    struct Case {
        Date from, first;
        period::Step step;
        Date end;
        std::vector<std::string> dates;
    };
    // Dates are stepped from the start, not from the date before: 30/01/2024 gives 29/02 and then
    // 30/03, not 29/03. A start on the last day of its month keeps to month ends, so 30/04 leads
    // to 31/05, while 29/04 leads to 29/05. When the last step falls short of the end date, the
    // end date is added as a final payment.
    const Case cases[] = {
        {Date(2024, 4, 30), {}, {0, 1, 0}, Date(2024, 7, 31),
         {"31/05/2024", "30/06/2024", "31/07/2024"}},
        {Date(2024, 4, 29), {}, {0, 1, 0}, Date(2024, 7, 31),
         {"29/05/2024", "29/06/2024", "29/07/2024", "31/07/2024"}},
        {Date(2024, 1, 30), {}, {0, 1, 0}, Date(2024, 4, 30),
         {"29/02/2024", "30/03/2024", "30/04/2024"}},
        {Date(2024, 4, 1), {}, {0, 3, 0}, Date(2024, 10, 15),
         {"01/07/2024", "01/10/2024", "15/10/2024"}},
        {Date(2024, 4, 1), Date(2024, 4, 15), {0, 1, 0}, Date(2024, 6, 20),
         {"15/04/2024", "15/05/2024", "15/06/2024", "20/06/2024"}},
    };
    for (const auto& c : cases) {
        ScheduleFigures f = figures(c.from, c.step, c.end, "1000", "9");
        // Once a first payment date is given the steps count from it, so 15/04 leads to 15/05 and
        // 15/06 although the period starts on 01/04. An empty Date means none was given.
        f.first = c.first;
        EXPECT_EQ(dmy(IntSchedule::paymentDates(f)), c.dates) << c.from.toDmy();
    }
}

TEST(IntSchedule, FillComputesPaymentsByMonthsOrDaysDiscountedOrCapped)
{
    struct Case {
        const char* what;
        int64_t kind;
        bool discountSetting;
        ScheduleFigures f;
        std::vector<std::string> rows;
    };
    // From 01/04 to 16/04 is 15 days, 10000 * 12% * 15 / 365 = 49.32; the next whole month earns
    // 100.00, and the 16 days left to 01/06 earn 52.60.
    ScheduleFigures first = figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 6, 1), "10000", "12");
    first.first = Date(2024, 4, 16);
    // A maturity value of 10250 leaves 250.00 of interest to pay out, so the third month gets
    // 50.00 instead of 100.00.
    ScheduleFigures capped = figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 7, 1), "10000", "12");
    capped.matval = money("10250");
    ScheduleFigures equal = capped;
    equal.matval = money("10000");
    ScheduleFigures sameDay = figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 4, 1), "1000", "9");
    // With no days between the dates the whole difference, 1050 - 1000, goes into the single row;
    // without a maturity value that row carries zero.
    ScheduleFigures sameDayValue = sameDay;
    sameDayValue.matval = money("1050");
    // A quarter at 9% on 10000 is 225.00 by months, but 10000 * 9% * 91 / 365 = 224.38 by days.
    // The discounted payment is the month's 1000.00 divided by 1.01, or 990.10; it takes both the
    // setting and a fixed deposit. Compounding makes the second month 1% of 10100, or 101.00.
    const Case cases[] = {
        {"months and days", kind::Fixed, false,
         figures(Date(2024, 4, 1), {0, 3, 0}, Date(2024, 7, 1), "10000", "9"),
         {"01/07/2024 225.00"}},
        {"days only", kind::Fixed, false,
         figures(Date(2024, 4, 1), {0, 3, 0}, Date(2024, 7, 1), "10000", "9", 1813),
         {"01/07/2024 224.38"}},
        {"discounted monthly interest of a fixed deposit", kind::Fixed, true,
         figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 5, 1), "100000", "12"),
         {"01/05/2024 990.10"}},
        {"no discount without the setting", kind::Fixed, false,
         figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 5, 1), "100000", "12"),
         {"01/05/2024 1000.00"}},
        {"no discount for another kind", kind::CashCertificate, true,
         figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 5, 1), "100000", "12"),
         {"01/05/2024 1000.00"}},
        {"compound adds each payment", kind::Fixed, false,
         figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 6, 1), "10000", "12", 1814, 1503),
         {"01/05/2024 100.00", "01/06/2024 101.00"}},
        {"a first payment date covers the days from the from date", kind::Fixed, false, first,
         {"16/04/2024 49.32", "16/05/2024 100.00", "01/06/2024 52.60"}},
        {"the maturity value caps the payments", kind::Fixed, false, capped,
         {"01/05/2024 100.00", "01/06/2024 100.00", "01/07/2024 50.00"}},
        {"a maturity value equal to the principal adds nothing", kind::Fixed, false, equal, {}},
        {"from date equal to the end date", kind::Fixed, false, sameDay, {"01/04/2024 0.00"}},
        {"the same with a maturity value", kind::Fixed, false, sameDayValue,
         {"01/04/2024 50.00"}},
    };
    for (const auto& c : cases) {
        ScheduleFixture t(c.kind);
        if (c.discountSetting)
            storeSetting(t.s, setting::DiscountedMonthlyForFd, 'N', Value(int64_t(1)));
        IntSchedule sc(t.ws, 7, false, 0);
        sc.fill(c.f);
        EXPECT_EQ(t.amounts(sc), c.rows) << c.what;
        for (int i : sc.shown()) {
            EXPECT_EQ(t.rows().get(i, "isdltranid").toInt(), 7) << c.what;
            EXPECT_EQ(t.rows().get(i, "filltranid").toInt(), 1) << c.what;
        }
        EXPECT_TRUE(t.shown().empty()) << c.what;
    }
}

TEST(IntSchedule, CompoundUnderSetting1740IsPaidAtTheEquivalentSimpleRate)
{
    ScheduleFixture t;
    storeSetting(t.s, setting::CompoundAsSimpleRate, 'N', Value(int64_t(1)));
    IntSchedule sc(t.ws, 3, false, 0);
    ScheduleFigures f =
        figures(Date(2024, 1, 1), {0, 3, 0}, Date(2024, 12, 31), "1000", "9", 1813, 1503);
    // The interest is 1200 - 1000 = 200 over the 365 days from 01/01 to 31/12/2024, which makes
    // 20% simple, and that replaces the typed 9%. The first quarter has 91 days: 1000 * 20% * 91 /
    // 365 = 49.86.
    f.matval = money("1200");
    ASSERT_TRUE(sc.fill(f));
    EXPECT_EQ(sc.normalRate(), "Normal Int 20.00 % ");
    EXPECT_EQ(sc.total(), money("200.00"));
    EXPECT_EQ(t.amounts(sc).front(), "01/04/2024 49.86");

    // no interest to spread, or no days between the dates: the rate typed, compounded
    for (auto [matval, end] : {std::pair{"0", Date(2024, 12, 31)},
                               std::pair{"1200", Date(2024, 1, 1)}}) {
        ScheduleFixture u;
        storeSetting(u.s, setting::CompoundAsSimpleRate, 'N', Value(int64_t(1)));
        IntSchedule other(u.ws, 3, false, 0);
        ScheduleFigures g = figures(Date(2024, 1, 1), {0, 6, 0}, end, "1000", "10", 1814, 1503);
        g.matval = money(matval);
        other.fill(g);
        EXPECT_EQ(other.normalRate(), "") << matval;
        // The second payment falls one day short of six months: 1050 at 10% gives 43.75 for five
        // months and 8.63 for 30 days, 52.38 together.
        if (end == Date(2024, 12, 31)) {
            EXPECT_EQ(u.amounts(other),
                      (std::vector<std::string>{"01/07/2024 50.00", "31/12/2024 52.38"}));
        }
    }
}

TEST(IntSchedule, FillRefusesWithTheFirstFailingTestAndLeavesTheRows)
{
    struct Case {
        const char* what;
        // The workspace is passed along because two limits, the deposit's interest date and its
        // maturity date, come from the edeposit buffer and not from the figures.
        std::function<void(ScheduleFigures&, forms::Workspace&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"no principal", [](auto& f, auto&) { f.principal = Decimal(); },
         "Principal Amount should not be blank"},
        {"no rate", [](auto& f, auto&) { f.rate = Decimal(); }, "Interest rate should no be blank"},
        {"no from date", [](auto& f, auto&) { f.from = Date(); },
         "Interest Start from dt found balnk "},
        {"before the deposit's interest date",
         [](auto&, auto& ws) { ws.buffer("edeposit").set("intdt", Date(2024, 4, 2)); },
         "Interest Start_from_dt 01/04/2024should not be lesser than intfrom dt (eg.02/04/2024"
         " which is found in master) "},
        {"no interval", [](auto& f, auto&) { f.interval = {0, 0, 0}; },
         "Interest payment interwal found balnk  "},
        {"negative interval", [](auto& f, auto&) { f.interval = {0, 2, -1}; },
         "Negative entry found "},
        {"no end date", [](auto& f, auto&) { f.end = Date(); }, "Interest end dt found balnk "},
        {"three decimals", [](auto& f, auto&) { f.decimals = 3; },
         "Decimal Placess should be between 0 to 2 "},
        {"no period type", [](auto& f, auto&) { f.prdtype = 0; },
         "Please select one of int_cal_period_type which is required while calculating the "
         "interest "},
        {"first payment after the end", [](auto& f, auto&) { f.first = Date(2024, 8, 1); },
         " Ist int.Pay_Shdl_dt should blank or between 01/04/2024 to 01/07/2024"},
        {"maturity value below the principal", [](auto& f, auto&) { f.matval = money("900"); },
         " Maturity value should not be lesser than initial amt "},
        {"from date after the end",
         [](auto& f, auto&) {
             f.from = Date(2024, 8, 1);
             f.end = Date(2024, 7, 1);
         },
         " Interest from date should not be greater than Enddt "},
        {"end after the maturity date",
         [](auto&, auto& ws) { ws.buffer("edeposit").set("matdt", Date(2024, 6, 30)); },
         "Interest End_dt 01/07/2024should not be greater than maturity dt(eg.30/06/2024"},
    };
    for (const auto& c : cases) {
        ScheduleFixture t;
        // A row already in schedule 7 shows that the checks come before anything is deleted: it
        // must survive, and the single message must be the refusal, not the question about
        // existing rows.
        t.row(Date(2024, 5, 1), "12.00", 7, 1);
        IntSchedule sc(t.ws, 7, false, 0);
        ScheduleFigures f =
            figures(Date(2024, 4, 1), {0, 1, 0}, Date(2024, 7, 1), "1000", "9");
        c.change(f, t.ws);
        EXPECT_FALSE(sc.fill(f)) << c.what;
        ASSERT_EQ(t.shown().size(), 1u) << c.what;
        EXPECT_EQ(t.shown()[0].text, c.message) << c.what;
        EXPECT_EQ(t.shown()[0].title, t.s.caption()) << c.what;
        EXPECT_EQ(t.amounts(sc), std::vector<std::string>{"01/05/2024 12.00"}) << c.what;
    }
}

TEST(IntSchedule, ASecondFillAsksAndKeepsOrReplacesTheRowsOfItsSchedule)
{
    ScheduleFigures f = figures(Date(2024, 4, 1), {0, 3, 0}, Date(2024, 7, 1), "10000", "9");
    for (int answer : {mb::ResultNo, mb::ResultYes}) {
        ScheduleFixture t;
        t.row(Date(2024, 5, 1), "10.00", 0);  // an older row of the deposit's own schedule
        t.row(Date(), "0", 7);                // a blank row left by Remove all
        IntSchedule sc(t.ws, 7, false, 0);
        ASSERT_TRUE(sc.fill(f));
        t.fx.prompter.answers.push_back(answer);
        ASSERT_TRUE(sc.fill(f));
        ASSERT_EQ(t.shown().size(), 2u);
        EXPECT_EQ(t.shown()[1].text,
                  "Some records already posted to int.payment_shedule \n\n Shall I delete "
                  "existing records befor adding new int.payment_shedule ? ");
        EXPECT_EQ(t.shown()[1].title, "Message...");
        EXPECT_EQ(t.shown()[1].type, mb::YesNo | mb::IconQuestion | mb::Default2);
        std::vector<int64_t> fills;
        for (int i : sc.shown())
            fills.push_back(t.rows().get(i, "filltranid").toInt());
        if (answer == mb::ResultNo) {
            // Keeping the rows gives 10 + 225 + 225 = 460.00. The blank row is gone, as only three
            // rows are left.
            EXPECT_EQ(fills, (std::vector<int64_t>{0, 1, 2}));
            EXPECT_EQ(sc.total(), money("460.00"));
        } else {
            // Deleting takes away fill 1 of schedule 7, yet the new fill still gets number 2, not
            // the freed 1: 10 + 225 = 235.00.
            EXPECT_EQ(fills, (std::vector<int64_t>{0, 2}));  // the id-0 row stays
            EXPECT_EQ(sc.total(), money("235.00"));
        }
    }
}

TEST(IntSchedule, ARenewalsScheduleIsKeptApartFromTheDeposits)
{
    ScheduleFixture t;
    t.row(Date(2024, 5, 1), "10.00", 0);
    t.row(Date(2024, 6, 1), "20.00", 5);
    t.row(Date(2025, 6, 1), "30.00", 9);
    auto& rn = t.ws.buffer("vdrenewal");
    rn.appendBlank();
    rn.set("intdt", Date(2025, 4, 1));
    rn.set("amt", money("20000"));
    rn.set("intrate", money("6"));
    rn.set("matdt", Date(2026, 4, 1));
    rn.set("prdtype", int64_t(1813));
    t.ws.buffer("edeposit").set("prdtype", int64_t(1814));

    // A deposit's schedule also takes in rows with id 0, so the total is 10 + 20.
    IntSchedule own(t.ws, 5, false, 0);
    EXPECT_EQ(own.total(), money("30.00"));
    IntSchedule sc(t.ws, 9, true, 0);
    EXPECT_EQ(sc.kind(), kind::Fixed);
    // A renewal's schedule leaves the id-0 row out; the equal total comes from its single row of
    // 30.00.
    EXPECT_EQ(sc.total(), money("30.00"));
    ScheduleFigures f = sc.opening();
    EXPECT_EQ(f.principal, money("20000"));
    EXPECT_EQ(f.end, Date(2026, 4, 1));
    EXPECT_EQ(f.prdtype, 1813);  // the renewal's own period type is kept
    f.interval = {0, 6, 0};
    f.decimals = 2;
    f.inttype = 1502;
    // The interval goes to the renewal's row only; the deposit's own months stay at 0.
    sc.storeBound(f);
    EXPECT_EQ(rn.get("intprdmm").toInt(), 6);
    EXPECT_EQ(t.ws.buffer("edeposit").get("intprdmm").toInt(), 0);
    t.fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(sc.fill(f));
    // By days, 20000 at 6% earns 601.64 for the 183 days to 01/10 and 598.36 for the remaining
    // 182, together 1200.00. The old 30.00 row of schedule 9 is gone after the Yes.
    EXPECT_EQ(t.amounts(sc), (std::vector<std::string>{"01/10/2025 601.64", "01/04/2026 598.36"}));
    EXPECT_EQ(own.total(), money("30.00"));  // the deposit's rows are not touched
}

TEST(IntSchedule, RemoveAllAsksAndLeavesOneBlankRowOfTheSchedule)
{
    for (int answer : {mb::ResultNo, mb::ResultYes}) {
        ScheduleFixture t;
        t.row(Date(2024, 5, 1), "10.00", 0);
        t.row(Date(2024, 6, 1), "20.00", 5);
        IntSchedule sc(t.ws, 5, false, 0);
        t.fx.prompter.answers.push_back(answer);
        EXPECT_EQ(sc.removeAll(), answer == mb::ResultYes);
        EXPECT_EQ(t.shown().at(0).text, "Do you want to remove all int. payment shedule date ? ");
        if (answer == mb::ResultNo) {
            EXPECT_EQ(t.amounts(sc).size(), 2u);
            continue;
        }
        // The id-5 row gives way to a blank one with no date and a zero amount, still marked with
        // id 5. The id-0 row is kept, although this schedule shows it too.
        EXPECT_EQ(t.amounts(sc), (std::vector<std::string>{"01/05/2024 10.00", " 0.00"}));
        EXPECT_EQ(t.rows().get(1, "isdltranid").toInt(), 5);
    }
}
