#include "db/Connection.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vemora;
using db::Connection;
using db::DbError;

namespace {

struct ConnectionTest : ::testing::Test {
    testkit::TempDir dir;
    std::unique_ptr<Connection> conn = Connection::openSqlite(dir.path() / "t.db", true);
    void SetUp() override { conn->script("CREATE TABLE t (k INTEGER PRIMARY KEY, s TEXT)"); }
    int64_t count() { return conn->scalar("SELECT count(*) FROM t").toInt(); }
};

}  // namespace

TEST_F(ConnectionTest, BoundValuesAreNeverSql)
{
    std::string hostile = "x'); DROP TABLE t; --";
    conn->execute("INSERT INTO t (k, s) VALUES (?, ?)", {1, hostile});
    EXPECT_EQ(conn->scalar("SELECT s FROM t WHERE k = ?", {1}).toText(), hostile);
    EXPECT_TRUE(conn->tableExists("t"));
}

TEST_F(ConnectionTest, TransactionRollsBackUnlessCommitted)
{
    {
        db::Transaction tx(*conn);
        conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
    }
    EXPECT_EQ(count(), 0);
    {
        db::Transaction outer(*conn);
        conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
        {
            db::Transaction inner(*conn);
            conn->execute("INSERT INTO t (k, s) VALUES (2, 'b')");
        }  // inner level undone alone
        outer.commit();
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectionTest, InjectedFaultLeavesNothingHalfWritten)
{
    auto save = [&] {
        db::Transaction tx(*conn);
        for (int k = 1; k <= 5; ++k)
            conn->execute("INSERT INTO t (k, s) VALUES (?, 'x')", {k});
        tx.commit();
    };
    conn->failAfter(3);
    EXPECT_THROW(save(), DbError);
    EXPECT_EQ(count(), 0);
    save();
    EXPECT_EQ(count(), 5);
}

TEST_F(ConnectionTest, CursorKeepsColumnsAndTypes)
{
    conn->execute("INSERT INTO t (k, s) VALUES (7, NULL)");
    auto c = conn->query("SELECT k AS Code, s FROM t");
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(c.column("code"), 0);
    EXPECT_EQ(c.at(0, "CODE").toInt(), 7);
    EXPECT_TRUE(c.at(0, "s").isNull());
    auto none = conn->query("SELECT k, s FROM t WHERE k = 0");
    EXPECT_EQ(none.columnCount(), 2);
    EXPECT_TRUE(none.empty());
}

TEST_F(ConnectionTest, SameStatementNestedStillWorks)
{
    for (int k = 1; k <= 3; ++k)
        conn->execute("INSERT INTO t (k, s) VALUES (?, 'x')", {k});
    auto outer = conn->prepare("SELECT k FROM t ORDER BY k");
    int64_t total = 0;
    while (outer.next())
        total += conn->scalar("SELECT k FROM t ORDER BY k").toInt() * outer.value(0).toInt();
    EXPECT_EQ(total, 6);
}

TEST(ConnectionOpen, MissingAndDamagedFilesGiveClearMessages)
{
    testkit::TempDir dir;
    auto missing = dir.path() / "none.db";
    try {
        Connection::openSqlite(missing, false);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Open);
        EXPECT_EQ(std::string(e.what()), "The data file " + missing.string() + " does not exist.");
    }
    auto damaged = dir.path() / "bad.db";
    std::ofstream(damaged) << std::string(4096, 'z');
    try {
        Connection::openSqlite(damaged, false);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Open);
        EXPECT_NE(std::string(e.what()).find("is damaged or is not a vemora data file"),
                  std::string::npos);
    }
}

TEST(ConnectionOpen, LockedDatabaseIsReportedAsBusy)
{
    testkit::TempDir dir;
    auto a = Connection::openSqlite(dir.path() / "l.db", true);
    a->script("CREATE TABLE t (k INTEGER)");
    auto b = Connection::openSqlite(dir.path() / "l.db", false);
    b->setBusyTimeout(200);
    db::Transaction hold(*a);
    a->execute("INSERT INTO t VALUES (1)");
    try {
        db::Transaction tx(*b);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Busy);
    }
}
