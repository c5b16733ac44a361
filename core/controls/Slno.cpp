/*
 * Edits a series number as clerks read it while keeping the stored form beside it. Gaining focus
 * records the old value; losing it splits the text, completes the prefix, writes the parts to the
 * current row and checks the series. A failed check is kept in lastMessage and sent out as a
 * signal. The number is written to the row before the check, so a message does not undo it.
 */
#include "controls/Slno.h"

#include "controls/FormState.h"
#include "controls/Lookups.h"
#include "library/ShownNumber.h"

namespace vemora::controls {

Slno::Slno(Session& s, NumberedTable table, QWidget* parent)
    : QLineEdit(parent), jsearchalias(table), m_s(s)
{
}

std::string Slno::lostFocusStep()
{
    lastMessage.clear();
    if (!mayAct(this))
        return lastMessage;
    forms::EditBuffer* b = buffer();
    const schema::Field* f = b ? b->table().field(field()) : nullptr;
    int plen = f ? f->width : 0;
    // The next number of an empty entry is given by the save, inside its transaction.
    NumberParts parts = splitNumber(text().toStdString(), plen);
    // a number typed without a prefix under a head with one takes the head's prefix
    const bool typedNow =
        b && b->current() >= 0 && (b->isNew(b->current()) || text() != m_shown);
    // An existing row whose text was not changed keeps its number without a prefix; only a new row
    // or an edited text is completed.
    if (typedNow && jhead != 0 && parts.vcno != 0)
        parts = withHeadPrefix(parts, headPrefix(m_s, jhead));
    // A prefix alone is shown and stored, but it does not count as a given number and is not
    // checked.
    bool given = parts.vcno != 0 || parts.isPlain();
    show(given || !parts.pfix.empty() ? parts.text() : "");
    Value ownKey;
    if (b && b->current() >= 0) {
        b->set("pfix", parts.pfix);
        b->set("vcno", parts.vcno);
        b->set("sfix", parts.sfix);
        // show() has already run, so value() returns the stored text here and not the shown one.
        writeToBuffer();
        const auto& key = b->table().primaryKey;
        // A row already saved passes its key so that it is not taken for a rival; a new row leaves
        // the key empty.
        if (!key.empty() && !b->isNew(b->current()))
            ownKey = b->get(key.front());
    }
    if (given || parts.tooManyDigits)
        lastMessage = numberInUse(m_s, jsearchalias, jnoid, parts, ownKey);
    return lastMessage;
}

Value Slno::value() const
{
    // Untouched text returns the stored form, so showing a number and writing it back does not
    // lose its padding.
    return text() == m_shown ? Value(m_stored) : Value(text().toStdString());
}

void Slno::setValue(const Value& v)
{
    show(v.toText());
}

void Slno::show(const std::string& stored)
{
    m_stored = stored;
    std::string shown = shownNumber(stored);
    while (!shown.empty() && shown.back() == ' ')  // a prefix alone shows without its padding
        shown.pop_back();
    m_shown = QString::fromStdString(shown);
    setText(m_shown);
}

void Slno::focusInEvent(QFocusEvent* e)
{
    takeOvalue();
    QLineEdit::focusInEvent(e);
}

void Slno::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!lostFocusStep().empty())
        emit refused(QString::fromStdString(lastMessage));
}

}  // namespace vemora::controls
