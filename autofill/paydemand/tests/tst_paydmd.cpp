// The salary-deduction demand screen as a clerk drives it: demands with their members'
// deductions typed into the grid, one after another in one opening, saved with a cell still
// open; the checks, the rights and what was stored.
#include "library/NumberSeries.h"
#include "paydemand/Paydmd.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "testkit/Clerk.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::paydemand;

namespace {

// The name must be one the catalogue holds, since the pointer it returns is dereferenced at once.
const schema::Table& table(const char* name) { return *schema::Catalogue::instance().table(name); }

// Codes of the three heads set up below. Members and loans keep sub-accounts; the thrift fund does
// not, and so stands for the head that is its own account.
constexpr int64_t kMembers = 9008, kLoans = 9301, kThrift = 9401;

// A company with two members, a loan account for each, a thrift head and one paying company. The
// session reference is taken from fx and the connection from the session, so the three must stay
// declared in this order.
struct PayDemands : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();

    PayDemands()
    {
        // Type 2 with supergrp 2 is what memberHeads selects, so this head is offered in the
        // screen's member head list.
        head(kMembers, "MEMBERS", 2, 1);
        head(kLoans, "SALARY LOANS", 101, 1);
        head(kThrift, "THRIFT FUND", 50, 0);
        account(9011, kMembers, "M-", 11);
        account(9012, kMembers, "M-", 12);
        account(9311, kLoans, "SL-", 5);
        account(9312, kLoans, "SL-", 6);
        schema::insertRow(year, table("paycmp"), {{"paycmpid", 1}, {"name", "TOWN COUNCIL"}});
        // addStarted copies this working date, hence the 01/07/2026 expected in the date box.
        s.setGlobal("today", Date(2026, 7, 1));
        NewID(s, "paydmd");  // the counter a society's first save finds
        // Drops whatever the setup prompted, so that a test sees only its own messages.
        fx.prompter.shown.clear();
    }
    void head(int64_t code, const char* name, int64_t supergrp, int subaccounts)
    {
        // The last argument lands in hassubac, the column keepsAccounts reads to decide whether an
        // account must be typed.
        schema::insertRow(year, table("acmast"),
                          {{"accode", code}, {"groupcode", supergrp}, {"type", 2},
                           {"account", name}, {"mastergrp", code}, {"supergrp", supergrp},
                           {"hassubac", subaccounts}});
    }
    void account(int64_t code, int64_t head, const char* prefix, int64_t no)
    {
        // Type 3 marks an account, and groupcode ties it to its head. Prefix "M-" and number 11
        // are stored both apart and as one text, and the tests type them as M-11.
        schema::insertRow(year, table("acmast"),
                          {{"accode", code}, {"groupcode", head}, {"type", 3},
                           {"account", splitNumber(prefix + std::to_string(no)).text()},
                           {"pfix", prefix}, {"vcno", no}, {"name", "MEMBER"}});
    }
    std::vector<std::string> shown() const { return testkit::shownTexts(fx.prompter); }
    // Types into a cell of the grid through its editor, leaving it open.
    static void typeCell(controls::GridEntry* grid, int row, int column, const QString& text)
    {
        // The editor is found through the focus, so the cell must be opened first. A failed
        // assertion here leaves only this helper, and the calling test runs on.
        testkit::openCell(grid, row, column);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
    }
    // Leaves the open cell as Tab does.
    static void leaveCell() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

}  // namespace

// Two demands are entered in one opening of the screen, so anything left over from the first would
// show in the second. The clerk may neither edit nor delete, which must not hinder adding.
TEST_F(PayDemands, DemandsTypedWithTheirDeductions)
{
    s.signIn({2, "CLERK", {.allowEdit = false, .allowDelete = false}});
    Paydmd screen(s);
    screen.show();
    QApplication::setActiveWindow(&screen);
    for (auto [member, loan, amount] : {std::tuple{"M-11", "SL-5", "1500"},
                                        std::tuple{"M-12", "SL-6", "750.25"}}) {
        screen.toolbar()->cmdAdd->click();
        ASSERT_TRUE(screen.bar().addmode());
        EXPECT_EQ(QApplication::focusWidget(), screen.txtDate);
        EXPECT_EQ(screen.txtDate->text(), "01/07/2026");
        screen.cboCompany->setValue(Value(1));
        screen.cboCompany->writeToBuffer();
        auto& rows = screen.record().rows();
        // A new demand comes with one blank deduction row, the one typed into below.
        ASSERT_EQ(rows.rowCount(), 1);
        typeCell(screen.grid, 0, 0, member);
        leaveCell();
        // The head is set through the record instead of the list in the cell. It has to precede
        // the account, as SL-5 is looked up under it and setHead would reset an account already
        // there.
        screen.record().setHead(0, kLoans);
        typeCell(screen.grid, 0, 2, loan);
        leaveCell();
        typeCell(screen.grid, 0, 3, amount);
        screen.toolbar()->cmdAdd->click();  // as by its access key, the amount still open
        // Leaving edit mode with no message means the save went through; the stored amounts below
        // show that the open cell was written first.
        EXPECT_FALSE(screen.bar().editmode());
        EXPECT_EQ(shown(), std::vector<std::string>{});
    }
    auto d = year.query("SELECT paydmdid, dt, paycmpid FROM paydmd ORDER BY paydmdid");
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.at(0, 1).toDate(), Date(2026, 7, 1));
    auto r = year.query("SELECT paydmdid, mno, memhead, accode, achead, acno, dr FROM paydmdet "
                        "ORDER BY paydmdid");
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.at(0, 0).toInt(), d.at(0, 0).toInt());
    EXPECT_EQ(r.at(0, 1).toInt(), 9011);
    EXPECT_EQ(r.at(0, 2).toInt(), kMembers);
    EXPECT_EQ(r.at(0, 3).toInt(), kLoans);
    EXPECT_EQ(r.at(0, 4).toInt(), kLoans);
    EXPECT_EQ(r.at(0, 5).toInt(), 9311);
    // Read as an integer, dr comes in hundredths: 1500 gives 150000, and 750.25 below gives 75025.
    EXPECT_EQ(r.at(0, 6).toInt(), 150000);
    EXPECT_EQ(r.at(1, 5).toInt(), 9312);
    EXPECT_EQ(r.at(1, 6).toInt(), 75025);
    // the member's number reads as typed in the grid
    auto* cells = static_cast<QStyledItemDelegate*>(screen.grid->itemDelegateForColumn(0));
    // The demand saved last is still on screen, so row 0 holds the second member; the cell stores
    // the code 9012 and displays M-12.
    EXPECT_EQ(cells->displayText(screen.grid->model().index(0, 0).data(), QLocale()), "M-12");
    // The same clerk could add but is now refused an edit.
    screen.toolbar()->cmdEdit->click();
    EXPECT_EQ(shown(), std::vector<std::string>{forms::kNoEditRight});
}

// One demand meets the refusals of checkBeforeSave in the order they are tested there, each fault
// being mended before the next save. It is then saved, edited and deleted.
TEST_F(PayDemands, ChecksAndEdits)
{
    Paydmd screen(s);
    screen.show();
    QApplication::setActiveWindow(&screen);
    auto save = [&] { return testkit::pressSave(screen.toolbar(), fx.prompter); };
    screen.toolbar()->cmdAdd->click();
    // Clears the working date that the add had filled in.
    screen.txtDate->setText("");
    EXPECT_EQ(save(), std::vector<std::string>{"Give the date of the demand."});
    screen.txtDate->setText("02/07/2026");
    // The blank row has no member, so it does not count as a deduction.
    EXPECT_EQ(save(), std::vector<std::string>{"A demand needs at least one member's deduction."});
    EXPECT_EQ(QApplication::focusWidget(), screen.grid);  // the deductions are at fault
    auto& rows = screen.record().rows();
    fx.prompter.shown.clear();
    // No account M-99 exists, so the row stays without a member until the next call.
    EXPECT_FALSE(screen.record().setMember(0, kMembers, "M-99"));
    ASSERT_TRUE(screen.record().setMember(0, kMembers, "M-11"));
    EXPECT_EQ(save(), std::vector<std::string>{"Give the head of each deduction."});
    screen.record().setHead(0, kLoans);
    // The loans head keeps sub-accounts, so setHead left the account at 0.
    EXPECT_EQ(save(),
              std::vector<std::string>{"Give the account of each deduction under its head."});
    ASSERT_TRUE(screen.record().setAccount(0, "SL-5"));
    EXPECT_EQ(save(), std::vector<std::string>{"The amount demanded should be more than 0."});
    rows.set(0, "dr", Decimal::fromString("100"));
    // a head without accounts is its own account
    int second = rows.appendBlank();
    ASSERT_TRUE(screen.record().setMember(second, kMembers, "M-12"));
    // No setAccount call follows: setHead itself makes 9401 the account, as the query after the
    // save confirms.
    screen.record().setHead(second, kThrift);
    rows.set(second, "dr", Decimal::fromString("50"));
    EXPECT_EQ(save(), std::vector<std::string>{});
    // Kept now because the queries after the edit need the number.
    const Value id = screen.record().demand().get("paydmdid");
    EXPECT_EQ(year.scalar("SELECT acno FROM paydmdet WHERE accode = ?", {kThrift}).toInt(),
              kThrift);
    // edited: one deduction removed; deleted with its deductions
    screen.toolbar()->cmdEdit->click();
    ASSERT_TRUE(screen.bar().editmode());
    // Row 0 is the loan deduction of M-11; the thrift row remains, so the demand still passes the
    // check for at least one deduction.
    rows.removeRow(0);
    EXPECT_EQ(save(), std::vector<std::string>{});
    EXPECT_EQ(year.scalar("SELECT count(*) FROM paydmdet WHERE paydmdid = ?", {id}).toInt(), 1);
    // The answer is queued before the click, as the delete asks for confirmation.
    fx.prompter.answers = {mb::ResultYes};
    screen.toolbar()->cmdDelete->click();
    EXPECT_EQ(year.scalar("SELECT count(*) FROM paydmd").toInt(), 0);
    EXPECT_EQ(year.scalar("SELECT count(*) FROM paydmdet").toInt(), 0);
}
