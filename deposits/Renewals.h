// The renewals of a deposit over the caller's buffered `vdrenewal`: the blank row to type
// into, each row's maturity date and value brought up to date, the schedule number a row's
// schedule button takes, and the tests that Close runs before the dialog may close.
#pragma once

#include "forms/Workspace.h"

#include <optional>
#include <string>

namespace vemora::deposits {

// A schedule number from the "ISDLTRANID" counter; a counter that fails is reported and
// gives nullopt.
std::optional<int64_t> takeScheduleId(Session& s);

// What Close refused: the row and the field to correct (its message is shown already).
struct RenewalRefusal {
    int row = -1;
    std::string field;
};

class Renewals {
public:
    // `readOnly`: nothing is computed, added or deleted.
    Renewals(forms::Workspace& ws, bool readOnly, int64_t kind);

    forms::EditBuffer& rows() { return m_ws.buffer("vdrenewal"); }
    bool editmode() const { return m_edit; }
    int64_t kind() const { return m_kind; }

    // After a move in the grid: the row's maturity date (and a cash certificate's value under
    // setting 1578). True when the maturity date changed.
    bool mature(int row);
    // The schedule number for the row's schedule button, taken when the row has none; nullopt
    // when the button is refused (a cash certificate's amount above its value) or no number
    // could be had.
    std::optional<int64_t> scheduleId(int row);
    // Close. A row without a renewal date goes: at once when it holds nothing, else when the
    // clerk agrees to discard it. Then each row is tested; nullopt: the dialog may close.
    std::optional<RenewalRefusal> close();

private:
    forms::Workspace& m_ws;
    bool m_edit;
    int64_t m_kind;
};

}  // namespace vemora::deposits
