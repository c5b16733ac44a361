// The item master screen `imaster`: an item's code, names, tax rate, rates and the heads and
// accounts each kind of bill posts it to, with its rates by bill type and date in a grid.
#pragma once

#include "controls/GridEntry.h"
#include "controls/HeadAccount.h"
#include "reference/ItemRecord.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

namespace vemora::items::reference {

class Imaster : public widgets::OurForm {
    Q_OBJECT
public:
    Imaster(Session& s, QWidget* parent = nullptr);

    ItemRecord& record() { return m_rec; }
    forms::RecordToolbar& bar() { return m_btns->bar(); }
    widgets::TxtBtns* toolbar() { return m_btns; }

    widgets::TextBox *txtCode, *txtName, *txtGroup, *txtSalRate, *txtPurRate;
    controls::CodeCombo* cboVat;
    widgets::CheckBox* chkQtyRequired;
    std::vector<controls::HeadAccount> heads;  // sales, purchase, the returns, the transfers
    controls::GridEntry* grid;

    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    bool mayDelete() override { return m_rec.mayDelete(); }
    void navrefreshed() override;

private:
    void refreshScreen();

    ItemRecord m_rec;
    widgets::TxtBtns* m_btns = nullptr;
};

}  // namespace vemora::items::reference
