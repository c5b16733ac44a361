/*
 * Collects the rows, remarks and figures that a dues routine hands to its callers, and formats
 * numbers for captions. start puts the "Z" row at the front, remark appends to that row, and add
 * places figure rows behind it.
 */
#include "older/AutoVal.h"

#include <cctype>

namespace vemora::older {

void AutoVal::start()
{
    made = true;
    rows.clear();
    AutoValRow remarks;
    remarks.subcode = "Z";
    rows.push_back(remarks);
}

void AutoVal::remark(const std::string& text)
{
    // start clears the list, so it has to run before add: rows added earlier would be lost here.
    if (!made)
        start();
    rows.front().rem += text;
}

const std::string& AutoVal::remarks() const
{
    static const std::string none;
    return made ? rows.front().rem : none;
}

AutoValRow& AutoVal::add(std::string subcode, int64_t accode, const std::string& ac,
                         const Decimal& amt, const Decimal& dr, const Date& dt, const Decimal& cr)
{
    AutoValRow row;
    row.subcode = std::move(subcode);
    row.accode = accode;
    row.ac = ac.substr(0, kCaptionWidth);
    row.dt = dt;
    row.cr = cr.round2HalfAway();
    row.dr = dr.round2HalfAway();
    row.amt = amt.round2HalfAway();
    rows.push_back(std::move(row));
    // The reference points into the vector and holds only until the next add, which may move the
    // rows.
    return rows.back();
}

const AutoValRow* AutoVal::find(const std::string& subcode) const
{
    for (const auto& r : rows)
        if (r.subcode == subcode)
            return &r;
    return nullptr;
}

AutoValRow* AutoVal::find(const std::string& subcode)
{
    return const_cast<AutoValRow*>(static_cast<const AutoVal*>(this)->find(subcode));
}

std::string whole(const Decimal& v) { return v.roundRupee().toString(0); }

std::string wholeRight(const Decimal& v, int width)
{
    std::string t = whole(v);
    // With width 10, "1234" gets six leading spaces; longer text is returned uncut.
    return t.size() < static_cast<std::size_t>(width)
        ? std::string(width - t.size(), ' ') + t
        : t;
}

bool asks(const std::string& codes, char code)
{
    const auto up = [](char c) { return static_cast<char>(std::toupper((unsigned char)c)); };
    for (char c : codes)
        if (up(c) == up(code))
            return true;
    return false;
}

}  // namespace vemora::older
