#include "VoucherFixture.h"

#include "receipt/ReceiptRules.h"
#include "settings/Settings.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct Rules : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    std::vector<AutoFillCall> calls;
    std::unique_ptr<Form> f;
    Rules()
    {
        makeBooks(s);
        s.setGlobal("today", Date(2026, 6, 15));
        VoucherHandoffs h;
        h.autofillnew = [this](VoucherForm& form, const AutoFillCall& call) {
            calls.push_back(call);
            // as a dialog writes its lines: by the contract, without a side
            auto& l = form.vvoucher();
            for (const char* amount : {"400.00", "100.00"}) {
                int row = l.appendBlank();
                l.set(row, "accode", kLoans);
                l.set(row, "achead", kLoans);
                l.set(row, "acno", kLoan1);
                l.set(row, "cr", money(amount));
                l.set(row, "afillid", 1);
                l.set(row, "pt", 1);
            }
            auto& fills = form.workspace().cursor("autofill");
            fills.append({1, kLoans, kLoan1, kTo, money("500.00"), 0, 0});
        };
        s.setGlobal("dintcalsys", 1);
        f = std::make_unique<Form>(s, h);
        createFillCursors(f->ws);
        f->form.autoloadautofill = true;
    }
    forms::EditBuffer& l() { return f->lines(); }
    int row() { return l().rowCount() - 1; }
};

}  // namespace

TEST_F(Rules, TheFillButtonShowsOnALoansCreditInAReceiptOnly)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kLoans, kLoan1, "0", "100.00");
    EXPECT_TRUE(fillButtonShown(f->form, 0));
    setAmount(l(), 0, true, money("100.00"));  // a debit to a loan
    EXPECT_FALSE(fillButtonShown(f->form, 0));
    f->form.chooseKind(2);  // any loan line of a payment
    setAmount(l(), 0, false, money("100.00"));
    EXPECT_FALSE(fillButtonShown(f->form, 0));
    f->form.chooseKind(1);
    f->line(kSavings, kSb1, "0", "10.00");
    f->form.chooseKind(2);
    EXPECT_TRUE(fillButtonShown(f->form, 1));  // a deposit line of a payment
    f->line(kSalaries, 0, "5.00", "0");
    EXPECT_FALSE(fillButtonShown(f->form, 2));  // no account
    f->bar->clickEdit();
    EXPECT_FALSE(fillButtonShown(f->form, 0));  // not adding
}

TEST_F(Rules, TheFillOpensByItselfOnAnOpenLoansCreditOnly)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kLoans, kLoan1, "0", "100.00");
    EXPECT_TRUE(opensByItself(f->form, 0));
    f->form.autoloadautofill = false;
    EXPECT_FALSE(opensByItself(f->form, 0));
    f->form.autoloadautofill = true;
    l().set(0, "afillid", 2);  // already in a fill
    EXPECT_FALSE(opensByItself(f->form, 0));
    l().set(0, "afillid", 0);
    // a closed loan
    s.year().execute("UPDATE acmast SET cllp = 9 WHERE accode = ?", {kLoan1});
    EXPECT_FALSE(opensByItself(f->form, 0));
    s.year().execute("UPDATE acmast SET cllp = 0 WHERE accode = ?", {kLoan1});
    // a head left out by feature 1800
    const auto& popmast = *schema::Catalogue::instance().table("popmast");
    schema::insertRow(s.year(), popmast,
                      {{"groupcode", 1800}, {"accode", kLoans}, {"nvalue", 1}});
    EXPECT_FALSE(opensByItself(f->form, 0));
    s.year().execute("DELETE FROM popmast");
    EXPECT_TRUE(opensByItself(f->form, 0));
    // a deposit opens on a debit, not on a credit
    f->line(kSavings, kSb1, "50.00", "0");
    EXPECT_TRUE(opensByItself(f->form, 1));
    setAmount(l(), 1, false, money("50.00"));
    EXPECT_FALSE(opensByItself(f->form, 1));
}

TEST_F(Rules, TheFillIsHandedTheDifferenceOrItsOwnAmount)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kSavings, kSb1, "0", "1200.00");
    f->line(kCash, 0, "200.00", "0");
    f->line(kLoans, kLoan1, "0", "0.00");
    setSide(l(), 2, kTo);
    auto call = fillCall(f->form, 2);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->from, 2);
    EXPECT_EQ(call->vrecno, 3);
    EXPECT_EQ(call->mafillid, 0);
    EXPECT_EQ(call->mprefix, kTo);
    EXPECT_EQ(call->mfillamt, money("1000.00"));
    EXPECT_EQ(call->mvdt, Date(2026, 6, 15));
    EXPECT_TRUE(call->maddmode);
    EXPECT_EQ(call->vmastergrp, 1);

    FillOutcome out = fillAction(f->form, 2);
    ASSERT_TRUE(out.ran);
    // the fill replaced nothing here, but the cash lines are rebuilt: one carries the sum
    int cash = 0;
    for (int r = 0; r < l().rowCount(); ++r)
        if (l().get(r, "accode").toInt() == kCash) {
            ++cash;
            EXPECT_EQ(l().get(r, "dr").toDecimal(), money("1700.00"));
            EXPECT_EQ(l().get(r, "cprefix").toText(), "BY");
        }
    EXPECT_EQ(cash, 1);
    EXPECT_EQ(out.lines, l().rowCount());
    EXPECT_EQ(out.currentRow, 0);  // fewer than 8 lines: the first
    EXPECT_EQ(f->form.tag, "AUTOFILL");
    EXPECT_EQ(f->form.gridrowno, out.lines);
    EXPECT_EQ(l().get(3, "cprefix").toText(), "TO");  // the dialog's lines got their side

    // opened again from one of its lines: the fill's stored amount
    call = fillCall(f->form, 3);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->mafillid, 1);
    EXPECT_EQ(call->mfillamt, money("500.00"));
}

TEST_F(Rules, ALongFillEndsOnTheLastLineAHeaderFillTakesTheLinesParty)
{
    f->start(1, Date(2026, 6, 15));
    for (int i = 0; i < 6; ++i)
        f->line(kSalaries, 0, "0", "1.00");
    f->line(kLoans, kLoan1, "0", "5.00");
    FillOutcome out = fillAction(f->form, row());
    ASSERT_TRUE(out.ran);
    EXPECT_GE(out.lines, 8);
    EXPECT_EQ(out.currentRow, out.lines - 1);

    l().set(row() - 1, "afillid", -1);  // a line of the header's fill
    auto call = fillCall(f->form, row() - 1);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->from, 1);
    EXPECT_EQ(call->mafillid, -1);
    EXPECT_EQ(call->mprefix, kTo);  // a receipt
    EXPECT_EQ(call->achead, kLoans);
    EXPECT_EQ(call->acno, kLoan1);
}

TEST_F(Rules, NothingHappensWithoutALineOrADialog)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kSalaries, 0, "0", "1.00");
    EXPECT_FALSE(fillCall(f->form, 0));
    FillOutcome out = fillAction(f->form, 0);
    EXPECT_FALSE(out.ran);
    EXPECT_EQ(out.message, "");
    s.setGlobal("dintcalsys", 0);  // the older dialog is not there yet
    f->line(kLoans, kLoan1, "0", "5.00");
    out = fillAction(f->form, 1);
    EXPECT_FALSE(out.ran);
    EXPECT_EQ(out.message, "The auto-fill (autofilla) is not available yet.");
    EXPECT_EQ(l().rowCount(), 2);  // the lines stay as they were
}

TEST_F(Rules, APartysLedgerByTheLinesHead)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kLoans, kLoan1, "0", "1.00");
    f->line(kSavings, kSb1, "0", "1.00");
    f->line(kLoanInterest, 0, "0", "1.00");
    setSubHead(s, l(), 2, kLoans);
    setAccount(s, l(), 2, kLoan2);
    f->line(kFixed, kFd1, "0", "1.00");
    f->line(kSalaries, 0, "4.00", "0");
    auto at = [&](int r) { return partyLedger(f->form, r); };
    ASSERT_TRUE(at(0));
    EXPECT_EQ(at(0)->screen, "hloan");
    EXPECT_EQ(at(0)->args, (std::vector<Value>{Value(kLoans), Value(kLoan1)}));
    EXPECT_EQ(at(1)->screen, "depledger");
    EXPECT_EQ(at(1)->args, (std::vector<Value>{Value(kSb1)}));
    // an interest line opens the card of its loan's head, not of head 606
    EXPECT_EQ(at(2)->screen, "hloan");
    EXPECT_EQ(at(2)->args, (std::vector<Value>{Value(kLoans), Value(kLoan2)}));
    EXPECT_EQ(at(3)->screen, "depledger");
    EXPECT_FALSE(at(4));  // no account
    // any other head with an account: the account ledger of it up to the voucher's date
    const auto& acmast = *schema::Catalogue::instance().table("acmast");
    schema::insertRow(s.year(), acmast,
                      {{"accode", 2010}, {"groupcode", 1}, {"type", 2}, {"account", "SUNDRY"},
                       {"hassubac", 1}});
    schema::insertRow(s.year(), acmast,
                      {{"accode", 3301}, {"groupcode", 2010}, {"type", 3}, {"account", "S-1"}});
    f->line(2010, 3301, "0", "1.00");
    auto other = at(5);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->screen, "cash");
    EXPECT_EQ(other->args.at(0), Value(int64_t(3301)));
    EXPECT_EQ(other->args.at(1).toText(),
              "accode = 2010 AND acno = 3301 AND dt <= {2026-06-15}");
    EXPECT_EQ(other->args.at(2).toDecimal(), money("0"));
    // the collection screen's ledger starts at the year's first day as well
    auto fromStart = partyLedger(f->form, 5, Date(2026, 4, 1));
    ASSERT_TRUE(fromStart);
    EXPECT_EQ(fromStart->args.at(1).toText(),
              "accode = 2010 AND acno = 3301 AND dt <= {2026-06-15} AND dt >= {2026-04-01}");
}
