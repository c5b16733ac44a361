/*
 * Exercises the rules that act while the terms of a loan are being entered, calling them one by
 * one on a freshly added account without saving it. Checks return a complaint, with an empty text
 * for a pass; entry tests return whether a box may be entered; other rules fill or clear
 * neighbouring fields. Several rules change the record as they answer, so the steps within a test
 * build on each other.
 */
#include "LoanFixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::loans;
using namespace vemora::loans::test;

// The flag passed to both checks is the view mode. A rate of 120 is warned of but accepted, 99
// passes silently, and only a zero rate gets a complaint. An amount of 0.01 is already enough.
TEST(LoanTerms, TheRateAndAmountChecks)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    a.l().set("intrate", money("120.000"));
    EXPECT_EQ(a.rules.rateCheck(false), "");  // warned, and kept
    EXPECT_EQ(f.lastMessage(), kConfirmRate);
    EXPECT_EQ(a.l().get("intrate").toDecimal(), money("120.000"));
    f.fx.prompter.shown.clear();
    EXPECT_EQ(a.rules.rateCheck(true), "");  // view mode: nothing
    EXPECT_TRUE(f.shown().empty());
    a.l().set("intrate", Decimal());
    EXPECT_EQ(a.rules.rateCheck(false), "Blank Intrest Rate !");
    a.l().set("intrate", money("99.000"));
    EXPECT_EQ(a.rules.rateCheck(false), "");
    EXPECT_TRUE(f.shown().empty());
    // The account was added but never filled, so the amount is still blank here.
    EXPECT_EQ(a.rules.amountCheck(false), "Blank Loan Sanction Amount !");
    a.l().set("sancamt", money("0.01"));
    EXPECT_EQ(a.rules.amountCheck(false), "");
}

// A lock needs three things together: a setting row with a value other than 1, editing and not
// adding, and a user other than number 1. The row with "0", edit and user 2 is locked; adding
// instead, or signing in as user 1, frees the rates again.
TEST(LoanTerms, TheRateLockByTheSettingTheModeAndTheUser)
{
    struct Case {
        const char* setting;  // nullptr: no row
        bool add;
        int64_t user;
        bool locked;
    };
    const Case cases[] = {
        {nullptr, false, 2, false}, {"0", false, 2, true}, {"2", false, 2, true},
        {"1", false, 2, false},     {"0", true, 2, false}, {"0", false, 1, false},
    };
    for (const auto& c : cases) {
        LoanFixture f;
        if (c.setting)
            f.setting(setting::TermsLock, c.setting);
        // The user is signed in before the account is built, so its rules work for that user.
        f.s.signIn({c.user, "USER", {}});
        Account a(f, headOf(324));
        a.add();
        SCOPED_TRACE(std::string(c.setting ? c.setting : "none") + (c.add ? " add" : " edit"));
        for (const char* rate : {"intrate", "pintrate", "rintrate"})
            EXPECT_EQ(a.rules.mayEnter(rate, true, c.add), !c.locked) << rate;
        EXPECT_TRUE(a.rules.mayEnter("uintrate", true, c.add));  // never locked
    }
}

// The second argument of mayEnter is the edit mode and the third the adding mode. A refused box
// may also be emptied, so that no value stays behind without the group type or head it depends on.
TEST(LoanTerms, EntryTestsOfTheGroupIntroducerDepositAndOpeningBoxes)
{
    LoanFixture f;
    Account a(f, headOf(1521));
    a.add();
    a.l().set("groupsex", 2);
    EXPECT_FALSE(a.rules.mayEnter("groupsex", false, false));  // outside edit mode
    a.l().set("shgtype", item::NotAGroup);
    EXPECT_FALSE(a.rules.mayEnter("groupsex", true, true));
    EXPECT_EQ(a.l().get("groupsex").toInt(), 0);  // cleared
    a.l().set("shgtype", item::SelfHelpGroup);
    EXPECT_TRUE(a.rules.mayEnter("groupsex", true, true));
    a.l().set("groupsex", 2);
    // Leaving the type box applies the same rule: the group sex stays for a self-help group and is
    // cleared once the type is no group.
    a.rules.shgTypeLeft();
    EXPECT_EQ(a.l().get("groupsex").toInt(), 2);
    a.l().set("shgtype", item::NotAGroup);
    a.rules.shgTypeLeft();
    EXPECT_EQ(a.l().get("groupsex").toInt(), 0);

    a.l().set("intacno", kMember);
    EXPECT_FALSE(a.rules.mayEnter("intacno", true, true));  // no introducer head
    EXPECT_EQ(a.l().get("intacno").toInt(), 0);
    a.l().set("inthd", kMembersA);
    EXPECT_TRUE(a.rules.mayEnter("intacno", true, true));
    EXPECT_FALSE(a.rules.mayEnter("dacno", true, true));
    a.l().set("dachead", kDepositHead);
    EXPECT_TRUE(a.rules.mayEnter("dacno", true, true));

    // the opening-interest date: only for a loan sanctioned by the books-begin date
    a.l().set("sancdt", Date(2026, 4, 2));
    // 2 April is one day too late, while 1 April, the books-begin date itself, still counts.
    EXPECT_FALSE(a.rules.mayEnter("opintupto", true, true));
    a.l().set("sancdt", Date(2026, 4, 1));
    EXPECT_TRUE(a.rules.mayEnter("opintupto", true, true));
    EXPECT_FALSE(a.rules.mayEnter("opintupto", false, false));
    // 1 May alone would close the box; the date given on the next line is what keeps it open.
    a.l().set("sancdt", Date(2026, 5, 1));
    a.l().set("opintupto", Date(2026, 3, 31));  // one already given stays open
    EXPECT_TRUE(a.rules.mayEnter("opintupto", true, false));
}

// Leaving the sanction date fills an empty issue date and bmrdate, and leaving the issue date
// fills an empty sanction date. A later change to 12 June leaves both at 10 June.
TEST(LoanTerms, TheDatesFillEachOtherOnlyWhileEmpty)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    a.l().set("sancdt", Date(2026, 6, 10));
    a.rules.sanctionDateLeft();
    EXPECT_EQ(a.l().get("issuedt").toDate(), Date(2026, 6, 10));
    EXPECT_EQ(a.e().get("bmrdate").toDate(), Date(2026, 6, 10));
    a.l().set("sancdt", Date(2026, 6, 12));
    a.rules.sanctionDateLeft();  // neither is empty now
    EXPECT_EQ(a.l().get("issuedt").toDate(), Date(2026, 6, 10));
    EXPECT_EQ(a.e().get("bmrdate").toDate(), Date(2026, 6, 10));
    a.l().set("sancdt", Date());
    a.l().set("issuedt", Date(2026, 6, 11));
    a.rules.issueDateLeft();
    EXPECT_EQ(a.l().get("sancdt").toDate(), Date(2026, 6, 11));
}

TEST(LoanTerms, ALongTermIsWarnedOfUnlessAllowed)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    a.l().set("lnterms", item::LongerTerm);
    // The text passed in is the caption of the choice, which the warning quotes.
    a.rules.termChosen("LONG TERM OVER FIVE YEARS");
    EXPECT_EQ(f.lastMessage(), "Error ! LONG TERM OVER FIVE YEARS is not a valid selecion  ");
    EXPECT_EQ(a.l().get("lnterms").toInt(), item::LongerTerm);  // the choice stays
    f.fx.prompter.shown.clear();
    f.setting(setting::LongTerms, "1");
    Account allowed(f, headOf(324));
    allowed.add();
    allowed.l().set("lnterms", item::LongTerm);
    allowed.rules.termChosen("LONG TERM");
    EXPECT_TRUE(f.shown().empty());
}

// The holder's name is copied only when the loan has no member, meaning 0 or -1, and expand is 0.
// In the other cases the deposit number is still taken, but the name is left alone and the focus
// goes elsewhere.
TEST(LoanTerms, TheOtherDepositBringsTheHoldersBlockToALoanWithoutAMember)
{
    struct Case {
        const char* what;
        int64_t mno;
        int expand;
        bool copied;
        const char* focus;
    };
    const Case cases[] = {
        {"no member", 0, 0, true, "mcastid"},
        {"member -1", -1, 0, true, "mcastid"},
        {"own address", 0, 1, false, "name"},
        {"a member", kMember, 0, false, "lncatg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoanFixture f;
        Account a(f, headOf(324));
        a.add();
        a.e().set("mno", c.mno);
        a.e().set("expand", c.expand);
        if (c.mno == kMember)
            a.e().set("name", "SITA BAI");
        a.l().set("dachead", kDepositHead);
        EXPECT_EQ(a.rules.otherDepositTaken(kDeposit), c.focus);
        EXPECT_EQ(a.l().get("dacno").toInt(), kDeposit);
        EXPECT_EQ(a.e().get("name").toText() == "LAKSHMI", c.copied);
        // Compared as raw bytes, and expected to be copied in exactly the cases where the name is.
        EXPECT_EQ(a.r.ekacmast().get("kname").toBytes().data == "\xa3\xa4", c.copied);
    }
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    a.l().set("dacno", kDeposit);
    // Taking 0 also clears the deposit number that was there before.
    EXPECT_EQ(a.rules.otherDepositTaken(0), "");  // the list was cancelled
    EXPECT_EQ(a.l().get("dacno").toInt(), 0);
    EXPECT_EQ(f.fx.prompter.notes.back(), kNoOtherDeposit);
}

// Without an introducer number the rule returns false; with one it returns true and leaves the
// name as a note, not as a message to be answered.
TEST(LoanTerms, TheIntroducersNameIsShownInPassing)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    EXPECT_FALSE(a.rules.introducerLeft());
    a.l().set("intacno", kMember);
    EXPECT_TRUE(a.rules.introducerLeft());
    EXPECT_EQ(f.fx.prompter.notes.back(), "SITA BAI - RAMA");
}
