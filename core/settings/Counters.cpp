#include "settings/Counters.h"

#include "schema/Record.h"
#include "session/CounterLock.h"

#include <fmt/format.h>

namespace vemora {

namespace {

// The highest value of the table's single numeric key, or 0.
int64_t highestKey(Session& s, const std::string& table)
{
    const auto* t = schema::Catalogue::instance().table(table);
    if (!t || t->primaryKey.size() != 1 || t->home != schema::Home::Year || !s.hasYear())
        return 0;
    const auto* f = t->field(t->primaryKey.front());
    if (!f || f->type != schema::Type::N)
        return 0;
    auto v = s.year().scalar(fmt::format("SELECT max({}) FROM {}", f->name, t->name));
    return v.isNull() ? 0 : v.toInt();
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
            conn.execute("UPDATE control SET key_code = key_code + ? WHERE key_name = ?",
                         {count, name});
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
