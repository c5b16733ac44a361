/*
 * Builds two modal forms that end in accept() only when their check or save has succeeded. The
 * login asks users::login for a user and puts that user into the shared Session before it accepts,
 * so a caller that sees Accepted finds the session ready. The setup form compares its two entries
 * itself and leaves the rest to users::createManager, whose UserError text it shows in its message
 * label.
 */
#include "ui/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora::ui {

namespace {

QLineEdit* passwordEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

}  // namespace

// OK runs tryLogin rather than accept(), so the dialog does not close until the check has been
// made.
LoginDialog::LoginDialog(Session& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setWindowTitle("Login");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName("username");
    m_password = passwordEdit(this, "password");
    form->addRow("&User name", m_name);
    form->addRow("&Password", m_password);
    layout->addLayout(form);
    m_message = new QLabel(this);
    layout->addWidget(m_message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::tryLogin);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::returnPressed, m_password, qOverload<>(&QWidget::setFocus));
}

void LoginDialog::tryLogin()
{
    auto user = users::login(m_s, m_name->text().toStdString(), m_password->text().toStdString());
    // The box is emptied before the result is looked at, so it is blank after a success and a
    // failure alike.
    m_password->clear();
    if (!user) {
        // The count lasts as long as the dialog and is not reset: failures 1 and 2 leave it open
        // for another try, the third makes 3 >= 3 and rejects it.
        ++m_failures;
        m_message->setText("The user name or the password is not right.");
        if (m_failures >= 3)
            reject();
        return;
    }
    users::applyToSession(m_s, *user);
    accept();
}

ManagerSetupDialog::ManagerSetupDialog(Session& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setWindowTitle("First run: the manager's password");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        "This data folder has no users yet. Choose the password of the MANAGER (user 1),\n"
        "who adds the other users and sets their rights.",
        this));
    auto* form = new QFormLayout;
    m_password = passwordEdit(this, "password");
    m_repeat = passwordEdit(this, "repeat");
    form->addRow("&Password", m_password);
    form->addRow("&Repeat it", m_repeat);
    layout->addLayout(form);
    m_message = new QLabel(this);
    layout->addWidget(m_message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ManagerSetupDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ManagerSetupDialog::save()
{
    // A mismatch returns before anything is created and leaves both entries in their boxes for
    // correction.
    if (m_password->text() != m_repeat->text()) {
        m_message->setText("The two passwords differ.");
        return;
    }
    try {
        users::createManager(m_s, m_password->text().toStdString());
    } catch (const UserError& e) {
        m_message->setText(e.what());
        return;
    }
    m_password->clear();
    m_repeat->clear();
    accept();
}

}  // namespace vemora::ui
