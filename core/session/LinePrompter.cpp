/*
 * Answers for a run without a person: a message is printed as one flushed line and gets its
 * default button, and a list stays on its starting row.
 */
#include "session/LinePrompter.h"

#include <iostream>

namespace vemora {

LinePrompter::LinePrompter(std::string program) : LinePrompter(std::move(program), std::cerr) {}

LinePrompter::LinePrompter(std::string program, std::ostream& out)
    : m_program(std::move(program)), m_out(out)
{
}

std::string LinePrompter::line(const std::string& program, const std::string& text, int type)
{
    std::string out = program + ": ";
    // The icon sits in bits 4 to 7: 4 + 48 + 256 = 308, and 308 & 0xf0 = 48, a warning.
    if ((type & 0xf0) == mb::IconStop)
        out += "error: ";
    else if ((type & 0xf0) == mb::IconExclamation)
        out += "warning: ";
    // A blank is written only once more text follows, so "a\r\n\nb" gives "a b" and final breaks
    // vanish.
    bool gap = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            gap = true;
            continue;
        }
        if (gap && !out.ends_with(' ') && !out.ends_with(": "))
            out += ' ';
        gap = false;
        out += c;
    }
    return out;
}

int LinePrompter::message(const std::string& text, int type, const std::string&)
{
    m_out << line(m_program, text, type) << '\n' << std::flush;
    return mb::defaultResult(type);
}

int LinePrompter::chooseRow(const std::string&, const db::Cursor& rows, int start)
{
    return rows.empty() ? -1 : start;
}

}  // namespace vemora
