/*
 * Applies head and member choices to rows of the vaddmember buffer, without any widgets.
 * chooseHead stores a head in the row, and memberNumberLeft needs that stored head to look the
 * typed number up. A row's mno holds the member's account code, or 0 for a row without a member,
 * and the duplicate test rests on it.
 */
#include "joint/JointRules.h"

#include "controls/Choices.h"
#include "controls/Lookups.h"
#include "finders/FinderRows.h"
#include "library/Lookups.h"
#include "party/PartyCopy.h"
#include "types/Text.h"

#include <algorithm>

namespace vemora::joint {

const char* const kDuplicate = "DUPLICATE MNO IN ADDITIONAL MEMBER LIST ! RETRY";
const char* const kMemberNotFound = "MEMBER NO. NOT FOUND";

namespace {

// The fields a member's account gives the row.
const char* const kPartyFields[] = {"name", "pname", "add",  "add1",
                                    "add2", "add3",  "add4", "add5"};

}  // namespace

db::Cursor memberHeads(Session& s)
{
    db::Cursor heads = linklist(s, 2);
    int name = heads.column("account");
    // Heads with equal names keep the order of the pick list.
    std::stable_sort(heads.rows().begin(), heads.rows().end(),
                     [name](const auto& a, const auto& b) {
                         return a[size_t(name)].toText() < b[size_t(name)].toText();
                     });
    return heads;
}

void chooseHead(forms::EditBuffer& rows, int row, int64_t head, const std::string& repfield)
{
    rows.set(row, "memac", Value(trim(repfield)));
    rows.set(row, "memhead", Value(head));
}

NumberOutcome memberNumberLeft(forms::Workspace& ws, int row, const std::string& typed,
                               bool readOnly, const Picker& pick)
{
    forms::EditBuffer& rows = ws.buffer("vaddmember");
    std::string number = trim(typed);
    if (readOnly)
        return NumberOutcome::Unchanged;
    if (number.empty()) {
        rows.set(row, "account", Value(""));
        return NumberOutcome::Unchanged;
    }
    // Copied before the row is changed, so that a duplicate can be undone field by field.
    const schema::Row before = rows.row(row);
    int64_t head = rows.get(row, "memhead").toInt();
    if (head == 0 || trim(rows.get(row, "memac").toText()).empty()) {
        rows.set(row, "mno", Value(0));
        rows.set(row, "account", Value(""));
        return NumberOutcome::NoHead;
    }
    Session& s = ws.session();
    int64_t member = controls::accountUnderHead(s, head, number);
    if (member == 0 && pick) {
        int64_t picked = pick(head, number);
        // The picked account goes through the same lookup under the row's head, so one that the
        // head does not have ends as not found.
        if (picked != 0)
            member = controls::accountUnderHead(s, head, controls::accountText(s, picked));
    }
    auto stored = member != 0 ? party::storedParty(s, "acmast", member) : std::nullopt;
    // Ties the row to the account being edited, not to the member; this happens for an unknown
    // number too.
    rows.set(row, "accode", ws.buffer("eacmast").get("accode"));
    rows.set(row, "mno", Value(stored ? member : 0));
    rows.set(row, "account",
             Value(stored ? finders::shownAccount(stored->get("account").toText()) : number));
    // Blanks these fields when there is no member, so an earlier member's name and address do not
    // stay beside the new number.
    for (const char* f : kPartyFields)
        rows.set(row, f, stored ? stored->get(f) : Value(""));
    if (!stored) {
        // a number that names nobody is not a duplicate of another row without a member
        ws.session().note(kMemberNotFound);
        return NumberOutcome::NotFound;
    }
    // The row is already filled here, hence the test to skip it. If row 0 holds 20001 and row 1
    // resolves to 20001 too, row 1 gets its old fields back.
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (r != row && rows.get(r, "mno").toInt() == member) {
            for (const auto& [field, value] : before.items())
                rows.set(row, field, value);
            ws.session().note(kDuplicate);
            return NumberOutcome::Duplicate;
        }
    }
    return NumberOutcome::Member;
}

}  // namespace vemora::joint
