/*
 * Checks the maturity arithmetic and the way its result reaches the clerk's record. The first
 * three tests call the pure functions with figures that can be worked by hand. The later ones go
 * through an Account, where a computed value is stored silently if none was entered and otherwise
 * only after a Yes. TermsRules ties this to the form: leaving the period, the rate or the maturity
 * date starts the calculation.
 */
#include "DepositFixture.h"

#include "deposits/DepositKinds.h"
#include "deposits/Maturity.h"
#include "deposits/TermsRules.h"
#include "library/Utility.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

TEST(Maturity, ACashCertificateCompoundsEachQuarterWithABrokenLastPeriod)
{
    struct Case {
        Date from;
        const char* rate;
        Date matures;
        const char* paisa;
        const char* rupees;
    };
    // Whole quarters compound, then the days left over earn simple interest on a 365-day year.
    // 10000 at 10% for four quarters is 10000 * 1.025^4 = 11038.13. From 29/11/2020 two quarters
    // give 10506.25, and 17 days add 10506.25 * 0.10 * 17 / 365 = 48.93, so 10555.18. Quarter ends
    // are counted from the start date, so the day returns to 29 in May after 28 February. A
    // maturity on or before the start returns the principal.
    const Case cases[] = {
        {{2021, 1, 1}, "10", {2022, 1, 1}, "11038.13", "11038"},    // four whole quarters
        {{2021, 1, 31}, "9", {2022, 1, 31}, "10930.83", "10931"},   // month ends
        {{2021, 1, 15}, "12", {2021, 3, 1}, "10147.95", "10148"},   // 45 days, no quarter
        {{2020, 11, 29}, "10", {2021, 6, 15}, "10555.18", "10555"}, // 28 Feb, 29 May, 17 days
        {{2021, 6, 1}, "10", {2021, 6, 1}, "10000.00", "10000"},    // nothing runs
        {{2021, 6, 1}, "10", {2021, 5, 1}, "10000.00", "10000"},
    };
    for (const auto& c : cases) {
        // The function returns an unrounded value; the caller chooses paisa or whole rupees.
        Decimal v = ccmastmatvalue(c.from, money(c.rate), money("10000"), c.matures);
        EXPECT_EQ(v.round2HalfAway().toString(2), c.paisa) << c.from.toDmy();
        EXPECT_EQ(v.roundRupee().toString(0), c.rupees) << c.from.toDmy();
    }
    // a missing input gives 0
    EXPECT_TRUE(ccmastmatvalue({}, money("10"), money("10000"), {2022, 1, 1}).isZero());
    EXPECT_TRUE(ccmastmatvalue({2021, 1, 1}, money("10"), money("10000"), {}).isZero());
    // A zero rate is treated as missing and gives 0, not the principal back.
    EXPECT_TRUE(ccmastmatvalue({2021, 1, 1}, money("0"), money("10000"), {2022, 1, 1}).isZero());
    EXPECT_TRUE(ccmastmatvalue({2021, 1, 1}, money("10"), money("0"), {2022, 1, 1}).isZero());
}

TEST(Maturity, ARecurringDepositsValueFromItsInstalments)
{
    struct Case {
        int64_t months;
        const char* instalment;
        const char* rate;
        int64_t compounding;
        const char* value;
    };
    // Compounding 1 matches simple interest on each instalment: 12 + 11 + ... + 1 = 78 instalment
    // months at 0.50 give 39, so 1239. With 3, interest is credited at the end of each quarter:
    // 303, 610.55, 922.70, 1239.54, rounded to 1240. No months give 0.
    const Case cases[] = {
        {12, "100", "6", 1, "1239"},   {12, "100", "6", 3, "1240"},
        {24, "500", "8", 1, "13000"},  {0, "500", "8", 1, "0"},
        {1, "100", "6", 3, "101"},     // 100.50 rounds half away from zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(recurringMaturityValue(c.months, money(c.instalment), money(c.rate),
                                         c.compounding)
                      .toString(0),
                  c.value)
            << c.months << " x " << c.instalment << " every " << c.compounding;
}

TEST(Maturity, TheRateFromAMaturityValue)
{
    // The arguments are principal, months and maturity value. This reverses the first certificate
    // above; because 11038 has lost its 13 paisa, the rate comes out just under 10.
    EXPECT_EQ(GETINTRATE(money("10000"), Decimal(12), money("11038"))
                  .rounded(4, Rounding::HalfAwayFromZero)
                  .toString(4),
              "9.9988");
}

TEST(Maturity, TheComputedValueReplacesAnEnteredOneOnlyWhenTheClerkAgrees)
{
    DepositFixture f;
    f.setting(setting::CcRateGivesValue, "1");
    Account a(f, headOf(kind::CashCertificate));
    a.add();
    a.d().set("intdt", Date(2021, 1, 1));
    a.d().set("intrate", money("10"));
    a.d().set("intlamt", money("10000"));
    a.d().set("matdt", Date(2022, 1, 1));
    ccmatvalasperint(a.r);  // nothing entered yet: taken without a question
    EXPECT_EQ(a.d().get("matval").toDecimal(), money("11038"));
    EXPECT_TRUE(f.shown().empty());

    a.d().set("matval", money("11000"));
    // Answers are queued before the call that will ask, since the prompter replies from this list.
    f.fx.prompter.answers = {mb::ResultNo};
    ccmatvalasperint(a.r);
    ASSERT_EQ(f.shown().size(), 1u);
    EXPECT_EQ(f.shown()[0].text,
              "Maturity Value after calculation is :      11038\n"
              "But maturity value entered is :      11000 Replace with      11038");
    // Default2 makes No the default button, so a careless Enter keeps the clerk's figure.
    EXPECT_EQ(f.shown()[0].type, mb::YesNo | mb::Default2);
    EXPECT_EQ(f.shown()[0].title, "Message...");
    EXPECT_EQ(a.d().get("matval").toDecimal(), money("11000"));
    f.fx.prompter.answers = {mb::ResultYes};
    // After a No the two values still differ, so the next call asks again.
    ccmatvalasperint(a.r);
    EXPECT_EQ(a.d().get("matval").toDecimal(), money("11038"));
    ccmatvalasperint(a.r);  // the same value asks nothing
    // The count stays at two questions, which proves the third call was silent.
    EXPECT_EQ(f.shown().size(), 2u);

    // a missing input offers to replace the value with 0
    a.d().set("intrate", money("0"));
    f.fx.prompter.answers = {mb::ResultYes};
    ccmatvalasperint(a.r);
    EXPECT_TRUE(a.d().get("matval").toDecimal().isZero());
}

TEST(Maturity, LeavingTheMaturityDateGivesTheRecurringValueAndTheRateTheCertificatesValue)
{
    DepositFixture f;
    f.setting(setting::RdCompounding, "3");
    f.setting(setting::CcRateGivesValue, "1");
    {
        Account a(f, headOf(kind::Recurring));
        a.add();
        TermsRules rules(a.r);
        a.d().set("mntpay", money("100"));
        a.d().set("intrate", money("6"));
        a.d().set("prdy", 1);
        a.d().set("prdd", 20);  // the days of the period do not count
        // One year is 12 instalments of 100 at 6%, which is 1240 under quarterly compounding. The
        // entered 1239 is what compounding 1 would give, so the question also proves that the
        // setting was read.
        a.d().set("matval", money("1239"));
        f.fx.prompter.answers = {mb::ResultYes};
        rules.maturityDateLeft();
        ASSERT_EQ(f.shown().size(), 1u);
        EXPECT_EQ(f.shown()[0].text,
                  "Maturity Value after calculation is :       1240\n"
                  "But maturity value entered is :       1239Replace       1239 with       1240");
        EXPECT_EQ(a.d().get("matval").toDecimal(), money("1240"));
    }
    {
        Account a(f, headOf(kind::CashCertificate));
        a.add();
        TermsRules rules(a.r);
        a.d().set("intdt", Date(2021, 1, 31));
        a.d().set("intrate", money("9"));
        a.d().set("intlamt", money("10000"));
        a.d().set("prdy", 1);
        rules.periodLeft();  // the maturity date from the period, then its value
        EXPECT_EQ(a.d().get("matdt").toDate(), Date(2022, 1, 31));
        EXPECT_EQ(a.d().get("matval").toDecimal(), money("10931"));
        // At 10% the computed value becomes 11038, which differs from the stored 10931 and raises
        // the question; No keeps 10931.
        a.d().set("intrate", money("10"));
        f.fx.prompter.answers = {mb::ResultNo};
        rules.rateLeft();
        // The first 38 characters are the fixed words before the padded figure.
        EXPECT_EQ(f.lastMessage().substr(0, 38), kCalculatedValue);
        EXPECT_EQ(a.d().get("matval").toDecimal(), money("10931"));
    }
}
