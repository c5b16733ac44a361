// `addmembers`, "Additional Members Details": the joint members of the account being edited,
// a grid over the caller's `vaddmember` in the caller's workspace. A member is chosen by
// member head and number (the picker opens for a number not found), a non-member is typed
// by name. It saves nothing: the caller saves or reverts the rows with its record.
#pragma once

#include "controls/GridEntry.h"
#include "joint/JointRules.h"
#include "widgets/OurForm.h"

#include <QPushButton>

namespace vemora::joint {

// Grid columns.
enum Column { ColHead, ColNumber, ColName, ColPname, ColAdd, ColAdd1, ColAdd3, ColAdd4 };

class AddMembers : public widgets::OurForm {
    Q_OBJECT
public:
    // `isenable` true: read-only.
    AddMembers(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);

    controls::GridEntry* grid;
    QPushButton* cmdClose;
    const db::Cursor& heads() const { return m_heads; }

    // The picker for a number not found; the default opens the sub-account picker.
    Picker picker;

    // A head chosen in a row's head cell (index into heads(), -1 for none).
    void headChosen(int row, int headIndex);
    // A member number left in a row's number cell.
    NumberOutcome numberEntered(int row, const QString& typed);

private:
    void focusCell(int row, int column, bool edit);

    bool m_readOnly;
    db::Cursor m_heads;
};

void addmembers(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);

}  // namespace vemora::joint
