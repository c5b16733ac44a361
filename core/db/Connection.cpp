/*
 * Hands out prepared statements from a cache keyed by their SQL text and keeps the nesting depth
 * of transactions, leaving the engine's share to virtual calls such as prepareImpl and beginImpl.
 * query, execute and scalar prepare, bind everything and then step through Statement::next, which
 * counts each step towards an injected fault. A cached statement is lent out under its slot's busy
 * flag and given back by the handle's destructor, so a handle must end before its connection does.
 */
#include "db/Connection.h"

#include <stdexcept>

namespace vemora::db {

Statement::Statement(Connection& conn, StatementImpl* impl, bool* busy,
                     std::unique_ptr<StatementImpl> owned)
    : m_conn(&conn), m_impl(impl), m_busy(busy), m_owned(std::move(owned))
{
}

Statement::Statement(Statement&& o) noexcept
    : m_conn(o.m_conn), m_impl(o.m_impl), m_busy(o.m_busy), m_owned(std::move(o.m_owned))
{
    // With the flag gone from the source, just one of the two handles gives the cache slot back.
    o.m_impl = nullptr;
    o.m_busy = nullptr;
}

Statement::~Statement()
{
    if (m_busy) {
        m_impl->reset();
        *m_busy = false;
    }
}

Statement& Statement::bind(int index, const Value& v)
{
    m_impl->bind(index, v);
    return *this;
}

Statement& Statement::bindAll(const Params& params)
{
    m_impl->reset();  // a statement stepped before starts again
    for (size_t i = 0; i < params.size(); ++i)
        m_impl->bind(int(i) + 1, params[i]);
    return *this;
}

bool Statement::next()
{
    m_conn->countStep();
    return m_impl->step();
}

int64_t Statement::run()
{
    while (next()) {
    }
    return m_impl->changes();
}

namespace {

// Every column of the result in its place, also two of one name (read by position only).
void nameColumns(Cursor& c, const StatementImpl& st)
{
    for (int i = 0; i < st.columnCount(); ++i)
        c.appendColumn(st.columnName(i));
}

}  // namespace

Cursor Statement::all()
{
    Cursor c;
    bool first = true;
    while (next()) {
        // Names are read after the first step because a backend may know its columns only once it
        // has run: PgStatement counts 0 before.
        if (first) {
            nameColumns(c, *m_impl);
            first = false;
        }
        std::vector<Value> row;
        row.reserve(m_impl->columnCount());
        for (int i = 0; i < m_impl->columnCount(); ++i)
            row.push_back(m_impl->column(i));
        c.rows().push_back(std::move(row));
    }
    // A result without rows still gets its column names.
    if (first)
        nameColumns(c, *m_impl);
    return c;
}

Connection::~Connection() = default;

Statement Connection::prepare(std::string_view sql)
{
    ++m_statements;
    // References into an unordered_map survive rehashing, so a handle can keep &slot.busy while
    // other texts are added.
    auto& slot = m_cache[std::string(sql)];
    if (!slot.impl)
        slot.impl = prepareImpl(sql);
    if (slot.busy) {  // the same text is already being stepped: use a fresh statement
        auto owned = prepareImpl(sql);
        auto* raw = owned.get();
        return Statement(*this, raw, nullptr, std::move(owned));
    }
    slot.busy = true;
    slot.impl->reset();
    return Statement(*this, slot.impl.get(), &slot.busy, nullptr);
}

Cursor Connection::query(std::string_view sql, const Params& params)
{
    auto st = prepare(sql);
    st.bindAll(params);
    return st.all();
}

int64_t Connection::execute(std::string_view sql, const Params& params)
{
    auto st = prepare(sql);
    st.bindAll(params);
    return st.run();
}

Value Connection::scalar(std::string_view sql, const Params& params)
{
    auto st = prepare(sql);
    st.bindAll(params);
    if (st.next())
        return st.value(0);
    return {};
}

void Connection::countStep()
{
    // failAfter(2): the first step lowers 2 to 1, the second reaches 0 and throws. At 0 the
    // counter is off again.
    if (m_failCountdown > 0 && --m_failCountdown == 0)
        throw DbError(DbError::Kind::Injected, "injected fault");
}

void Connection::lockSubject(std::string_view subject, int64_t id)
{
    if (m_depth == 0 || m_mode != TxMode::Immediate)
        throw std::logic_error("a save's lock is taken inside its write transaction");
    lockSubjectImpl(subject, id);
}

void Connection::begin(TxMode mode)
{
    if (m_depth == 0) {
        beginImpl(mode);
        m_mode = mode;
    } else if (mode == TxMode::Snapshot) {
        throw std::logic_error("a snapshot cannot be nested in another transaction");
    } else {
        script("SAVEPOINT sp" + std::to_string(m_depth));
    }
    // Raised last, so a begin that throws leaves the depth as it was. A begin at depth 1 makes sp1
    // and ends at depth 2.
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 0)
        throw std::logic_error("commit without a transaction");
    // When this throws, the level stays open and Transaction's destructor rolls it back.
    if (m_depth == 1)
        commitImpl();
    else
        script("RELEASE SAVEPOINT sp" + std::to_string(m_depth - 1));
    --m_depth;
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    // The level ends even when the engine fails to roll back (a lost connection).
    --m_depth;
    if (m_depth == 0) {
        rollbackImpl();
    } else {
        // The depth is already lowered: from 2 to 1 gives sp1, the name begin used.
        std::string sp = "sp" + std::to_string(m_depth);
        script("ROLLBACK TO SAVEPOINT " + sp + "; RELEASE SAVEPOINT " + sp);
    }
}

// FNV-1a: the same key for the same name in every run.
int64_t lockKey(std::string_view name)
{
    uint64_t h = 14695981039346656037ull;
    // Unsigned, so bytes from 128 up are not sign-extended before the XOR.
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return int64_t(h);
}

Transaction::Transaction(Connection& conn, TxMode mode) : m_conn(conn)
{
    m_conn.begin(mode);
}

Transaction::~Transaction()
{
    if (!m_done) {
        // An exception leaving a destructor would end the program.
        try {
            m_conn.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    m_conn.commit();
    m_done = true;
}

}  // namespace vemora::db
