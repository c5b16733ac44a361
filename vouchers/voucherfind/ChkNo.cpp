/*
 * Edits the name and cheque number of the caller's current voucher line in place and closes with
 * success only once the number is accepted. Typing goes straight into the shared `vvoucher`
 * buffer, so the last good number is kept aside in m_accepted and written back when a number is
 * refused or the check is closed. Both the Close button and Esc arrive at reject(), which may
 * verify instead of closing.
 */
#include "voucherfind/ChkNo.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace vemora::vouchers {

ChkNo::ChkNo(forms::Workspace& callers, QWidget* parent)
    : OurForm(callers, parent), txtName(new widgets::TextBox(this)),
      txtChkNo(new widgets::TextBox(this)),
      cmdVerify(new QPushButton(widgets::caption("\\<Verify"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setObjectName("chkno");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    txtName->setObjectName("txtName");
    txtChkNo->setObjectName("txtChkNo");
    cmdVerify->setObjectName("cmdVerify");
    cmdClose->setObjectName("cmdClose");
    auto& l = lines();
    txtName->bind(&l, "remarks");
    txtChkNo->bind(&l, "chkno");
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{txtName, txtChkNo}) {
        addBound(b);
        b->setEditable(true);
    }
    txtName->readFromBuffer();
    showNumber();
    // setText moves the cursor to the end, so its place is saved and restored to allow typing in
    // the middle of a name. setText does not emit textEdited, so this handler does not call
    // itself.
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& t) {
        int at = txtName->cursorPosition();
        txtName->setText(t.toUpper());
        txtName->setCursorPosition(at);
        txtName->writeToBuffer();
    });
    connect(txtChkNo, &QLineEdit::textEdited, this, [this] { txtChkNo->writeToBuffer(); });
    // The number already on the line counts as the last accepted one without being verified, so
    // closing at once leaves the line as it was.
    m_accepted = l.empty() ? Value(0) : l.get("chkno");

    auto* grid = new QGridLayout(this);
    grid->addWidget(widgets::label("\\<Name", txtName, this), 0, 0);
    grid->addWidget(txtName, 0, 1);
    grid->addWidget(widgets::label("Cheque N\\<o", txtChkNo, this), 1, 0);
    grid->addWidget(txtChkNo, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdVerify);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 2, 0, 1, 2);
    txtName->setMinimumWidth(260);
    cmdVerify->setDefault(true);
    connect(cmdVerify, &QPushButton::clicked, this, &ChkNo::verify);
    connect(cmdClose, &QPushButton::clicked, this, &ChkNo::reject);
    txtName->setFocus();
}

forms::EditBuffer& ChkNo::lines()
{
    return workspace().buffer("vvoucher");
}

void ChkNo::showNumber()
{
    txtChkNo->readFromBuffer();
    if (txtChkNo->value().toDecimal().isZero())
        txtChkNo->clear();  // no number: an empty box to type into
}

// Accepted closes the check, Refused restores the last good number, and any other verdict leaves
// the typed number in the box. In the last two cases the number is selected so that it can be
// typed over.
void ChkNo::verify()
{
    auto& l = lines();
    if (l.empty())
        return;
    txtName->writeToBuffer();
    txtChkNo->writeToBuffer();
    ChequeVerdict v = verifyCheque(session(), l.get("acno").toInt(), l.get("chkno").toInt());
    if (v == ChequeVerdict::Accepted) {
        m_accepted = l.get("chkno");
        QDialog::accept();
        return;
    }
    if (v == ChequeVerdict::Refused) {  // the number that last held comes back
        l.set("chkno", m_accepted);
        showNumber();
    }
    txtChkNo->setFocus();
    txtChkNo->selectAll();
}

void ChkNo::reject()
{
    if (!txtName->text().trimmed().isEmpty()) {
        verify();
        return;
    }
    closeCheck();
}

void ChkNo::closeCheck()
{
    auto& l = lines();
    if (!l.empty() && !(l.get("chkno") == m_accepted))
        l.set("chkno", m_accepted);  // a number that did not verify does not stay
    // The base class is called by name, since the override in this class could lead back to
    // verify().
    QDialog::reject();
}

bool ChkNo::event(QEvent* e)
{
    // A null receiver removes waiting key presses for every object, so a key meant for the window
    // before cannot press the default button here.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);  // typed ahead
    return OurForm::event(e);
}

void chkno(forms::Workspace& callers, QWidget* parent)
{
    ChkNo check(callers, parent);
    check.runModal();
}

}  // namespace vemora::vouchers
