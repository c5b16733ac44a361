/*
 * Shows the user list beside two groups of fields, one for managing users and one for changing
 * one's own password. Picking a row copies that user's name and rights into the boxes, and the
 * buttons read the same boxes back and hand them to the users functions. Those functions refuse by
 * throwing; each slot catches the exception and report shows its text. The rights boxes are known
 * by position, so the name table, the caption table, showUser and rightsFromBoxes must all keep
 * one order.
 */
#include "ui/UsersScreen.h"

#include "widgets/Columns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::ui {

namespace {

// Position links these names to kRightCaptions and to m_rights: index 3, "dalowauth", is the box
// "May &authenticate". A new right needs an entry at the same index in both tables, in values of
// showUser and in rightsFromBoxes.
constexpr const char* kRightNames[] = {"dalowedit", "dalowdel", "drestrictpic",
                                       "dalowauth", "dalowdis", "dlock"};
constexpr const char* kRightCaptions[] = {"May &edit",          "May &delete",
                                          "No &picture capture", "May &authenticate",
                                          "May give di&scount",  "&Lock"};

// The object name lets the box be found by name; the echo mode keeps the typed password off the
// screen.
QLineEdit* secret(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

}  // namespace

UsersScreen::UsersScreen(Session& s, QWidget* parent) : OurForm(s, parent), m_s(s)
{
    setWindowTitle("Users");
    auto* layout = new QHBoxLayout(this);
    m_list = new QTableView(this);
    m_list->setModel(&m_model);
    // Must follow setModel, which creates the selection model connected here. With no model set,
    // selectionModel() would be null.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { showUser(now.row()); });
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widgets::fitColumns(m_list);
    layout->addWidget(m_list, 1);

    auto* side = new QVBoxLayout;
    auto* manage = new QGroupBox("Manager", this);
    auto* form = new QFormLayout(manage);
    m_name = new QLineEdit(this);
    m_name->setObjectName("username");
    m_password = secret(this, "password");
    form->addRow("&Name", m_name);
    form->addRow("Passw&ord", m_password);
    for (size_t i = 0; i < std::size(kRightNames); ++i) {
        auto* box = new QCheckBox(kRightCaptions[i], this);
        box->setObjectName(kRightNames[i]);
        m_rights.push_back(box);
        form->addRow(box);
    }
    auto* add = new QPushButton("Add &user", this);
    auto* rights = new QPushButton("Save &rights", this);
    auto* reset = new QPushButton("Rese&t password", this);
    form->addRow(add);
    form->addRow(rights);
    form->addRow(reset);
    // Only the manager's group is switched off for other users; the group for one's own password
    // stays usable.
    manage->setEnabled(m_s.isManager());
    side->addWidget(manage);

    auto* own = new QGroupBox("My password", this);
    auto* ownForm = new QFormLayout(own);
    m_current = secret(this, "current");
    m_new = secret(this, "new");
    ownForm->addRow("&Current", m_current);
    ownForm->addRow("Ne&w", m_new);
    auto* change = new QPushButton("C&hange my password", this);
    ownForm->addRow(change);
    side->addWidget(own);
    side->addStretch();
    layout->addLayout(side);

    connect(add, &QPushButton::clicked, this, &UsersScreen::addUser);
    connect(rights, &QPushButton::clicked, this, &UsersScreen::saveRights);
    connect(reset, &QPushButton::clicked, this, &UsersScreen::resetPassword);
    connect(change, &QPushButton::clicked, this, &UsersScreen::changeOwnPassword);
    reload();
    resize(820, 520);
}

QCheckBox* UsersScreen::right(const char* name) const
{
    // The std::string makes this a comparison of text, not of pointers. An unknown name gives
    // nullptr, so a caller has to pass a name from kRightNames.
    for (size_t i = 0; i < m_rights.size(); ++i)
        if (std::string(kRightNames[i]) == name)
            return m_rights[i];
    return nullptr;
}

// Fills the grid anew from users::list. Three of the six rights have a column; the other three are
// seen only in the boxes, once a row is picked.
void UsersScreen::reload()
{
    db::Cursor c({"userid", "username", "dalowedit", "dalowdel", "drestrictpic"});
    for (const auto& u : users::list(m_s))
        c.append({u.id, u.name, u.rights.allowEdit, u.rights.allowDelete,
                  u.rights.restrictPicture});
    m_model.setCursor(std::move(c));
    m_model.setColumns({"userid", "username", "dalowedit", "dalowdel", "drestrictpic"},
                       {"No", "User", "Edit", "Delete", "No picture"});
}

void UsersScreen::showUser(int row)
{
    // The row is -1 when the grid has no current row; the boxes then keep what they held.
    if (row < 0)
        return;
    // The list is read again because the grid's cursor lacks three of the rights. The row number
    // finds the right user only while this list has the order reload put in the grid.
    auto all = users::list(m_s);
    if (row >= int(all.size()))
        return;
    const Rights& r = all[row].rights;
    bool values[] = {r.allowEdit, r.allowDelete, r.restrictPicture,
                     r.allowAuth, r.allowDiscount, r.lock};
    for (size_t i = 0; i < m_rights.size(); ++i)
        m_rights[i]->setChecked(values[i]);
    m_name->setText(QString::fromStdString(all[row].name));
}

// Rights is filled by position, so the boxes must stand in the order of its fields.
Rights UsersScreen::rightsFromBoxes() const
{
    return {m_rights[0]->isChecked(), m_rights[1]->isChecked(), m_rights[2]->isChecked(),
            m_rights[3]->isChecked(), m_rights[4]->isChecked(), m_rights[5]->isChecked()};
}

int64_t UsersScreen::selectedId() const
{
    auto idx = m_list->currentIndex();
    // With no row picked the id is 0, and the callers pass that on to the users functions without
    // a check of their own.
    return idx.isValid() ? m_model.cursor().at(idx.row(), "userid").toInt() : 0;
}

void UsersScreen::report(const std::exception& e)
{
    m_s.msgbox(e.what(), mb::IconExclamation);
}

void UsersScreen::addUser()
{
    try {
        users::add(m_s, m_name->text().toStdString(), m_password->text().toStdString(),
                   rightsFromBoxes());
        // Reached only when the user was added. After a refusal the typed password stays, so the
        // name or the password can be corrected and tried again.
        m_password->clear();
        reload();
    } catch (const std::exception& e) {
        report(e);
    }
}

void UsersScreen::saveRights()
{
    try {
        users::setRights(m_s, selectedId(), rightsFromBoxes());
        reload();
    } catch (const std::exception& e) {
        report(e);
    }
}

void UsersScreen::resetPassword()
{
    try {
        // The new password comes from the same box that addUser reads, while the user comes from
        // the picked row, not from the name box.
        users::resetPassword(m_s, selectedId(), m_password->text().toStdString());
        m_password->clear();
        m_s.msgbox("The password has been changed.", mb::IconInformation);
    } catch (const std::exception& e) {
        report(e);
    }
}

void UsersScreen::changeOwnPassword()
{
    try {
        users::changeOwnPassword(m_s, m_current->text().toStdString(),
                                 m_new->text().toStdString());
        m_s.msgbox("Your password has been changed.", mb::IconInformation);
    } catch (const std::exception& e) {
        report(e);
    }
    // Outside the try on purpose of both outcomes: the two password boxes are emptied after a
    // refusal as well as after a change.
    m_current->clear();
    m_new->clear();
}

}  // namespace vemora::ui
