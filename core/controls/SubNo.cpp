/*
 * Turns a typed number into an account's code when the box is left, and a bound code back into its
 * number when a value is set. Each look-up writes `rcode` to the buffer before `usermethod` and
 * the signal run, so both find the field up to date. The message comes last.
 */
#include "controls/SubNo.h"

#include "controls/Choices.h"
#include "controls/FormState.h"
#include "controls/Lookups.h"
#include "library/ShownNumber.h"
#include "types/Text.h"

namespace vemora::controls {

namespace {

// The account's number as clerks read it, "SB-12".
QString shownAccount(Session& s, int64_t accode)
{
    return QString::fromStdString(trim(shownNumber(accountText(s, accode))));
}

}  // namespace

std::string noSuchAccount(const std::string& typed)
{
    return "There is no account numbered " + trim(typed) + " under this head.";
}

SubNo::SubNo(Session& s, QWidget* parent) : QLineEdit(parent), m_s(s) {}

void SubNo::setValue(const Value& v)
{
    rcode = v.toInt();
    setText(rcode != 0 ? shownAccount(m_s, rcode) : QString());
    m_entryText = text();  // a number typed now is compared with the account shown
}

void SubNo::lostFocus(bool downclk)
{
    // Leaving with the text unchanged neither looks up nor complains again; `downclk` passes this
    // test.
    if (!mayAct(this) || (!downclk && text() == m_entryText))
        return;
    std::string typed = text().toStdString();
    rcode = downclk ? 0 : accountUnderHead(m_s, searchprefix, typed);
    if (rcode == 0 && onNotFound)
        rcode = onNotFound(searchprefix, typed, downclk);
    if (rcode != 0)
        setText(shownAccount(m_s, rcode));
    // The reformatted text is remembered: `sb 12` becomes `SB-12`, and leaving again is no change.
    m_entryText = text();
    writeToBuffer();
    if (usermethod)
        usermethod();
    emit programmaticChange();
    if (!downclk && notFound()) {
        ++refusals;
        m_s.msgbox(noSuchAccount(typed), mb::IconInformation);
    }
}

bool SubNo::notFound() const
{
    return rcode == 0 && !text().trimmed().isEmpty();
}

void SubNo::clearAccount()
{
    clear();
    m_entryText.clear();
    rcode = 0;
    writeToBuffer();
    emit programmaticChange();
}

void SubNo::focusInEvent(QFocusEvent* e)
{
    takeOvalue();
    m_entryText = text();
    QLineEdit::focusInEvent(e);
}

void SubNo::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    lostFocus(false);
}

}  // namespace vemora::controls
