#include "db/Connection.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vemora;
using db::Connection;
using db::DbError;

namespace {

// On the engine of the run: a file on SQLite, a schema on PostgreSQL.
struct ConnectionTest : ::testing::Test {
    testkit::TempDir dir;
    std::unique_ptr<Connection> conn = testkit::scratchDatabase(dir, "t");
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

TEST_F(ConnectionTest, ValuesKeepTheirKinds)
{
    std::string blob = conn->engine() == db::Engine::Postgres ? "BYTEA" : "BLOB";
    conn->script("CREATE TABLE v (k BIGINT, s TEXT, b " + blob + ", d TEXT)");
    std::string raw("\0\xff'?\x01", 5);
    conn->execute("INSERT INTO v (k, s, b, d) VALUES (?, ?, ?, ?)",
                  {int64_t(1) << 40, "it's ? here", Bytes{raw}, Date(2026, 4, 1)});
    conn->execute("INSERT INTO v (k, s, b, d) VALUES (?, ?, ?, ?)", {2, Value(), Value(), Date()});
    // a '?' inside a literal is text, not a parameter
    auto c = conn->query("SELECT k, s, b, d, 'a?b' AS lit FROM v WHERE s = ? OR k = ? "
                         "ORDER BY k DESC",
                         {"it's ? here", 2});
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.at(0, "k"), Value(int64_t(1) << 40));
    EXPECT_EQ(c.at(0, "s"), Value("it's ? here"));
    EXPECT_EQ(c.at(0, "b"), Value(Bytes{raw}));
    EXPECT_EQ(c.at(0, "d"), Value("2026-04-01"));
    EXPECT_EQ(c.at(0, "lit"), Value("a?b"));
    for (const char* col : {"s", "b", "d"})
        EXPECT_TRUE(c.at(1, col).isNull()) << col;
    // sums and counts of whole numbers stay whole numbers
    EXPECT_EQ(conn->scalar("SELECT sum(k) FROM v"), Value((int64_t(1) << 40) + 2));
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM v WHERE b IS NULL"), Value(1));
}

TEST_F(ConnectionTest, LockHeldByAnotherRunIsReportedAsBusy)
{
    conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
    auto other = testkit::scratchDatabase(dir, "t");
    other->setBusyTimeout(200);
    db::Transaction hold(*conn);
    conn->execute("UPDATE t SET s = 'mine' WHERE k = 1");
    try {
        db::Transaction tx(*other);  // SQLite waits here, PostgreSQL on the row
        other->execute("UPDATE t SET s = 'theirs' WHERE k = 1");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Busy);
        EXPECT_NE(std::string(e.what()).find("busy with another clerk's work"), std::string::npos);
    }
}

TEST_F(ConnectionTest, SnapshotSeesNothingCommittedAfterItBegan)
{
    conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
    auto other = testkit::scratchDatabase(dir, "t");
    {
        db::Transaction snap(*conn, db::TxMode::Snapshot);
        {
            db::Transaction tx(*other);  // another clerk writes meanwhile, and is not held up
            other->execute("INSERT INTO t (k, s) VALUES (2, 'b')");
            other->execute("UPDATE t SET s = 'changed' WHERE k = 1");
            tx.commit();
        }
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(conn->scalar("SELECT s FROM t WHERE k = 1").toText(), "a");
        EXPECT_THROW(db::Transaction(*conn, db::TxMode::Snapshot), std::logic_error);
    }
    EXPECT_EQ(count(), 2);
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

TEST(ConnectionOpen, UnreachableServerIsNamed)
{
    testkit::TempDir dir;  // no server listens in an empty folder
    db::PgTarget t;
    t.host = dir.path().string();
    t.dbname = "books";
    t.schema = "co1";
    try {
        Connection::openPostgres(t, false);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Connection);
        std::string msg = e.what();
        EXPECT_EQ(msg.rfind("The connection to the database server " + t.host, 0), 0u) << msg;
        EXPECT_NE(msg.find("could not be made"), std::string::npos) << msg;
    }
    t.schema = "Co-1";
    EXPECT_THROW(Connection::openPostgres(t, true), DbError);
}
