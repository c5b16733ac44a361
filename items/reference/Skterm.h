// The bill types screen `skterm`: a bill type of the item bills, its kind and name, with the
// terms lines (charges and deductions) that a new bill of the type starts with.
#pragma once

#include "controls/GridEntry.h"
#include "controls/CodeCombo.h"
#include "reference/TermRecord.h"
#include "widgets/ThinControls.h"
#include "widgets/OurForm.h"
#include "widgets/TxtBtns.h"

namespace vemora::items::reference {

class Skterm : public widgets::OurForm {
    Q_OBJECT
public:
    Skterm(Session& s, QWidget* parent = nullptr);

    TermRecord& record() { return m_rec; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }

    controls::CodeCombo* cboKind;
    widgets::TextBox* txtName;
    controls::GridEntry* grid;

    void addorsave(const std::string& phase) override;
    void navrefreshed() override;

private:
    void refreshScreen();

    TermRecord m_rec;
    widgets::TxtBtns* m_btns = nullptr;
};

}  // namespace vemora::items::reference
