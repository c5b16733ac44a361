// The finder, the match list and the picker as the clerk drives them: the exact number, the
// missing head, a cancelled list, choosing, the member filter, Cancel and New.
#include "FinderFixture.h"

#include "finders/FinderScreens.h"
#include "finders/MastFil.h"
#include "finders/MastFind.h"
#include "finders/SubList.h"

#include <QTest>
#include <QTimer>

using namespace vemora;
using namespace vemora::finders;
using namespace vemora::finders::test;

namespace {

// Three members and three loans, tied through `mno`: GL-1 belongs to member 1250, GL-2 to member 5
// and GL-3 to member 120. Member 5 sits under head 8, not kMemberHead, so the member filter has a
// second head to look in.
struct Dialogs : FinderFixture {
    void SetUp() override
    {
        head(kMemberHead, 2, "MEMBERS");
        head(kDepositHead, 50, "FIXED DEPOSITS");
        head(kLoanHead, 101, "GOLD LOANS");
        account(20101, kMemberHead, "", 1250, "RAMESH", {{"add", "KOTA"}, {"houseno", "12"}});
        account(20102, kMemberHead, "", 120, "RAMA");
        account(20103, 8, "", 5, "GANESH");
        account(20301, kLoanHead, "GL-", 1, "RAMESH", {{"mno", 20101}});
        account(20302, kLoanHead, "GL-", 2, "GANESH", {{"mno", 20103}});
        account(20303, kLoanHead, "GL-", 3, "RAMA", {{"mno", 20102}});
    }
    // The registry in the test of New is a local that ends with its test, so the shared pointer is
    // cleared before the next one runs.
    void TearDown() override { setFinderScreens(nullptr); }
};

// A stand-in for the member master: saves "a new member" and hands back its code.
class FakeMaster : public widgets::OurForm {
public:
    FakeMaster(Session& s, std::vector<Value> args, QWidget* p) : OurForm(s, p)
    {
        // Kept in a static because the form is created inside newAccount and the test reads the
        // arguments after that call.
        opened = std::move(args);
        // The timer fires once an event loop runs, so the form closes itself after it has been
        // opened. A `handBack` of 0 plays a form closed without saving.
        QTimer::singleShot(0, this, [this] {
            rtvalue = Value(handBack);
            accept();
        });
    }
    static inline std::vector<Value> opened;
    static inline int64_t handBack = 0;
};

}  // namespace

TEST_F(Dialogs, FinderReturnsAnExactNumberWithoutTheList)
{
    MastFind finder(s, kMemberHead, kMembers);
    int lists = 0;
    finder.matchList = [&](const Filter&, int64_t, int64_t, const Date&) {
        ++lists;
        return int64_t(0);
    };
    finder.txtAccount->setText("1250");
    // No account has this name, so the result shows that an exact number is taken without regard
    // to the name.
    finder.txtName->setText("NOBODY");
    finder.ok();
    EXPECT_EQ(lists, 0);
    EXPECT_EQ(finder.rtvalue.toInt(), 20101);
    EXPECT_EQ(finder.result(), QDialog::Accepted);
}

TEST_F(Dialogs, FinderHandsTheTypedTextsToTheListAndStaysOpenOnNothing)
{
    // "12" begins both 120 and 1250 but equals neither, so there is no exact account and the
    // finder has to ask the list. The lambda captures `answer` by reference, which lets the second
    // ok() get another reply.
    MastFind finder(s, kMemberHead, kMembers);
    std::vector<Filter> seen;
    int64_t answer = 0;
    finder.matchList = [&](const Filter& f, int64_t sg, int64_t h, const Date&) {
        EXPECT_EQ(sg, kMembers);
        EXPECT_EQ(h, kMemberHead);
        seen.push_back(f);
        return answer;
    };
    finder.show();
    QTest::keyClicks(finder.txtAccount, "12");
    QTest::keyClicks(finder.txtName, "ram ");
    finder.ok();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].account, "12");
    // The filter gets the name trimmed, while the box keeps the typed blank, as checked below.
    EXPECT_EQ(seen[0].name, "RAM");
    EXPECT_TRUE(finder.isVisible());  // a list that returns 0 leaves the finder open
    EXPECT_EQ(finder.txtName->text(), "RAM ");
    answer = 20102;
    finder.ok();
    EXPECT_EQ(finder.rtvalue.toInt(), 20102);
    EXPECT_FALSE(finder.isVisible());
}

TEST_F(Dialogs, FinderWithoutAHeadOnlyAsksForOne)
{
    // The typed 1250 would be an exact number under the members' head, yet without a head neither
    // a lookup nor a list may follow, only the message.
    MastFind finder(s, 20101, kMembers);  // an account is not a head
    EXPECT_EQ(finder.cboHead->count(), 0);
    bool listed = false;
    finder.matchList = [&](const Filter&, int64_t, int64_t, const Date&) {
        listed = true;
        return int64_t(0);
    };
    finder.txtAccount->setText("1250");
    finder.ok();
    EXPECT_FALSE(listed);
    EXPECT_EQ(finder.rtvalue.toInt(), 0);
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "Please select the account head");
    EXPECT_EQ(fx.prompter.shown[0].title, "Message...");
    EXPECT_EQ(fx.prompter.shown[0].type, 0);
}

TEST_F(Dialogs, MatchListChoosesTheCurrentRowOrNothing)
{
    MastFil list(s, Filter::typed("12", "", ""), kMembers, kMemberHead, Date());
    ASSERT_FALSE(fx.prompter.notes.empty());
    EXPECT_EQ(fx.prompter.notes.back(), kSearching);
    EXPECT_EQ(list.windowTitle(), "Browse....");
    EXPECT_EQ(list.grid->model()->headerData(0, Qt::Horizontal).toString(), "Member No.");
    // Row 0 is 120 and row 1 is 1250, so a choice from row 1 must return 20101.
    ASSERT_EQ(list.rows().rowCount(), 2);
    list.grid->setCurrentIndex(list.grid->model()->index(1, 0));
    list.doubleClicked(list.grid->model()->index(1, 4));  // Address does not choose
    EXPECT_EQ(list.rtvalue.toInt(), 0);
    list.doubleClicked(list.grid->model()->index(1, 2));
    EXPECT_EQ(list.rtvalue.toInt(), 20101);

    // No member number begins with 9; choosing from the empty list must leave the result at 0.
    MastFil empty(s, Filter::typed("9", "", ""), kMembers, kMemberHead, Date());
    empty.choose();
    EXPECT_EQ(empty.rtvalue.toInt(), 0);
}

TEST_F(Dialogs, PickerShowsTheRowsPartyAndMember)
{
    SubList picker(s, kLoanHead, "", true);
    EXPECT_EQ(picker.windowTitle(), "Sub Ledgers of : GOLD LOANS");
    // The first row is current on opening, and its member fills the number box and the head combo:
    // GL-1 leads to 20101, which is 1250 under MEMBERS.
    EXPECT_EQ(picker.shownAccounts(), (std::vector<int64_t>{20301, 20302, 20303}));
    EXPECT_EQ(picker.currentAccount(), 20301);
    EXPECT_EQ(picker.txtMno->text(), "1250");
    EXPECT_EQ(picker.cboMemHead->currentText(), "MEMBERS");
    EXPECT_EQ(picker.txtMno->toolTip(), "\"ENTER NUMBER TO SEARCH\"");
    EXPECT_FALSE(picker.cmdNew->isEnabled());  // no registry

    picker.txtKey->setText("");
    // No loan number begins with "RA", so the picker turns to the names and sorts by them: RAMA
    // before RAMESH, although GL-3 comes after GL-1 by number.
    QTest::keyClicks(picker.txtKey, "ra");
    EXPECT_TRUE(picker.byName());
    EXPECT_EQ(picker.shownAccounts(), (std::vector<int64_t>{20303, 20301}));
    EXPECT_EQ(picker.grid->model()->headerData(0, Qt::Horizontal).toString(), "Name");
}

TEST_F(Dialogs, PickerMemberFilter)
{
    SubList picker(s, kLoanHead, "GL-3", false);
    EXPECT_EQ(picker.shownAccounts(), (std::vector<int64_t>{20303}));
    picker.optMno->setChecked(true);
    EXPECT_EQ(picker.cboMemHead->currentText(), "MEMBERS CLASS A");  // head 8
    // Under head 8 there is a member 5 but no 77, so this number brings the message and the rows
    // stay as they were.
    picker.txtMno->setText("77");
    picker.applyMemberFilter();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "MEMBER NO. NOT FOUND");
    EXPECT_EQ(fx.prompter.shown[0].type, 64);
    EXPECT_EQ(picker.shownAccounts(), (std::vector<int64_t>{20303}));  // unchanged

    // Member 5 is 20103, who holds GL-2. That row does not begin with "GL-3", so finding it proves
    // that the two filters are not combined.
    picker.txtMno->setText("5");
    picker.applyMemberFilter();  // the typed narrowing is dropped
    EXPECT_EQ(picker.shownAccounts(), (std::vector<int64_t>{20302}));
    // Going back to all accounts brings the "GL-3" narrowing into force again.
    picker.optAll->click();
    EXPECT_EQ(picker.shownAccounts(), (std::vector<int64_t>{20303}));
}

TEST_F(Dialogs, LeavingTheMemberNumberAppliesTheFilterWithoutTyping)
{
    SubList picker(s, kLoanHead, "GL-3", false);
    picker.show();
    // Focus moves between the widgets of an active window, and this test depends on the number box
    // losing focus.
    QApplication::setActiveWindow(&picker);
    picker.grid->setCurrentIndex(picker.grid->model()->index(0, 0));
    picker.optMno->setChecked(true);
    // setText does not count as user editing, so a filter that waited for typed changes would miss
    // this number.
    picker.txtMno->setText("5");  // as a row change fills it, not typed
    picker.txtMno->setFocus();
    picker.grid->setFocus();  // the box is left
    EXPECT_EQ(picker.shownAccounts(), (std::vector<int64_t>{20302}));
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(Dialogs, PickerCancelReturnsNothingEvenWithARowCurrent)
{
    // sublist blocks in a modal loop, so the click is queued before the call and runs inside that
    // loop.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<SubList*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        // A row is current at this moment, so the 0 returned below comes from Cancel and not from
        // an empty list.
        EXPECT_NE(p->currentAccount(), 0);
        p->cmdCancel->click();
    });
    EXPECT_EQ(sublist(s, kLoanHead, ""), 0);
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<SubList*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        p->cmdOk->click();
    });
    EXPECT_EQ(sublist(s, kLoanHead, "GL-2"), 20302);
}

TEST_F(Dialogs, NewOpensTheHeadsMasterWhereTheRegistryHasIt)
{
    ui::ScreenRegistry screens;
    registerFinderScreens(screens);
    EXPECT_TRUE(screens.has("mastfind"));
    EXPECT_TRUE(screens.has("sublist"));
    {
        // This picker is built while the registry has no member master, and the block ends it
        // before one is added.
        SubList members(s, kMemberHead, "", false);
        EXPECT_FALSE(members.cmdNew->isEnabled());  // no member master yet
        EXPECT_EQ(members.cmdNew->toolTip(), "The member master is not there yet.");
    }
    screens.add("sharemast", [](Session& s, QWidget* p, const std::vector<Value>& a) -> QWidget* {
        return new FakeMaster(s, a, p);
    });
    struct Case {
        // 555 is no account in this data, so getting it back shows that the form's code is passed
        // on as it is. With 0 the picker falls back to its current row, which "120" has narrowed
        // to 20102.
        int64_t handBack, want;
    } cases[] = {{555, 555}, {0, 20102}};  // nothing saved: the current row
    for (const auto& c : cases) {
        SubList members(s, kMemberHead, "120", false);
        EXPECT_TRUE(members.cmdNew->isEnabled());
        FakeMaster::handBack = c.handBack;
        members.newAccount();
        EXPECT_EQ(members.rtvalue.toInt(), c.want);
        ASSERT_EQ(FakeMaster::opened.size(), 2u);
        // The master is opened with the head and a true flag, in that order.
        EXPECT_EQ(FakeMaster::opened[0].toInt(), kMemberHead);
        EXPECT_TRUE(FakeMaster::opened[1].toBool());
    }
    // The member master added above does not serve a loan head, so the button stays visible but
    // disabled.
    SubList loans(s, kLoanHead, "", false);
    EXPECT_TRUE(loans.cmdNew->isVisibleTo(&loans));
    EXPECT_FALSE(loans.cmdNew->isEnabled());  // no loan master registered yet
    EXPECT_EQ(loans.cmdNew->toolTip(), "The loan master is not there yet.");
}
