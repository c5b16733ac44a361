// `autofilla` on a voucher being added: the hand-off from the receipt screen's fill action,
// the lines it writes through the fill frame (principal up to the balance, then interest,
// penal and other dues), the disbursement from the header, a fixed deposit's interest, the
// narration note, and the dialog driven offscreen from the keyboard.
#include "FillBooks.h"
#include "VoucherFixture.h"
#include "autofilla/AutoFillADialog.h"
#include "receipt/ReceiptRules.h"

#include <QTest>

using namespace vemora;
using namespace vemora::testbooks;
using namespace vemora::autofilla;
using vouchers::AutoFillCall;
using vouchers::VoucherForm;

namespace {

struct Autofilla : FillBooks {
    std::unique_ptr<vouchers::test::Form> f;
    std::function<void(AutoFillA&)> clerk;  // what the clerk does before AUTO FILL
    const Date vdt = d(2026, 7, 1);
    Autofilla()
    {
        s.setGlobal("dintcalsys", 0);
        s.setGlobal("today", vdt);
        scheduledLoan(3001);
        vouchers::VoucherHandoffs h;
        h.autofilla = [this](VoucherForm& form, const AutoFillCall& call) {
            AutoFillA dialog(form, call);
            if (clerk)
                clerk(dialog);
            dialog.autoFill();
        };
        f = std::make_unique<vouchers::test::Form>(s, h);
        vouchers::createFillCursors(f->ws);
    }
    forms::EditBuffer& l() { return f->lines(); }
    // The lines as "head:acno:dr:cr:afillid", blank lines left out.
    std::vector<std::string> shown()
    {
        std::vector<std::string> out;
        for (int r = 0; r < l().rowCount(); ++r)
            if (l().get(r, "accode").toInt() != 0)
                out.push_back(fmt::format("{}:{}:{}:{}:{}", l().get(r, "accode").toInt(),
                                          l().get(r, "acno").toInt(),
                                          l().get(r, "dr").toDecimal().toString(2),
                                          l().get(r, "cr").toDecimal().toString(2),
                                          l().get(r, "afillid").toInt()));
        return out;
    }
    AutoFillCall header(int64_t kind, int64_t accode, int64_t acno, const char* amount)
    {
        AutoFillCall call;
        call.from = 1;
        call.mafillid = -1;
        call.mprefix = kind == 1 ? 212 : 211;
        call.mfillamt = money(amount);
        call.mvdt = vdt;
        call.maddmode = true;
        call.vmastergrp = kind;
        call.accode = accode;
        call.achead = headOf(acno);
        call.acno = acno;
        return call;
    }
};

}  // namespace

TEST_F(Autofilla, LoanRepaymentFromALine)
{
    // Dues on 01/07/2026: 2,000 overdue and 1,000 next, interest 299, penal 5: 3,304.
    f->start(1, vdt);
    f->line(kSuretyHead, 3001, "0", "3304.00");
    auto out = vouchers::fillAction(f->form, 0);
    ASSERT_TRUE(out.ran);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2020:3001:0.00:3000.00:1",
                                                 "606:3001:0.00:299.00:1",
                                                 "605:3001:0.00:5.00:1",
                                                 "100:0:3304.00:0.00:0"}));
    EXPECT_EQ(l().get(1, "account").toText(), "LOAN INTEREST");
    EXPECT_EQ(l().get(1, "achead").toInt(), kSuretyHead);
    EXPECT_TRUE(l().get(1, "intdt").toDate().isEmpty());
    EXPECT_TRUE(fx.prompter.shown.empty());
    // the narration carries the status block of the rows with something to fill
    const std::string rem = f->form.enar().get("rem").toText();
    EXPECT_NE(rem.find(" Party a/c : SURETY LOANS : LN-3001\n    Autofill Status : \n"
                       "               2000.00   OVERDUE from 01/05/2026\n"),
              std::string::npos)
        << rem;
    EXPECT_EQ(rem.find("Closing Balance"), std::string::npos);
    EXPECT_NE(rem.find("    Remarks if any :  \n \n" + std::string(83, '*')), std::string::npos);
    // the fill's row keeps the amount for the next run
    EXPECT_EQ(f->ws.cursor("autofill").at(0, "AMT").toDecimal(), money("3304.00"));
    // CSTATUS is closed with the dialog
    EXPECT_EQ(f->ws.cursor("CSTATUS").rowCount(), 0);
}

TEST_F(Autofilla, ReceiptAboveTheBalanceReportsTheExcess)
{
    f->start(1, vdt);
    f->line(kSuretyHead, 3001, "0", "12000.00");
    clerk = [](AutoFillA& a) { a.setAmount(money("12000.00")); };
    vouchers::fillAction(f->form, 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2020:3001:0.00:10000.00:1",
                                                 "606:3001:0.00:299.00:1",
                                                 "605:3001:0.00:5.00:1",
                                                 "100:0:10304.00:0.00:0"}));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, " Excess amt eg.(1696.00)  is ignored while auto fill ");
}

TEST_F(Autofilla, ClerksGridChangesAndTheAmountBox)
{
    f->start(1, vdt);
    f->line(kSuretyHead, 3001, "0", "500.00");
    clerk = [](AutoFillA& a) {
        EXPECT_EQ(a.type(), kLoanRepayment);
        EXPECT_EQ(a.amountCaption(), "Amt to Ajst:");
        EXPECT_EQ(a.receivableCaption(), "Adjstbl.Amt:");
        EXPECT_EQ(a.amount(), money("3304.00"));  // the receivable after computing
        for (int r = 0; r < int(a.rows().size()); ++r)
            if (a.rows()[r].id == 7)
                a.setToFill(r, Decimal(), Decimal());  // penal waived
        a.amountFocused();
        EXPECT_EQ(a.amount(), money("3299.00"));
        a.setAmount(money("500.00"));
    };
    vouchers::fillAction(f->form, 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2020:3001:0.00:201.00:1",
                                                 "606:3001:0.00:299.00:1",
                                                 "100:0:500.00:0.00:0"}));
}

TEST_F(Autofilla, DisbursementFromTheHeader)
{
    f->start(2, vdt);
    AutoFillA a(f->form, header(2, kSuretyHead, 3001, "5000.00"));
    EXPECT_EQ(a.type(), kLoanDisbursement);
    EXPECT_TRUE(a.rows().empty());
    EXPECT_EQ(a.amountCaption(), "Payment.Amt :");
    EXPECT_EQ(a.receivableCaption(), "Paybl.Amt :");
    EXPECT_EQ(a.amount(), money("5000.00"));
    // the amount box taking the focus shows the receivable: 0, the clerk types the amount
    a.amountFocused();
    EXPECT_EQ(a.amount(), money("0.00"));
    a.setAmount(money("4000.00"));
    // a repayment chosen by hand computes, and going back to the disbursement empties the grid
    a.chooseType(kLoanRepayment);
    EXPECT_EQ(a.receivable(), money("3304.00"));
    a.chooseType(kLoanDisbursement);
    EXPECT_TRUE(a.rows().empty());
    EXPECT_EQ(a.amount(), money("3304.00"));
    a.setAmount(money("4000.00"));
    a.autoFill();
    EXPECT_EQ(shown(), (std::vector<std::string>{"2020:3001:4000.00:0.00:-1"}));
}

TEST_F(Autofilla, FixedDepositInterestPaid)
{
    fixedDeposit(4001, d(2027, 4, 1));
    f->start(2, vdt);
    fx.prompter.inputs = {Value(vdt)};
    AutoFillA a(f->form, header(2, kDepositInterestHead, 4001, "0"));
    EXPECT_EQ(a.type(), kPrematureWithdrawal);  // before maturity, on any head posted
    // three months at 9 % on 10,000: 225
    EXPECT_EQ(a.receivable(), money("225.00"));
    a.autoFill();
    EXPECT_EQ(shown(), (std::vector<std::string>{"650:4001:225.00:0.00:-1"}));
    EXPECT_EQ(f->form.vvoucher().get(0, "achead").toInt(), kDepositHead);
}

TEST_F(Autofilla, DialogFromTheKeyboard)
{
    f->start(1, vdt);
    f->line(kSuretyHead, 3001, "0", "3304.00");
    auto call = vouchers::fillCall(f->form, 0);
    ASSERT_TRUE(call);
    {
        AutoFillADialog dlg(f->form, *call);
        EXPECT_EQ(dlg.windowTitle(), "AutoFill");
        EXPECT_EQ(dlg.cboType->currentText(), "LOAN REPAYMENT");
        EXPECT_EQ(dlg.txtAcno->text(), "LN-3001");
        EXPECT_EQ(dlg.txtReceivable->text(), "3304.00");
        EXPECT_EQ(dlg.grdStatus->model()->headerData(3, Qt::Horizontal).toString(), "Debit  ");
        EXPECT_EQ(dlg.grdStatus->model()->rowCount(), 7);
        EXPECT_EQ(dlg.lblAmount->text(), "Amt to Ajst:");
        // a debit changed in the grid: the receivable follows and the grid keeps its place
        QModelIndex interest = dlg.grdStatus->model()->index(5, 3);
        dlg.grdStatus->setCurrentIndex(interest);
        EXPECT_TRUE(dlg.grdStatus->model()->setData(interest, "250", Qt::EditRole));
        EXPECT_EQ(dlg.txtReceivable->text(), "3255.00");
        EXPECT_EQ(dlg.grdStatus->currentIndex().row(), 5);
        EXPECT_FALSE(dlg.grdStatus->model()->setData(interest, "-1", Qt::EditRole));
        EXPECT_FALSE(dlg.grdStatus->model()->setData(interest, "1.005", Qt::EditRole));
        EXPECT_FALSE(dlg.grdStatus->model()->setData(dlg.grdStatus->model()->index(5, 0), "9",
                                                     Qt::EditRole));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"2020:3001:0.00:3304.00:0"}));
    AutoFillADialog dlg(f->form, *call);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.cmdAutoFill->setFocus();
    QTest::keyClick(dlg.cmdAutoFill, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2020:3001:0.00:3000.00:1",
                                                 "606:3001:0.00:299.00:1",
                                                 "605:3001:0.00:5.00:1"}));
}
