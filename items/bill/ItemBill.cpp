/*
 * Drives one item bill on top of a VoucherForm. The constructor hangs the bill's own steps on the
 * form's callbacks, open() sets the kind and loads the bill, and clickAdd and clickEdit wrap the
 * form's buttons to keep the bill type state in step. Header, lines and terms live in the form's
 * buffers, so most methods read and write there and keep little themselves. On save, saveChecks
 * recalculates the lines, makes the screen's checks and then hands over to the posting slot.
 */
#include "bill/ItemBill.h"

#include "balances/Balances.h"
#include "bill/StockHelpers.h"
#include "bill/Terms.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::items {

const char* const kSalesBill = "SALES BILL ";
const char* const kClickTerms = "Please click term details ";
const char* const kSelectBranch = "please select the Branch";
const char* const kBlankEntry = "Blank Entry   Retry....!";
const char* const kBalanceNotice = "BALANCE :";

ItemBillSettings readItemBillSettings(Session& s)
{
    ItemBillSettings t;
    t.kannadaNarration = settingOn(s, 1515);
    // Reads the other way round: zero, also what a missing row gives, keeps the hold on.
    t.holdOnNegative = settingNumber(s, 1522).isZero();
    if (auto v = settingIfPresent(s, 1604))
        t.sliplanguage = v->wholePart();
    t.salesRateOpen = settingOn(s, 1703);
    t.toBranchFixed = settingOn(s, 1744);
    t.refuseBlank = settingOn(s, 1756);
    t.bagsAndBatch = settingOn(s, 1757);
    t.plainHeadOpens = settingOn(s, 1758);
    t.negativeMessageOff = !settingNumber(s, 1768).isZero();
    return t;
}

// Members are built in the order the class declares them, so rules must stay declared above
// m_lines, which receives it here. An already open vtran buffer is reused rather than opened
// again.
ItemBill::ItemBill(VoucherForm& form, ItemBillHandoffs handoffs)
    : m_form(form), m_handoffs(std::move(handoffs)),
      m_lines(form.session(), form.ebillmast(),
              form.workspace().has("vtran") ? form.workspace().buffer("vtran")
                                            : form.workspace().openView("vtran", "vtran"),
              rules)
{
    auto& ws = form.workspace();
    if (!ws.has("vterms"))
        ws.openView("vterms", "vterms");
    // Matched by alias, so a form already configured with these child rows does not get them
    // twice.
    for (auto& c : children()) {
        bool known = false;
        for (const auto& have : form.config.children)
            known = known || have.alias == c.alias;
        if (!known)
            form.config.children.push_back(c);
    }
    form.validatedrcr = true;
    form.linesRequired = false;
    // These callbacks capture this: the bill must stay at the same address for as long as the form
    // can call them.
    form.screenChecks = [this] { return saveChecks(); };
    form.onBillTypeChosen = [this](int64_t skid) { billTypeChosen(skid); };
    form.onRefreshed = [this] { refreshRules(); };
    form.onWrites = [this](db::Connection& conn) {
        // Calling an empty std::function throws, so an unfilled slot has to be tested first.
        if (m_handoffs.stockRows)
            m_handoffs.stockRows(conn, *this);
    };
    form.onDelete = [this](db::Connection& conn) {
        conn.execute("DELETE FROM itemtran WHERE lp = ? AND mrk = 'H'", {header().get("lp")});
    };
}

std::vector<forms::ChildSpec> ItemBill::children()
{
    return {{"vtran", true, "itcode", ""}, {"vterms", true, "amt", ""}};
}

void ItemBill::open(const Value& lp, const Value& kindArg, const Value& source)
{
    int64_t k = kindArg.toInt();
    if (k == 0) {
        session().note(kSalesBill);
        k = kSale;
    }
    vctype = k;
    // An unlisted kind keeps its own number in vctype but takes side, source and the rest from the
    // sale row.
    const BillKind& bk = billKind(k);
    salespurch = bk.side;
    opening = isOpeningSource(source.toInt());
    // An opening entry keeps the source it was given: 507 stays 507 and later gets elinkno 6,
    // where a plain sale gets 144 and 0.
    m_form.source = opening ? source.toInt() : bk.source;
    m_form.kindsOffered = {k};
    m_form.para2 = k;
    settings = readItemBillSettings(session());
    rules.kind = k;
    rules.side = salespurch;
    rules.salesRateOpen = settings.salesRateOpen;
    rules.negativeMessageOff = settings.negativeMessageOff;
    rules.holdOnNegative = settings.holdOnNegative;
    // Kind, source and rules are set before this, so a callback that runs during loading already
    // sees them. The bill type rules are read afterwards, from the loaded header.
    m_form.Init(lp);
    m_form.elinkno = opening ? kOpeningElink : 0;
    m_form.validatedrcr = true;
    refreshRules();
}

void ItemBill::refreshRules()
{
    auto& h = header();
    rules.adding = m_form.addmode();
    if (h.empty())
        return;
    readBillType(session(), h.get("billtype").toInt(), rules);
    int64_t loc = session()
                      .year()
                      .scalar("SELECT location FROM skmast WHERE skid = ?", {h.get("billtype")})
                      .toInt();
    branchLocked = loc != 0;
    // Outside editing the last choice is forgotten. The marker is -1 because 0 is a real value
    // here, a bill without a bill type, and billTypeChosen(0) must still count as new.
    if (!m_form.editmode()) {
        billTypeFixed = false;
        m_appliedBillType = -1;
    }
}

void ItemBill::beforeAdd()
{
    // While editing, the same button saves, and the bill's state must survive that. For a new bill
    // the reset comes before the form's own Add, so a bill type chosen during it is not mistaken
    // for one already applied.
    if (m_form.editmode())
        return;
    billTypeFixed = false;
    m_appliedBillType = -1;
    beforetermtot = Decimal::fromUnits(0, 2);
    rules.adding = true;
}

void ItemBill::afterAdd(bool started)
{
    rules.adding = m_form.addmode();
    if (!started)
        return;
    if (header().get("billtype").toInt() == 0)
        billTypeChosen(0);  // a kind without bill types still gets its blank term row
    // the class gives a new bill the branch of the last; a bill type may fix it
    int64_t location = session()
                           .year()
                           .scalar("SELECT location FROM skmast WHERE skid = ?",
                                   {header().get("billtype")})
                           .toInt();
    if (location != 0)
        header().set("subbranch", location);
    if (vtran().empty())
        vtran().appendBlank();  // the line the clerk types first
}

bool ItemBill::clickAdd()
{
    // Noted before the click, because the click changes the mode. Only a press that began outside
    // editing and ended in add mode sets up a new bill.
    bool starting = !m_form.editmode();
    beforeAdd();
    bool done = m_form.clickAdd();
    afterAdd(starting && done && m_form.addmode());
    return done;
}

bool ItemBill::clickEdit()
{
    bool starting = !m_form.editmode();
    bool done = m_form.clickEdit();
    if (done && starting && m_form.editmode())
        editStarted();
    rules.adding = m_form.addmode();
    return done;
}

void ItemBill::editStarted()
{
    refreshRules();
    rules.adding = false;
    // Stops billTypeChosen from replacing the stored party, branch and sales head with the bill
    // type's defaults. It comes after refreshRules, which clears the flag when the form is not in
    // edit mode.
    billTypeFixed = true;
    m_appliedBillType = header().get("billtype").toInt();
    if (vtran().empty())
        vtran().appendBlank();
}

void ItemBill::billTypeChosen(int64_t skid)
{
    // Choosing the same bill type again does nothing, so terms the clerk has already changed are
    // not loaded afresh.
    if (!m_form.editmode() || billTypeFixed || skid == m_appliedBillType)
        return;
    m_appliedBillType = skid;
    auto& s = session();
    auto& h = header();
    readBillType(s, skid, rules);
    auto c = s.year().query("SELECT location, accode, salaccode FROM skmast WHERE skid = ?",
                            {skid});
    int64_t location = c.empty() ? 0 : c.at(0, 0).toInt();
    int64_t party = c.empty() ? 0 : c.at(0, 1).toInt();
    branchLocked = location != 0;
    if (branchLocked)
        h.set("subbranch", location);
    // A bill type without a party leaves the header's party alone. With one, it is applied as not
    // chosen by the clerk, which keeps a sub-account under a head that has sub-accounts.
    if (party != 0) {
        h.set("accode", party);
        applyParty(party, false);
    }
    h.set("desccode", c.empty() ? 0 : c.at(0, 2).toInt());
    // Default terms replace the term rows of a new bill only; the old terms total is cleared
    // before the lines are recalculated.
    if (m_form.addmode()) {
        loadDefaultTerms(s, vterms(), skid);
        h.set("termtot", Decimal::fromUnits(0, 2));
        m_lines.calc();
    }
}

ItemBill::Head ItemBill::headOf(int64_t head)
{
    // An account that is not found keeps 0 and 0, which the callers treat as a plain head.
    Head out;
    auto c = session().year().query("SELECT hassubac, linksub FROM acmast WHERE accode = ?",
                                    {head});
    if (!c.empty()) {
        out.hassubac = c.at(0, 0).toInt();
        out.linksub = c.at(0, 1).toInt();
    }
    return out;
}

PartyBoxes ItemBill::applyParty(int64_t head, bool chosen)
{
    auto& h = header();
    Head hd = headOf(head);
    PartyBoxes b;
    // Three cases. A head with sub-accounts becomes the account head itself, and the clerk goes
    // straight to the sub-account. A plain head, with neither sub-accounts nor a link, opens or
    // closes both boxes by setting 1758. Any other head, such as hassubac 0 with linksub 7,
    // changes nothing in the header and leaves both boxes open.
    if (hd.hassubac == 1) {
        h.set("achead", head);
        if (chosen) {
            h.set("acno", 0);
            ebilladd().set("name", "");
        }
        b.headBox = false;
        b.focus = "Subno1";
    } else if (hd.hassubac == 0 && hd.linksub == 0) {
        // With the boxes closed, a leftover account head or sub-account could not be seen, so both
        // are cleared; with them open, only the clerk's own choice clears them.
        if (chosen || !settings.plainHeadOpens) {
            h.set("achead", 0);
            h.set("acno", 0);
        }
        b.headBox = b.subBox = settings.plainHeadOpens;
        b.focus = settings.plainHeadOpens ? "combohead" : "name";
    } else {
        b.focus = "combohead";
    }
    return b;
}

PartyBoxes ItemBill::partyBoxes()
{
    Head hd = headOf(header().get("accode").toInt());
    PartyBoxes b;
    if (hd.hassubac == 1)
        b.headBox = false;
    else if (hd.hassubac == 0 && hd.linksub == 0)
        b.headBox = b.subBox = settings.plainHeadOpens;
    // A sub-account can be picked only under an account head, so the box stays shut while achead
    // is 0.
    b.subBox = b.subBox && header().get("achead").toInt() != 0;
    return b;
}

PartyBoxes ItemBill::partyHeadChosen(int64_t head)
{
    header().set("accode", head);
    return applyParty(head, true);
}

bool ItemBill::nameOpen()
{
    int64_t acno = header().get("acno").toInt();
    if (acno == 0)
        return true;
    return session()
               .year()
               .scalar("SELECT expand FROM acmast WHERE accode = ?", {acno})
               .toInt()
           == 1;
}

void ItemBill::subAccountLeft(int64_t acno)
{
    // Leaving the box empty keeps the earlier sub-account and party name.
    if (acno == 0)
        return;
    auto& s = session();
    header().set("acno", acno);
    Value name = s.year().scalar("SELECT name FROM acmast WHERE accode = ?", {acno});
    ebilladd().set("name", trim(name.toText()));
    // The balance is right-aligned in 12 places, so 150.50 follows the caption after six spaces.
    s.note(fmt::format("{}{:>12}", kBalanceNotice, balances::subbal(s, acno).toString(2)));
}

void ItemBill::loadStock()
{
    if (!m_form.addmode() || vctype == kSale || vctype == kPurchase)
        return;
    auto& s = session();
    auto& h = header();
    auto& l = vtran();
    // Goes from the last row up, so a removal does not shift the rows still to be removed.
    for (int r = l.rowCount() - 1; r >= 0; --r)
        l.removeRow(r);
    db::Cursor& st = m_form.workspace().cursor("STPOINT");
    st = itemslsman(s, h.get("subbranch").toInt(), h.get("dt").toDate(), 1);
    // Every kind's lines take the listed stock out: an "S" line takes out what it holds, a
    // "P" line (return, transfer in, stock journal) takes it out when negated.
    const bool negate = salespurch == 'P';
    for (int i = 0; i < st.rowCount(); ++i) {
        int r = l.appendBlank();
        Decimal qty = st.at(i, "BAL").toDecimal(), value = st.at(i, "amt").toDecimal();
        // Quantity and value change sign together, so the rate stays positive: stock of 10 worth
        // 250 becomes -10 and -250, at a rate of 25.
        if (negate) {
            qty = -qty;
            value = -value;
        }
        l.set(r, "itcode", st.at(i, "ITCODE"));
        l.set(r, "citcode", trim(st.at(i, "citcode").toText()));
        l.set(r, "itname", trim(st.at(i, "ITNAME").toText()));
        l.set(r, "qty", qty);
        l.set(r, "strqty", numberText(qty, 12));
        l.set(r, "amount", value);
        // Without a quantity there is nothing to divide by; the line keeps its amount and its rate
        // fields are left unset.
        if (!qty.isZero()) {
            Decimal rate = value.divided(qty, 3, Rounding::HalfAwayFromZero);
            l.set(r, "rate", rate);
            l.set(r, "strrate", numberText(rate, 12));
            l.set(r, "smanrate", rate);
        }
        l.set(r, "smanamt", value);
    }
    m_lines.repcost();
}

void ItemBill::termsOpened()
{
    // Remembers the amount the terms were worked out on; saveChecks compares it with the amount at
    // saving.
    beforetermtot = header().get("amtandvat").toDecimal();
    computeTerms(vterms(), beforetermtot);
}

void ItemBill::termsClosed()
{
    auto& h = header();
    TermTotals t = termTotals(vterms(), h.get("amtandvat").toDecimal(),
                              h.get("roundof").toDecimal());
    h.set("termtot", t.termtot);
    h.set("netamt", t.netamt);
}

std::optional<Refusal> ItemBill::saveChecks()
{
    auto& s = session();
    auto& h = header();
    // Must come first, as the checks below read header totals that have to match the lines as they
    // now stand.
    m_lines.calc();
    std::vector<std::string> focus;
    Decimal withVat = h.get("amtandvat").toDecimal();
    // Terms opened at 1000.00 and a bill now at 1200.00 stop the save if the terms total is 50.00,
    // but not if it is zero. A remembered amount of zero, as on a new bill, skips the check.
    if (!beforetermtot.isZero() && beforetermtot != withVat
        && !h.get("termtot").toDecimal().isZero()) {
        s.note(kClickTerms);
        focus.push_back("termtot");
    }
    if (h.get("subbranch").toInt() == 0) {
        s.msgbox(kSelectBranch);
        focus.push_back("subbranch");
    }
    if (settings.refuseBlank && h.get("netamt").toDecimal().isZero()) {
        s.msgbox(kBlankEntry);
        focus.push_back("vtran");
    }
    // All the checks run before the save is refused, so the clerk sees each message at once.
    // Earlier fields get the focus in turn and the last goes back with the refusal: with terms and
    // blank entry both failing, termtot is focused here and vtran is returned.
    if (!focus.empty()) {
        for (size_t i = 0; i + 1 < focus.size(); ++i)
            m_form.focusField(focus[i]);
        return Refusal{"", "", focus.back()};
    }
    // Reached only when the screen's checks have passed; a refusal from posting goes back to the
    // form unchanged.
    if (m_handoffs.posting)
        return m_handoffs.posting(*this);
    return std::nullopt;
}

}  // namespace vemora::items
