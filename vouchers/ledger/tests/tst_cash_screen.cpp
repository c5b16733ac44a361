// The "Ledger" screen offscreen: what its grid and boxes show, the controls its arguments
// hide, output at opening, drill-down with the refresh link, and the pass-book buttons.
#include "LedgerBooks.h"

#include "ledger/Cash.h"
#include "ledger/LedgerScreens.h"
#include "ledger/PassBook.h"
#include "library/NumberSeries.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QTest>

using namespace vemora;
using namespace vemora::ledger;
using namespace vemora::ledgertest;

namespace {

// A voucher screen as NAVFORM opens it: it records its arguments; saving marks it dirty.
class VoucherScreen : public widgets::OurForm {
public:
    // The argument list is taken by value and moved into the member, so a test can still read it
    // long after the call that opened the screen has returned.
    VoucherScreen(Session& s, std::vector<Value> a, QWidget* p) : OurForm(s, p), args(std::move(a))
    {
    }
    // Arguments by position, as the ledger passed them. The drill-down test reads index 0, which
    // holds a voucher key or a sub-account depending on the row's source.
    std::vector<Value> args;
};

struct CashScreen : RamaBooks {
    ui::ScreenRegistry screens;
    // Non-owning, in order of opening. TearDown deletes the widgets themselves, so these pointers
    // are good only within the test that filled the list.
    std::vector<VoucherScreen*> opened;
    void SetUp() override
    {
        openRamaBooks();
        // This date is also the end of the period that the first test expects in lblPeriod, so
        // changing it changes that label.
        s.setGlobal("mtdt", Date(2027, 3, 31));
        registerLedgerScreens(screens);
        // The four codes are cleared first so that each has exactly one row after the inserts
        // below, whatever the books already held for it.
        year.execute("DELETE FROM source WHERE source IN (100, 3, 501, 8)");
        // Code 8 names a screen that the loop below leaves out of the registry on purpose; it
        // drives the "not available" message. The other three names are all registered.
        for (auto [code, name] : {std::pair{100, "receipt"}, std::pair{3, "loanmast"},
                                  std::pair{501, "oplnbalnew"}, std::pair{8, "nosuchscreen"}})
            schema::insertRow(year, table("source"), {{"source", code}, {"fname", name}});
        for (const char* name : {"receipt", "loanmast", "oplnbalnew"})
            screens.add(name, [this](Session& ses, QWidget* p, const std::vector<Value>& a) {
                // The screen gets the parent it was asked for and is noted in `opened` before it
                // is returned, so a test can check both that a screen was opened and with which
                // arguments.
                auto* w = new VoucherScreen(ses, a, p);
                opened.push_back(w);
                return w;
            });
    }
    void TearDown() override
    {
        // topLevelWidgets() returns a list by value, so deleting widgets inside the loop does not
        // disturb the iteration. The cast picks out the voucher screens and leaves other windows
        // alone; the ledger itself belongs to the unique_ptr in the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<VoucherScreen*>(w))
                delete w;
    }
    // Opens the ledger through the registry, as the program does, and hands ownership to the test.
    // The result is null when the registry returns no widget, which is how tests see a ledger that
    // went straight to output or could not be opened.
    std::unique_ptr<Cash> open(std::vector<Value> args)
    {
        QWidget* w = screens.open("cash", s, nullptr, args);
        return std::unique_ptr<Cash>(qobject_cast<Cash*>(w));
    }
    // Reads a cell through the model's display role, so the expectations are on formatted text
    // such as "1,500.00" and not on stored amounts.
    static QString text(Cash& c, int row, int column)
    {
        return c.model->data(c.model->index(row, column), Qt::DisplayRole).toString();
    }
    // Enters a one-line voucher on RAMA's savings account and returns its key. `more` carries the
    // extra fields, such as desccode or hide; its accode, acno, cr and dr are overwritten here, so
    // setting those in the argument has no effect.
    int64_t ramaLine(Date dt, const char* cr, const char* dr = "0", int64_t source = 100,
                     L more = {})
    {
        more.accode = kSavings;
        more.acno = kRama;
        more.cr = cr;
        more.dr = dr;
        return voucher({.dt = dt, .lines = {more}, .source = source, .naration = "N"});
    }
};

}  // namespace

TEST_F(CashScreen, TheGridShowsCreditBeforeDebitWithRunningSides)
{
    // The two lines give 1500.00 - 2000.50 = -500.50. The grid shows the amount without its sign,
    // "500.50", and puts the side in the last column, so both cells must be checked together.
    ramaLine(Date(2026, 4, 10), "1500.00", "0", 100, {.desccode = kCash});
    ramaLine(Date(2026, 4, 11), "0", "2000.50", 100, {.hide = 1});
    auto c = open({kRama, ramaFilter()});
    ASSERT_TRUE(c);
    c->show();
    QStringList headers;
    for (int i = 0; i < c->model->columnCount(); ++i)
        headers << c->model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    // The last header is empty: that column holds the C or D of the running balance.
    EXPECT_EQ(headers, (QStringList{"Date", "Particular", "A.c", "Ac.No", "Vch.Type", "Vch.No",
                                    "Credit", "Debit", "Balance", ""}));
    ASSERT_EQ(c->model->rowCount(), 2);
    EXPECT_EQ(text(*c, 0, 0), "10/04/2026");  // four-digit years
    EXPECT_EQ(text(*c, 0, 1), "CASH BOOK");
    EXPECT_EQ(text(*c, 0, 2), "SB");
    EXPECT_EQ(text(*c, 0, 3), "SB-7");
    EXPECT_EQ(text(*c, 0, 4), "RCT");
    EXPECT_EQ(text(*c, 0, 6), "1,500.00");
    EXPECT_EQ(text(*c, 0, 7), "");
    EXPECT_EQ(text(*c, 0, 8), "1,500.00");
    EXPECT_EQ(text(*c, 0, 9), "C");
    EXPECT_EQ(text(*c, 1, 1), "(as per details)");
    EXPECT_EQ(text(*c, 1, 2), "");  // hidden prefix and number
    EXPECT_EQ(text(*c, 1, 3), "");
    EXPECT_EQ(text(*c, 1, 7), "2,000.50");
    EXPECT_EQ(text(*c, 1, 8), "500.50");
    EXPECT_EQ(text(*c, 1, 9), "D");
    // A zero opening counts as credit. The side is spelled differently by place: "Cr" beside the
    // opening, "C" or "D" in the grid, "DR" or "CR" at the closing.
    EXPECT_EQ(c->lblOpSide->text(), "Cr");
    EXPECT_EQ(c->txtOpening->text(), "0.00");
    EXPECT_EQ(c->txtTotCredit->text(), "1,500.00");
    EXPECT_EQ(c->txtTotDebit->text(), "2,000.50");
    EXPECT_EQ(c->txtClosing->text(), "500.50");
    EXPECT_EQ(c->txtClSide->text(), "DR");
    EXPECT_EQ(c->windowTitle(), "A/C NO :SB-7  Name:RAMA");
    EXPECT_EQ(c->lblPeriod->text(), "01/04/2026 TO 31/03/2027");
    // The first row is current as soon as the ledger is shown, and the narration box already
    // follows it without any key or click.
    EXPECT_EQ(c->grid->currentRow(), 0);
    EXPECT_EQ(c->txtNaration->text(), "N");
}

TEST_F(CashScreen, ArgumentsHideThePassBookAndOutputButtons)
{
    auto plain = open({kRama, ramaFilter()});
    // isVisible() is true only when the widget and its ancestors are shown. Without show() the
    // checks for hidden controls would pass for the wrong reason and those for visible ones would
    // fail.
    plain->show();
    EXPECT_FALSE(plain->cmdPbook->isVisible());
    EXPECT_FALSE(plain->txtStartNo->isVisible());
    EXPECT_FALSE(plain->lblStartNo->isVisible());
    EXPECT_FALSE(plain->Navbuttons1->Command2->isVisible());
    EXPECT_TRUE(plain->Navbuttons1->Command1->isVisible());
    EXPECT_FALSE(plain->chkConfirm->isVisible());
    EXPECT_TRUE(plain->txtNaration->isVisible());
    EXPECT_FALSE(plain->txtKNaration->isVisible());

    // Stored after `plain` was opened and before `book`, so the two screens differ in which
    // narration box they show.
    storeSetting(s, 1515, 'N', 1);  // Kannada narrations
    // Arguments go by position: index 4 is "BOOKBAL" and index 8 is "Y". The pass-book test sets
    // index 8 alone and uses the pass-book buttons, so "Y" is enough for those.
    auto book = open({kRama, ramaFilter(), 0, "", "BOOKBAL", "", 0, 1, "Y"});
    book->show();
    EXPECT_TRUE(book->cmdPbook->isVisible());
    EXPECT_TRUE(book->cmdPbookAdd->isVisible());
    EXPECT_FALSE(book->Navbuttons1->Command1->isVisible());
    EXPECT_FALSE(book->Navbuttons1->Command4->isVisible());
    EXPECT_TRUE(book->Navbuttons1->Command3->isVisible());
    EXPECT_TRUE(book->txtKNaration->isVisible());
    EXPECT_FALSE(book->txtNaration->isVisible());
}

TEST_F(CashScreen, AnOpenerAsksForOutputExplicitly)
{
    ramaLine(Date(2026, 4, 10), "10.00");
    // Has to exist before the ledger is opened, because the output under test happens during the
    // opening itself.
    RecordingUi ui;
    // Index 10 asks for output: 2 goes out as "prompt" and 1 as "preview". Either way no screen
    // comes back, so open() returns null.
    EXPECT_FALSE(open({kRama, ramaFilter(), 0, "", "", "", 0, 1, "", 0, 2}));  // never shown
    EXPECT_FALSE(open({kRama, ramaFilter(), 0, "", "", "", 0, 1, "", 0, 1}));
    ASSERT_EQ(ui.sent.size(), 2u);
    EXPECT_EQ(ui.sent[0].how, "prompt");
    EXPECT_EQ(ui.sent[0].layout, "LEDGER");
    EXPECT_EQ(ui.sent[1].how, "preview");
    // `towhere` must be back at 0 after an output, or its value would leak into the next one.
    EXPECT_EQ(s.integer("towhere"), 0);

    s.setGlobal("towhere", 2);  // left by an earlier print: the ledger is still shown
    auto shown = open({kRama, ramaFilter()});
    ASSERT_TRUE(shown);
    EXPECT_EQ(ui.sent.size(), 2u);
    // The button chooses its own destination: it previews although `towhere` was 2 a moment
    // before, and it leaves the global at 0.
    shown->Navbuttons1->Command4->click();
    ASSERT_EQ(ui.sent.size(), 3u);
    EXPECT_EQ(ui.sent[2].how, "preview");
    EXPECT_EQ(s.integer("towhere"), 0);

    // A filter that is not in the encoded form gives a message and no screen. Only the start of
    // the message is compared, by rfind at position 0, so the reason after the colon may vary.
    EXPECT_FALSE(open({kRama, "ACCODE=1"}));
    ASSERT_FALSE(fx.prompter.shown.empty());
    EXPECT_EQ(fx.prompter.shown.back().text.rfind("The ledger cannot be opened: ", 0), 0u);
}

TEST_F(CashScreen, EnterOpensTheVoucherOfTheRowExceptOpeningEntries)
{
    // Rows follow the dates, so each row has another source: row 0 is 501, row 1 is 100, row 2 is
    // 3 and row 3 is 8. The opening entry's screen is registered, so row 0 opening nothing is a
    // decision of the ledger and not a missing screen.
    ramaLine(Date(2026, 3, 31), "5.00", "0", 501);
    int64_t receipt = ramaLine(Date(2026, 4, 10), "10.00");
    ramaLine(Date(2026, 4, 11), "1.00", "0", 3);
    ramaLine(Date(2026, 4, 12), "1.00", "0", 8);
    auto c = open({kRama, ramaFilter()});
    c->show();
    c->grid->setFocus();
    QTest::keyClick(c->grid, Qt::Key_Return);  // the opening entry
    EXPECT_TRUE(opened.empty());
    c->grid->setCurrentRow(1);
    QTest::keyClick(c->grid, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    // An ordinary voucher screen is called with the voucher's key, and its CALLED_FORM_ID points
    // back to this ledger. The rebuild after a changed voucher is tested separately below.
    EXPECT_EQ(opened[0]->args.at(0), Value(receipt));
    EXPECT_EQ(opened[0]->CALLED_FORM_ID.data(), c.get());
    // lastrec counts from 1: grid row 1 is stored as 2.
    EXPECT_EQ(c->state().lastrec, 2u);
    c->grid->setCurrentRow(2);  // the loan master: by the sub-account
    QTest::keyClick(c->grid, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1]->args.at(0), Value(kRama));
    c->grid->setCurrentRow(3);  // a screen not built yet
    QTest::keyClick(c->grid, Qt::Key_Return);
    EXPECT_EQ(opened.size(), 2u);
    // This is the first message of the test, so Enter on the opening entry stayed silent as well.
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "The screen nosuchscreen is not available.");

    // Enter in the balance columns and a double click after the arrow keys open nothing
    c->grid->setCurrentIndex(c->model->index(1, 8));
    // Column 8 is the balance. The Up key that follows puts the grid in the state in which a
    // double click is ignored; the current cell is then set back to the receipt so that only the
    // key press can explain the result.
    QTest::keyClick(c->grid, Qt::Key_Return);
    QTest::keyClick(c->grid, Qt::Key_Up);
    c->grid->setCurrentIndex(c->model->index(1, 1));
    // visualRect() is in viewport coordinates, so the mouse events go to viewport() and not to the
    // grid. The rectangle is reused for the second double click, which relies on the grid not
    // having scrolled.
    QRect cellRect = c->grid->visualRect(c->model->index(1, 1));
    QTest::mouseDClick(c->grid->viewport(), Qt::LeftButton, {}, cellRect.center());
    EXPECT_EQ(opened.size(), 2u);
    QTest::keyClick(c->grid, Qt::Key_Right);  // another key: a double click opens again
    c->grid->setCurrentIndex(c->model->index(1, 1));
    QTest::mouseDClick(c->grid->viewport(), Qt::LeftButton, {}, cellRect.center());
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(CashScreen, AVoucherChangedBehindARowRebuildsTheLedgerOnTheSameRow)
{
    ramaLine(Date(2026, 4, 10), "10.00");
    int64_t last = ramaLine(Date(2026, 4, 11), "20.00");
    auto c = open({kRama, ramaFilter()});
    c->show();
    c->grid->setCurrentRow(1);
    QTest::keyClick(c->grid, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    // the voucher screen saves a changed amount, then closes
    year.execute("UPDATE voucher SET cr = 2550 WHERE lp = ?", {last});
    opened[0]->dirty = true;
    opened[0]->close();
    EXPECT_TRUE(c->dirty);
    // Amounts are stored in paise: 2550 is 25.50, and 10.00 + 25.50 = 35.50. The old total would
    // have been 30.00.
    EXPECT_EQ(c->txtClosing->text(), "35.50");
    EXPECT_EQ(c->grid->currentRow(), 1);
}

TEST_F(CashScreen, PassBookButtonsPrintLinesAndTheFrontPage)
{
    ramaLine(Date(2026, 4, 10), "10.00");
    ramaLine(Date(2026, 4, 11), "20.00");
    ramaLine(Date(2026, 4, 12), "30.00");
    RecordingUi ui;
    auto c = open({kRama, ramaFilter(), 0, "", "", "", 0, 1, "Y"});
    c->show();
    // A start line of -1 is refused with a message, and nothing may reach the printer.
    c->txtStartNo->setText("-1");
    c->cmdPbook->click();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kStartLineBlank);
    EXPECT_TRUE(ui.sent.empty());

    c->grid->setCurrentRow(1);
    c->txtStartNo->setText("3");
    c->cmdPbook->click();
    ASSERT_EQ(ui.sent.size(), 1u);
    EXPECT_EQ(ui.sent[0].how, "prompt");
    // A reference into the recorder's list, read in full before the next click adds another output
    // to it.
    const db::Cursor& lines = ui.sent[0].cursor;
    ASSERT_EQ(lines.rowCount(), 4);  // two empty rows, then the second and third entries
    EXPECT_EQ(lines.at(2, "slno").toInt(), 3);
    EXPECT_EQ(lines.at(3, "balance").toDecimal(), money("60.00"));
    EXPECT_EQ(s.integer("towhere"), 0);

    // The front page previews at once, where the lines went out as "prompt".
    c->cmdPbookAdd->click();
    ASSERT_EQ(ui.sent.size(), 2u);
    EXPECT_EQ(ui.sent[1].how, "preview");
    EXPECT_EQ(ui.sent[1].layout, "pbookadde");
    // the next output of the ledger previews as its button says, not as the pass-book did
    c->Navbuttons1->Command4->click();
    EXPECT_EQ(ui.sent.back().how, "preview");
    EXPECT_EQ(ui.sent.back().layout, "LEDGER");
}

TEST_F(CashScreen, ALongLedgerFetchesOnlyThePagesItShows)
{
    std::vector<L> lines;
    // The count is above kShortLedger, so the ledger is read in two steps, and processEvents()
    // below is needed before the row count and totals are complete.
    for (int i = 0; i < 3000; ++i)
        lines.push_back({.accode = kCash, .dr = "1.00", .desccode = kSavings});
    voucher({.dt = Date(2026, 5, 2), .lines = lines});
    auto c = open({kCash, schema::encodeTerms({{"accode", schema::Op::Eq, kCash}}), 0, "", "",
                   "", 2});  // row-wise: a row per line
    c->show();
    QApplication::processEvents();
    EXPECT_EQ(c->model->rowCount(), 3000);
    EXPECT_EQ(c->txtTotDebit->text(), "3,000.00");
    // The totals come from the rows, not from the details, so 3000 rows can be counted and summed
    // while at most two pages of details are read.
    EXPECT_LE(c->state().pages().pagesFetched(), 2u);
    // Jumping to the last row may fetch the pages around it but not those in between; a limit of 4
    // would be broken if the grid walked through the ledger.
    c->grid->setCurrentRow(2999);
    QApplication::processEvents();
    EXPECT_EQ(text(*c, 2999, 8), "3,000.00");
    EXPECT_LE(c->state().pages().pagesFetched(), 4u);
}

TEST_F(CashScreen, TheMenuOpensTheLedgerThroughTheHeadList)
{
    // The flags are gathered over the whole menu because the order of entries is not part of the
    // test. Each "replist" entry met must carry "LEDGER" as its first argument.
    bool ledger = false, sub = false;
    for (const auto& e : screens.menuEntries()) {
        if (e.screen == "replist") {
            ledger = true;
            ASSERT_FALSE(e.args.empty());
            EXPECT_EQ(e.args[0], Value("LEDGER"));
        }
        sub = sub || e.screen == "subledger";
    }
    EXPECT_TRUE(ledger);
    EXPECT_TRUE(sub);
    EXPECT_TRUE(screens.has("cash"));
    EXPECT_TRUE(screens.has("subledger"));
}

TEST_F(CashScreen, TheVoucherNumberShowsAsClerksReadIt)
{
    // Kept in a named string because the voucher line below takes a char pointer into it.
    const std::string rc5 = NumberParts{"RC-", 5, ""}.text();  // as the voucher form stores it
    voucher({.dt = Date(2026, 4, 10),
             .lines = {{.accode = kSavings, .acno = kRama, .cr = "100.00"}},
             .no = rc5.c_str()});
    auto c = open({kRama, ramaFilter()});
    ASSERT_TRUE(c);
    ASSERT_EQ(c->model->rowCount(), 1);
    EXPECT_EQ(text(*c, 0, 5), "RC-5");
}

TEST_F(CashScreen, ALongLedgerShowsItsFirstRowsAtOnceAndTheRestAfter)
{
    // Fifty lines over the limit for a short ledger, so the screen must show a first part and read
    // the rest later.
    const int lines = int(kShortLedger) + 50;
    std::vector<L> ls;
    for (int i = 0; i < lines; ++i)
        ls.push_back({.accode = kCash, .cr = "0.10", .desccode = kSavings});
    voucher({.dt = Date(2026, 5, 2), .lines = ls});
    // Index 2 is the opening balance, here 1.00 on the debit side, and index 6 asks for a row per
    // line.
    auto args = std::vector<Value>{kCash, schema::encodeTerms({{"accode", schema::Op::Eq, kCash}}),
                                   Value(money("-1.00")), "", "", "", 2};
    RecordingUi ui;
    auto c = open(args);
    c->show();
    // the first rows with their balances; the totals wait for the rest
    ASSERT_EQ(c->model->rowCount(), int(kFirstRows));
    // Each line adds 0.10: -1.00 + 0.10 = -0.90, shown as 0.90 D. The last of the first rows shows
    // 19.00, which fits 200 rows: 200 x 0.10 - 1.00.
    EXPECT_EQ(text(*c, 0, 8), "0.90");
    EXPECT_EQ(text(*c, 0, 9), "D");
    EXPECT_EQ(text(*c, int(kFirstRows) - 1, 8), "19.00");
    EXPECT_EQ(c->txtTotCredit->text(), "");
    EXPECT_EQ(c->txtClosing->text(), "");
    EXPECT_EQ(c->txtOpening->text(), "1.00");
    c->grid->setCurrentRow(7);
    // The rest of the ledger is read from the event loop; until this call the grid holds
    // kFirstRows rows and the total boxes stay empty.
    QApplication::processEvents();
    ASSERT_EQ(c->model->rowCount(), lines);
    EXPECT_EQ(c->grid->currentRow(), 7);  // the clerk's row stays current
    EXPECT_EQ(text(*c, lines - 1, 8), "204.00");
    // 2050 lines of 0.10 make 205.00, and the opening of -1.00 brings the closing to 204.00 on the
    // credit side.
    EXPECT_EQ(c->txtTotCredit->text(), "205.00");
    EXPECT_EQ(c->txtTotDebit->text(), "0.00");
    EXPECT_EQ(c->txtClosing->text(), "204.00");
    EXPECT_EQ(c->txtClSide->text(), "CR");

    // a rebuild returns to a row beyond the first ones once they are all read
    c->state().lastrec = size_t(lines) - 3;
    // lastrec counts from 1, so lines - 3 means grid row lines - 4. That row is not among the
    // first ones, so the grid waits on row 0 and moves there once the rest is in.
    c->sql();
    EXPECT_EQ(c->grid->currentRow(), 0);
    QApplication::processEvents();
    EXPECT_EQ(c->grid->currentRow(), lines - 4);

    // an output asked for before the rest is read prints the whole ledger
    c->sql();
    // No events are processed between the rebuild and the click, so the output has to complete the
    // ledger itself. The cursor's row count and clbal show that it did.
    c->Navbuttons1->Command4->click();
    ASSERT_FALSE(ui.sent.empty());
    EXPECT_EQ(ui.sent.back().layout, "HLEDG");
    EXPECT_EQ(ui.sent.back().cursor.rowCount(), lines);
    EXPECT_EQ(ui.sent.back().values.at("clbal"), Value(money("204.00")));
    // The reading that was still pending must not add the rows a second time or alter the closing.
    QApplication::processEvents();
    EXPECT_EQ(c->model->rowCount(), lines);
    EXPECT_EQ(c->txtClosing->text(), "204.00");
}
