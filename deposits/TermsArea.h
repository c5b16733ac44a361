// The terms area of the deposit master: the boxes of the account's terms row (dates, rate,
// amounts, period, maturity, opening figures, collector, introducer, interest transfer,
// self-help group, opened-by and the ticks) and of the account row beside them (mode of
// operation, remarks class, branch), laid out in two columns and shown by the kind's layout.
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/SubNo.h"
#include "deposits/DepositRecord.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QLabel>

#include <map>

namespace vemora::deposits {

class TermsArea : public QWidget {
    Q_OBJECT
public:
    TermsArea(widgets::OurForm& form, DepositRecord& record, QWidget* parent = nullptr);

    // Shows, hides and enables the boxes (with their captions) as the layout says.
    void apply(const TermsLayout& layout);
    // The boxes of the area by their field, and every box of the area.
    widgets::Bound* control(const std::string& field) const;
    const std::vector<widgets::Bound*>& controls() const { return m_controls; }
    // The area's boxes show their fields again.
    void redraw();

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
    template <class W>
    W* bound(W* w, forms::EditBuffer& buffer, const char* field);
    void group(const char* name, std::initializer_list<QWidget*> widgets);
    void show(const char* name, bool shown);

    widgets::OurForm& m_form;
    DepositRecord& m_r;
    std::vector<widgets::Bound*> m_controls;
    std::map<std::string, std::vector<QWidget*>> m_groups;
};

}  // namespace vemora::deposits
