// `receipt`, "RCPT/PAY/ADJ.  VOUCHER ENTRY SCREEN": receipts, payments and adjustments on the
// voucher form class, with the auto-fill of a party's dues into the lines (its button on the
// current line, F2, and its opening by itself), the party ledger of a line and the stored
// auto-fill remarks.
#pragma once

#include "receipt/ReceiptRules.h"
#include "ui/ScreenRegistry.h"
#include "voucherscreen/VoucherScreen.h"
#include "widgets/ThinControls.h"

#include <QToolButton>

namespace vemora::vouchers {

inline constexpr int64_t kReceiptSource = 100;

class Receipt : public VoucherScreen {
    Q_OBJECT
public:
    // Opened on the voucher `lp` (empty: none); `kind` is the kind of a new voucher.
    Receipt(Session& s, const ui::ScreenRegistry& screens, VoucherHandoffs handoffs,
            controls::Transliterate transliterate, const Value& lp = {}, const Value& kind = {},
            QWidget* parent = nullptr);

    QToolButton* Command1;           // the auto-fill button on the current line
    QPushButton* _commandbutton1;    // "Party Ledger"
    QPushButton* _commandbutton2;    // "Autofill  Remarks"
    // The cheque (or party bill) number and date, and the bank's name and other details,
    // that the slip prints.
    widgets::TextBox* txtPartybill;
    controls::DateControl* Pbilldt;
    widgets::TextBox* txtBank;

    void screenRefresh() override;

public slots:
    // The fill action of the current line (the button and F2).
    void fill();
    void partyLedger();
    void autofillRemarks();
    // F6: the cheque number and name of the current line, checked against its cheque books.
    void chequeCheck();

protected:
    // A screen built on this one: its children saved with the voucher; it sets the form up
    // and then calls `open`.
    Receipt(Session& s, const ui::ScreenRegistry& screens, VoucherHandoffs handoffs,
            controls::Transliterate transliterate, std::vector<forms::ChildSpec> children,
            QWidget* parent);
    // Opens the form on the voucher `lp` with `kind` as the kind of a new voucher.
    void open(const Value& lp, const Value& kind);
    // Whether the fill opens by itself when the account cell of `row` is left.
    virtual bool fillOpensByItself(int row);
    // The ledger the Party Ledger button opens for `row`; empty: none.
    virtual std::optional<LedgerTarget> ledgerFor(int row);
    const ui::ScreenRegistry& screens() const { return m_screens; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void placeFillButton();
    void buildChequeRow();

    const ui::ScreenRegistry& m_screens;
};

// "receipt" (the voucher `lp` and the kind of a new voucher) and its menu entry.
void registerReceiptScreen(ui::ScreenRegistry& r, const VoucherHandoffs& handoffs,
                           controls::Transliterate transliterate);

}  // namespace vemora::vouchers
