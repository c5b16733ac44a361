#include "widgets/OurForm.h"

#include "widgets/AccessKeys.h"
#include "widgets/CellEditors.h"
#include "widgets/Desktop.h"
#include "widgets/FigureBoxes.h"
#include "widgets/TxtBtns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace vemora::widgets {

const char* const kSaveChanges = "Save the changes?";

namespace {
int g_lastKey = 0;
}  // namespace

int OurForm::lastKey()
{
    return g_lastKey;
}

bool OurForm::wentBack()
{
    return g_lastKey == Qt::Key_Up || g_lastKey == Qt::Key_Backtab;
}

OurForm::OurForm(Session& s, QWidget* parent)
    : QDialog(parent), m_own(std::make_unique<forms::Workspace>(s)), m_ws(m_own.get())
{
    installKeys();
}

OurForm::OurForm(forms::Workspace& callers, QWidget* parent) : QDialog(parent), m_ws(&callers)
{
    installKeys();
}

OurForm::~OurForm()
{
    // The controls go before the workspace whose buffers they write to when they lose focus.
    qApp->removeEventFilter(this);
    hide();
    const QList<QWidget*> widgets = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(widgets);
}

void OurForm::installKeys()
{
    qApp->installEventFilter(this);
    installFigureBoxRules();
}

Value OurForm::runModal()
{
    setModal(true);
    exec();
    if (rtvalue.toInt() == -1)  // a cancelled choice
        rtvalue = Value(0);
    return rtvalue;
}

void OurForm::rememberCaller(QWidget* fallback)
{
    auto formOf = [this](QWidget* w) -> OurForm* {
        for (; w; w = w->parentWidget())
            if (auto* f = qobject_cast<OurForm*>(w))
                return f == this ? nullptr : f;
        return nullptr;
    };
    OurForm* caller = formOf(QApplication::activeWindow());
    CALLED_FORM_ID = caller ? caller : formOf(fallback);
}

void OurForm::done(int r)
{
    QPointer<OurForm> caller = CALLED_FORM_ID;
    CALLED_FORM_ID.clear();  // once, however often the screen is closed
    if (dirty && caller) {
        caller->dirty = true;
        caller->sql();
    }
    QDialog::done(r);
}

void OurForm::refreshControls(bool editable)
{
    for (Bound* b : m_bound) {
        b->readFromBuffer();
        b->setEditable(editable);
    }
}

Bound* OurForm::boundFor(const std::string& field) const
{
    return findBound(m_bound, field);
}

// A field of a bound control, or else a grid of the screen named after its rows.
void OurForm::focusField(const std::string& field)
{
    if (Bound* b = boundFor(field))
        b->widget()->setFocus();
    else if (auto* grid = findChild<QAbstractItemView*>(QString::fromStdString(field)))
        grid->setFocus();
}

void OurForm::setRecordToolbar(TxtBtns* t)
{
    m_toolbar = t;
}

TxtBtns* OurForm::recordToolbar() const
{
    return m_toolbar.data();
}

bool OurForm::hasUnsavedEdit() const
{
    return m_toolbar && m_toolbar->bar().editmode();
}

bool OurForm::mayClose()
{
    if (!hasUnsavedEdit())
        return true;
    int answer = session().msgbox(kSaveChanges, mb::YesNoCancel | mb::IconQuestion);
    if (answer == mb::ResultCancel || !m_toolbar)
        return false;
    // the screen's own buttons, so that its own save and revert steps run
    if (answer == mb::ResultYes)
        m_toolbar->cmdAdd->click();
    else
        m_toolbar->cmdEdit->click();
    return !hasUnsavedEdit();
}

void OurForm::yieldAccessKey(QAbstractButton* b)
{
    m_yielding.emplace_back(b);
}

void OurForm::settleAccessKeys()
{
    std::vector<QAbstractButton*> yielding;
    for (const auto& b : m_yielding)
        if (b)
            yielding.push_back(b.data());
    // a button that Tab does not reach takes a free letter of its caption, or else becomes a
    // Tab stop: the keyboard reaches every button
    auto outOfReach = [this] {
        std::vector<QPushButton*> out;
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->window() == this && !b->text().isEmpty() && accessKey(b->text()).isNull()
                && !(b->focusPolicy() & Qt::TabFocus))
                out.push_back(b);
        return out;
    };
    for (QPushButton* b : outOfReach())
        if (std::find(yielding.begin(), yielding.end(), b) == yielding.end())
            yielding.push_back(b);
    widgets::settleAccessKeys(this, yielding);
    for (QPushButton* b : outOfReach())
        b->setFocusPolicy(Qt::StrongFocus);
}

void OurForm::hideCloseBox()
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~Qt::WindowCloseButtonHint);
}

void OurForm::setVisible(bool visible)
{
    if (visible && isWindow() && !m_fitted) {
        m_fitted = true;
        fitToDesktop(this);
    }
    QDialog::setVisible(visible);
}

void OurForm::showEvent(QShowEvent* e)
{
    settleAccessKeys();  // every caption of the screen is there now
    QDialog::showEvent(e);
    if (isWindow())
        activateWindow();  // the keyboard goes with the screen just opened
}

void OurForm::reject()
{
    if (!mayClose())
        return;
    if (isVisible())  // a save may have closed the screen already (a picker's return)
        QDialog::reject();
}

bool OurForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress)
        g_lastKey = static_cast<QKeyEvent*>(e)->key();
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return false;
    // a button pressed by its access key: the cell being typed is taken first, or the
    // button is not pressed when the cell refuses it
    if (e->type() == QEvent::Shortcut && qobject_cast<QAbstractButton*>(w))
        return !endOpenCellEditor(this);
    if (e->type() == QEvent::FocusIn) {
        // the field that takes the keyboard is scrolled into view, however it got it
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p))
                area->ensureWidgetVisible(w);
        return false;
    }
    // Enter moves to the next field of this screen, except in lists, buttons and edit boxes
    // that take new lines.
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (auto* button = qobject_cast<QPushButton*>(w); button && !button->autoDefault()) {
        // a button that holds the focus is pressed by Enter, not the screen's default one
        if (button->isEnabled())
            button->click();
        return true;
    }
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
        || qobject_cast<QPlainTextEdit*>(w) || w->inherits("QComboBoxPrivateContainer"))
        return false;
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<QAbstractItemView*>(up))
            return false;  // a cell's editor: the grid decides where Enter goes
    // a move by the keyboard, as with Tab: buttons show that they hold the focus
    setAttribute(Qt::WA_KeyboardFocusChange);
    focusNextChild();
    return true;
}

}  // namespace vemora::widgets
