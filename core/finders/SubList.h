// `sublist`, "Sub Ledgers of : " + head: the sub-account picker of the entry fields that take
// an account number under a head. The head's accounts (closed ones greyed and ticked),
// narrowed to the numbers or names that begin with the typed text, a member-number filter,
// and New, which opens the head's master through the screen registry.
#pragma once

#include "finders/SubRows.h"
#include "widgets/OurForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace vemora::ui {
class ScreenRegistry;
}

namespace vemora::finders {

extern const char* const kMemberNotFound;
extern const char* const kNumberTip;
extern const char* const kFilterTip;
extern const char* const kNoMasterHere;

class SubListModel;

class SubList : public widgets::OurForm {
    Q_OBJECT
public:
    // `head` 0 takes the members' head 8; `memberFlag` only lengthens the list.
    SubList(Session& s, int64_t head, const std::string& typed, bool memberFlag,
            QWidget* parent = nullptr);
    ~SubList() override;

    QLineEdit* txtKey;  // the typed key that narrows the rows
    QTableView* grid;
    QLabel *lblHouseno, *lblAdd, *lblAddress, *lblPname;
    QRadioButton* optAll;
    QRadioButton* optMno;
    QComboBox* cboMemHead;
    QLineEdit* txtMno;
    QPushButton* cmdFilter;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    // usable when the registry knows the head's master, else disabled with a tooltip
    QPushButton* cmdNew;

    bool byName() const;
    // The accounts shown, in order.
    std::vector<int64_t> shownAccounts() const;
    int64_t currentAccount() const;  // 0 when no row is current

    void typeKey(const QString& key);
    // The member filter by the typed number under the chosen member head.
    void applyMemberFilter();
    void showAll();
    void ok();
    void cancel();
    void newAccount();

private:
    void rowChanged();
    void setCurrentRow(int row);

    int64_t m_head;
    int64_t m_supergrp;
    db::Cursor m_accounts;
    SubListModel* m_model;
};

// The picker, modal: the chosen `accode`, or 0. Cancel leaves one Tab press for the screen
// that opened it. The fourth and fifth arguments of the callers have no effect.
int64_t sublist(Session& s, int64_t head, const std::string& typed, bool memberFlag = false,
                QWidget* parent = nullptr);

// The screen registry through which New opens the masters (registerFinderScreens sets it).
void setFinderScreens(const ui::ScreenRegistry* screens);
const ui::ScreenRegistry* finderScreens();
// The master New opens for a head's supergroup: "sharemast", "loanmast", "depositnew", or ""
// for any other; and how that master is called ("The loan master").
std::string masterScreenFor(int64_t supergrp);
std::string masterCaptionFor(int64_t supergrp);

}  // namespace vemora::finders
