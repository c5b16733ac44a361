#include "FormFixture.h"
#include "startup/Startup.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::forms;
using test::FormFixture;

namespace {

// Adds a master "RAMA" with two detail rows, one of them without a name.
void addOne(FormFixture& f)
{
    ASSERT_TRUE(f.bar->clickAdd());
    auto& m = f.ws.buffer("emaster");
    m.set("name", "RAMA");
    auto& d = f.ws.buffer("vdetail");
    d.appendBlank();
    d.set("name", "SITA");
    d.set("amt", Decimal::fromString("10.50"));
    d.appendBlank();  // no name: not saved
    f.ws.buffer("eextra").set("note", "EXTRA");
    ASSERT_TRUE(f.bar->clickAdd());
}

}  // namespace

TEST(RecordToolbar, StatesFollowTheButtons)
{
    FormFixture f;
    EXPECT_EQ(f.bar->mode(), Mode::Empty);
    EXPECT_TRUE(f.bar->endfile());
    EXPECT_FALSE(f.bar->navigate(Direction::First));  // nothing to show
    ASSERT_TRUE(f.bar->clickAdd());
    EXPECT_TRUE(f.bar->addmode());
    EXPECT_TRUE(f.bar->editmode());
    EXPECT_EQ(f.hooks.calls, (std::vector<std::string>{"ADDORSAVEBEFORE:browse",
                                                       "ADDORSAVEAFTER:edit"}));
    ASSERT_TRUE(f.bar->clickEdit());  // revert
    EXPECT_EQ(f.bar->mode(), Mode::Empty);
    addOne(f);
    EXPECT_EQ(f.bar->mode(), Mode::Browse);
    ASSERT_TRUE(f.bar->clickEdit());
    EXPECT_EQ(f.bar->mode(), Mode::Edit);
    EXPECT_FALSE(f.bar->addmode());
    f.bar->clickEdit();
    f.bar->setFindMode(true);
    EXPECT_TRUE(f.bar->findmode());
    EXPECT_FALSE(f.bar->seek(Value(999)));  // a find that returns nothing keeps row and mode
    EXPECT_TRUE(f.bar->findmode());
    EXPECT_EQ(f.ws.buffer("emaster").get("name").toText(), "RAMA");
}

TEST(RecordToolbar, SaveWritesMasterAndCountedChildrenWithTheKey)
{
    FormFixture f;
    addOne(f);
    int64_t key = f.bar->keyvalue().toInt();
    EXPECT_GE(key, 2001);  // from the table's counter
    EXPECT_EQ(f.count("tmaster"), 1);
    EXPECT_EQ(f.count("tdetail"), 1);
    auto& d = f.ws.buffer("vdetail");
    ASSERT_EQ(d.rowCount(), 1);  // requeried by the key
    EXPECT_EQ(d.get(0, "code").toInt(), key);
    EXPECT_EQ(d.get(0, "amt").toDecimal().toString(), "10.50");
    EXPECT_EQ(f.s.year().scalar("SELECT note FROM textra WHERE code = ?", {key}).toText(),
              "EXTRA");
}

TEST(RecordToolbar, RefusedSaveKeepsAddModeAndEverythingTyped)
{
    FormFixture f;
    ASSERT_TRUE(f.bar->clickAdd());
    f.ws.buffer("vdetail").appendBlank();
    f.ws.buffer("vdetail").set("name", "TYPED");
    EXPECT_FALSE(f.bar->clickAdd());  // the name is empty
    EXPECT_TRUE(f.bar->addmode());
    ASSERT_EQ(f.fx.prompter.shown.size(), 1u);
    EXPECT_EQ(f.fx.prompter.shown[0].text, "Name is empty");
    EXPECT_EQ(f.hooks.focused, "name");
    EXPECT_EQ(f.ws.buffer("vdetail").get(0, "name").toText(), "TYPED");
    EXPECT_EQ(f.count("tmaster"), 0);
}

TEST(RecordToolbar, RevertedAddLeavesNoRowAnywhere)
{
    FormFixture f;
    addOne(f);
    ASSERT_TRUE(f.bar->clickAdd());
    f.ws.buffer("emaster").set("name", "NEW");
    f.ws.buffer("vdetail").appendBlank();
    f.ws.buffer("vdetail").set("name", "CHILD");
    ASSERT_TRUE(f.bar->clickEdit());  // revert
    EXPECT_EQ(f.count("tmaster"), 1);
    EXPECT_EQ(f.count("tdetail"), 1);
    EXPECT_EQ(f.count("textra"), 1);
    EXPECT_EQ(f.ws.buffer("emaster").get("name").toText(), "RAMA");  // back on the row before
}

TEST(RecordToolbar, SaveFailingHalfWayWritesNothing)
{
    FormFixture f;
    ASSERT_TRUE(f.bar->clickAdd());
    f.ws.buffer("emaster").set("name", "RAMA");
    f.ws.buffer("vdetail").appendBlank();
    f.ws.buffer("vdetail").set("name", "SITA");
    f.ws.buffer("eextra").set("note", std::string(30, 'x'));  // longer than its field
    EXPECT_FALSE(f.bar->clickAdd());
    EXPECT_TRUE(f.bar->addmode());
    EXPECT_EQ(f.count("tmaster"), 0);
    EXPECT_EQ(f.count("tdetail"), 0);
    EXPECT_EQ(f.fx.prompter.shown.back().text,
              "The text for note (textra) is longer than its 20 characters.");
}

TEST(RecordToolbar, RightsAreCheckedByTheToolbar)
{
    FormFixture f;
    addOne(f);
    f.s.signIn({1, "MANAGER", {.allowEdit = false}});
    EXPECT_FALSE(f.bar->clickEdit());
    EXPECT_EQ(f.fx.prompter.shown.back().text, kNoEditRight);
    f.s.signIn({1, "MANAGER", {.allowDelete = false}});
    EXPECT_FALSE(f.bar->clickDelete());
    EXPECT_EQ(f.fx.prompter.shown.back().text, kNoDeleteRight);

    f.s.year().execute("UPDATE tmaster SET vuserid = 7");
    f.bar->navigate(Direction::First);
    EXPECT_FALSE(f.bar->clickEdit());
    EXPECT_EQ(f.fx.prompter.shown.back().text,
              "This record is locked by user 7; only that user may edit it.");
    f.s.signIn({7, "CLERK", {}});
    EXPECT_TRUE(f.bar->clickEdit());
}

// The record's `vuserid` lock holds for a delete as it does for an edit.
TEST(RecordToolbar, DeleteObeysTheRecordsLock)
{
    FormFixture f;
    addOne(f);
    f.s.year().execute("UPDATE tmaster SET vuserid = 7");
    f.bar->navigate(Direction::First);
    size_t shown = f.fx.prompter.shown.size();
    EXPECT_FALSE(f.bar->clickDelete());
    ASSERT_EQ(f.fx.prompter.shown.size(), shown + 1);  // no question asked
    EXPECT_EQ(f.fx.prompter.shown.back().text,
              "This record is locked by user 7; only that user may delete it.");
    EXPECT_EQ(f.count("tmaster"), 1);
    EXPECT_EQ(f.count("tdetail"), 1);
    EXPECT_EQ(f.bar->mode(), Mode::Browse);

    f.s.signIn({7, "CLERK", {}});
    f.fx.prompter.answers.push_back(mb::ResultYes);
    EXPECT_TRUE(f.bar->clickDelete());
    EXPECT_EQ(f.count("tmaster"), 0);
}

// Before a login the toolbar grants nothing.
TEST(RecordToolbar, NoEditOrDeleteBeforeALogin)
{
    FormFixture f;
    addOne(f);
    ScriptedPrompter p;
    Session nobody(p, f.fx.appFolder());
    openCompany(nobody, "1");
    Workspace ws(nobody);
    ws.open("emaster", f.m);
    ws.open("vdetail", f.d);
    ws.open("eextra", f.x);
    test::Hooks h;
    RecordToolbar bar(ws, f.bar->config(), h);
    h.bar = &bar;
    h.s = &nobody;
    bar.Init();
    ASSERT_TRUE(bar.navigate(Direction::First));
    EXPECT_FALSE(bar.clickEdit());
    EXPECT_EQ(p.shown.back().text, kNoEditRight);
    EXPECT_FALSE(bar.clickDelete());
    EXPECT_EQ(p.shown.back().text, kNoDeleteRight);
    EXPECT_EQ(f.count("tmaster"), 1);
}

// A screen that applies the rights and the lock itself: the toolbar asks for neither.
TEST(RecordToolbar, AScreenMayApplyTheRightsItself)
{
    FormFixture f;
    addOne(f);
    f.s.year().execute("UPDATE tmaster SET vuserid = 7");
    f.bar->navigate(Direction::First);
    f.s.signIn({1, "MANAGER", {.allowEdit = false, .allowDelete = false}});
    EXPECT_FALSE(f.bar->clickEdit());
    f.bar->config().screenChecksRights = true;
    EXPECT_TRUE(f.bar->clickEdit());
    EXPECT_TRUE(f.bar->clickEdit());  // reverted
    f.fx.prompter.answers.push_back(mb::ResultYes);
    EXPECT_TRUE(f.bar->clickDelete());
    EXPECT_EQ(f.count("tmaster"), 0);
}

namespace {

// Numbers a row inside the save and takes the number back when the save fails.
struct NumberingHooks : test::Hooks {
    std::vector<std::string> seen;
    void insave(db::Connection& conn) override
    {
        int64_t next = conn.scalar("SELECT count(*) FROM tmaster").toInt() + 1;
        bar->master().set("name", "NO " + std::to_string(next));
        seen.push_back("before");
    }
    void saveFailed() override
    {
        bar->master().set("name", "TYPED");
        seen.push_back("failed");
    }
};

}  // namespace

TEST(RecordToolbar, WritesInsideTheSaveAreTakenBackWhenItFails)
{
    FormFixture f;
    NumberingHooks h;
    RecordToolbar bar(f.ws, f.bar->config(), h);
    h.bar = &bar;
    h.s = &f.s;
    bar.Init();
    ASSERT_TRUE(bar.clickAdd());
    bar.master().set("name", "TYPED");
    f.s.year().failAfter(2);  // the master row is the first write after the count
    EXPECT_FALSE(bar.clickAdd());
    EXPECT_EQ(bar.master().get("name").toText(), "TYPED");
    EXPECT_EQ(f.count("tmaster"), 0);
    ASSERT_TRUE(bar.clickAdd());
    EXPECT_EQ(bar.master().get("name").toText(), "NO 1");
    EXPECT_EQ(h.seen, (std::vector<std::string>{"before", "failed", "before"}));
    // the saved row joins the keys without a new read; moving still finds it
    ASSERT_TRUE(bar.clickAdd());
    bar.master().set("name", "TYPED");
    ASSERT_TRUE(bar.clickAdd());
    EXPECT_FALSE(bar.endfile());
    bar.navigate(Direction::Previous);
    EXPECT_EQ(bar.master().get("name").toText(), "NO 1");
    bar.navigate(Direction::Last);
    EXPECT_EQ(bar.master().get("name").toText(), "NO 2");
}

TEST(RecordToolbar, DeleteTakesTheChildrenAfterConfirmation)
{
    FormFixture f;
    addOne(f);
    f.fx.prompter.answers.push_back(mb::ResultNo);
    EXPECT_FALSE(f.bar->clickDelete());
    EXPECT_EQ(f.count("tmaster"), 1);
    f.fx.prompter.answers.push_back(mb::ResultYes);
    EXPECT_TRUE(f.bar->clickDelete());
    EXPECT_EQ(f.count("tmaster"), 0);
    EXPECT_EQ(f.count("tdetail"), 0);
    EXPECT_EQ(f.count("textra"), 0);
    EXPECT_EQ(f.bar->mode(), Mode::Empty);
}

TEST(RecordToolbar, TwoWorkspacesSavingOneRow)
{
    FormFixture f;
    addOne(f);
    // A second clerk's screen on the same row.
    ScriptedPrompter other;
    auto s2 = f.fx.newSession(other);
    Workspace ws2(*s2);
    ws2.open("emaster", f.m);
    ws2.open("vdetail", f.d);
    ws2.open("eextra", f.x);
    test::Hooks h2;
    RecordToolbar bar2(ws2, f.bar->config(), h2);
    h2.bar = &bar2;
    h2.s = s2.get();
    bar2.Init();
    bar2.navigate(Direction::First);

    ASSERT_TRUE(f.bar->clickEdit());
    ASSERT_TRUE(bar2.clickEdit());
    f.ws.buffer("emaster").set("name", "FIRST");
    ASSERT_TRUE(f.bar->clickAdd());
    ws2.buffer("emaster").set("name", "SECOND");
    EXPECT_FALSE(bar2.clickAdd());
    EXPECT_EQ(other.shown.back().text, schema::kConflictMessage);
    EXPECT_TRUE(bar2.editmode());  // nothing of the second clerk's work is thrown away
    EXPECT_EQ(ws2.buffer("emaster").get("name").toText(), "SECOND");
    EXPECT_EQ(f.s.year().scalar("SELECT name FROM tmaster").toText(), "FIRST");
    bar2.clickEdit();  // reload: the first clerk's change stands
    EXPECT_EQ(ws2.buffer("emaster").get("name").toText(), "FIRST");
}

// A seek keeps the keys read by Init: it costs what a move to the next row costs. A key that
// the kept list lacks (a row another clerk added since) is still found, and a row another clerk
// deleted since is not shown.
TEST(RecordToolbar, SeekKeepsTheKeysAndStillFindsNewRows)
{
    FormFixture f;
    for (int i = 0; i < 3; ++i)
        addOne(f);
    f.bar->Init();
    auto& conn = f.s.year();
    auto keys = conn.query("SELECT code FROM tmaster ORDER BY code");
    int64_t first = keys.at(0, 0).toInt(), last = keys.at(2, 0).toInt();

    int64_t before = conn.statementCount();
    ASSERT_TRUE(f.bar->navigate(Direction::First));
    ASSERT_TRUE(f.bar->navigate(Direction::Next));
    int64_t perMove = (conn.statementCount() - before) / 2;
    before = conn.statementCount();
    ASSERT_TRUE(f.bar->seek(Value(last)));
    EXPECT_EQ(conn.statementCount() - before, perMove);
    EXPECT_EQ(f.bar->keyvalue().toInt(), last);

    conn.execute("INSERT INTO tmaster (code, name, vuserid) VALUES (9999, 'OTHER', 0)");
    ASSERT_TRUE(f.bar->seek(Value(9999)));
    EXPECT_EQ(f.ws.buffer("emaster").get("name").toText(), "OTHER");
    ASSERT_TRUE(f.bar->navigate(Direction::Last));
    EXPECT_EQ(f.bar->keyvalue().toInt(), 9999);

    conn.execute("DELETE FROM tmaster WHERE code = ?", {first});
    EXPECT_FALSE(f.bar->seek(Value(first)));
    EXPECT_EQ(f.bar->keyvalue().toInt(), 9999);  // still on the row shown before
    ASSERT_TRUE(f.bar->navigate(Direction::First));
    EXPECT_NE(f.bar->keyvalue().toInt(), first);
}

TEST(RecordToolbar, AChildRequeriesItsOwnWay)
{
    // The screen loads the detail view with the rows that have an amount, largest first.
    struct OwnRequery : test::Hooks {
        db::Connection* conn = nullptr;
        bool requery(const ChildSpec& child, EditBuffer& rows, const Value& key) override
        {
            if (child.alias != "vdetail")
                return false;
            rows.load(*conn, {{"code", key}}, {"amt"});
            for (int r = rows.rowCount() - 1; r >= 0; --r)
                if (rows.get(r, "amt").toDecimal().isZero())
                    rows.removeRow(r);
            return true;
        }
    };
    FormFixture f;
    OwnRequery hooks;
    hooks.s = &f.s;
    hooks.conn = &f.s.year();
    f.bar = std::make_unique<RecordToolbar>(f.ws, f.bar->config(), hooks);
    hooks.bar = f.bar.get();
    f.bar->Init();
    addOne(f);
    int64_t key = f.bar->keyvalue().toInt();
    f.s.year().execute("INSERT INTO tdetail (code, name, amt) VALUES (?, 'NO AMOUNT', 0)", {key});
    f.s.year().execute("INSERT INTO tdetail (code, name, amt) VALUES (?, 'LAKSHMI', 25000)",
                       {key});
    f.bar->navrefresh();
    auto& d = f.ws.buffer("vdetail");
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.get(0, "name").toText(), "SITA");
    EXPECT_EQ(d.get(1, "name").toText(), "LAKSHMI");
    EXPECT_EQ(f.ws.buffer("eextra").get("note").toText(), "EXTRA");  // the toolbar's own way
}

// The rows are found in the screen's order one step at a time: ties of the order fields are
// broken by the key, every row is met once each way, and opening and saving read no list of
// keys (the statements of a save are the same with 3 rows as with 40).
TEST(RecordToolbar, StepsThroughTheOrderWithoutAListOfKeys)
{
    FormFixture f;
    const auto& m = f.m;
    const char* names[] = {"RAVI", "ANU", "RAVI", "BINDU", "ANU"};
    for (int i = 0; i < 5; ++i)
        schema::insertRow(f.s.year(), m, {{"code", 101 + i}, {"name", names[i]}});
    auto& c = f.bar->config();
    c.masterOrder = {"name"};
    int64_t before = f.s.year().statementCount();
    f.bar->Init();
    EXPECT_EQ(f.s.year().statementCount(), before);  // nothing read to open
    std::vector<int64_t> forward, back;
    ASSERT_TRUE(f.bar->navigate(Direction::First));
    for (int i = 0; i < 6; ++i) {  // the last Next stays on the last row
        forward.push_back(f.bar->keyvalue().toInt());
        f.bar->navigate(Direction::Next);
    }
    for (int i = 0; i < 6; ++i) {
        back.push_back(f.bar->keyvalue().toInt());
        f.bar->navigate(Direction::Previous);
    }
    EXPECT_EQ(forward, (std::vector<int64_t>{102, 105, 104, 101, 103, 103}));
    EXPECT_EQ(back, (std::vector<int64_t>{103, 101, 104, 105, 102, 102}));

    // a delete shows the row after it in the order, the last one the row before it
    f.bar->navigate(Direction::First);
    f.bar->navigate(Direction::Next);  // 105
    f.fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(f.bar->clickDelete());
    EXPECT_EQ(f.bar->keyvalue().toInt(), 104);
    f.bar->navigate(Direction::Last);  // 103
    f.fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(f.bar->clickDelete());
    EXPECT_EQ(f.bar->keyvalue().toInt(), 101);

    auto saveCost = [&] {
        EXPECT_TRUE(f.bar->clickAdd());
        f.bar->master().set("name", "CHANDRA");
        int64_t at = f.s.year().statementCount();
        EXPECT_TRUE(f.bar->clickAdd());
        return f.s.year().statementCount() - at;
    };
    int64_t few = saveCost();
    for (int i = 0; i < 37; ++i)
        schema::insertRow(f.s.year(), m, {{"code", 5001 + i}, {"name", "ZED"}});
    EXPECT_EQ(saveCost(), few);
    EXPECT_EQ(f.bar->master().get("name").toText(), "CHANDRA");
    int64_t second = f.bar->keyvalue().toInt();
    f.bar->navigate(Direction::Previous);
    EXPECT_EQ(f.bar->master().get("name").toText(), "CHANDRA");  // the one saved before
    EXPECT_LT(f.bar->keyvalue().toInt(), second);
    f.bar->navigate(Direction::Last);
    EXPECT_EQ(f.bar->keyvalue().toInt(), 5037);
}
