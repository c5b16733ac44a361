// `flatint`, "Flat Int Shedule": the flat-interest schedule of a loan in the loan master's
// workspace: the interest rows generated from an instalment's interest, the interest received,
// the first date, the interval and the number of instalments, and rows typed in the grid.
// Opened with the loan master's edit mode; it saves nothing.
#pragma once

#include "schedules/FlatEntry.h"
#include "schedules/dialogs/ScheduleDialog.h"

namespace vemora::schedules {

class Flatint : public ScheduleDialog {
    Q_OBJECT
public:
    Flatint(forms::Workspace& callers, bool editmode, QWidget* parent = nullptr);

    FlatEntry entry;
    widgets::TextBox *txtInstInt, *txtReceived, *txtYY, *txtMM, *txtDD, *txtCount;
    widgets::DateBox* txtFirstDt;
    QPushButton *cmdGenerate, *cmdRemoveAll;
};

void flatint(forms::Workspace& callers, bool editmode, QWidget* parent = nullptr);

}  // namespace vemora::schedules
