#include "widgets/OurForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vemora::widgets {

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
}

Value OurForm::runModal()
{
    setModal(true);
    exec();
    if (rtvalue.toInt() == -1)  // a cancelled choice
        rtvalue = Value(0);
    return rtvalue;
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

void OurForm::focusField(const std::string& field)
{
    if (Bound* b = boundFor(field))
        b->widget()->setFocus();
}

bool OurForm::eventFilter(QObject* watched, QEvent* e)
{
    // Enter moves to the next field of this screen, except in lists, buttons and edit boxes
    // that take new lines.
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
        || qobject_cast<QPlainTextEdit*>(w) || w->inherits("QComboBoxPrivateContainer"))
        return false;
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<QAbstractItemView*>(up))
            return false;  // a cell's editor: the grid decides where Enter goes
    focusNextChild();
    return true;
}

}  // namespace vemora::widgets
