// The salary-deduction demand screen `paydmd`: a demand's date, paying company and office and
// remarks, with the members' deductions in a grid (member, head, account, amount demanded).
#pragma once

#include "controls/CodeCombo.h"
#include "controls/GridEntry.h"
#include "paydemand/PayDemandRecord.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QLabel>

namespace vemora::paydemand {

class Paydmd : public widgets::OurForm {
    Q_OBJECT
public:
    Paydmd(Session& s, QWidget* parent = nullptr);

    PayDemandRecord& record() { return m_rec; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }

    QLabel* lblNumber;
    widgets::DateBox* txtDate;
    controls::CodeCombo *cboCompany, *cboOffice, *cboMemberHead;
    widgets::TextBox* txtRemarks;
    controls::GridEntry* grid;

    // What the clerk typed into the member and account columns of a row.
    void memberTyped(int row, const QString& typed);
    void accountTyped(int row, const QString& typed);

    void addorsave(const std::string& phase) override;
    void navrefreshed() override { refreshScreen(); }

private:
    void refreshScreen();

    PayDemandRecord m_rec;
    widgets::TxtBtns* m_btns = nullptr;
};

}  // namespace vemora::paydemand
