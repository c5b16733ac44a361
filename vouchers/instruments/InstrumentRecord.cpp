/*
 * Holds the rules for entering, changing and deleting an instrument, apart from the screen. An
 * instrument is one ccmast record with an entry row in cctrack, whose action, lp and returnid are
 * all 0; later steps add further rows there. checkBeforeSave() tests what the user typed, and
 * insave() then tests the parent again inside the save and fills in the linking ids. Once another
 * action is stored, or a child made for a delete, the instrument can no longer be changed that
 * way.
 */
#include "instruments/InstrumentRecord.h"

#include "collection/Instruments.h"
#include "controls/RowSources.h"
#include "forms/Refuse.h"
#include "types/Text.h"

#include <stdexcept>

namespace vemora::vouchers::instruments {

namespace {

bool blank(const Value& v) { return trim(v.toText()).empty(); }

// Whether anything but the entry's own action was written for the instrument.
bool actedOn(db::Connection& conn, int64_t id)
{
    // The entry row has 0 in all three columns, so a single row with something else in one of them
    // is enough to count as acted on.
    return conn.scalar("SELECT count(*) FROM cctrack WHERE ccmastid = ? AND (actionid <> 0 OR "
                       "lp <> 0 OR returnid <> 0)",
                       {id})
               .toInt()
        > 0;
}

// Pass the instrument being saved as other, so that a child does not count as a rival to itself
// when it is edited. The default 0 leaves no stored child out.
bool hasChild(db::Connection& conn, int64_t id, int64_t other = 0)
{
    return conn.scalar("SELECT count(*) FROM ccmast WHERE ccparid = ? AND ccmastid <> ?",
                       {id, other})
               .toInt()
        > 0;
}

}  // namespace

InstrumentRecord::InstrumentRecord(forms::Workspace& ws) : m_ws(ws)
{
    ws.open("eccmast", "ccmast");
    ws.open("ecctrack", "cctrack");
}

forms::ToolbarConfig InstrumentRecord::toolbarConfig()
{
    forms::ToolbarConfig c;
    c.masterAlias = "eccmast";
    c.keyField = "ccmastid";
    c.children = {{"ecctrack", false, "dt", "ccmastid"}};
    c.masterOrder = {"ccmastid"};
    return c;
}

controls::Choices InstrumentRecord::kinds(Session& s)
{
    controls::Choices out;
    for (auto& c : controls::skmastItems(s, kInstrumentGroup))
        if (c.code.toInt() >= kClearingIn && c.code.toInt() <= kOwnBranch
            && c.code.toInt() != 355)  // a kind no screen acts on
            out.push_back(c);
    return out;
}

controls::Choices InstrumentRecord::billTypes(Session& s, int64_t kind)
{
    // With no kind chosen there is no group to read, so the list stays empty.
    if (kind == 0)
        return {};
    return controls::skmastItems(s, kind);
}

// An inward instrument takes no parent, and insave() accepts only an inward one as parent, so a
// chain is one step deep.
bool InstrumentRecord::takesParent(int64_t kind)
{
    return kind == kOutward || kind == kClearingOut;
}

controls::Choices InstrumentRecord::openInward()
{
    db::Connection& conn = session().year();
    const int64_t own = instrument().get("ccmastid").toInt();
    const int64_t shownParent = instrument().get("ccparid").toInt();
    controls::Choices out;
    auto c = conn.query("SELECT ccmastid, no FROM ccmast WHERE vctype = ? ORDER BY no, ccmastid",
                        {kInward});
    for (int r = 0; r < c.rowCount(); ++r) {
        const int64_t id = c.at(r, 0).toInt();
        auto latest = latestAction(conn, id);
        // An inward instrument is offered while it is pending and has no child but this one. The
        // parent already shown is listed in any case, or a stored child whose parent has since
        // been closed would have a value missing from its own list.
        bool open = latest && isPending(latest->get("actionid").toInt()) && !hasChild(conn, id, own);
        if (open || id == shownParent)
            out.push_back({trim(c.at(r, 1).toText()), Value(id), {}});
    }
    return out;
}

void InstrumentRecord::addStarted()
{
    auto& e = entry();
    if (e.empty())
        e.appendBlank();
    e.set("dt", session().today());
    e.set("actionid", int64_t(0));
}

// The zeros pick out the entry row alone. insave() sets action 0 and the instrument's amount on
// each row of this buffer, so a realisation or return row loaded here would be overwritten.
void InstrumentRecord::requeryEntry(const Value& key)
{
    entry().load(session().year(), {{"ccmastid", key},
                                    {"actionid", Value(int64_t(0))},
                                    {"lp", Value(int64_t(0))},
                                    {"returnid", Value(int64_t(0))}});
}

bool InstrumentRecord::checkBeforeSave(std::string& focus)
{
    auto& m = instrument();
    forms::Refuse refuse{session(), focus};
    const int64_t kind = m.get("vctype").toInt();
    if (kind == 0)
        return refuse("Choose the kind of instrument.", "vctype");
    if (m.get("billtype").toInt() == 0)
        return refuse("Choose the bill type of the instrument.", "billtype");
    if (blank(m.get("no")))
        return refuse("Give the instrument's number.", "no");
    if (m.get("amount").toDecimal().sign() <= 0)
        return refuse("The amount should be more than 0.", "amount");
    if (m.get("draccode").toInt() == 0 && m.get("craccode").toInt() == 0)
        return refuse("Give the account to be debited or the account to be credited.",
                      "draccode");
    // A parent left over from an earlier choice of kind is dropped here without a message, so it
    // cannot be saved with a kind that takes none.
    if (!takesParent(kind) && m.get("ccparid").toInt() != 0)
        m.set("ccparid", int64_t(0));
    if (entry().empty() || entry().get(0, "dt").toDate().isEmpty())
        return refuse("Give the date of entry.", "dt");
    return true;
}

void InstrumentRecord::insave(db::Connection& conn)
{
    auto& m = instrument();
    const int64_t id = m.get("ccmastid").toInt();
    const int64_t parent = m.get("ccparid").toInt();
    int64_t base = id;
    if (parent != 0) {
        // The parent is locked before it is read, and its state is tested again, because the list
        // it was chosen from may be out of date by the time of the save. A throw here ends the
        // save with the message.
        lockInstruments(conn, {parent});
        auto p = readInstrument(conn, parent);
        auto latest = latestAction(conn, parent);
        if (!p || p->vctype != kInward || !latest || !isPending(latest->get("actionid").toInt()))
            throw std::runtime_error("The inward instrument it is made from is no longer "
                                     "pending.");
        if (hasChild(conn, parent, id))
            throw std::runtime_error("Another instrument has been made from that inward "
                                     "instrument.");
        // The base is the start of the chain: a child of inward instrument 10 gets base 10, and an
        // instrument without a parent is its own base. A parent with no base stored gives its own
        // id.
        base = p->ccbaseid != 0 ? p->ccbaseid : p->ccmastid;
    }
    m.set("ccbaseid", base);
    auto& e = entry();
    for (int r = 0; r < e.rowCount(); ++r) {
        e.set(r, "ccmastid", id);
        e.set(r, "ccbaseid", base);
        e.set(r, "ccparnid", parent);
        e.set(r, "actionid", int64_t(0));
        e.set(r, "amt", m.get("amount"));
        // Serials count within one instrument and date, so a new row or a changed date needs a
        // fresh one. With the date unchanged the row keeps its serial and so its place in the
        // order of actions.
        if (e.isNew(r) || !(e.get(r, "dt") == e.original(r).get("dt")))
            e.set(r, "slno", nextSerial(conn, id, e.get(r, "dt").toDate()));
    }
}

bool InstrumentRecord::mayStartEdit()
{
    // The buffer holds just the entry row, so the question has to be put to the stored rows.
    if (!actedOn(session().year(), instrument().get("ccmastid").toInt()))
        return true;
    session().msgbox(kActedOn, mb::IconExclamation);
    return false;
}

bool InstrumentRecord::mayDelete()
{
    db::Connection& conn = session().year();
    const int64_t id = instrument().get("ccmastid").toInt();
    if (actedOn(conn, id)) {
        session().msgbox(kActedOnDelete, mb::IconExclamation);
        return false;
    }
    // Deleting a parent would leave the child's ccparid and ccbaseid pointing at a record that is
    // gone, so a single child is enough to refuse.
    if (hasChild(conn, id)) {
        session().msgbox(kPassedOn, mb::IconExclamation);
        return false;
    }
    return true;
}

}  // namespace vemora::vouchers::instruments
