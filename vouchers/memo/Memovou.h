// `memovou`, "MEMOVOUCHER": memo vouchers (kind 102, lines that post nothing) on the voucher
// form class, among them the arbitration, decree and execution-petition vouchers that date
// the legal action on their loans; "LP" shows the voucher's id.
#pragma once

#include "ui/ScreenRegistry.h"
#include "voucherscreen/VoucherScreen.h"

namespace vemora::vouchers {

class Memovou : public VoucherScreen {
    Q_OBJECT
public:
    // Opened on the voucher `lp` (empty: none), offering the bill type `billtype` alone when
    // given, adding vouchers of `source` (552, 553, 554; anything else 151).
    Memovou(Session& s, VoucherHandoffs handoffs, controls::Transliterate transliterate,
            const Value& lp = {}, const Value& billtype = {}, const Value& source = {},
            QWidget* parent = nullptr);

    QPushButton* _commandbutton1;  // "LP"

public slots:
    void showLp();

private:
    void focusKind();
};

// "memovou" (the voucher `lp`, a bill type and a source) and its menu entry.
void registerMemoScreen(ui::ScreenRegistry& r, const VoucherHandoffs& handoffs,
                        controls::Transliterate transliterate);

}  // namespace vemora::vouchers
