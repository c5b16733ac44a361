// The date question: its starting dates, the year-window and order checks with their
// messages, and what Ok and Cancel hand on.
#include "dialogs/DtFromTo.h"

#include "testkit/Fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vemora::dialogs {
namespace {

// Fixes `today` as a session global inside the year, so the expected dates do not move with the
// clock. fx must stay declared before s, which refers to its session.
struct DatesTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const Date start{2026, 4, 1}, end{2027, 3, 31}, today{2026, 9, 15};
    DatesTest() { s.setGlobal("today", Value(today)); }
};

TEST_F(DatesTest, Checks)
{
    struct Case {
        DateMode mode;
        Date from, to;
        const char* message;  // empty: accepted
        const char* title;
    };
    // The year window is tried on both edges: 31 March 2027 passes and 1 April 2027 is refused, 1
    // April 2026 passes and the day before is refused. Period accepts equal dates, and Single
    // accepts a from-date (15 September) later than its to-date (1 May).
    const std::vector<Case> cases = {
        {DateMode::AsOn, start, end, "", ""},
        {DateMode::AsOn, start, start, "", ""},
        {DateMode::AsOn, start, end.addDays(1), kOutsideYear, "Message..."},
        {DateMode::AsOn, start, start.addDays(-1), kOutsideYear, "Message..."},
        {DateMode::Period, Date(2026, 6, 2), Date(2026, 6, 1), kFromAfterTo, "Message.."},
        {DateMode::Period, Date(2026, 6, 1), Date(2026, 6, 1), "", ""},
        {DateMode::Period, Date(2025, 1, 1), Date(2028, 1, 1), "", ""},  // no year window
        {DateMode::Single, today, Date(2026, 5, 1), "", ""},
    };
    for (const auto& c : cases) {
        auto r = checkDates(s, c.mode, c.from, c.to);
        std::string what = c.from.toDmy() + " " + c.to.toDmy();
        if (std::string(c.message).empty()) {
            EXPECT_FALSE(r) << what;
            continue;
        }
        // Must be an ASSERT, since the lines below dereference the result.
        ASSERT_TRUE(r) << what;
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->title, c.title);
        // Only the order refusal of a Period points at the from-date; As On hides that box.
        EXPECT_EQ(r->focusFrom, c.mode == DateMode::Period);
    }
}

TEST_F(DatesTest, StartingDates)
{
    // The caller's own dates win only while no kind is given. PANDL and TRADING replace them with
    // the year's start to today, the same range used when there are no own dates.
    DatePair own{Date(2026, 5, 1), Date(2026, 5, 31)};
    EXPECT_EQ(startingDates(s, own, "").from, own.from);
    EXPECT_EQ(startingDates(s, own, "").to, own.to);
    for (const char* kind : {"PANDL", "TRADING"}) {
        EXPECT_EQ(startingDates(s, own, kind).from, start);
        EXPECT_EQ(startingDates(s, own, kind).to, today);
    }
    EXPECT_EQ(startingDates(s, std::nullopt, "").from, start);
    EXPECT_EQ(startingDates(s, std::nullopt, "").to, today);
    EXPECT_EQ(dateModeOf(Value()), DateMode::AsOn);
    EXPECT_EQ(dateModeOf(Value(2)), DateMode::Period);
}

TEST_F(DatesTest, AsOnYearEndConfirmedWritesTheYearsPeriod)
{
    // The caller's 1 May must give way to the year's start, 1 April, which shows that confirming
    // the year end in As On sets the from-date as well. The dates go both to the caller and to the
    // session.
    widgets::OurForm caller(s);
    caller.fdt = Date(2026, 5, 1);
    caller.tdt = Date(2026, 5, 31);
    DtFromTo d(s, Value(), &caller);
    EXPECT_TRUE(d.fromDate->isHidden());
    EXPECT_EQ(d.lblFrom->text(), "As On :");
    EXPECT_EQ(d.toDate->date(), Date(2026, 5, 31));
    d.toDate->setDate(end);
    d.cmdOk->click();
    EXPECT_EQ(d.rtvalue.toInt(), 1);
    EXPECT_EQ(caller.fdt, start);
    EXPECT_EQ(caller.tdt, end);
    EXPECT_EQ(s.mfdt(), start);
    EXPECT_EQ(s.mtdt(), end);
}

TEST_F(DatesTest, RefusedDateKeepsTheDialogOpen)
{
    // A known earlier value, so that a refused Ok which still wrote its date would be noticed.
    s.setGlobal("mtdt", Value(today));
    DtFromTo d(s, Value(1));
    d.show();
    d.toDate->setDate(end.addDays(1));
    d.cmdOk->click();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kOutsideYear);
    EXPECT_EQ(fx.prompter.shown[0].title, "Message...");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(s.mtdt(), today);

    // The first dialog's message is still in the prompter's list, hence back() below.
    DtFromTo p(s, Value(2));
    p.show();
    EXPECT_EQ(p.lblFrom->text(), "From :");
    p.fromDate->setDate(Date(2026, 7, 2));
    p.toDate->setDate(Date(2026, 7, 1));
    p.cmdOk->click();
    EXPECT_EQ(fx.prompter.shown.back().text, kFromAfterTo);
    EXPECT_TRUE(p.isVisible());
}

TEST_F(DatesTest, EnterGoesFromTheDatesToOkAndPressesIt)
{
    DtFromTo d(s, Value(2));
    d.show();
    // Without an active window the application may have no focus widget to receive the keys.
    QApplication::setActiveWindow(&d);
    d.fromDate->txtdt->setFocus();
    d.fromDate->setDate(Date(2026, 7, 1));
    d.toDate->setDate(Date(2026, 7, 31));
    // Three presses are enough: from-date to to-date, to-date to Ok, then Ok itself. The bound
    // ends the loop if focus gets stuck, and the visibility test stops it once the dialog has
    // closed.
    for (int i = 0; i < 3 && d.isVisible(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.rtvalue.toInt(), 1);
    EXPECT_EQ(s.mfdt(), Date(2026, 7, 1));
    EXPECT_EQ(s.mtdt(), Date(2026, 7, 31));
}

TEST_F(DatesTest, CancelLeavesEveryDate)
{
    // The session holds June, the caller May and the boxes April, so a write to the wrong place
    // would show up in the checks below.
    s.setGlobal("mfdt", Value(Date(2026, 6, 1)));
    s.setGlobal("mtdt", Value(Date(2026, 6, 30)));
    widgets::OurForm caller(s);
    caller.fdt = Date(2026, 5, 1);
    caller.tdt = Date(2026, 5, 31);
    DtFromTo d(s, Value(2), &caller);
    d.fromDate->setDate(Date(2026, 4, 2));
    d.toDate->setDate(Date(2026, 4, 3));
    d.cmdCancel->click();
    EXPECT_EQ(d.rtvalue.toInt(), 2);
    EXPECT_EQ(caller.fdt, Date(2026, 5, 1));
    EXPECT_EQ(caller.tdt, Date(2026, 5, 31));
    EXPECT_EQ(s.mfdt(), Date(2026, 6, 1));
    EXPECT_EQ(s.mtdt(), Date(2026, 6, 30));
}

TEST_F(DatesTest, SingleDateStartsFromTheWorkingDate)
{
    DtFromTo d(s, Value(3));
    EXPECT_EQ(d.lblFrom->text(), "Date :");
    EXPECT_TRUE(d.lblTo->isHidden());
    d.toDate->setDate(Date(2026, 8, 1));
    d.cmdOk->click();
    EXPECT_EQ(d.rtvalue.toInt(), 1);
    // The from-date stays today, 15 September, though the chosen date is 1 August: a single date
    // has no order check.
    EXPECT_EQ(s.mfdt(), today);
    EXPECT_EQ(s.mtdt(), Date(2026, 8, 1));
}

}  // namespace
}  // namespace vemora::dialogs
