// The terms area of the loan master: the boxes of the account's terms row (rates, interest
// type, sanction and issue, instalment flag, terms, category, self-help group, purpose, legal
// action, the cheque of a cheque-discount loan, the other deposit reference, the introducer,
// the opening-interest date) and of the account row beside them (board resolution, purpose
// head, fund source, branch, remark), laid out in two columns and shown as the head and the
// settings say.
#pragma once

#include "account/FieldsArea.h"
#include "controls/CodeBoxes.h"
#include "controls/SubNo.h"
#include "controls/TextBound.h"
#include "loanmast/LoanRecord.h"
#include "widgets/ThinControls.h"

namespace vemora::loans {

class TermsArea : public account::FieldsArea {
    Q_OBJECT
public:
    TermsArea(widgets::OurForm& form, LoanRecord& record, QWidget* parent = nullptr);

    // Shows and hides the boxes (with their captions) for the kind, settings and head.
    void apply();

    widgets::TextBox *intrate, *pintrate, *rintrate, *uintrate, *sancamt, *bmrno;
    widgets::TextBox *arbno, *decreeno, *epno, *cdlcqno, *cdlcqamt;
    widgets::DateBox *sancdt, *issuedt, *arbdt, *decreedt, *epdt, *cdlcqdt, *opintupto;
    widgets::CheckBox* emi;
    controls::AllMastCombo *inttype, *lnterms, *lncatg, *shgtype, *groupsex, *purposeid;
    controls::AllMastCombo* lnsource;
    controls::CodeCombo *location, *clscode;
    controls::TsifCombo *dachead, *inthd;
    controls::TextBound* dacno;
    controls::SubNo* intacno;
    widgets::EditBox* purpose;

private:
    LoanRecord& m_r;
};

}  // namespace vemora::loans
