// The loan ledger card offscreen: opened with the account alone or a head and account, its
// boxes and grids, the empty account box, the detail dialogs read-only on the card's views, the
// grid's first row, the print and the two ways the program opens it by name.
#include "LoanBooks.h"
#include "card/CardScreens.h"
#include "card/Hloan.h"
#include "loanmast/LoanRecord.h"
#include "report/SendPrn.h"
#include "widgets/AccessKeys.h"
#include "widgets/TabStops.h"

#include <QApplication>
#include <QTest>

using namespace vemora;
using namespace vemora::testbooks;
using namespace vemora::loanledger;

namespace {

// Every test reads the account by this number, also where it is typed as "LN-3001" or printed in
// the opened texts as "3001".
constexpr int64_t kLoan = 3001;

// Takes the place of the report screens: it notes each layout's name and nothing reaches a
// printer. print() answers true, so the card goes on as after a good print.
struct RecordingUi : report::ReportUi {
    std::vector<std::string> previews;
    std::vector<std::string> printed;
    int columns = 0;
    void preview(const report::ReportJob& job) override
    {
        previews.push_back(job.layout.name);
        // Overwritten at each preview and untouched by print(), so it holds the column count of
        // the last preview.
        columns = job.data.cursor.columnCount();
    }
    bool print(const report::ReportJob& job, bool) override
    {
        printed.push_back(job.layout.name);
        return true;
    }
    void outputDialog(Session&, const report::ReportJob&,
                      const report::OutputDialogStart&) override
    {
    }
    void open(const std::filesystem::path&) override {}
};

// Each test gets its own books with one loan, RAMA's account 3001 at 12 percent, and a surety
// dialog that only writes down how it was called. Vouchers are left to the tests, so a test that
// opens the card on figures must post them first.
struct CardScreen : LoanBooks {
    ui::ScreenRegistry screens;
    loans::LoanDialogs dialogs;
    std::vector<std::string> opened;

    CardScreen()
    {
        // The day is fixed, so that nothing worked out from "today" changes with the day the tests
        // are run.
        s.setGlobal("today", d(2026, 9, 30));
        loan(kLoan, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")},
                                  {"sancamt", money("10000.00")}});
        year.execute("UPDATE acmast SET name = 'RAMA' WHERE accode = ?", {kLoan});
        // The call is flattened to mode, number of surety rows and account, as in "read-only 2
        // 3001", so one comparison checks all three.
        dialogs.add(loans::dialog::Sureties, [this](const loans::DialogCall& c) {
            opened.push_back(std::string(c.readOnly ? "read-only " : "editing ")
                             + std::to_string(c.record.rows(loans::view::Sureties).rowCount())
                             + " " + c.record.eacmast().get("accode").toText());
        });
        s.searchPath().push_back(std::filesystem::path(VEMORA_SOURCE_DIR) / "reports");
    }
    // The caller owns the card. The window is made active by hand because offscreen there is no
    // user to do it, and without an active window Qt reports no focus widget and the tests on
    // focus would fail.
    std::unique_ptr<Hloan> open(int64_t first, int64_t second = 0)
    {
        auto h = std::make_unique<Hloan>(s, screens, dialogs, first, second);
        h->show();
        QApplication::setActiveWindow(h.get());
        return h;
    }
    std::string lastMessage() const
    {
        return fx.prompter.shown.empty() ? std::string() : fx.prompter.shown.back().text;
    }
};

}  // namespace

// The balance is 10,000.00 lent less 2,500.00 repaid, 7,500.00; the 100.00 passed beside the
// repayment does not lower it. The two ledger rows are the issue and that repayment.
TEST_F(CardScreen, OpenedWithTheAccountAloneShowsItAtOnce)
{
    issue(kLoan, d(2026, 5, 1), "10000.00");
    // Four instalments of 2,500.00 make up the loan. The one repayment covers the first exactly,
    // so its box is ticked and the second's is not.
    monthly(kLoan, d(2026, 6, 1), 4, "2500.00");
    repay(kLoan, d(2026, 7, 1), "2500.00", "100.00", d(2026, 7, 1));
    // This row and the next differ in memtype: the grid shows only the one with 2, though both
    // stay in the view.
    schema::insertRow(year, table("surity"), {{"accode", kLoan}, {"memtype", 2},
                                              {"account", "M-7"}, {"name", "GOPAL"}});
    schema::insertRow(year, table("surity"), {{"accode", kLoan}, {"memtype", 1},
                                              {"account", "M-8"}, {"name", "OLD FORM"}});
    auto h = open(kLoan);
    EXPECT_EQ(h->windowTitle(), "Loan ledger");
    EXPECT_EQ(h->acno, kLoan);
    EXPECT_EQ(h->cboHead->value().toInt(), kSuretyHead);
    EXPECT_EQ(h->txtName->text(), "RAMA");
    EXPECT_EQ(h->txtLent->text(), "10,000.00");
    EXPECT_EQ(h->txtBalance->text(), "7,500.00");
    EXPECT_EQ(h->txtRepaid->text(), "2,500.00");
    EXPECT_EQ(h->txtIssuedt->text(), "01/05/26");
    ASSERT_EQ(h->ledgerModel->rowCount(), 2);
    EXPECT_EQ(h->ledgerModel->index(1, 1).data().toString(), "");  // no amount lent: blank
    EXPECT_EQ(h->ledgerModel->index(1, 5).data().toString(), "7,500.00");
    ASSERT_EQ(h->scheduleModel->rowCount(), 4);
    EXPECT_EQ(h->scheduleModel->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(h->scheduleModel->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(h->suretyModel->rowCount(), 1);  // the old-form row is not shown
    EXPECT_EQ(h->otherModel->rowCount(), 1);
    EXPECT_FALSE(h->grdLedger->isColumnHidden(6));

    // the detail buttons open the dialogs read-only on the card's own views
    h->cmdSurety->click();
    // The 2 counts both surety rows, since the dialog gets the whole view and not the single row
    // the grid shows.
    EXPECT_EQ(opened, (std::vector<std::string>{"read-only 2 3001"}));
    // The fixture adds a dialog for sureties only, so the gold button has nothing to open and says
    // so in its tooltip.
    EXPECT_FALSE(h->cmdGold->isEnabled());  // not there yet
    EXPECT_EQ(h->cmdGold->toolTip().toStdString(), loans::notThere(loans::dialog::Gold));
}

// Opened with a head and no account, the card must stay quiet when the box is merely left empty,
// and speak only when something is asked of it.
TEST_F(CardScreen, AnEmptyAccountBoxIsToldOnlyWhenShowIsAsked)
{
    auto h = open(kSuretyHead);
    EXPECT_EQ(h->acno, 0);
    EXPECT_FALSE(h->cmdShow->isEnabled());
    h->txtAcno->setFocus();
    h->cmdClose->setFocus();  // leaving the empty box
    EXPECT_TRUE(fx.prompter.shown.empty());
    // Called directly because the button is disabled at this point and a click on it would do
    // nothing.
    h->showAccount();
    EXPECT_EQ(lastMessage(), "Please enter the loan No & Try again");
    EXPECT_EQ(fx.prompter.shown.back().title, "Message..");
    // nothing loaded: the detail buttons do nothing
    h->cmdSurety->click();
    EXPECT_TRUE(opened.empty());
    // Printing without an account has its own wording, which tells this message apart from the one
    // showAccount() left just before.
    h->print(true);
    EXPECT_EQ(lastMessage(), "Please enter the account No. and try again");

    // a number typed and left loads the account
    h->txtAcno->setFocus();
    // The text carries the account's prefix; leaving the box must turn it into account 3001
    // without a click on Show.
    h->txtAcno->setText("LN-3001");
    h->cmdClose->setFocus();
    EXPECT_EQ(h->acno, kLoan);
    EXPECT_TRUE(h->cmdShow->isEnabled());
}

// Both settings are written before the card is opened, and the expected row and hidden column are
// read straight after opening.
TEST_F(CardScreen, SettingsChooseTheFirstRowAndTheInterestUptoColumn)
{
    setting(1769, "1");
    setting(1685, "0");
    issue(kLoan, d(2026, 4, 1), "10000.00");
    // Nine repayments on 1 to 9 May and the issue give ten rows, enough for the chosen row, index
    // 4, to differ from both the first and the last.
    for (int k = 0; k < 9; ++k)
        repay(kLoan, d(2026, 5, k + 1), "100.00");
    auto h = open(kSuretyHead, kLoan);
    EXPECT_EQ(h->ledgerModel->rowCount(), 10);
    EXPECT_EQ(h->grdLedger->currentRow(), 4);
    EXPECT_TRUE(h->grdLedger->isColumnHidden(6));
}

// Three runs give three layouts: the plain preview, the Kannada print, then a preview with the
// first format ticked while the Kannada option has not been switched back.
TEST_F(CardScreen, PrintAndPreviewRunTheChosenLayout)
{
    issue(kLoan, d(2026, 5, 1), "10000.00");
    RecordingUi ui;
    report::setReportUi(&ui);
    auto h = open(kLoan);
    h->cmdPreview->click();
    h->optKannada->setChecked(true);
    h->cmdPrint->click();
    h->chkFormat1->setChecked(true);
    h->cmdPreview->click();
    // The recorder is a local, so it is taken out again before the test ends; otherwise the report
    // code would keep a pointer to a destroyed object.
    report::setReportUi(nullptr);
    EXPECT_EQ(ui.previews, (std::vector<std::string>{"memlblwithint", "memlblwithint1"}));
    EXPECT_EQ(ui.printed, (std::vector<std::string>{"memlblk"}));
    EXPECT_EQ(ui.columns, 22);
    EXPECT_TRUE(fx.prompter.shown.empty()) << lastMessage();
}

// By name through the registry the arguments are head and account, and through the loan master's
// dialogs the account alone with a parent form. Both must end on the same loan.
TEST_F(CardScreen, OpenedByNameFromTheVoucherScreenAndTheLoanMaster)
{
    registerLoanCardScreens(screens, dialogs);
    ASSERT_TRUE(screens.has("hloan"));
    // Opened without a parent, so the test takes ownership of the widget.
    std::unique_ptr<QWidget> w(screens.open("hloan", s, nullptr,
                                            {Value(kSuretyHead), Value(kLoan)}));
    auto* h = qobject_cast<Hloan*>(w.get());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->acno, kLoan);

    widgets::OurForm master(s);
    // This name hides the date helper d() for the rest of the test.
    loans::LoanDialogs d;
    d.addScreen(loans::screen::LedgerCard, ledgerCardScreen());
    ASSERT_TRUE(d.openScreen(loans::screen::LedgerCard, {kLoan, 0, {}, {}, &master}));
    auto cards = master.findChildren<Hloan*>();
    // Stops the test here if no card was made, since front() on an empty list is undefined.
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.front()->acno, kLoan);
    EXPECT_TRUE(cards.front()->isVisible());
}

// Each helper lists the widgets that break its rule, so an empty list passes and a failure names
// the offenders. With an account loaded the focus starts in the ledger grid.
TEST_F(CardScreen, KeepsTheKeyboardRules)
{
    issue(kLoan, d(2026, 5, 1), "10000.00");
    auto h = open(kLoan);
    EXPECT_EQ(widgets::accessKeyClashes(h.get()), std::vector<QString>{});
    EXPECT_EQ(widgets::strayAmpersands(h.get()), std::vector<QString>{});
    EXPECT_EQ(widgets::tabStopsThatAreNoFields(h.get()), std::vector<QString>{});
    EXPECT_EQ(QApplication::focusWidget(), h->grdLedger);
}

TEST_F(CardScreen, RowsOpenTheirVouchers)
{
    std::vector<std::string> calls;
    for (const char* name : {"receipt", "memovou"})
        screens.add(name, [&calls, name](Session&, QWidget*, const std::vector<Value>& args) {
            std::string call = name;
            for (const auto& a : args)
                call += " " + a.toText();
            calls.push_back(call);
            return static_cast<QWidget*>(nullptr);
        });
    const int64_t lent = issue(kLoan, d(2026, 5, 1), "10000.00");
    const int64_t memo = charge(kLoan, kNoticeHead, d(2026, 6, 1), "25.00");
    year.execute("UPDATE billmast SET source = 9102 WHERE lp = ?", {memo});
    // The memo's bill carries source 9102, and this row ties that source to the screen name
    // "memovou"; the grid row is expected to open that screen.
    schema::insertRow(year, table("source"), {{"source", 9102}, {"fname", "memovou"}});
    auto h = open(kLoan);
    h->grdLedger->setCurrentRow(0);
    QTest::keyClick(h->grdLedger, Qt::Key_Return);
    h->grdOther->setCurrentRow(0);
    QTest::keyClick(h->grdOther, Qt::Key_Return);
    // The two spaces before 9102 are an argument between the bill number and the source whose text
    // is empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"receipt " + std::to_string(lent),
                                               "memovou " + std::to_string(memo) + "  9102"}));
}

// The columns depend on the rows' figures: with both subsidy amounts zero Subbal and Netbal are
// left out, and a debit of 1.00 alone brings both in.
TEST(DayLedgerBrowse, SubsidyColumnsOnlyWhenSubsidyMoved)
{
    db::Cursor jl({"dt", "subcr", "subdr"});
    jl.append({Value(Date(2026, 5, 1)), Value(Decimal()), Value(Decimal())});
    // Each heading is followed by a space, hence the space at the end of the expected texts.
    auto names = [](const std::vector<BrowseColumn>& cols) {
        std::string out;
        for (const auto& c : cols)
            out += c.heading + " ";
        return out;
    };
    EXPECT_EQ(names(dayLedgerColumns(jl)),
              "Dt Tdt Days Bal Od Irate Int Pint IntRvd Addints intbal ");
    jl.set(0, "subdr", Value(Decimal::fromString("1.00")));
    EXPECT_EQ(names(dayLedgerColumns(jl)),
              "Dt Tdt Days Bal Od Subbal Netbal Irate Int Pint IntRvd Addints intbal ");
}
