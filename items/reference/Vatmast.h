// The tax rate screen `vatmast`: a rate's percentage and the tax head each kind of bill posts.
#pragma once

#include "controls/CodeBoxes.h"
#include "reference/VatRecord.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

namespace vemora::items::reference {

class Vatmast : public widgets::OurForm {
    Q_OBJECT
public:
    Vatmast(Session& s, QWidget* parent = nullptr);

    VatRecord& record() { return m_rec; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }

    widgets::TextBox* txtTax;
    controls::TsifCombo *cboSales, *cboSalesReturn, *cboPurchase, *cboPurchaseReturn;

    void addorsave(const std::string& phase) override;
    bool mayDelete() override { return m_rec.mayDelete(); }

private:
    VatRecord m_rec;
    widgets::TxtBtns* m_btns = nullptr;
};

}  // namespace vemora::items::reference
