#include "library/ShownNumber.h"

namespace vemora {

namespace {

std::string rtrim(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

std::string shownNumber(const std::string& stored)
{
    if (stored.size() < 30)
        return stored;
    // the number: blanks, then digits up to the 30th character
    std::string number = stored.substr(15, 15);
    size_t digits = number.find_first_not_of(' ');
    if (digits == std::string::npos
        || number.find_first_not_of("0123456789", digits) != std::string::npos)
        return stored;
    // the prefix: empty or ending with "-", or all 15 characters
    std::string prefix = rtrim(stored.substr(0, 15));
    if (!prefix.empty() && prefix.back() != '-' && prefix.size() < 15)
        return stored;
    return prefix + number.substr(digits) + rtrim(stored.substr(30));
}

bool shownBegins(const std::string& shown, const std::string& typed)
{
    if (shown.starts_with(typed))
        return true;
    if (typed[0] < '0' || typed[0] > '9')
        return false;
    size_t dash = shown.find('-');
    return dash != std::string::npos && shown.compare(dash + 1, typed.size(), typed) == 0;
}

}  // namespace vemora
