/*
 * Puts the widgets around an IntDateChoice, which makes the decisions. A typed interest goes
 * through confirmNew to the choice, and the date it proposes is shown in a read-only box. Ok and
 * Cancel both set `m_result` before they end the dialog, and openIntDate reads it once exec
 * returns.
 */
#include "intupto/GetIntDtByAmt.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace vemora::intupto {

const char* const kNotAnAmount = "The new interest must be an amount of 0 or more.";

namespace {

constexpr const char* kTitle = "Change Interest Date";

// Without focus the box is also left out of the Tab order, so the keyboard goes only to the new
// interest and the buttons.
QLineEdit* readOnly(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

widgets::DateBox* dateShown(const Date& d, QWidget* parent)
{
    auto* box = new widgets::DateBox(parent);
    box->setValue(Value(d));
    box->setEditable(false);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

// The search keeps a reference to the session, which must therefore outlive the dialog.
GetIntDtByAmt::GetIntDtByAmt(Session& s, IntDateArgs args, QWidget* parent)
    : GetIntDtByAmt(s, std::move(args),
                    [&s](const IntUptoArgs& a) { return getIntDtByAmt(s, a); }, parent)
{
}

GetIntDtByAmt::GetIntDtByAmt(Session& s, IntDateArgs args, IntDateChoice::Search search,
                             QWidget* parent)
    : OurForm(s, parent), m_choice(std::move(args), std::move(search))
{
    // The result is the received date from the start, so it is valid before a button is pressed.
    m_result = m_choice.cancel();
    build();
}

void GetIntDtByAmt::build()
{
    setWindowTitle(kTitle);
    const IntDateArgs& a = m_choice.args();
    txtCurrent = readOnly(new QLineEdit(QString::fromStdString(a.currentInterest.toString(2)),
                                        this));
    txtFrom = dateShown(a.intFrom, this);
    txtTo = dateShown(a.intUpto, this);
    txtNewInt = new QLineEdit("0.00", this);
    m_confirmed = txtNewInt->text();  // nothing confirmed yet: Ok keeps the upto date
    txtNewDate = dateShown(m_choice.proposal(), this);
    cmdOk = new QPushButton("Ok", this);
    cmdCancel = new QPushButton("Cancel", this);
    for (QLineEdit* box : {txtCurrent, txtNewInt})
        box->setAlignment(Qt::AlignRight);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Current  Interest", this), 0, 0);
    grid->addWidget(txtCurrent, 0, 1);
    grid->addWidget(new QLabel("Int From", this), 1, 0);
    grid->addWidget(txtFrom, 1, 1);
    grid->addWidget(new QLabel("To", this), 1, 2);
    grid->addWidget(txtTo, 1, 3);
    grid->addWidget(new QLabel("Enter New Int.", this), 2, 0);
    grid->addWidget(txtNewInt, 2, 1);
    grid->addWidget(new QLabel("New Int Date As Per Calculation", this), 3, 0);
    grid->addWidget(txtNewDate, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 4);

    // Enter on a button presses it; in the box it moves on to Ok
    cmdOk->setAutoDefault(true);
    cmdCancel->setAutoDefault(true);
    // Enter moves on to Ok; leaving the box confirms what was typed
    connect(txtNewInt, &QLineEdit::editingFinished, this, [this] {
        if (txtNewInt->text() != m_confirmed)
            confirmNew();
    });
    connect(cmdOk, &QPushButton::clicked, this, &GetIntDtByAmt::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &GetIntDtByAmt::cancel);
    txtNewInt->setFocus();
    txtNewInt->selectAll();
}

bool GetIntDtByAmt::confirmNew()
{
    // Set before a message box can open: losing the focus to it may signal the end of editing
    // again, and the same text would be confirmed twice.
    m_confirmed = txtNewInt->text();
    auto amount = Decimal::parse(txtNewInt->text().trimmed().toStdString());
    if (!amount || amount->sign() < 0) {
        session().msgbox(kNotAnAmount, 48, kTitle);
        txtNewInt->setFocus();
        txtNewInt->selectAll();
        return false;
    }
    txtNewInt->setText(QString::fromStdString(amount->toString(2)));
    // The text was just rewritten with two decimals, "700" as "700.00"; without this the new form
    // would count as a change.
    m_confirmed = txtNewInt->text();
    std::string message = m_choice.confirm(*amount);
    txtNewDate->setValue(Value(m_choice.proposal()));
    // A message here does not refuse the amount: the date found is shown and stays the proposal,
    // and the confirmation counts as done.
    if (!message.empty())
        session().msgbox(message, 48, kTitle);
    return true;
}

void GetIntDtByAmt::ok()
{
    // Text changed but not yet confirmed is confirmed first, so the date returned belongs to the
    // amount shown; a refused amount keeps the dialog open.
    if (txtNewInt->text() != m_confirmed && !confirmNew())
        return;
    m_result = m_choice.ok();
    done(QDialog::Accepted);
}

void GetIntDtByAmt::cancel()
{
    m_result = m_choice.cancel();
    done(QDialog::Rejected);
}

// Esc and the close box arrive here; cancel ends with done, not reject, so the two don't call each
// other endlessly.
void GetIntDtByAmt::reject()
{
    cancel();
}

Date openIntDate(Session& s, const IntDateArgs& args, QWidget* parent)
{
    GetIntDtByAmt dialog(s, args, parent);
    dialog.exec();
    return dialog.result();
}

Date getintdtbyamt(Session& s, int64_t acno, const Decimal& interest, const Date& from,
                   const Date& upto, const Date& vdt, int64_t lp, int64_t vctype)
{
    // The values are matched by position, so their order must follow the fields of IntDateArgs.
    return openIntDate(s, IntDateArgs{acno, interest, from, upto, vdt, lp, vctype});
}

}  // namespace vemora::intupto
