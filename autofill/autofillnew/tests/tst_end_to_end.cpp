// One receipt end to end on a fixture society: the clerk opens the receipt screen, types a
// loan account, F2 opens "AutoFill (New)" with the engine's dues, AUTO FILL writes the lines,
// the clerk saves and prints the slip; the ledger and the balance show the lines, and the
// engine's dues for the loan drop by what was paid. Cancel, and the dialog's own widgets.
#include "FillBooks.h"

#include "autofillnew/AutoFillNewDialog.h"
#include "balances/Balances.h"
#include "ledger/LedgerRows.h"
#include "receipt/Receipt.h"
#include "library/NumberSeries.h"
#include "report/SendPrn.h"
#include "report/TextDraft.h"
#include "slips/PrintSlip.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <sstream>

using namespace vemora;
using namespace vemora::autofill;
using namespace vemora::autofill::test;

namespace {

// Stands in for the report output, so a test needs no printer or preview window. Preview, print
// and dialog calls are noted as a verb and the layout's name, for example "preview f2status",
// which the tests compare or search.
struct RecordingUi : report::ReportUi {
    std::vector<std::string> calls;
    std::string draft;  // the text of the last preview
    void preview(const report::ReportJob& job) override
    {
        calls.push_back("preview " + job.layout.name);
        std::ostringstream out;
        report::writeDraft(job.layout, job.data, job.options, out);
        draft = out.str();
    }
    bool print(const report::ReportJob& job, bool) override
    {
        calls.push_back("print " + job.layout.name);
        return true;
    }
    void outputDialog(Session&, const report::ReportJob& job,
                      const report::OutputDialogStart&) override
    {
        calls.push_back("dialog " + job.layout.name);
    }
    void open(const std::filesystem::path&) override {}
};

// Drives a real receipt screen by keys and clicks over the fixture's books. Members are destroyed
// in reverse order, so r must stay declared after screens and handoffs: the receipt then goes
// before the two objects it was built with.
struct EndToEnd : FillBooks {
    ui::ScreenRegistry screens;
    vouchers::VoucherHandoffs handoffs;
    RecordingUi ui;
    std::unique_ptr<vouchers::Receipt> r;

    EndToEnd()
    {
        suretyLoan();
        s.searchPath().push_back(REPORTS_DIR);
        report::setReportUi(&ui);
        handoffs.printSlip = vouchers::printSlip;
        handoffs.autofillnew = [](vouchers::VoucherForm& f, const vouchers::AutoFillCall& c) {
            runAutoFillNew(f, c);
        };
    }
    // The report ui is set as a plain pointer to a member of this fixture. It is taken back here,
    // before ui is destroyed, or it would outlive its object.
    ~EndToEnd() override { report::setReportUi(nullptr); }
    // Once a receipt is open its own voucher lines are the ones read; before that, the lines of
    // the fixture's form.
    forms::EditBuffer& lines() override { return r ? r->form().vvoucher() : f->lines(); }
    vouchers::Receipt& openReceipt()
    {
        r = std::make_unique<vouchers::Receipt>(
            s, screens, handoffs, [](const std::string& roman) { return roman; }, Value());
        // The keys go to QApplication::focusWidget(), so the screen must be shown, active and past
        // its pending events before the first one is sent.
        r->show();
        QApplication::setActiveWindow(r.get());
        QApplication::processEvents();
        return *r;
    }
    void type(const QString& text)
    {
        // The focus widget is asked for again at each character, because the first one typed into
        // a grid cell can open an editor that takes the focus.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void enter(const QString& text = {})
    {
        // Without a text only Return is pressed, which accepts what the field already holds.
        type(text);
        key(Qt::Key_Return);
    }
    // `inDialog` run on the dialog once it is open; true when it opened.
    static void whenOpen(bool& opened, std::function<void(AutoFillNewDialog&)> inDialog)
    {
        // Must be called before the dialog opens: the modal dialog blocks its caller, and this
        // timer fires inside the dialog's own event loop. `inDialog` has to close the dialog, or
        // the key that opened it does not return. `opened` is held by reference and must live
        // until then. With no such dialog the assertion leaves only the lambda and `opened` stays
        // false, which the caller checks.
        QTimer::singleShot(0, [&opened, inDialog] {
            auto* d = qobject_cast<AutoFillNewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            opened = true;
            inDialog(*d);
        });
    }
    // A receipt typed up to the loan's credit of `amount`, then F2 with `inDialog` run on the
    // dialog once it is open.
    void typeReceiptAndFill(const char* amount, std::function<void(AutoFillNewDialog&)> inDialog)
    {
        vouchers::Receipt& rc = openReceipt();
        key(Qt::Key_Return);  // Add
        ASSERT_TRUE(rc.form().addmode());
        enter();  // the kind: receipt
        enter();  // the date: 15/06/2026
        enter();  // the branch
        ASSERT_EQ(QApplication::focusWidget(), rc.grdVvoucher);
        enter("T");
        enter("SURETY LOANS");
        enter("LN-4001");
        // No Return follows the amount, so F2 is pressed while the clerk is still in that cell.
        type(amount);
        bool opened = false;
        whenOpen(opened, inDialog);
        key(Qt::Key_F2);
        EXPECT_TRUE(opened);
    }
};

}  // namespace

TEST_F(EndToEnd, ALoanReceiptFilledFromTheEngineIsSavedPrintedAndLowersTheDues)
{
    typeReceiptAndFill("2320", [](AutoFillNewDialog& d) {
        EXPECT_EQ(d.windowTitle(), "AutoFill (New)");
        EXPECT_EQ(d.type->currentText(), "LOAN REPAYMENT");
        EXPECT_EQ(d.grid->model()->rowCount(), 10);
        EXPECT_EQ(d.grid->model()->index(6, 2).data().toString(), "Interest due 246.58");
        // The proposed amount is the sum of the dues: 2000 demand + 3 penal + 247 interest + 50
        // and 20 notice charges = 2320.
        EXPECT_EQ(d.amount->text(), "2320.00");
        EXPECT_EQ(d.acno->text(), "LN-4001");
        d.fill->click();
    });
    vouchers::Receipt& rc = *r;
    // The principal is written first and the cash line closes the voucher with the total. The
    // fourth figure is the fill's id, 0 on the cash line; the seventh is the rounding, for example
    // 246.58 - 247.00 = -0.42.
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "2020|0.00|2000.00|1|||0.00|0.00",
                           "606|0.00|247.00|1||2026-06-15|-0.42|0.00",
                           "605|0.00|3.00|1||2026-06-15|0.23|0.00",
                           "1510|0.00|20.00|1|||0.00|0.00", "608|0.00|50.00|1|||0.00|0.00",
                           "100|2320.00|0.00|0|||0.00|0.00"}));
    rc.Txtbtns1->cmdAdd->click();  // Save
    // A save that succeeds leaves add mode; if it was refused, the last message shown to the clerk
    // explains the failure.
    ASSERT_FALSE(rc.form().addmode()) << (fx.prompter.shown.empty()
                                              ? std::string()
                                              : fx.prompter.shown.back().text);
    int64_t lp = rc.form().ebillmast().get("lp").toInt();
    auto stored = s.year().query("SELECT COUNT(*) FROM voucher WHERE lp = ?", {Value(lp)});
    // Five filled lines and the cash line.
    EXPECT_EQ(stored.at(0, 0).toInt(), 6);
    // The notes are kept once per party, not once per line, so five lines on one loan give a
    // single row.
    EXPECT_EQ(s.year().query("SELECT COUNT(*) FROM vorem WHERE lp = ?", {Value(lp)}).at(0, 0)
                  .toInt(),
              1);

    // the slip
    rc.form().print();
    ASSERT_FALSE(ui.calls.empty());
    EXPECT_NE(ui.calls.back().find("vreceipt"), std::string::npos) << ui.calls.back();

    // the loan's ledger and balance show the principal received
    ledger::Ledger card = ledger::buildLedger(
        s, ledger::Builder::Ledgsql1,
        {{"accode", schema::Op::Eq, Value(testbooks::kSuretyHead)},
         {"acno", schema::Op::Eq, Value(kLoan)}},
        Decimal::fromUnits(0, 2));
    // The issue and this receipt. Interest, penal and charges went to other heads, so the card of
    // the loan's head has only the principal. The size is asserted because rows[1] is read next.
    ASSERT_EQ(card.rows.size(), 2u);
    EXPECT_EQ(card.rows[1].lp, lp);
    // The row's credit is in hundredths: 200000 is 2000.00. The closing follows as -10000.00 +
    // 2000.00 = -8000.00, a debit balance being negative here, while the engine's "bal" below
    // gives the same 8000.00 without the sign.
    EXPECT_EQ(card.rows[1].cr, 200000);
    EXPECT_EQ(card.closing, money("-8000.00"));
    EXPECT_EQ(balances::clsubbal(s, kLoan, d(2026, 6, 15)), money("-8000.00"));

    // and the engine's dues drop by what was paid
    status::StatusParams p;
    p.paccode = kLoan;
    p.pdt = d(2026, 6, 15);
    p.pfind = "*";
    auto after = status::status(s, p);
    EXPECT_EQ(lf(after, kLoan, {"bal", "od", "irunbal", "newpint", "tototrdue"}),
              (std::vector<std::string>{"bal=8000.00", "od=0.00", "irunbal=0.00",
                                        "newpint=0.00", "tototrdue=0.00"}));
}

TEST_F(EndToEnd, CancelLeavesTheClerksLinesAndTheCashLineIsRebuilt)
{
    typeReceiptAndFill("500", [](AutoFillNewDialog& d) { d.cancel->click(); });
    // The clerk's line keeps fill id 0, and the cash line is made to match its 500.00.
    EXPECT_EQ(shown(), (std::vector<std::string>{"2020|0.00|500.00|0|||0.00|0.00",
                                                 "100|500.00|0.00|0|||0.00|0.00"}));
    // A fill gets its row in this cursor only when its lines are applied, so a cancelled one
    // leaves no id behind.
    EXPECT_EQ(r->form().workspace().cursor("autofill").rowCount(), 0);
}

TEST_F(EndToEnd, TheDialogOpensByItselfOnALoanAccountUnderSetting1670)
{
    setting(1670, "1");
    // The setting alone is not all this test prepares: the account's head is marked as well, both
    // before the receipt is opened.
    year.execute("UPDATE acmast SET f2auto4cr = 1 WHERE accode = ?",
                 {Value(testbooks::kSuretyHead)});
    vouchers::Receipt& rc = openReceipt();
    key(Qt::Key_Return);  // Add
    enter();
    enter();
    enter();
    enter("T");
    enter("SURETY LOANS");
    enter("LN-4001");  // leaving the account cell opens the fill next
    bool opened = false;
    // Queued after the account cell is left, so the pending opening of the dialog runs first in
    // processEvents and this finds it active.
    whenOpen(opened, [](AutoFillNewDialog& d) {
        EXPECT_EQ(d.type->currentText(), "LOAN REPAYMENT");
        d.fill->click();
    });
    QApplication::processEvents();
    EXPECT_TRUE(opened);
    EXPECT_EQ(rc.form().vvoucher().get(0, "afillid").toInt(), 1);
    // The five lines of the dues and the cash line, as in the fill by F2.
    EXPECT_EQ(shown().size(), 6u);
}

TEST_F(EndToEnd, PrintPreviewsTheStatusOfTheAccount)
{
    setting(1714, "1");
    typeReceiptAndFill("0", [this](AutoFillNewDialog& d) {
        EXPECT_FALSE(d.print->isHidden());
        d.print->click();
        EXPECT_EQ(ui.calls, std::vector<std::string>{"preview f2status"});
        EXPECT_EQ(fx.prompter.shown.size(), 0u);
        // Print leaves the dialog open, so it still has to be closed for F2 to return.
        d.cancel->click();
    });
}

TEST_F(EndToEnd, AFillOpenedAgainShowsAndFillsItsOwnAmount)
{
    // a fill of 1,000 against dues of 2,320, then opened again from its first line
    typeReceiptAndFill("1000", [](AutoFillNewDialog& d) {
        EXPECT_EQ(d.receivable->text(), "2320.00");
        d.amount->setFocus();
        // The proposed 2320.00 is selected first so that the typed figure replaces it.
        d.amount->selectAll();
        QTest::keyClicks(d.amount, "1000");
        d.fill->click();
    });
    const std::vector<std::string> filled = shown();
    ASSERT_FALSE(filled.empty());
    // Of the 1,000, other dues take 70, penal 3 and interest 247, which leaves 680 for the
    // principal; the cash line shows the whole.
    EXPECT_EQ(filled.back(), "100|1000.00|0.00|0|||0.00|0.00");
    ASSERT_EQ(lines().get(0, "afillid").toInt(), 1);
    // The second round starts from lines that were themselves written by a reopened fill, so the
    // id and the amount must survive a refill.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool opened = false;
        whenOpen(opened, [](AutoFillNewDialog& d) {
            EXPECT_EQ(d.amount->text(), "1000.00");  // the fill's own, not the dues' sum
            EXPECT_EQ(d.receivable->text(), "2320.00");
            d.fill->click();
        });
        // The closed dialog had been the active window; the receipt needs it back, with the grid
        // on the first filled line, for F2 to reach that fill.
        QApplication::setActiveWindow(r.get());
        r->grdVvoucher->setFocus();
        r->grdVvoucher->setCurrentIndex(
            r->linesModel().index(0, vouchers::LinesModel::Account));
        key(Qt::Key_F2);
        EXPECT_TRUE(opened);
        EXPECT_EQ(shown(), filled);  // its lines replaced by the same 1,000
    }
}

TEST_F(EndToEnd, TheMemberIsShownByItsNumberOnTheDialogAndItsPrint)
{
    setting(1714, "1");
    schema::insertRow(year, *schema::Catalogue::instance().table("acmast"),
                      {{"accode", 2104}, {"groupcode", 8}, {"type", 3},
                       {"account", vemora::splitNumber("A-4").text()}, {"name", "RAMA"}});
    // The loan points to its member by head and number: 8 and 2104, the account inserted above.
    year.execute("UPDATE acmast SET memhead = 8, mno = 2104 WHERE accode = ?", {Value(kLoan)});
    typeReceiptAndFill("0", [this](AutoFillNewDialog& d) {
        EXPECT_EQ(d.member->text(), "A-4");
        d.print->click();
        // The draft was rendered by RecordingUi during the click, so it can be searched while the
        // dialog is still open.
        EXPECT_NE(ui.draft.find("LN-4001  Member: A-4\r\n"), std::string::npos) << ui.draft;
        d.cancel->click();
    });
    // Each message shown to the clerk counts as a failure and is reported with its text.
    for (const auto& m : fx.prompter.shown)
        ADD_FAILURE() << m.text;
}

TEST_F(EndToEnd, TabLeavesTheGridForTheAmountWhichTakesTwoDecimals)
{
    typeReceiptAndFill("2320", [](AutoFillNewDialog& d) {
        QApplication::setActiveWindow(&d);
        d.grid->setFocus();
        QTest::keyClick(d.grid, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.amount);
        EXPECT_EQ(d.amount->selectedText(), d.amount->text());  // typing replaces it
        QTest::keyClicks(d.amount, "1500.255");
        // The third decimal is not accepted, so the text ends at 1500.25 and is not rounded up to
        // 1500.26.
        EXPECT_EQ(d.amount->text(), "1500.25");
        d.cancel->click();
    });
}
