/*
 * Holds the rules for a party's address: which blanks stop a save, and what can be filled in once
 * a village, post or relation is chosen. addressAccepted asks validateaddress for the number of
 * the first failed check and turns it into the field to focus. The fill-in functions borrow from
 * the first account with the same code and report whether they changed the buffer.
 */
#include "party/AddressRules.h"

#include "party/PartyFields.h"
#include "party/PartyLookups.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <cctype>

namespace vemora::party {

const char* const kHouseNoBlank = "Error !HouseNo Should not be Blanck...!";
const char* const kAddressBlank = "Error !Address Should not be Blanck...!";
const char* const kPostBlank = "Error !Post Should not be Blanck...!";
const char* const kAddressTitle = "message..";

namespace {

bool blankText(const Value& v)
{
    return v.toText().find_first_not_of(' ') == std::string::npos;
}

}  // namespace

int validateaddress(forms::Workspace& ws, int64_t head)
{
    Session& s = ws.session();
    const auto& e = ws.buffer("eacmast");
    struct Check {
        int64_t feature;
        bool failed;
        const char* message;
    };
    // The order is part of the result: row i is reported as i + 1, and addressFocus maps 1, 2 and
    // 3 back to these fields.
    const Check checks[] = {
        {feature::NoHouseNo, blankText(e.get("houseno")), kHouseNoBlank},
        {feature::NoAddress, blankText(e.get("add")), kAddressBlank},
        {feature::NoPost, e.get("pcode").toInt() == 0, kPostBlank},
    };
    for (int i = 0; i < 3; ++i) {
        const Check& c = checks[i];
        // A non-zero feature waives its check for the head. With house number and address both
        // blank and NoHouseNo set, the loop passes the first row and returns 2 if NoAddress is
        // zero.
        if (c.failed && headFeature(s, head, c.feature).isZero()) {
            s.msgbox(c.message, mb::Ok, kAddressTitle);
            return i + 1;
        }
    }
    return 0;
}

std::string addressFocus(int result)
{
    switch (result) {
    case 1: return "houseno";
    case 2: return "add";
    case 3: return "pcode";
    default: return {};
    }
}

bool addressAccepted(forms::Workspace& ws, int64_t head, std::string& focus)
{
    focus.clear();
    if (!settingOn(ws.session(), setting::AddressCheck))
        return true;
    focus = addressFocus(validateaddress(ws, head));
    return focus.empty();
}

std::string getpincode(Session& s, int64_t pcode)
{
    auto row = firstAccountWith(s, "pcode", pcode);
    return row ? row->get("add5").toText() : std::string();
}

bool pinBlank(const std::string& pin)
{
    return pin.empty() || pin[0] == ' ';
}

bool villageChosen(Session& s, forms::EditBuffer& e)
{
    // A post already entered is kept.
    if (e.get("pcode").toInt() != 0)
        return false;
    auto row = firstAccountWith(s, "vcode", e.get("vcode").toInt());
    if (!row || row->get("pcode").toInt() == 0)
        return false;
    e.set("pcode", row->get("pcode"));
    return true;
}

bool postChosen(Session& s, forms::EditBuffer& e)
{
    bool filled = false;
    int64_t pcode = e.get("pcode").toInt();
    if (e.get("tcode").toInt() == 0) {
        auto row = firstAccountWith(s, "pcode", pcode);
        if (row && row->get("tcode").toInt() != 0) {
            e.set("tcode", row->get("tcode"));
            filled = true;
        }
    }
    // Independent of the step above, so a pin can be filled in even when tcode was already there.
    if (pinBlank(e.get("add5").toText())) {
        std::string pin = getpincode(s, pcode);
        if (!pin.empty()) {
            e.set("add5", Value(pin));
            filled = true;
        }
    }
    return filled;
}

std::optional<int64_t> sexForRelation(int64_t relation)
{
    switch (relation) {
    case 551:
    case 556:
    case 557: return kMale;
    case 552:
    case 553:
    case 559: return kFemale;
    default: return std::nullopt;
    }
}

bool relationChosen(forms::EditBuffer& e)
{
    auto sex = sexForRelation(e.get("prelation").toInt());
    if (!sex)
        return false;
    e.set("sex", Value(*sex));
    return true;
}

// Lowers the rest of a word as well, so " KOTA village " becomes "Kota Village". A space is what
// starts a new word: "st.mary" gives "St.mary".
std::string capitaliseWords(const std::string& text)
{
    std::string out = trim(text);
    bool start = true;
    for (char& c : out) {
        // toupper and tolower are undefined for negative values, which a plain char above 127 can
        // have.
        unsigned char u = static_cast<unsigned char>(c);
        c = char(start ? std::toupper(u) : std::tolower(u));
        start = c == ' ';
    }
    return out;
}

std::string placeCaption(Session& s, int64_t id, const std::string& own)
{
    std::string text = trim(settingText(s, id));
    return text.empty() ? own : capitaliseWords(text);
}

void storePlaceNames(forms::EditBuffer& e, const std::string& village, const std::string& post,
                     const std::string& taluk)
{
    e.set("add2", Value(db::upper(trim(village))));
    e.set("add3", Value(db::upper(trim(post))));
    e.set("add4", Value(db::upper(trim(taluk))));
}

}  // namespace vemora::party
