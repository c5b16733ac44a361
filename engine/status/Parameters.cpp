/*
 * Turns parameters given as text into typed fields of StatusParams, and the requested figures into
 * Switches. setParam matches a name and passes the value to a small reader for numbers, dates or
 * logical values, which gives the empty value for blank text and throws ParamError for text it
 * cannot read. switchesOf works separately on the finished pfind and DCB date. Nothing is kept
 * between calls except the fixed list of names.
 */
#include "status/Parameters.h"
#include "types/Text.h"

#include <algorithm>
#include <cctype>

namespace vemora::status {

namespace {

std::string upperTrimmed(std::string_view s)
{
    std::string r;
    // The cast is needed because toupper is undefined for a negative char, which a byte above 127
    // can be.
    for (char c : s)
        r += char(std::toupper(static_cast<unsigned char>(c)));
    return trim(r);
}

int64_t wholeNumber(std::string_view name, std::string_view text)
{
    std::string t = upperTrimmed(text);
    if (t.empty())
        return 0;
    auto d = Decimal::parse(t);
    // A fraction is refused but a zero one passes: "12.0" reads as 12, while "12.5" throws.
    if (!d || d->truncated(0) != *d)
        throw ParamError("The parameter " + std::string(name) + " takes a whole number, not \""
                         + std::string(text) + "\".");
    return d->wholePart();
}

Date dateOf(std::string_view name, std::string_view text)
{
    std::string t = upperTrimmed(text);
    if (t.empty())
        return {};
    // The ISO form is tried first, then dd/mm/yyyy; only text that fits neither is refused.
    if (auto iso = Date::fromIso(t))
        return *iso;
    if (auto dmy = Date::fromDmy(t))
        return *dmy;
    throw ParamError("The parameter " + std::string(name) + " takes a date (YYYY-MM-DD), not \""
                     + std::string(text) + "\".");
}

bool logical(std::string_view name, std::string_view text)
{
    std::string t = upperTrimmed(text);
    if (t.empty() || t == "0" || t == "FALSE" || t == "N" || t == ".F.")
        return false;
    if (t == "1" || t == "TRUE" || t == "Y" || t == ".T.")
        return true;
    throw ParamError("The parameter " + std::string(name) + " is true as 1 or false as 0, not \""
                     + std::string(text) + "\".");
}

}  // namespace

Switches switchesOf(std::string_view pfind, const Date& pdcbfdt)
{
    Switches s;
    std::string f = upperTrimmed(pfind);
    if (f == "LRS") {
        s.mcallrs = true;
        // LRS also brings interest and other dues, by going on as "*". Only the whole word is
        // recognised.
        f = "*";
    }
    if (f.empty() || f == "*") {
        s.mcalint = true;
        s.mcalother = true;
    } else {
        // Letters and digits combine in any order, so "35" asks for other dues and interest.
        // Maturity figures switch interest on as well, and characters not tested here are passed
        // over.
        if (f.find('M') != std::string::npos) {
            s.mcalmaturity = true;
            s.mcalint = true;
        }
        if (f.find('5') != std::string::npos || f.find('I') != std::string::npos)
            s.mcalint = true;
        if (f.find('3') != std::string::npos)
            s.mcalother = true;
    }
    // Under LRS the same date serves as the LRS month, so it must not start the DCB figures too.
    s.mcaldcb = !pdcbfdt.isEmpty() && !s.mcallrs;
    return s;
}

const std::vector<std::string>& paramNames()
{
    static const std::vector<std::string> names = {
        "paccode", "pdt",      "pfind",    "plp",          "pvctype",       "pendday",
        "palldata", "pfile",   "pfilefld", "pdcbfdt",      "podprdid",      "potrduedetail",
        "prbtdetail", "pcalintupto", "pcalintfrom", "pignoretranfdt"};
    return names;
}

// The value is read before its field is assigned, so a ParamError leaves p as it was. Names are
// matched without regard to case but are not trimmed.
void setParam(StatusParams& p, std::string_view name, std::string_view value)
{
    std::string n;
    for (char c : name)
        n += char(std::tolower(static_cast<unsigned char>(c)));
    if (n == "paccode")
        p.paccode = wholeNumber(n, value);
    else if (n == "pdt")
        p.pdt = dateOf(n, value);
    else if (n == "pfind")
        p.pfind = std::string(value);
    else if (n == "plp")
        p.plp = wholeNumber(n, value);
    else if (n == "pvctype")
        p.pvctype = wholeNumber(n, value);
    else if (n == "pendday") {
        // any value but an empty one, as a 0 or a false value reads empty
        std::string t = upperTrimmed(value);
        // Unlike logical, this refuses nothing: "2" or any other word counts as true.
        p.pendday = !(t.empty() || t == "0" || t == ".F." || t == "FALSE" || t == "N");
    }
    else if (n == "palldata")
        p.palldata = std::string(value);
    else if (n == "pfilefld")
        p.pfilefld = std::string(value);
    else if (n == "pdcbfdt")
        p.pdcbfdt = dateOf(n, value);
    else if (n == "podprdid")
        p.podprdid = wholeNumber(n, value);
    else if (n == "potrduedetail")
        p.potrduedetail = logical(n, value);
    else if (n == "prbtdetail")
        p.prbtdetail = logical(n, value);
    else if (n == "pcalintupto")
        p.pcalintupto = dateOf(n, value);
    else if (n == "pcalintfrom")
        p.pcalintfrom = dateOf(n, value);
    else if (n == "pignoretranfdt")
        p.pignoretranfdt = dateOf(n, value);
    else if (n == "pfile")
        throw ParamError("The parameter pfile names a list of accounts, which the caller reads.");
    else
        throw ParamError("There is no parameter " + std::string(name) + ".");
}

}  // namespace vemora::status
