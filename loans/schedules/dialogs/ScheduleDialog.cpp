/*
 * Builds a modal frame of bound boxes, a grid, an optional total and buttons over buffers that
 * belong to the workspace, so the rows outlive the dialog. A derived dialog puts itself together
 * from showRows, addBox and the other helpers. Control then comes in by eventFilter, when the
 * focus leaves a box, or by command, when a button is pressed. Both have the box hand over its
 * typed text first, then run the step and redraw the boxes from the buffer.
 */
#include "schedules/dialogs/ScheduleDialog.h"

#include "schedules/ScheduleRows.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vemora::schedules {

ScheduleDialog::ScheduleDialog(forms::Workspace& callers, bool editmode, const QString& caption,
                               QWidget* parent)
    : OurForm(callers, parent), grid(new controls::GridEntry(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      fields(new QGridLayout), buttons(new QHBoxLayout), m_editmode(editmode)
{
    setModal(true);
    setWindowTitle(caption);
    this->editmode = editmode;
    grid->setObjectName("grid");
    grid->setReadOnly(!editmode);
    grid->allowAdding = editmode;
    // The callback may come before addTotal has made the box; updateTotal tests for that.
    grid->calc = [this] { updateTotal(); };
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    fields->setColumnStretch(4, 1);  // the boxes keep their widths; the room is at the right
    auto* box = new QVBoxLayout(this);
    box->addLayout(fields);
    box->addWidget(grid, 1);
    box->addLayout(buttons);
}

void ScheduleDialog::showRows(const char* alias, std::vector<controls::GridColumn> columns,
                              std::vector<int> lastColumns)
{
    auto& rows = workspace().buffer(alias);
    grid->setColumns(std::move(columns));
    grid->setRecordSource(&rows);
    grid->lastcolumnindex = std::move(lastColumns);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 110);
    grid->setColumnWidth(1, 130);
    if (!rows.empty()) {
        rows.setCurrent(0);
        grid->setCurrentIndex(grid->model().index(0, 0));
    }
}

QLineEdit* ScheduleDialog::addTotal()
{
    txtTotal = new QLineEdit(this);
    txtTotal->setObjectName("txtTotal");
    txtTotal->setReadOnly(true);
    txtTotal->setFocusPolicy(Qt::NoFocus);
    txtTotal->setAlignment(Qt::AlignRight);
    txtTotal->setFixedWidth(160);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel("Total :", this));
    row->addWidget(txtTotal);
    // The constructor put the fields at 0, the grid at 1 and the buttons at 2, so index 2 sets the
    // total between grid and buttons. The cast relies on the QVBoxLayout made there.
    static_cast<QVBoxLayout*>(layout())->insertLayout(2, row);
    updateTotal();
    return txtTotal;
}

void ScheduleDialog::updateTotal()
{
    // Does nothing until both the box and a record source exist, so showRows must come before
    // addTotal for the box to start with a sum.
    if (txtTotal && grid->recordSource())
        txtTotal->setText(
            QString::fromStdString(scheduleTotal(*grid->recordSource()).toIndian(2)));
}

// The caption goes in the given column and the box in the next, so a second pair on the same row
// starts at column 2. The field must exist in the buffer's table, since its type and decimals
// decide the validator and the width.
widgets::TextBox* ScheduleDialog::addBox(forms::EditBuffer& rows, const char* field,
                                         const QString& caption, int row, int column)
{
    auto* b = new widgets::TextBox(this);
    b->setObjectName(field);
    b->bind(&rows, field);
    // the dialog's amounts and counts are never negative
    if (rows.table().field(field)->type == schema::Type::N)
        b->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[0-9,]*\\.?[0-9]*"), b));
    b->setAlignment(Qt::AlignRight);
    const auto* f = rows.table().field(field);
    b->setFixedWidth(f->decimals > 0 ? 140 : 70);
    addBound(b);
    fields->addWidget(widgets::label(caption, b, this), row, column);
    fields->addWidget(b, row, column + 1);
    return b;
}

widgets::DateBox* ScheduleDialog::addDate(forms::EditBuffer& rows, const char* field,
                                          const QString& caption, int row, int column)
{
    auto* b = new widgets::DateBox(this);
    b->setObjectName(field);
    b->setFixedWidth(110);
    b->bind(&rows, field);
    addBound(b);
    if (!caption.isEmpty())
        fields->addWidget(widgets::label(caption, b, this), row, column);
    fields->addWidget(b, row, column + 1);
    return b;
}

QPushButton* ScheduleDialog::addButton(const QString& caption, const char* name)
{
    auto* b = new QPushButton(widgets::caption(caption), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
}

QPushButton* ScheduleDialog::addRemoveAll(const QString& caption)
{
    QPushButton* b = addButton(caption, "cmdRemoveAll");
    connect(b, &QPushButton::clicked, this, [this] {
        command([this] {
            removeAll(*grid->recordSource());
            return std::string(kFocusStays);
        });
    });
    b->setVisible(editing());
    return b;
}

void ScheduleDialog::addRemovals()
{
    QPushButton* balance = addButton("Remove R.Shedl. not in Bal. amt", "cmdRemoveBalance");
    QPushButton* upTo = addButton("Remove R.Shedl. upto given dt.", "cmdRemoveUpTo");
    connect(balance, &QPushButton::clicked, this, [this] {
        command([this] {
            keepBalance(session(), *grid->recordSource());
            return std::string(kFocusStays);
        });
    });
    connect(upTo, &QPushButton::clicked, this, [this] {
        command([this] {
            removeUpToDate(session(), *grid->recordSource());
            return std::string(kFocusStays);
        });
    });
    balance->setVisible(editing());
    upTo->setVisible(editing());
}

void ScheduleDialog::onLeave(QWidget* w, std::function<void()> step)
{
    m_leave[w] = std::move(step);
}

// An event filter runs before the widget handles the event itself, so the box's value is written
// here by hand; otherwise the step would read the old one. Losing the focus to another window or
// to a popup, such as a combo list, does not count as leaving.
bool ScheduleDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        auto at = m_leave.find(watched);
        if (at != m_leave.end() && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::PopupFocusReason) {
            if (auto* b = dynamic_cast<widgets::Bound*>(watched))
                b->writeToBuffer();
            at->second();
            redraw();
        }
    }
    return OurForm::eventFilter(watched, e);
}

void ScheduleDialog::command(const std::function<std::string()>& run)
{
    // A button pressed by its access key need not take the focus, so the box still holding it must
    // hand over its text before the command reads the buffers.
    if (auto* b = dynamic_cast<widgets::Bound*>(focusWidget()))
        b->takeTyped();
    std::string focus;
    try {
        focus = run();
    } catch (const std::exception& e) {
        // A failed command is told to the user and leaves the focus alone; what it changed in the
        // rows before failing is not undone here.
        session().msgbox(e.what(), mb::IconExclamation);
        focus = kFocusStays;
    }
    redraw();
    grid->refresh();
    // The command may have removed the current row or emptied the grid, so the position is set
    // anew if a row is left.
    if (auto* rows = grid->recordSource(); rows && !rows->empty()) {
        rows->setCurrent(0);
        grid->setCurrentIndex(grid->model().index(0, 0));
    }
    focusOn(focus);
}

// A caption is kept through its buddy, the box it belongs to. The grid, the total and the buttons
// lie outside this layout and stay.
void ScheduleDialog::hideFields(const std::vector<QWidget*>& kept)
{
    auto isKept = [&](QWidget* w) {
        auto* l = qobject_cast<QLabel*>(w);
        for (QWidget* k : kept)
            if (w == k || (l && l->buddy() == k))
                return true;
        return false;
    };
    for (int i = 0; i < fields->count(); ++i)
        if (QWidget* w = fields->itemAt(i)->widget(); w && !isKept(w))
            w->setVisible(false);
}

// Replaces what the boxes show, so text not yet in the buffer would be lost; eventFilter and
// command see to that first.
void ScheduleDialog::redraw()
{
    for (widgets::Bound* b : boundControls())
        b->readFromBuffer();
}

void ScheduleDialog::focusOn(const std::string& field)
{
    setAttribute(Qt::WA_KeyboardFocusChange);  // "Close" shows that it holds the focus
    if (field == kFocusClose)
        cmdClose->setFocus();
    else if (!field.empty())
        focusField(field);
}

}  // namespace vemora::schedules
