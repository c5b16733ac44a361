/*
 * Drives the save of a loan account through its checks and looks at what is refused, asked or
 * filled in. A test sets up a LoanFixture, which holds the session, the settings and the scripted
 * prompter, then builds an Account on a head, adds it, fills it with valid values and changes the
 * part under test. Saving gives a SaveOutcome with the go flag, the field to focus and what to
 * open afterwards, while the messages are read back from the fixture. Settings and features go in
 * before the Account is built, and answers are queued before the save that uses them.
 */
#include "LoanFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vemora;
using namespace vemora::loans;
using namespace vemora::loans::test;

namespace {

// Tail shared by the questions a clerk may answer with Yes to go on without the entry. The tests
// compare whole texts, so the spacing and line breaks here count.
const std::string kIgnore = "\n\n Do you want ignore it now ? ";

}  // namespace

// Each case must be refused with one message and one focus. Cases that spoil several fields at
// once fix the order of the checks, because only the message of the earliest failing check is
// expected.
TEST(LoanSaveRules, EachCheckInItsOrderWithItsMessageTitleAndFocus)
{
    struct Case {
        const char* what;
        std::function<void(LoanFixture&)> set;  // settings and features before the start
        std::function<void(Account&)> spoil;
        std::string message;
        // Empty stands for the session's caption, which is put in at the comparison because no
        // session exists while the table is built.
        std::string title;
        std::string focus;
        int64_t kind = 324;
        // Complaint about the account number handed to the save; empty means there is none. The
        // refusal shows it with a retry added, so "Taken." comes out as "Taken.  Retry !".
        std::string number = "";
    };
    auto none = [](LoanFixture&) {};
    // The date cases rest on two fixed days. The issue date from fillValid is 2 June 2026, so a
    // sanction on 3 June is one day late under setting 1750. The current date is 15 June, so 16
    // June is ahead for the sanction as well as the issue.
    const std::vector<Case> cases = {
        {"zero rate not allowed", none, [](Account& a) { a.l().set("intrate", Decimal()); },
         "Blank Intrest Rate ! Retry !", "Message...", "intrate"},
        {"rate before the dates", none,
         [](Account& a) {
             // A blank sanction date has a message of its own, so getting the rate message here
             // shows that the rate is tested before the dates.
             a.l().set("intrate", Decimal());
             a.l().set("sancdt", Date());
             a.l().set("issuedt", Date());
         },
         "Blank Intrest Rate ! Retry !", "Message...", "intrate"},
        {"sanction after issue", [](LoanFixture& f) { f.setting(1750, "1"); },
         [](Account& a) { a.l().set("sancdt", Date(2026, 6, 3)); },
         " Loan sanction date should not be greater than issue date ", "Message...", "sancdt"},
        {"number", none, [](Account&) {}, "Taken.  Retry !", "message....", "account", 324,
         "Taken."},
        {"no sanction date", none,
         [](Account& a) {
             a.l().set("sancdt", Date());
             // The issue date has to go too, because a blank sanction date is otherwise filled
             // from it and the check would pass.
             a.l().set("issuedt", Date());
         },
         " Blank Loan Sanction Date ! Retry !", "Message...", "sancdt"},
        {"sanction ahead", none, [](Account& a) { a.l().set("sancdt", Date(2026, 6, 16)); },
         " Loan Sanction Date should not be greater than current date(15/06/2026)",
         "Message...", "sancdt"},
        {"issue ahead", none, [](Account& a) { a.l().set("issuedt", Date(2026, 6, 16)); },
         " Loan issuedt Date should not be greater than 15/06/2026", "Message...", "issuedt"},
        {"amount before type and sex", none,
         [](Account& a) {
             // Three faults at once: the amount message must win over those for the interest type
             // and the sex.
             a.l().set("sancamt", Decimal());
             a.l().set("inttype", 0);
             a.e().set("sex", 0);
         },
         "Blank Loan Sanction Amount ! Retry !", "Message...", "sancamt"},
        {"interest type", none, [](Account& a) { a.l().set("inttype", 0); },
         " Invalie Int Type. Retry !", "Message...", "inttype"},
        {"sex", none, [](Account& a) { a.e().set("sex", 0); },
         "Error !Sex Should not be Blanck...!", "message..", "sex"},
        {"address", [](LoanFixture& f) { f.setting(1795, "1"); },
         [](Account& a) { a.e().set("add", "MAIN ROAD"); },
         "Error !HouseNo Should not be Blanck...!", "message..", "houseno"},
        {"group sex", [](LoanFixture& f) { f.setting(1502, "1"); },
         [](Account& a) { a.l().set("shgtype", item::SelfHelpGroup); },
         " Please select one of the group type of SHG loans ", "", "groupsex", 1521},  // caption
        {"caste", [](LoanFixture& f) { f.setting(1725, "1"); }, [](Account&) {},
         "Cast Should not be Blanck", "Message", "mcastid"},
        {"purpose", [](LoanFixture& f) { f.setting(1726, "1"); },
         [](Account& a) { a.e().set("purposeid", 0); }, "Purpose  Should Not be Blanck",
         "Message", "purposeid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case keeps settings and messages of one case out of the next.
        LoanFixture f;
        c.set(f);
        Account a(f, headOf(c.kind));
        a.add();
        a.fillValid();
        // Spoiling comes after fillValid, which would otherwise put valid values back over the
        // spoiled ones.
        c.spoil(a);
        SaveOutcome out = a.save(true, c.number);
        EXPECT_FALSE(out.go);
        // Stops the test here if nothing was shown, since back() on an empty list is undefined.
        ASSERT_FALSE(f.shown().empty());
        EXPECT_EQ(f.shown().back().text, c.message);
        EXPECT_EQ(f.shown().back().title, c.title.empty() ? f.s.caption() : c.title);
        EXPECT_EQ(out.focus, c.focus);
        // These refusals only move the focus; no detail dialog is opened.
        EXPECT_TRUE(a.opened.empty());
    }
}

// The account starts with wrong or missing head data, and the save must replace it with the values
// that belong to the head. The number 7001 must also reach the header row and the repayment rows.
TEST(LoanSaveRules, AValidLoanIsCompletedFromItsHead)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    a.fillValid();
    a.e().set("groupcode", 0);
    // A member number of -1 means no member and is saved as 0. The member head set on the next
    // line then has nothing to belong to and must be saved as 0 as well.
    a.e().set("mno", -1);
    a.e().set("memhead", kMembersA);
    a.e().set("accode", 7001);
    a.l().set("intrate", money("120.000"));  // warned, and saved as typed
    SaveOutcome out = a.save();
    ASSERT_TRUE(out.go) << f.lastMessage();
    // The rate warning is the only message, so an otherwise valid loan raises no further question.
    EXPECT_EQ(f.shown().size(), 1u);
    EXPECT_EQ(f.shown()[0].text, kConfirmRate);
    EXPECT_EQ(a.e().get("groupcode").toInt(), headOf(324));
    EXPECT_EQ(a.e().get("aclevel").toInt(), 3);
    EXPECT_EQ(a.e().get("mastergrp").toInt(), 324);
    EXPECT_EQ(a.e().get("supergrp").toInt(), 101);
    EXPECT_EQ(a.e().get("noid").toInt(), headOf(324));
    EXPECT_EQ(a.e().get("mno").toInt(), 0);
    EXPECT_EQ(a.e().get("memhead").toInt(), 0);
    EXPECT_EQ(a.e().get("location").toInt(), 25);
    auto& header = a.v(view::Header);
    // The reads below use row 0, so the test must stop unless exactly one header row is there.
    ASSERT_EQ(header.rowCount(), 1);
    EXPECT_EQ(header.get(0, "source").toInt(), 3);
    EXPECT_EQ(header.get(0, "elink").toInt(), 3);
    EXPECT_EQ(header.get(0, "accode").toInt(), 7001);
    EXPECT_EQ(header.get(0, "opaccode").toInt(), 7001);
    // The header is dated with the issue date, 2 June.
    EXPECT_EQ(header.get(0, "dt").toDate(), Date(2026, 6, 2));
    auto& rows = a.v(view::Repayments);
    // Repayment rows get the same link value as the header, plus the head and the account number.
    EXPECT_EQ(rows.get(0, "elink").toInt(), 3);
    EXPECT_EQ(rows.get(0, "achead").toInt(), headOf(324));
    EXPECT_EQ(rows.get(0, "acno").toInt(), 7001);

    // a zero rate goes through once the clerk allows it; a blank sanction date takes the
    // issue date; the member head follows the member
    Account zero(f, headOf(324));
    zero.add();
    zero.fillValid();
    zero.l().set("intrate", Decimal());
    zero.l().set("sancdt", Date());
    zero.e().set("mno", kMember);
    // A wrong member head on purpose: the save must replace 9 with the head the member belongs to.
    zero.e().set("memhead", 9);
    // The Yes is what lets the zero rate through. Without a queued answer the same blank rate is
    // refused, as in the first test.
    f.answer({mb::ResultYes});
    EXPECT_TRUE(zero.save().go) << f.lastMessage();
    EXPECT_EQ(f.shown().back().text, " Allow Zero interest for this loan ? ");
    // The second button, No, is the default, so pressing Enter without reading does not allow a
    // zero rate.
    EXPECT_EQ(f.shown().back().type, mb::YesNo | mb::Default2);
    EXPECT_TRUE(zero.l().get("intrate").toDecimal().isZero());
    EXPECT_EQ(zero.l().get("sancdt").toDate(), Date(2026, 6, 2));
    EXPECT_EQ(zero.e().get("memhead").toInt(), kMembersA);
}

// The sanction on 15 June is the current date itself, which is still allowed, and lies five days
// after the issue on 10 June. That order is refused only when setting 1750 is on.
TEST(LoanSaveRules, TheSanctionDateMayBeTodayAndFollowTheIssueWithoutTheSetting)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    a.fillValid();
    a.l().set("sancdt", Date(2026, 6, 15));
    a.l().set("issuedt", Date(2026, 6, 10));
    EXPECT_TRUE(a.save().go) << f.lastMessage();
}

// A blank number passes while the head has a series to take one from, and is refused once the head
// has none.
TEST(LoanSaveRules, TheNumberIsBlankOnlyWhereNoSeriesGivesOne)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    a.fillValid();
    // The input goes straight to beforeSave so that the number can be left blank.
    SaveInput in{"", true, {}};
    EXPECT_TRUE(beforeSave(a.r, a.rules, in, true).go);  // the series gives it at the save
    // A noid of 0 on the head's row takes the series away. The second account is built after the
    // update so that it starts from the changed head.
    f.s.year().execute("UPDATE acmast SET noid = 0 WHERE accode = ?", {headOf(324)});
    Account b(f, headOf(324));
    b.add();
    b.fillValid();
    SaveOutcome out = beforeSave(b.r, b.rules, in, true);
    EXPECT_FALSE(out.go);
    EXPECT_EQ(f.lastMessage(), "Loan A/c No is blank ! Retry");
    EXPECT_EQ(f.shown().back().title, "message...");
    EXPECT_EQ(out.focus, "account");
}

// The value of the feature on the head decides how a missing detail is treated. With 1 the save is
// refused, with 2 the clerk is asked and may ignore it, and with 0, 3 or 4 the save goes on
// without opening anything.
TEST(LoanSaveRules, SecurityDetailsAsTheHeadsFeaturesDemand)
{
    struct Detail {
        int64_t feature;
        // Serves both as the view that receives the row and as the name expected among the opened
        // dialogs.
        const char* view;
        // The question is stored without the kIgnore tail, which is added at the comparison.
        std::string compulsory, question;
        std::function<void(Account&)> fill;  // a row that counts
    };
    auto row = [](const char* view, const char* field, Value v) {
        // Captures by copy because the returned function runs long after this call has ended;
        // references to view, field and v would dangle by then.
        return [=](Account& a) {
            auto& rows = a.v(view);
            rows.set(rows.appendBlank(), field, v);
        };
    };
    // Other security is the odd one out: it is satisfied by the remarks field of the loan and not
    // by a row in a view.
    const std::vector<Detail> details = {
        {feature::Gold, view::Gold, "No entry found in Jewel Details !",
         " No entry found in JL/PL Product Details !", row(view::Gold, "gl_detai", "RING")},
        {feature::Sureties, view::Sureties, "No entry found in Surity Details !",
         " No entry found in Surity  Details !", row(view::Sureties, "mno", Value(kMemberB))},
        {feature::JointMembers, view::JointMembers,
         "No entry found in Additional Member Details !",
         " No entry found in Additional Member  Details !",
         row(view::JointMembers, "name", "GOPAL")},
        {feature::OtherSecurity, view::Remarks,
         "No entry found in Other Security /Remarks Details !",
         " No entry found in Other Security /Remarks Details !",
         [](Account& a) { a.l().set("remarks", "HOUSE DEED"); }},
        {feature::Nominees, view::Nominees, "No entry found in Nominee Details !",
         " No entry found in Nominee Details !", row(view::Nominees, "name", "RAMA")},
        {feature::Land, view::Land, "No entry found in Land Pledged Detail !",
         " No entry found in Land Pledged  Details !", row(view::Land, "sarveno", "12/3")},
        {feature::Certificates, view::Certificates, "No Entry found in NSC details",
         " No entry found in Nsc  Details !", row(view::Certificates, "nscno", "NSC-1")},
        {feature::Liens, view::Liens, "No Entry found in Deposit details",
         " No entry found in Deposit  Details !", row(view::Liens, "acno", Value(kDeposit))},
    };
    for (const auto& d : details) {
        SCOPED_TRACE(d.view);
        LoanFixture f;
        auto run = [&](int value, std::initializer_list<int> answers, bool filled) {
            // The runs for one detail share a fixture, so the stored features and the shown
            // messages of the previous run are removed before this run sets its own value.
            f.s.year().execute("DELETE FROM popmast");
            f.feature(headOf(324), d.feature, value);
            f.fx.prompter.shown.clear();
            Account a(f, headOf(324));
            a.add();
            a.fillValid();
            if (filled)
                d.fill(a);
            f.answer(answers);
            SaveOutcome out = a.save();
            // The account dies with this call and the message list is cleared by the next run, so
            // both are returned as copies.
            return std::tuple{out, a.opened, f.shown()};
        };
        auto [out, opened, shown] = run(1, {}, false);
        EXPECT_FALSE(out.go);
        EXPECT_EQ(shown.back().text, d.compulsory);
        // Though the save is refused, the dialog for the missing detail is opened so that the
        // clerk can fill it in.
        EXPECT_EQ(opened, std::vector<std::string>{d.view});
        // No means the gap is not to be ignored, so the dialog opens; the save still goes on
        // afterwards, even with nothing entered.
        std::tie(out, opened, shown) = run(2, {mb::ResultNo}, false);
        EXPECT_TRUE(out.go);  // the dialog opened, and the save went on
        EXPECT_EQ(shown.at(0).text, d.question + kIgnore);
        EXPECT_EQ(shown.at(0).type, mb::YesNo | mb::Default2);
        EXPECT_EQ(shown.at(0).title, "Message...");
        EXPECT_EQ(opened, std::vector<std::string>{d.view});
        std::tie(out, opened, shown) = run(2, {mb::ResultYes}, false);
        EXPECT_TRUE(out.go);
        EXPECT_TRUE(opened.empty());
        // One row that counts satisfies the demand, whether compulsory or asked, without any
        // message.
        for (int value : {1, 2}) {
            std::tie(out, opened, shown) = run(value, {}, true);
            EXPECT_TRUE(out.go);
            EXPECT_TRUE(shown.empty());
        }
        for (int value : {0, 3, 4}) {
            std::tie(out, opened, shown) = run(value, {}, false);
            EXPECT_TRUE(out.go);
            EXPECT_TRUE(opened.empty());
        }
    }
}

// The surety rows are compared with the borrower's own member number whatever the head's feature
// says: 0, 1 and 2 are all refused. A second, valid surety beside the borrower does not help
// either.
TEST(LoanSaveRules, TheBorrowerIsRefusedAsHisOwnSurety)
{
    const std::string own = "ERROR ! MAIN LOANEE MNO ENTERD ! RETRY ";
    struct Case {
        const char* what;
        int feature;                  // the head's surety requirement
        std::vector<int64_t> sureties;  // `mno` of the rows
        bool go;
        std::string last;
    };
    const std::vector<Case> cases = {
        {"compulsory, the borrower alone", 1, {kMember}, false, own},
        {"compulsory, the borrower beside another", 1, {kMemberB, kMember}, false, own},
        {"not demanded, the borrower alone", 0, {kMember}, false, own},
        {"asked, the borrower alone", 2, {kMember}, false, own},
        {"compulsory, another member", 1, {kMemberB}, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoanFixture f;
        f.feature(headOf(324), feature::Sureties, c.feature);
        Account a(f, headOf(324));
        a.add();
        a.fillValid();
        // The borrower needs a member number here, since that is what the surety rows are matched
        // against.
        a.e().set("mno", kMember);
        auto& rows = a.v(view::Sureties);
        for (int64_t mno : c.sureties)
            rows.set(rows.appendBlank(), "mno", Value(mno));
        SaveOutcome out = a.save();
        EXPECT_EQ(out.go, c.go) << f.lastMessage();
        if (c.go) {
            EXPECT_TRUE(a.opened.empty());
            // An accepted case has shown no refusal, so the message checks below do not apply to
            // it.
            continue;
        }
        ASSERT_FALSE(f.shown().empty());
        EXPECT_EQ(f.shown().back().text, c.last);
        EXPECT_EQ(f.shown().back().title, "Message...");
        EXPECT_EQ(a.opened, std::vector<std::string>{view::Sureties});
    }
}

// With setting 1709 on, the deposit and the certificate count as one demand, and either satisfies
// it. When both are missing, the milder value wins: certificates at 2 with deposits at 1 lead to a
// question, not a refusal, and a No then opens the deposit dialog while the save goes on.
TEST(LoanSaveRules, EitherADepositOrACertificateUnderSetting1709)
{
    struct Case {
        const char* what;
        int nsc, deposit;     // features
        bool withCertificate, withDeposit;
        std::vector<int> answers;
        bool go;
        std::string last;     // empty: nothing shown
        std::vector<std::string> opened;
    };
    const std::string question = " No entry found in Deposit/Nsc  Details !" + kIgnore;
    const std::vector<Case> cases = {
        {"a deposit suffices", 1, 1, false, true, {}, true, "", {}},
        {"a certificate suffices", 1, 1, true, false, {}, true, "", {}},
        {"neither, both compulsory", 1, 1, false, false, {}, false,
         "No Entry found in Deposit/nsc details", {view::Liens}},
        {"neither, one asks", 2, 1, false, false, {mb::ResultNo}, true, question,
         {view::Liens}},
        {"neither, ignored", 0, 2, false, false, {mb::ResultYes}, true, question, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoanFixture f;
        f.setting(1709, "1");
        // Both features are set for each case, including a 0, so the outcome depends on the pair
        // and not on a default.
        f.feature(headOf(324), feature::Certificates, c.nsc);
        f.feature(headOf(324), feature::Liens, c.deposit);
        Account a(f, headOf(324));
        a.add();
        a.fillValid();
        if (c.withCertificate)
            a.v(view::Certificates).set(a.v(view::Certificates).appendBlank(), "nscno", "N-1");
        if (c.withDeposit)
            a.v(view::Liens).set(a.v(view::Liens).appendBlank(), "acno", kDeposit);
        f.fx.prompter.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(a.save().go, c.go);
        // With no message shown, lastMessage gives an empty text, which is how the passing cases
        // are told apart.
        EXPECT_EQ(f.lastMessage(), c.last);
        EXPECT_EQ(a.opened, c.opened);
    }
}

// A new loan without a schedule raises two questions in turn: whether the sanction date is right,
// then whether the missing schedule may be ignored. An old loan is the reverse: it is added
// without a schedule, and one that has a schedule is refused after the date is confirmed.
TEST(LoanSaveRules, TheRepaymentScheduleOfALoanGiven)
{
    struct Case {
        const char* what;
        Date sanctioned;
        // Without scheduled, the rows that fillValid entered are cleared. The adding flag goes to
        // the save and matters for old loans, where only adding with a schedule is refused and
        // editing passes.
        bool scheduled, adding;
        std::vector<int> answers;
        bool go;
        std::vector<std::string> questions;  // every message shown, in order
        std::string focus;
        // Names the button whose dialog is to open once the save has been given up; empty when
        // nothing is to open.
        std::string openAfter;
    };
    // Ends just before the date, so that each case can add its own sanction date in the
    // day/month/year form of the message.
    const std::string sure = " Are you sure that the sanction dt (eg.";
    const std::string none = " No entry found in Repayment Shedule !" + kIgnore;
    const std::string old = " Dont add any  Repayment Shedule for old A/Cs  \n\n If any entry "
                            "found in repayment shedule for old a/c make it blank before save";
    // The first date makes the loan a new one for the save and the second an old one. The issue
    // date is set to the same day, so the two never conflict.
    const Date newer(2026, 6, 1), older(2026, 3, 1);
    const std::vector<Case> cases = {
        {"new with a schedule", newer, true, true, {}, true, {}, "", ""},
        {"new without, date denied", newer, false, true, {mb::ResultNo}, false,
         {sure + "01/06/2026) enterd is valid ? "}, "sancdt", ""},
        {"new without, not ignored", newer, false, true, {mb::ResultYes, mb::ResultNo}, false,
         {sure + "01/06/2026) enterd is valid ? ", none}, kScheduleButton, kScheduleButton},
        {"new without, ignored", newer, false, false, {mb::ResultYes, mb::ResultYes}, true,
         {sure + "01/06/2026) enterd is valid ? ", none}, "", ""},
        {"old added with a schedule", older, true, true, {mb::ResultYes}, false,
         {sure + "01/03/2026) enterd is valid ? ", old}, kScheduleButton, kScheduleButton},
        {"old edited with a schedule", older, true, false, {}, true, {}, "", ""},
        {"old added without", older, false, true, {}, true, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoanFixture f;
        Account a(f, headOf(324));
        a.add();
        a.fillValid();
        a.l().set("sancdt", c.sanctioned);
        a.l().set("issuedt", c.sanctioned);
        if (!c.scheduled)
            a.v(view::Repayments).clear();
        f.fx.prompter.answers.assign(c.answers.begin(), c.answers.end());
        SaveOutcome out = a.save(c.adding);
        EXPECT_EQ(out.go, c.go);
        std::vector<std::string> shown;
        for (const auto& m : f.shown())
            shown.push_back(m.text);
        // The whole list is compared, so an extra question, a missing one or a changed order fails
        // the case.
        EXPECT_EQ(shown, c.questions);
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(out.openAfter, c.openAfter);
        // The name is a plain character pointer; wrapping one side in a string compares the text
        // and not the addresses.
        if (c.what == std::string("new without, date denied")) {
            EXPECT_EQ(f.fx.prompter.notes.back(), " Enter valid Loan Sanction Date !");
        }
    }
    // a borrowing is saved without a schedule and without a question
    LoanFixture f;
    Account b(f, kBorrowHead);
    b.add();
    b.fillValid();
    b.v(view::Repayments).clear();
    EXPECT_TRUE(b.save().go);
    EXPECT_TRUE(f.shown().empty());
}

// With the setting on, these loans are judged by their limit rows and not by the repayment rows. A
// limit row without a due date blocks the save, for old and new loans alike.
TEST(LoanSaveRules, TheLimitScheduleOfCashCreditLoans)
{
    LoanFixture f;
    f.setting(setting::LimitSchedule, "1");
    Account a(f, headOf(319));
    a.add();
    a.fillValid();
    a.v(view::Repayments).clear();  // not tested for these loans
    // The blank due date is the fault that the first two saves must report.
    a.limitRow(Date(2026, 6, 1), Date(), "50000.00");
    SaveOutcome out = a.save();
    EXPECT_FALSE(out.go);
    EXPECT_EQ(f.lastMessage(), " Please Verify the Repayment Shedule before save \n\n ");
    EXPECT_EQ(out.focus, kScheduleButton);
    EXPECT_EQ(out.openAfter, kScheduleButton);
    // An old sanction date changes only the second half of the message, which then adds that the
    // schedule is compulsory for old accounts too.
    a.l().set("sancdt", Date(2026, 3, 1));
    a.l().set("issuedt", Date(2026, 3, 1));
    a.save();
    EXPECT_EQ(f.lastMessage(), " Please Verify the Repayment Shedule before save \n\n[ Note : "
                               "Repayment Shedule is Compulsory for all a/c (eg. old/new a/c) ]");
    // Completing the due date of the first row removes the only cause of the refusal.
    a.v(view::Limits).set(0, "duedt", Date(2027, 3, 31));
    a.limitRow(Date(2026, 6, 1), Date(2027, 3, 31), "0.50");  // dropped at save
    f.fx.prompter.shown.clear();
    ASSERT_TRUE(a.save().go) << f.lastMessage();
    EXPECT_TRUE(f.shown().empty());
    // The row of 0.50 is gone after the save and the row of 50000.00 is kept.
    ASSERT_EQ(a.v(view::Limits).rowCount(), 1);
    EXPECT_EQ(a.v(view::Limits).get(0, "amt").toDecimal(), money("50000.00"));

    // without the setting the cash-credit loan is tested like any other
    f.setting(setting::LimitSchedule, "0");
    // Built after the setting was switched off, so that it starts with the ordinary repayment
    // test.
    Account b(f, headOf(326));
    b.add();
    b.fillValid();
    b.v(view::Repayments).clear();
    // The single Yes confirms the sanction date, which leaves the schedule question as the last
    // message.
    f.answer({mb::ResultYes});
    b.save();
    EXPECT_EQ(f.lastMessage(), " No entry found in Repayment Shedule !" + kIgnore);
}
