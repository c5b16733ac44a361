// What only the PostgreSQL backend does: numbered placeholders, schemas, lost connections.
#include "db/Connection.h"
#include "db/Placeholders.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using db::Connection;
using db::DbError;

// The quoting rules are pinned case by case. A doubled quote inside a literal does not end it, so
// in 'it''s ?' the mark stays as text and the one after the literal becomes $1, not $2. A line
// comment ends at the newline, after which marks count again.
TEST(Placeholders, NumberedOutsideLiteralsIdentifiersAndComments)
{
    struct Case {
        const char* in;
        const char* out;
        int count;
    } cases[] = {
        {"SELECT ? , ?", "SELECT $1 , $2", 2},
        {"WHERE s = '?' AND k = ?", "WHERE s = '?' AND k = $1", 1},
        {"WHERE s = 'it''s ?' AND k = ?", "WHERE s = 'it''s ?' AND k = $1", 1},
        {"SELECT \"a?\" FROM t WHERE x = ?", "SELECT \"a?\" FROM t WHERE x = $1", 1},
        {"SELECT 1 -- why?\nWHERE k = ?", "SELECT 1 -- why?\nWHERE k = $1", 1},
        {"SELECT /* ? */ ?", "SELECT /* ? */ $1", 1},
        {"SELECT 'open ?", "SELECT 'open ?", 0},
    };
    // In the last case the literal is never closed, so it runs to the end of the input: its mark
    // is left alone and the count is 0.
    for (const auto& c : cases) {
        auto r = db::numberPlaceholders(c.in);
        EXPECT_EQ(r.sql, c.out) << c.in;
        EXPECT_EQ(r.count, c.count) << c.in;
    }
}

namespace {

struct PgTest : ::testing::Test {
    testkit::TempDir dir;
    std::unique_ptr<Connection> conn;
    void SetUp() override
    {
        if (testkit::testEngine() != db::Engine::Postgres)
            GTEST_SKIP() << "PostgreSQL only";
        conn = testkit::scratchDatabase(dir, "pg");
        conn->script("CREATE TABLE t (k INTEGER PRIMARY KEY, s TEXT)");
    }
    int64_t count(Connection& c) { return c.scalar("SELECT count(*) FROM t").toInt(); }
};

}  // namespace

TEST_F(PgTest, SaveCutByALostConnectionLeavesNothing)
{
    // Opening the same name again gives a second session on the same table. It survives the kill
    // and sees only committed rows.
    auto watcher = testkit::scratchDatabase(dir, "pg");
    auto pid = conn->scalar("SELECT pg_backend_pid()");
    try {
        db::Transaction tx(*conn);
        conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
        conn->execute("INSERT INTO t (k, s) VALUES (2, 'b')");
        watcher->scalar("SELECT pg_terminate_backend(?)", {pid});  // the server goes away
        // This is the first statement sent after the kill, so the loss is expected to surface
        // here, before the commit and FAIL().
        conn->execute("INSERT INTO t (k, s) VALUES (3, 'c')");
        tx.commit();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Connection);
        std::string msg = e.what();
        EXPECT_EQ(msg.rfind("The connection to the database server ", 0), 0u) << msg;
        EXPECT_NE(msg.find("was lost while"), std::string::npos) << msg;
    }
    // Unwinding has already destroyed tx, so the depth must be back at 0 although no rollback
    // could reach the server.
    EXPECT_EQ(conn->transactionDepth(), 0);
    EXPECT_EQ(count(*watcher), 0);
    // outside a transaction the next statement connects again
    conn->execute("INSERT INTO t (k, s) VALUES (4, 'd')");
    EXPECT_EQ(count(*watcher), 1);
}

TEST_F(PgTest, EachDatabaseIsItsOwnSchema)
{
    conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
    auto other = testkit::scratchDatabase(dir, "pg2");
    EXPECT_FALSE(other->tableExists("t"));
    other->script("CREATE TABLE t (k INTEGER PRIMARY KEY, s TEXT, extra TEXT)");
    EXPECT_EQ(count(*other), 0);
    EXPECT_EQ(other->tableColumns("T"), (std::vector<std::string>{"k", "s", "extra"}));

    db::PgTarget t;
    // No schema of this name is made, so opening must throw instead of handing back an empty
    // database.
    t.schema = dir.schemaPrefix() + "nothing";
    try {
        Connection::openPostgres(t, false);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Open);
        EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos);
    }
}

TEST_F(PgTest, AFailedStepIsNeverCommittedSilently)
{
    db::Transaction tx(*conn);
    conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
    // PostgreSQL puts the whole transaction into a failed state here and answers a later COMMIT by
    // rolling back without an error, so commit() has to notice that itself.
    EXPECT_THROW(conn->execute("INSERT INTO t (k, s) VALUES (1, 'again')"), DbError);
    try {
        tx.commit();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("The work was not saved"), std::string::npos);
    }
    EXPECT_EQ(count(*conn), 0);
}

TEST_F(PgTest, StatementsAreMadeAgainAfterTheTableChanges)
{
    conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
    EXPECT_EQ(conn->query("SELECT * FROM t").columnCount(), 2);
    conn->script("ALTER TABLE t ADD COLUMN n BIGINT NOT NULL DEFAULT 7");
    // This is the same text as before the ALTER TABLE, so a prepared statement reused with its old
    // two-column result would fail. The existing row shows 7 from the new column's default.
    auto c = conn->query("SELECT * FROM t");
    ASSERT_EQ(c.columnCount(), 3);
    EXPECT_EQ(c.at(0, "n"), Value(7));
}
