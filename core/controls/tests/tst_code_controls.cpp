/*
 * Exercises the code-entry controls against real tables: combos, the head list, the sub-account
 * box, the member box and the number box. Each test builds its own fixture, and most then place
 * controls on a small screen, start it and act through keys, focus or buttons. The checks compare
 * what the box shows with what the edit buffer holds, since a control can get one right and the
 * other wrong.
 */
#include "controls/AcNo.h"
#include "controls/CodeBoxes.h"
#include "controls/Declared.h"
#include "controls/Lookups.h"
#include "controls/Slno.h"
#include "controls/SubNo.h"
#include "controls/TextBound.h"
#include "testkit/Fixture.h"
#include "widgets/OurForm.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <algorithm>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::controls;

namespace {

// The supergroup of the test's heads (the seeded heads stay out of the lists).
constexpr int64_t kOurs = 777;

Choices ourHeads(Session& s)
{
    return acmastHeads(s, {kOurs, 0, false});
}

// A picking row: codes of a unit, a village, a head and its sub-account.
schema::Table pickTable()
{
    return schema::table("tpick").f("code", schema::N(15)).f("unit", schema::N(15))
        .f("village", schema::N(15)).f("head", schema::N(15)).f("sub", schema::N(15))
        .versioned().key({"code"});
}

// Three heads share one supergroup. Number 12 stands under both 2101 (account 3101) and 2102
// (account 3103), so a look-up that ignored the head could not pass the tests below. Number 13
// stands only under 2101.
struct Fixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    schema::Table pick = pickTable();

    Fixture()
    {
        schema::createOrUpgrade(s.year(), {&pick});
        head(2101, "SB DEPOSITS", 5);
        head(2102, "SHARE CAPITAL", 8);
        head(2103, "CASH CREDIT", 9);
        account(3101, 2101, "SB-", 12);
        account(3102, 2101, "SB-", 13);
        account(3103, 2102, "", 12);
    }
    void head(int64_t accode, const char* name, int64_t noid)
    {
        schema::insertRow(s.year(), declared("acmast"),
                          {{"accode", accode}, {"groupcode", 1}, {"type", 2}, {"account", name},
                           {"noid", noid}, {"supergrp", kOurs}});
    }
    void account(int64_t accode, int64_t head, const char* pfix, int64_t vcno)
    {
        // The prefix is replaced by the one that splitting a whole number yields, `SB-1` for
        // `SB-`, so the row holds the same form as the controls store. This must come before
        // `p.text()`, which builds the account's text from it.
        NumberParts p{pfix, vcno, ""};
        p.pfix = splitNumber(std::string(pfix) + "1", 60).pfix;
        schema::insertRow(s.year(), declared("acmast"),
                          {{"accode", accode}, {"groupcode", head}, {"type", 3},
                           {"account", p.text()}, {"noid", head == 2101 ? 5 : 8},
                           {"pfix", p.pfix}, {"vcno", vcno}});
    }
    int64_t count(const std::string& table)
    {
        return s.year().scalar("SELECT count(*) FROM " + schema::ident(table)).toInt();
    }
};

// A screen with a record toolbar over `tpick`.
class Screen : public widgets::OurForm {
public:
    // The buffer is opened before the toolbar is made, because the toolbar's configuration refers
    // to it by the alias `epick`.
    explicit Screen(Fixture& f) : OurForm(f.s), layout(new QVBoxLayout(this))
    {
        rows = &workspace().open("epick", f.pick);
        forms::ToolbarConfig c;
        c.masterAlias = "epick";
        c.keyField = "code";
        btns = new widgets::TxtBtns(*this, c, this);
        layout->addWidget(btns);
    }
    // `W` must be a widget that is also a bound control: it is laid out, tied to its field and
    // registered with the form.
    template <class W>
    W* place(W* w, const std::string& field)
    {
        layout->addWidget(w);
        w->bind(rows, field);
        addBound(w);
        return w;
    }
    // Call it after the controls are placed. The window is made active because Qt gives keyboard
    // focus only within the active window, and the tests rely on focus moving.
    void start()
    {
        btns->Init();
        show();
        QApplication::setActiveWindow(this);
    }
    QVBoxLayout* layout;
    widgets::TxtBtns* btns;
    forms::EditBuffer* rows;
};

// `setEditText` sends no key events, so the Return is what makes the box take the text.
void choose(QComboBox* box, const char* text)
{
    box->setFocus();
    box->setEditText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

TEST(AllMastCombo, AnEmptyFieldTakesTheDefaultItemOnlyWhileAdding)
{
    Fixture f;
    // A unit of 0 counts as empty.
    schema::insertRow(f.s.year(), f.pick, {{"code", 1}, {"unit", 0}});
    Screen screen(f);
    auto* unit = new AllMastCombo(f.s, 115);
    unit->defaultitem = Value(116);
    unit->Init();
    screen.place(unit, "unit");
    screen.start();
    screen.btns->cmdNext->click();  // a stored row with no unit: shown, not taken
    EXPECT_EQ(unit->displayvalue(), "YEAR");
    EXPECT_EQ(screen.rows->get("unit").toInt(), 0);

    screen.btns->cmdAdd->click();
    ASSERT_TRUE(screen.addmode);
    // Starting a new row is enough for the default to reach the buffer; nobody has touched the box
    // yet.
    EXPECT_EQ(unit->displayvalue(), "YEAR");
    EXPECT_EQ(screen.rows->get("unit").toInt(), 116);
    // Items are matched without regard to case: `day` finds DAY, code 118.
    choose(unit, "day");
    EXPECT_EQ(screen.rows->get("unit").toInt(), 118);
    EXPECT_EQ(unit->displayvalue(), "DAY");
    // typed and saved by the button without leaving the box: the typed item is what is saved
    unit->setFocus();
    unit->setEditText("month");
    // The second click saves the new row. `click()` moves no focus, so the box gets no focus-out
    // event and the save itself has to take the typed text.
    screen.btns->cmdAdd->click();
    EXPECT_EQ(screen.rows->get("unit").toInt(), 117);
}

TEST(AllMastCombo, ATypedNewNameBecomesAnItemUnlessLimitedToTheList)
{
    Fixture f;
    Screen screen(f);
    auto* village = new AllMastCombo(f.s, 205);
    village->askkannada = true;
    std::vector<int64_t> asked;
    // The hook receives the code of the new item, which is compared below with the one written to
    // the field.
    village->onNewItem = [&](int64_t id) { asked.push_back(id); };
    village->Init();
    screen.place(village, "village");
    auto* unit = new AllMastCombo(f.s, 115);
    unit->llimittolist = true;
    unit->Init();
    screen.place(unit, "unit");
    screen.start();
    screen.btns->cmdAdd->click();

    // The table already holds items, so the test counts the difference and not a fixed number.
    int64_t before = f.count("allmast");
    choose(village, "kundapura");
    ASSERT_EQ(f.count("allmast"), before + 1);
    int64_t id = screen.rows->get("village").toInt();
    EXPECT_GE(id, 2001);
    ASSERT_EQ(asked, std::vector<int64_t>{id});
    auto& t = declared("allmast");
    auto item = schema::readRow(f.s.year(), t, {Value(id)});
    ASSERT_TRUE(item);
    // The name is stored in capitals, under the group given to the constructor (205), and `ccode`
    // repeats the item's own code.
    EXPECT_EQ(item->get("name").toText(), "KUNDAPURA");
    EXPECT_EQ(item->get("mastergrp").toInt(), 205);
    EXPECT_EQ(item->get("ccode").toInt(), id);
    EXPECT_EQ(village->displayvalue(), "KUNDAPURA");

    // With `llimittolist` an unknown name adds no item and leaves the field at 0; the clerk is
    // told to choose from the list.
    choose(unit, "WEEKS");
    EXPECT_EQ(f.count("allmast"), before + 1);
    EXPECT_EQ(screen.rows->get("unit").toInt(), 0);
    ASSERT_FALSE(f.fx.prompter.shown.empty());
    EXPECT_EQ(f.fx.prompter.shown.back().text, kChooseFromList);
}

TEST(AcList, ATypedPrefixNarrowsTheListAndOneThatMatchesNothingShowsAllAgain)
{
    Fixture f;
    Screen screen(f);
    auto* list = new AcList(f.s, &screen);
    list->rowsource = [](Session& s) { return ourHeads(s); };
    list->Init();
    auto* head = screen.place(new AcNo(f.s, list), "head");
    screen.start();
    screen.btns->cmdAdd->click();
    head->setFocus();

    // Counts the notes with exactly this text, trailing blank included.
    auto invalid = [&] {
        const auto& n = f.fx.prompter.notes;
        return std::count(n.begin(), n.end(), std::string("Invalid Selection "));
    };
    QTest::keyClicks(head, "s");
    ASSERT_EQ(list->list().shown().size(), 2u);  // SB DEPOSITS, SHARE CAPITAL
    QTest::keyClicks(head, "h");
    ASSERT_EQ(list->list().shown().size(), 1u);
    EXPECT_EQ(invalid(), 0);
    // `shx` fits no head. The key is emptied along with the filter, so the `c` typed next starts a
    // fresh search and finds CASH CREDIT instead of looking for `shxc`.
    QTest::keyClicks(head, "x");
    EXPECT_EQ(invalid(), 1);
    EXPECT_EQ(list->list().shown().size(), 3u);
    EXPECT_EQ(list->list().typedkey(), "");

    QTest::keyClicks(head, "c");
    // Choosing writes the head's code to the field and puts its name in the box.
    EXPECT_TRUE(list->choose());
    EXPECT_EQ(screen.rows->get("head").toInt(), 2103);
    EXPECT_EQ(head->text(), "CASH CREDIT");

    list->setTag("NOFILTER");  // the typed text is only sought
    // All three rows stay in the list, and only the current row moves, to the first name that
    // begins with S.
    list->typeKey("S");
    EXPECT_EQ(list->list().shown().size(), 3u);
    EXPECT_EQ(list->list().rows()[*list->list().current()].display, "SB DEPOSITS");
}

TEST(SubNo, IsLookedUpUnderItsHeadAndANewHeadClearsIt)
{
    Fixture f;
    Screen screen(f);
    auto* head = new TsifCombo(f.s);
    head->rowsource = [](Session& s) { return ourHeads(s); };
    head->Init();
    screen.place(head, "head");
    auto* sub = screen.place(new SubNo(f.s), "sub");
    // The link lets the combo clear the sub-account when another head is chosen.
    head->linkedchild = sub;
    screen.start();
    screen.btns->cmdAdd->click();

    choose(head, "SB DEPOSITS");
    ASSERT_EQ(screen.rows->get("head").toInt(), 2101);
    sub->searchprefix = 2101;
    // a number typed without the head's prefix finds the account; one that fits none is
    // said so
    struct Case {
        const char* typed;
        int64_t rcode;
    } cases[] = {{"SB-13", 3102}, {"sb 12", 3101}, {"99", 0}, {"12", 3101}, {"13", 3102}};
    // Each typed text differs from what the previous round left in the box. This matters because
    // leaving with unchanged text skips the look-up: after `99`, for example, `12` is new, is
    // looked up and is shown as SB-12.
    for (const auto& c : cases) {
        // Emptied each round, so the count below covers one look-up only.
        f.fx.prompter.shown.clear();
        sub->setFocus();
        sub->setText(c.typed);
        // Moving the focus raises the focus-out event that runs the look-up, as it would for a
        // clerk.
        head->setFocus();  // leaves the box
        EXPECT_EQ(sub->rcode, c.rcode) << c.typed;
        EXPECT_EQ(screen.rows->get("sub").toInt(), c.rcode) << c.typed;
        ASSERT_EQ(f.fx.prompter.shown.size(), c.rcode ? 0u : 1u) << c.typed;
        // The refused number leaves `rcode` and the field at 0, although the round before had
        // found 3101.
        if (c.rcode == 0)
            EXPECT_EQ(f.fx.prompter.shown[0].text,
                      "There is no account numbered 99 under this head.");
        else
            EXPECT_EQ(sub->text().toStdString(), c.rcode == 3101 ? "SB-12" : "SB-13");
    }
    sub->setFocus();
    sub->setText("sb 12");
    sub->lostFocus();
    ASSERT_EQ(screen.rows->get("sub").toInt(), 3101);
    EXPECT_EQ(sub->text(), "SB-12");  // the number as clerks read it
    // Setting the value only shows the number. It is set back to 3101 to agree with the buffer,
    // and since `setValue` also resets the remembered text, moving on to the head starts no new
    // look-up.
    sub->setValue(Value(3102));
    EXPECT_EQ(sub->text(), "SB-13");
    sub->setValue(Value(3101));

    choose(head, "SB DEPOSITS");  // the same head keeps the account
    EXPECT_EQ(screen.rows->get("sub").toInt(), 3101);
    // A different head empties the field, the text and `rcode` together, so no account of the old
    // head stays behind.
    choose(head, "SHARE CAPITAL");
    EXPECT_EQ(screen.rows->get("head").toInt(), 2102);
    EXPECT_EQ(screen.rows->get("sub").toInt(), 0);
    EXPECT_EQ(sub->text(), "");
    EXPECT_EQ(sub->rcode, 0);
}

// There is no screen here, so the test calls `lostFocus` itself in place of a focus change.
TEST(TextBound, FindsTheMemberUnderItsHeadOrAsksTheHook)
{
    Fixture f;
    auto& rows = *new forms::EditBuffer("epick", f.pick);
    rows.appendBlank();
    TextBound member(f.s);
    member.bind(&rows, "sub");
    member.setSearchprefix(2102);
    std::vector<std::string> asked;
    // The hook records the head and the typed number, and returns 0 for no choice.
    member.actor->onNotFound = [&](int64_t head, const std::string& typed, bool) {
        asked.push_back(std::to_string(head) + ":" + typed);
        return int64_t(0);
    };
    member.actor->setText("12");
    member.actor->lostFocus();
    // Under head 2102 the number 12 is account 3103, not 3101 of the other head. The hidden box
    // follows, and the hook is not asked.
    EXPECT_EQ(rows.get("sub").toInt(), 3103);
    EXPECT_EQ(member.CONTROLER->text(), "3103");
    member.actor->setText("13");
    member.actor->lostFocus();
    // Number 13 exists only under the other head, so the hook is asked once; its 0 replaces the
    // 3103 already in the field.
    EXPECT_EQ(rows.get("sub").toInt(), 0);
    EXPECT_EQ(asked, std::vector<std::string>{"2102:13"});
    delete &rows;
}

TEST(Slno, AnEmptyNumberWaitsForTheSaveAndAUsedOneIsRefused)
{
    Fixture f;
    forms::EditBuffer accounts("eacmast", declared("acmast"));
    Slno number(f.s, NumberedTable::Accounts);
    // The seeded SB accounts carry the same `noid`, 5, so the numbers typed below are compared
    // with theirs.
    number.jnoid = 5;
    accounts.appendBlank();
    number.bind(&accounts, "account");

    // no number read outside the save: the prefix stays, the number comes with the save
    number.setText("SB-");
    EXPECT_EQ(number.lostFocusStep(), "");
    EXPECT_EQ(accounts.get("vcno").toInt(), 0);
    EXPECT_EQ(accounts.get("pfix").toText(), "SB-");
    EXPECT_EQ(number.text(), "SB-");  // as clerks read it; stored padded
    EXPECT_EQ(number.value().toText(), splitNumber("SB-", 60).text());
    EXPECT_EQ(accounts.get("account").toText(), splitNumber("SB-", 60).text());
    number.setText("");
    EXPECT_EQ(number.lostFocusStep(), "");
    EXPECT_EQ(number.text().toStdString(), "");
    // Leaving the box must not keep a transaction open, even with no number given.
    EXPECT_EQ(f.s.year().transactionDepth(), 0);

    // SB-13 belongs to account 3102, while 15 is free.
    number.setText("SB-13");
    EXPECT_EQ(number.lostFocusStep(), kNumberInUse);
    number.setText("SB-15");
    EXPECT_EQ(number.lostFocusStep(), "");
    EXPECT_EQ(number.text(), "SB-15");
    EXPECT_EQ(accounts.get("account").toText(), splitNumber("SB-15", 60).text());
    // These 19 digits would still fit a 64-bit integer, so it is the limit on digits that refuses
    // them and not an overflow.
    number.setText("1234567890123456789");
    EXPECT_EQ(number.lostFocusStep(), "A number may have at most 15 digits.");

    // the stored account keeps its own number
    accounts.load(f.s.year(), {{"accode", 3102}});
    // The control has to read the loaded row first. After that SB-13 is the row's own number and
    // passes, while SB-12 belongs to 3101 and is still refused.
    number.readFromBuffer();
    number.setText("SB-13");
    EXPECT_EQ(number.lostFocusStep(), "");
    number.setText("SB-12");
    EXPECT_EQ(number.lostFocusStep(), kNumberInUse);
}
