/*
 * Reads account heads from acmast and decides what may happen to a member row: which head a code
 * opens, whether a save, edit or delete is refused, and which fields a save fills in. The chosen
 * head sits in m_head, and the save steps lean on it. A save runs copyHeadClass, then saveRefusal,
 * then completeDerived, because the checks must pass before derived values go into the row.
 * Changes are made in the workspace buffers; the SQL here only reads.
 */
#include "member/MemberRules.h"

#include "account/AccountRecord.h"
#include "library/ShownNumber.h"
#include "party/AddressRules.h"
#include "party/KannadaTwin.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <sstream>

namespace vemora::member {

namespace {

// A head's name with single blanks between its words.
std::string readable(const std::string& s)
{
    // Extraction skips leading, repeated and trailing white space, so "  Class   A " comes out as
    // "Class A" and a blank name as an empty string.
    std::istringstream in(s);
    std::string word, out;
    while (in >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

bool blank(const Value& v)
{
    // A field holding only blanks counts as blank, the same as an empty one.
    return trim(v.toText()).empty();
}

}  // namespace

std::optional<Head> readHead(Session& s, int64_t accode)
{
    auto c = s.year().query("SELECT accode, account, mastergrp, supergrp, noid, aclevel, "
                            "balsheet, userid, outstand FROM acmast WHERE accode = ?",
                            {accode});
    if (c.empty())
        return std::nullopt;
    // The columns are read by position, so the SELECT list and these indexes must change together.
    Head h;
    h.accode = c.at(0, 0).toInt();
    h.name = trim(c.at(0, 1).toText());
    h.mastergrp = c.at(0, 2).toInt();
    h.supergrp = c.at(0, 3).toInt();
    h.noid = c.at(0, 4).toInt();
    h.aclevel = c.at(0, 5).toInt();
    h.balsheet = c.at(0, 6).toInt();
    h.userid = c.at(0, 7).toInt();
    h.outstand = c.at(0, 8).toInt();
    return h;
}

// Looks the code up at most twice. A row of type 3 in supergroup 2 is a member's account: it is
// kept in acno and its groupcode is looked up in its place. Only a row of type 2 becomes the head.
// Account 900 with groupcode 8 gives acno 900 and, if row 8 has type 2, head 8. An unknown code
// leaves head at 0 and acname at "A".
Opening resolveOpening(Session& s, const Value& code, bool returnFlag)
{
    Opening o;
    o.returnFlag = returnFlag;
    o.modal = returnFlag;
    int64_t given = code.toInt();
    auto row = s.year().query("SELECT type, supergrp, groupcode, account FROM acmast "
                              "WHERE accode = ?",
                              {given});
    if (!row.empty() && row.at(0, 0).toInt() == 3 && row.at(0, 1).toInt() == 2) {
        o.acno = given;
        // A member's account opens the screen modally even without the return flag.
        o.modal = true;
        given = row.at(0, 2).toInt();
        row = s.year().query("SELECT type, supergrp, groupcode, account FROM acmast "
                             "WHERE accode = ?",
                             {given});
    }
    // This tests the row read last, so after a member's account it is the account's head that must
    // have type 2.
    if (!row.empty() && row.at(0, 0).toInt() == 2) {
        o.head = given;
        o.acname = trim(row.at(0, 3).toText());
    }
    return o;
}

bool joinedInBooks(const Date& bmrdate, const Date& bookbfrm)
{
    // The books-begin date itself counts as joined in the books.
    return !bookbfrm.isEmpty() && !bmrdate.isEmpty() && bmrdate >= bookbfrm;
}

bool dobAccepted(const Date& dob, const Date& today)
{
    // A missing date on either side is accepted, and so is a birth on the working date itself.
    return dob.isEmpty() || today.isEmpty() || dob <= today;
}

int64_t ageOn(const Date& today, const Date& dob)
{
    if (dob.isEmpty() || today.isEmpty())
        return 0;
    // Days are divided by a flat 365: 7299 days give 19 and 7300 give 20.
    return dob.daysTo(today) / 365;
}

MemberRecord::MemberRecord(forms::Workspace& ws) : m_ws(ws) {}

std::string MemberRecord::chooseHead(int64_t code)
{
    // An unknown code returns before m_head is touched, so a head chosen earlier stays in force.
    auto h = readHead(session(), code);
    if (!h)
        return kSelectHead;
    // Read again at each choice of a head; firstFailure uses it to let an empty BMR date pass.
    m_head = h;
    allowbmrdtblank = settingOn(session(), setting::BmrDateMayBeBlank);
    return {};
}

void MemberRecord::copyHeadClass()
{
    if (!m_head || eacmast().current() < 0)
        return;
    // The member's groupcode is the head's own accode, which is what ties the member to the head.
    // Without a head or a current row nothing is written.
    eacmast().set("supergrp", m_head->supergrp);
    eacmast().set("mastergrp", m_head->mastergrp);
    eacmast().set("groupcode", m_head->accode);
}

// Returns at the first check that fails, so the order decides which message the clerk sees. The
// head has to be tested first because the BMR date check reads through m_head. Nothing is shown or
// changed here; saveRefusal shows the message.
std::optional<Refusal> MemberRecord::firstFailure(const std::string& numberMessage) const
{
    // The buffer accessors are not const, hence the cast; the row is only read.
    auto& e = const_cast<MemberRecord*>(this)->eacmast();
    auto refuse = [](const char* text, const char* focus) {
        return Refusal{text, mb::Ok, kMessageTitle, focus};
    };
    if (!m_head)
        return refuse(kBlankHead, "groupcode");
    if (!numberMessage.empty())
        return Refusal{"!Error " + numberMessage + " Retry", mb::IconInformation, "Message..",
                       "account"};
    if (blank(e.get("name")))
        return refuse(kBlankName, "name");
    // The BMR date is required for heads of master group 3 and for head 8; setting 1508 lifts it
    // for both.
    bool bmrRequired = m_head->mastergrp == kClassAKind || m_head->accode == kClassAHead;
    if (e.get("bmrdate").toDate().isEmpty() && !allowbmrdtblank && bmrRequired)
        return refuse(kBlankBmrDate, "bmrdate");
    // Sex, caste and group are stored as codes, with 0 meaning that nothing was chosen.
    if (e.get("sex").toInt() == 0)
        return refuse(kBlankSex, "sex");
    if (e.get("mcastid").toInt() == 0)
        return refuse(kBlankCaste, "mcastid");
    if (e.get("mgroupid").toInt() == 0)
        return refuse(kBlankGroup, "mgroupid");
    auto& share = const_cast<MemberRecord*>(this)->esharemast();
    // The check is skipped when there is no current share row. Zero shares pass; only a negative
    // figure is refused.
    if (share.current() >= 0 && share.get("opcr").toDecimal().sign() < 0)
        return refuse(kNegativeShares, "opcr");
    return std::nullopt;
}

// Shows the message of a failed check itself, so the caller only has to stop the save and move the
// focus.
std::optional<Refusal> MemberRecord::saveRefusal(const std::string& numberMessage)
{
    if (auto r = firstFailure(numberMessage)) {
        session().msgbox(r->message, r->type, r->title);
        return r;
    }
    std::string focus;
    // m_head can be read here because firstFailure has already refused a missing head. The refusal
    // carries no message, only the field to focus.
    if (!party::addressAccepted(m_ws, m_head->accode, focus))  // its message is shown
        return Refusal{{}, 0, {}, focus};
    return std::nullopt;
}

bool MemberRecord::settleOpeningFigures()
{
    auto& share = esharemast();
    if (share.current() < 0)
        return false;
    Date books = session().date("dbookbfrm");
    if (!joinedInBooks(eacmast().get("bmrdate").toDate(), books))
        return false;
    Decimal opcr = share.get("opcr").toDecimal(), opdiv = share.get("opdiv").toDecimal();
    // The clerk is asked only when there is something to lose: shares of 500 with no dividend
    // bring the question, while two zero figures are reset silently and still return true.
    if (!opcr.isZero() || !opdiv.isZero()) {
        std::string q = fmt::format(
            "The BMR date is on or after the books-begin date {}: the opening shares ({}) and "
            "the dividend payable ({}) of a member who joined in these books are set to 0.\n"
            "Set them to 0? (No keeps them.)",
            books.toDmy(), opcr.toIndian(), opdiv.toIndian());
        // Anything but Yes keeps both figures.
        if (session().msgbox(q, mb::YesNo | mb::IconQuestion, kMessageTitle) != mb::ResultYes)
            return false;
    }
    share.set("opcr", Decimal());
    share.set("opdiv", Decimal());
    return true;
}

void MemberRecord::kanvpt()
{
    // The place names go from one row to its twin, so both buffers need a current row.
    if (eacmast().current() >= 0 && ekacmast().current() >= 0)
        party::fillKannadaPlaces(session(), eacmast(), ekacmast());
}

// Runs after the checks have passed. Most fields are overwritten at each save, while the branch
// and the remark are filled only when they are still 0.
void MemberRecord::completeDerived()
{
    auto& e = eacmast();
    e.set("memhead", 0);
    e.set("mno", 0);
    // The result is not used: a clerk who keeps the figures still gets the save.
    settleOpeningFigures();
    if (m_head) {
        // A member sits one level below his head: a head at level 3 gives 4.
        e.set("aclevel", m_head->aclevel + 1);
        e.set("balsheet", m_head->balsheet);
        e.set("userid", m_head->userid);
        e.set("outstand", m_head->outstand);
        e.set("noid", m_head->noid);
    }
    e.set("type", 3);
    // Set on an edit as well as on a new member, so it holds the working date of the last save.
    e.set("entrydt", session().today());
    e.set("name", trim(e.get("name").toText()));
    kanvpt();
    // A branch already chosen is kept; only 0 becomes 25. The remark below follows the same rule
    // with 413.
    if (e.get("location").toInt() == 0)
        e.set("location", kHeadOffice);
    if (e.get("clscode").toInt() == 0)
        e.set("clscode", kNormalRemark);
}

std::string MemberRecord::editRefusal()
{
    auto& e = eacmast();
    if (e.current() < 0)
        return {};
    // The decision rests on the row's vuserid; with no current row there is nothing to refuse.
    return account::verifierRefusal(session(), e.get("vuserid").toInt());
}

// Gathers what still refers to the member, first other accounts linked by mno, then voucher lines,
// and words it as one sentence. An empty result allows the delete.
std::string MemberRecord::deleteRefusal()
{
    auto& e = eacmast();
    if (e.current() < 0)
        return {};
    int64_t code = e.get("accode").toInt();
    // The member's own row is left out by the accode test. The left join keeps an account in the
    // list even when its head row is missing.
    auto accounts = session().year().query(
        "SELECT g.account, a.account FROM acmast a "
        "LEFT JOIN acmast g ON g.accode = a.groupcode "
        "WHERE a.mno = ? AND a.accode <> ? ORDER BY a.accode",
        {code, code});
    // A voucher line that has the code in both columns is counted once.
    int64_t lines = session().year()
                        .scalar("SELECT count(*) FROM voucher WHERE accode = ? OR acno = ?",
                                {code, code})
                        .toInt();
    // Past this point at least one kind was found, so held has one or two entries and held[0]
    // exists.
    if (accounts.empty() && lines == 0)
        return {};
    std::vector<std::string> held;
    if (!accounts.empty()) {
        std::string list;
        for (int r = 0; r < accounts.rowCount(); ++r) {
            std::string number = trim(shownNumber(accounts.at(r, 1).toText()));
            list += (r ? ", " : "") + readable(accounts.at(r, 0).toText()) + " " + number;
        }
        held.push_back((accounts.rowCount() == 1 ? "the account " : "the accounts ") + list);
    }
    if (lines > 0)
        held.push_back(std::to_string(lines) + (lines == 1 ? " voucher line" : " voucher lines"));
    // One account and three lines read "the account Savings 12 and 3 voucher lines"; a single kind
    // stands alone.
    std::string what = held.size() == 2 ? held[0] + " and " + held[1] : held[0];
    return "The member " + trim(e.get("name").toText()) + " cannot be deleted while there are "
           + what + " in his name.";
}

}  // namespace vemora::member
