/*
 * Keeps interest rate amendments: a header in intmast with a list of accounts and their new rates,
 * all of one rate type from 0 to 3. The toolbar drives it through addorsave, which checks rights
 * before an add, fills a fresh header after it, and validates before a save. During the save,
 * insave numbers the new rows and stamps the header. The head chosen in the header decides which
 * accounts the list may hold, so changeHead and setRowAccount both work from it. Reading back past
 * rates with rateHistory needs no open record.
 */
#include "amend/Amendment.h"

#include "library/NumberSeries.h"
#include "library/ShownNumber.h"
#include "settings/Counters.h"
#include "types/Text.h"

#include <chrono>
#include <ctime>
#include <set>

namespace vemora::amend {

namespace {

const char* const kTitle = "Message..";
const char* const kQuestionTitle = "Message...";

bool blankText(const Value& v) { return trim(v.toText()).empty(); }

// The moment of a save as text, "YYYY-MM-DD hh:mm:ss" (local time).
std::string nowText()
{
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    // Exactly 19 characters and the terminating null; a longer format needs a larger buffer, or
    // strftime returns 0 and the contents are undefined.
    char text[20];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

}  // namespace

// Reads a stored type that may be null, number or text. Text " 2 " gives 2, while null, unreadable
// text and values outside 0 to 3 all fall back to 0, the normal rate.
int typeOf(const Value& v)
{
    if (v.isNull())
        return 0;
    int64_t t = v.kind() == Value::Kind::Text
        ? Decimal::parse(trim(v.toText())).value_or(Decimal()).wholePart()
        : v.toInt();
    // The range is tested on the 64-bit value before narrowing, so a huge number cannot wrap into
    // a valid type.
    return t >= 0 && t <= 3 ? int(t) : 0;
}

const RateType& rateType(int type)
{
    // Indexed by position, so each entry must stand at the place of its own type number. Being
    // static, the table outlives the call and the returned reference stays valid.
    static const RateType types[] = {
        {0, " Amendment in normal Int.Rate for existing records ", "Int.Rate(Normal)",
         "intrate"},
        {1, " Amendment in Penal Int.Rate for existing records ", "Int.Rate(Penal)",
         "pintrate"},
        {2, " Amendment in Rebate Int.Rate for existing records ", "Int.Rate(Rebate)",
         "rintrate"},
        {3, " Amendment in Unused Amt Int.Rate for existing records ", "Int.Rate(Unused.Amt)",
         "uintrate"},
    };
    return types[type >= 0 && type <= 3 ? type : 0];
}

std::vector<HeadChoice> amendableHeads(Session& s)
{
    std::vector<HeadChoice> out;
    auto q = s.year().prepare(
        "SELECT accode, account, supergrp FROM acmast WHERE type = 2 AND supergrp IN (101, 50, "
        "515) ORDER BY account, accode");
    while (q.next())
        out.push_back({q.integer(0), trim(q.value(1).toText()), q.integer(2)});
    return out;
}

AmendmentRecord::AmendmentRecord(forms::Workspace& ws, int type) : m_ws(ws), m_type(type)
{
    // The names opened here must match those in toolbarConfig.
    ws.open("eintmast", "intmast");
    ws.openView("vintran", "vintran");
}

forms::ToolbarConfig AmendmentRecord::toolbarConfig(int type)
{
    forms::ToolbarConfig c;
    c.masterAlias = "eintmast";
    c.keyField = "intid";
    c.children = {{"vintran", true, "account", "intid"}};
    c.masterTerms = {{"type", Value(int64_t(type))}};
    c.masterOrder = {"intid"};
    c.screenChecksRights = true;
    return c;
}

// Tells a missing amendment (nullopt) from one whose stored type is null or out of range, which
// typeOf turns into 0.
std::optional<int> AmendmentRecord::storedType(int64_t intid)
{
    auto r = session().year().query("SELECT type FROM intmast WHERE intid = ?", {intid});
    if (r.empty())
        return std::nullopt;
    return typeOf(r.at(0, 0));
}

int64_t AmendmentRecord::lastOfType()
{
    // max over no rows is null; coalesce turns it into 0, meaning there is no amendment of this
    // type.
    return session()
        .year()
        .scalar("SELECT coalesce(max(intid), 0) FROM intmast WHERE type = ?", {int64_t(m_type)})
        .toInt();
}

bool AmendmentRecord::mayAmend()
{
    Session& s = session();
    if (s.isManager() || s.mayEdit())
        return true;
    s.msgbox(kNoAmendRight, mb::IconExclamation);
    return false;
}

bool AmendmentRecord::mayDelete()
{
    Session& s = session();
    if (s.isManager() || s.mayDelete())
        return true;
    s.msgbox(forms::kNoDeleteRight, mb::IconExclamation);
    return false;
}

// One button serves both add and save. Outside edit mode a press starts an add, so the right to
// amend is asked; in edit mode it saves, so the entry is checked. Clearing mdodefaultok stops the
// toolbar's own action, and focus names the box to return to.
void AmendmentRecord::addorsave(forms::RecordToolbar& bar, const std::string& phase,
                                std::string& focus)
{
    if (phase == "ADDORSAVEBEFORE") {
        if (bar.editmode() ? !checkBeforeSave(focus) : !mayAmend())
            bar.mdodefaultok = false;
    } else if (phase == "ADDORSAVEAFTER" && bar.addmode()) {
        addStarted();
    }
}

void AmendmentRecord::addStarted()
{
    if (!hasHeader())
        return;
    Session& s = session();
    int64_t id = NewID(s, "intmast");
    header().set("intid", id);
    // The reference starts as the id in text, which already satisfies the check for a blank
    // reference on saving.
    header().set("ref", std::to_string(id));
    header().set("entrydt", s.today());
    header().set("type", int64_t(m_type));
    removeAll();
}

// A row without an account is only a blank line for typing: it is ignored when heads are compared
// or ids given out, and dropped before saving.
bool AmendmentRecord::rowCounts(int row) { return !blankText(rows().get(row, "account")); }

void AmendmentRecord::removeAll()
{
    auto& r = rows();
    while (!r.empty())
        r.removeRow(r.rowCount() - 1);
    r.appendBlank();
    r.set("type", int64_t(m_type));
}

// Returns false and leaves the header's head as it was when there is no header or the user
// declines. Yes empties the whole list, including rows that do belong to the new head.
bool AmendmentRecord::changeHead(int64_t head)
{
    if (!hasHeader())
        return false;
    Session& s = session();
    bool foreign = false;
    for (int r = 0; r < rows().rowCount() && !foreign; ++r)
        foreign = rowCounts(r) && headOfRows(r) != head;
    if (foreign) {
        std::string name =
            trim(s.year().scalar("SELECT account FROM acmast WHERE accode = ?", {head}).toText());
        int answer = s.msgbox(" Some records which is not belongs " + name + "\n"
                                  + " Shall I delete all records form interest list to avoid "
                                    "complict  \n"
                                  + " Shall I Remove such records form the list  ",
                              mb::YesNo | mb::IconQuestion | mb::Default2, kQuestionTitle);
        if (answer != mb::ResultYes)
            return false;
        removeAll();
    }
    header().set("accode", head);
    return true;
}

int64_t AmendmentRecord::headOfRows(int row)
{
    return session()
        .year()
        .scalar("SELECT groupcode FROM acmast WHERE accode = ?", {rows().get(row, "accode")})
        .toInt();
}

void AmendmentRecord::setRowAccountCode(int row, int64_t accode)
{
    auto q = session().year().prepare("SELECT account, name FROM acmast WHERE accode = ?");
    q.bind(1, accode);
    // An unknown code leaves the row untouched.
    if (!q.next())
        return;
    rows().set(row, "accode", accode);
    rows().set(row, "account", q.value(0));
    rows().set(row, "name", q.value(1));
    rows().set(row, "type", int64_t(m_type));
}

// Finds a typed number among the accounts of the header's head, so a head must be chosen first.
// The first match wins; with none, the row is unchanged and the result is false.
bool AmendmentRecord::setRowAccount(int row, const std::string& typed)
{
    const int64_t head = header().get("accode").toInt();
    if (head == 0 || trim(typed).empty())
        return false;
    // Typed and stored numbers are both brought to the shownNumber form before comparing. That
    // form is computed here and not in SQL, hence the scan over all accounts of the head.
    const std::string shown = shownNumber(splitNumber(trim(typed)).text());
    auto r = session().year().query(
        "SELECT accode, account FROM acmast WHERE groupcode = ? AND type = 3", {head});
    for (int i = 0; i < r.rowCount(); ++i)
        if (shownNumber(trim(r.at(i, 1).toText())) == shown) {
            setRowAccountCode(row, r.at(i, 0).toInt());
            return true;
        }
    return false;
}

// Checks and also tidies: blank rows are removed and empty dates filled, and these changes stay
// even if a later check refuses the save. Header checks come first, so a refusal there leaves the
// list alone.
bool AmendmentRecord::checkBeforeSave(std::string& focus)
{
    Session& s = session();
    auto& h = header();
    if (blankText(h.get("ref"))) {
        s.msgbox(" Please give any entry reference for this entry ", mb::IconExclamation,
                 kTitle);
        focus = "ref";
        return false;
    }
    if (h.get("accode").toInt() == 0) {
        s.msgbox("A/c head should not be blank", mb::IconExclamation, kTitle);
        focus = "accode";
        return false;
    }
    if (h.get("entrydt").toDate().isEmpty()) {
        s.msgbox("Entry date Should not be blank ", mb::IconExclamation, s.caption());
        focus = "entrydt";
        return false;
    }
    auto& r = rows();
    // Counting down keeps the indexes of rows still to be visited valid when one is removed.
    for (int i = r.rowCount() - 1; i >= 0; --i)
        if (!rowCounts(i))
            r.removeRow(i);
    // The header's date serves rows that have none; a row with its own date keeps it.
    const Date wef = h.get("dt").toDate();
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.get(i, "dt").toDate().isEmpty())
            r.set(i, "dt", wef);
    // A date can still be empty here only if the header's is empty too.
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.get(i, "dt").toDate().isEmpty()) {
            s.msgbox(" Interest with-effect-from date should not be blank In Grid ",
                     mb::IconExclamation, kTitle);
            focus = "dt";
            return false;
        }
    int zero = 0;
    for (int i = 0; i < r.rowCount(); ++i)
        zero += r.get(i, "intrate").toDecimal().isZero() ? 1 : 0;
    if (zero > 0) {
        int answer = s.msgbox(" There are " + std::to_string(zero)
                                  + " accounts found with 0 interest rate ! \n"
                                    " Shall I Remove such records form the list  ",
                              mb::YesNo | mb::IconQuestion | mb::Default2, kQuestionTitle);
        // Any answer but Yes keeps the zero rates and goes on saving; the question cannot cancel
        // the save.
        if (answer == mb::ResultYes) {
            for (int i = r.rowCount() - 1; i >= 0; --i)
                if (r.get(i, "intrate").toDecimal().isZero())
                    r.removeRow(i);
        } else {
            s.msgbox(" accounts which has 0 interest rate are not at deleted ! Now it is saving ",
                     mb::IconInformation, kTitle);
        }
    }
    h.set("type", int64_t(m_type));
    for (int i = 0; i < r.rowCount(); ++i)
        r.set(i, "type", int64_t(m_type));
    return true;
}

void AmendmentRecord::insave(db::Connection& conn)
{
    Session& s = session();
    auto& r = rows();
    // The lock must come before the maximum is read, or two saves at once could hand out the same
    // ids.
    conn.lockSubject("inttran", 0);
    int64_t next = conn.scalar("SELECT coalesce(max(id), 0) FROM inttran").toInt() + 1;
    // Only new rows with an account get an id; existing ones keep theirs. With a maximum of 40,
    // two new rows become 41 and 42, and an empty table starts at 1.
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.isNew(i) && rowCounts(i))
            r.set(i, "id", next++);
    header().set("madeby", s.userId());
    header().set("madeat", nowText());
}

std::vector<HistoryRow> rateHistory(Session& s, int64_t accode, int type)
{
    std::vector<HistoryRow> out;
    if (accode == 0)
        return out;
    auto q = s.year().prepare(
        "SELECT dt, intrate, intid FROM inttran WHERE accode = ? AND type = ? ORDER BY dt, id");
    q.bind(1, accode);
    q.bind(2, int64_t(type));
    while (q.next())
        out.push_back({q.date(0), Decimal::fromUnits(q.integer(1), 3), q.integer(2)});
    return out;
}

}  // namespace vemora::amend
