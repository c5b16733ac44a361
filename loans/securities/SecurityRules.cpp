/*
 * Applies the rules for surety, boat, gold and crop rows straight to buffer rows, with no widget
 * involved. For people and boats, chooseHead sets the head, numberLeft looks the number up under
 * it and fills the row, and stampRow ties the row to the edited account. For gold, netWeightLeft
 * and rateLeft both go through goldAmount. A PartyGrid value tells the shared functions whether
 * they work on sureties or boats.
 */
#include "securities/SecurityRules.h"

#include "controls/Lookups.h"
#include "controls/RowSources.h"
#include "finders/FinderRows.h"
#include "party/PartyCopy.h"
#include "settings/Settings.h"
#include "types/Text.h"

namespace vemora::securities {

const char* const kOwnSurety = "ERROR ! MAIN LOANEE MNO ENTERD ! RETRY ";
const char* const kReplaceAmount = "Are you want to replacing the Amount";
const char* const kReplaceTitle = "Message..";

const PartyGrid kSureties{"vsurity", 8, false};
const PartyGrid kBoats{"vboattran", 0, true};

namespace {

// kBoatGroup serves twice: as the master group whose heads are offered, and as the `memtype`
// written on boat rows.
constexpr int64_t kMemberSupergroup = 2, kBoatGroup = 31, kSuretyKind = 2;
constexpr int64_t kGoldRateSetting = 1542;

bool blank(const Value& v) { return trim(v.toText()).empty(); }

}  // namespace

controls::Choices partyHeads(Session& s, const PartyGrid& g)
{
    controls::HeadFilter f;
    if (g.boats)
        f.mastergrp = kBoatGroup;
    else
        f.supergrp = kMemberSupergroup;
    controls::Choices heads = controls::acmastHeads(s, f);
    // Heads with a blank name are dropped, since numberLeft treats a row whose `memac` is blank as
    // having no head.
    std::erase_if(heads, [](const controls::Choice& c) { return trim(c.display).empty(); });
    for (auto& c : heads)
        c.display = trim(c.display);
    return heads;
}

void stampRow(forms::Workspace& ws, const PartyGrid& g, int row)
{
    forms::EditBuffer& rows = ws.buffer(g.view);
    if (row < 0 || row >= rows.rowCount())
        return;
    rows.set(row, "accode", ws.buffer("eacmast").get("accode"));
    if (g.boats)
        rows.set(row, "memtype", Value(kBoatGroup));
    else if (rows.get(row, "memtype").toInt() != 1)
        rows.set(row, "memtype", Value(kSuretyKind));
}

// Code and name are set together because numberLeft needs both: either one missing counts as no
// head.
void chooseHead(forms::EditBuffer& rows, int row, int64_t head, const std::string& name)
{
    rows.set(row, "memac", Value(trim(name)));
    rows.set(row, "memhead", Value(head));
}

NumberOutcome numberLeft(forms::Workspace& ws, const PartyGrid& g, int row,
                         const std::string& typed, bool readOnly, const Picker& pick)
{
    if (readOnly)
        return NumberOutcome::Unchanged;
    forms::EditBuffer& rows = ws.buffer(g.view);
    std::string number = db::upper(trim(typed));
    int64_t head = rows.get(row, "memhead").toInt();
    if (head == 0 || blank(rows.get(row, "memac"))) {
        rows.set(row, "mno", Value(0));
        rows.set(row, "account", Value(""));
        return NumberOutcome::NoHead;
    }
    // Returns before the name and address fields are touched, so what was typed there by hand
    // stays.
    if (number.empty()) {
        rows.set(row, "memhead", Value(0));
        rows.set(row, "account", Value(""));
        return NumberOutcome::NoNumber;
    }
    Session& s = ws.session();
    int64_t found = controls::accountUnderHead(s, head, number);
    if (found == 0 && pick) {
        int64_t picked = pick(head, number);
        if (picked != 0) {
            // The pick is turned back into its number and looked up again, so it counts only if it
            // is found under the row's head; otherwise the outcome is still NotFound.
            number = trim(controls::accountText(s, picked));
            found = controls::accountUnderHead(s, head, number);
        }
    }
    auto stored = found != 0 ? party::storedParty(s, "acmast", found) : std::nullopt;
    rows.set(row, "accode", ws.buffer("eacmast").get("accode"));
    rows.set(row, "account",
             Value(stored ? finders::shownAccount(stored->get("account").toText()) : number));
    rows.set(row, "mno", Value(stored ? found : 0));
    std::vector<const char*> fields{"name", "pname", "add1", "add2", "add3", "add4"};
    if (!g.boats)
        fields.push_back("add");
    // On a miss the fields are blanked, so the details of an earlier account do not stay beside a
    // new number.
    for (const char* f : fields)
        rows.set(row, f, stored ? stored->get(f) : Value(""));
    if (!stored)
        return NumberOutcome::NotFound;
    // only an account found can be the borrower's own: two missing codes are no match
    if (ws.buffer("eacmast").get("mno").toInt() == found) {
        s.note(kOwnSurety);
        return NumberOutcome::OwnSurety;
    }
    return NumberOutcome::Found;
}

Decimal defaultGoldRate(Session& s) { return settingNumber(s, kGoldRateSetting); }

// With weight 2.5 and rate 5000.10 the product is 12500.25. An amount of 0 becomes 12500 without a
// question; an amount of 12000 is replaced only on Yes.
void goldAmount(Session& s, forms::EditBuffer& rows, int row)
{
    const Decimal product =
        rows.get(row, "lst_val").toDecimal() * rows.get(row, "grm_val").toDecimal();
    const Decimal amount = rows.get(row, "rupees").toDecimal();
    if (amount.isZero()) {
        rows.set(row, "rupees", Value(product.roundRupee()));
        return;
    }
    if (product != amount
        && s.msgbox(kReplaceAmount, mb::YesNo | mb::IconQuestion, kReplaceTitle)
               == mb::ResultYes)
        rows.set(row, "rupees", Value(product.roundRupee()));
}

// The order matters: with weight 10 and both rate and amount 0, the amount stays 0 and then the
// default rate is filled in. The amount follows when rateLeft runs with that rate.
void netWeightLeft(Session& s, forms::EditBuffer& rows, int row, const Decimal& defaultRate)
{
    goldAmount(s, rows, row);
    if (rows.get(row, "grm_val").toDecimal().isZero())
        rows.set(row, "grm_val", Value(defaultRate));
}

void rateLeft(Session& s, forms::EditBuffer& rows, int row)
{
    // A rate of 0 would make the product 0 and offer to replace an amount typed by hand with
    // nothing.
    if (!rows.get(row, "grm_val").toDecimal().isZero())
        goldAmount(s, rows, row);
}

void cropAmount(forms::EditBuffer& rows, int row)
{
    rows.set(row, "amount",
             Value(rows.get(row, "ownfund").toDecimal() + rows.get(row, "dccbank").toDecimal()));
}

controls::Choices cropItems(Session& s) { return controls::allmastItems(s, 50); }

}  // namespace vemora::securities
