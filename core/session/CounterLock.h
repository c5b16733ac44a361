// A lock file in the company folder that tells runs apart: every run holds it shared while
// it works on the company; the start-up upkeep of the id counters needs it exclusively.
#pragma once

#include <filesystem>

namespace vemora {

class CounterLock {
public:
    explicit CounterLock(const std::filesystem::path& companyFolder);
    ~CounterLock();
    CounterLock(const CounterLock&) = delete;
    CounterLock& operator=(const CounterLock&) = delete;

    // True when no other run holds the lock; the lock is then held exclusively.
    bool tryExclusive();
    // Holds the lock shared (waits only while another run has it exclusively).
    void holdShared();

private:
    int m_fd = -1;
};

}  // namespace vemora
