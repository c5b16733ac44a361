// `intshdl`, "Int. Payment Date Shedule": the interest payment schedule of a deposit or of a
// renewal over the caller's `vintshdl`, with the figures a fill starts from, the fill, Remove
// all and the total of the rows shown. It saves nothing; the caller's save writes the rows.
#pragma once

#include "controls/GridEntry.h"
#include "deposits/IntSchedule.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace vemora::deposits {

class Intshdl : public widgets::OurForm {
    Q_OBJECT
public:
    // `readOnly` 1: nothing can be changed; `renewal`: the current row of `vdrenewal`.
    Intshdl(forms::Workspace& callers, int readOnly, int64_t isdltranid, bool renewal,
            int64_t kind, QWidget* parent = nullptr);

    widgets::DateBox *txtFrom, *txtEnd, *txtFirst;
    QSpinBox *spnYears, *spnMonths, *spnDays, *spnDecimals;
    QLineEdit *txtPrincipal, *txtRate, *txtMatval;
    QComboBox *cboPrdtype, *cboInttype;
    QLabel *lblNormal, *lblTotal;
    controls::GridEntry* grid;
    QPushButton *cmdFill, *cmdRemove, *cmdClose;

    IntSchedule& schedule() { return m_sc; }
    ScheduleFigures figures() const;
    void fill();
    void removeAll();

public slots:
    void reject() override;

private:
    void showFigures(const ScheduleFigures& f);
    void storeBound();
    void showTotal();
    void focusOn(const std::string& figure);

    IntSchedule m_sc;
    bool m_readOnly;
};

// Runs the dialog modally (the registry's "intshdl": read-only 1 or 0, schedule id, renewal
// flag, kind).
void intshdl(forms::Workspace& callers, QWidget* parent, const std::vector<Value>& args);

}  // namespace vemora::deposits
