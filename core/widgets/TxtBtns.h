// `txtbtns`, the record toolbar of the editing screens: its buttons drive the toolbar logic
// through the screen's hooks, and its state decides which buttons work and whether the
// screen's fields can be edited. A save or a delete marks the screen out of date (`dirty`).
#pragma once

#include "forms/RecordToolbar.h"
#include "widgets/OurForm.h"

#include <QPushButton>
#include <QWidget>

#include <functional>

namespace vemora::widgets {

class TxtBtns : public QWidget {
    Q_OBJECT
public:
    TxtBtns(OurForm& form, forms::ToolbarConfig config, QWidget* parent = nullptr);

    forms::RecordToolbar& bar() { return m_bar; }
    // The field that takes the focus when add or edit mode starts.
    std::string setfocusnumberorname;
    // Find: the screen's finder returns a key (0 or empty: nothing found). Print: the screen's
    // printing. Without them the buttons are not shown.
    std::function<Value()> finder;
    std::function<void()> printer;

    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdFind;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;

public slots:
    void Init();
    void add();     // Add / Save
    void edit();    // Edit / Revert
    void remove();  // Delete
    void find();
    void Refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void go(forms::Direction d);
    // An open cell editor of a grid of the screen hands its text to the row.
    void takeOpenCell();
    void showActions();

    OurForm& m_form;
    forms::RecordToolbar m_bar;
};

}  // namespace vemora::widgets
