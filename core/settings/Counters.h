// Id counters of the company folder: NewID hands out the next id of a counter inside one
// write transaction, and the start-up upkeep raises by two every counter that handed out an
// id since the last upkeep, when no other run has the company open.
#pragma once

#include "session/CounterLock.h"
#include "session/Session.h"

#include <stdexcept>

namespace vemora {

class CounterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The next id of the counter `name` (upper-cased). A missing counter row is created from the
// highest key of the table of that name + 1, never below 2001, after the warning
// " Control table not showing record". Throws CounterError when no id can be had.
// With `count`, the first of that many ids in a row, all taken in the one transaction.
int64_t NewID(Session& s, std::string_view name, int64_t count = 1);
// NewID of the session's selected table; CounterError when none is selected.
int64_t NewID(Session& s);

// Ids of a counter taken a block at a time, so that a screen that adds many rows pays one
// counter transaction per block. Ids of a block that the run does not use are never handed
// out (like the start-up upkeep's gaps); a block is dropped when the company changes.
class IdBlock {
public:
    IdBlock(std::string name, int64_t size) : m_name(std::move(name)), m_size(size) {}
    int64_t next(Session& s);

private:
    std::string m_name;
    int64_t m_size;
    int64_t m_next = 0, m_end = 0;
    std::string m_company;
};

// The start-up upkeep: takes the company's counter lock; when no other run holds it, rebuilds
// the counter index and adds 2 to every counter that handed out an id since the last upkeep. Returns true when the upkeep ran. The lock
// is then held shared by the session for the rest of the run.
bool counterUpkeep(Session& s);
// The same with the company's lock made beforehand (CounterLock::forCompany).
bool counterUpkeep(Session& s, std::unique_ptr<CounterLock> lock);
// The same with the company's lock already made, and taken exclusively when `exclusive`.
bool counterUpkeep(Session& s, std::unique_ptr<CounterLock> lock, bool exclusive);

}  // namespace vemora
