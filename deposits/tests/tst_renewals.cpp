/*
 * Exercises the renewals grid's logic without its window. Rows live in the vdrenewal buffer of the
 * workspace and outlast the Renewals object that works on them. Its constructor adds a blank row
 * when editing, mature fills the maturity date and a certificate's value, and close drops the
 * blank row and tests the others. Close therefore has to run before the buffer is saved, as the
 * last test does.
 */
#include "ScheduleFixture.h"

#include "deposits/Renewals.h"
#include "period/Maturity.h"
#include "schema/Record.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

forms::EditBuffer& renewals(ScheduleFixture& t) { return t.ws.buffer("vdrenewal"); }

// Leaves matdt, matval and isdltranid unset, so a test that needs a maturity date calls mature or
// sets it by hand.
int renewal(ScheduleFixture& t, Date renewed, Date from, int64_t y, int64_t m, int64_t d,
            const char* amt = "5000", const char* rate = "7")
{
    auto& r = renewals(t);
    int row = r.appendBlank();
    r.set(row, "renewaldt", renewed);
    r.set(row, "intdt", from);
    r.set(row, "prdy", y);
    r.set(row, "prdm", m);
    r.set(row, "prdd", d);
    r.set(row, "amt", money(amt));
    r.set(row, "intrate", money(rate));
    return row;
}

}  // namespace

TEST(Renewals, TheMaturityDateFollowsTheInterestDateAndPeriod)
{
    struct Case {
        int64_t y, m, d;
        Date matures;
    };
    // Months are added first and clamped, then days: 31/01/2026 plus 14 months is 31/03/2027, and
    // 3 days more give 03/04/2027. A period of nothing leaves the date empty.
    const Case cases[] = {{0, 1, 0, Date(2026, 2, 28)},
                          {0, 13, 0, Date(2027, 2, 28)},
                          {0, 0, 10, Date(2026, 2, 10)},
                          {1, 2, 3, Date(2027, 4, 3)},
                          {0, 0, 0, Date()}};
    for (const auto& c : cases) {
        ScheduleFixture t;
        int row = renewal(t, Date(2026, 1, 31), Date(2026, 1, 31), c.y, c.m, c.d);
        Renewals rn(t.ws, false, kind::Fixed);
        // mature returns whether it changed the date, so the empty period gives false on the first
        // call already.
        EXPECT_EQ(rn.mature(row), !c.matures.isEmpty()) << c.matures.toDmy();
        EXPECT_EQ(renewals(t).get(row, "matdt").toDate(), c.matures);
        EXPECT_FALSE(rn.mature(row));  // unchanged the second time
    }
    ScheduleFixture t;
    int row = renewal(t, Date(2026, 1, 31), Date(2026, 1, 31), 0, 1, 0);
    // In read-only mode the date is neither computed nor stored, even though the period is filled.
    Renewals readOnly(t.ws, true, kind::Fixed);
    EXPECT_FALSE(readOnly.mature(row));
    EXPECT_TRUE(renewals(t).get(row, "matdt").toDate().isEmpty());
}

TEST(Renewals, ACashCertificatesValueIsFilledOrOfferedUnderSetting1578)
{
    ScheduleFixture t(kind::CashCertificate);
    storeSetting(t.s, setting::CcRateGivesValue, 'N', Value(int64_t(1)));
    int row = renewal(t, Date(2026, 4, 1), Date(2026, 4, 1), 1, 0, 0, "10000", "8");
    Renewals rn(t.ws, false, kind::CashCertificate);
    // 10000 * 1.02^4 = 10824.32, stored as whole rupees. No value was entered, so nothing is
    // asked.
    rn.mature(row);
    EXPECT_TRUE(t.shown().empty());
    EXPECT_EQ(renewals(t).get(row, "matval").toDecimal(), money("10824.00"));

    renewals(t).set(row, "matval", money("11000"));
    t.fx.prompter.answers = {mb::ResultNo, mb::ResultYes};
    // The maturity date is already right at this point; the value is compared on each call, not
    // only when the date moves.
    rn.mature(row);
    ASSERT_EQ(t.shown().size(), 1u);
    EXPECT_EQ(t.shown()[0].text, "Maturity Value after calculation is :      10824\nBut maturity "
                                 "value entered is :      11000 Replace with      10824");
    EXPECT_EQ(t.shown()[0].title, "Message...");
    EXPECT_EQ(renewals(t).get(row, "matval").toDecimal(), money("11000"));
    rn.mature(row);  // asked again while the two differ
    EXPECT_EQ(renewals(t).get(row, "matval").toDecimal(), money("10824.00"));

    // Without a rate there is no value to offer, and the blank one stays blank.
    renewals(t).set(row, "intrate", Decimal());
    renewals(t).set(row, "matval", Decimal());
    rn.mature(row);
    EXPECT_EQ(renewals(t).get(row, "matval").toDecimal(), Decimal());
}

TEST(Renewals, OpeningForEditingGivesOneBlankRowToTypeInto)
{
    ScheduleFixture t;
    // The braces below end each Renewals at once, so the counts show what its constructor left in
    // the shared buffer. Read-only adds nothing, the first opening for editing adds a row, and the
    // next finds that blank row and reuses it.
    renewal(t, Date(2026, 4, 1), Date(2026, 4, 1), 1, 0, 0);
    { Renewals rn(t.ws, true, kind::Fixed); }
    EXPECT_EQ(renewals(t).rowCount(), 1);
    { Renewals rn(t.ws, false, kind::Fixed); }
    EXPECT_EQ(renewals(t).rowCount(), 2);
    { Renewals rn(t.ws, false, kind::Fixed); }
    EXPECT_EQ(renewals(t).rowCount(), 2);  // no second blank row
}

TEST(Renewals, CloseDropsTheEmptyRowAsksBeforeDiscardingAndTestsEachRow)
{
    struct Case {
        const char* what;
        int64_t kind;
        std::function<void(forms::EditBuffer&, int)> change;
        std::string message;
        std::string field;
    };
    // An empty message means that close accepts the row. The field names the cell to return to; it
    // is empty for the period and for the maturity date.
    const Case cases[] = {
        {"all filled", kind::Fixed, [](auto&, int) {}, "", ""},
        {"no amount", kind::Fixed, [](auto& b, int r) { b.set(r, "amt", Decimal()); },
         " Amount found blank ", "amt"},
        {"no rate", kind::Fixed, [](auto& b, int r) { b.set(r, "intrate", Decimal()); },
         " Interest rate found blank ", "intrate"},
        {"no interest date", kind::Fixed, [](auto& b, int r) { b.set(r, "intdt", Date()); },
         " Interest date found blank ", "intdt"},
        {"no period", kind::Fixed,
         [](auto& b, int r) {
             // The period and the maturity date are both cleared, yet only the period is reported,
             // so the period is tested first. Daily collection accepts the same two blanks.
             b.set(r, "prdy", int64_t(0));
             b.set(r, "matdt", Date());
         },
         " Deposit for the period found blank ", ""},
        {"no maturity date", kind::Fixed, [](auto& b, int r) { b.set(r, "matdt", Date()); },
         " Maturity date found blank ", ""},
        {"daily collection without a period", kind::DailyCollection,
         [](auto& b, int r) {
             b.set(r, "prdy", int64_t(0));
             b.set(r, "matdt", Date());
         },
         "", ""},
    };
    for (const auto& c : cases) {
        ScheduleFixture t(c.kind);
        int row = renewal(t, Date(2026, 4, 1), Date(2026, 4, 1), 1, 0, 0);
        // The test never calls mature, so the date is set here; otherwise the valid row would be
        // refused for a blank maturity date.
        renewals(t).set(row, "matdt", Date(2027, 4, 1));
        c.change(renewals(t), row);
        Renewals rn(t.ws, false, c.kind);  // adds the blank row, which Close drops
        auto refused = rn.close();
        // The blank row goes whether or not close refuses, which leaves the one row under test.
        EXPECT_EQ(renewals(t).rowCount(), 1) << c.what;
        if (c.message.empty()) {
            EXPECT_FALSE(refused) << c.what;
            EXPECT_TRUE(t.shown().empty()) << c.what;
            continue;
        }
        ASSERT_TRUE(refused) << c.what;
        EXPECT_EQ(refused->field, c.field) << c.what;
        // One box only: close stops at its first complaint.
        ASSERT_EQ(t.shown().size(), 1u) << c.what;
        EXPECT_EQ(t.shown()[0].text, c.message) << c.what;
        EXPECT_EQ(t.shown()[0].title, t.s.caption()) << c.what;
    }

    // a row that holds figures but no renewal date goes only when the clerk agrees
    for (int answer : {mb::ResultNo, mb::ResultYes}) {
        ScheduleFixture t;
        // The interest date, amount and rate make this row more than blank, so it may not be
        // dropped without a question.
        renewal(t, Date(), Date(2026, 4, 1), 1, 0, 0);
        Renewals rn(t.ws, false, kind::Fixed);
        t.fx.prompter.answers.push_back(answer);
        auto refused = rn.close();
        ASSERT_EQ(t.shown().size(), 1u);
        EXPECT_EQ(t.shown()[0].text, " Renewal date found blank \n Shall I discard this row ? ");
        EXPECT_EQ(t.shown()[0].type, mb::YesNo | mb::IconQuestion | mb::Default2);
        if (answer == mb::ResultNo) {
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->field, "renewaldt");
            EXPECT_EQ(renewals(t).rowCount(), 1);
            // refused->row is used after the blank row has gone, so it has to index the buffer as
            // close left it.
            EXPECT_EQ(renewals(t).get(refused->row, "amt").toDecimal(), money("5000"));
        } else {
            EXPECT_FALSE(refused);
            // With Yes the row is discarded along with the blank one, and close then has nothing
            // left to refuse.
            EXPECT_EQ(renewals(t).rowCount(), 0);
        }
    }
}

TEST(Renewals, TheScheduleButtonTakesANumberOnceAndRefusesACertificateBelowItsAmount)
{
    ScheduleFixture t(kind::CashCertificate);
    int row = renewal(t, Date(2026, 4, 1), Date(2026, 4, 1), 1, 0, 0, "10000");
    renewals(t).set(row, "matval", money("9000"));
    // Opened read-only, to show that a schedule number can be taken without editing rights.
    Renewals rn(t.ws, true, kind::CashCertificate);
    // 9000 is less than the 10000 deposited, so no number is given out and isdltranid stays 0.
    EXPECT_FALSE(rn.scheduleId(row));
    ASSERT_EQ(t.shown().size(), 1u);
    EXPECT_EQ(t.shown()[0].text, " Maturity value should not be lesser than Initial amt \n"
                                 " Please enter valid maturity value or initial amt then retry ");
    EXPECT_EQ(renewals(t).get(row, "isdltranid").toInt(), 0);

    renewals(t).set(row, "matval", money("10824"));
    auto id = rn.scheduleId(row);  // taken in read-only mode too
    ASSERT_TRUE(id);
    EXPECT_NE(*id, 0);
    EXPECT_EQ(renewals(t).get(row, "isdltranid").toInt(), *id);
    // Once the row has a number it is returned again; a second one would cut the renewal off from
    // schedule rows stored under the first.
    EXPECT_EQ(rn.scheduleId(row), id);
}

TEST(Renewals, TheEngineTakesTheRenewalsMaturityOnceItIsMade)
{
    ScheduleFixture t;
    constexpr int64_t kAccount = 605200000000001;
    // The deposit's own maturity is the day of the renewal, which gives the engine two dates to
    // choose between.
    schema::insertRow(t.s.year(), *schema::Catalogue::instance().table("deposit"),
                      {{"accode", kAccount}, {"matdt", Date(2026, 4, 1)}});
    int row = renewal(t, Date(2026, 4, 1), Date(2026, 4, 1), 0, 18, 0);
    // The accode ties the saved row to the deposit inserted above.
    renewals(t).set(row, "accode", kAccount);
    Renewals rn(t.ws, false, kind::Fixed);
    rn.mature(row);
    // Close also removes the blank row that the constructor added, so only the filled renewal is
    // saved.
    ASSERT_FALSE(rn.close());
    {
        db::Transaction tx(t.s.year());
        renewals(t).save(t.s.year());
        tx.commit();
    }
    // The day before the renewal the deposit's own date counts. From the renewal date on it is
    // 01/04/2026 plus 18 months, 01/10/2027, and without a date the latest one is returned.
    EXPECT_EQ(period::getdpmatdt(t.s, kAccount, Date(2026, 3, 31)), Date(2026, 4, 1));
    EXPECT_EQ(period::getdpmatdt(t.s, kAccount, Date(2026, 4, 1)), Date(2027, 10, 1));
    EXPECT_EQ(period::getdpmatdt(t.s, kAccount), Date(2027, 10, 1));
}
