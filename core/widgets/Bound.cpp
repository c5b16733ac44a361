/*
 * Moves values between a control and its field in the edit buffer, and turns stored captions into
 * Qt's form.
 */
#include "widgets/Bound.h"

#include <QLabel>

namespace vemora::widgets {

void Bound::bind(forms::EditBuffer* buffer, std::string field)
{
    m_buffer = buffer;
    m_field = std::move(field);
    // Comes before the first read, so the control knows its field when the value arrives.
    onBound();
    readFromBuffer();
}

void Bound::readFromBuffer()
{
    if (m_buffer)
        setValue(m_buffer->get(m_field));
}

void Bound::writeToBuffer()
{
    // An equal value is not set again, so leaving an untouched control makes no write.
    if (m_buffer && m_buffer->current() >= 0 && !(m_buffer->get(m_field) == value()))
        m_buffer->set(m_field, value());
}

Bound* findBound(const std::vector<Bound*>& controls, const std::string& field)
{
    for (Bound* b : controls)
        if (db::lower(b->field()) == db::lower(field))
            return b;
    return nullptr;
}

QString caption(const QString& stored)
{
    QString c = stored;
    c.replace("&", "&&");
    // Must follow the doubling, which would otherwise double this marker too: "R&D \<Name" becomes
    // "R&&D &Name".
    c.replace("\\<", "&");
    return c;
}

QLabel* label(const QString& stored, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(caption(stored), parent);
    if (buddy)
        l->setBuddy(buddy);
    else
        l->setText(QString(stored).replace("\\<", ""));  // no field to go to: no access key
    return l;
}

}  // namespace vemora::widgets
