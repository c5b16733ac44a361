// SQLite backend: durable writes (synchronous=FULL), a busy timeout as the automatic retry
// of locks, and clear messages for missing, damaged or busy files.
#include "db/Connection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vemora::db {
namespace {

constexpr int kBusyTimeoutMs = 8000;

// Turns a SQLite result code into a DbError. The text and the extended code are read from the
// handle, so this has to run before another call on it replaces them. With a null handle the text
// comes from rc alone.
DbError errorFor(sqlite3* db, int rc, const std::string& where)
{
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int extended = db ? sqlite3_extended_errcode(db) : rc;
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff gives 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // A read transaction whose snapshot went stale cannot write: running it again can.
        return DbError(DbError::Kind::Busy,
                       "The data file " + where
                           + " is busy with another clerk's work. Please try again in a moment.",
                       extended == SQLITE_BUSY_SNAPSHOT);
    case SQLITE_CONSTRAINT:
        return DbError(DbError::Kind::Constraint, "The data could not be saved: " + msg);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DbError(DbError::Kind::Open,
                       "The data file " + where + " is damaged or is not a vemora data file ("
                           + msg + ").");
    case SQLITE_READONLY:
        return DbError(DbError::Kind::ReadOnly, "The data file " + where
                                                    + " is open for reading only: nothing can "
                                                      "be saved in it.");
    case SQLITE_CANTOPEN:
        return DbError(DbError::Kind::Open, "The data file " + where + " cannot be opened ("
                                                + msg + ").");
    default:
        return DbError(DbError::Kind::Other, msg + " (" + where + ")");
    }
}

// Owns the prepared statement and finalizes it, but only borrows the connection handle. Indexes go
// to SQLite unchanged, so parameters count from 1 and columns from 0.
class SqliteStatement final : public StatementImpl {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* st, const std::string& where)
        : m_db(db), m_st(st), m_where(where)
    {
    }
    ~SqliteStatement() override { sqlite3_finalize(m_st); }

    void bind(int i, const Value& v) override
    {
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case Value::Kind::Null: rc = sqlite3_bind_null(m_st, i); break;
        case Value::Kind::Bool: rc = sqlite3_bind_int64(m_st, i, v.toBool() ? 1 : 0); break;
        case Value::Kind::Int: rc = sqlite3_bind_int64(m_st, i, v.toInt()); break;
        case Value::Kind::Decimal:
            throw std::logic_error("a decimal is stored through its field's scale");
        case Value::Kind::Text: {
            const auto& s = std::get<std::string>(v.storage());
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the value may be gone by the
            // time the statement is stepped.
            rc = sqlite3_bind_text(m_st, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
            break;
        }
        case Value::Kind::Date: {
            auto d = v.toDate();
            // An empty date is stored as NULL, not as empty text.
            if (d.isEmpty()) {
                rc = sqlite3_bind_null(m_st, i);
            } else {
                auto iso = d.toIso();
                // The copy is essential here: iso is destroyed at the end of this block, before
                // step() runs.
                rc = sqlite3_bind_text(m_st, i, iso.data(), int(iso.size()), SQLITE_TRANSIENT);
            }
            break;
        }
        case Value::Kind::Bytes: {
            const auto& b = std::get<Bytes>(v.storage()).data;
            rc = sqlite3_bind_blob(m_st, i, b.data(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            throw errorFor(m_db, rc, m_where);
    }

    bool step() override
    {
        int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE) {
            // SQLite keeps this count per connection, so it is copied as soon as the statement
            // finishes, before another write replaces it.
            m_changes = sqlite3_changes64(m_db);
            return false;
        }
        // The error is built before the reset, which is itself a call on the same handle. The
        // reset then leaves the statement ready for another run.
        DbError e = errorFor(m_db, rc, m_where);
        sqlite3_reset(m_st);
        throw e;
    }

    int columnCount() const override { return sqlite3_column_count(m_st); }
    std::string columnName(int i) const override { return sqlite3_column_name(m_st, i); }

    Value column(int i) const override
    {
        // The type is asked for before any text is fetched, because sqlite3_column_text may
        // convert the column in place.
        switch (sqlite3_column_type(m_st, i)) {
        case SQLITE_INTEGER: return Value(int64_t(sqlite3_column_int64(m_st, i)));
        case SQLITE_FLOAT: {
            // A float is read through its text so that it becomes an exact decimal: 2.5 gives the
            // decimal 2.5. What parseExact cannot take is refused with the column's name instead
            // of being rounded.
            std::string text = reinterpret_cast<const char*>(sqlite3_column_text(m_st, i));
            auto d = Decimal::parseExact(text);
            if (!d)
                throw inexactNumber(columnName(i), text);
            return Value(*d);
        }
        case SQLITE_TEXT:
            // The byte count is passed along so that text containing a zero byte is not cut short.
            return Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(m_st, i)),
                                     size_t(sqlite3_column_bytes(m_st, i))));
        case SQLITE_BLOB: {
            const void* p = sqlite3_column_blob(m_st, i);
            int n = sqlite3_column_bytes(m_st, i);
            return Value(Bytes{std::string(static_cast<const char*>(p), size_t(n))});
        }
        default: return Value();
        }
    }

    // Reads whole numbers without building a Value. NULL gives 0 here, while column() gives a null
    // Value, so a caller that must tell them apart needs column().
    int64_t columnInteger(int i) const override
    {
        switch (sqlite3_column_type(m_st, i)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(m_st, i);
        case SQLITE_NULL: return 0;
        default: return column(i).toInt();
        }
    }

    // Parses the date straight from SQLite's buffer, which stays valid only until the statement
    // moves on. Text that is not an ISO date gives an empty Date, not an error.
    Date columnDate(int i) const override
    {
        if (sqlite3_column_type(m_st, i) != SQLITE_TEXT)
            return column(i).toDate();
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_st, i));
        return Date::fromIso(std::string_view(text, size_t(sqlite3_column_bytes(m_st, i))))
            .value_or(Date());
    }

    void reset() override
    {
        sqlite3_reset(m_st);
        // Bindings survive sqlite3_reset. Clearing them makes a parameter that is not bound again
        // NULL instead of the previous run's value.
        sqlite3_clear_bindings(m_st);
    }
    int64_t changes() const override { return m_changes; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st;
    std::string m_where;
    int64_t m_changes = 0;
};

// Owns one SQLite handle. The statements it prepares share that handle, and the begin, commit and
// rollback hooks all go through script().
class SqliteConnection final : public Connection {
public:
    SqliteConnection(const std::filesystem::path& file, bool create) : m_where(file.string())
    {
        // Checked first so that a missing file is named as missing, not merely as one that cannot
        // be opened.
        if (!create && !std::filesystem::exists(file))
            throw DbError(DbError::Kind::Open, "The data file " + m_where + " does not exist.");
        // A connection is used by one thread at a time (a worker opens its own): SQLite need not
        // lock its own mutex around every call.
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
        int rc = sqlite3_open_v2(m_where.c_str(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open usually still yields a handle, which holds the error text and must be
            // closed; the message is therefore taken first.
            DbError e = errorFor(m_db, rc, m_where);
            sqlite3_close(m_db);
            throw e;
        }
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        try {
            // Reading the catalogue shows a damaged file at once rather than later. With
            // recursive triggers the rows that REPLACE deletes fire their delete triggers, so
            // rows kept by triggers follow them too.
            script("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF; "
                   "PRAGMA recursive_triggers=ON;");
            scalar("SELECT count(*) FROM sqlite_master");
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the handle is
            // closed here.
            sqlite3_close(m_db);
            throw;
        }
    }
    ~SqliteConnection() override
    {
        // Open levels are undone here, while this class's rollbackImpl can still be reached; a
        // base class destructor could no longer call it.
        while (transactionDepth() > 0)
            rollback();
        // sqlite3_close_v2 accepts statements that are not yet finalized and frees the handle
        // after the last of them, where sqlite3_close would refuse.
        sqlite3_close_v2(m_db);
    }

    Engine engine() const override { return Engine::Sqlite; }
    std::string describe() const override { return m_where; }

    // Runs one or more statements separated by semicolons and stops at the first that fails; those
    // before it keep their effect unless a transaction is open. The copy into a std::string
    // supplies the terminating zero that sqlite3_exec needs.
    void script(std::string_view sql) override
    {
        char* err = nullptr;
        int rc = sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            std::string msg = err ? err : "";
            sqlite3_free(err);
            // These codes get errorFor's wording. Others, constraint failures among them, become
            // Kind::Other with SQLite's own text.
            if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_NOTADB
                || (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_READONLY)
                throw errorFor(m_db, rc, m_where);
            throw DbError(DbError::Kind::Other, msg + " (" + m_where + ")");
        }
    }

    void setBusyTimeout(int ms) override { sqlite3_busy_timeout(m_db, ms); }
    void reindex(std::string_view table) override
    {
        script("REINDEX \"" + std::string(table) + "\"");
    }

    // Returns the problems found, an empty list when there are none, or nullopt when keepGoing
    // asked to stop.
    std::optional<std::vector<std::string>> checkIntegrity(
        bool full, const std::function<bool()>& keepGoing) override
    {
        constexpr int kMostProblems = 20;
        std::string sql = std::string(full ? "PRAGMA integrity_check(" : "PRAGMA quick_check(")
            + std::to_string(kMostProblems) + ")";
        auto handler = [](void* p) -> int {
            const auto& go = *static_cast<const std::function<bool()>*>(p);
            // A nonzero result makes SQLite abandon the running statement with SQLITE_INTERRUPT.
            // An empty function never stops the check.
            return go && !go() ? 1 : 0;
        };
        // SQLite calls the handler about every 1000 steps of its virtual machine and keeps a bare
        // pointer to keepGoing, so it must be removed before this method returns.
        sqlite3_progress_handler(m_db, 1000, handler,
                                 const_cast<std::function<bool()>*>(&keepGoing));
        std::vector<std::string> problems;
        bool interrupted = false;
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr);
        // A failed prepare skips the loop. After each row rc is put back to SQLITE_OK so that the
        // condition steps again; a file without problems gives the single row "ok".
        while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string line = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (line != "ok")
                problems.push_back(line);
            rc = SQLITE_OK;
        }
        // Being stopped is not damage. Any other failure is listed as a problem and not thrown.
        if (rc == SQLITE_INTERRUPT)
            interrupted = true;
        else if (rc != SQLITE_DONE && rc != SQLITE_OK)
            problems.push_back(sqlite3_errmsg(m_db));
        sqlite3_finalize(st);
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        if (interrupted)
            return std::nullopt;
        return problems;
    }

    void setReadOnly() override
    {
        script("PRAGMA query_only = 1");
        m_readOnly = true;
    }

    // Views count as tables, and the case of ASCII letters is ignored.
    bool tableExists(std::string_view table) override
    {
        return scalar("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                      "AND lower(name) = lower(?)",
                      {std::string(table)})
                   .toInt()
            > 0;
    }

    std::vector<std::string> tableColumns(std::string_view table) override
    {
        std::vector<std::string> cols;
        auto c = query("SELECT name FROM pragma_table_info(?)", {std::string(table)});
        for (auto& r : c.rows())
            cols.push_back(r[0].toText());
        return cols;
    }

    std::vector<std::string> tableIndexes(std::string_view table) override
    {
        std::vector<std::string> names;
        // Indexes that SQLite makes itself for PRIMARY KEY and UNIQUE have no SQL text, so the
        // last condition leaves them out.
        auto c = query("SELECT name FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) "
                       "= lower(?) AND sql IS NOT NULL",
                       {std::string(table)});
        for (auto& r : c.rows())
            names.push_back(r[0].toText());
        return names;
    }

protected:
    std::unique_ptr<StatementImpl> prepareImpl(std::string_view sql) override
    {
        sqlite3_stmt* st = nullptr;
        // The length is passed because a string_view need not end in a zero. The persistent flag
        // tells SQLite that the statement will be kept and reused.
        int rc = sqlite3_prepare_v3(m_db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &st, nullptr);
        if (rc != SQLITE_OK)
            throw DbError(DbError::Kind::Other,
                          std::string(sqlite3_errmsg(m_db)) + " in: " + std::string(sql));
        return std::make_unique<SqliteStatement>(m_db, st, m_where);
    }
    // Immediate takes the write lock at once, so a later write cannot fail on a stale snapshot;
    // Deferred takes no lock until its first statement needs one.
    void beginImpl(TxMode mode) override
    {
        switch (mode) {
        case TxMode::Immediate: script("BEGIN IMMEDIATE"); break;
        case TxMode::Deferred: script("BEGIN"); break;
        case TxMode::Snapshot:
            // In WAL mode the first read fixes what the whole transaction sees.
            script("BEGIN; SELECT count(*) FROM sqlite_master");
            break;
        }
    }
    void commitImpl() override { script("COMMIT"); }
    void rollbackImpl() override { script("ROLLBACK"); }

private:
    sqlite3* m_db = nullptr;
    std::string m_where;
};

}  // namespace

std::unique_ptr<Connection> Connection::openSqlite(const std::filesystem::path& file, bool create)
{
    return std::make_unique<SqliteConnection>(file, create);
}

// Answers true whenever the file cannot be opened or read, so false means that an empty catalogue
// was really seen, as in a file of zero bytes.
bool Connection::sqliteFileHoldsTables(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    bool holds = true;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr)
                == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            holds = sqlite3_column_int64(st, 0) > 0;
        // Finalized before the close, which would otherwise refuse; both calls accept a null
        // pointer.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return holds;
}

}  // namespace vemora::db
