// `chkno`, the cheque-number check of the current line of the open voucher, in the caller's
// workspace: the name and cheque number typed into the line, verified against the cheque books
// of the line's sub-account and its stopped cheques. A number refused, or left unverified
// when the check is closed, gives way to the line's number as it last verified.
#pragma once

#include "voucher/Cheques.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QPushButton>

namespace vemora::vouchers {

class ChkNo : public widgets::OurForm {
    Q_OBJECT
public:
    // Works on the current line of the workspace's `vvoucher`.
    explicit ChkNo(forms::Workspace& callers, QWidget* parent = nullptr);

    widgets::TextBox* txtName;
    widgets::TextBox* txtChkNo;
    QPushButton* cmdVerify;
    QPushButton* cmdClose;

public slots:
    void verify();
    // "Close" and Esc: with a name typed it verifies, else the check closes.
    void reject() override;

protected:
    bool event(QEvent* e) override;

private:
    void closeCheck();
    void showNumber();
    forms::EditBuffer& lines();

    Value m_accepted;  // the line's number as it last verified or was accepted
};

// The check, modal, on the current line of `callers`' `vvoucher`.
void chkno(forms::Workspace& callers, QWidget* parent = nullptr);

}  // namespace vemora::vouchers
