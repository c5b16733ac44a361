/*
 * Drives the entry rules of a deposit account through TermsRules and checks what they do to the
 * record. A test opens an account of some kind, puts values into its record, and then either asks
 * mayEnter whether a box may be entered or calls the handler for leaving a box. Results are read
 * back from that same record, while questions, warnings and notes are read from the fixture's
 * prompter. Steps within a test build on one another, because fields keep their values until the
 * next open.
 */
#include "DepositFixture.h"

#include "deposits/DepositKinds.h"
#include "deposits/TermsRules.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

// Members are destroyed in reverse order, so the rules go before the account whose record they
// were built on, and the account before the fixture. A reference returned by open dies at the next
// open, which replaces the account; tests must not use the earlier one afterwards.
struct Terms {
    DepositFixture f;
    std::unique_ptr<Account> a;
    std::unique_ptr<TermsRules> t;
    Account& open(int64_t kind)
    {
        a = std::make_unique<Account>(f, headOf(kind));
        a->add();
        t = std::make_unique<TermsRules>(a->r);
        return *a;
    }
};

}  // namespace

TEST(TermsRules, TheTermsLockHoldsOnlyForAnExistingAccountEditedByAnotherUser)
{
    Terms x;
    // The polarity is easy to misread: the value "0" puts the lock on.
    x.f.setting(setting::TermsLock, "0");
    x.open(52);
    const char* locked[] = {"matdt", "matval", "prdy", "prdm", "prdd", "intdt", "intrate"};
    for (const char* field : locked) {
        // The last two arguments are whether the record is being edited and whether it is being
        // added. True with false therefore means changing an existing account, the case the lock
        // is about.
        EXPECT_FALSE(x.t->mayEnter(field, Arrival::Mouse, true, false)) << field;
        EXPECT_TRUE(x.t->mayEnter(field, Arrival::Mouse, true, true)) << field;  // adding
    }
    // The initial amount is not among the locked fields, so it stays open under the same lock and
    // user.
    EXPECT_TRUE(x.t->mayEnter("intlamt", Arrival::Tab, true, false));
    x.f.s.signIn({1, "MANAGER", {}});
    // The account is opened again after each change of user or setting, so the rules under test
    // are built with the new state in place.
    x.open(52);
    EXPECT_TRUE(x.t->mayEnter("intrate", Arrival::Tab, true, false));
    x.f.s.signIn({2, "CLERK", {}});
    x.f.noSetting(setting::TermsLock);  // a missing row leaves the lock off
    x.open(52);
    EXPECT_TRUE(x.t->mayEnter("matdt", Arrival::Tab, true, false));
}

TEST(TermsRules, EntryRulesOfTheSingleBoxes)
{
    Terms x;
    Account& a = x.open(56);
    // a certificate's rate follows from its maturity value: a click enters the box, keys do not
    EXPECT_FALSE(x.t->mayEnter("intrate", Arrival::Enter, true, true));
    EXPECT_FALSE(x.t->mayEnter("intrate", Arrival::Tab, true, true));
    EXPECT_TRUE(x.t->mayEnter("intrate", Arrival::Mouse, true, true));
    // opening figures of an account opened in these books
    a.d().set("acopndt", Date(2026, 6, 1));
    EXPECT_FALSE(x.t->mayEnter("opcr", Arrival::Mouse, true, true));
    EXPECT_FALSE(x.t->mayEnter("opintdt", Arrival::Tab, true, true));
    EXPECT_TRUE(x.t->mayEnter("opintdt", Arrival::Mouse, true, true));
    // and of an older one: a zero balance is entered by clicking into the box
    a.d().set("acopndt", Date(2025, 6, 1));
    EXPECT_FALSE(x.t->mayEnter("opcr", Arrival::Tab, true, true));
    EXPECT_TRUE(x.t->mayEnter("opcr", Arrival::Mouse, true, true));
    EXPECT_TRUE(x.t->mayEnter("opintdt", Arrival::Tab, true, true));
    // A balance that is no longer zero lifts the limit to mouse clicks, so Tab now gets in as
    // well.
    a.d().set("opcr", money("5.00"));
    EXPECT_TRUE(x.t->mayEnter("opcr", Arrival::Tab, true, true));
    // The interest paid needs its date first; until opintdt is filled even a click is refused.
    EXPECT_FALSE(x.t->mayEnter("opintpaid", Arrival::Mouse, true, true));
    a.d().set("opintdt", Date(2026, 3, 31));
    EXPECT_TRUE(x.t->mayEnter("opintpaid", Arrival::Mouse, true, true));
    EXPECT_FALSE(x.t->mayEnter("opproduct", Arrival::Mouse, true, true));  // not kind 54
    EXPECT_TRUE(x.t->mayEnter("int2pr", Arrival::Tab, true, true));        // kind 56
    EXPECT_FALSE(x.t->mayEnter("remarks", Arrival::Enter, true, true));
    EXPECT_TRUE(x.t->mayEnter("remarks", Arrival::Tab, true, true));
    // the introducer's account needs a head with sub-accounts; refused, it is cleared
    a.d().set("intacno", kMember);
    // The introducer's name is closed while an account number stands in intacno, as the name then
    // comes from that account.
    EXPECT_FALSE(x.t->mayEnter("intdnm", Arrival::Tab, true, true));
    // Asking is not free of effects here: the refusal itself resets intacno to 0, which is what
    // reopens the name box two checks later. Swapping these calls would change the results.
    EXPECT_FALSE(x.t->mayEnter("intacno", Arrival::Tab, true, true));
    EXPECT_EQ(a.d().get("intacno").toInt(), 0);
    EXPECT_TRUE(x.t->mayEnter("intdnm", Arrival::Tab, true, true));
    a.d().set("inthd", headOf(51));
    EXPECT_TRUE(x.t->mayEnter("intacno", Arrival::Tab, true, true));
    EXPECT_FALSE(x.t->mayEnter("intacno", Arrival::Tab, false, false));  // browsing
    // the group's sex waits for a group type; the supervisor for leaving the type box
    a.d().set("sbgroupsex", 9);
    EXPECT_FALSE(x.t->mayEnter("sbgroupsex", Arrival::Tab, true, true));
    EXPECT_EQ(a.d().get("sbgroupsex").toInt(), 0);
    EXPECT_FALSE(x.t->mayEnter("fldsprvsr", Arrival::Tab, true, true));
    a.d().set("sbtype", 1511);
    EXPECT_TRUE(x.t->mayEnter("sbgroupsex", Arrival::Tab, true, true));
    EXPECT_FALSE(x.t->mayEnter("fldsprvsr", Arrival::Tab, true, true));
    // Type 1511 opens the sex box at once, but the supervisor box opens only when shgTypeLeft has
    // run. Leaving with 1510 closes it again and wipes the 77 entered before.
    x.t->shgTypeLeft();
    EXPECT_TRUE(x.t->mayEnter("fldsprvsr", Arrival::Tab, true, true));
    a.d().set("sbtype", 1510);
    a.d().set("fldsprvsr", 77);
    x.t->shgTypeLeft();
    EXPECT_EQ(a.d().get("fldsprvsr").toInt(), 0);
    EXPECT_FALSE(a.r.fldsprvsr);
    Account& fd = x.open(52);
    EXPECT_FALSE(x.t->mayEnter("int2pr", Arrival::Tab, true, true));
    fd.d().set("int2pr", 1);  // a tick from the head can be removed
    EXPECT_TRUE(x.t->mayEnter("int2pr", Arrival::Tab, true, true));
}

TEST(TermsRules, TheOpenDateGivesTheInterestDate)
{
    Terms x;
    Account& rd = x.open(53);
    rd.d().set("acopndt", Date(2026, 6, 1));
    x.t->openDateLeft(true);
    EXPECT_EQ(rd.d().get("intdt").toDate(), Date(2026, 6, 1));
    rd.d().set("acopndt", Date(2026, 6, 10));  // kind 53 follows even when filled
    x.t->openDateLeft(true);
    EXPECT_EQ(rd.d().get("intdt").toDate(), Date(2026, 6, 10));
    Account& fd = x.open(52);
    fd.d().set("acopndt", Date(2026, 6, 1));
    fd.d().set("intdt", Date(2026, 5, 20));
    fd.d().set("opcr", money("100.00"));
    x.t->openDateLeft(true);
    // Kind 52 takes the open date only into an empty interest date, so the earlier 20 May
    // survives, unlike the kind 53 case above.
    EXPECT_EQ(fd.d().get("intdt").toDate(), Date(2026, 5, 20));  // kept
    EXPECT_EQ(fd.d().get("opcr").toDecimal(), Decimal());        // opened in these books
}

TEST(TermsRules, ThePeriodGivesTheMaturityDateAndAsksBeforeReplacingOne)
{
    Terms x;
    Account& a = x.open(52);
    a.d().set("intdt", Date(2021, 1, 31));
    a.d().set("prdm", 1);
    a.d().set("prdd", 5);
    x.t->periodLeft();
    // Month ends are clamped: 31 January plus one month is 28 February, and five days more is 5
    // March. Rolling over to 3 March instead would end at 8 March.
    EXPECT_EQ(a.d().get("matdt").toDate(), Date(2021, 3, 5));
    EXPECT_TRUE(x.f.shown().empty());
    a.d().set("matdt", Date(2021, 3, 20));  // typed by hand
    // The answer must be queued before the call that asks. No keeps the typed date, and since the
    // second button is the default, a hasty Enter keeps it too.
    x.f.fx.prompter.answers = {mb::ResultNo};
    x.t->periodLeft();
    ASSERT_EQ(x.f.shown().size(), 1u);
    EXPECT_EQ(x.f.shown()[0].text,
              "!Due date which is Entered may be invalid Replace 20/03/2021 with 05/03/2021");
    EXPECT_EQ(x.f.shown()[0].type, mb::YesNo | mb::Default2);
    EXPECT_EQ(x.f.shown()[0].title, "Message...");
    EXPECT_EQ(a.d().get("matdt").toDate(), Date(2021, 3, 20));
    x.f.fx.prompter.answers = {mb::ResultYes};
    x.t->periodLeft();
    EXPECT_EQ(a.d().get("matdt").toDate(), Date(2021, 3, 5));
    a.d().set("intdt", Date(2020, 2, 29));
    a.d().set("prdy", 1);
    a.d().set("prdm", 0);
    a.d().set("prdd", 0);
    // Emptying the maturity date avoids the question, so no answer is queued. One year from 29
    // February 2020 must give 28 February 2021, not 1 March.
    a.d().set("matdt", Date());
    x.t->periodLeft();
    EXPECT_EQ(a.d().get("matdt").toDate(), Date(2021, 2, 28));
}

TEST(TermsRules, TheSlabRateAddsTheStaffOrElseTheSeniorExtra)
{
    Terms x;
    x.f.setting(setting::SlabRateFixed, "1");
    insert(x.f.s, "prdtran", {{"id", 11}, {"prdid", 1012}, {"fy", 1}, {"finclude", 1},
                              {"ty", 2}, {"tinclude", 0}, {"nvalue", money("7.500")}});
    // The senior slab has a lower bound of one day and no upper bound, so it still applies to the
    // three-year period further down.
    insert(x.f.s, "prdtran", {{"id", 12}, {"prdid", 1014}, {"fd", 1},
                              {"nvalue", money("0.500")}});
    insert(x.f.s, "prdtran", {{"id", 13}, {"prdid", 1016}, {"fy", 1}, {"finclude", 1},
                              {"ty", 2}, {"nvalue", money("1.000")}});
    Account& a = x.open(52);
    a.d().set("intdt", Date(2026, 6, 1));
    a.d().set("matdt", Date(2027, 6, 1));
    x.t->getintrate();
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("7.500"));
    a.d().set("citizen", 1);
    x.t->getintrate();
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("8.000"));
    a.d().set("staff", 1);
    x.t->getintrate();
    // Both flags are set now: 7.500 plus the staff extra of 1.000 is 8.500, where adding the
    // senior 0.500 too would give 9.000.
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("8.500"));  // never both extras
    a.d().set("matdt", Date(2029, 6, 1));  // three years: no staff slab, no base slab
    x.t->getintrate();
    // With no staff slab for this period the senior extra is used although the staff flag is still
    // set, on a base of zero: 0 + 0.500.
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("0.500"));
    x.f.setting(setting::SlabRateFixed, "0");
    a.d().set("intrate", money("9.000"));
    x.t->getintrate();  // without the setting the rate is the clerk's
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("9.000"));
}

TEST(TermsRules, ACertificatesAmountsAndRate)
{
    Terms x;
    Account& a = x.open(56);
    a.d().set("acopndt", Date(2026, 6, 1));
    a.d().set("intlamt", money("5000.00"));
    x.t->initialAmountLeft();
    // With no maturity value yet, the initial amount is doubled.
    EXPECT_EQ(a.d().get("matval").toDecimal(), money("10000.00"));
    a.d().set("intlamt", money("10000.00"));
    a.d().set("prdy", 1);
    a.d().set("matval", money("10824.32"));
    x.t->maturityValueLeft();
    // Interest is compounded quarterly: 8 percent a year is 2 percent a quarter, and 10000 x
    // 1.02^4 = 10824.32.
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("8.000"));
    // the days of the period count: 30 more days at the same value give a lower rate
    EXPECT_EQ(certificateRate(money("10000"), {1, 0, 30}, money("10824.32")), money("7.387"));
    // A full 10 percent would need 11038.13, so 11038 must come out just below it and not be
    // rounded up. A zero maturity value gives a zero rate.
    EXPECT_EQ(certificateRate(money("10000"), {1, 0, 0}, money("11038")), money("9.999"));
    EXPECT_EQ(certificateRate(money("10000"), {1, 0, 0}, money("0")), Decimal());
}

TEST(TermsRules, WarningsThatRefuseNothing)
{
    Terms x;
    Account& a = x.open(52);
    a.d().set("intrate", money("150.000"));
    x.t->rateLeft();
    EXPECT_EQ(x.f.lastMessage(), kConfirmRate);
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("150.000"));
    a.d().set("intdt", Date(2026, 6, 1));
    a.d().set("opintdt", Date(2026, 5, 1));
    x.t->paidUptoLeft();
    EXPECT_EQ(x.f.lastMessage(), " Int paid upto date should  be between  01/06/2026 - 01/04/2026");
    EXPECT_EQ(x.f.shown().back().title, "Message... ");
    EXPECT_EQ(a.d().get("opintdt").toDate(), Date(2026, 5, 1));
}

TEST(TermsRules, AnOlderAccountsInitialAmountIsItsOpeningBalance)
{
    Terms x;
    Account& a = x.open(52);
    // This date puts the account before the current books, which is what makes the initial amount
    // flow into the opening balance.
    a.d().set("acopndt", Date(2025, 6, 1));
    a.d().set("intlamt", money("8000.00"));
    x.t->initialAmountLeft();
    EXPECT_EQ(a.d().get("opcr").toDecimal(), money("8000.00"));
    a.d().set("intlamt", money("9000.00"));  // setting 1630 is 0: copied every time
    x.t->initialAmountLeft();
    EXPECT_EQ(a.d().get("opcr").toDecimal(), money("9000.00"));
    a.d().set("intlamt", Decimal());
    a.d().set("mntpay", money("300.00"));
    // An instalment fills the initial amount when that is zero.
    x.t->instalmentLeft();
    EXPECT_EQ(a.d().get("intlamt").toDecimal(), money("300.00"));
}

TEST(TermsRules, TheIntroducerAndTransferAccountsName)
{
    Terms x;
    Account& a = x.open(52);
    a.d().set("intacno", kMember);
    EXPECT_TRUE(x.t->introducerAccountLeft());
    EXPECT_EQ(a.d().get("intdnm").toText(), "SITA BAI");
    a.d().set("transacno", kMember);
    EXPECT_TRUE(x.t->transferAccountLeft());
    // The transfer account's name has no field to check here; it is shown as a note, not as a
    // message box.
    EXPECT_EQ(x.f.fx.prompter.notes.back(), "SITA BAI - RAMA");
}
