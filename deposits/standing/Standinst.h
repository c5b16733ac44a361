// "Standing Instructions": the screen of both registers, `standinst` (older, `billmast`
// headers of source 1504 with their narration) and `standinsnew` (`stdinst` rows). The record
// toolbar adds, edits, finds (`standfind`) and saves an instruction after the save checks.
#pragma once

#include "controls/CodeCombo.h"
#include "controls/SubNo.h"
#include "deposits/standing/StandingRules.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "ui/ScreenRegistry.h"
#include "widgets/TxtBtns.h"

#include <QLabel>

namespace vemora::standing {

class Standinst : public widgets::OurForm {
    Q_OBJECT
public:
    // `key`: the instruction to show (`lp` or `stdid`); empty or 0: none.
    Standinst(Session& s, Register r, const Value& key, QWidget* parent = nullptr);

    Register reg() const { return m_reg; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }

    controls::CodeCombo* cboHead;
    controls::SubNo* txtAcno;
    QLabel* lblName;
    widgets::EditBox* txtText;
    widgets::DateBox *txtFrom, *txtTo;
    widgets::TextBox* txtCount;
    controls::CodeCombo* cboUnit;
    widgets::CheckBox *chkPause, *chkEndOfMonth;

    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    void navrefreshed() override;

private:
    void refreshScreen();

    Register m_reg;
    widgets::TxtBtns* m_btns = nullptr;
};

// The register as the program opens it: refused with its message (nullptr) when setting 1715
// selects the other register.
Standinst* openStanding(Session& s, Register r, const Value& key, QWidget* parent = nullptr);
// The register opened beside a calling screen (the loan master), in that screen's session.
void openBeside(Register r, QWidget* caller);

// "standinst" (optional `lp`) and "standinsnew" (optional `stdid`).
void registerStandingScreens(ui::ScreenRegistry& r);

}  // namespace vemora::standing
