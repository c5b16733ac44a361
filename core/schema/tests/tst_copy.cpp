// Whole-database copies: a snapshot holds every declared row as it was, and a copy put back
// over a changed database leaves it exactly as copied, with its kept rows working again; a
// failure on the way leaves the live database as it was.
#include "schema/Copy.h"

#include "schema/Record.h"
#include "session/Session.h"
#include "testkit/Books.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schema;

namespace {

struct CopyTest : ::testing::Test {
    testkit::CompanyFixture fx;
    db::Connection& year = fx.session->year();
    std::unique_ptr<db::Connection> copy =
        db::Connection::openSqlite(fx.dir.path() / "copy.db", true);
    void SetUp() override { testkit::addSampleBooks(year, 4); }

    int64_t balanceRows() { return year.scalar("SELECT count(*) FROM mwise").toInt(); }
    // Changes of every kind: rows gone, rows added, a field changed, a table emptied.
    void changeTheBooks()
    {
        year.execute("DELETE FROM voucher WHERE lp = 7002");
        testkit::addSampleVoucher(year, 7100);
        year.execute("UPDATE acmast SET name = 'CHANGED' WHERE accode = 5101");
        year.execute("DELETE FROM kacmast");
    }
};

}  // namespace

TEST_F(CopyTest, ASnapshotHoldsEveryDeclaredRow)
{
    auto before = testkit::contentsOf(year, Home::Year);
    std::vector<int64_t> seen;
    int64_t rows = snapshotInto(year, Home::Year, *copy,
                                [&](int64_t done, int64_t) { seen.push_back(done); });
    int64_t expected = 0;
    for (const auto& [table, r] : before)
        expected += int64_t(r.size());
    EXPECT_EQ(rows, expected);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), expected);
    // Same kinds of values on both engines: whole numbers, text, bytes, empty dates.
    auto copied = testkit::contentsOf(*copy, Home::Year);
    if (year.engine() == db::Engine::Sqlite) {
        EXPECT_EQ(copied, before);
    }
    EXPECT_EQ(copied.at("voucher").size(), 12u);
    EXPECT_EQ(copied.at("mwise").size(), before.at("mwise").size());
    EXPECT_EQ(copy->scalar("SELECT kname FROM kacmast WHERE accode = 5102"),
              Value(Bytes{std::string("\x00\x8f\x22 \x01", 5)}));
    EXPECT_EQ(copy->scalar("SELECT cr FROM voucher WHERE lp = 7001 AND id = 2"), Value(11725));
    EXPECT_TRUE(copy->scalar("SELECT intdt FROM voucher WHERE lp = 7001 AND id = 2").isNull());
    // A copy is made into an empty database only.
    EXPECT_THROW(snapshotInto(year, Home::Year, *copy), db::DbError);
}

TEST_F(CopyTest, ACopyPutBackLeavesTheDatabaseAsCopiedWithItsRulesWorking)
{
    auto before = testkit::contentsOf(year, Home::Year);
    snapshotInto(year, Home::Year, *copy);
    changeTheBooks();
    ASSERT_NE(testkit::contentsOf(year, Home::Year), before);

    replaceContents(year, Home::Year, *copy);
    EXPECT_EQ(testkit::contentsOf(year, Home::Year), before);

    // The balance rows follow the lines again and still refuse direct writes.
    int64_t rows = balanceRows();
    testkit::addSampleVoucher(year, 7200);
    EXPECT_EQ(balanceRows(), rows + 3);
    EXPECT_THROW(year.execute("DELETE FROM mwise"), db::DbError);
    year.execute("UPDATE acmast SET mastergrp = 70 WHERE accode = 5001");
    EXPECT_EQ(year.scalar("SELECT mastergrp FROM acmast WHERE accode = 5101"), Value(70));
}

TEST_F(CopyTest, AFailureWhileWritingLeavesTheDatabaseAsItWas)
{
    snapshotInto(year, Home::Year, *copy);
    changeTheBooks();
    auto changed = testkit::contentsOf(year, Home::Year);
    year.failAfter(40);
    EXPECT_THROW(replaceContents(year, Home::Year, *copy), db::DbError);
    year.failAfter(0);
    EXPECT_EQ(testkit::contentsOf(year, Home::Year), changed);
    int64_t rows = balanceRows();
    testkit::addSampleVoucher(year, 7300);
    EXPECT_EQ(balanceRows(), rows + 3);
}

TEST_F(CopyTest, ACopyWithoutATableOrFieldEmptiesOrDefaultsIt)
{
    snapshotInto(year, Home::Year, *copy);
    copy->script("DROP TABLE kacmast");
    copy->script("ALTER TABLE nar DROP COLUMN rem");
    year.execute("UPDATE nar SET rem = 'LATER NOTE'");
    replaceContents(year, Home::Year, *copy);
    EXPECT_EQ(year.scalar("SELECT count(*) FROM kacmast"), Value(0));
    EXPECT_EQ(year.scalar("SELECT count(*) FROM nar WHERE rem = ''"), Value(4));
}
