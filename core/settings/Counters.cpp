#include "settings/Counters.h"

#include "schema/Record.h"
#include "session/CounterLock.h"

#include <fmt/format.h>

#include <cstdio>

namespace vemora {

namespace {

// The single numeric key of a table of the year, or null.
const schema::Field* numericKey(Session& s, const schema::Table*& t, const std::string& table)
{
    t = schema::Catalogue::instance().table(table);
    if (!t || t->primaryKey.size() != 1 || t->home != schema::Home::Year || !s.hasYear())
        return nullptr;
    const auto* f = t->field(t->primaryKey.front());
    return f && f->type == schema::Type::N ? f : nullptr;
}

// The highest value of the table's single numeric key, or 0.
int64_t highestKey(Session& s, const std::string& table)
{
    const schema::Table* t = nullptr;
    const auto* f = numericKey(s, t, table);
    if (!f)
        return 0;
    auto v = s.year().scalar(fmt::format("SELECT max({}) FROM {}", f->name, t->name));
    return v.isNull() ? 0 : v.toInt();
}

// When a key of [from, from + count) is in use already: the highest key in use from there
// on; else 0. One step of the table's key index when none is.
int64_t keyInUse(Session& s, const std::string& table, int64_t from, int64_t count)
{
    const schema::Table* t = nullptr;
    const auto* f = numericKey(s, t, table);
    if (!f)
        return 0;
    auto& y = s.year();
    if (y.scalar(fmt::format("SELECT 1 FROM {1} WHERE {0} >= ? AND {0} < ? LIMIT 1", f->name,
                             t->name),
                 {from, from + count})
            .isNull())
        return 0;
    return y.scalar(fmt::format("SELECT max({0}) FROM {1} WHERE {0} >= ?", f->name, t->name),
                    {from})
        .toInt();
}

}  // namespace

int64_t NewID(Session& s, std::string_view rawName, int64_t count)
{
    if (count < 1)
        count = 1;
    const std::string name = db::upper(rawName);
    bool created = false;
    int64_t id = 0;
    try {
        auto& conn = s.control();
        db::Transaction tx(conn, db::TxMode::Immediate);
        std::string lock(conn.rowLockClause());
        auto v = conn.scalar("SELECT key_code FROM control WHERE key_name = ?" + lock, {name});
        if (v.isNull()) {
            // New counter rows are made one run at a time; another run may have made this
            // one meanwhile.
            conn.lockForNewRows("control");
            v = conn.scalar("SELECT key_code FROM control WHERE key_name = ?" + lock, {name});
        }
        if (!v.isNull()) {
            id = v.toInt();
            // A counter behind the keys in use (a year copied in, a restored control file)
            // moves past them at once, rather than one refused save at a time.
            if (int64_t used = keyInUse(s, db::lower(name), id, count); used >= id) {
                std::fprintf(stderr,
                             "vemora: the counter %s stood at %lld, behind keys in use up to "
                             "%lld; it now gives %lld.\n",
                             name.c_str(), static_cast<long long>(id),
                             static_cast<long long>(used), static_cast<long long>(used + 1));
                id = used + 1;
            }
            conn.execute("UPDATE control SET key_code = ? WHERE key_name = ?",
                         {id + count, name});
        } else {
            id = highestKey(s, db::lower(name)) + 1;
            if (id <= 2000)
                id = 2001;
            conn.execute("INSERT INTO control (key_name, key_code) VALUES (?, ?)",
                         {name, id + count});
            created = true;
        }
        tx.commit();
    } catch (const db::DbError& e) {
        throw CounterError(fmt::format("No new number could be had for {}: {}", name, e.what()));
    }
    // Told after the commit, so that no other clerk waits on the counters meanwhile.
    if (created)
        s.msgbox(" Control table not showing record", 1, "WARNIG");
    return id;
}

int64_t IdBlock::next(Session& s)
{
    std::string company = s.companyFolder().string();
    if (m_next >= m_end || company != m_company) {
        m_next = NewID(s, m_name, m_size);
        m_end = m_next + m_size;
        m_company = company;
    }
    return m_next++;
}

int64_t NewID(Session& s)
{
    if (s.selectedTable().empty())
        throw CounterError("No new number could be had: no table is selected.");
    return NewID(s, s.selectedTable());
}

bool counterUpkeep(Session& s)
{
    return counterUpkeep(s, CounterLock::forCompany(s));
}

bool counterUpkeep(Session& s, std::unique_ptr<CounterLock> lock)
{
    bool exclusive = false;
    try {
        exclusive = lock->tryExclusive();
    } catch (const std::exception&) {
        // as when another run has it
    }
    return counterUpkeep(s, std::move(lock), exclusive);
}

bool counterUpkeep(Session& s, std::unique_ptr<CounterLock> lock, bool exclusive)
{
    bool ran = false;
    try {
        if (exclusive) {
            s.note("Checking Data...");
            auto& conn = s.control();
            db::Transaction tx(conn);
            conn.reindex("control");
            // only the counters that handed out an id since the last upkeep (or were made
            // since): a start with nothing created leaves every counter as it was
            conn.execute("UPDATE control SET key_code = key_code + 2 WHERE upkept IS NULL OR "
                         "key_code <> upkept");
            conn.execute("UPDATE control SET upkept = key_code");
            tx.commit();
            ran = true;
        } else {
            s.note("LOADING ");
        }
    } catch (const std::exception&) {
        s.note("LOADING ");
    }
    lock->holdShared();
    s.holdCounterLock(std::move(lock));
    return ran;
}

}  // namespace vemora
