// The dialog "AutoFill (New)" over `AutoFillNew`: the party, the transaction type, the status
// grid with only "Amt To Fill" editable, the amount, rebate and interest-upto boxes, the notes,
// and the buttons AUTO FILL, CANCEL, Print and "Int Date".
#pragma once

#include "autofillnew/AutoFillNew.h"
#include "widgets/OurForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vemora::widgets {
class DateBox;
}

namespace vemora::autofill {

class StatusGridModel;

class AutoFillNewDialog : public widgets::OurForm {
    Q_OBJECT
public:
    AutoFillNewDialog(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call,
                      AutoFillNewHandoffs handoffs = {}, QWidget* parent = nullptr);
    AutoFillNew& model() { return m_model; }

    QComboBox* head = nullptr;
    QComboBox* type = nullptr;
    QLineEdit *acno = nullptr, *amount = nullptr, *receivable = nullptr, *rebate = nullptr,
              *intRvd = nullptr, *intFrom = nullptr;
    widgets::DateBox* upto = nullptr;
    QLabel *party = nullptr, *member = nullptr, *days = nullptr, *amountLabel = nullptr,
           *receivableLabel = nullptr, *fromLabel = nullptr;
    QTableView* grid = nullptr;
    QPlainTextEdit* notes = nullptr;
    QPushButton *fill = nullptr, *cancel = nullptr, *print = nullptr, *intDate = nullptr;

    // AUTO FILL pressed: the dialog closes when the lines were written.
    void autoFill();
    void done(int r) override;

private:
    void refresh();
    void amountEdited();
    void rebateEdited();
    void uptoEdited();
    void printStatus();

    AutoFillNew m_model;
    AutoFillNewHandoffs m_handoffs;
    StatusGridModel* m_grid = nullptr;
};

// The hand-off slot `autofillnew` of the voucher screens: the dialog, modal, when it opens.
void runAutoFillNew(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call,
                    const AutoFillNewHandoffs& handoffs = {});

}  // namespace vemora::autofill
