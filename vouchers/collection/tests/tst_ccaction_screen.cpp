/*
 * Drives the collection and return windows through their Qt widgets, as a clerk would, and checks
 * what the boxes show against what the books hold afterwards. Each test works on a `Screen` of its
 * own, which fills the books with charge slabs and settings before a window opens; the return
 * tests build their dialog directly on its session. Messages are read back from the fixture's
 * prompter. One toolbar button both starts a record and saves it, so a test clicks `cmdAdd` once
 * before the typing and once after.
 */
#include "CollectionFixture.h"
#include "collection/CcAction.h"
#include "collection/CcReturn.h"

#include "kanpad/transliterate.h"
#include "pickers/ChkFind.h"
#include "pickers/NumberSearch.h"
#include "ledger/CashLedger.h"
#include "testkit/AccessKey.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

// The window is declared last and so destroyed first, while the session, the screen registry and
// the handoffs given to it still exist.
struct Screen {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ui::ScreenRegistry screens;
    VoucherHandoffs handoffs;
    std::unique_ptr<CcAction> w;

    Screen()
    {
        makeCollectionBooks(s);
        // An upper limit of 0 leaves a slab open-ended, so these three answer any amount above 0.
        // No slab is stored for the other charges, which therefore come to 0.
        slab(s, kCommissionSlab, "0", 1, "0", 0, "50");
        slab(s, kCommissionPercentSlab, "0", 1, "0", 0, "0.1");
        slab(s, kPostageSlab, "0", 1, "0", 0, "15");
        storeSetting(s, kServiceTaxSetting, 'N', Decimal::fromString("12.36"));
    }
    // Opening again destroys the previous window, so a reference from an earlier call must not be
    // used afterwards; anything needed from the old window has to be read while the argument is
    // being built.
    CcAction& open(const Value& lp = {})
    {
        w = std::make_unique<CcAction>(
            s, screens, handoffs,
            [](const std::string& roman) { return kanpad::transliterateTrimmed(roman); }, lp);
        w->show();
        // `QApplication::focusWidget()` answers only for an active window, so the tests that check
        // or type into the focused widget depend on this and on the events being processed.
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        return *w;
    }
    // A choice in a box as the clerk confirms it.
    static void pick(QComboBox* box, int64_t code)
    {
        // `findData` gives -1 for a code the box does not hold. The assertion then leaves only
        // this helper, not the calling test, which goes on with the choice unmade.
        int at = box->findData(QVariant::fromValue<qlonglong>(code));
        ASSERT_GE(at, 0) << box->objectName().toStdString() << " lacks " << code;
        box->setCurrentIndex(at);
        // Qt emits `activated` for a user's choice but not for `setCurrentIndex`, so it is sent by
        // hand to reach what the window does on a confirmed choice.
        emit box->activated(at);
    }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
};

}  // namespace

TEST(CcActionScreen, AnInstrumentIsFoundRealisedAndSaved)
{
    Screen t;
    instrument(t.s, 1, "OC-1", kOutward, "10000");
    instrument(t.s, 2, "OC-2", kOutward, "300");
    CcAction& w = t.open();
    EXPECT_EQ(w.windowTitle(), "");  // no instrument shown
    EXPECT_TRUE(t.fx.prompter.shown.empty()) << t.lastMessage();  // every head is set
    EXPECT_FALSE(w.txtNoid->isVisible());
    EXPECT_FALSE(w._commandbutton2->isVisible());
    EXPECT_TRUE(w.cmdTemplate->isVisible());  // the toolbar's template button stays

    w.Txtbtns1->cmdAdd->click();
    ASSERT_TRUE(w.form().addmode());
    // The numbers are listed only once a bill type is chosen: none here, then both pending outward
    // instruments after the two picks below.
    EXPECT_EQ(w.cmbCcNo->count(), 0);
    Screen::pick(w.cmbVcType, kOutward);
    Screen::pick(w.cmbBillTypes, kOutward + 10);
    ASSERT_EQ(w.cmbCcNo->count(), 2);
    EXPECT_EQ(w.cmbCcNo->itemText(0), "OC-1");
    Screen::pick(w.cmbCcNo, 1);
    EXPECT_EQ(w.windowTitle(), "PENDING");
    w.cmdFind->click();
    // The charges on 10,000: commission 50 + 0.1% = 60.00, tax 12.36% of 60 = 7.416, rounded to
    // 7.42, and postage 15. The net amount is 10,000 - 60 - 7.42 - 15 = 9,917.58.
    EXPECT_EQ(w.txtAmt->text(), "10000.00");
    EXPECT_EQ(w.txtcommission->text(), "60.00");
    EXPECT_EQ(w.txtTax->text(), "7.42");
    EXPECT_EQ(w.txtNetAmt->text(), "9917.58");
    EXPECT_EQ(w.txtDrPartyName->text(), "RAMA BHAT");
    EXPECT_EQ(w.txtCrPartyName->text(), "SITA DEVI");
    EXPECT_EQ(w.cmbDrAcHead->currentText(), "SAVINGS BANK DEPOSITS");

    // A net amount that disagrees with the charges, 9,900 against 9,917.58, must stop the
    // realisation before it adds lines, so the voucher keeps its single row. `setText` does not
    // emit `editingFinished`, hence the explicit signal.
    w.txtNetAmt->setText("9900.00");
    emit w.txtNetAmt->editingFinished();
    w.cmdRealisation->click();
    EXPECT_EQ(t.lastMessage(), kCheckNetAmount);
    EXPECT_EQ(w.form().vvoucher().rowCount(), 1);

    // the postage typed over: the net amount follows
    w.txtPostage->setText("20.00");
    emit w.txtPostage->editingFinished();
    // The typed postage replaces the slab's 15 and the net amount is worked out afresh, dropping
    // the 9,900 typed before: 10,000 - 60 - 7.42 - 20 = 9,912.58.
    EXPECT_EQ(w.txtNetAmt->text(), "9912.58");
    w.cmdRealisation->click();
    ASSERT_EQ(w.form().vvoucher().rowCount(), 6);
    EXPECT_EQ(w._textbox1->text(), "10,000.00");
    EXPECT_EQ(w._textbox2->text(), "10,000.00");
    EXPECT_EQ(QApplication::focusWidget(), w.Txtbtns1->cmdAdd);
    w.Txtbtns1->cmdAdd->click();  // Save
    ASSERT_FALSE(w.form().editmode()) << t.lastMessage();
    // After the save the window shows the stored state of the instrument: the title follows its
    // latest action, now 7, and Find is disabled.
    EXPECT_EQ(w.windowTitle(), "REALISED");
    EXPECT_FALSE(w.cmdFind->isEnabled());
    EXPECT_EQ(w.txtPostage->text(), "20.00");  // the closing row shown
    EXPECT_EQ(w.cmbCcNo->currentText(), "OC-1");
    EXPECT_EQ(latestCode(t.s, 1), 7);

    // opened again on the voucher, as NAVFORM opens it
    CcAction& again = t.open(Value(w.form().ebillmast().get("lp")));
    EXPECT_EQ(again.windowTitle(), "REALISED");
    EXPECT_EQ(again.txtNetAmt->text(), "9912.58");
}

TEST(CcActionScreen, SaveByItsAccessKeyTakesTheRemarkStillBeingTyped)
{
    Screen t;
    instrument(t.s, 1, "OC-1", kOutward, "10000");
    CcAction& w = t.open();
    testkit::pressAccessKey(w.Txtbtns1->cmdAdd);
    ASSERT_TRUE(w.form().addmode());
    Screen::pick(w.cmbVcType, kOutward);
    Screen::pick(w.cmbBillTypes, kOutward + 10);
    Screen::pick(w.cmbCcNo, 1);
    w.cmdFind->click();
    w.cmdRealisation->click();
    ASSERT_GT(w.form().vvoucher().rowCount(), 1) << t.lastMessage();
    w.grdVvoucher->setFocus();
    w.grdVvoucher->setCurrentIndex(w.linesModel().index(0, LinesModel::Remarks));
    // The focused widget is looked up for each character, because the first key opens the cell's
    // editor and the rest must go to that editor instead of the grid.
    for (char c : std::string("CLEARED"))
        QTest::keyClick(QApplication::focusWidget(), c);
    ASSERT_NE(QApplication::focusWidget(), w.grdVvoucher);  // the remark is being typed
    // An access key triggers a Qt button without giving it the focus, so the editor is not closed
    // by losing focus. The save itself has to take in the text still being typed.
    testkit::pressAccessKey(w.Txtbtns1->cmdAdd);
    ASSERT_FALSE(w.form().editmode()) << t.lastMessage();
    int64_t lp = w.form().ebillmast().get("lp").toInt();
    EXPECT_EQ(trim(t.s.year()
                       .scalar("SELECT remarks FROM voucher WHERE lp = ? AND id = 1", {lp})
                       .toText()),
              "CLEARED");
}

TEST(CcActionScreen, ReturnOpensTheDialogForTheFoundInstrumentAndDropsTheEntry)
{
    Screen t;
    instrument(t.s, 10, "IC-1", kInward, "5000");
    // OC-9 is IC-1 passed on: its parent and its base are both 10.
    instrument(t.s, 11, "OC-9", kOutward, "5000", 10, 10);
    CcAction& w = t.open();
    std::optional<ActionIds> opened;
    // The hook records the ids in place of opening the dialog, so the test can go on without a
    // second window.
    w.openReturn = [&](const ActionIds& ids) { opened = ids; };
    w.Txtbtns1->cmdAdd->click();
    // Nothing has been found yet, so the button must only show its message and leave the hook
    // uncalled.
    w.cmdReturn->click();
    EXPECT_EQ(t.lastMessage(), kFindFirst);
    EXPECT_FALSE(opened);

    Screen::pick(w.cmbVcType, kInward);
    Screen::pick(w.cmbBillTypes, kInward + 10);
    Screen::pick(w.cmbCcNo, 10);
    w.cmdFind->click();
    w.cmdReturn->click();
    ASSERT_TRUE(opened);
    // The clerk chose 10, but the action falls on the instrument it was passed on as, 11, with 10
    // as both parent and base.
    EXPECT_EQ(opened->mast, 11);
    EXPECT_EQ(opened->parent, 10);
    EXPECT_EQ(opened->base, 10);
    EXPECT_FALSE(w.form().editmode());  // the pending entry reverted
}

TEST(CcActionScreen, MissingChargeHeadsAreReportedAtOpening)
{
    Screen t;
    // A head of 0 counts as not set. The settings are changed before the window opens because the
    // heads are checked at opening; the other heads keep their values, so exactly two messages
    // appear, commission before postage.
    storeSetting(t.s, kCommissionHeadSetting, 'N', 0);
    storeSetting(t.s, kPostageHeadSetting, 'N', 0);
    t.open();
    ASSERT_EQ(t.fx.prompter.shown.size(), 2u);
    EXPECT_EQ(t.fx.prompter.shown[0].text, "Set the Commission Account Head");
    EXPECT_EQ(t.fx.prompter.shown[0].title, "CC");
    EXPECT_EQ(t.fx.prompter.shown[1].text, "Set the Postage Account Head");
}

TEST(CcReturnScreen, AReturnIsTypedAndSaved)
{
    Screen t;
    instrument(t.s, 5, "OB-1", kOwnBranch, "1000");
    CcReturn d(t.s, 0, {5, 5, 0});
    d.show();
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "CC Return");
    d.Txtbtns1->cmdAdd->click();
    ASSERT_TRUE(d.bar().addmode());
    // A new return is already dated the working date, so the save below gets past the date check
    // and stops at the reason.
    EXPECT_EQ(d.txtDT->text(), "15/06/2026");
    d.Txtbtns1->cmdAdd->click();
    EXPECT_EQ(t.lastMessage(), kReturnReasonBlank);
    EXPECT_EQ(QApplication::focusWidget(), d.txtReturnReason);
    d.txtReturnReason->setText("REFER TO DRAWER");
    d.Txtbtns1->cmdAdd->click();
    ASSERT_FALSE(d.bar().editmode()) << t.lastMessage();
    // The action code depends on the kinds in the chain: an own-branch instrument gets 2, where an
    // outward one gets 8.
    EXPECT_EQ(latestCode(t.s, 5), 2);
}

TEST(CcReturnScreen, FindOpensTheNumberFinderWithItsDefaults)
{
    Screen t;
    instrument(t.s, 5, "OB-1", kOwnBranch, "1000");
    CcReturn d(t.s, 0, {5, 5, 0});
    d.show();
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    d.Txtbtns1->cmdAdd->click();
    d.txtReturnReason->setText("REFER TO DRAWER");
    d.Txtbtns1->cmdAdd->click();
    ASSERT_FALSE(d.bar().editmode()) << t.lastMessage();
    const Value shown = d.bar().keyvalue();
    ASSERT_TRUE(d.Txtbtns1->cmdFind->isVisible());

    std::string title, table, key;
    bool dated = false;
    QTimer poll;
    // The finder is modal and holds up the key press below until it closes, so a timer has to
    // operate it from inside its own event loop. The handler does nothing until the active modal
    // widget is the finder.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* f = qobject_cast<pickers::ChkFind*>(QApplication::activeModalWidget());
        if (!f)
            return;
        // Stopped before the dialog is touched, so no later tick can enter it again. The values
        // are copied out here because the dialog is closed by the time they are compared.
        poll.stop();
        title = f->windowTitle().toStdString();
        table = f->mastfile;
        key = f->prykey;
        dated = f->chkRange->isChecked();
        QTest::keyClicks(f->txtNo, "1");
        f->cmdOk->click();
    });
    poll.start(10);
    d.Txtbtns1->cmdFind->setFocus();
    testkit::pressAccessKey(d.Txtbtns1->cmdFind);
    EXPECT_EQ(title, "Fast Finder");
    EXPECT_EQ(table, "consmast");
    EXPECT_EQ(key, "cid");
    EXPECT_TRUE(dated);
    EXPECT_EQ(t.lastMessage(), pickers::kNoSuchNumber);
    EXPECT_EQ(d.bar().keyvalue(), shown);  // nothing found: the return shown stays
}

TEST(CcActionScreen, ThePartyLedgerStartsFromTheAccountsOpeningBalance)
{
    // S-1 under a plain head: an opening entry of 1,000 on the day before the year and 500
    // received on 10/04, both credits; its balance is 1,500
    const struct {
        int fromYearStart;  // setting 1755
        const char* opening;
        size_t rows;
    } cases[] = {{1, "1000.00", 1}, {0, "0.00", 2}};
    // Both cases must close at 1,500. With 1 the entry before the year is folded into the opening
    // balance, 1,000 + one row of 500; with 0 the opening is 0 and both entries are rows, 0 +
    // 1,000 + 500.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromYearStart);
        // Fresh books for each case, so the accounts and vouchers inserted below do not meet those
        // of the case before.
        Screen t;
        auto& y = t.s.year();
        const auto& catalogue = schema::Catalogue::instance();
        schema::insertRow(y, *catalogue.table("acmast"),
                          {{"accode", 2010}, {"groupcode", 1}, {"type", 2},
                           {"account", "SUNDRY CREDITORS"}, {"hassubac", 1}, {"balsheet", 1}});
        schema::insertRow(y, *catalogue.table("acmast"),
                          {{"accode", 3301}, {"groupcode", 2010}, {"type", 3},
                           {"account", fmt::format("{:<15}{:>15}", "S-", 1)}, {"pfix", "S-"},
                           {"vcno", 1}, {"name", "KRISHNA"}});
        const Date start = t.s.yearStart();
        int64_t lp = 900;
        for (const auto& [dt, cr] : {std::pair{start.addDays(-1), "1000.00"},
                                     std::pair{Date(2026, 4, 10), "500.00"}}) {
            ++lp;
            schema::insertRow(y, *catalogue.table("billmast"),
                              {{"lp", lp}, {"dt", dt}, {"vctype", 3}, {"source", 1}});
            int64_t id = 0;
            // Each voucher balances: the party's account is credited and the commission head
            // debited with the same amount. Only the party's line names an account, and so carries
            // its head in `achead` as well.
            for (const auto& [head, acno, dr, credit] :
                 {std::tuple{int64_t(2010), int64_t(3301), "0", cr},
                  std::tuple{kCommissionHead, int64_t(0), cr, "0"}})
                schema::insertRow(y, *catalogue.table("voucher"),
                                  {{"lp", lp}, {"id", ++id}, {"dt", dt}, {"vctype", 3},
                                   {"accode", head}, {"achead", acno ? head : 0},
                                   {"acno", acno}, {"dr", money(dr)}, {"cr", money(credit)},
                                   {"prefix", money(dr).isZero() ? 212 : 211},
                                   {"location", 25}});
        }
        storeSetting(t.s, 1755, 'N', c.fromYearStart);
        std::vector<Value> args;
        t.screens.add("cash", [&](Session&, QWidget*, const std::vector<Value>& a) -> QWidget* {
            args = a;
            return nullptr;
        });
        CcAction& w = t.open();
        w.Txtbtns1->cmdAdd->click();
        ASSERT_TRUE(w.form().addmode());
        w.form().ebillmast().set("dt", Date(2026, 6, 15));
        auto& l = w.form().vvoucher();
        // The head goes in before the account, since account 3301 belongs under head 2010. An
        // empty answer means the value was accepted.
        ASSERT_EQ(setHead(t.s, l, 0, 2010), "");
        ASSERT_EQ(setAccount(t.s, l, 0, 3301), "");
        w.grdVvoucher->setCurrentIndex(w.linesModel().index(0, LinesModel::Account));
        w._commandbutton1->click();
        ASSERT_FALSE(args.empty()) << t.lastMessage();
        ledger::CashLedger ledger(t.s, ledger::cashArgs(args));
        ledger.sql();
        EXPECT_EQ(ledger.ledger().opening, money(c.opening));
        EXPECT_EQ(ledger.ledger().rows.size(), c.rows);
        EXPECT_EQ(ledger.ledger().closing, money("1500.00"));
    }
}
