// The incremental choice of a popup list: rows in the order of their text, the text typed so
// far, the rows that begin with it (all rows under "NOFILTER"), and the row moved to.
#pragma once

#include "controls/Choices.h"

namespace vemora::controls {

class IncrementalList {
public:
    void setRows(Choices rows);
    const Choices& rows() const { return m_rows; }

    bool nofilter = false;
    const std::string& typedkey() const { return m_typed; }
    // Adds typed text. False when no row begins with it: the typed text is emptied and
    // every row is shown again.
    bool type(const std::string& text);
    void reset();

    // Rows shown, as indexes into rows(); the current one (none when empty).
    const std::vector<size_t>& shown() const { return m_shown; }
    std::optional<size_t> current() const;
    void move(int delta);
    void setCurrent(int shownRow);

private:
    void showAll();

    Choices m_rows;
    std::string m_typed;
    std::vector<size_t> m_shown;
    int m_current = -1;  // into m_shown
};

extern const char* const kInvalidSelection;

}  // namespace vemora::controls
