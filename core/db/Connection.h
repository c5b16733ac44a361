// The data layer's connection: prepared statements with bound parameters only, nested
// transactions, and the few engine differences (placeholders, row locks) in one place.
// SQL is written with '?' placeholders in the subset that SQLite and PostgreSQL share.
#pragma once

#include "db/Cursor.h"
#include "db/Error.h"
#include "types/Value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vemora::db {

enum class Engine { Sqlite, Postgres };
using Params = std::vector<Value>;

// A PostgreSQL server and the schema that holds one database's tables. Empty server fields
// are left to libpq (PGHOST, PGPORT ... and its defaults); the password always comes from
// the user's password file or the environment, never from here.
struct PgTarget {
    std::string host, port, dbname, user;
    std::string schema;  // [a-z0-9_], at most 63 characters; empty: the server's default
};

// One prepared statement of a backend.
class StatementImpl {
public:
    virtual ~StatementImpl() = default;
    virtual void bind(int index, const Value& v) = 0;  // 1-based
    virtual bool step() = 0;                           // true while a row is there
    virtual int columnCount() const = 0;
    virtual std::string columnName(int i) const = 0;
    virtual Value column(int i) const = 0;
    // Typed reads for the hot loops of the readers: an empty value reads as 0 or the empty
    // date, as Value's own conversions read it. A backend may read them without a Value.
    virtual int64_t columnInteger(int i) const { return column(i).toInt(); }
    virtual Date columnDate(int i) const { return column(i).toDate(); }
    virtual void reset() = 0;
    virtual int64_t changes() const = 0;
};

class Connection;

// A statement handle; the statement goes back to the connection's cache when it ends.
class Statement {
public:
    Statement(Connection& conn, StatementImpl* impl, bool* busy,
              std::unique_ptr<StatementImpl> owned);
    Statement(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, const Value& v);
    Statement& bindAll(const Params& params);
    bool next();  // steps; false when no more rows
    Value value(int col) const { return m_impl->column(col); }
    int64_t integer(int col) const { return m_impl->columnInteger(col); }
    Date date(int col) const { return m_impl->columnDate(col); }
    int64_t run();  // steps to the end, returns the rows changed
    Cursor all();   // every remaining row as a cursor

private:
    Connection* m_conn;
    StatementImpl* m_impl;
    bool* m_busy;                            // the cache slot's flag, or null
    std::unique_ptr<StatementImpl> m_owned;  // when the cached one was busy
};

// Deferred and Immediate: read-write; Immediate takes the write lock at once. Snapshot: read
// only, and every statement of the transaction sees the database as it was when it began,
// whatever other runs commit meanwhile (a consistent copy while clerks work). Snapshot is
// only an outermost transaction.
enum class TxMode { Deferred, Immediate, Snapshot };

class Connection {
public:
    virtual ~Connection();

    static std::unique_ptr<Connection> openSqlite(const std::filesystem::path& file,
                                                  bool create);
    // False when the existing SQLite file holds no table at all (an empty database), read
    // without writing anything; true when it holds tables or cannot be read here (opening
    // it then tells what is wrong).
    static bool sqliteFileHoldsTables(const std::filesystem::path& file);
    // Without `create` a missing schema is an Open error; with it the schema is made.
    static std::unique_ptr<Connection> openPostgres(const PgTarget& target, bool create);

    virtual Engine engine() const = 0;
    // Where this connection points, for messages: a file path or server and schema.
    virtual std::string describe() const = 0;

    Statement prepare(std::string_view sql);
    Cursor query(std::string_view sql, const Params& params = {});
    int64_t execute(std::string_view sql, const Params& params = {});
    // The first column of the first row, or an empty value.
    Value scalar(std::string_view sql, const Params& params = {});
    // Several statements without parameters (schema scripts).
    virtual void script(std::string_view sql) = 0;
    // How long a lock held by another run is waited for before a Busy error.
    virtual void setBusyTimeout(int milliseconds) = 0;

    virtual bool tableExists(std::string_view table) = 0;
    virtual std::vector<std::string> tableColumns(std::string_view table) = 0;
    virtual std::vector<std::string> tableIndexes(std::string_view table) = 0;
    // " FOR UPDATE" where the engine locks selected rows, else "".
    virtual std::string_view rowLockClause() const { return ""; }
    // Inside a write transaction: until it ends, no other run gets past the same call for
    // this table; rows are still read and changed meanwhile. For making a row that must
    // exist once. (SQLite's write transaction already lets one run at a time.)
    virtual void lockForNewRows(std::string_view table) { (void)table; }
    virtual void reindex(std::string_view table) = 0;

    // The lock of a save that checks before it writes (a balance, a limit, a number): inside
    // a write transaction begun Immediate, until it ends, no other run gets past the same
    // lock of the same subject and id, so what the save checked still holds when it writes.
    // SQLite's write transaction already lets one run at a time; PostgreSQL (READ COMMITTED)
    // takes a transaction-long advisory lock keyed by the schema, subject and id. Throws
    // std::logic_error outside such a transaction. See docs/locking.md.
    void lockSubject(std::string_view subject, int64_t id);
    void lockAccount(int64_t accode) { lockSubject("account", accode); }

    // Looks for damage in the stored data: quick (pages and rows) or full (also every index
    // against its table, every row of every table and view read whole). `keepGoing`, asked
    // now and then, ends the check early by answering false. Returns the problems found,
    // none when the data is sound, and nothing when the check was ended early.
    virtual std::optional<std::vector<std::string>> checkIntegrity(
        bool full, const std::function<bool()>& keepGoing) = 0;
    // From now on every write through this connection is refused (DbError ReadOnly).
    virtual void setReadOnly() = 0;
    bool isReadOnly() const { return m_readOnly; }

    // Transactions nest: the outermost begins and commits, inner levels are savepoints.
    void begin(TxMode mode);
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // Test hook: the n-th statement step from now (1 = the next) fails with a DbError.
    void failAfter(int n) { m_failCountdown = n; }
    // The statements run through prepare, query, execute and scalar since the connection
    // opened: the round trips a piece of work costs.
    int64_t statementCount() const { return m_statements; }
    void countStep();

protected:
    bool m_readOnly = false;
    // Ends the cached statements; a backend whose statements need its handle calls this
    // before closing the handle.
    void dropStatements() { m_cache.clear(); }
    virtual std::unique_ptr<StatementImpl> prepareImpl(std::string_view sql) = 0;
    virtual void beginImpl(TxMode mode) = 0;
    virtual void commitImpl() = 0;
    virtual void rollbackImpl() = 0;
    virtual void lockSubjectImpl(std::string_view subject, int64_t id)
    {
        (void)subject;
        (void)id;
    }

private:
    struct Cached {
        std::unique_ptr<StatementImpl> impl;
        bool busy = false;
    };
    std::unordered_map<std::string, Cached> m_cache;
    int m_depth = 0;
    TxMode m_mode = TxMode::Deferred;  // of the outermost level
    int m_failCountdown = 0;
    int64_t m_statements = 0;
};



// A 64-bit key for the server's advisory locks, derived from a name.
int64_t lockKey(std::string_view name);

// RAII transaction: rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& conn, TxMode mode = TxMode::Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_conn;
    bool m_done = false;
};

// Runs `work` (which takes no arguments) in a write transaction and commits it. When the
// engine gives the transaction up as a serialization failure or deadlock, it is rolled back
// and `work` runs once more from the start; when that fails too, the Busy error goes to the
// caller. `work` must therefore read everything it checks inside itself. Inside a
// transaction that is already open, `work` runs once in a nested level (the outer one decides).
template <class Work>
auto runSave(Connection& conn, Work&& work)
{
    const bool outermost = conn.transactionDepth() == 0;
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction tx(conn, TxMode::Immediate);
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                tx.commit();
                return;
            } else {
                auto result = work();
                tx.commit();
                return result;
            }
        } catch (const DbError& e) {
            if (!outermost || !e.retryable() || attempt == 2)
                throw;
        }
    }
}
}  // namespace vemora::db
