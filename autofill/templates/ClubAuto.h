// `clubauto`, the filler dialog ("Filler"): the heads, dates and options of a template, set
// up by the template id, with "More conditions" opening the condition builder. Fill and
// Cancel hide it; the caller reads `answers()` and then lets it go.
#pragma once

#include "condition/BCondi.h"
#include "templates/FillerAnswers.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vemora::templates {

class ClubAuto : public widgets::OurForm {
    Q_OBJECT
public:
    ClubAuto(Session& s, const Date& voucherDate, int64_t id, QWidget* parent = nullptr);

    const FillerAnswers& answers() const { return m_answers; }
    const FillerSetup& setup() const { return m_setup; }

    QComboBox *cboAcName, *cboAcHead, *cboSide;
    QLabel *lblDate, *lblAmount, *lblPeriod, *lblTo, *lblFdt;
    widgets::DateBox *txtDate, *txtFrom, *txtTo;
    QLineEdit* txtAmount;
    QCheckBox *chkFillBalance, *chkFill2Od, *chkFill2ZeroBal;
    QCheckBox *chkInclude, *chkIgnoreFraction, *chkRound;
    QRadioButton *optBalance, *optFixed;
    QPushButton *cmdFill, *cmdMore, *cmdCancel;

public slots:
    void fill();
    void cancel();
    void moreConditions();

protected:
    void reject() override;  // Esc

private:
    void acNameChosen();
    void fillBalanceClicked();
    void releaseBuilder();
    void hideAll(std::initializer_list<QWidget*> widgets, bool shown);

    int64_t m_id;
    FillerSetup m_setup;
    FillerAnswers m_answers;
    condition::BCondi* m_builder = nullptr;
    condition::Conditions m_conditions;
    std::string m_table;
};

// Opens the dialog modally and gives its answers (rtvalue 0 after Cancel).
FillerAnswers askFiller(Session& s, const Date& voucherDate, int64_t id, QWidget* parent);

}  // namespace vemora::templates
