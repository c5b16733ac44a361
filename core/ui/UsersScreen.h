// The users screen: the manager adds users, sets their rights and gives a new password to a
// user who forgot his; every user can change his own password here.
#pragma once

#include "session/Session.h"
#include "startup/Users.h"
#include "ui/CursorModel.h"
#include "widgets/OurForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vemora::ui {

class UsersScreen : public widgets::OurForm {
    Q_OBJECT
public:
    explicit UsersScreen(Session& s, QWidget* parent = nullptr);

    QTableView* list() const { return m_list; }
    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* passwordBox() const { return m_password; }
    QCheckBox* right(const char* name) const;
    QLineEdit* currentBox() const { return m_current; }
    QLineEdit* newBox() const { return m_new; }

public slots:
    void addUser();
    void saveRights();
    void resetPassword();
    void changeOwnPassword();

private:
    void reload();
    void showUser(int row);
    Rights rightsFromBoxes() const;
    int64_t selectedId() const;
    void report(const std::exception& e);

    Session& m_s;
    CursorModel m_model;
    QTableView* m_list;
    QLineEdit* m_name;
    QLineEdit* m_password;
    std::vector<QCheckBox*> m_rights;
    QLineEdit* m_current;
    QLineEdit* m_new;
};

}  // namespace vemora::ui
