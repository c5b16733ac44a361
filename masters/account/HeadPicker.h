// The head choice of an account master opened from the menu: the heads of the master's
// supergroups by name, narrowed by the text typed above them; Enter or "Ok" takes the
// highlighted head, Esc or "Cancel" opens nothing.
#pragma once

#include "widgets/OurForm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vemora::account {

class HeadPicker : public widgets::OurForm {
    Q_OBJECT
public:
    HeadPicker(Session& s, const std::vector<int64_t>& supergroups, const QString& title,
               QWidget* parent = nullptr);

    QLineEdit* txtKey;
    QListWidget* list;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    int64_t highlighted() const;  // 0 when no head is listed
    void narrow(const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ok();
};

// The chosen head's code; 0 when cancelled or when there is no such head.
int64_t pickHead(Session& s, const std::vector<int64_t>& supergroups, const QString& title,
                 QWidget* parent = nullptr);

}  // namespace vemora::account
