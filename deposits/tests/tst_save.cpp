/*
 * Covers what happens between pressing Save and writing a deposit account. A test builds an
 * Account, calls add and fillValid for an acceptable record, changes some fields and calls save.
 * The SaveOutcome says whether to go on and where the focus belongs, while the prompter keeps the
 * boxes shown. Saving also alters the record itself by dropping empty renewals, clearing transfer
 * targets and deriving periods and rates, so later saves in a test start from what earlier ones
 * left.
 */
#include "DepositFixture.h"

#include "deposits/DepositKinds.h"
#include "deposits/TermsRules.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

// Rows are appended, so the order of the calls is the order in which the messages number the
// renewals. The schedule number links a renewal to rows added by schedule() with the same id.
void renewal(Account& a, Date renewed, Date from, Date matures, int64_t id = 0,
             int64_t schedule = 0)
{
    auto& rn = a.r.vdrenewal();
    int row = rn.appendBlank();
    rn.set(row, "id", id);
    rn.set(row, "renewaldt", renewed);
    rn.set(row, "intdt", from);
    rn.set(row, "matdt", matures);
    rn.set(row, "isdltranid", schedule);
}

// The id has to match the deposit's own isdltranid or that of a renewal, or be 0; a save drops
// rows whose renewal has gone.
void schedule(Account& a, Date dt, const char* amt, int64_t id)
{
    auto& sh = a.r.vintshdl();
    int row = sh.appendBlank();
    sh.set(row, "dt", dt);
    sh.set(row, "amt", money(amt));
    sh.set(row, "isdltranid", id);
}

}  // namespace

TEST(SaveRules, EachCheckInItsOrderWithItsMessageBoxAndFocus)
{
    DepositFixture f;
    struct Case {
        const char* what;
        int64_t kind;
        std::function<void(Account&)> spoil;
        std::string message;
        int type;
        std::string title;
        std::string focus;
        // The complaint about the account number, handed to save; empty means that the number is
        // accepted.
        std::string number = "";
    };
    const int info = mb::IconInformation;
    // An empty message marks a record that has to pass: a certificate with no rate does, because
    // its rate is worked out from its value. Elsewhere the text, box type, title and focus are
    // compared exactly, including the spelling and spaces of the messages. An empty title stands
    // for the main window's caption, and an empty focus means that no field is named.
    const std::vector<Case> cases = {
        {"number", 52, [](Account&) {}, "!Error Taken.  ", info, "Message..", "account",
         "Taken."},
        {"name before rate", 52,
         [](Account& a) {
             // Both fields are spoilt but only the name is reported, which fixes the order of the
             // two checks.
             a.e().set("name", "  ");
             a.d().set("intrate", Decimal());
         },
         "!Error  Name.should not be blak ", info, "Message..", "name"},
        {"rate", 52, [](Account& a) { a.d().set("intrate", Decimal()); },
         "Interest rate should not be blank", mb::Ok, "Message...", "intrate"},
        {"certificate's rate from its value", 56, [](Account& a) { a.d().set("intrate", 0); },
         "", 0, "", ""},
        {"rate out of range", 52, [](Account& a) { a.d().set("intrate", money("100.000")); },
         kConfirmRate, mb::Ok, "", "intrate"},
        {"open date", 52, [](Account& a) { a.d().set("acopndt", Date()); },
         "Account open date should not be blank", mb::Ok, "Message...", "acopndt"},
        {"open date ahead", 52, [](Account& a) { a.d().set("acopndt", Date(2026, 6, 16)); },
         " Account open date should not be greater than 15/06/2026", mb::Ok, "Message...",
         "acopndt"},
        {"interest date after opening", 56,
         [](Account& a) { a.d().set("intdt", Date(2026, 6, 2)); },
         "Int.From date should not be greater than A/c open date  ", mb::Ok, "Message...",
         "intdt"},
        {"no interest date", 1503, [](Account& a) { a.d().set("intdt", Date()); },
         "Int.From date should not be greater than A/c open date  ", mb::Ok, "Message...",
         "intdt"},
        {"initial amount", 52, [](Account& a) { a.d().set("intlamt", Decimal()); },
         " Initial amt /OP BAL Should not be balnk ", mb::Ok, "", "intlamt"},
        {"older daily deposit's amount", 54,
         [](Account& a) {
             // Kind 54 needs an initial amount only when it was opened before these books, so the
             // opening date has to move along with the amount. KindsThatAskForLess has the other
             // half, where the date is left alone and the blank amount passes.
             a.d().set("acopndt", Date(2026, 3, 1));
             a.d().set("intlamt", Decimal());
         },
         " Initial amt /OP BAL Should not be balnk ", mb::Ok, "", "intlamt"},
        {"instalment", 53, [](Account& a) { a.d().set("mntpay", Decimal()); },
         "!Please enter monthly installment amt ", info, "Message... ", "mntpay"},
        {"maturity date", 56, [](Account& a) { a.d().set("matdt", Date()); },
         "!Please enter maturity date ", info, "Message..", "matdt"},
        {"fixed without maturity", 52, [](Account& a) { a.d().set("matdt", Date()); },
         "!Please enter maturity date or select permanent deposit checkbox ", info,
         "Message..", "matdt"},
        {"maturity value", 55, [](Account& a) { a.d().set("matval", Decimal()); },
         "!Please enter maturity value ", info, "Message..", "matval"},
        {"interest paid upto", 52, [](Account& a) { a.d().set("opintdt", Date(2026, 5, 1)); },
         " Int paid upto date should be between 01/06/2026 - 01/04/2026", info, "Message... ",
         "opintdt"},
        {"permanent tick with maturity", 52, [](Account& a) { a.d().set("pfd", 1); },
         " A/c Marked as Permanent Deposit \n Please remove maturity date  or remove "
         "permanent deposit check mark",
         mb::Ok, "", "matdt"},
        {"permanent kind with maturity", 1503,
         [](Account& a) { a.d().set("matdt", Date(2027, 6, 1)); },
         " Account behaviour is Permanent Deposit\n Please remove maturity date  ", mb::Ok, "",
         "matdt"},
        {"sex", 52, [](Account& a) { a.e().set("sex", 0); }, "Error !Sex Should not be Blanck...!",
         mb::Ok, "message..", "sex"},
        {"collector", 54, [](Account& a) { a.d().set("pigclid", 0); },
         "Deposit Collecter Should not be Blanck", 0, "", ""},
    };
    for (const auto& c : cases) {
        // The fixture is shared by the cases, so boxes from the one before have to go or the count
        // of one below would fail.
        f.fx.prompter.shown.clear();
        Account a(f, headOf(c.kind));
        a.add();
        a.fillValid();
        c.spoil(a);
        SaveOutcome out = a.save(c.number);
        if (c.message.empty()) {
            EXPECT_TRUE(out.go) << c.what << ": " << f.lastMessage();
            continue;
        }
        EXPECT_FALSE(out.go) << c.what;
        // Exactly one box: the save stops at the first check that fails.
        ASSERT_EQ(f.shown().size(), 1u) << c.what;
        EXPECT_EQ(f.shown()[0].text, c.message) << c.what;
        EXPECT_EQ(f.shown()[0].type, c.type) << c.what;
        // a box raised without a title carries the main window's caption
        EXPECT_EQ(f.shown()[0].title, c.title.empty() ? f.s.caption() : c.title) << c.what;
        EXPECT_EQ(out.focus, c.focus) << c.what;
    }
}

TEST(SaveRules, KindsThatAskForLess)
{
    DepositFixture f;
    struct Case {
        const char* what;
        int64_t kind;
        std::function<void(Account&)> change;
    };
    const std::vector<Case> cases = {
        {"savings without a rate", 51, [](Account& a) { a.d().set("intrate", Decimal()); }},
        {"compulsory without an amount", 333, [](Account& a) { a.d().set("intlamt", 0); }},
        {"daily deposit of these books without an amount", 54,
         [](Account& a) { a.d().set("intlamt", Decimal()); }},
        {"fixed deposit marked permanent", 52,
         [](Account& a) {
             // The tick replaces the maturity date. With both present the save is refused, as the
             // case with the permanent tick above shows, so the date has to be cleared too.
             a.d().set("pfd", 1);
             a.d().set("matdt", Date());
         }},
        // a rate box the head hides cannot be asked for
        {"further group 1700 without a rate", 1700, [](Account& a) { a.d().set("intrate", 0); }},
    };
    for (const auto& c : cases) {
        f.fx.prompter.shown.clear();
        Account a(f, headOf(c.kind));
        a.add();
        a.fillValid();
        c.change(a);
        EXPECT_TRUE(a.save().go) << c.what << ": " << f.lastMessage();
    }
}

TEST(SaveRules, FurtherChecksOfAddressAndCertificateOpeningBalances)
{
    DepositFixture f;
    // The filled record has no house number, which is accepted until this setting is on.
    f.setting(setting::AddressCheck, "1");
    {
        Account a(f, headOf(52));
        a.add();
        a.fillValid();
        SaveOutcome out = a.save();
        EXPECT_FALSE(out.go);
        EXPECT_EQ(f.lastMessage(), "Error !HouseNo Should not be Blanck...!");
        EXPECT_EQ(out.focus, "houseno");
    }
    // Switched off again, or the address check would refuse the certificate before its opening
    // balance is looked at.
    f.setting(setting::AddressCheck, "0");
    f.setting(setting::CcInterestToPrincipal, "1");
    Account a(f, headOf(56));
    a.add();
    a.fillValid();
    // Opened before these books, so that its opening balance is kept and checked; for an account
    // opened in these books a save clears opcr.
    a.d().set("acopndt", Date(2026, 3, 1));
    a.d().set("intdt", Date(2026, 3, 1));
    // The opening balance is tried below and above the initial amount. 9000.00 is refused
    // outright. 10500.00 is accepted only with a date up to which interest was paid, so the third
    // save passes once opintdt is set.
    a.d().set("opcr", money("9000.00"));
    SaveOutcome out = a.save();
    EXPECT_FALSE(out.go);
    EXPECT_EQ(f.lastMessage(), " Invalid entry OpBal should be >= initial amt ");
    EXPECT_EQ(out.focus, "");
    a.d().set("opcr", money("10500.00"));
    out = a.save();
    EXPECT_FALSE(out.go);
    EXPECT_EQ(f.lastMessage(), " Last interest paid date should not be blank or opbal on "
                               "bookbeging dt should be equal to initial amt ");
    EXPECT_EQ(out.focus, "opintdt");
    a.d().set("opintdt", Date(2026, 3, 31));
    EXPECT_TRUE(a.save().go) << f.lastMessage();
}

TEST(SaveRules, RenewalsFollowThePreviousMaturity)
{
    DepositFixture f;
    Account a(f, headOf(52));
    a.add();
    a.fillValid();  // matures 01/06/2027
    renewal(a, Date(2027, 6, 1), Date(2027, 6, 1), Date(2028, 6, 1), 1);
    // This renewal is dated a month before the first one matures on 01/06/2028. The maturity to
    // respect is that of the row above, and for the first row that of the deposit itself.
    renewal(a, Date(2028, 5, 1), Date(2028, 6, 1), Date(2029, 6, 1), 2);
    SaveOutcome out = a.save();
    EXPECT_FALSE(out.go);
    EXPECT_EQ(f.lastMessage(),
              "2nd Renewal :  renewal Dt(01/05/2028) is < previous maturity dt (01/06/2028)");
    EXPECT_EQ(out.focus, kRenewalsButton);
    a.r.vdrenewal().set(1, "renewaldt", Date(2028, 6, 1));
    // The renewal date is now right and the interest date is one day early; the interest date has
    // a check of its own with its own message.
    a.r.vdrenewal().set(1, "intdt", Date(2028, 5, 31));
    a.save();
    EXPECT_EQ(f.lastMessage(), "2nd Renewal :  Interest from Dt(31/05/2028) is < previous "
                               "maturity Dt(01/06/2028)");
    // The second row is still wrong, but the first is reported, so the rows are checked from the
    // top.
    a.r.vdrenewal().set(0, "renewaldt", Date(2027, 5, 1));  // now the first, dated earlier
    a.save();
    EXPECT_EQ(f.lastMessage(),
              "1st Renewal :  renewal Dt(01/05/2027) is < previous maturity dt (01/06/2027)");
    EXPECT_EQ(renewalSuffix(3), "rd");
    EXPECT_EQ(renewalSuffix(4), "st");
    a.r.vdrenewal().set(0, "renewaldt", Date(2027, 6, 1));
    a.r.vdrenewal().set(1, "intdt", Date(2028, 6, 1));
    // Dates equal to the previous maturity are accepted; only earlier ones are refused.
    EXPECT_TRUE(a.save().go) << f.lastMessage();
}

TEST(SaveRules, EmptyRenewalsAndOrphanSchedulesGoEvenWhenTheSaveIsRefused)
{
    DepositFixture f;
    Account a(f, headOf(52));
    a.add();
    a.fillValid();
    // Schedule number 40 is the deposit's own; the renewals below carry 41 and 42.
    a.d().set("isdltranid", 40);
    renewal(a, Date(), Date(), Date(), 1, 41);               // dated nothing: it goes
    renewal(a, Date(2027, 6, 1), Date(2027, 6, 1), Date(2028, 6, 1), 2, 42);
    schedule(a, Date(2026, 9, 1), "225.00", 40);   // the deposit's own
    schedule(a, Date(2026, 9, 1), "10.00", 0);     // older, its own too
    schedule(a, Date(2027, 9, 1), "225.00", 41);   // of the renewal that went
    schedule(a, Date(2027, 9, 1), "225.00", 42);   // of the renewal that stays
    // The blank name makes the save fail, which shows that the clean-up does not depend on its
    // success.
    a.e().set("name", "");
    EXPECT_FALSE(a.save().go);
    EXPECT_EQ(a.r.vdrenewal().rowCount(), 1);
    // The rows numbered 40, 0 and 42 remain. Number 41 lost its renewal, so its row went with it.
    ASSERT_EQ(a.r.vintshdl().rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(a.r.vintshdl().get(i, "isdltranid").toInt(), 41);
    // the collector's check ends the save at once: nothing is cleaned up
    Account daily(f, headOf(54));
    daily.add();
    daily.fillValid();
    // The collector is tested ahead of the clean-up, so the undated renewal is still there after
    // this refusal.
    daily.d().set("pigclid", 0);
    renewal(daily, Date(), Date(), Date());
    EXPECT_FALSE(daily.save().go);
    EXPECT_EQ(daily.r.vdrenewal().rowCount(), 1);
}

TEST(SaveRules, TheInterestTransferTargetIsMadeConsistent)
{
    DepositFixture f;
    // 6999 is a head without accounts beneath it and 6601 is an account under the savings head.
    // Together they let the cases tell a plain head from one that needs an account.
    insert(f.s, "acmast", {{"accode", 6999}, {"groupcode", 1}, {"type", 2},
                           {"account", "PLAIN HEAD"}});
    insert(f.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"account", "SB-1"}, {"name", "RAMA"}});
    struct Case {
        int64_t head, acno, wantHead, wantAcno;
    };
    // Both fields are corrected without refusing the save. An account that does not belong to the
    // head clears the head as well: with the savings head, kMember leaves 0 and 0 while 6601 keeps
    // both.
    const Case cases[] = {
        {0, 6601, 0, 0},                  // no head: no account
        {headOf(51), 0, 0, 0},            // a head with sub-accounts needs an account
        {headOf(51), kMember, 0, 0},      // of that head
        {headOf(51), 6601, headOf(51), 6601},
        {kLinkHead, 6601, kLinkHead, 0},  // a link head keeps no account
        {6999, 6601, 6999, 6601},         // any other head keeps both
    };
    for (const auto& c : cases) {
        Account a(f, headOf(52));
        a.add();
        a.fillValid();
        a.d().set("transhead", c.head);
        a.d().set("transacno", c.acno);
        EXPECT_TRUE(a.save().go) << f.lastMessage();
        EXPECT_EQ(a.d().get("transhead").toInt(), c.wantHead) << c.head << "/" << c.acno;
        EXPECT_EQ(a.d().get("transacno").toInt(), c.wantAcno) << c.head << "/" << c.acno;
    }
}

TEST(SaveRules, TheValuesASaveDerives)
{
    DepositFixture f;
    Account a(f, headOf(52));
    a.add();
    a.fillValid();
    a.d().set("acopndt", Date(2021, 1, 15));
    a.d().set("intdt", Date(2021, 1, 15));
    // 15/01/2021 to 20/03/2022 is 1 year, 2 months and 5 days. The save fills in the months and
    // days that were not entered.
    a.d().set("matdt", Date(2022, 3, 20));
    a.d().set("prdy", 1);
    a.d().set("opcr", money("10000.00"));
    a.e().set("memhead", kMembersA);
    a.e().set("mno", kMember);
    ASSERT_TRUE(a.save().go) << f.lastMessage();
    EXPECT_EQ(a.d().get("prdy").toInt(), 1);
    EXPECT_EQ(a.d().get("prdm").toInt(), 2);
    EXPECT_EQ(a.d().get("prdd").toInt(), 5);
    EXPECT_EQ(a.d().get("opcr").toDecimal(), money("10000.00"));  // opened before the books
    EXPECT_EQ(a.d().get("intcalpd").toInt(), 6);
    EXPECT_EQ(a.d().get("intcalpdid").toInt(), 117);
    EXPECT_EQ(a.d().get("intpd").toInt(), 1);
    EXPECT_EQ(a.d().get("intpdid").toInt(), 116);
    EXPECT_EQ(a.e().get("source").toInt(), 4);
    EXPECT_EQ(a.e().get("groupcode").toInt(), headOf(52));
    EXPECT_EQ(a.e().get("mastergrp").toInt(), 52);
    EXPECT_EQ(a.e().get("location").toInt(), 25);
    EXPECT_EQ(a.e().get("memhead").toInt(), kMembersA);
    // opened in these books: the opening figures go
    a.d().set("acopndt", Date(2026, 6, 1));
    a.d().set("intdt", Date(2026, 6, 1));
    a.d().set("matdt", Date(2027, 6, 1));
    a.d().set("opintpaid", money("12.00"));
    // With no member head given, the save looks it up from the member number, which is still set.
    a.e().set("memhead", 0);
    ASSERT_TRUE(a.save().go) << f.lastMessage();
    EXPECT_EQ(a.d().get("opcr").toDecimal(), Decimal());
    EXPECT_EQ(a.d().get("opintpaid").toDecimal(), Decimal());
    EXPECT_EQ(a.e().get("memhead").toInt(), kMembersA);  // the member's own head
    EXPECT_EQ(a.d().get("prdy").toInt(), 1);
    // The 2 months and 5 days of the first save have to be overwritten; 01/06/2026 to 01/06/2027
    // is one year exactly.
    EXPECT_EQ(a.d().get("prdm").toInt(), 0);
    EXPECT_EQ(a.d().get("prdd").toInt(), 0);
}

TEST(SaveRules, ACertificatesRateFollowsItsMaturityValueWithinBounds)
{
    DepositFixture f;
    Account a(f, headOf(56));
    a.add();
    a.fillValid();
    a.d().set("intlamt", money("10000.00"));
    // The rate is found by reversing quarterly compounding: 10000 * 1.02^4 = 10824.32, so 2% a
    // quarter, or 8.000 a year.
    a.d().set("matval", money("10824.32"));
    ASSERT_TRUE(a.save().go) << f.lastMessage();
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("8.000"));
    a.d().set("matdt", Date(2027, 7, 1));  // thirty days more count
    ASSERT_TRUE(a.save().go) << f.lastMessage();
    EXPECT_EQ(a.d().get("prdd").toInt(), 0);
    EXPECT_EQ(a.d().get("prdm").toInt(), 1);
    a.d().set("matdt", Date(2027, 6, 11));
    ASSERT_TRUE(a.save().go) << f.lastMessage();
    EXPECT_EQ(a.d().get("prdd").toInt(), 10);
    // The same value reached ten days later means a lower rate.
    EXPECT_LT(a.d().get("intrate").toDecimal(), money("8.000"));
    // A hundred times the principal in about a year needs a rate far above 100 percent, which the
    // range check refuses. The focus goes to the maturity value, since the rate was derived from
    // it; a fixed deposit's typed rate gets the focus itself.
    a.d().set("matval", money("1000000.00"));
    SaveOutcome out = a.save();
    EXPECT_FALSE(out.go);
    EXPECT_EQ(f.lastMessage(), kConfirmRate);
    EXPECT_EQ(out.focus, "matval");
}

TEST(SaveRules, TheInterestScheduleIsCheckedAgainstThePeriodsInterest)
{
    DepositFixture f;
    f.setting(setting::InterestSchedule, "1");
    // A deposit of exactly one year that was opened before these books. Its schedule number is 7,
    // so rows meant for it have to be added with 7. It does not add any itself, because some
    // blocks test the blank schedule.
    auto fixed = [&](Account& a) {
        a.add();
        a.fillValid();
        a.d().set("acopndt", Date(2021, 4, 1));
        a.d().set("intdt", Date(2021, 4, 1));
        a.d().set("matdt", Date(2022, 4, 1));
        a.d().set("opcr", money("10000.00"));
        a.d().set("isdltranid", 7);
    };
    {
        Account a(f, headOf(52));
        fixed(a);
        // A year's interest is 900, so this schedule is 50 short. The save still goes on, but it
        // warns and asks for the schedule to be opened.
        schedule(a, Date(2022, 4, 1), "850.00", 7);
        SaveOutcome out = a.save();
        EXPECT_TRUE(out.go);
        EXPECT_EQ(f.lastMessage(), " Check the Inter Shedule. [Actual Int Daywise is  900 Month "
                                   "and Daywise is 900 Shedule Interest is 850]");
        EXPECT_EQ(out.focus, kScheduleButton);
        EXPECT_TRUE(out.openSchedule);
    }
    {
        // Cleared because this block expects silence, and the warning of the block above is still
        // in the list.
        f.fx.prompter.shown.clear();
        Account a(f, headOf(52));
        fixed(a);
        // A difference of 1 from the expected 900 is tolerated without a message.
        schedule(a, Date(2022, 4, 1), "899.00", 7);
        SaveOutcome out = a.save();
        EXPECT_TRUE(out.go);
        EXPECT_TRUE(f.shown().empty()) << f.lastMessage();
        EXPECT_FALSE(out.openSchedule);
    }
    {
        Account a(f, headOf(52));
        fixed(a);
        SaveOutcome out = a.save();
        // Unlike a schedule with a wrong sum, a blank one refuses the save here.
        EXPECT_FALSE(out.go);
        EXPECT_EQ(f.lastMessage(), " Inerest payment shedule found blank ");
        EXPECT_EQ(out.focus, kScheduleButton);
        a.d().set("opcr", Decimal());  // its maturity value (0) is its opening balance
        // This time the blank schedule only gives a message, whose text ends in an exclamation
        // mark, and the save goes on.
        EXPECT_TRUE(a.save().go);
        EXPECT_EQ(f.lastMessage(), " Inerest payment shedule found blank ! ");
    }
    {
        Account a(f, headOf(52));  // opened in these books, a schedule must be there
        fixed(a);
        a.d().set("acopndt", Date(2026, 6, 1));
        a.d().set("intdt", Date(2026, 6, 1));
        a.d().set("matdt", Date(2027, 6, 1));
        a.d().set("opcr", Decimal());
        EXPECT_FALSE(a.save().go);
        // With TermsLock holding 1, a deposit opened on 01/03/2026 with an opening balance is
        // saved without a schedule.
        f.setting(setting::TermsLock, "1");
        a.d().set("acopndt", Date(2026, 3, 1));
        a.d().set("intdt", Date(2026, 3, 1));
        a.d().set("opcr", money("1.00"));
        EXPECT_TRUE(a.save().go) << f.lastMessage();
    }
}

TEST(SaveRules, ANewAccountsDefaultsAndTheLastRate)
{
    DepositFixture f;
    Account a(f, headOf(52));
    a.add();
    EXPECT_EQ(a.d().get("acopndt").toDate(), Date(2026, 6, 15));
    EXPECT_EQ(a.d().get("intprdmm").toInt(), 3);
    EXPECT_EQ(a.d().get("intdecimal").toInt(), 2);
    EXPECT_EQ(a.d().get("prdtype").toInt(), 1814);
    EXPECT_EQ(a.d().get("openedby").toInt(), 1801);
    EXPECT_EQ(a.d().get("sbtype").toInt(), 1510);
    EXPECT_EQ(a.e().get("operate").toInt(), 111);
    EXPECT_EQ(a.d().get("intrate").toDecimal(), Decimal());  // the head's rate is not copied
    a.fillValid();
    a.d().set("intrate", money("8.250"));
    ASSERT_TRUE(a.save().go);
    // saveEnded is called between the save and the next add, and the new account then starts with
    // the rate just saved instead of a blank one.
    a.r.saveEnded();
    a.add();
    EXPECT_EQ(a.d().get("intrate").toDecimal(), money("8.250"));
    // The permanent kind arrives with its tick already set.
    Account p(f, headOf(1503));
    p.add();
    EXPECT_EQ(p.d().get("pfd").toInt(), 1);
    Account daily(f, headOf(54));
    // The collector passed to add is stored for a daily deposit, whose terms have a collector box.
    daily.add(kCollector);
    EXPECT_EQ(daily.d().get("pigclid").toInt(), kCollector);
    Account fd(f, headOf(52));
    fd.add(kCollector);  // no collector box on a fixed deposit
    EXPECT_EQ(fd.d().get("pigclid").toInt(), 0);
    // Edit of an account whose birth date is kept in the obsolete due date
    fd.d().set("duedt", Date(1980, 1, 2));
    // editStarted returns whether it changed the record. It moves the date to dob and empties
    // duedt, so the second call finds nothing to move and returns false.
    EXPECT_TRUE(fd.r.editStarted());
    EXPECT_EQ(fd.e().get("dob").toDate(), Date(1980, 1, 2));
    EXPECT_TRUE(fd.d().get("duedt").toDate().isEmpty());
    EXPECT_FALSE(fd.r.editStarted());
}

TEST(DepositRecord, TheDetailButtonsCountOnlyFilledRows)
{
    DepositFixture f;
    Account a(f, headOf(52));
    a.add();
    auto& n = a.r.vnominee();
    n.appendBlank();
    // A name of blanks alone does not count as filled; the row needs real text.
    n.set("name", "  ");
    EXPECT_EQ(a.r.detailFilled("VNOMINEE"), false);
    n.set("name", "RAMA");
    EXPECT_EQ(a.r.detailFilled("VNOMINEE"), true);
    EXPECT_EQ(a.r.detailFilled("vdrenewal"), false);
    renewal(a, Date(2027, 6, 1), Date(2027, 6, 1), Date(2028, 6, 1));
    // The detail name is matched without regard to case: the same detail was asked for in small
    // letters above.
    EXPECT_EQ(a.r.detailFilled("VDRENEWAL"), true);
    // An unknown detail gives no value at all, which a caller has to keep apart from false, a
    // known detail without filled rows.
    EXPECT_FALSE(a.r.detailFilled("VLAND").has_value());
    EXPECT_FALSE(a.r.closed());
    // A value in cllp is enough for closed to report true.
    a.e().set("cllp", 77);
    EXPECT_TRUE(a.r.closed());
}
