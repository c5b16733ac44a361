/*
 * Shows an initial value as text and reads typed text back as the same kind. Both directions go
 * through kindOf(), so a date is written and parsed in the same form. Text that can't be read
 * gives an empty date or 0, not an error.
 */
#include "pickers/TypedValue.h"

#include <cctype>

namespace vemora::pickers {

namespace {

// The longest beginning of the text (after blanks) that reads as a number: "12.5abc" -> 12.5.
Decimal leadingNumber(const std::string& text)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return Decimal(0);
    size_t start = i;
    if (text[i] == '-' || text[i] == '+')
        ++i;
    bool point = false;
    // `end` moves on digits only, so a trailing point is dropped: "12.x" gives "12", and ".5"
    // stays whole.
    size_t end = i;
    for (; i < text.size(); ++i) {
        // The cast is needed because isdigit() is undefined for negative chars, such as bytes of
        // UTF-8 text.
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            end = i + 1;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    std::string digits = text.substr(start, end - start);
    return Decimal::parse(digits).value_or(Decimal(0));
}

}  // namespace

ValueKind kindOf(const Value& initial)
{
    switch (initial.kind()) {
    case Value::Kind::Int:
    case Value::Kind::Decimal: return ValueKind::Number;
    case Value::Kind::Date: return ValueKind::Date;
    default: return ValueKind::Text;
    }
}

std::string shownText(const Value& initial)
{
    if (kindOf(initial) == ValueKind::Date)
        return initial.toDate().toDmy();
    return initial.toText();
}

Value valueOfTyped(const Value& initial, const std::string& typed)
{
    switch (kindOf(initial)) {
    case ValueKind::Date: return Value(Date::fromDmy(typed).value_or(Date()));
    case ValueKind::Number: {
        Decimal n = leadingNumber(typed);
        // With an Int initial value "12.0" gives the Int 12, but "12.5" stays a Decimal.
        if (initial.kind() == Value::Kind::Int && n == Decimal(n.wholePart()))
            return Value(n.wholePart());
        return Value(n);
    }
    case ValueKind::Text: break;
    }
    return Value(typed);
}

}  // namespace vemora::pickers
