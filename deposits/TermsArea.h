// The terms area of the deposit master: the boxes of the account's terms row (dates, rate,
// amounts, period, maturity, opening figures, collector, introducer, interest transfer,
// self-help group, opened-by and the ticks) and of the account row beside them (mode of
// operation, remarks class, branch), laid out in two columns and shown by the kind's layout.
#pragma once

#include "account/FieldsArea.h"
#include "controls/CodeBoxes.h"
#include "controls/SubNo.h"
#include "deposits/DepositRecord.h"
#include "widgets/ThinControls.h"

namespace vemora::deposits {

class TermsArea : public account::FieldsArea {
    Q_OBJECT
public:
    TermsArea(widgets::OurForm& form, DepositRecord& record, QWidget* parent = nullptr);

    // Shows, hides and enables the boxes (with their captions) as the layout says.
    void apply(const TermsLayout& layout);

    widgets::DateBox *acopndt, *intdt, *matdt, *opintdt;
    widgets::TextBox *intrate, *pnlint, *intlamt, *mntpay, *prdy, *prdm, *prdd, *matval;
    widgets::TextBox *opcr, *opintpaid, *opintpaybl, *opproduct, *reniwalno, *intdnm;
    widgets::CheckBox *pfd, *chkisd, *int2pr, *isjoint, *citizen, *staff, *minor, *inscvd;
    widgets::CheckBox* institution;
    controls::CodeCombo *pigclid, *location, *clscode;
    controls::AllMastCombo *openedby, *sbtype, *sbgroupsex, *fldsprvsr, *operate;
    controls::TsifCombo *inthd, *transhead;
    controls::SubNo *intacno, *transacno;
    widgets::EditBox* remarks;
    QLabel *lblPeriodHeading, *lblOpStatus, *lblOpint, *lblTransfer;

private:
    DepositRecord& m_r;
};

}  // namespace vemora::deposits
