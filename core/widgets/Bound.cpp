#include "widgets/Bound.h"

namespace vemora::widgets {

void Bound::bind(forms::EditBuffer* buffer, std::string field)
{
    m_buffer = buffer;
    m_field = std::move(field);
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
    if (m_buffer && m_buffer->current() >= 0 && !(m_buffer->get(m_field) == value()))
        m_buffer->set(m_field, value());
}

QString caption(const QString& stored)
{
    QString c = stored;
    c.replace("&", "&&");
    c.replace("\\<", "&");
    return c;
}

}  // namespace vemora::widgets
