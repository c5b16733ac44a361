// `addlist`, the same-name picker: a modal list of the parties whose name begins with the
// given text (name, parent, address, head prefix, account number); Enter, "Ok" or the close
// box hand back the highlighted party's code, "Cancel" and Esc hand back 0.
#pragma once

#include "widgets/OurForm.h"

#include <QPushButton>
#include <QTableView>

namespace vemora::ui {
class CursorModel;
}

namespace vemora::party {

class AddList : public widgets::OurForm {
    Q_OBJECT
public:
    AddList(Session& s, const std::string& name, QWidget* parent = nullptr);

    // The code of the highlighted party; 0 when the list is empty.
    int64_t currentParty() const;
    const db::Cursor& candidates() const;

    QTableView* grid;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

public slots:
    void ok();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ui::CursorModel* m_model;
};

// Runs the picker modally; the chosen party's code, 0 when cancelled or when none was listed.
int64_t addlist(Session& s, const std::string& name, QWidget* parent = nullptr);

}  // namespace vemora::party
