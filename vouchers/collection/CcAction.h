// `ccaction`, "CCACTION ENTRY SCREEN": the collection action screen on the receipt screen. The
// clerk picks a pending instrument by kind, bill type and number, fetches its accounts and
// charges with Find, and either posts its realisation as an adjustment voucher (Realisation,
// then Save) or records its return in the return dialog (Return). The window caption shows
// the status of the instrument shown.
#pragma once

#include "collection/Collection.h"
#include "controls/SubNo.h"
#include "receipt/Receipt.h"

#include <QComboBox>
#include <QGroupBox>

namespace vemora::vouchers {

class CcAction : public Receipt {
    Q_OBJECT
public:
    CcAction(Session& s, const ui::ScreenRegistry& screens, VoucherHandoffs handoffs,
             controls::Transliterate transliterate, const Value& lp = {},
             const Value& kind = {}, QWidget* parent = nullptr);

    Collection& collection() { return m_cc; }

    QGroupBox* block = nullptr;
    QComboBox* cmbVcType;
    QComboBox* cmbBillTypes;
    QComboBox* cmbCcNo;
    QPushButton* cmdFind;
    QComboBox* cmbDrAcHead;
    controls::SubNo* DrSubno;
    QLineEdit *txtDrPartyName, *txtDrBal;
    QComboBox* cmbCrAcHead;
    controls::SubNo* CrSubNo;
    QLineEdit *txtCrPartyName, *txtCrBal;
    QLineEdit *txtAmt, *txtcommission, *txtTax, *txtPostage, *txtOc, *txtNetAmt;
    QLineEdit* txtRemarks;
    QPushButton* cmdRealisation;
    QPushButton* cmdReturn;

    void screenRefresh() override;
    void navrefreshed() override;

    // The return dialog, modal; tests put their own.
    std::function<void(const ActionIds&)> openReturn;

public slots:
    void find();
    void realisation();
    void returnInstrument();
    // `showstatus` on the screen: the caption, the Find button and a closed instrument's row.
    void showStatus();

protected:
    bool fillOpensByItself(int row) override;
    std::optional<LedgerTarget> ledgerFor(int row) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildBlock();
    void fillKinds();
    void fillBillTypes();
    void fillCcList();
    // The bill type shown becomes the choice (add mode): the CC No list follows it.
    void confirmBillType();
    // The block as typed into Collection::block, and shown from it.
    void readBlock();
    void showBlock();
    void showSide(bool debit);

    Collection m_cc;
    bool m_showing = false;
    bool m_wasEditing = false;
};

// "ccaction" (the voucher `lp`, the kind of a new voucher), "ccreturn" (return id, parent,
// base and instrument) and the menu entry.
void registerCollectionScreens(ui::ScreenRegistry& r, const VoucherHandoffs& handoffs,
                               controls::Transliterate transliterate);

}  // namespace vemora::vouchers
