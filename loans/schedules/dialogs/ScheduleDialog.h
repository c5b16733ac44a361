// The frame the schedule dialogs share: a modal dialog in the loan master's workspace with the
// grid of its schedule rows, the "Total :" box that follows them, the boxes of its own inputs,
// the removal buttons, and the focus that a command leaves by field name. It saves nothing.
#pragma once

#include "controls/GridEntry.h"
#include "schedules/ScheduleEntry.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <map>

namespace vemora::schedules {

class ScheduleDialog : public widgets::OurForm {
    Q_OBJECT
public:
    controls::GridEntry* grid;
    QPushButton* cmdClose;
    QLineEdit* txtTotal = nullptr;  // "Total :", where the dialog has one

protected:
    ScheduleDialog(forms::Workspace& callers, bool editmode, const QString& caption,
                   QWidget* parent);

    bool editing() const { return m_editmode; }
    // The grid over a buffer of the workspace; rows are added below the last in edit mode.
    void showRows(const char* alias, std::vector<controls::GridColumn> columns,
                  std::vector<int> lastColumns);
    // The "Total :" box over the grid's `dr`.
    QLineEdit* addTotal();
    // A text or number box bound to a field, with its caption in the field area.
    widgets::TextBox* addBox(forms::EditBuffer& rows, const char* field, const QString& caption,
                             int row, int column = 0);
    widgets::DateBox* addDate(forms::EditBuffer& rows, const char* field,
                              const QString& caption, int row, int column = 0);
    QPushButton* addButton(const QString& caption, const char* name);
    // The removal commands over the grid's rows: remove-all, and the two that ask.
    QPushButton* addRemoveAll(const QString& caption);
    void addRemovals();
    // A step run when the focus leaves the widget (not when the window loses it).
    void onLeave(QWidget* w, std::function<void()> step);
    // Runs a command of the dialog after the box in hand has given its value; then shows the
    // rows from the first and puts the focus where the command says.
    void command(const std::function<std::string()>& run);
    // Hides the field area, but for the given boxes and their captions.
    void hideFields(const std::vector<QWidget*>& kept = {});
    // The boxes show their fields again (after a step changed one).
    void redraw();
    void focusOn(const std::string& field);
    void updateTotal();

    bool eventFilter(QObject* watched, QEvent* e) override;

    QGridLayout* fields;
    QHBoxLayout* buttons;

private:
    bool m_editmode;
    std::map<QObject*, std::function<void()>> m_leave;
};

}  // namespace vemora::schedules
