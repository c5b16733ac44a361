/*
 * Turns a chosen instrument into an adjustment voucher with its action rows, and guards the save
 * of those rows. The choice lives in the voucher's billadd row; find() reads the instrument from
 * it and fills the block and the three CC ids. realise() then checks the block and rebuilds the
 * voucher lines and the vcctrack buffer from it. At save time insave() checks the instruments
 * again inside the transaction and gives the rows their dates and serials. The charge heads must
 * have been read with readHeads() before realise() uses them.
 */
#include "collection/Collection.h"

#include "balances/Balances.h"
#include "settings/Settings.h"
#include "types/Text.h"
#include "voucher/Accounts.h"

#include <fmt/format.h>


namespace vemora::vouchers {

const char* const kSelectCcNo = "Select the  CCNo";
const char* const kCheckNetAmount =
    "Check the Net Amount [ NetAmount = Amt - Oc - Postage - Tax - Commission ]";
const char* const kFindFirst = "Choose the instrument in CC No and press Find first.";
const char* const kCollectionCaption = "CCACTION ENTRY SCREEN";

namespace {

const Decimal kZero = Decimal::fromUnits(0, 2);

// Serves both pick lists: type 1 rows under the instrument group are the kinds, type 2 rows under
// a kind are its bill types. The skid in the ordering keeps rows with equal names in a fixed
// order.
std::vector<std::pair<int64_t, std::string>> skmastList(Session& s, int64_t type,
                                                         int64_t group)
{
    auto c = s.year().query("SELECT skid, name FROM skmast WHERE type = ? AND mastergrp = ? "
                            "ORDER BY name, skid",
                            {type, group});
    std::vector<std::pair<int64_t, std::string>> out;
    for (const auto& r : c.rows())
        out.emplace_back(r[0].toInt(), trim(r[1].toText()));
    return out;
}

}  // namespace

// A head or sub-account that is not found leaves its texts empty and the balance at 0.00. An acno
// of 0 means no sub-account, so neither the lookup nor the balance query is run for it.
SideShown describeSide(Session& s, int64_t head, int64_t acno, const Date& on)
{
    SideShown out;
    if (auto h = readAccount(s, head))
        out.head = h->account;
    if (auto a = acno ? readAccount(s, acno) : std::nullopt) {
        out.account = shortNumber(a->account);
        out.name = a->name;
        out.balance = balances::clsubbal(s, acno, on);
    }
    return out;
}

Collection::Collection(VoucherForm& form) : m_form(form)
{
    form.workspace().openView("vcctrack", "vcctrack");
}

forms::ChildSpec Collection::child()
{
    return {"vcctrack", true, "lp", "lp"};
}

void Collection::configure()
{
    m_form.source = kCollectionSource;
    m_form.kindsOffered = {kAdjustmentKind};
    m_form.para2 = kAdjustmentKind;
    m_form.config.source = kCollectionSource;
    // The callback holds `this`, so the Collection has to live as long as the form can still save.
    m_form.screenInsave = [this](db::Connection& conn) { insave(conn); };
}

// All four members are assigned even when some are 0, and the messages only report which; the
// caller decides whether to go on.
std::vector<std::string> Collection::readHeads()
{
    Session& s = m_form.session();
    auto head = [&](int64_t id) { return getdepoctrlvalue(s, id, 'N').toInt(); };
    CommissionAcHead = head(kCommissionHeadSetting);
    TaxAcHead = head(kTaxHeadSetting);
    PostageAcHead = head(kPostageHeadSetting);
    OcAcHead = head(kOtherHeadSetting);
    std::vector<std::string> missing;
    if (CommissionAcHead == 0)
        missing.push_back("Set the Commission Account Head");
    if (TaxAcHead == 0)
        missing.push_back("Set the Tax Account Head");
    if (PostageAcHead == 0)
        missing.push_back("Set the Postage Account Head");
    if (OcAcHead == 0)
        missing.push_back("Set the OtherCharge Account Head");
    return missing;
}

// With no billadd row every field reads as 0, which callers take as nothing chosen.
Value Collection::billadd(const char* field)
{
    auto& b = m_form.ebilladd();
    return b.empty() ? Value(0) : b.get(field);
}

// Without a billadd row the value is dropped silently, so a later chosen() or kind() still gives
// 0.
void Collection::setBilladd(const char* field, Value v)
{
    auto& b = m_form.ebilladd();
    if (!b.empty())
        b.set(field, std::move(v));
}

int64_t Collection::kind() { return billadd("saccode").toInt(); }
int64_t Collection::billType() { return billadd("accode").toInt(); }
int64_t Collection::chosen() { return billadd("forwid").toInt(); }
void Collection::setKind(int64_t kind) { setBilladd("saccode", kind); }
void Collection::setBillType(int64_t billtype) { setBilladd("accode", billtype); }
void Collection::choose(int64_t ccmastid) { setBilladd("forwid", ccmastid); }

std::vector<std::pair<int64_t, std::string>> Collection::kinds()
{
    return skmastList(m_form.session(), 1, kInstrumentGroup);
}

std::vector<std::pair<int64_t, std::string>> Collection::billTypes(int64_t kind)
{
    return skmastList(m_form.session(), 2, kind);
}

// Editing needs the full list, because an instrument that has been realised is no longer pending
// and would be absent from the shorter one. In add mode an unset bill type gives an empty list
// without a query.
std::vector<InstrumentItem> Collection::ccList()
{
    auto& conn = m_form.session().year();
    if (m_form.addmode())
        return billType() ? pendingInstruments(conn, billType()) : std::vector<InstrumentItem>{};
    return allInstruments(conn);
}

// Kind and bill type stay as chosen; only the instrument choice is cleared in billadd.
void Collection::newEntry()
{
    block = {};
    CCMASTID = CCBASEID = CCPARNTID = 0;
    choose(0);
}

// Settles which record counts, copies its accounts according to the kind, then works out the
// charges on its amount. Both refusals return before the block or the ids are touched, so an
// earlier result survives a failed Find.
std::optional<std::string> Collection::find()
{
    Session& s = m_form.session();
    auto& conn = s.year();
    int64_t id = chosen();
    if (id == 0)
        return std::string(kSelectCcNo);
    int64_t house = getdepoctrlvalue(s, kClearingHouseSetting, 'N').toInt();
    Instrument found;
    auto picked = readInstrument(conn, id);
    if (!picked)
        return std::string(kSelectCcNo);
    // An inward instrument that was passed on is acted on through its first child. If 10 is picked
    // and 25 is the child with ccparid 10, CCMASTID becomes 25 and CCPARNTID becomes 10, the pair
    // that realisationSteps() needs to write rows for both.
    if (picked->ccparid == 0 && kind() == kInward) {
        if (auto child = firstChild(conn, picked->ccmastid)) {
            found = *child;
        } else {
            // not passed on: nothing to take over, but the action is on this instrument
            found.ccmastid = picked->ccmastid;
            // The base id is still needed here: realise() reads the kinds of the chain through it.
            found.ccbaseid = picked->ccbaseid;
        }
    } else {
        found = *picked;
    }
    Charges c = chargesOn(s, found.amount);
    CCMASTID = found.ccmastid;
    CCBASEID = found.ccbaseid;
    CCPARNTID = found.ccparid;
    // For the two clearing kinds one side is the clearing house head from the settings and only
    // the other side comes from the instrument. The remaining kinds take both sides from the
    // instrument.
    switch (kind()) {
    case kClearingIn:
        block.crHead = house;
        block.drHead = found.draccode;
        block.drAcno = found.dracno;
        break;
    case kClearingOut:
        block.drHead = house;
        block.crHead = found.craccode;
        block.crAcno = found.cracno;
        break;
    default:
        block.drHead = found.draccode;
        block.drAcno = found.dracno;
        block.crHead = found.craccode;
        block.crAcno = found.cracno;
    }
    block.amt = found.amount;
    block.comm = c.commission;
    block.tax = c.tax;
    block.postage = c.postage;
    block.oc = c.other;
    recompute();
    return std::nullopt;
}

// An amount of 1000.00 with commission 10.00, tax 1.80, postage 5.00 and no other charge gives
// 983.20. Must run after a change to any of these amounts, or realise() refuses the block.
void Collection::recompute()
{
    block.net = netAmount(block.amt, {block.comm, block.tax, block.postage, block.oc});
}

void Collection::appendLine(int64_t prefix, int64_t head, int64_t acno, const Decimal& amount,
                            int64_t desccode)
{
    Session& s = m_form.session();
    auto& lines = m_form.vvoucher();
    auto& h = m_form.ebillmast();
    int row = lines.appendBlank();
    lines.set(row, "lp", h.get("lp"));
    lines.set(row, "vctype", h.get("vctype"));
    lines.set(row, "dt", h.get("dt"));
    lines.set(row, "pt", 1);
    lines.set(row, "accode", head);
    auto a = readAccount(s, head);
    // The sub-account is kept only when the head has sub-accounts and one was given. Otherwise
    // achead and acno are both 0 and the line stands on accode alone.
    bool sub = a && a->hassubac && acno != 0;
    lines.set(row, "achead", sub ? head : 0);
    lines.set(row, "acno", sub ? acno : 0);
    // kBy puts the amount on the debit side; any other prefix puts it on the credit side.
    lines.set(row, prefix == kBy ? "dr" : "cr", amount);
    lines.set(row, "desccode", desccode);
    setSide(lines, row, prefix);
    describe(s, lines, row);
}

// Every refusal comes before the first change to the form, so a refused call leaves the voucher
// lines and action rows as they were. Rows are only built in the buffers here; insave() repeats
// the instrument checks when they are saved.
std::optional<std::string> Collection::realise()
{
    if (!m_form.editmode())
        return std::string("Press Add or Edit before the Realisation.");
    // The lines are built from this copy, so they carry exactly the amounts checked below even if
    // a later call alters the block.
    const CollectionBlock v = block;
    // This equality is what makes the voucher balance: one debit of amt stands against credits of
    // net and the four charges.
    if (v.amt != v.net + v.oc + v.postage + v.tax + v.comm)
        return std::string(kCheckNetAmount);
    if (CCMASTID == 0)
        return std::string(kFindFirst);
    auto& conn = m_form.session().year();
    ActionIds ids{CCMASTID, CCBASEID, CCPARNTID};
    auto steps = realisationSteps(chainKinds(conn, CCBASEID), ids);
    std::vector<int64_t> touched;
    for (const auto& st : steps)
        touched.push_back(st.ccmastid);
    if (auto r = beforeEntryRefusal(conn, touched, m_form.ebillmast().get("dt").toDate()))
        return r;
    // The voucher's own rows are left out of the check by its lp, otherwise a saved realisation
    // would block its own repeat during an edit.
    if (auto r = notPendingRefusal(conn, touched, m_form.ebillmast().get("lp").toInt()))
        return r;

    m_form.chooseKind(kAdjustmentKind);
    m_form.chooseBillType(kCollectionBillType);
    auto& rows = vcctrack();
    // Old action rows, and below them the old lines, are removed first so that a second
    // realisation replaces the first and does not add to it.
    while (!rows.empty())
        rows.removeRow(0);
    auto& lines = m_form.vvoucher();
    while (!lines.empty())
        lines.removeRow(0);
    // With amt 1000.00, net 983.20, commission 10.00, tax 1.80 and postage 5.00, the debit is
    // 1000.00 and the credits add up to the same. The first two lines name each other's head as
    // desccode; a charge of zero still gets its line.
    appendLine(kBy, v.drHead, v.drAcno, v.amt, v.crHead);
    appendLine(kTo, v.crHead, v.crAcno, v.net, v.drHead);
    appendLine(kTo, CommissionAcHead, 0, v.comm, 0);
    appendLine(kTo, TaxAcHead, 0, v.tax, 0);
    appendLine(kTo, PostageAcHead, 0, v.postage, 0);
    appendLine(kTo, OcAcHead, 0, v.oc, 0);
    lines.setCurrent(0);
    for (const auto& st : steps)
        fillcctrack(st, v);
    return std::nullopt;
}

// The instrument comes from the step, since a step may act on the parent, while base and parent
// ids come from the last find() or showstatus(). The steps' order matters: serials are later given
// in row order.
void Collection::fillcctrack(const ActionStep& step, const CollectionBlock& v)
{
    auto& rows = vcctrack();
    auto& h = m_form.ebillmast();
    int r = rows.appendBlank();
    if (rows.hasField("vctype")) {  // the view's columns from the header, when it has them
        rows.set(r, "vctype", h.get("vctype"));
        rows.set(r, "billtype", h.get("billtype"));
    }
    rows.set(r, "dt", h.get("dt"));
    rows.set(r, "realisdt", h.get("dt"));
    rows.set(r, "lp", h.get("lp"));
    rows.set(r, "ccin", step.ccin);
    rows.set(r, "ccout", step.ccout);
    rows.set(r, "returnid", 0);
    rows.set(r, "actionid", step.actionid);
    rows.set(r, "rmpmodid", 0);
    rows.set(r, "remark", v.remarks);
    rows.set(r, "ccparnid", CCPARNTID);
    rows.set(r, "ccbaseid", CCBASEID);
    rows.set(r, "ccmastid", step.ccmastid);
    // A step that is not full records only the change of status, without accounts or amounts.
    if (!step.full)
        return;
    rows.set(r, "draccode", v.drHead);
    rows.set(r, "drachead", v.drHead);
    rows.set(r, "dracno", v.drAcno);
    rows.set(r, "craccode", v.crHead);
    rows.set(r, "crachead", v.crHead);
    rows.set(r, "cracno", v.crAcno);
    rows.set(r, "amt", v.amt);
    rows.set(r, "comm", v.comm);
    rows.set(r, "tax", v.tax);
    rows.set(r, "postage", v.postage);
    rows.set(r, "oc", v.oc);
    rows.set(r, "netamt", v.net);
}

// An instrument without any action row gets an empty caption and Find enabled. An open action sets
// only the caption and leaves the block alone.
StatusShown Collection::showstatus()
{
    auto& rows = vcctrack();
    if (!rows.empty() && !rows.isNew(0)) {  // a saved realisation: the instrument it acted on
        CCMASTID = rows.get(0, "ccmastid").toInt();
        CCBASEID = rows.get(0, "ccbaseid").toInt();
        CCPARNTID = rows.get(0, "ccparnid").toInt();
    }
    StatusShown out;
    auto& conn = m_form.session().year();
    int64_t id = chosen();
    auto latest = id ? latestAction(conn, id) : std::nullopt;
    if (!latest)
        return out;
    int64_t action = latest->get("actionid").toInt();
    out.caption = actionName(conn, action);
    if (!isClosed(action))
        return out;
    // A closed instrument shows what was actually posted, so the block is overwritten from its
    // latest action row and not recalculated from today's charges.
    out.findEnabled = false;
    block.drHead = latest->get("draccode").toInt();
    block.drAcno = latest->get("dracno").toInt();
    block.crHead = latest->get("craccode").toInt();
    block.crAcno = latest->get("cracno").toInt();
    block.amt = latest->get("amt").toDecimal();
    block.comm = latest->get("comm").toDecimal();
    block.tax = latest->get("tax").toDecimal();
    block.postage = latest->get("postage").toDecimal();
    block.oc = latest->get("oc").toDecimal();
    block.net = latest->get("netamt").toDecimal();
    return out;
}

void Collection::insave(db::Connection& conn)
{
    auto& rows = vcctrack();
    auto& h = m_form.ebillmast();
    const Date dt = h.get("dt").toDate();
    const int64_t lp = h.get("lp").toInt();
    std::vector<int64_t> fresh, dated;  // rows written, and rows written or moved to `dt`
    for (int r = 0; r < rows.rowCount(); ++r) {
        const int64_t id = rows.get(r, "ccmastid").toInt();
        if (rows.isNew(r))
            fresh.push_back(id);
        // New rows, and saved rows whose date differs from the header, need the entry date check.
        // A saved row with an unchanged date lands in neither list.
        if (rows.isNew(r) || rows.get(r, "dt").toDate() != dt)
            dated.push_back(id);
    }
    // Checks go first: they take the instrument locks under which dateActionRows() reads the
    // highest serials.
    requireActionable(conn, fresh, dated, dt, lp);
    dateActionRows(conn, rows, dt);
}

}  // namespace vemora::vouchers
