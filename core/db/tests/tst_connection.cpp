/*
 * Runs Connection, its cursors, transactions and save locks against the engine of the run, which
 * testkit::scratchDatabase supplies. Asking it twice for the same folder and name gives two
 * connections to one database, and that is how a test plays two clerks at work. Where SQLite and
 * PostgreSQL behave differently, a test either accepts both outcomes or branches on engine(). The
 * last tests call openSqlite and openPostgres directly and check the kind and wording of the
 * errors.
 */
#include "db/Connection.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

using namespace vemora;
using db::Connection;
using db::DbError;

namespace {

// On the engine of the run: a file on SQLite, a schema on PostgreSQL.
struct ConnectionTest : ::testing::Test {
    // Declared before the connection that uses it, so the connection is destroyed first and the
    // folder outlives it.
    testkit::TempDir dir;
    std::unique_ptr<Connection> conn = testkit::scratchDatabase(dir, "t");
    void SetUp() override { conn->script("CREATE TABLE t (k INTEGER PRIMARY KEY, s TEXT)"); }
    int64_t count() { return conn->scalar("SELECT count(*) FROM t").toInt(); }
};

}  // namespace

TEST_F(ConnectionTest, BoundValuesAreNeverSql)
{
    // Pasted into the INSERT, the quote and bracket would end the statement and let the DROP run.
    // Bound, the text must come back unchanged and the table must survive.
    std::string hostile = "x'); DROP TABLE t; --";
    conn->execute("INSERT INTO t (k, s) VALUES (?, ?)", {1, hostile});
    EXPECT_EQ(conn->scalar("SELECT s FROM t WHERE k = ?", {1}).toText(), hostile);
    EXPECT_TRUE(conn->tableExists("t"));
}

TEST_F(ConnectionTest, TransactionRollsBackUnlessCommitted)
{
    {
        // Leaving the scope without commit() is what rolls back.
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
    // Row 2 went with the inner level and row 1 was committed by the outer one, so one row
    // remains.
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
    // The armed fault must stop save() before it completes, and leaving the transaction must take
    // back the rows already inserted.
    conn->failAfter(3);
    EXPECT_THROW(save(), DbError);
    EXPECT_EQ(count(), 0);
    // The same save now goes through: the fault does not repeat, and the connection is still
    // usable.
    save();
    EXPECT_EQ(count(), 5);
}

TEST_F(ConnectionTest, CursorKeepsColumnsAndTypes)
{
    conn->execute("INSERT INTO t (k, s) VALUES (7, NULL)");
    auto c = conn->query("SELECT k AS Code, s FROM t");
    ASSERT_EQ(c.rowCount(), 1);
    // Columns are found without regard to case, which matters because PostgreSQL folds the
    // unquoted alias Code to lower case.
    EXPECT_EQ(c.column("code"), 0);
    EXPECT_EQ(c.at(0, "CODE").toInt(), 7);
    EXPECT_TRUE(c.at(0, "s").isNull());
    auto none = conn->query("SELECT k, s FROM t WHERE k = 0");
    // A result without rows still knows its columns.
    EXPECT_EQ(none.columnCount(), 2);
    EXPECT_TRUE(none.empty());
}

TEST_F(ConnectionTest, SameStatementNestedStillWorks)
{
    for (int k = 1; k <= 3; ++k)
        conn->execute("INSERT INTO t (k, s) VALUES (?, 'x')", {k});
    // The inner scalar() runs the same SQL text while this one is halfway through its rows. If
    // both shared one prepared statement, the inner run would restart the outer. Each inner call
    // gives 1, so the total is 1*1 + 1*2 + 1*3 = 6.
    auto outer = conn->prepare("SELECT k FROM t ORDER BY k");
    int64_t total = 0;
    while (outer.next())
        total += conn->scalar("SELECT k FROM t ORDER BY k").toInt() * outer.value(0).toInt();
    EXPECT_EQ(total, 6);
}

TEST_F(ConnectionTest, ValuesKeepTheirKinds)
{
    // PostgreSQL has no BLOB type; BYTEA is its counterpart.
    std::string blob = conn->engine() == db::Engine::Postgres ? "BYTEA" : "BLOB";
    conn->script("CREATE TABLE v (k BIGINT, s TEXT, b " + blob + ", d TEXT)");
    // The length is given because the first byte is zero, where a plain C string would end.
    std::string raw("\0\xff'?\x01", 5);
    conn->execute("INSERT INTO v (k, s, b, d) VALUES (?, ?, ?, ?)",
                  {int64_t(1) << 40, "it's ? here", Bytes{raw}, Date(2026, 4, 1)});
    conn->execute("INSERT INTO v (k, s, b, d) VALUES (?, ?, ?, ?)", {2, Value(), Value(), Date()});
    // a '?' inside a literal is text, not a parameter
    auto c = conn->query("SELECT k, s, b, d, 'a?b' AS lit FROM v WHERE s = ? OR k = ? "
                         "ORDER BY k DESC",
                         {"it's ? here", 2});
    // Descending order puts the row with 2^40 at index 0 and the row with 2 at index 1.
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.at(0, "k"), Value(int64_t(1) << 40));
    EXPECT_EQ(c.at(0, "s"), Value("it's ? here"));
    EXPECT_EQ(c.at(0, "b"), Value(Bytes{raw}));
    // The column is TEXT, so the date comes back as its ISO text and not as a Date.
    EXPECT_EQ(c.at(0, "d"), Value("2026-04-01"));
    EXPECT_EQ(c.at(0, "lit"), Value("a?b"));
    // The empty Date() of the second row must have been stored as NULL, like the two null values.
    for (const char* col : {"s", "b", "d"})
        EXPECT_TRUE(c.at(1, col).isNull()) << col;
    // sums and counts of whole numbers stay whole numbers
    EXPECT_EQ(conn->scalar("SELECT sum(k) FROM v"), Value((int64_t(1) << 40) + 2));
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM v WHERE b IS NULL"), Value(1));
}

TEST_F(ConnectionTest, NumbersComputedInSqlAreReadExactlyOrRefused)
{
    // 1e20 is beyond a 64-bit integer, whose largest value is about 9.22e18, yet it must arrive
    // whole as a decimal.
    struct Case {
        const char* sql;
        const char* value;  // nullptr: refused with a message naming the column
    } cases[] = {
        {"SELECT 1e20 AS n", "100000000000000000000"},
        {"SELECT 1e-7 AS n", "0.0000001"},
        {"SELECT 2.5 AS n", "2.5"},
        {"SELECT 1000000000 / 100.0 AS n", "10000000"},
        {"SELECT 1e-20 AS n", nullptr},
        {"SELECT 1e60 AS n", nullptr},
    };
    for (const auto& c : cases) {
        try {
            Value v = conn->scalar(c.sql);
            // A case without an expected value has to throw, so getting any value at all is the
            // failure.
            if (!c.value) {
                ADD_FAILURE() << c.sql << " gave " << v.toText();
                continue;
            }
            ASSERT_FALSE(v.isNull()) << c.sql;
            EXPECT_EQ(v.toDecimal(), Decimal::fromString(c.value)) << c.sql;
        } catch (const DbError& e) {
            // The reverse check: a refusal is right only where no value was expected, and its
            // message must name column n.
            EXPECT_EQ(c.value, nullptr) << c.sql << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("The column n holds "), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("cannot be read exactly"), std::string::npos);
        }
    }
    // a sum beyond 64 bits is never clamped
    conn->script("CREATE TABLE big (v BIGINT)");
    conn->execute("INSERT INTO big (v) VALUES (?), (?)",
                  {int64_t(INT64_MAX), int64_t(INT64_MAX) - 1});
    try {
        Value sum = conn->scalar("SELECT sum(v) FROM big");
        // 9223372036854775807 + 9223372036854775806 = 18446744073709551613. PostgreSQL sums BIGINT
        // as numeric, so the total arrives intact, and toInt() must throw instead of wrapping
        // round.
        EXPECT_EQ(sum.toDecimal(), Decimal::fromString("18446744073709551613"));
        EXPECT_THROW((void)sum.toInt(), std::overflow_error);
    } catch (const DbError& e) {  // SQLite refuses the sum itself
        EXPECT_EQ(conn->engine(), db::Engine::Sqlite) << e.what();
        EXPECT_NE(std::string(e.what()).find("integer overflow"), std::string::npos) << e.what();
    }
}

TEST_F(ConnectionTest, AColumnNameThatTwoColumnsShareIsRefused)
{
    // Sharing a name is no error by itself; only looking up the shared name is, since either
    // column could be meant. Access by position still works.
    auto c = conn->query("SELECT 1 AS x, 2 AS x, 3 AS y");
    EXPECT_EQ(c.at(0, "y").toInt(), 3);  // every column keeps its place
    EXPECT_EQ(c.at(0, 1).toInt(), 2);
    try {
        (void)c.at(0, "x");
        ADD_FAILURE() << "one of two columns named x was read";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "The result has two columns named x.");
    }
    EXPECT_THROW((void)c.column("X"), DbError);
    EXPECT_THROW(c.addColumn("x"), DbError);
    // "a" and "A" clash because case is ignored, while "b" is still found at its place, 1.
    db::Cursor made({"a", "b", "A"});
    EXPECT_THROW((void)made.column("a"), DbError);
    EXPECT_EQ(made.column("b"), 1);
}

TEST_F(ConnectionTest, LockHeldByAnotherRunIsReportedAsBusy)
{
    conn->execute("INSERT INTO t (k, s) VALUES (1, 'a')");
    auto other = testkit::scratchDatabase(dir, "t");
    // A short wait keeps the test quick; SQLite connections otherwise wait 8000 ms for a lock.
    other->setBusyTimeout(200);
    // Stays open to the end of the test, so the lock cannot be released while the other connection
    // waits.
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
        // The view is fixed when the transaction begins, not at the first count() below, which
        // runs only after the other clerk has committed.
        db::Transaction snap(*conn, db::TxMode::Snapshot);
        {
            db::Transaction tx(*other);  // another clerk writes meanwhile, and is not held up
            other->execute("INSERT INTO t (k, s) VALUES (2, 'b')");
            other->execute("UPDATE t SET s = 'changed' WHERE k = 1");
            tx.commit();
        }
        // The other clerk's insert and update are both committed by now, yet neither may show
        // here.
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(conn->scalar("SELECT s FROM t WHERE k = 1").toText(), "a");
        // A snapshot cannot begin inside a transaction that is already open.
        EXPECT_THROW(db::Transaction(*conn, db::TxMode::Snapshot), std::logic_error);
    }
    // With the snapshot ended, the same query sees the committed second row.
    EXPECT_EQ(count(), 2);
}

namespace {

// Two clerks' runs on one database, each with a connection of its own, drawing on an
// account whose balance must not go below zero.
struct SaveLockTest : ::testing::Test {
    // As above, the folder has to outlive both connections.
    testkit::TempDir dir;
    std::unique_ptr<Connection> a = testkit::scratchDatabase(dir, "locks");
    std::unique_ptr<Connection> b = testkit::scratchDatabase(dir, "locks");
    void SetUp() override
    {
        a->script("CREATE TABLE acct (k BIGINT PRIMARY KEY, bal BIGINT NOT NULL)");
        a->execute("INSERT INTO acct (k, bal) VALUES (1, 100000), (2, 100000)");
    }
    int64_t balance(Connection& c, int64_t k)
    {
        return c.scalar("SELECT bal FROM acct WHERE k = ?", {k}).toInt();
    }
    // Checks the balance, then writes; `checked` is told once the check is made.
    bool withdraw(Connection& c, int64_t amount, std::promise<void>* checked = nullptr)
    {
        // runSave supplies the transaction and hands back what the lambda returns. The lock comes
        // before the read: taken afterwards, it would let two saves both see 100000 and both
        // withdraw.
        return db::runSave(c, [&] {
            c.lockAccount(1);
            int64_t bal = balance(c, 1);
            // A promise can be set only once, so this relies on the lambda not being run again.
            if (checked)
                checked->set_value();
            if (bal < amount)
                return false;
            // Holds the gap between check and write open, so that a second save not kept waiting
            // by the lock would read the old balance.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            c.execute("UPDATE acct SET bal = ? WHERE k = 1", {bal - amount});
            return true;
        });
    }
};

}  // namespace

TEST_F(SaveLockTest, ASaveThatChecksABalanceSeesTheOtherSaveItWaitedFor)
{
    std::promise<void> checked;
    auto first = std::async(std::launch::async, [&] { return withdraw(*a, 80000, &checked); });
    // Waiting for the signal ensures that the second withdrawal starts while the first holds the
    // lock.
    checked.get_future().wait();  // the first clerk has checked 1,000.00 and is writing
    bool second = withdraw(*b, 80000);
    EXPECT_TRUE(first.get());
    EXPECT_FALSE(second);  // 200.00 left: refused, never -600.00
    // 100000 - 80000 = 20000, and the refused save took nothing.
    EXPECT_EQ(balance(*a, 1), 20000);
}

TEST_F(SaveLockTest, TheLockIsTakenOnlyInsideAWriteTransaction)
{
    EXPECT_THROW(a->lockAccount(1), std::logic_error);
    {
        // Being in a transaction is not enough: a Deferred one is refused as well.
        db::Transaction read(*a, db::TxMode::Deferred);
        EXPECT_THROW(a->lockAccount(1), std::logic_error);
    }
    db::Transaction tx(*a);
    a->lockAccount(1);
    a->lockSubject("series", 7);
    db::Transaction inner(*a);
    a->lockAccount(2);  // nested levels share the outer one's lock
}

TEST_F(SaveLockTest, ADeadlockOrSerializationFailureIsRunOnceMoreThenBusy)
{
    // two saves that lock two accounts in opposite orders
    std::promise<void> aHolds, bHolds;
    // Shared futures can be copied, which passing them to save() by value requires.
    std::shared_future<void> aHeld = aHolds.get_future(), bHeld = bHolds.get_future();
    int aRuns = 0, bRuns = 0;
    auto save = [&](Connection& c, int64_t first, int64_t second, std::promise<void>& holds,
                    std::shared_future<void> other, int& runs) {
        db::runSave(c, [&] {
            c.lockAccount(first);
            c.execute("UPDATE acct SET bal = bal - 100 WHERE k = ?", {first});
            // Only the first run signals and waits. A rerun would otherwise set the promise twice,
            // which throws.
            if (++runs == 1) {
                holds.set_value();
                // On PostgreSQL both sides soon hold their first account, and then each asks for
                // the other's, which is the deadlock wanted. On SQLite the second save cannot
                // begin meanwhile, so the wait runs out after a second and the first goes on.
                other.wait_for(std::chrono::seconds(1));  // SQLite: the other one waits
            }
            c.lockAccount(second);
            c.execute("UPDATE acct SET bal = bal + 100 WHERE k = ?", {second});
        });
    };
    auto one = std::async(std::launch::async, [&] { save(*a, 1, 2, aHolds, bHeld, aRuns); });
    auto two = std::async(std::launch::async, [&] { save(*b, 2, 1, bHolds, aHeld, bRuns); });
    EXPECT_NO_THROW(one.get());
    EXPECT_NO_THROW(two.get());
    // Each account loses 100 in one save and gains 100 in the other. A first run left partly
    // written would show as a balance that is off by 100.
    EXPECT_EQ(balance(*a, 1), 100000);  // both went through whole, once each
    EXPECT_EQ(balance(*a, 2), 100000);
    if (a->engine() == db::Engine::Postgres) {
        // Two first runs and one rerun make 3.
        EXPECT_EQ(aRuns + bRuns, 3);  // the one the server chose ran again
    }

    // a failure that comes back: the second one is the caller's, and nothing stays written
    int runs = 0;
    try {
        db::runSave(*a, [&] {
            ++runs;
            a->execute("UPDATE acct SET bal = 0 WHERE k = 1");
            // The third argument marks the failure as worth another run, as errorFor does for a
            // stale snapshot.
            throw DbError(DbError::Kind::Busy, "busy", true);
        });
        ADD_FAILURE() << "the save went through";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Busy);
        EXPECT_STREQ(e.what(), "busy");
    }
    // One run and one repeat; the second failure reaches the caller.
    EXPECT_EQ(runs, 2);
    // The update to 0 was made in both runs and has to be undone both times.
    EXPECT_EQ(balance(*a, 1), 100000);
    runs = 0;  // other errors are not run again
    EXPECT_THROW(db::runSave(*a, [&] {
                     ++runs;
                     throw DbError(DbError::Kind::Constraint, "no");
                 }),
                 DbError);
    // Without the mark the first failure goes straight to the caller.
    EXPECT_EQ(runs, 1);
}

TEST(SaveLocks, AreKeptApartByDatabaseAndSubject)
{
    // two companies' years on one server, and two subjects of one year
    testkit::TempDir dir;
    // The first and third connections share one database; the second has its own.
    auto one = testkit::scratchDatabase(dir, "co1_y1");
    auto two = testkit::scratchDatabase(dir, "co2_y1");
    auto oneAgain = testkit::scratchDatabase(dir, "co1_y1");
    oneAgain->setBusyTimeout(200);
    db::Transaction a(*one);
    // Held until the test ends, so everything below runs against this lock.
    one->lockSubject("series", 7);
    {
        db::Transaction b(*two);  // another company's series 7: no wait
        two->lockSubject("series", 7);
        two->lockAccount(7);
    }
    if (one->engine() == db::Engine::Postgres) {  // SQLite's write transaction is one lock
        db::Transaction c(*oneAgain);
        oneAgain->lockAccount(7);  // another subject of the same number
        oneAgain->lockSubject("series", 8);
        // Series 7 is still held through the first connection, so this request fails once the 200
        // ms have passed.
        EXPECT_THROW(oneAgain->lockSubject("series", 7), DbError);  // the same one: waits
    } else {
        // On SQLite the transaction itself cannot begin, whatever subject it would have locked.
        EXPECT_THROW(db::Transaction c(*oneAgain), DbError);
    }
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
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the open. SQLite does not read the file while opening it; the damage shows when the
    // constructor runs its first statements.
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
    // For libpq, a host that is an absolute path names the folder of a Unix socket, so the attempt
    // fails without any network.
    t.host = dir.path().string();
    t.dbname = "books";
    t.schema = "co1";
    try {
        Connection::openPostgres(t, false);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Connection);
        std::string msg = e.what();
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the text.
        EXPECT_EQ(msg.rfind("The connection to the database server " + t.host, 0), 0u) << msg;
        EXPECT_NE(msg.find("could not be made"), std::string::npos) << msg;
    }
    t.schema = "Co-1";
    EXPECT_THROW(Connection::openPostgres(t, true), DbError);
}
