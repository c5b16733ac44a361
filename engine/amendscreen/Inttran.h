// The amendment screen `inttran`: one rate type per opening; the amendment's header, its list
// of accounts with their new rates and dates, the fill of the list from the head's accounts and
// the record toolbar that moves among the amendments of the type and saves them.
#pragma once

#include "amend/Fill.h"
#include "controls/CodeCombo.h"
#include "controls/GridEntry.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace vemora::amendscreen {

class Inttran : public widgets::OurForm {
    Q_OBJECT
public:
    // `type` 0 to 3 (empty: 0); an `intid` that is stored gives its own type.
    Inttran(Session& s, const Value& type, const Value& intid, QWidget* parent = nullptr);

    amend::AmendmentRecord& record() { return m_rec; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }
    // The fill options as the controls hold them.
    amend::FillOptions fillOptions() const;
    // An account typed or chosen into a row of the list.
    void chooseAccount(int row, const QString& typed);

    // Header
    widgets::TextBox* txtRef;
    widgets::DateBox* txtDt;
    controls::CodeCombo* cboHead;
    widgets::DateBox* txtEntryDt;
    widgets::TextBox* txtRemarks;
    controls::GridEntry* grid;
    // Fill
    QRadioButton *optCurrent, *optFixed, *optAdd, *optReduce, *optZero;
    QLineEdit *txtFixed, *txtAdd, *txtReduce;
    QCheckBox *chkOdRegular, *chkRenewal, *chkIssue;
    QRadioButton *optOd, *optRegular;
    widgets::DateBox *txtRenewFrom, *txtRenewTo, *txtIssueFrom, *txtIssueTo;
    QSpinBox* spnIssueDays;
    QPushButton *cmdFill, *cmdRemoveAll;

    // Toolbar hooks.
    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    bool mayDelete() override;
    bool mayStartEdit() override;
    void navrefreshed() override;
    void focusField(const std::string& field) override;

public slots:
    void fill();
    void removeAll();

private:
    void buildHeader(QWidget* page);
    QWidget* buildFill();
    void refreshScreen();
    void headChosen(const Value& v);
    void rateChoice(QRadioButton* chosen);
    void selectionTicked(QCheckBox* ticked);
    void reloadGrid();

    amend::AmendmentRecord m_rec;
    widgets::TxtBtns* m_btns = nullptr;
    Value m_head;  // the head before a change
};

}  // namespace vemora::amendscreen
