// Two clerks on one record: the master's version covers the record as a whole (a child saved
// by one makes the other's save or delete refuse), a deleted master's children are never
// written, a saved record is read back as stored, and each child row is edited by its own id.
#include "FormFixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::forms;
using test::Clerk;
using test::FormFixture;

namespace {

// A master "RAMA" with one detail row "SITA" and its extension row.
void addRama(FormFixture& f)
{
    ASSERT_TRUE(f.bar->clickAdd());
    f.ws.buffer("emaster").set("name", "RAMA");
    auto& d = f.ws.buffer("vdetail");
    d.appendBlank();
    d.set("name", "SITA");
    d.set("amt", Decimal::fromString("10.50"));
    f.ws.buffer("eextra").set("note", "EXTRA");
    ASSERT_TRUE(f.bar->clickAdd());
}

void addDetail(EditBuffer& b, const char* name)
{
    b.appendBlank();
    b.set("name", name);
}

// The second clerk opens the record and types a new detail row "LAKSHMI".
void typeLakshmi(Clerk& b)
{
    ASSERT_TRUE(b.bar->navigate(Direction::First));
    ASSERT_TRUE(b.bar->clickEdit());
    addDetail(b.ws->buffer("vdetail"), "LAKSHMI");
}

}  // namespace

TEST(RecordVersions, ADeletedMastersChildIsNeverWritten)
{
    FormFixture f;
    addRama(f);
    Clerk b(f);
    typeLakshmi(b);

    f.fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(f.bar->clickDelete());
    EXPECT_FALSE(b.bar->clickAdd());
    EXPECT_EQ(b.said(), schema::kDeletedMessage);
    EXPECT_TRUE(b.bar->editmode());  // his typing stays on the screen
    EXPECT_EQ(b.ws->buffer("vdetail").rowCount(), 2);
    EXPECT_EQ(f.count("tmaster"), 0);
    EXPECT_EQ(f.count("tdetail"), 0);
    EXPECT_EQ(f.count("textra"), 0);
}

TEST(RecordVersions, ADeleteRefusesARecordChangedSinceItWasRead)
{
    FormFixture f;
    addRama(f);
    Clerk b(f);
    typeLakshmi(b);
    ASSERT_TRUE(b.bar->clickAdd());  // only a child row changed

    f.fx.prompter.answers.push_back(mb::ResultYes);
    EXPECT_FALSE(f.bar->clickDelete());
    EXPECT_EQ(f.fx.prompter.shown.back().text, schema::kConflictMessage);
    EXPECT_EQ(f.count("tmaster"), 1);
    EXPECT_EQ(f.count("tdetail"), 2);
    EXPECT_EQ(f.count("textra"), 1);
    EXPECT_EQ(f.bar->mode(), Mode::Browse);
    EXPECT_EQ(f.ws.buffer("vdetail").rowCount(), 2);  // the record as it is stored now

    f.fx.prompter.answers.push_back(mb::ResultYes);
    EXPECT_TRUE(f.bar->clickDelete());  // read again, it goes whole
    EXPECT_EQ(f.count("tmaster"), 0);
    EXPECT_EQ(f.count("tdetail"), 0);
}

TEST(RecordVersions, ASaveOfAChildAloneAdvancesTheRecord)
{
    struct Case {
        const char* what;
        std::function<void(Workspace&)> firstClerk;
    } cases[] = {
        {"a detail row", [](Workspace& ws) { ws.buffer("vdetail").set(0, "name", "GITA"); }},
        {"the extension row", [](Workspace& ws) { ws.buffer("eextra").set("note", "NEW"); }},
        {"a new detail row", [](Workspace& ws) { addDetail(ws.buffer("vdetail"), "HARI"); }},
    };
    for (const auto& c : cases) {
        FormFixture f;
        addRama(f);
        Clerk b(f);
        ASSERT_TRUE(b.bar->navigate(Direction::First));
        ASSERT_TRUE(b.bar->clickEdit());
        ASSERT_TRUE(f.bar->clickEdit());
        c.firstClerk(f.ws);
        ASSERT_TRUE(f.bar->clickAdd()) << c.what;
        b.ws->buffer("emaster").set("name", "RAMU");
        EXPECT_FALSE(b.bar->clickAdd()) << c.what;
        EXPECT_EQ(b.said(), schema::kConflictMessage) << c.what;
        EXPECT_TRUE(b.bar->editmode());
        EXPECT_EQ(f.s.year().scalar("SELECT name FROM tmaster").toText(), "RAMA") << c.what;

        b.bar->clickEdit();  // revert: the record as stored, and his next save goes through
        EXPECT_EQ(b.ws->buffer("vdetail").rowCount(), f.ws.buffer("vdetail").rowCount());
        ASSERT_TRUE(b.bar->clickEdit());
        b.ws->buffer("emaster").set("name", "RAMU");
        EXPECT_TRUE(b.bar->clickAdd()) << c.what;
        EXPECT_EQ(f.s.year().scalar("SELECT name FROM tmaster").toText(), "RAMU");
    }
}

TEST(RecordVersions, TheSameClerkSavesTheSameRecordAgainAndAgain)
{
    FormFixture f;
    addRama(f);
    for (const char* name : {"RAMU", "RAMANNA", "RAMAPPA"}) {
        ASSERT_TRUE(f.bar->clickEdit());
        f.ws.buffer("emaster").set("name", name);
        f.ws.buffer("vdetail").set(0, "amt", Decimal::fromString("11.25"));
        ASSERT_TRUE(f.bar->clickAdd()) << name;
    }
    EXPECT_EQ(f.s.year().scalar("SELECT rowver FROM tmaster").toInt(), 3);
    ASSERT_TRUE(f.bar->clickEdit());
    ASSERT_TRUE(f.bar->clickAdd());  // a save with nothing changed also advances it
    EXPECT_EQ(f.s.year().scalar("SELECT rowver FROM tmaster").toInt(), 4);
    EXPECT_EQ(f.ws.buffer("emaster").get(schema::kVersion).toInt(), 4);
}

namespace {

// An account master with its nominees, on the declared tables: an individual account takes
// its head's master group from the database, whatever the screen wrote.
struct AccountRecord {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    Workspace ws{s};
    test::Hooks hooks;
    std::unique_ptr<RecordToolbar> bar;

    AccountRecord()
    {
        ws.open("eacmast", "acmast");
        ws.open("vnominee", "nominee");
        ToolbarConfig c;
        c.masterAlias = "eacmast";
        c.keyField = "accode";
        c.masterTerms = {{"type", Value(3)}};
        c.children = {{"vnominee", true, "name", ""}};
        bar = std::make_unique<RecordToolbar>(ws, c, hooks);
        hooks.bar = bar.get();
        hooks.s = &s;
        s.year().execute("INSERT INTO acmast (accode, groupcode, type, mastergrp, supergrp, "
                         "account) VALUES (9001, 50, 2, 51, 50, 'SAVINGS')");
        bar->Init();
    }
    void nominee(const char* name, const char* relation)
    {
        auto& n = ws.buffer("vnominee");
        n.appendBlank();
        n.set("name", name);
        n.set("relation", relation);
    }
    // Add mode on a new account "RAMA" of the head; the caller saves it.
    EditBuffer& addRama()
    {
        EXPECT_TRUE(bar->clickAdd());
        auto& m = ws.buffer("eacmast");
        m.set("groupcode", 9001);
        m.set("type", 3);
        m.set("name", "RAMA");
        return m;
    }
    int64_t nominees(const char* name)
    {
        return s.year().scalar("SELECT count(*) FROM nominee WHERE name = ?", {name}).toInt();
    }
};

}  // namespace

TEST(RecordVersions, ASavedRecordIsReadBackAsStored)
{
    AccountRecord a;
    auto& m = a.addRama();
    m.set("mastergrp", 0);
    ASSERT_TRUE(a.bar->clickAdd());
    EXPECT_EQ(m.get("mastergrp").toInt(), 51);  // as the database keeps it
    EXPECT_EQ(m.get("supergrp").toInt(), 50);

    ASSERT_TRUE(a.bar->clickEdit());
    m.set("name", "RAMA K");
    EXPECT_TRUE(a.bar->clickAdd());  // not "changed by another user"
    EXPECT_EQ(a.s.year().scalar("SELECT name FROM acmast WHERE type = 3").toText(), "RAMA K");
}

TEST(RecordVersions, TwoAlikeChildRowsAreTwoRows)
{
    AccountRecord a;
    a.addRama();
    a.nominee("SITA", "WIFE");
    a.nominee("SITA", "WIFE");  // entered twice by mistake
    ASSERT_TRUE(a.bar->clickAdd());
    ASSERT_EQ(a.nominees("SITA"), 2);
    auto& n = a.ws.buffer("vnominee");
    ASSERT_EQ(n.rowCount(), 2);
    EXPECT_NE(n.get(0, schema::kRowId), n.get(1, schema::kRowId));

    ASSERT_TRUE(a.bar->clickEdit());
    n.removeRow(1);
    ASSERT_TRUE(a.bar->clickAdd());
    EXPECT_EQ(a.nominees("SITA"), 1);  // the one removed, not both

    ASSERT_TRUE(a.bar->clickEdit());
    a.nominee("SITA", "WIFE");
    ASSERT_TRUE(a.bar->clickAdd());
    ASSERT_EQ(a.nominees("SITA"), 2);
    ASSERT_TRUE(a.bar->clickEdit());
    n.set(1, "name", "GITA");
    ASSERT_TRUE(a.bar->clickAdd());
    EXPECT_EQ(a.nominees("SITA"), 1);  // the one edited, not both
    EXPECT_EQ(a.nominees("GITA"), 1);
}
