/*
 * Keeps the rows in the order they were added and sorts only a list of their storage indexes by
 * date. Look-ups are binary searches on that list, and adding a row shifts indexes, not rows. A
 * position is therefore good only until a row is added before it, while a reference outlasts
 * additions.
 */
#include "status/DayLedger.h"

#include <algorithm>

namespace vemora::status {

void DayLedger::clear()
{
    m_count = 0;
    m_order.clear();
}

LedgerRow& DayLedger::newRow()
{
    if (m_count == m_blocks.size() * kBlock)
        m_blocks.push_back(std::make_unique<LedgerRow[]>(kBlock));
    LedgerRow& r = slot(m_count++);
    // The slot may still hold a row from before clear() or removeIf(), which leave the storage as
    // it is.
    r = LedgerRow{};
    return r;
}

int DayLedger::find(const Date& d) const
{
    auto it = std::lower_bound(m_order.begin(), m_order.end(), d,
                               [this](int i, const Date& x) { return slot(size_t(i)).dt < x; });
    if (it == m_order.end() || slot(size_t(*it)).dt != d)
        return -1;
    return int(it - m_order.begin());
}

int DayLedger::findLast(const Date& d) const
{
    int k = lastUpTo(d);
    return k >= 0 && at(k).dt == d ? k : -1;
}

int DayLedger::lastUpTo(const Date& d) const
{
    // With rows dated 1, 3, 3 and 5 May, the 3rd and the 4th both give position 2, and a date
    // before the 1st gives -1.
    auto it = std::upper_bound(m_order.begin(), m_order.end(), d,
                               [this](const Date& x, int i) { return x < slot(size_t(i)).dt; });
    return int(it - m_order.begin()) - 1;
}

int DayLedger::add(const Date& d, int64_t datarow)
{
    auto it = std::upper_bound(m_order.begin(), m_order.end(), d,
                               [this](const Date& x, int i) { return x < slot(size_t(i)).dt; });
    LedgerRow& r = newRow();
    r.dt = d;
    r.datarow = datarow;
    // newRow() leaves m_order alone, so the iterator found above is still valid here.
    it = m_order.insert(it, int(m_count) - 1);
    return int(it - m_order.begin());
}

LedgerRow& DayLedger::place(const Date& d)
{
    int k = find(d);
    if (k < 0)
        k = add(d, 1);
    return at(k);
}

void DayLedger::removeIf(const std::function<bool(const LedgerRow&)>& drop)
{
    // The kept rows' storage indexes in date order; the k-th of them goes to slot k.
    std::vector<int> kept;
    kept.reserve(m_order.size());
    for (int i : m_order)
        if (!drop(slot(size_t(i))))
            kept.push_back(i);
    // Ascending indexes mean kept[k] >= k, so copying forwards never overwrites a kept row that
    // has yet to move.
    if (std::is_sorted(kept.begin(), kept.end())) {
        // stored in date order already (the usual case): close the gaps
        for (size_t k = 0; k < kept.size(); ++k)
            if (size_t(kept[k]) != k)
                slot(k) = slot(size_t(kept[k]));
    } else {
        // place each kept row at its rank by following the cycles of the permutation
        std::vector<int> target(m_count, -1);
        for (size_t k = 0; k < kept.size(); ++k)
            target[size_t(kept[k])] = int(k);
        int next = int(kept.size());
        for (int& t : target)
            if (t < 0)
                t = next++;  // dropped rows go after the kept ones
        // Each swap brings one row to its final slot. With three rows stored and kept = {2, 0},
        // target is {1, 2, 0}, and two swaps put old row 2 in slot 0 and old row 0 in slot 1.
        for (size_t i = 0; i < m_count; ++i)
            while (size_t(target[i]) != i) {
                size_t j = size_t(target[i]);
                std::swap(slot(i), slot(j));
                std::swap(target[i], target[j]);
            }
    }
    m_count = kept.size();
    m_order.resize(kept.size());
    for (size_t k = 0; k < kept.size(); ++k)
        m_order[k] = int(k);
}

}  // namespace vemora::status
