// `itemsalesk`, the item bill screen: sales, purchases, their returns, stock transfers, stock
// journals and opening stock on the voucher form class. Its first page, "INVENTORY VOUCHER",
// holds the party, the item grid, the totals with the bill adjustment and the "Term Tot"
// button; the class's page of account lines comes second. The template button loads a
// branch's stock into the lines.
#pragma once

#include "bill/ItemBill.h"
#include "controls/CodeCombo.h"
#include "controls/DateControls.h"
#include "controls/SubNo.h"
#include "screen/ItemGrid.h"
#include "ui/ScreenRegistry.h"
#include "voucherscreen/VoucherScreen.h"

#include <QTabWidget>

namespace vemora::items {

class ItemSalesK : public vouchers::VoucherScreen {
    Q_OBJECT
public:
    // Opened on the bill `lp` (empty: none), of the kind (empty: a sale), with the source
    // (506 to 508: opening stock).
    ItemSalesK(Session& s, vouchers::VoucherHandoffs voucherHandoffs,
               ItemBillHandoffs itemHandoffs, controls::Transliterate transliterate,
               const Value& lp = {}, const Value& kind = {}, const Value& source = {},
               QWidget* parent = nullptr);

    ItemBill& bill() { return m_bill; }
    ItemLinesModel& itemsModel() { return *m_items; }

    QTabWidget* pages;
    controls::CodeCombo* comboaccode;  // party head
    controls::CodeCombo* combohead;    // head with sub-accounts
    controls::SubNo* Subno1;           // party sub-account
    widgets::TextBox *txtName, *txtBillno, *txtRemarks;
    QLabel* lblBillno;
    controls::DateControl* billdt;
    controls::CodeCombo* comboTOLOC;
    QLabel* lblToloc;
    QLabel* lblBalance;
    QLineEdit* txtBalance;
    ItemGrid* grdItems;
    QLineEdit *txtItemTotal, *txtVat, *txtAmtAndVat, *txtSalesValue, *txtTermTotal, *txtNet;
    widgets::TextBox* txtAdj;
    QLabel *lblVat, *lblSalesValue, *lblAdj;
    QPushButton* cmdTermTot;
    QLabel* lblLayout;

    void screenRefresh() override;
    void focusField(const std::string& field) override;

public slots:
    void clickAdd() override;
    void clickEdit() override;
    void termTot();
    void loadStock();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* buildItemPage();
    void showItemTotals();
    void partyChosen();
    void narrationList(bool kannada);

    ItemBill m_bill;
    std::unique_ptr<ItemLinesModel> m_items;
    controls::Transliterate m_transliterate;
    bool m_refreshingItems = false;
    bool m_billTypeTouched = false;  // the clerk chose in the bill type box
};

// "itemsalesk" (bill id, kind, source) and its alias "itemsales", with a menu entry per kind.
void registerItemScreens(ui::ScreenRegistry& r, const vouchers::VoucherHandoffs& voucherHandoffs,
                         const ItemBillHandoffs& itemHandoffs,
                         controls::Transliterate transliterate);

}  // namespace vemora::items
