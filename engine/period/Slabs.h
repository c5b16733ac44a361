// Period slabs of `prdtran`: which slab of a set a period falls in (`getprdid`, `prdid`), and
// the slabs of a set as the cursor `jstprd` (`prdfile`). A slab's window runs from its lower
// offset to its upper offset after the period's start, each bound in or out of the slab.
#pragma once

#include "session/Session.h"

#include <vector>

namespace vemora::period {

struct Slab {
    int64_t id = 0;
    int64_t prdid = 0;
    int fy = 0, fm = 0;
    long fd = 0;
    bool finclude = false;
    int ty = 0, tm = 0;
    long td = 0;
    bool tinclude = false;
    Decimal nvalue;
    bool isenable = false;
};

// The slabs of a set in their stored order (by id).
std::vector<Slab> loadSlabs(Session& s, int64_t set);
// One slab row by id (the single setting rows 1001 to 1004); nullopt when there is none.
std::optional<Slab> loadSlab(Session& s, int64_t id);

// The id of the first slab whose window holds the period from `from` to `to`; 0 when none.
int64_t getprdid(const std::vector<Slab>& slabs, const Date& from, const Date& to);
int64_t getprdid(Session& s, int64_t set, const Date& from, const Date& to);
// The same with the arguments in the order of its callers.
inline int64_t prdid(Session& s, const Date& from, const Date& to, int64_t set)
{
    return getprdid(s, set, from, to);
}

// `jstprd`: every field of the set's slabs whose six offsets are not all 0, with `forder`,
// `fcondi` and `tcondi`, in `forder` order.
db::Cursor prdfile(Session& s, int64_t set);

}  // namespace vemora::period
