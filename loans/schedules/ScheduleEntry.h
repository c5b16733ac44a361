// The common part of the schedule dialogs' working, apart from their widgets: the caller's
// workspace and edit mode, the dialog's own inputs (values that are not stored) in a buffer of
// one row that its boxes are bound to, and the notices of a refused command with the field
// that takes the focus.
#pragma once

#include "forms/Workspace.h"

namespace vemora::schedules {

// What a command leaves the focus on: one of the dialog's fields by name, kFocusClose, or
// kFocusStays (where it was).
inline constexpr const char* kFocusClose = "close";
inline constexpr const char* kFocusStays = "";

class ScheduleEntry {
public:
    ScheduleEntry(forms::Workspace& callers, bool editmode, const schema::Table& inputs);
    virtual ~ScheduleEntry() = default;
    ScheduleEntry(const ScheduleEntry&) = delete;
    ScheduleEntry& operator=(const ScheduleEntry&) = delete;

    forms::Workspace& workspace() { return m_ws; }
    Session& session() { return m_ws.session(); }
    bool editmode() const { return m_editmode; }
    forms::EditBuffer& inputs() { return m_inputs; }

    Decimal number(const char* field) const { return m_inputs.get(0, field).toDecimal(); }
    int whole(const char* field) const { return int(m_inputs.get(0, field).toInt()); }
    Date date(const char* field) const { return m_inputs.get(0, field).toDate(); }
    void set(const char* field, Value v) { m_inputs.set(0, field, std::move(v)); }

protected:
    // Shows the notice and names the field for the focus.
    std::string refuse(const char* notice, const char* focus);

private:
    forms::Workspace& m_ws;
    bool m_editmode;
    forms::EditBuffer m_inputs;
};

}  // namespace vemora::schedules
