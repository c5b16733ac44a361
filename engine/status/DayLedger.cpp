#include "status/DayLedger.h"

#include <algorithm>

namespace vemora::status {

void DayLedger::clear()
{
    m_rows.clear();
    m_order.clear();
}

int DayLedger::find(const Date& d) const
{
    auto it = std::lower_bound(m_order.begin(), m_order.end(), d,
                               [this](int i, const Date& x) { return m_rows[size_t(i)].dt < x; });
    if (it == m_order.end() || m_rows[size_t(*it)].dt != d)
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
    auto it = std::upper_bound(m_order.begin(), m_order.end(), d,
                               [this](const Date& x, int i) { return x < m_rows[size_t(i)].dt; });
    return int(it - m_order.begin()) - 1;
}

int DayLedger::add(const Date& d, int64_t datarow)
{
    auto it = std::upper_bound(m_order.begin(), m_order.end(), d,
                               [this](const Date& x, int i) { return x < m_rows[size_t(i)].dt; });
    LedgerRow& r = m_rows.emplace_back();
    r.dt = d;
    r.datarow = datarow;
    it = m_order.insert(it, int(m_rows.size()) - 1);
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
    std::deque<LedgerRow> kept;
    std::vector<int> order;
    for (int i : m_order)
        if (!drop(m_rows[size_t(i)])) {
            kept.push_back(std::move(m_rows[size_t(i)]));
            order.push_back(int(kept.size()) - 1);
        }
    m_rows = std::move(kept);
    m_order = std::move(order);
}

}  // namespace vemora::status
