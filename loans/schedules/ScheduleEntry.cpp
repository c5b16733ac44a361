/*
 * Keeps a reference to the caller's workspace, which must therefore outlive the entry.
 */
#include "schedules/ScheduleEntry.h"

namespace vemora::schedules {

ScheduleEntry::ScheduleEntry(forms::Workspace& callers, bool editmode,
                             const schema::Table& inputs)
    : m_ws(callers), m_editmode(editmode), m_inputs("inputs", inputs)
{
    // The field accessors work on row 0, so it must exist before a derived constructor sets a
    // default.
    m_inputs.appendBlank();
}

std::string ScheduleEntry::refuse(const char* notice, const char* focus)
{
    session().note(notice);
    return focus;
}

}  // namespace vemora::schedules
