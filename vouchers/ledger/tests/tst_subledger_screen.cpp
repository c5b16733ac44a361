// The "DETAIL" screen offscreen: opened by the member master, its two states, the party boxes,
// a link head, and drill-down.
#include "LedgerBooks.h"

#include "finders/SubList.h"
#include "ledger/LedgerScreens.h"
#include "ledger/Subledger.h"
#include "library/NumberSeries.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace vemora;
using namespace vemora::ledger;
using namespace vemora::ledgertest;

namespace {

constexpr int64_t kCash = 6100, kMembers = 6001, kDividend = 6400;
constexpr int64_t kRama = 7001;
// the vouchers' number as the voucher form stores it
const std::string kVoucherNo = NumberParts{"V-", 9, ""}.text();

// Gives each test the same books: for the member, 1,000.00 credit on 31 March and 1,500.00 debit
// on 10 April; under the same head without a sub-account, 200.00 credit on 10 May. So the member's
// ledger has two rows and closes at -500.00. A changed voucher here shifts the figures expected
// below.
struct SubledgerScreen : LedgerBooks {
    ui::ScreenRegistry screens;
    std::vector<std::vector<Value>> opened;
    void SetUp() override
    {
        head(kCash, "CASH BOOK");
        head(kMembers, "MEMBERS TEST CLASS", "A");
        head(kDividend, "DIVIDEND DUE", "", 1, 1);
        account(kRama, kMembers, "A-", 1, "RAMA",
                {{"prelation", 552}, {"pname", "KRISHNA"}, {"add", "MAIN ROAD"},
                 {"caccode", "F-12"}});
        registerLedgerScreens(screens);
        year.execute("DELETE FROM source WHERE source IN (100, 501)");
        for (auto [code, name] : {std::pair{100, "receipt"}, std::pair{501, "oplnbalnew"}})
            schema::insertRow(year, table("source"), {{"source", code}, {"fname", name}});
        // Records the arguments and opens no window, so drill-down can be checked by the size and
        // contents of `opened`.
        screens.add("receipt", [this](Session&, QWidget*, const std::vector<Value>& a) {
            opened.push_back(a);
            return nullptr;
        });
        line(Date(2026, 3, 31), "1000.00", "0", kMembers, 501);
        line(Date(2026, 4, 10), "0", "1500.00");
        line(Date(2026, 5, 10), "200.00", "0", kMembers, 100, 0);  // without a sub-account
    }
    // Takes the credit before the debit and mirrors both on the cash head so the voucher balances:
    // 1000.00 credited to the member is 1000.00 debited to cash. An acno of 0 makes a line without
    // a sub-account.
    void line(Date dt, const char* cr, const char* dr, int64_t head = kMembers,
              int64_t source = 100, int64_t acno = kRama)
    {
        voucher({.dt = dt,
                 .lines = {{.accode = head, .acno = acno, .dr = dr, .cr = cr},
                           {.accode = kCash, .dr = cr, .cr = dr}},
                 .source = source,
                 .no = kVoucherNo.c_str()});
    }
    // The screen is opened without a parent, so the returned pointer is its one owner. The cast
    // gives null when the registry returns no Subledger, and the pointer is then empty.
    std::unique_ptr<Subledger> open(std::vector<Value> args)
    {
        return std::unique_ptr<Subledger>(
            qobject_cast<Subledger*>(screens.open("subledger", s, nullptr, args)));
    }
    static QString text(Subledger& l, int row, int column)
    {
        return l.model->data(l.model->index(row, column), Qt::DisplayRole).toString();
    }
};

}  // namespace

TEST_F(SubledgerScreen, FromTheMemberMasterTheLedgerShowsAtOnce)
{
    auto l = open({kMembers, kRama});
    ASSERT_TRUE(l);
    l->show();
    EXPECT_EQ(l->windowTitle(), "DETAIL");
    EXPECT_TRUE(l->clickflag);
    EXPECT_EQ(l->cmdFind->text(), kFindAnother);
    EXPECT_FALSE(l->cboHead->isEnabled());
    EXPECT_FALSE(l->txtAcno->isEnabled());
    EXPECT_FALSE(l->frdt->isEnabled());
    EXPECT_EQ(l->txtAcno->rcode, kRama);
    EXPECT_EQ(l->txtName->text(), "RAMA");
    EXPECT_EQ(l->txtRelation->text(), "W/O KRISHNA");
    EXPECT_EQ(l->txtAddress->text(), "MAIN ROAD");
    EXPECT_EQ(l->txtLf->text(), "F-12");
    // The May line under this head names no sub-account, so it stays out of the member's two rows.
    ASSERT_EQ(l->model->rowCount(), 2);
    EXPECT_EQ(text(*l, 0, 0), "31/03/2026");
    EXPECT_EQ(text(*l, 0, 1), "(as per details)");
    EXPECT_EQ(text(*l, 0, 2), "RCT");
    EXPECT_EQ(text(*l, 0, 3), "V-9");  // as clerks read it
    EXPECT_EQ(text(*l, 0, 4), "1,000.00");
    // The balance runs credit minus debit: 1,000.00 shows as CR, then 1,000.00 - 1,500.00 =
    // -500.00 shows as 500.00 DB. The closing box gives the same figure with a sign instead of
    // letters.
    EXPECT_EQ(text(*l, 0, 6), "1,000.00 CR");
    EXPECT_EQ(text(*l, 1, 5), "1,500.00");
    EXPECT_EQ(text(*l, 1, 6), "500.00 DB");
    EXPECT_EQ(l->txtClosing->text(), "-500.00");
}

TEST_F(SubledgerScreen, FindAnotherKeepsTheHeadAndFindNowListsItsLinesWithoutAnAccount)
{
    auto l = open({kMembers, kRama, Date(2026, 4, 1), Date(2026, 4, 30)});
    l->show();
    ASSERT_EQ(l->model->rowCount(), 1);
    EXPECT_EQ(text(*l, 0, 6), "500.00 DB");  // brought forward 1,000.00 from before April
    l->cmdFind->click();  // Find Another
    EXPECT_EQ(l->cmdFind->text(), kFindNow);
    EXPECT_TRUE(l->cboHead->isEnabled());
    EXPECT_TRUE(l->txtAcno->isEnabled());
    EXPECT_EQ(l->cboHead->value(), Value(kMembers));
    EXPECT_EQ(l->txtAcno->rcode, 0);
    EXPECT_EQ(l->txtName->text(), "");
    EXPECT_EQ(l->txtLf->text(), "");
    EXPECT_EQ(l->txtClosing->text(), "");
    EXPECT_TRUE(l->frdt->date().isEmpty());
    EXPECT_EQ(l->model->rowCount(), 0);
    // With rcode 0 the search takes the head's lines that carry no sub-account, so the member's
    // two vouchers stay out. The dates were emptied too, so the April range no longer hides the
    // line of 10 May.
    l->cmdFind->click();  // Find Now without an account
    ASSERT_EQ(l->model->rowCount(), 1);
    EXPECT_EQ(text(*l, 0, 4), "200.00");
    EXPECT_EQ(l->cmdFind->text(), kFindAnother);
}

TEST_F(SubledgerScreen, WithoutAHeadTheScreenWaitsForTheClerk)
{
    auto l = open({});
    l->show();
    // Qt reports no focus widget unless a window of the application is active, so the focus checks
    // below need this.
    QApplication::setActiveWindow(l.get());
    EXPECT_FALSE(l->clickflag);
    EXPECT_EQ(l->cmdFind->text(), kFindNow);
    EXPECT_EQ(l->model->rowCount(), 0);
    EXPECT_TRUE(l->cboHead->isEnabled());
    // A head the books do not have is treated like none given, even with a valid account beside
    // it.
    auto unknown = open({Value(int64_t(424242)), kRama});
    EXPECT_FALSE(unknown->clickflag);
    EXPECT_EQ(unknown->model->rowCount(), 0);

    // the clerk chooses the head and types the number
    l->cboHead->setFocus();
    l->cboHead->setEditText("MEMBERS TEST CLASS");
    // Leaving the box settles the typed head. Pending events are then processed so that a focus
    // move the screen has queued is done before it is checked.
    QTest::keyClick(l->cboHead, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(l->cboHead->value(), Value(kMembers));
    EXPECT_EQ(QApplication::focusWidget(), l->txtAcno);
    l->txtAcno->setText("A-1");
    l->cmdFind->click();
    EXPECT_EQ(l->txtName->text(), "RAMA");
    EXPECT_EQ(l->model->rowCount(), 2);

    // a text that is no number under the head offers the head's accounts it begins
    l->cmdFind->click();  // Find Another
    std::vector<int64_t> offered;
    // Queued before the click, because the list is modal and holds the click until it closes; the
    // timer fires inside the list's own event loop. An assertion that fails in here leaves the
    // lambda, not the test.
    QTimer::singleShot(0, [&offered] {
        auto* p = qobject_cast<finders::SubList*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        offered = p->shownAccounts();
        p->cmdOk->click();
    });
    l->txtAcno->setText("RAM");
    l->cmdFind->click();
    EXPECT_EQ(offered, std::vector<int64_t>{kRama});
    EXPECT_EQ(l->txtAcno->rcode, kRama);
    EXPECT_EQ(l->txtName->text(), "RAMA");
    EXPECT_EQ(l->model->rowCount(), 2);
}

TEST_F(SubledgerScreen, LeavingALinkHeadEmptiesThePartyAndGoesToTheDates)
{
    auto l = open({});
    l->show();
    QApplication::setActiveWindow(l.get());
    l->txtName->setText("OLD");
    l->cboHead->setFocus();
    l->cboHead->setEditText("DIVIDEND DUE");
    QTest::keyClick(l->cboHead, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(l->cboHead->value(), Value(kDividend));
    EXPECT_EQ(l->txtName->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), l->frdt->txtdt);
}

TEST_F(SubledgerScreen, EnterOpensTheVoucherAndTheNextFindRebuildsTheSameLedger)
{
    auto l = open({kMembers, kRama});
    l->show();
    l->grid->setFocus();
    // The first row comes from source 501 and not from a receipt, so nothing is recorded and the
    // ledger stays in its found state.
    QTest::keyClick(l->grid, Qt::Key_Return);  // the opening entry
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(l->cmdFind->text(), kFindAnother);
    l->grid->setCurrentRow(1);
    QTest::keyClick(l->grid, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].at(0), l->ledger().STPOINT.at(1, "lp"));
    EXPECT_EQ(l->cmdFind->text(), kFindNow);
    EXPECT_FALSE(l->cboHead->isEnabled());  // the choices stay locked
    line(Date(2026, 6, 1), "25.00", "0");   // saved meanwhile
    // The button reads Find Now, but head and account are still those of the first ledger, so the
    // search picks up the new line: -500.00 + 25.00 = -475.00.
    l->cmdFind->click();
    EXPECT_EQ(l->model->rowCount(), 3);
    EXPECT_EQ(l->txtClosing->text(), "-475.00");
}

TEST_F(SubledgerScreen, TheNumberWithoutItsPrefixFindsTheAccountAndANumberOfNoneIsSaidSo)
{
    auto l = open({kMembers});
    l->show();
    QApplication::setActiveWindow(l.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(l.get()));
    l->cmdFind->click();  // Find Another: the head stays chosen
    ASSERT_EQ(QApplication::focusWidget(), l->txtAcno);
    QTest::keyClicks(l->txtAcno, "1");  // A-1 under MEMBERS TEST CLASS
    // The shortcut presses the button while the focus is still in the account box, so the find
    // itself has to turn 1 into A-1 without the box being left first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(l->txtAcno->rcode, kRama);
    EXPECT_EQ(l->txtAcno->text(), "A-1");
    EXPECT_EQ(l->txtName->text(), "RAMA");
    EXPECT_EQ(l->model->rowCount(), 2);
    EXPECT_EQ(l->txtClosing->text(), "-500.00");
    EXPECT_TRUE(fx.prompter.shown.empty());

    // a number that is no account: said once, and no ledger of nothing with a balance of 0
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);  // Find Another
    ASSERT_EQ(QApplication::focusWidget(), l->txtAcno);
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<finders::SubList*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->shownAccounts().empty());
        p->cmdCancel->click();
    });
    QTest::keyClicks(l->txtAcno, "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "There is no account numbered 9 under this head.");
    EXPECT_EQ(l->txtAcno->rcode, 0);
    EXPECT_EQ(l->model->rowCount(), 0);
    EXPECT_EQ(l->txtClosing->text(), "");
    EXPECT_EQ(l->cmdFind->text(), kFindNow);
    // No timer waits this time, so a list opened by this press would block the test: the message
    // alone is expected.
    l->cmdFind->click();  // pressed again: said again
    EXPECT_EQ(fx.prompter.shown.size(), 2u);
    EXPECT_EQ(l->model->rowCount(), 0);
}
