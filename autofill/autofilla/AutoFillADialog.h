// The dialog `autofilla` ("AutoFill"): the older auto-fill on a voucher screen's current line
// or header party. The clerk sees the party, the type of transaction and the status grid,
// may change the debit and credit to fill and the amount, and AUTO FILL (Enter) writes the
// lines; CANCEL, Esc and the close box leave the voucher as it was.
#pragma once

#include "autofilla/StatusModel.h"
#include "widgets/OurForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace vemora::autofilla {

extern const char* const kNoSuchAccount;

class AutoFillADialog : public widgets::OurForm {
    Q_OBJECT
public:
    AutoFillADialog(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call,
                    QWidget* parent = nullptr);
    ~AutoFillADialog() override;

    AutoFillA& logic() { return *m_fill; }

    QComboBox *cboHead, *cboType;
    QLineEdit *txtAcno, *txtAmount, *txtReceivable;
    QLabel *lblName, *lblAmount, *lblReceivable;
    QTableView* grdStatus;
    QPlainTextEdit* txtNotes;
    QPushButton *cmdAutoFill, *cmdCancel;

public slots:
    void autoFill();
    void cancel();

protected:
    void reject() override;  // Esc and the close box
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void fillLists();
    void showParty();
    void showFigures();
    void showBoxes();
    void headChosen();
    void accountLeft();
    void typeChosen();
    bool takeAmount();

    std::unique_ptr<AutoFillA> m_fill;
    StatusModel* m_model = nullptr;
};

// Opens the dialog modally on the form's workspace.
void autofilla(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call);

}  // namespace vemora::autofilla
