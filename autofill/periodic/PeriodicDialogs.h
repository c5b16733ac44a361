// The dialogs of the periodic processes opened from the voucher screen with the voucher date:
// the dividend transfer `divitransfer`, the deposit-to-loan transfer `lastoloan` and the
// minimum-balance penalty `sbminbalpenal`. Each works in the voucher's workspace, runs its
// process with a progress dialog and writes the lines only when the run was not cancelled.
#pragma once

#include "controls/Choices.h"
#include "periodic/PreparedLines.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vemora::periodic {

// "Account Head" and "Balance   As On Dt:" with Ok and Cancel.
class TransferDialog : public widgets::OurForm {
    Q_OBJECT
public:
    TransferDialog(vouchers::VoucherForm& form, const QString& caption,
                   const controls::Choices& heads, QWidget* parent = nullptr);
    QComboBox* cboHead;
    widgets::DateBox* txtAsOn;
    QPushButton *cmdOk, *cmdCancel;
    int64_t head() const;
    Date asOn() const { return txtAsOn->value().toDate(); }
};

class PenaltyDialog : public widgets::OurForm {
    Q_OBJECT
public:
    PenaltyDialog(vouchers::VoucherForm& form, QWidget* parent = nullptr);
    QComboBox* cboHead;
    widgets::DateBox *txtFrom, *txtTo;
    QLineEdit *txtMinimum, *txtPenal;
    QPushButton *cmdProcess, *cmdCancel;

public slots:
    // The checks, then the run; the dialog closes after a run that was not cancelled.
    void process();

private:
    vouchers::VoucherForm& m_form;
};

// The hand-offs of the voucher screens.
void divitransfer(vouchers::VoucherForm& form, const Date& voucherDate);
void lastoloan(vouchers::VoucherForm& form, const Date& voucherDate);
void sbminbalpenal(vouchers::VoucherForm& form, const Date& voucherDate);

// An amount typed in a box; 0 for none or for text that is not an amount.
Decimal typedAmount(const QLineEdit* box);

}  // namespace vemora::periodic
