// The screen `oplnbalnew`, "Loan Opening Balance Entry": the head box alone until a head is
// confirmed, then the opening bill of the loan accounts of that head and branch with its six
// receivable boxes and calculators, its lines grid, the schedule panel and the record toolbar.
// The logic is OpeningEntry's; this class shows it and passes on the clerk's keys.
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/GridEntry.h"
#include "controls/SubNo.h"
#include "opening/OpeningEntry.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vemora::opening {

class Oplnbalnew : public widgets::OurForm {
    Q_OBJECT
public:
    Oplnbalnew(Session& s, const OpeningArgs& args, QWidget* parent = nullptr);

    OpeningEntry& entry() { return m_entry; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }

    // Confirming the head box.
    void headConfirmed();
    // A box confirmed or left (`objid` 1 to 6).
    void boxLeft(int objid);
    void showAll();  // the boxes, labels, totals and figures from the entry
    void calculator(int which);  // 0 "I Cal.", 1 "M Cal.", 2 "P Cal."
    void generate();

    controls::TsifCombo* cboHead = nullptr;
    controls::SubNo* txtAcno;
    controls::CodeCombo* cboBranch;
    widgets::DateBox *txtDt, *txttodt, *txtFirstDue;
    QLabel *lblName, *lblIssued, *lblRate, *lblClosing, *lblReceivable, *lblTotals;
    QLineEdit* boxes[7] = {};
    QLabel *lblOverdue, *lblPenalCalc, *lblIntCalc, *lblScheduleTotal;
    QPushButton *cmdICal, *cmdMCal, *cmdPCal;
    controls::GridEntry *grdVOPENING, *grdVrepay;
    QLineEdit *txtcurshdlamt, *txtFirst, *txtInstalment, *txtinstprd;
    QComboBox* cboUnit;
    widgets::CheckBox* _chkEMI;
    QLabel *lblFirst, *lblFirstDue;
    QPushButton *cmdGenerate, *cmdRemoveUpTo, *cmdRemoveBeyond;
    QWidget* body = nullptr;
    QWidget* generator = nullptr;  // shown in add and edit mode

    // Toolbar hooks, passed to the entry.
    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    bool mayStartEdit() override;
    void navrefreshed() override;
    void focusField(const std::string& field) override;
    void saveFailed() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* buildBoxes();
    QWidget* buildSchedule();
    void readInputs();
    void showInputs();
    void tell(const std::vector<Notice>& notices);
    void afterSave();
    OpeningEntry m_entry;
    widgets::TxtBtns* m_btns = nullptr;
};

// A box's amount as typed (up to 9,999,999.99); 0 when blank.
Decimal boxAmount(const QLineEdit* box);

}  // namespace vemora::opening
