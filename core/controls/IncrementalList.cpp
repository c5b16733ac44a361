/*
 * Narrows a sorted list while text is typed. m_shown holds positions in m_rows and m_current is a
 * position in m_shown, so finding the chosen row takes both steps. With nofilter all rows stay
 * shown and typing only moves the current one.
 */
#include "controls/IncrementalList.h"

#include "db/Cursor.h"

#include <algorithm>

namespace vemora::controls {

const char* const kInvalidSelection = "Invalid Selection ";

void IncrementalList::setRows(Choices rows)
{
    // The sort is stable, so rows whose names differ only in case keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const Choice& a, const Choice& b) {
        return db::upper(a.display) < db::upper(b.display);
    });
    m_rows = std::move(rows);
    reset();
}

void IncrementalList::showAll()
{
    m_shown.clear();
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_shown.push_back(i);
    m_current = m_shown.empty() ? -1 : 0;
}

void IncrementalList::reset()
{
    m_typed.clear();
    showAll();
}

bool IncrementalList::type(const std::string& text)
{
    // After "ca", typing "s" looks for "CAS". If nothing begins with that, the whole typed text is
    // dropped, not just the last letter, and the full list returns.
    std::string wanted = db::upper(m_typed + text);
    std::vector<size_t> found = beginningWith(m_rows, wanted);
    if (found.empty()) {
        reset();
        return false;
    }
    m_typed = wanted;
    if (nofilter) {
        showAll();
        // After showAll each position equals its row index, so the found row can serve as the
        // position.
        m_current = int(found.front());
    } else {
        m_shown = std::move(found);
        m_current = 0;
    }
    return true;
}

std::optional<size_t> IncrementalList::current() const
{
    if (m_current < 0 || m_current >= int(m_shown.size()))
        return std::nullopt;
    return m_shown[size_t(m_current)];
}

void IncrementalList::move(int delta)
{
    // The check for an empty list is needed because std::clamp with an upper bound of -1 below 0
    // is undefined.
    if (!m_shown.empty())
        m_current = std::clamp(m_current + delta, 0, int(m_shown.size()) - 1);
}

void IncrementalList::setCurrent(int shownRow)
{
    if (shownRow >= 0 && shownRow < int(m_shown.size()))
        m_current = shownRow;
}

}  // namespace vemora::controls
