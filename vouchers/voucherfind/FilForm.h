// `filform`, "Browse": the vouchers of a voucher filter, by date, as a list to choose from
// (date, account, kind, number and amount), or in its second mode the accounts named in their
// headers with the header's balance. Enter, a double click or "Ok" choose; "Close" returns 0.
#pragma once

#include "voucherfind/VoucherSearch.h"
#include "widgets/OurForm.h"

#include <QPushButton>
#include <QTableView>

namespace vemora::ui {
class CursorModel;
}

namespace vemora::vouchers {

class FilForm : public widgets::OurForm {
    Q_OBJECT
public:
    FilForm(Session& s, const VoucherFilter& filter, bool accountList = false,
            QWidget* parent = nullptr);

    QTableView* grid;
    QPushButton* cmdOk;
    QPushButton* cmdClose;

    const db::Cursor& rows() const;
    // The current row's `lp` (0 for an empty list), and closes with it.
    void choose();

private:
    ui::CursorModel* m_model;
};

// The browse list, modal: the chosen `lp`, or 0.
int64_t filform(Session& s, const VoucherFilter& filter, bool accountList = false,
                QWidget* parent = nullptr);

}  // namespace vemora::vouchers
