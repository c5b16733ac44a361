// PostgreSQL backend over libpq: one schema per database on the search path, '?' marks as
// numbered parameters, lock_timeout as the automatic retry of locks, and messages that
// name the server when the connection fails or drops.
#include "db/Connection.h"
#include "db/Placeholders.h"

#include <libpq-fe.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace vemora::db {
namespace {

// Sent as lock_timeout until setBusyTimeout sets another value.
constexpr int kBusyTimeoutMs = 8000;

// Type oids of the results and parameters that matter here.
enum : Oid {
    // PostgreSQL's fixed oids for built-in types, compared with what PQftype answers; kBytea is
    // also sent as a parameter type.
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kNumeric = 1700
};

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Inside double quotes the server takes a name as written, without folding capitals to lower case
// or reading it as a keyword.
std::string quotedName(std::string_view name)
{
    return '"' + std::string(name) + '"';
}

// The server by default cuts names at 63 bytes, so a longer one could end up meaning another
// schema. The allowed characters leave out the double quote, which quotedName does not escape.
bool isSchemaName(std::string_view s)
{
    if (s.empty() || s.size() > 63)
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Statements that change tables: prepared statements made before them are made again.
bool changesTables(std::string_view sql)
{
    // Leading blanks are skipped and the first word is compared in upper case: "  create table t"
    // gives CREATE and true, a blank text gives false.
    size_t b = sql.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return false;
    std::string word;
    for (size_t i = b; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i)
        word += char(std::toupper(static_cast<unsigned char>(sql[i])));
    return word == "CREATE" || word == "ALTER" || word == "DROP";
}

class PgConnection;

// A setting of the session, so ensureConnected must send it again after a reconnect.
constexpr const char* kReadOnlySession =
    "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY";

// The first step runs the statement and libpq holds the whole result in m_res; later steps only
// move m_row. Columns can be read only after a step that answered true. The connection is kept by
// reference and must outlive the statement, whose destructor still uses it.
class PgStatement final : public StatementImpl {
public:
    PgStatement(PgConnection& conn, std::string_view sql);
    ~PgStatement() override;

    void bind(int index, const Value& v) override;
    bool step() override;
    int columnCount() const override { return m_res ? PQnfields(m_res.get()) : 0; }
    std::string columnName(int i) const override { return PQfname(m_res.get(), i); }
    Value column(int i) const override;
    void reset() override;
    int64_t changes() const override { return m_changes; }

private:
    // A default Param is a null of no stated type, so a parameter that was not bound is sent as
    // NULL.
    struct Param {
        std::string text;
        Oid type = 0;  // 0: the server infers it from the statement
        bool null = true;
        bool binary = false;
    };
    const std::string& preparedName();

    PgConnection& m_conn;
    NumberedSql m_sql;
    std::vector<Param> m_params;
    std::map<std::string, std::string> m_prepared;  // parameter types -> statement name
    // The connection's generation for which the names in m_prepared hold; -1 matches none, so the
    // first use sets it.
    int m_generation = -1;
    Result m_res{nullptr, &PQclear};
    int m_row = -1;
    int64_t m_changes = 0;
};

// Owns the libpq connection and a generation number, raised when tables change or the session is
// made anew. Each PgStatement compares its own number with it before using a server-side name, and
// prepares again when they differ.
class PgConnection final : public Connection {
public:
    PgConnection(const PgTarget& t, bool create) : m_target(t)
    {
        // Checked before anything is sent, since the name is later written into SQL text rather
        // than bound.
        if (!t.schema.empty() && !isSchemaName(t.schema))
            throw DbError(DbError::Kind::Open,
                          "\"" + t.schema + "\" cannot name a schema: use a-z, 0-9 and _ only.");
        connect();
        try {
            setUp();
            if (!t.schema.empty())
                useSchema(create);
        } catch (...) {
            // A constructor that throws does not run this class's destructor, so the cleanup is
            // done here. Cached statements go first because their destructors still ask m_pg;
            // useSchema may have left one in the cache.
            dropStatements();
            PQfinish(m_pg);
            throw;
        }
    }
    ~PgConnection() override
    {
        // This has to happen here: by the time the base destructor runs, rollbackImpl can no
        // longer be reached. rollback lowers the depth even when it throws, so the loop ends.
        try {
            while (transactionDepth() > 0)
                rollback();
        } catch (const DbError&) {
            // the server undoes what was not committed
        }
        ++m_generation;  // its prepared statements end with the session: none is sent away
        dropStatements();
        PQfinish(m_pg);
    }

    Engine engine() const override { return Engine::Postgres; }
    std::string describe() const override
    {
        return server() + (m_target.schema.empty() ? "" : ", schema " + m_target.schema);
    }
    std::string server() const
    {
        // The live connection is asked first, because it knows the host, port and database libpq
        // chose where the target left them empty.
        std::string host = m_pg && PQhost(m_pg) ? PQhost(m_pg) : m_target.host;
        std::string port = m_pg && PQport(m_pg) ? PQport(m_pg) : m_target.port;
        std::string db = m_pg && PQdb(m_pg) ? PQdb(m_pg) : m_target.dbname;
        return "the database server " + (host.empty() ? "(default)" : host)
            + (port.empty() ? "" : ":" + port) + " (database " + db + ")";
    }

    void script(std::string_view sql) override
    {
        if (changesTables(sql))
            ++m_generation;
        exec(std::string(sql), "running a statement");
    }

    void setBusyTimeout(int ms) override
    {
        // Stored before it is sent: if exec has to reconnect first, setUp already uses the new
        // value, as does each later reconnect.
        m_busyMs = ms;
        exec("SET lock_timeout = " + std::to_string(ms), "setting the lock timeout");
    }

    // The server keeps its own pages sound; what can be looked at from here is that every
    // table and view of the schema can be read: its first row (quick) or every row whole.
    std::optional<std::vector<std::string>> checkIntegrity(
        bool full, const std::function<bool()>& keepGoing) override
    {
        auto relations = names(query("SELECT table_name FROM information_schema.tables WHERE "
                                     "table_schema = current_schema() ORDER BY table_name"));
        std::vector<std::string> problems;
        for (const auto& r : relations) {
            // Asked once before each table or view, so a read already begun is finished first. An
            // empty function means the check is not to be stopped.
            if (keepGoing && !keepGoing())
                return std::nullopt;
            std::string t = quotedName(r);
            try {
                // Casting the whole row to text makes the server read each of its columns, and
                // length keeps the answer small. The sum does so for every row, LIMIT 1 for one.
                query(full ? "SELECT sum(length(x::text)) FROM " + t + " AS x"
                           : "SELECT length(x::text) FROM " + t + " AS x LIMIT 1");
            } catch (const DbError& e) {
                // With the server gone, each remaining table would be listed as damaged, so this
                // error goes to the caller instead.
                if (e.kind() == DbError::Kind::Connection)
                    throw;
                problems.push_back(r + ": " + e.what());
            }
        }
        return problems;
    }

    void setReadOnly() override
    {
        exec(kReadOnlySession, "making the data read-only");
        // Set only once the server has accepted the setting; ensureConnected reads it to restore
        // the setting in a new session.
        m_readOnly = true;
    }

    bool tableExists(std::string_view table) override
    {
        // Both sides are lowered, so the case of the name does not matter; current_schema() is the
        // one chosen through search_path.
        return scalar("SELECT count(*) FROM information_schema.tables WHERE table_schema = "
                      "current_schema() AND lower(table_name) = lower(?)",
                      {std::string(table)})
                   .toInt()
            > 0;
    }

    std::vector<std::string> tableColumns(std::string_view table) override
    {
        return names(query("SELECT column_name FROM information_schema.columns WHERE "
                           "table_schema = current_schema() AND lower(table_name) = lower(?) "
                           "ORDER BY ordinal_position",
                           {std::string(table)}));
    }

    // Indexes made by the schema, not those behind primary keys and constraints.
    std::vector<std::string> tableIndexes(std::string_view table) override
    {
        // An index behind a constraint is the one pg_constraint.conindid points to. pg_indexes
        // shows names and no oids, so the match is made by index name within the current schema.
        return names(query("SELECT i.indexname FROM pg_indexes i WHERE i.schemaname = "
                           "current_schema() AND lower(i.tablename) = lower(?) AND NOT EXISTS "
                           "(SELECT 1 FROM pg_constraint c JOIN pg_class x ON x.oid = c.conindid "
                           "WHERE x.relname = i.indexname AND c.connamespace = "
                           "x.relnamespace AND x.relnamespace = "
                           "(SELECT oid FROM pg_namespace WHERE nspname = current_schema())) "
                           "ORDER BY i.indexname",
                           {std::string(table)}));
    }

    std::string_view rowLockClause() const override { return " FOR UPDATE"; }
    void lockSubjectImpl(std::string_view subject, int64_t id) override
    {
        // Advisory locks are shared by the whole database, so the schema is part of the name:
        // schema "a", subject "account" and id 7 hash "vemora.subject.a.account.7". Two names with
        // the same hash would merely wait for each other. The server frees the lock when the
        // transaction ends.
        scalar("SELECT pg_advisory_xact_lock(?)",
               {lockKey("vemora.subject." + m_target.schema + "." + std::string(subject) + "."
                        + std::to_string(id))});
    }
    // A lock of the table's own key, not a table lock: one that kept out writers would
    // deadlock with a run that holds a row of it and waits to write.
    void lockForNewRows(std::string_view table) override
    {
        // The prefix "vemora.rows." keeps these keys apart from the names lockSubjectImpl hashes.
        scalar("SELECT pg_advisory_xact_lock(?)",
               {lockKey("vemora.rows." + m_target.schema + "." + std::string(table))});
    }
    void reindex(std::string_view table) override
    {
        exec("REINDEX TABLE " + quotedName(table), "rebuilding an index");
    }

    // Runs a statement without parameters; throws on failure.
    Result exec(const std::string& sql, const char* what)
    {
        ensureConnected(what);
        // PQexec accepts several statements parted by semicolons, which beginImpl and the
        // savepoint rollback rely on, and returns the result of the last one.
        Result r(PQexec(m_pg, sql.c_str()), &PQclear);
        check(r.get(), what);
        return r;
    }

    // Throws the error of a failed result (or of a connection that has gone away).
    void check(PGresult* r, const char* what)
    {
        // libpq gives no result at all when it lacks memory or could not send the command; that
        // counts as a failure too. Both good states are accepted because exec also runs texts that
        // end in a SELECT.
        auto st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)
            return;
        throw errorOf(r, what);
    }

    DbError errorOf(PGresult* r, const char* what) const
    {
        const char* stateField = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        std::string state = stateField ? stateField : "";
        std::string msg = r ? PQresultErrorMessage(r) : "";
        // Without a result, or with an empty message in it, the text comes from the connection.
        if (msg.empty())
            msg = PQerrorMessage(m_pg);
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' '))
            msg.pop_back();
        // Looked at first, because a dropped connection often brings no SQLSTATE. Class 08 covers
        // connection errors, and 57P covers a server that is shutting down or not yet ready.
        if (PQstatus(m_pg) == CONNECTION_BAD || state.starts_with("08")
            || state.starts_with("57P"))
            return DbError(DbError::Kind::Connection,
                           "The connection to " + server() + " was lost while " + what
                               + ". Nothing of the unfinished work was saved. (" + msg + ")");
        // 55P03 is a lock wait that ran out, 40P01 a deadlock and 40001 a serialization failure.
        // Only the last two are marked retryable, so runSave does not sit through a second full
        // lock wait.
        if (state == "55P03" || state == "40P01" || state == "40001")
            return DbError(DbError::Kind::Busy,
                           "The data on " + server()
                               + " is busy with another clerk's work. Please try again in a "
                                 "moment.",
                           state != "55P03");
        // Class 23 holds the integrity violations: unique, foreign key, not null and check.
        if (state.starts_with("23"))
            return DbError(DbError::Kind::Constraint, "The data could not be saved: " + msg);
        // The server's code for a write inside a read-only transaction.
        if (state == "25006")
            return DbError(DbError::Kind::ReadOnly, "The data of " + describe()
                                                        + " is open for reading only: nothing "
                                                          "can be saved in it.");
        return DbError(DbError::Kind::Other, msg + " (" + describe() + ")");
    }

    // A connection lost outside a transaction is made again; inside one the work is lost.
    void ensureConnected(const char* what)
    {
        // PQstatus only reports what libpq has already noticed. The statement that meets the loss
        // therefore fails, and the next one outside a transaction reconnects.
        if (PQstatus(m_pg) == CONNECTION_OK)
            return;
        // After a reconnect the rest of the work would run without its transaction and without the
        // steps before it.
        if (transactionDepth() > 0)
            throw DbError(DbError::Kind::Connection,
                          "The connection to " + server() + " was lost while " + what
                              + ". Nothing of the unfinished work was saved.");
        // Keeps the same PGconn with its parameters and notice processor, so pointers to it stay
        // good.
        PQreset(m_pg);
        if (PQstatus(m_pg) != CONNECTION_OK)
            throw DbError(DbError::Kind::Connection, "The connection to " + server()
                                                         + " could not be made again: "
                                                         + PQerrorMessage(m_pg));
        ++m_generation;  // the server forgot the prepared statements
        // The new session has the server's defaults, so the lock timeout, read-only mode and
        // search path are all sent again. Each goes through exec, which comes back here, finds the
        // connection up and returns at once.
        setUp();
        if (m_readOnly)
            exec(kReadOnlySession, "keeping the data read-only");
        if (!m_target.schema.empty())
            exec("SET search_path TO " + quotedName(m_target.schema), "choosing the schema");
    }

    PGconn* pg() { return m_pg; }
    int generation() const { return m_generation; }
    // Counts up for the life of the connection and is not set back with a new generation, so a
    // name cannot clash with an older one the server still knows.
    std::string nextStatementName() { return "v" + std::to_string(++m_statements); }

protected:
    std::unique_ptr<StatementImpl> prepareImpl(std::string_view sql) override
    {
        // Raised before the new statement is made; statements prepared earlier notice it in
        // preparedName.
        if (changesTables(sql))
            ++m_generation;
        return std::make_unique<PgStatement>(*this, sql);
    }
    // Deferred and Immediate both send a plain BEGIN, as PostgreSQL has no write lock for the
    // whole database; lockSubject and row locks keep runs apart instead.
    void beginImpl(TxMode mode) override
    {
        // A repeatable-read transaction takes its snapshot at its first statement: now.
        exec(mode == TxMode::Snapshot
                 ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY; SELECT 1"
                 : "BEGIN",
             "starting a transaction");
    }
    void commitImpl() override
    {
        // That rollback passes exec as a success, and only the command tag tells it apart. The
        // throw below leaves the depth at 1, so Transaction still sends a ROLLBACK, which the
        // server answers with a mere warning.
        auto r = exec("COMMIT", "saving");
        // The server ends a transaction that met an error with a rollback, not an error.
        if (std::string_view(PQcmdStatus(r.get())) == "ROLLBACK")
            throw DbError(DbError::Kind::Other,
                          "The work was not saved: an earlier step of it failed (" + describe()
                              + ").");
    }
    void rollbackImpl() override
    {
        // With the connection gone there is nothing to undo. The depth is already 0 here, so exec
        // would reconnect just to send a ROLLBACK.
        if (PQstatus(m_pg) == CONNECTION_OK)
            exec("ROLLBACK", "undoing unfinished work");
    }

private:
    // The first column of each row as text, so the queries passed in select the name first.
    static std::vector<std::string> names(const Cursor& c)
    {
        std::vector<std::string> out;
        for (const auto& r : c.rows())
            out.push_back(r[0].toText());
        return out;
    }

    void connect()
    {
        std::vector<const char*> keys, values;
        // Leaving an empty field out lets libpq use its environment variables and defaults. Only
        // the pointer is stored, so each string must live until PQconnectdbParams returns.
        auto add = [&](const char* k, const std::string& v) {
            if (!v.empty()) {
                keys.push_back(k);
                values.push_back(v.c_str());
            }
        };
        // Named variables and not literals in the calls below: a temporary string would be gone
        // before its pointer is used.
        const std::string appName = "vemora", timeout = "10", encoding = "UTF8";
        add("host", m_target.host);
        add("port", m_target.port);
        add("dbname", m_target.dbname);
        add("user", m_target.user);
        add("application_name", appName);
        add("connect_timeout", timeout);
        add("client_encoding", encoding);
        // libpq reads the two lists in step up to a null key.
        keys.push_back(nullptr);
        values.push_back(nullptr);
        // The 0 keeps libpq from reading dbname as a whole connection string.
        m_pg = PQconnectdbParams(keys.data(), values.data(), 0);
        if (!m_pg)
            throw DbError(DbError::Kind::Connection, "No memory for a database connection.");
        if (PQstatus(m_pg) != CONNECTION_OK) {
            std::string msg = PQerrorMessage(m_pg);
            while (!msg.empty() && msg.back() == '\n')
                msg.pop_back();
            // Taken before PQfinish, because server() asks the connection. The constructor calls
            // connect outside its try block, so the failed connection is freed here.
            std::string where = server();
            PQfinish(m_pg);
            m_pg = nullptr;
            throw DbError(DbError::Kind::Connection,
                          "The connection to " + where + " could not be made: " + msg);
        }
        // By default libpq prints notices to stderr, such as the one CREATE SCHEMA IF NOT EXISTS
        // gives for a schema that is there.
        PQsetNoticeProcessor(m_pg, [](void*, const char*) {}, nullptr);
    }

    void setUp()
    {
        exec("SET lock_timeout = " + std::to_string(m_busyMs), "setting the lock timeout");
    }

    // SET search_path accepts a schema that does not exist, so without the count a wrong name
    // would show only later, as missing tables.
    void useSchema(bool create)
    {
        if (create) {
            exec("CREATE SCHEMA IF NOT EXISTS " + quotedName(m_target.schema),
                 "creating the schema");
        } else if (scalar("SELECT count(*) FROM pg_namespace WHERE nspname = ?",
                          {m_target.schema})
                       .toInt()
                   == 0) {
            throw DbError(DbError::Kind::Open, "The schema " + m_target.schema
                                                   + " does not exist on " + server() + ".");
        }
        exec("SET search_path TO " + quotedName(m_target.schema), "choosing the schema");
    }

    // Kept after connecting: the schema is needed for each reconnect and for the advisory lock
    // names.
    PgTarget m_target;
    PGconn* m_pg = nullptr;
    int m_busyMs = kBusyTimeoutMs;
    int m_generation = 0;
    int m_statements = 0;
};

PgStatement::PgStatement(PgConnection& conn, std::string_view sql)
    : m_conn(conn), m_sql(numberPlaceholders(sql))
{
    m_params.resize(size_t(m_sql.count));
}

PgStatement::~PgStatement()
{
    // Statements of a broken transaction or a lost connection go with the session.
    if (PQstatus(m_conn.pg()) != CONNECTION_OK || m_generation != m_conn.generation()
        || PQtransactionStatus(m_conn.pg()) == PQTRANS_INERROR)
        return;
    // Sent with PQexec and not through exec, which can throw or reconnect; neither may happen in a
    // destructor.
    for (const auto& [types, name] : m_prepared)
        PQclear(PQexec(m_conn.pg(), ("DEALLOCATE " + name).c_str()));
}

void PgStatement::bind(int index, const Value& v)
{
    // Positions count from 1 as in StatementImpl, while m_params counts from 0.
    if (index < 1 || index > int(m_params.size()))
        throw DbError(DbError::Kind::Other, "parameter " + std::to_string(index)
                                                + " out of range in: " + m_sql.sql);
    // Starts from a fresh Param, so the type and binary mark of an earlier bytes value do not stay
    // behind.
    Param p;
    p.null = false;
    switch (v.kind()) {
    case Value::Kind::Null: p.null = true; break;
    // Numbers go as untyped text too: the server takes the type the statement needs there
    // (int4 for a function's argument, bigint for a column).
    case Value::Kind::Bool: p.text = v.toBool() ? "1" : "0"; break;
    case Value::Kind::Int: p.text = std::to_string(v.toInt()); break;
    case Value::Kind::Decimal:
        throw std::logic_error("a decimal is stored through its field's scale");
    case Value::Kind::Text: p.text = std::get<std::string>(v.storage()); break;
    case Value::Kind::Date:
        // An empty date is stored as NULL.
        if (v.toDate().isEmpty())
            p.null = true;
        else
            p.text = v.toDate().toIso();
        break;
    case Value::Kind::Bytes:
        // Bytes go raw in binary format with their type stated. They may hold zero bytes, so the
        // server goes by the length step sends along.
        p.text = std::get<Bytes>(v.storage()).data;
        p.type = kBytea;
        p.binary = true;
        break;
    }
    m_params[size_t(index - 1)] = std::move(p);
}

// One server-side statement per combination of parameter types, made on first use.
const std::string& PgStatement::preparedName()
{
    // The old names belong to tables or a session that have since changed, so they are forgotten
    // and made again on demand.
    if (m_generation != m_conn.generation()) {
        m_prepared.clear();
        m_generation = m_conn.generation();
    }
    // The key lists the type oids in order: a text and a bytes value give "0,17,", two texts give
    // "0,0,".
    std::string types;
    std::vector<Oid> oids;
    for (const auto& p : m_params) {
        types += std::to_string(p.type) + ',';
        oids.push_back(p.type);
    }
    auto it = m_prepared.find(types);
    if (it != m_prepared.end())
        return it->second;
    std::string name = m_conn.nextStatementName();
    Result r(PQprepare(m_conn.pg(), name.c_str(), m_sql.sql.c_str(), int(oids.size()),
                       oids.data()),
             &PQclear);
    auto st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK) {
        DbError e = m_conn.errorOf(r.get(), "preparing a statement");
        // Only the general kind gets the SQL text added; the other messages are kept as they are
        // for the clerk.
        if (e.kind() == DbError::Kind::Other)
            throw DbError(DbError::Kind::Other, std::string(e.what()) + " in: " + m_sql.sql);
        throw e;
    }
    // Elements of a std::map do not move, so the reference stays good while other combinations are
    // added.
    return m_prepared.emplace(types, name).first->second;
}

bool PgStatement::step()
{
    // A finished statement keeps its result, so stepping on past the end answers false again; only
    // reset lets it run anew.
    if (!m_res) {
        // Must come before preparedName: a reconnect raises the generation, and a name fetched
        // earlier would be unknown to the new session.
        m_conn.ensureConnected("reading or writing data");
        const std::string& name = preparedName();
        std::vector<const char*> values;
        std::vector<int> lengths, formats;
        for (const auto& p : m_params) {
            // A null pointer is how libpq is told NULL; an empty text is sent as a text of length
            // 0. The lengths count only for binary parameters.
            values.push_back(p.null ? nullptr : p.text.data());
            lengths.push_back(int(p.text.size()));
            formats.push_back(p.binary ? 1 : 0);
        }
        // The last 0 asks for results in text format, which column relies on when it parses them.
        m_res.reset(PQexecPrepared(m_conn.pg(), name.c_str(), int(values.size()), values.data(),
                                   lengths.data(), formats.data(), 0));
        try {
            m_conn.check(m_res.get(), "reading or writing data");
        } catch (...) {
            // A failed result is dropped, or the next step would take it for one already run and
            // walk its rows.
            m_res.reset();
            throw;
        }
        // Empty for commands that report no row count, which gives 0. After a SELECT it is the
        // number of rows returned.
        const char* n = PQcmdTuples(m_res.get());
        m_changes = n && *n ? std::atoll(n) : 0;
        m_row = -1;
    }
    // From -1, a result of two rows gives 0 and 1 with true, then 2 with false; an empty one
    // answers false at once.
    return ++m_row < PQntuples(m_res.get());
}

Value PgStatement::column(int i) const
{
    PGresult* r = m_res.get();
    if (PQgetisnull(r, m_row, i))
        return Value();
    std::string_view text(PQgetvalue(r, m_row, i), size_t(PQgetlength(r, m_row, i)));
    switch (PQftype(r, i)) {
    case kInt2:
    case kInt4:
    case kInt8:
    // libpq ends each text value with a zero byte, so atoll may read straight from the buffer.
    case kOid: return Value(int64_t(std::atoll(text.data())));
    // Comes back as 1 or 0, the same form in which bind sends a Bool.
    case kBool: return Value(int64_t(text == "t" ? 1 : 0));
    case kNumeric:
    case kFloat4:
    case kFloat8: {
        // A value that no Decimal holds exactly, such as NaN, is an error rather than a rounded
        // number.
        auto d = Decimal::parseExact(text);
        if (!d)
            throw inexactNumber(columnName(i), std::string(text));
        // Sums of whole numbers come back as numeric: keep them whole while they fit.
        if (text.find_first_of(".eE") == std::string_view::npos && d->scale() == 0
            && *d >= Decimal(INT64_MIN) && *d <= Decimal(INT64_MAX))
            return Value(d->wholePart());
        return Value(*d);
    }
    case kBytea: {
        // In text format bytea arrives escaped. libpq decodes it into a buffer of its own, which
        // is copied into b and must be freed with PQfreemem.
        size_t n = 0;
        unsigned char* raw =
            PQunescapeBytea(reinterpret_cast<const unsigned char*>(text.data()), &n);
        Bytes b{std::string(reinterpret_cast<char*>(raw), n)};
        PQfreemem(raw);
        return Value(std::move(b));
    }
    // Other types, dates among them, are handed on as the text the server wrote.
    default: return Value(std::string(text));
    }
}

void PgStatement::reset()
{
    m_res.reset();
    m_row = -1;
    // Bindings are cleared as well as the result, so bind must come after reset. prepare and
    // bindAll keep that order, and no value of an earlier use is sent again.
    for (auto& p : m_params)
        p = Param();
}

}  // namespace

std::unique_ptr<Connection> Connection::openPostgres(const PgTarget& target, bool create)
{
    // The constructor connects and chooses the schema, so a connection returned here is ready for
    // use; a failure comes out as a DbError.
    return std::make_unique<PgConnection>(target, create);
}

}  // namespace vemora::db
