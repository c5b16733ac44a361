// A year database made by an older declaration (fewer fields, no balance rows, no views or
// triggers) is upgraded in place at start-up without losing a row.
#include "schema/Derived.h"
#include "schema/OpenView.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schema;

namespace {

Table olderAcmast()
{
    return table("acmast")
        .f("accode", N(15)).f("groupcode", N(15)).f("type", N(1)).f("account", C(60))
        .f("name", C(40)).f("mastergrp", N(15)).f("supergrp", N(15))
        .key({"accode"})
        .index("ACCODE", {"accode"});
}

Table olderVoucher()
{
    return table("voucher")
        .f("lp", N(15)).f("id", N(15)).f("dt", D()).f("accode", N(15)).f("acno", N(15))
        .f("dr", N(15, 2)).f("cr", N(15, 2)).f("elink", N(1))
        .key({"lp", "id"});
}

}  // namespace

TEST(Upgrade, AnOlderYearDatabaseKeepsItsRows)
{
    testkit::TempDir dir;
    auto conn = testkit::scratchDatabase(dir, "bank");
    Table acmast = olderAcmast(), voucher = olderVoucher();
    createOrUpgrade(*conn, {&acmast, &voucher});
    insertRow(*conn, acmast, {{"accode", 100}, {"type", 2}, {"account", "CASH IN HAND"}});
    insertRow(*conn, acmast,
              {{"accode", 2001}, {"groupcode", 50}, {"type", 2}, {"account", "SB"},
               {"mastergrp", 51}, {"supergrp", 50}});
    insertRow(*conn, acmast,
              {{"accode", 3001}, {"groupcode", 2001}, {"type", 3}, {"account", "SB-1"},
               {"name", "RAMA"}});  // its classification was never filled in
    for (int i = 1; i <= 50; ++i) {
        insertRow(*conn, voucher,
                  {{"lp", i}, {"id", 1}, {"dt", Date(2026, 5, 1)}, {"accode", 100},
                   {"dr", Decimal::fromString("10.25")}});
        insertRow(*conn, voucher,
                  {{"lp", i}, {"id", 2}, {"dt", Date(2026, 5, 1)}, {"accode", 2001},
                   {"acno", 3001}, {"cr", Decimal::fromString("10.25")}, {"elink", i % 5 == 0}});
    }

    createOrUpgrade(*conn, Home::Year);  // what the start-up does

    const Table& now = *Catalogue::instance().table("acmast");
    EXPECT_EQ(readRow(*conn, now, {100})->get("account").toText(), "CASH IN HAND");  // kept
    EXPECT_EQ(readRow(*conn, now, {605})->get("account").toText(), "PENAL INTEREST");  // added
    auto rama = *readRow(*conn, now, {3001});
    EXPECT_EQ(rama.get("name").toText(), "RAMA");
    EXPECT_EQ(rama.get("cllp").toInt(), 0);  // a new field, empty
    EXPECT_EQ(rama.get("supergrp").toInt(), 50);  // the account now carries its head's
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM voucher").toInt(), 100);
    EXPECT_EQ(conn->tableColumns("voucher").size(),
              Catalogue::instance().table("voucher")->fields.size());
    // the balance rows of the lines posted before the upgrade are there
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM mwise").toInt(), 50 + 40 * 2);
    EXPECT_EQ(conn->scalar("SELECT sum(cr) FROM mwise WHERE accode = 3001 AND desccode = 2001")
                  .toInt(),
              40 * 1025);
    EXPECT_EQ(openView(*conn, "vvoucher", {{"paramcode", 7}}).rowCount(), 2);

    createOrUpgrade(*conn, Home::Year);  // a second start changes nothing
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM mwise").toInt(), 130);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM acmast").toInt(),
              int64_t(Catalogue::instance().table("acmast")->seeds.size()) + 2);
}

namespace {

// A table as an older program made it: without the row ids or the record version.
Table older(const char* name)
{
    Table t = *Catalogue::instance().table(name);
    std::erase_if(t.fields, [](const Field& f) { return f.name == kRowId || f.name == kVersion; });
    if (t.rowIds) {
        t.rowIds = false;
        t.primaryKey.clear();
    }
    return t;
}

}  // namespace

// The child tables that had no key get their row ids, every row kept (two alike stay two),
// and the masters their record version; a view over such a table still reads it.
TEST(Upgrade, KeylessTablesGetRowIdsAndMastersAVersion)
{
    testkit::TempDir dir;
    auto conn = testkit::scratchDatabase(dir, "bank");
    Table nominee = older("nominee"), addmember = older("addmember"), acmast = older("acmast");
    createOrUpgrade(*conn, {&nominee, &addmember, &acmast});
    ASSERT_EQ(conn->tableColumns("nominee").size() + 1,
              Catalogue::instance().table("nominee")->fields.size());
    for (int i = 0; i < 2; ++i)  // the same nominee entered twice
        insertRow(*conn, nominee, {{"accode", 3001}, {"name", "SITA"}, {"relation", "WIFE"}});
    insertRow(*conn, nominee, {{"accode", 3002}, {"name", "RAVI"}});
    insertRow(*conn, addmember, {{"accode", 3001}, {"name", "GOPAL"}});
    insertRow(*conn, acmast, {{"accode", 3001}, {"type", 3}, {"name", "RAMA"}});
    conn->script("CREATE VIEW oldnames AS SELECT accode, name FROM nominee");

    createOrUpgrade(*conn, Home::Year);

    auto rows = conn->query("SELECT rid, accode, name, relation FROM nominee ORDER BY rid");
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.at(0, "name").toText(), "SITA");
    EXPECT_EQ(rows.at(1, "name").toText(), "SITA");
    EXPECT_EQ(rows.at(1, "relation").toText(), "WIFE");
    EXPECT_EQ(rows.at(2, "name").toText(), "RAVI");
    EXPECT_LT(rows.at(0, "rid").toInt(), rows.at(1, "rid").toInt());
    EXPECT_LT(rows.at(1, "rid").toInt(), rows.at(2, "rid").toInt());
    const Table& now = *Catalogue::instance().table("nominee");
    EXPECT_GT(insertRow(*conn, now, {{"accode", 3002}, {"name", "NEW"}}),
              rows.at(2, "rid").toInt());
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM oldnames WHERE accode = 3001").toInt(), 2);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM addmember WHERE rid IS NOT NULL").toInt(), 1);
    EXPECT_EQ(conn->scalar("SELECT rowver FROM acmast WHERE accode = 3001").toInt(), 0);
    for (const char* t : {"nominee", "addmember", "acmast"})
        EXPECT_EQ(conn->tableColumns(t).size(), Catalogue::instance().table(t)->fields.size())
            << t;

    createOrUpgrade(*conn, Home::Year);  // a second start changes nothing
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM nominee").toInt(), 4);
}

// A whole year database whose keyless tables an older program made: every one of them gets
// its row ids with its rows, and the views and derived rows work afterwards.
TEST(Upgrade, EveryTableWithoutAKeyIsUpgradedInAWholeYear)
{
    testkit::TempDir dir;
    auto conn = testkit::scratchDatabase(dir, "bank");
    createOrUpgrade(*conn, Home::Year);
    const bool pg = conn->engine() == db::Engine::Postgres;
    std::vector<std::string> keyless;
    for (const Table* t : Catalogue::instance().tablesOf(Home::Year)) {
        if (!t->rowIds)
            continue;
        keyless.push_back(t->name);
        Table old = older(t->name.c_str());
        conn->script("DROP TABLE " + ident(t->name) + (pg ? " CASCADE" : ""));
        createOrUpgrade(*conn, {&old});
        insertRow(*conn, old, {});
        insertRow(*conn, old, {});
    }
    ASSERT_GT(keyless.size(), 20u);

    upgrade(*conn, Home::Year);  // what start-up runs when the stamp differs

    for (const auto& name : keyless) {
        EXPECT_EQ(conn->scalar("SELECT count(DISTINCT rid) FROM " + ident(name)).toInt(), 2)
            << name;
        if (!followOf(name)) {  // kept rows refuse a write of their own
            EXPECT_GT(insertRow(*conn, *Catalogue::instance().table(name), {}), 2) << name;
        }
    }
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM aclist").toInt(),
              conn->scalar("SELECT count(*) FROM acmast WHERE type = 2").toInt());
}
