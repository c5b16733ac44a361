/*
 * Drives the receipt voucher screen through key presses, clicks and direct calls on its line
 * model, then checks the widgets, the grid and the rows stored in the year's database. The tests
 * share one helper that owns the sample company, the session, the handoff hooks and the open
 * screen. Hooks and session settings are put in place before the screen is opened. Keys go to
 * whatever widget has the focus, so the tests assert the focus wherever a wrong place would send
 * later typing astray.
 */
#include "VoucherFixture.h"

#include "balances/Balances.h"
#include "testkit/AccessKey.h"

#include "kanpad/transliterate.h"
#include "receipt/Receipt.h"
#include "receipt/ReceiptRules.h"
#include "voucher/Accounts.h"

#include <QApplication>
#include <QTest>

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

// The order of the members matters: the session reference is bound from the fixture above it, and
// the Receipt stands last so that it is destroyed before the handoffs, the registry and the
// session it was built with.
struct Screen {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ui::ScreenRegistry screens;
    VoucherHandoffs handoffs;
    std::unique_ptr<Receipt> r;

    Screen()
    {
        makeBooks(s);
        // A fixed day makes the dates predictable: a new voucher offers 15/06/2026, and the lock
        // date test counts from the same day.
        s.setGlobal("today", Date(2026, 6, 15));
    }
    // Without an id the screen opens with no voucher chosen; with one it shows that stored
    // voucher. The new Receipt is built first and the assignment then destroys the earlier one, so
    // references and widget pointers from a previous open() must not be used afterwards.
    Receipt& open(const Value& lp = {})
    {
        r = std::make_unique<Receipt>(
            s, screens, handoffs,
            [](const std::string& roman) { return kanpad::transliterateTrimmed(roman); }, lp);
        r->show();
        // Qt reports a focus widget only for the active window, so without this step and the event
        // processing after it the key helpers could have no widget to type into.
        QApplication::setActiveWindow(r.get());
        QApplication::processEvents();
        return *r;
    }
    // Keys as a clerk types them, each to the widget that has the focus.
    void type(const QString& text)
    {
        // The focus widget is asked for again at each character, because a key can open a cell
        // editor that takes the focus. Only Latin-1 text can be typed this way; toLatin1() gives 0
        // for other characters.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // Without text this is a bare Return, which takes what the field offers or leaves it empty and
    // moves on.
    void enter(const QString& text = {})
    {
        type(text);
        key(Qt::Key_Return);
    }
    std::string lastMessage()
    {
        // Messages pile up in the prompter and are not cleared between steps, so the last one may
        // stem from an earlier action. An empty string means that nothing has been shown.
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
    // Reads the model's display text, so an amount still being typed in an open cell does not show
    // here.
    QString cell(int row, int column)
    {
        return r->linesModel().data(r->linesModel().index(row, column), Qt::DisplayRole)
            .toString();
    }
};

}  // namespace

// A full round trip: the voucher is entered in the order in which the focus moves, saved, and
// opened again by its id to compare the screen and the stored rows with what was typed.
TEST(ReceiptScreen, AReceiptTypedWithTheKeyboardAloneIsSavedAndReopened)
{
    Screen t;
    Receipt& r = t.open();
    EXPECT_EQ(r.windowTitle(), "RCPT/PAY/ADJ.  VOUCHER ENTRY SCREEN");
    EXPECT_TRUE(widgets::accessKeyClashes(&r).empty());
    EXPECT_TRUE(widgets::strayAmpersands(&r).empty());
    EXPECT_EQ(QApplication::focusWidget(), r.Txtbtns1->cmdAdd);
    // The same button adds and saves: outside editing it starts a new voucher, and while one is
    // being edited it saves it.
    t.key(Qt::Key_Return);  // Add
    ASSERT_TRUE(r.form().addmode());
    EXPECT_EQ(QApplication::focusWidget(), r.Allmastcombo1);
    EXPECT_EQ(r.Allmastcombo1->currentText(), "RECEIPT");
    EXPECT_FALSE(r.Allmastcombo2->isVisible());  // one bill type
    t.enter();  // the kind
    EXPECT_EQ(QApplication::focusWidget(), r.Datecontrol1->txtdt);
    EXPECT_EQ(r.Datecontrol1->txtdt->text(), "15/06/2026");
    t.enter();  // the date
    t.enter();  // the branch
    ASSERT_EQ(QApplication::focusWidget(), r.grdVvoucher);

    // T makes a TO line, whose amount goes into Credit; B further down makes a BY line with its
    // amount in Debit. The side therefore decides which amount column the cursor stops at.
    t.enter("T");
    t.enter("SAVINGS");
    EXPECT_EQ(t.cell(0, LinesModel::Head), "SAVINGS BANK DEPOSITS");
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::Account);  // no sub head
    // Only the number is typed. The head chosen before supplies the prefix, so 1 under SAVINGS
    // becomes SB-1.
    t.enter("1");
    EXPECT_EQ(t.cell(0, LinesModel::Account), "SB-1");
    EXPECT_EQ(t.cell(0, LinesModel::Name), "RAMA BHAT");
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::Credit);  // a TO line
    t.enter("1250.50");
    EXPECT_EQ(r._textbox2->text(), "1,250.50");
    // One credit of 1,250.50 stands against no debit, so the whole amount is still open. The cash
    // debit below brings the difference to 0.00.
    EXPECT_EQ(r.txtDifference->text(), "1,250.50");
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::Remarks);
    t.enter("FIRST DEPOSIT");
    EXPECT_EQ(t.cell(0, LinesModel::Remarks), "FIRST DEPOSIT");
    ASSERT_EQ(r.grdVvoucher->currentIndex().row(), 1);  // a new line
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::Side);
    t.enter("B");
    t.enter("CASH");
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::Debit);
    t.enter();  // the amount offered is the difference
    EXPECT_EQ(t.cell(1, LinesModel::Debit), "1,250.50");
    EXPECT_EQ(r.txtDifference->text(), "0.00");
    t.enter();  // no remarks
    t.enter();  // the empty new line: on to the narration
    ASSERT_EQ(QApplication::focusWidget(), r.Jeditbox1);
    t.enter("BEING CASH RECEIVED");
    EXPECT_EQ(QApplication::focusWidget(), r.kannada->modienglish);
    t.enter("nagadu");
    // the cheque's number and date and the bank, which the slip prints
    ASSERT_EQ(QApplication::focusWidget(), r.txtPartybill);
    t.enter("004512");
    ASSERT_EQ(QApplication::focusWidget(), r.Pbilldt->txtdt);
    t.enter("12/06/2026");
    ASSERT_EQ(QApplication::focusWidget(), r.txtBank);
    t.enter("CANARA BANK KERUR");
    ASSERT_EQ(QApplication::focusWidget(), r.Txtbtns1->cmdAdd);
    t.key(Qt::Key_Return);  // Save
    ASSERT_FALSE(r.form().editmode()) << t.lastMessage();
    // The id is copied out now because the next open() destroys the Receipt that r refers to.
    int64_t lp = r.form().ebillmast().get("lp").toInt();
    EXPECT_EQ(r.SLNO1->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), r.Txtbtns1->cmdAdd);

    Receipt& again = t.open(Value(lp));
    EXPECT_EQ(again.form().vvoucher().rowCount(), 2);
    EXPECT_EQ(t.cell(0, LinesModel::Side), "TO");
    EXPECT_EQ(t.cell(0, LinesModel::Credit), "1,250.50");
    EXPECT_EQ(t.cell(1, LinesModel::Head), "CASH");
    EXPECT_EQ(again.Jeditbox1->toPlainText(), "BEING CASH RECEIVED");
    EXPECT_EQ(again.kannada->modienglish->text(), "nagadu");
    EXPECT_EQ(again._textbox1->text(), "1,250.50");
    EXPECT_EQ(again.SLNO1->text(), "1");
    EXPECT_EQ(t.s.year().scalar("SELECT count(*) FROM mwise WHERE lp = ?", {lp}).toInt(), 3);
    auto cheque = t.s.year().query("SELECT b.partybill, b.pbilldt, a.pname FROM billmast b "
                                   "JOIN billadd a ON a.lp = b.lp WHERE b.lp = ?",
                                   {lp});
    ASSERT_EQ(cheque.rowCount(), 1);
    // The leading zeros must survive, so the cheque number is compared as text and not as a
    // number. The date typed as 12/06/2026 is stored in the order year, month, day.
    EXPECT_EQ(trim(cheque.at(0, 0).toText()), "004512");
    EXPECT_EQ(cheque.at(0, 1).toText(), "2026-06-12");
    EXPECT_EQ(trim(cheque.at(0, 2).toText()), "CANARA BANK KERUR");
    EXPECT_EQ(again.txtPartybill->text(), "004512");
    EXPECT_EQ(again.Pbilldt->txtdt->text(), "12/06/2026");
    EXPECT_EQ(again.txtBank->text(), "CANARA BANK KERUR");
}

TEST(ReceiptScreen, APaymentWithALinkHeadAndARefusedLine)
{
    Screen t;
    Receipt& r = t.open();
    r.Txtbtns1->cmdAdd->click();
    r.Allmastcombo1->setFocus();
    t.type("P");  // the kind box finds PAYMENT
    EXPECT_EQ(r.form().VMASTERGRP, 2);
    // The bill type follows the kind: choosing PAYMENT changes the header that Add had set up,
    // without a further question.
    EXPECT_EQ(r.form().ebillmast().get("billtype").toInt(), 12);
    r.grdVvoucher->setFocus();
    r.grdVvoucher->setCurrentIndex(r.linesModel().index(0, LinesModel::Side));
    t.enter("B");
    // A link head stops at the sub head column, where SAVINGS in the test above went straight on
    // to the account.
    t.enter("LOAN INTEREST");
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::SubHead);
    t.enter("SURETY");
    t.enter("2");
    // For a link head the account prefix comes from the sub head: SURETY gives SL-, and typing 2
    // then gives SL-2.
    EXPECT_EQ(t.cell(0, LinesModel::SubHead), "SL-");
    EXPECT_EQ(t.cell(0, LinesModel::Account), "SL-2");
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::Debit);
    // A refused amount leaves the cursor in the same cell, so the 75 typed next lands in Debit and
    // not in the remarks.
    t.enter("-5");
    EXPECT_EQ(t.lastMessage(), "An amount is never negative: enter it on the other side.");
    EXPECT_EQ(r.grdVvoucher->currentIndex().column(), LinesModel::Debit);  // stays
    t.enter("75");
    t.enter();  // no remarks
    t.enter("T");
    t.enter("CASH");
    // The bare Return takes the offered difference. The debit is 75.00 and this is a TO line, so
    // 75.00 goes into Credit.
    t.enter();
    EXPECT_EQ(t.cell(1, LinesModel::Credit), "75.00");
    t.enter();
    EXPECT_FALSE(r.dirty);
    r.Txtbtns1->cmdAdd->click();
    ASSERT_FALSE(r.form().editmode()) << t.lastMessage();
    EXPECT_TRUE(r.dirty);  // saved: a ledger that opened the screen rebuilds when it closes
    auto c = t.s.year().query("SELECT accode, achead, acno, dr FROM voucher WHERE lp = ? "
                              "ORDER BY id",
                              {r.form().ebillmast().get("lp")});
    ASSERT_EQ(c.rowCount(), 2);
    // In the stored line accode holds the link head itself, achead the sub head under it, and acno
    // the account, which belongs to the sub head.
    EXPECT_EQ(c.at(0, 0).toInt(), kLoanInterest);
    EXPECT_EQ(c.at(0, 1).toInt(), kLoans);
    EXPECT_EQ(c.at(0, 2).toInt(), kLoan2);
}

TEST(ReceiptScreen, TheLockDateAndTheFillButtonOnTheScreen)
{
    Screen t;
    std::vector<int> filled;
    t.handoffs.autofillnew = [&](VoucherForm&, const AutoFillCall& call) {
        filled.push_back(call.vrecno);
    };
    t.s.setGlobal("dintcalsys", 1);
    // The lock includes its own day: with the lock on the 15th, the offered date of 15/06/2026 is
    // refused and 16/06/2026 is the first that can be saved.
    t.s.setGlobal("daddlockdt", Date(2026, 6, 15));
    Receipt& r = t.open();
    r.Txtbtns1->cmdAdd->click();
    r.grdVvoucher->setFocus();
    r.grdVvoucher->setCurrentIndex(r.linesModel().index(0, LinesModel::Side));
    t.enter("T");
    t.enter("SURETY");
    EXPECT_FALSE(r.Command1->isVisible());
    t.enter("1");
    EXPECT_TRUE(r.Command1->isVisible());  // a loan's credit in a receipt
    t.key(Qt::Key_F2);
    EXPECT_EQ(filled, std::vector<int>{1});
    // after the fill the cash line stands last and balances the voucher
    int last = r.form().vvoucher().rowCount() - 1;
    EXPECT_EQ(r.form().vvoucher().get(last, "accode").toInt(), 0);  // nothing to balance yet
    r.form().vvoucher().set(0, "cr", money("10.00"));
    r.grdVvoucher->setCurrentIndex(r.linesModel().index(0, LinesModel::Account));
    r.fill();
    auto& l = r.form().vvoucher();
    ASSERT_EQ(filled.size(), 2u);
    // The cash line is looked up by its head and not by a fixed row. The -1 stays if there is
    // none, and the assertion below stops the test before it is used as an index.
    int cash = -1;
    for (int row = 0; row < l.rowCount(); ++row)
        if (l.get(row, "accode").toInt() == kCash)
            cash = row;
    ASSERT_GE(cash, 0);
    EXPECT_EQ(l.get(cash, "dr").toDecimal(), money("10.00"));
    EXPECT_EQ(t.cell(cash, LinesModel::Side), "BY");
    EXPECT_EQ(r._textbox1->text(), "10.00");
    r.Txtbtns1->cmdAdd->click();
    EXPECT_EQ(t.lastMessage(), "Entry Restricted for dt lesser than or equal to 15/06/2026");
    // A refused save keeps the voucher in add mode and puts the focus on the date, so the entry is
    // not lost and only the date has to be corrected.
    EXPECT_TRUE(r.form().addmode());
    EXPECT_EQ(QApplication::focusWidget(), r.Datecontrol1->txtdt);
    r.Datecontrol1->txtdt->setText("16/06/2026");
    r.Txtbtns1->cmdAdd->click();
    EXPECT_FALSE(r.form().editmode()) << t.lastMessage();

    r.grdVvoucher->setCurrentIndex(r.linesModel().index(0, LinesModel::Account));
    r._commandbutton1->click();  // the loan ledger card is not there yet
    EXPECT_EQ(t.lastMessage(), "The loan ledger card (hloan) is not available yet.");
    r._commandbutton2->click();
    EXPECT_EQ(t.lastMessage(), "The auto-fill remarks is not available yet.");
}

TEST(ReceiptScreen, IsOnTheMenuAndOpensByItsSource)
{
    Screen t;
    registerReceiptScreen(t.screens, t.handoffs, {});
    ASSERT_TRUE(t.screens.has("receipt"));
    bool onMenu = false;
    for (const auto& e : t.screens.menuEntries())
        onMenu = onMenu || e.screen == "receipt";
    EXPECT_TRUE(onMenu);
    // The source table holds the same name under which the screen is registered, so a name read
    // from there can be used to open it.
    EXPECT_EQ(t.s.year().scalar("SELECT fname FROM source WHERE source = 100").toText(),
              "receipt");
    std::unique_ptr<QWidget> w(t.screens.open("receipt", t.s, nullptr, {}));
    EXPECT_NE(dynamic_cast<Receipt*>(w.get()), nullptr);

    // as the ledgers' drill-down opens it: on the voucher of the id given
    Form f(t.s);
    // The voucher is made and saved through the form alone, without a screen: a payment of 10.00
    // with salaries on the debit side and cash on the credit side. The screen opened on its id
    // must then show PAYMENT and two lines.
    f.start(2, Date(2026, 6, 15));
    f.line(kSalaries, 0, "10.00", "0");
    f.line(kCash, 0, "0", "10.00");
    ASSERT_TRUE(f.save());
    std::unique_ptr<QWidget> on(t.screens.open("receipt", t.s, nullptr, {Value(f.lp())}));
    auto* r = dynamic_cast<Receipt*>(on.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->form().ebillmast().get("lp").toInt(), f.lp());
    EXPECT_EQ(r->Allmastcombo1->currentText(), "PAYMENT");
    EXPECT_EQ(r->form().vvoucher().rowCount(), 2);
}

TEST(ReceiptScreen, CellsThatDoNotApplyAndTheAccountsOfTheHead)
{
    Screen t;
    Receipt& r = t.open();
    std::vector<std::pair<int64_t, std::string>> asked;
    // Takes the place of the account list: it records the head and the typed text it was asked
    // with and always answers SB-2.
    r.linesModel().pickAccount = [&](int64_t head, const std::string& typed) {
        asked.emplace_back(head, typed);
        return kSb2;
    };
    r.Txtbtns1->cmdAdd->click();
    auto& m = r.linesModel();
    EXPECT_TRUE(m.editableAt(0, LinesModel::Head));
    EXPECT_FALSE(m.editableAt(0, LinesModel::Account));  // no head yet
    EXPECT_FALSE(m.editableAt(0, LinesModel::Name));
    // The head is typed in small letters and by its first word only, and is still found.
    ASSERT_TRUE(m.enter(0, LinesModel::Head, "savings"));
    EXPECT_FALSE(m.editableAt(0, LinesModel::SubHead));  // not a link head
    // An unknown number is not refused outright. The list is asked with the head and the typed 99,
    // and the account it returns is put into the line.
    ASSERT_TRUE(m.enter(0, LinesModel::Account, "99"));  // no such number: the head's list
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::pair<int64_t, std::string>{kSavings, "99"}));
    EXPECT_EQ(t.cell(0, LinesModel::Account), "SB-2");
    ASSERT_TRUE(m.choose(0, LinesModel::Account));  // F4: the whole list
    EXPECT_EQ(asked.back().second, "");
    // A line with pt set to 1 keeps its amounts closed on both sides, and enter() refuses them
    // too. Its remarks stay open.
    r.form().vvoucher().set(0, "pt", 1);  // a line made by the program
    EXPECT_FALSE(m.editableAt(0, LinesModel::Debit));
    EXPECT_FALSE(m.editableAt(0, LinesModel::Credit));
    EXPECT_FALSE(m.enter(0, LinesModel::Credit, "5"));
    EXPECT_TRUE(m.editableAt(0, LinesModel::Remarks));
    EXPECT_FALSE(m.enter(0, LinesModel::Head, "NO SUCH HEAD"));
    EXPECT_EQ(t.lastMessage(), "There is no head named NO SUCH HEAD.");
    // The prepared answer counts from 0, so 1 picks the second head. It must be queued before
    // enter(), which asks the question at once.
    t.fx.prompter.rowChoices.push_back(1);  // "S" holds several heads: the second chosen
    ASSERT_TRUE(m.enter(0, LinesModel::Head, "S"));
    auto heads = headsNamed(t.s, "S");
    EXPECT_EQ(r.form().vvoucher().get(0, "accode").toInt(), heads.at(1, "accode").toInt());
}

TEST(ReceiptScreen, F6ChecksTheChequeOfTheCurrentLine)
{
    Screen t;
    // The value -1 can never be a row, so it shows that the hook has not been called.
    int checkedRow = -1;
    t.handoffs.chequeCheck = [&](VoucherForm& f) { checkedRow = f.vvoucher().current(); };
    Receipt& r = t.open();
    t.key(Qt::Key_Return);  // Add
    // Add leaves one blank line at row 0. The new line becomes row 1, which gives the test one
    // line without an account and one with.
    r.form().vvoucher().appendBlank();
    ASSERT_EQ(setHead(t.s, r.form().vvoucher(), 1, kSavings), "");
    ASSERT_EQ(setAccount(t.s, r.form().vvoucher(), 1, kSb1), "");
    // The lines went straight into the cursor, past the grid, so the screen is refreshed before
    // the grid is used.
    r.screenRefresh();
    r.grdVvoucher->setFocus();
    r.grdVvoucher->setCurrentIndex(r.linesModel().index(0, LinesModel::Head));
    t.key(Qt::Key_F6);
    EXPECT_EQ(checkedRow, -1);  // a line without an account has no cheque book
    r.grdVvoucher->setCurrentIndex(r.linesModel().index(1, LinesModel::Head));
    // The hook reads the cursor's current row, so this also proves that the cursor follows the
    // line selected in the grid.
    t.key(Qt::Key_F6);
    EXPECT_EQ(checkedRow, 1);
}

namespace {

// A line's stored figures, as "accode acno dr cr remarks".
std::vector<std::string> storedLines(Session& s, int64_t lp)
{
    std::vector<std::string> out;
    // Ordering by id keeps the lines in a fixed order, which the comparisons with whole lists
    // depend on.
    auto c = s.year().query("SELECT accode, acno, dr, cr, remarks FROM voucher WHERE lp = ? "
                            "ORDER BY id",
                            {lp});
    // Amounts are stored as whole numbers with two decimals implied, so 43550 reads as 435.50. A
    // line without remarks ends in a space, which the expected strings must carry too.
    for (const auto& r : c.rows())
        out.push_back(fmt::format("{} {} {} {} {}", r[0].toInt(), r[1].toInt(),
                                  Decimal::fromUnits(r[2].toInt(), 2).toString(2),
                                  Decimal::fromUnits(r[3].toInt(), 2).toString(2),
                                  trim(r[4].toText())));
    return out;
}

}  // namespace

// The access key is pressed while a cell editor is still open, so each save must first take over
// what that cell holds. A lost last amount would show up in the stored lines or as an unbalanced
// voucher.
TEST(ReceiptScreen, FiveReceiptsInARowSavedByTheAccessKeyWhileACellIsOpen)
{
    Screen t;
    t.s.setGlobal("dintcalsys", 1);
    // the auto-fill of a loan: the principal due on the line and the interest beside it
    t.handoffs.autofillnew = [&](VoucherForm& f, const AutoFillCall& call) {
        auto& l = f.vvoucher();
        // The line number handed over counts from 1 and the cursor's rows from 0.
        int loan = call.vrecno - 1;
        EXPECT_EQ(setAmount(l, loan, false, money("400.00")), "");
        l.set(loan, "pt", 1);
        int interest = l.appendBlank();
        EXPECT_EQ(setHead(t.s, l, interest, kLoanInterest), "");
        // Interest is posted under a link head, so the sub head is set before the account that
        // belongs to it.
        EXPECT_EQ(setSubHead(t.s, l, interest, kLoans), "");
        EXPECT_EQ(setAccount(t.s, l, interest, kLoan1), "");
        EXPECT_EQ(setAmount(l, interest, false, money("35.50")), "");
        l.set(interest, "pt", 1);
    };
    Receipt& r = t.open();
    // One button serves as Add and as Save. This pointer and the lambdas using it are good only
    // until the screen is opened again further down.
    QPushButton* save = r.Txtbtns1->cmdAdd;
    std::vector<int64_t> saved;
    // An ASSERT inside a lambda leaves only the lambda, so after a failure here the test itself
    // goes on.
    auto begin = [&] {
        testkit::pressAccessKey(save);  // Add
        ASSERT_TRUE(r.form().addmode());
        t.enter();  // the kind
        t.enter();  // the date
        t.enter();  // the branch
        ASSERT_EQ(QApplication::focusWidget(), r.grdVvoucher);
    };
    auto end = [&] {
        // While a cell is open its editor has the focus and not the grid. This makes sure that the
        // save really meets unfinished typing.
        ASSERT_NE(QApplication::focusWidget(), r.grdVvoucher) << "no cell is being typed";
        testkit::pressAccessKey(save);
        ASSERT_FALSE(r.form().editmode()) << t.lastMessage();
        saved.push_back(r.form().ebillmast().get("lp").toInt());
    };
    // A null account is for heads such as CASH that have none; the cursor then goes straight to
    // the amount.
    auto line = [&](const char* side, const char* head, const char* account) {
        t.enter(side);
        t.enter(head);
        if (account)
            t.enter(account);
    };

    // 1: the balancing cash amount offered in its open cell
    begin();
    line("T", "SAVINGS", "1");
    t.enter("300");
    t.enter();  // no remarks
    line("B", "CASH", nullptr);
    ASSERT_EQ(r.txtDifference->text(), "300.00");  // the offer is not taken yet
    end();
    // 2: three lines, the last amount typed over the offer
    begin();
    line("T", "SAVINGS", "2");
    t.enter("150");
    t.enter();
    line("T", "FIXED", "1");
    t.enter("250.75");
    t.enter();
    line("B", "CASH", nullptr);
    // The amount equals the two credits, 150.00 + 250.75 = 400.75, and no Return follows it.
    t.type("400.75");
    end();
    // 3: the fill of a loan by F2, then a remark typed into the cash line
    begin();
    line("T", "SURETY", "1");
    t.key(Qt::Key_F2);
    // The loan is row 0 and the interest row 1, so the cash line that balances them comes at row 2
    // with 400.00 + 35.50 = 435.50.
    ASSERT_EQ(r.form().vvoucher().get(2, "accode").toInt(), kCash);
    ASSERT_EQ(r.grdVvoucher->currentIndex().row(), 2);
    while (r.grdVvoucher->currentIndex().column() < LinesModel::Remarks)
        t.key(Qt::Key_Right);
    t.type("PAID AT COUNTER");
    end();
    // 4 and 5: two lines each, the last one a debit to cash typed without Enter
    begin();
    // Here the cash debit comes first, and the amount left in the open cell is the 75.25 offered
    // as the savings credit.
    line("B", "CASH", nullptr);
    t.enter("75.25");
    t.enter();
    line("T", "SAVINGS", "1");
    end();
    begin();
    line("T", "SAVINGS", "2");
    t.enter("20");
    t.enter();
    line("B", "CASH", nullptr);
    t.type("20");
    end();

    ASSERT_EQ(saved.size(), 5u);
    std::vector<std::vector<std::string>> expected = {
        {"2001 3001 0.00 300.00 ", "100 0 300.00 0.00 "},
        {"2001 3002 0.00 150.00 ", "2004 3201 0.00 250.75 ", "100 0 400.75 0.00 "},
        {"2002 3101 0.00 400.00 ", "606 3101 0.00 35.50 ", "100 0 435.50 0.00 PAID AT COUNTER"},
        {"100 0 75.25 0.00 ", "2001 3001 0.00 75.25 "},
        {"2001 3002 0.00 20.00 ", "100 0 20.00 0.00 "},
    };
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(storedLines(t.s, saved[i]), expected[i]) << "voucher " << i + 1;
    // distinct numbers, following on in the receipt bill type's own series
    auto numbers = t.s.year().query("SELECT lp, noid, vcno, totdebit FROM billmast ORDER BY lp");
    ASSERT_EQ(numbers.rowCount(), 5);
    // Ids rise in the order of saving, so row i belongs to the i-th voucher saved and carries the
    // number i + 1.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(numbers.at(i, 0).toInt(), saved[size_t(i)]);
        EXPECT_EQ(numbers.at(i, 1).toInt(), 11) << "voucher " << i + 1;
        EXPECT_EQ(numbers.at(i, 2).toInt(), i + 1) << "voucher " << i + 1;
    }
    EXPECT_EQ(Decimal::fromUnits(numbers.at(2, 3).toInt(), 2), money("435.50"));

    // the second voucher's cash amount edited the same way: both sides, the last left open
    Receipt& again = t.open(Value(saved[1]));
    testkit::pressAccessKey(again.Txtbtns1->cmdEdit);
    ASSERT_TRUE(again.form().editmode());
    ASSERT_EQ(QApplication::focusWidget(), again.grdVvoucher);
    // The credit on row 1 goes from 250.75 to 300.00, so cash must rise from 400.75 to 450.00 to
    // match 150.00 + 300.00.
    again.grdVvoucher->setCurrentIndex(again.linesModel().index(1, LinesModel::Credit));
    t.enter("300");
    again.grdVvoucher->setCurrentIndex(again.linesModel().index(2, LinesModel::Debit));
    t.type("450");
    testkit::pressAccessKey(again.Txtbtns1->cmdAdd);
    ASSERT_FALSE(again.form().editmode()) << t.lastMessage();
    EXPECT_EQ(storedLines(t.s, saved[1]),
              (std::vector<std::string>{"2001 3002 0.00 150.00 ", "2004 3201 0.00 300.00 ",
                                        "100 0 450.00 0.00 "}));
    EXPECT_EQ(t.s.year().scalar("SELECT vcno FROM billmast WHERE lp = ?", {saved[1]}).toInt(),
              2);  // an edit keeps its number

    // the balance rows follow every saved line
    const Date after(2026, 6, 16);
    // Each balance adds up over the vouchers: SB-1 has 300.00 + 75.25 and SB-2 has 150.00 + 20.00.
    // The fixed deposit shows 300.00, so the edit replaced the old 250.75 and was not added to it.
    EXPECT_EQ(balances::clsubbal(t.s, kSb1, after, kSavings), money("375.25"));
    EXPECT_EQ(balances::clsubbal(t.s, kSb2, after, kSavings), money("170.00"));
    EXPECT_EQ(balances::clsubbal(t.s, kFd1, after, kFixed), money("300.00"));
    EXPECT_EQ(balances::clsubbal(t.s, kLoan1, after, kLoans), money("400.00"));
    EXPECT_EQ(balances::clsubbal(t.s, kLoan1, after, kLoanInterest), money("35.50"));
    // Debits count as negative: 300.00 + 450.00 + 435.50 + 75.25 + 20.00 = 1,280.75 of cash
    // received.
    EXPECT_EQ(balances::opbal(t.s, kCash, after), money("-1280.75"));
}

TEST(ReceiptScreen, CopyTakesTheChosenVouchersLinesIntoTheNewOne)
{
    Screen t;
    // The hook captures this by reference, so its answer can change between calls. Zero stands for
    // a list closed without a choice.
    int64_t chosen = 0;
    std::vector<int64_t> askedKinds;
    t.handoffs.cloner = [&](VoucherForm& f) {
        askedKinds.push_back(f.ebillmast().get("vctype").toInt());
        return chosen;
    };
    Receipt& r = t.open();
    QPushButton* save = r.Txtbtns1->cmdAdd;
    EXPECT_FALSE(r.cmdClone->isEnabled());  // only while a voucher is added
    testkit::pressAccessKey(save);  // Add
    t.enter();  // the kind
    t.enter();  // the date
    t.enter();  // the branch
    t.enter("T");
    t.enter("SAVINGS");
    t.enter("1");
    t.enter("1250.50");
    t.enter("FIRST DEPOSIT");
    t.enter("B");
    t.enter("CASH");
    t.enter();  // the difference
    t.enter();  // no remarks
    t.enter();  // on to the narration
    ASSERT_EQ(QApplication::focusWidget(), r.Jeditbox1);
    // The narration is left without Return as well, so the save must take its text from the field
    // that still has the focus.
    t.type("BEING CASH RECEIVED");
    testkit::pressAccessKey(save);
    ASSERT_FALSE(r.form().editmode()) << t.lastMessage();
    const int64_t first = r.form().ebillmast().get("lp").toInt();

    testkit::pressAccessKey(save);  // Add
    ASSERT_TRUE(r.form().addmode());
    ASSERT_TRUE(r.cmdClone->isEnabled());
    testkit::pressAccessKey(r.cmdClone);  // closed without a choice: nothing changes
    EXPECT_EQ(askedKinds, std::vector<int64_t>{1});
    EXPECT_EQ(t.cell(0, LinesModel::Head), "");
    chosen = first;
    testkit::pressAccessKey(r.cmdClone);
    EXPECT_EQ(t.cell(0, LinesModel::Head), "SAVINGS BANK DEPOSITS");
    EXPECT_EQ(t.cell(0, LinesModel::Account), "SB-1");
    EXPECT_EQ(r.txtDifference->text(), "0.00");
    EXPECT_EQ(r.Jeditbox1->toPlainText(), "BEING CASH RECEIVED");
    testkit::pressAccessKey(save);
    ASSERT_FALSE(r.form().editmode()) << t.lastMessage();
    const int64_t second = r.form().ebillmast().get("lp").toInt();
    ASSERT_NE(second, first);
    EXPECT_EQ(storedLines(t.s, second), storedLines(t.s, first));
    // Two empty lists would also compare equal, so the count proves that lines were stored at all.
    EXPECT_EQ(storedLines(t.s, second).size(), 2u);
    // The narration lives in a table of its own, so the copy needs its own row under the new id.
    auto nar = t.s.year().query("SELECT naration FROM nar WHERE lp = ?", {second});
    ASSERT_EQ(nar.rowCount(), 1);
    EXPECT_EQ(trim(nar.at(0, 0).toText()), "BEING CASH RECEIVED");
}
