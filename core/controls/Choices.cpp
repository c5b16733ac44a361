/*
 * Searches the rows of a list from the top, by code, by whole name or by a typed beginning. The
 * results are positions in the vector passed in, so they hold only until its rows are reordered or
 * replaced.
 */
#include "controls/Choices.h"

#include "db/Cursor.h"
#include "types/Text.h"

namespace vemora::controls {

std::optional<size_t> findCode(const Choices& rows, const Value& code)
{
    auto numeric = [](const Value& v) {
        return v.kind() == Value::Kind::Int || v.kind() == Value::Kind::Decimal;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Value& c = rows[i].code;
        // Two numbers are compared as decimals, so an Int 5 matches a Decimal 5.00; if either side
        // is not a number, both are compared as text.
        bool same = numeric(c) && numeric(code) ? c.toDecimal() == code.toDecimal()
                                                : c.toText() == code.toText();
        if (same)
            return i;
    }
    return std::nullopt;
}

std::optional<size_t> findName(const Choices& rows, const std::string& name)
{
    std::string want = db::upper(trim(name));
    for (size_t i = 0; i < rows.size(); ++i)
        if (db::upper(trim(rows[i].display)) == want)
            return i;
    return std::nullopt;
}

std::vector<size_t> beginningWith(const Choices& rows, const std::string& typed)
{
    // The typed text is not trimmed, unlike in findName, so a trailing blank counts; an empty text
    // matches every row.
    std::string want = db::upper(typed);
    std::vector<size_t> found;
    for (size_t i = 0; i < rows.size(); ++i)
        if (db::upper(rows[i].display).compare(0, want.size(), want) == 0)
            found.push_back(i);
    return found;
}

}  // namespace vemora::controls
