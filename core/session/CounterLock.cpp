#include "session/CounterLock.h"

#include "db/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vemora {

CounterLock::CounterLock(const std::filesystem::path& companyFolder)
{
    auto file = companyFolder / "control.lock";
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        throw db::DbError(db::DbError::Kind::Open,
                          "The company folder " + companyFolder.string() + " cannot be used.");
}

CounterLock::~CounterLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CounterLock::tryExclusive()
{
    return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

void CounterLock::holdShared()
{
    while (::flock(m_fd, LOCK_SH) != 0) {
    }
}

}  // namespace vemora
