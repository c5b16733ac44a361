/*
 * Drives the memo rules through a real voucher form on a test company's books and checks what
 * reaches the tables. Each test opens a form with openMemoForm, types lines, saves or deletes, and
 * then reads billmast, loan and lgldate back. The prompter both records the messages shown and
 * supplies queued answers, so an answer has to be pushed before the click that asks for it. The
 * two loans differ on purpose: one has no decree date, the other already has one.
 */
#include "VoucherFixture.h"

#include "memo/MemoRules.h"
#include "schema/Record.h"
#include "testkit/Books.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct Memo : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    Memo()
    {
        makeBooks(s);
        // Fixed, so that the day the tests run on does not matter.
        s.setGlobal("today", Date(2027, 3, 10));
        const auto& loan = *schema::Catalogue::instance().table("loan");
        schema::insertRow(s.year(), loan, {{"accode", kLoan1}});
        schema::insertRow(s.year(), loan, {{"accode", kLoan2}, {"decreedt", Date(2007, 1, 1)}});
    }
    std::unique_ptr<Form> open(const Value& billtype = {}, const Value& source = {})
    {
        auto f = std::make_unique<Form>(s);
        openMemoForm(f->form, {}, billtype, source);
        return f;
    }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
    // A missing loan row gives a text instead of an empty Value, so it cannot pass for a loan
    // whose date is empty.
    Value loanDate(int64_t loan, const char* field = "decreedt")
    {
        const auto& table = *schema::Catalogue::instance().table("loan");
        auto row = schema::readRow(s.year(), table, {Value(loan)});
        return row ? row->get(field) : Value("no loan");
    }
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
    // A decree voucher (bill type 105) on both loans, twice on A, with a savings line and a
    // plain head line that are no loans.
    int64_t decree(Form& f, const Date& dt)
    {
        f.start(kMemoKind, dt);
        f.form.chooseBillType(105);
        f.line(kLoans, kLoan1, "0", "100.00");
        f.line(kLoans, kLoan2, "0", "40.00");
        f.line(kLoans, kLoan1, "0", "10.00");
        f.line(kSavings, kSb1, "5.00", "0");
        f.line(kStationery, 0, "1.00", "0");
        // The first decree on a loan without a date raises the question before saving. No answer
        // is queued here, so the helper relies on the prompter letting an unanswered question
        // through.
        EXPECT_TRUE(f.save()) << lastMessage();
        return f.lp();
    }
};

}  // namespace

TEST_F(Memo, AMemoNeedNotBalanceButMayNotBeBlank)
{
    auto f = open();
    f->start(kMemoKind, Date(2027, 3, 10));
    f->line(kLoans, kLoan1, "0", "0");
    // Both totals are zero, so the save is refused before anything is written and the form stays
    // in add mode, ready for the next line.
    ASSERT_FALSE(f->save());
    EXPECT_EQ(fx.prompter.shown.back().text, "Memo voucher should not be blank");
    EXPECT_EQ(fx.prompter.shown.back().title, "Message..");
    EXPECT_TRUE(f->bar->addmode());
    EXPECT_EQ(count("SELECT count(*) FROM billmast"), 0);

    // One side other than zero is enough: the check refuses only when debit and credit are both
    // zero.
    f->line(kLoans, kLoan1, "0", "150.00");  // debit 0, credit 150
    ASSERT_TRUE(f->save()) << lastMessage();
    int64_t lp = f->lp();
    auto h = *schema::readRow(s.year(), *schema::Catalogue::instance().table("billmast"),
                              {Value(lp)});
    EXPECT_EQ(h.get("source").toInt(), kMemoSource);
    EXPECT_EQ(h.get("elink").toInt(), 1);
    EXPECT_EQ(h.get("vctype").toInt(), kMemoKind);
    EXPECT_EQ(h.get("totcredit").toDecimal(), money("150.00"));
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ? AND elink <> 1", {lp}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM mwise WHERE lp = ?", {lp}), 0);  // posts nothing
}

TEST_F(Memo, TheMemoKindAloneAndItsBillTypesWithout103UnlessAskedFor)
{
    auto f = open();
    ASSERT_EQ(f->form.kinds().size(), 1u);
    EXPECT_EQ(f->form.kinds()[0].first, kMemoKind);
    f->start(kMemoKind, Date(2027, 3, 10));
    std::vector<int64_t> offered;
    for (const auto& b : f->form.billTypes())
        offered.push_back(b.skid);
    // Sorted because the test is about which types are offered, not their order.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int64_t>{104, 105, 106, 107}));
    EXPECT_TRUE(f->form.billTypeShown());
    // 104, 105 and 106 each date a loan field, so the starting type passes over them to 107.
    EXPECT_EQ(f->header().get("billtype").toInt(), 107);  // the plain memo, no legal action

    auto one = open(Value(int64_t(104)));
    one->start(kMemoKind, Date(2027, 3, 10));
    ASSERT_EQ(one->form.billTypes().size(), 1u);
    EXPECT_EQ(one->header().get("billtype").toInt(), 104);
    EXPECT_FALSE(one->form.billTypeShown());

    // Naming 103 outright overrides its place among the hidden types.
    auto asked = open(Value(int64_t(103)));
    asked->start(kMemoKind, Date(2027, 3, 10));
    EXPECT_EQ(asked->header().get("billtype").toInt(), 103);
}

TEST_F(Memo, TheSourceOfTheVouchersAdded)
{
    // Covers nothing given, zero, the three accepted codes, a code of another kind, the default
    // itself, and a text that only looks like an accepted code.
    const std::pair<Value, int64_t> cases[] = {
        {Value(), 151},           {Value(int64_t(0)), 151},   {Value(int64_t(552)), 552},
        {Value(int64_t(553)), 553}, {Value(int64_t(554)), 554}, {Value(int64_t(100)), 151},
        {Value(int64_t(151)), 151}, {Value("552"), 151}};
    for (const auto& [given, source] : cases)
        EXPECT_EQ(memoSource(given), source) << given.toText();

    auto f = open({}, Value(int64_t(552)));
    f->start(kMemoKind, Date(2027, 3, 10));
    f->form.chooseBillType(104);
    f->line(kLoans, kLoan1, "0", "1.00");
    ASSERT_TRUE(f->save()) << lastMessage();
    EXPECT_EQ(count("SELECT source FROM billmast WHERE lp = ?", {f->lp()}), 552);
}

TEST_F(Memo, ADecreeDatesTheLoansWithoutOneAndKeepsTheOthers)
{
    auto f = open();
    int64_t lp = decree(*f, Date(2027, 3, 10));
    EXPECT_EQ(loanDate(kLoan1), Value(Date(2027, 3, 10)));
    EXPECT_EQ(loanDate(kLoan2), Value(Date(2007, 1, 1)));
    EXPECT_TRUE(loanDate(kLoan1, "arbdt").toDate().isEmpty());
    EXPECT_TRUE(loanDate(kLoan1, "epdt").toDate().isEmpty());
    // Five lines leave one record: the first loan is named twice but dated once, the second
    // already has a date, the savings account has no loan row, and the stationery line has no
    // sub-account.
    EXPECT_EQ(count("SELECT count(*) FROM lgldate WHERE lp = ?", {lp}), 1);

    // a second decree voucher on A finds its date set and leaves it; deleting it changes
    // nothing, deleting the first gives A back its empty date
    auto g = open();
    // This voucher changes no loan and so records nothing in lgldate, which is why deleting it
    // must not clear the date the first one set.
    int64_t second = decree(*g, Date(2027, 3, 11));
    EXPECT_EQ(loanDate(kLoan1), Value(Date(2027, 3, 10)));
    fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(g->form.clickDelete()) << lastMessage();
    EXPECT_EQ(count("SELECT count(*) FROM billmast WHERE lp = ?", {second}), 0);
    EXPECT_EQ(loanDate(kLoan1), Value(Date(2027, 3, 10)));

    // Brings the first form to its own voucher by key before the delete, which acts on the voucher
    // the form holds.
    ASSERT_TRUE(f->bar->seek(Value(lp)));
    fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(f->form.clickDelete()) << lastMessage();
    EXPECT_TRUE(loanDate(kLoan1).toDate().isEmpty());
    EXPECT_EQ(loanDate(kLoan2), Value(Date(2007, 1, 1)));
    EXPECT_EQ(count("SELECT count(*) FROM lgldate"), 0);
}

TEST_F(Memo, ADateChangedOnTheLoanSinceIsNotTakenBack)
{
    auto f = open();
    int64_t lp = decree(*f, Date(2027, 3, 10));
    // The loan no longer holds the 10 March that lgldate recorded, so the give-back's condition
    // matches no row and 1 March stays.
    s.year().execute("UPDATE loan SET decreedt = ? WHERE accode = ?",
                     {Date(2027, 3, 1), kLoan1});
    fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(f->form.clickDelete()) << lastMessage();
    EXPECT_EQ(count("SELECT count(*) FROM billmast WHERE lp = ?", {lp}), 0);
    EXPECT_EQ(loanDate(kLoan1), Value(Date(2027, 3, 1)));
}

TEST_F(Memo, AnEditedVoucherDatesWhatItNamesNow)
{
    auto f = open();
    decree(*f, Date(2027, 3, 10));
    ASSERT_TRUE(f->form.clickEdit());
    f->header().set("dt", Date(2027, 3, 12));
    ASSERT_TRUE(f->save()) << lastMessage();
    // The save first empties the date of 10 March and then writes the new one; without the first
    // step the field would count as already set.
    EXPECT_EQ(loanDate(kLoan1), Value(Date(2027, 3, 12)));

    // the loan's lines taken out: its date goes back
    ASSERT_TRUE(f->form.clickEdit());
    // Runs from the last row up, since removing a row shifts those after it and a forward loop
    // would skip lines.
    for (int r = f->lines().rowCount() - 1; r >= 0; --r)
        if (f->lines().get(r, "acno").toInt() == kLoan1)
            f->lines().removeRow(r);
    ASSERT_TRUE(f->save()) << lastMessage();
    EXPECT_TRUE(loanDate(kLoan1).toDate().isEmpty());
    EXPECT_EQ(loanDate(kLoan2), Value(Date(2007, 1, 1)));
}

TEST_F(Memo, AFailedSaveLeavesTheLoansAsTheyWere)
{
    auto f = open();
    f->start(kMemoKind, Date(2027, 3, 10));
    // Neither loan has an arbitration date, so both are updated and recorded, and the faults can
    // also fall between the first loan and the second.
    f->form.chooseBillType(104);
    f->line(kLoans, kLoan1, "0", "100.00");
    f->line(kLoans, kLoan2, "0", "40.00");
    // the save's statements fail one after another until it goes through
    for (int n = 1; n < 100; ++n) {
        s.year().failAfter(n);
        bool saved = false;
        try {
            saved = f->save();
        } catch (const db::DbError&) {
            // a fault while the saved voucher is read back: it was stored whole
        }
        // Lifts the fault before the checks, whose own queries would otherwise meet it.
        s.year().failAfter(0);
        if (count("SELECT count(*) FROM billmast") > 0)
            break;
        EXPECT_FALSE(saved);
        // Voucher, loan dates and lgldate rows must fail together: a date left behind without its
        // record could never be given back.
        EXPECT_TRUE(loanDate(kLoan1, "arbdt").toDate().isEmpty()) << n;
        EXPECT_TRUE(loanDate(kLoan2, "arbdt").toDate().isEmpty()) << n;
        EXPECT_EQ(count("SELECT count(*) FROM lgldate"), 0) << n;
    }
    EXPECT_EQ(loanDate(kLoan1, "arbdt"), Value(Date(2027, 3, 10)));
    EXPECT_EQ(loanDate(kLoan2, "arbdt"), Value(Date(2027, 3, 10)));
}

TEST_F(Memo, MemoVouchersKeepTheLockDateAndTheRights)
{
    // The lock date itself is still closed: 10 March is refused and 11 March accepted.
    s.setGlobal("daddlockdt", Date(2027, 3, 10));
    auto f = open();
    f->start(kMemoKind, Date(2027, 3, 10));
    f->line(kLoans, kLoan1, "0", "1.00");
    EXPECT_FALSE(f->save());
    EXPECT_EQ(lastMessage(), std::string(kEntryRestricted) + "10/03/2027");
    f->header().set("dt", Date(2027, 3, 11));
    ASSERT_TRUE(f->save()) << lastMessage();

    // The voucher was saved under the earlier rights; the clerk signed in now may neither edit nor
    // delete it.
    s.signIn({4, "CLERK", {.allowEdit = false, .allowDelete = false}});
    EXPECT_FALSE(f->form.clickEdit());
    EXPECT_EQ(lastMessage(), kManagerOnlyEdit);
    EXPECT_FALSE(f->form.clickDelete());
    EXPECT_EQ(lastMessage(), kNoDeletePermission);
}

TEST_F(Memo, APlainMemoDatesNoLoanAndALegalOneAsksFirst)
{
    auto f = open();
    f->start(kMemoKind, Date(2027, 3, 10));
    f->line(kLoans, kLoan1, "0", "100.00");
    // Counted before the save, so that a question asked by it would show up as one message more.
    size_t before = fx.prompter.shown.size();
    ASSERT_TRUE(f->save()) << lastMessage();
    EXPECT_EQ(fx.prompter.shown.size(), before);  // nothing to ask
    EXPECT_TRUE(loanDate(kLoan1, "arbdt").toDate().isEmpty());
    EXPECT_EQ(count("SELECT billtype FROM billmast WHERE lp = ?", {f->lp()}), 107);

    // a decree on both loans: only A has no decree date yet
    f->start(kMemoKind, Date(2027, 3, 10));
    f->form.chooseBillType(105);
    f->line(kLoans, kLoan1, "0", "100.00");
    f->line(kLoans, kLoan2, "0", "40.00");
    // Answering No makes confirmSave return false, so the save stops before its writes. The
    // question speaks of 1 loan though two are named, because the second already has its decree
    // date.
    fx.prompter.answers.push_back(mb::ResultNo);
    EXPECT_FALSE(f->save());
    EXPECT_EQ(lastMessage(),
              "Saving this voucher sets the decree date of 1 loan to 10/03/2027. Save it?");
    EXPECT_TRUE(f->form.addmode());  // nothing saved, the voucher as typed
    EXPECT_EQ(f->lines().get(1, "acno").toInt(), kLoan2);
    EXPECT_TRUE(loanDate(kLoan1).toDate().isEmpty());
    // The one voucher stored is the plain memo from the first half.
    EXPECT_EQ(count("SELECT count(*) FROM billmast"), 1);
    fx.prompter.answers.push_back(mb::ResultYes);
    // The same typed voucher is asked about again and now goes through, which shows that the
    // refusal lost none of its lines.
    ASSERT_TRUE(f->save()) << lastMessage();
    EXPECT_EQ(loanDate(kLoan1), Value(Date(2027, 3, 10)));
    EXPECT_EQ(loanDate(kLoan2), Value(Date(2007, 1, 1)));
}
