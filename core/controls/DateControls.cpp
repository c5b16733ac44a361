/*
 * Wraps one date box and leads both a finished edit and a setDate call through changed, which
 * updates the screen's range date and then emits the signal. The from and to boxes differ only in
 * the screen date they point to.
 */
#include "controls/DateControls.h"

#include "controls/FormState.h"

#include <QHBoxLayout>

namespace vemora::controls {

DateControl::DateControl(QWidget* parent) : QWidget(parent), txtdt(new widgets::DateBox(this))
{
    txtdt->setObjectName("txtdt");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(txtdt);
    setFocusProxy(txtdt);
    connect(txtdt, &QLineEdit::editingFinished, this, &DateControl::changed);
}

void DateControl::setDate(const Date& d)
{
    txtdt->setValue(Value(d));
    changed();
}

void DateControl::changed()
{
    Date d = date();
    // Stored before the signal, so a listener that reads the screen's range sees the new date; a
    // box outside a screen has nothing to store to.
    if (Date* own = screenDate())
        *own = d;
    emit dateChanged(d);
}

Date* Frdt::screenDate()
{
    auto* f = formOf(this);
    return f ? &f->fdt : nullptr;
}

Date* Todt::screenDate()
{
    auto* f = formOf(this);
    return f ? &f->tdt : nullptr;
}

}  // namespace vemora::controls
