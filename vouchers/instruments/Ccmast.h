// The instrument entry screen `ccmast`: a cheque or draft taken in or sent out for collection
// or clearing, with its kind, bill type, number, accounts, amount and date of entry; an outward
// or clearing-out instrument may be made from an inward one still pending.
#pragma once

#include "controls/HeadAccount.h"
#include "instruments/InstrumentRecord.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

namespace vemora::vouchers::instruments {

class Ccmast : public widgets::OurForm {
    Q_OBJECT
public:
    Ccmast(Session& s, QWidget* parent = nullptr);

    InstrumentRecord& record() { return m_rec; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }

    controls::CodeCombo *cboKind, *cboBillType, *cboParent;
    widgets::TextBox *txtNo, *txtAmount;
    widgets::DateBox* txtDate;
    controls::HeadAccount* debit;
    controls::HeadAccount* credit;

    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override { m_rec.insave(conn); }
    bool mayDelete() override { return m_rec.mayDelete(); }
    bool mayStartEdit() override { return m_rec.mayStartEdit(); }
    bool requery(const forms::ChildSpec& child, forms::EditBuffer& rows,
                 const Value& key) override;
    void navrefreshed() override { refreshScreen(); }

private:
    void refreshScreen();
    void kindChosen();
    void parentChosen(const Value& v);

    InstrumentRecord m_rec;
    widgets::TxtBtns* m_btns = nullptr;
};

}  // namespace vemora::vouchers::instruments
