// `surity` "Surity Details" and `boattran` "Boat Details": a grid over the loan master's
// `vsurity` or `vboattran` in its workspace. A surety or boat is chosen by head and number (the
// picker opens for a number not found) or typed by name; the borrower's own account is refused.
// It saves nothing: the loan master's toolbar keeps the rows that have a name.
#pragma once

#include "securities/SecurityGrid.h"
#include "securities/SecurityRules.h"

namespace vemora::securities {

class PartyDetail : public SecurityGrid {
    Q_OBJECT
public:
    enum Column { ColHead, ColNumber, ColName };

    // `isenable` true: read-only.
    PartyDetail(forms::Workspace& callers, bool isenable, const PartyGrid& g,
                QWidget* parent = nullptr);

    const controls::Choices& heads() const { return m_heads; }
    // The picker for a number not found; the default opens the sub-account picker.
    Picker picker;

    // A head chosen in a row's head cell (index into heads(), -1 for none).
    void headChosen(int row, int index);
    // A number left in a row's number cell.
    NumberOutcome numberEntered(int row, const QString& typed);

protected:
    void cellLeft(int row, int column) override;
    void cellEntered(int row, int column) override;

private:
    const PartyGrid& m_grid;
    controls::Choices m_heads;
};

void surity(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);
void boattran(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);

}  // namespace vemora::securities
