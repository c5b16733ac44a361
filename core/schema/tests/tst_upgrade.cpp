// A year database made by an older declaration (fewer fields, no balance rows, no views or
// triggers) is upgraded in place at start-up without losing a row.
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
