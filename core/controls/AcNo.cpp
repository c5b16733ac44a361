/*
 * Lets a clerk fill a code by typing into a popup list instead of into the box itself. Printable
 * keys and the up and down arrows go to the list; its chosen signal comes back to takeChoice(),
 * which copies the code and text, resets the list and validates. Validation writes the code to the
 * buffer and announces it.
 */
#include "controls/AcNo.h"

#include "controls/FormState.h"
#include "controls/SubNo.h"

#include <QKeyEvent>

namespace vemora::controls {

AcNo::AcNo(Session&, AcList* list, QWidget* parent) : QLineEdit(parent), linkedaclist(list)
{
    connect(linkedaclist, &AcList::chosen, this, &AcNo::takeChoice);
}

void AcNo::setValue(const Value& v)
{
    rcode = v.isNull() ? Value(0) : v;
    // A code that is not among the list's rows leaves the box blank, but rcode still holds it.
    auto at = findCode(linkedaclist->list().rows(), rcode);
    setText(at ? QString::fromStdString(linkedaclist->list().rows()[*at].display) : QString());
}

void AcNo::keyPressEvent(QKeyEvent* e)
{
    if (isReadOnly() || !mayAct(this)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) {
        linkedaclist->move(e->key() == Qt::Key_Down ? 1 : -1);
        return;
    }
    QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint()) {
        linkedaclist->show();
        linkedaclist->typeKey(t.toUpper());
        // The box shows the text the list holds after the key, not the key itself, so the two stay
        // equal.
        setText(QString::fromStdString(linkedaclist->list().typedkey()));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void AcNo::takeChoice()
{
    rcode = linkedaclist->rcode;
    setText(QString::fromStdString(linkedaclist->rstring));
    linkedaclist->reset();
    validate(true);
}

void AcNo::validate(bool changedfromlist)
{
    if (!mayAct(this))
        return;
    // This must come before ovalue is overwritten below. Choosing the same head again leaves the
    // child's account alone.
    if (changedfromlist && !(rcode == ovalue) && linkedchild)
        linkedchild->clearAccount();
    writeToBuffer();
    ovalue = rcode;
    emit validated();
}

void AcNo::focusInEvent(QFocusEvent* e)
{
    takeOvalue();
    QLineEdit::focusInEvent(e);
}

void AcNo::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // leaving the box after moving in the list takes the row moved to
    if (linkedaclist->isVisible() && mayAct(this))
        linkedaclist->choose();
}

ItNo::ItNo(Session& s, AcList* itlist, QWidget* parent) : AcNo(s, itlist, parent)
{
    // A source already set on the list is kept.
    if (!linkedaclist->rowsource)
        linkedaclist->rowsource = [](Session& ses) { return imasterItems(ses); };
}

}  // namespace vemora::controls
