/*
 * Turns clicks on the record buttons into calls on the toolbar logic in `m_bar`, then shows the
 * state that comes out of them. The constructor builds and wires the buttons; `Init` starts the
 * logic and shows its first state. After that the handlers that act on a record end in `Refresh`,
 * which copies the edit and add modes to the form, sets captions and enabled buttons, and
 * refreshes the form's fields. `finder`, `printer` and `setfocusnumberorname` are read when
 * needed, so the screen may set them after construction.
 */
#include "widgets/TxtBtns.h"

#include <QAbstractItemView>
#include <QApplication>

#include <QHBoxLayout>

namespace vemora::widgets {

TxtBtns::TxtBtns(OurForm& form, forms::ToolbarConfig config, QWidget* parent)
    : QWidget(parent), m_form(form), m_bar(form.workspace(), std::move(config), form)
{
    form.setRecordToolbar(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(caption(text), this);
        b->setObjectName(name);
        // A button in a QDialog is auto-default unless told otherwise, and Enter in a field could
        // then press it.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    cmdFirst = button("cmdFirst", "|<");
    cmdPrevious = button("cmdPrevious", "<");
    cmdNext = button("cmdNext", ">");
    cmdLast = button("cmdLast", ">|");
    cmdAdd = button("cmdAdd", "\\<Add");
    cmdEdit = button("cmdEdit", "\\<Edit");
    cmdDelete = button("cmdDelete", "\\<Delete");
    cmdFind = button("cmdFind", "\\<Find");
    cmdPrint = button("cmdPrint", "\\<Print");
    cmdExit = button("cmdExit", "E\\<xit");
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdFind, cmdPrint, cmdExit})
        form.yieldAccessKey(b);
    connect(cmdAdd, &QPushButton::clicked, this, &TxtBtns::add);
    connect(cmdEdit, &QPushButton::clicked, this, &TxtBtns::edit);
    connect(cmdDelete, &QPushButton::clicked, this, &TxtBtns::remove);
    connect(cmdFind, &QPushButton::clicked, this, &TxtBtns::find);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (printer)
            printer();
    });
    // Exit closes the dialog as its close box does, so an open edit is asked about in one place.
    connect(cmdExit, &QPushButton::clicked, &m_form, &QDialog::close);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { go(forms::Direction::First); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { go(forms::Direction::Previous); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { go(forms::Direction::Next); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { go(forms::Direction::Last); });
}

void TxtBtns::Init()
{
    m_bar.Init();
    Refresh();
}

void TxtBtns::takeOpenCell()
{
    QWidget* at = QApplication::focusWidget();
    if (!at || !m_form.isAncestorOf(at))
        return;
    // The search starts at the parent because a cell's editor sits inside its grid; a grid that
    // itself has the focus has no editor to end.
    for (QWidget* up = at->parentWidget(); up; up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up)) {
            if (up == at)
                return;
            // the cell's editor gives its text to the row as leaving it would
            view->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void TxtBtns::go(forms::Direction d)
{
    m_bar.navigate(d);
    Refresh();
}

void TxtBtns::add()
{
    // Read before the click, because a successful save leaves edit mode and the two meanings of
    // the button could no longer be told apart.
    bool wasEditing = m_bar.editmode();
    if (wasEditing) {  // what is still being typed counts
        takeOpenCell();
        for (Bound* b : m_form.boundControls())
            b->takeTyped();
    }
    bool done = m_bar.clickAdd();
    if (done && wasEditing)  // a record saved: whoever shows it is out of date
        m_form.dirty = true;
    // A new record was started. Refresh comes before the focus, so that the field is already open
    // for typing when it gets the keyboard.
    if (done && !wasEditing && !setfocusnumberorname.empty()) {
        Refresh();
        m_form.focusField(setfocusnumberorname);
        return;
    }
    Refresh();
}

void TxtBtns::edit()
{
    // The same button starts an edit and reverts one; the old mode keeps a revert from moving the
    // focus to the first field.
    bool wasEditing = m_bar.editmode();
    if (m_bar.clickEdit() && !wasEditing && !setfocusnumberorname.empty()) {
        Refresh();
        m_form.focusField(setfocusnumberorname);
        return;
    }
    Refresh();
}

void TxtBtns::remove()
{
    if (m_bar.clickDelete())
        m_form.dirty = true;
    Refresh();
}

void TxtBtns::find()
{
    if (!finder || m_bar.editmode())
        return;
    // A null or zero key leaves the current record where it is.
    Value key = finder();
    if (!key.isNull() && key.toInt() != 0)
        m_bar.seek(key);
    Refresh();
}

void TxtBtns::showActions()
{
    // a screen that gives no finder or printer shows no button that would do nothing
    cmdFind->setVisible(bool(finder));
    cmdPrint->setVisible(bool(printer));
}

void TxtBtns::showEvent(QShowEvent* e)
{
    showActions();  // the screen may have given them after the last refresh
    QWidget::showEvent(e);
}

void TxtBtns::Refresh()
{
    bool editing = m_bar.editmode();
    // With no record while browsing, Edit, Delete and Print are off, while Add and Find still
    // work.
    bool row = !m_bar.master().empty();
    m_form.editmode = editing;
    m_form.addmode = m_bar.addmode();
    cmdAdd->setText(caption(editing ? "\\<Save" : "\\<Add"));
    cmdEdit->setText(caption(editing ? "\\<Revert" : "\\<Edit"));
    cmdEdit->setEnabled(editing || row);
    cmdDelete->setEnabled(!editing && row);
    cmdFind->setEnabled(!editing);
    cmdPrint->setEnabled(!editing && row);
    showActions();
    for (auto* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setEnabled(!editing);
    m_form.refreshControls(editing);
    // Comes after the captions and the showing of buttons, since both change the access keys: A of
    // Add becomes S of Save, E of Edit becomes R of Revert.
    m_form.settleAccessKeys();
}

}  // namespace vemora::widgets
