// The lock that tells runs on one company apart: every run holds it shared while it works
// on the company; the start-up upkeep of the id counters needs it exclusively. On SQLite it
// is a lock file in the company folder, on PostgreSQL an advisory lock of the server keyed
// by the company's schema.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

namespace vemora {

class Databases;
class Session;

class CounterLock {
public:
    virtual ~CounterLock() = default;
    // True when no other run holds the lock; the lock is then held exclusively.
    virtual bool tryExclusive() = 0;
    // Holds the lock shared (waits only while another run has it exclusively).
    virtual void holdShared() = 0;
    // Holds it shared when no other run has it exclusively; false, and nothing held, else.
    virtual bool tryShared() = 0;
    // Either try again for up to `patience`: a run that is just starting or leaving holds the
    // lock for a moment.
    bool tryExclusiveFor(std::chrono::milliseconds patience);
    bool trySharedFor(std::chrono::milliseconds patience);

    // The lock of the session's current company, not yet taken.
    static std::unique_ptr<CounterLock> forCompany(Session& s);
    // The lock file `control.lock` of a company folder (the SQLite engine's lock). Throws a
    // DbError of kind Open, with the reason, when the file cannot be opened.
    static std::unique_ptr<CounterLock> inFolder(const std::filesystem::path& companyFolder);
    // The lock of the company in `companyFolder` of the data folder `dbs` serves.
    static std::unique_ptr<CounterLock> forCompanyFolder(const Databases& dbs,
                                                         const std::filesystem::path& folder);
};

}  // namespace vemora
