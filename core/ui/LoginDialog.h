// The login of a run, and the first run of a new data folder, which sets the manager's
// password. Neither keeps a password beyond the check.
#pragma once

#include "session/Session.h"
#include "startup/Users.h"

#include <QDialog>
#include <QLineEdit>
#include <QLabel>

namespace vemora::ui {

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(Session& s, QWidget* parent = nullptr);
    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* passwordBox() const { return m_password; }
    QLabel* messageLabel() const { return m_message; }

public slots:
    void tryLogin();

private:
    Session& m_s;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLabel* m_message;
    int m_failures = 0;
};

class ManagerSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit ManagerSetupDialog(Session& s, QWidget* parent = nullptr);
    QLineEdit* passwordBox() const { return m_password; }
    QLineEdit* repeatBox() const { return m_repeat; }
    QLabel* messageLabel() const { return m_message; }

public slots:
    void save();

private:
    Session& m_s;
    QLineEdit* m_password;
    QLineEdit* m_repeat;
    QLabel* m_message;
};

}  // namespace vemora::ui
