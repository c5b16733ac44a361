#include "session/CounterLock.h"

#include "session/Databases.h"
#include "session/Session.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

namespace vemora {

namespace {

class FileLock final : public CounterLock {
public:
    explicit FileLock(const std::filesystem::path& companyFolder)
    {
        auto file = companyFolder / "control.lock";
        m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            std::string reason = std::strerror(errno);
            throw db::DbError(db::DbError::Kind::Open,
                              "The company folder " + companyFolder.string()
                                  + " cannot be used: its lock file " + file.string()
                                  + " cannot be opened (" + reason + ").");
        }
    }
    ~FileLock() override { ::close(m_fd); }

    bool tryExclusive() override { return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void holdShared() override
    {
        while (::flock(m_fd, LOCK_SH) != 0) {
        }
    }
    bool tryShared() override { return ::flock(m_fd, LOCK_SH | LOCK_NB) == 0; }

private:
    int m_fd = -1;
};

// Advisory locks belong to the server session: the lock keeps a connection of its own, so
// it lasts exactly as long as this object.
class ServerLock final : public CounterLock {
public:
    ServerLock(std::unique_ptr<db::Connection> conn, const std::string& schema)
        : m_conn(std::move(conn)), m_key(db::lockKey("vemora.control." + schema))
    {
    }
    // Let go at once: the server frees a closed session's locks only when its backend has
    // ended, which a loaded server may do after the next run already asks for the lock.
    ~ServerLock() override
    {
        try {
            m_conn->scalar("SELECT pg_advisory_unlock_all()");
        } catch (const std::exception&) {
            // the connection is gone, and its locks with it
        }
    }

    bool tryExclusive() override
    {
        m_exclusive = m_conn->scalar("SELECT pg_try_advisory_lock(?)", {m_key}).toBool();
        return m_exclusive;
    }
    void holdShared() override
    {
        for (;;) {  // a long upkeep elsewhere outlasts the lock timeout: keep waiting
            try {
                m_conn->scalar("SELECT pg_advisory_lock_shared(?)", {m_key});
                break;
            } catch (const db::DbError& e) {
                if (e.kind() != db::DbError::Kind::Busy)
                    throw;
            }
        }
        if (m_exclusive)
            m_conn->scalar("SELECT pg_advisory_unlock(?)", {m_key});
        m_exclusive = false;
    }
    bool tryShared() override
    {
        if (!m_conn->scalar("SELECT pg_try_advisory_lock_shared(?)", {m_key}).toBool())
            return false;
        if (m_exclusive)
            m_conn->scalar("SELECT pg_advisory_unlock(?)", {m_key});
        m_exclusive = false;
        return true;
    }

private:
    std::unique_ptr<db::Connection> m_conn;
    int64_t m_key;
    bool m_exclusive = false;
};

}  // namespace

namespace {

template <class Try>
bool keepTrying(std::chrono::milliseconds patience, Try attempt)
{
    auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (attempt())
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

bool CounterLock::tryExclusiveFor(std::chrono::milliseconds patience)
{
    return keepTrying(patience, [this] { return tryExclusive(); });
}

bool CounterLock::trySharedFor(std::chrono::milliseconds patience)
{
    return keepTrying(patience, [this] { return tryShared(); });
}

std::unique_ptr<CounterLock> CounterLock::forCompany(Session& s)
{
    return forCompanyFolder(s.databases(), s.companyFolder());
}

std::unique_ptr<CounterLock> CounterLock::forCompanyFolder(const Databases& dbs,
                                                           const std::filesystem::path& folder)
{
    if (dbs.engine() == db::Engine::Postgres)
        return std::make_unique<ServerLock>(dbs.openServer(), dbs.companySchema(folder));
    return inFolder(folder);
}

std::unique_ptr<CounterLock> CounterLock::inFolder(const std::filesystem::path& companyFolder)
{
    return std::make_unique<FileLock>(companyFolder);
}

}  // namespace vemora
