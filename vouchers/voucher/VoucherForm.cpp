/*
 * Runs voucher entry on top of the record toolbar: it opens the header, line and narration
 * buffers, fills a new voucher, checks one before it is saved and completes its rows for the save.
 * addorsave works before and after the toolbar's default action, insave prepares the rows for
 * writing, saveFailed undoes that, and navrefreshed follows the record shown. The workspace
 * buffers are the state these steps share, beside the bill type list and the values kept from the
 * last saved voucher. attach must come before Init and the clicks, which need the toolbar.
 */
#include "voucher/VoucherForm.h"

#include "types/Text.h"
#include "library/NumberSeries.h"
#include "voucher/Accounts.h"
#include "voucher/Cheques.h"
#include "voucher/VoucherOrder.h"

#include <fmt/format.h>

namespace vemora::vouchers {

const char* const kEntryRestricted = "Entry Restricted for dt lesser than or equal to ";
const char* const kManagerOnlyEdit = "Manager only can Edit the record,Please contact Manager..";
const char* const kEditTitle = "Editing..";
const char* const kNoDeletePermission =
    "U don't have permission to delete,Please contact Manager..";
const char* const kDeleteTitle = "Delete..";
const char* const kNoLines = "Enter the lines of the voucher.";
const char* const kNoAmount = "The voucher has no amount: enter the amounts of its lines.";

namespace {

constexpr int64_t kHeadOffice = 25;

std::string focusOnLine(int row, const std::string& field)
{
    return fmt::format("vvoucher:{}:{}", row, field);
}

}  // namespace

std::string notAvailable(const std::string& what)
{
    return what + " is not available yet.";
}

VoucherForm::VoucherForm(forms::Workspace& ws, VoucherHandoffs handoffs)
    : m_ws(ws), m_handoffs(std::move(handoffs))
{
    // The aliases opened here are the ones config names below as master and children, so a renamed
    // alias must change in both places.
    ws.open("ebillmast", "billmast");
    ws.openView("vvoucher", "vvoucher");
    ws.open("enar", "nar");
    ws.open("ebilladd", "billadd");
    ws.open("vvorem", "vorem");
    config.masterAlias = "ebillmast";
    config.keyField = "lp";
    config.screenChecksRights = true;  // editRefusal and deleteRefusal
    config.children = {{"vvoucher", true, "accode", ""},
                       {"enar", false, "", ""},
                       {"ebilladd", false, "", ""},
                       {"vvorem", true, "acno", ""}};
    settings = readVoucherSettings(session());
}

void VoucherForm::attach(forms::RecordToolbar& bar)
{
    m_bar = &bar;
}

void VoucherForm::Init(const Value& lp, const Value& second)
{
    (void)second;
    settings = readVoucherSettings(session());
    m_billTypesFor.reset();  // the lists are read again when the screen opens again
    elinkno = 0;
    auto& c = m_bar->config();
    c.masterTerms = {{"source", source}};
    c.masterKeys = nullptr;
    c.alsoKey = Value();
    m_bar->Init();
    int64_t key = lp.toInt();
    if (key == 0)
        return;
    if (m_bar->seek(Value(key)))
        return;
    // a voucher of another screen (the loan ledger card opens them here): it joins the rows
    c.alsoKey = Value(key);
    m_bar->Init();
    m_bar->seek(Value(key));
}

std::vector<std::pair<int64_t, std::string>> VoucherForm::kinds()
{
    std::vector<std::pair<int64_t, std::string>> out;
    for (int64_t k : kindsOffered) {
        Value name = session().year().scalar(
            "SELECT name FROM skmast WHERE skid = ? AND type = 1", {k});
        if (!name.isNull())
            out.emplace_back(k, trim(name.toText()));
    }
    return out;
}

void VoucherForm::loadBillTypes(int64_t kind)
{
    // the same kind's list again (every voucher shown or added asks for it)
    if (m_billTypesFor && *m_billTypesFor == std::pair{kind, BILLTYPEID}) {
        VMASTERGRP = m_kindGroup;
        return;
    }
    auto& s = session();
    // Two different links: the kind's own mastergrp becomes VMASTERGRP, while the bill types below
    // are those whose mastergrp holds the kind's skid.
    VMASTERGRP =
        s.year().scalar("SELECT mastergrp FROM skmast WHERE skid = ?", {kind}).toInt();
    std::string sql = "SELECT name, skid, noid, salaccode, accode, link, location FROM skmast "
                      "WHERE type = 2 AND mastergrp = ?";
    db::Params params{kind};
    // A fixed bill type overrides the hidden ones: with BILLTYPEID set, hiddenBillTypes is not
    // consulted.
    if (BILLTYPEID != 0) {
        sql += " AND skid = ?";
        params.push_back(BILLTYPEID);
    } else {
        for (int64_t hidden : hiddenBillTypes) {
            sql += " AND skid <> ?";
            params.push_back(hidden);
        }
    }
    auto c = s.year().query(sql + " ORDER BY name, skid", params);
    m_billTypes.clear();
    db::Cursor& cursor = m_ws.cursor("VCHTYPE");
    cursor = db::Cursor({"NAME", "SKID", "NOID", "SALACCODE", "ACCODE", "LINK", "location"});
    for (const auto& r : c.rows()) {
        BillType b;
        b.name = trim(r[0].toText());
        b.skid = r[1].toInt();
        b.noid = r[2].toInt();
        b.salaccode = r[3].toInt();
        b.accode = r[4].toInt();
        b.link = r[5].toInt();
        b.location = r[6].toInt();
        m_billTypes.push_back(b);
        cursor.append({b.name, b.skid, b.noid, b.salaccode, b.accode, b.link, b.location});
    }
    m_billTypesFor = std::pair{kind, BILLTYPEID};
    m_kindGroup = VMASTERGRP;
}

void VoucherForm::chooseKind(int64_t kind)
{
    loadBillTypes(kind);
    auto& h = ebillmast();
    if (h.empty())
        return;
    h.set("vctype", kind);
    int64_t chosen = h.get("billtype").toInt();
    bool inList = false;
    for (const auto& b : m_billTypes)
        inList = inList || b.skid == chosen;
    // A bill type of another kind cannot stay, so the screen's choice or the first of the list
    // replaces it, or 0 when the list is empty. In an edit a listed type is left untouched, and
    // with it noid, so that insave does not see a changed series and take a new number.
    if (!inList)
        chooseBillType(m_billTypes.empty() ? 0
                       : firstBillType      ? firstBillType(m_billTypes)
                                            : m_billTypes.front().skid);
    else if (addmode())
        chooseBillType(chosen);  // kept from the last voucher: its series comes with it
}

// Sets the bill type together with its number series. A bill type whose noid is 0 uses its skid:
// skid 12 with noid 0 gives series 12, with noid 5 series 5. A skid not in the loaded list gives
// 0, so the list of the kind must be loaded first.
void VoucherForm::chooseBillType(int64_t skid)
{
    auto& h = ebillmast();
    if (h.empty())
        return;
    int64_t noid = 0;
    for (const auto& b : m_billTypes)
        if (b.skid == skid)
            noid = b.noid ? b.noid : b.skid;
    h.set("billtype", skid);
    h.set("noid", noid);
    if (onBillTypeChosen)
        onBillTypeChosen(skid);
}

bool VoucherForm::kindEnabled() const
{
    if (!m_bar || !m_bar->editmode())
        return false;
    return m_bar->addmode() || settings.enable_vtype_while_edit != 0;
}

std::string VoucherForm::shownNumber() const
{
    // The cast is needed because ebillmast() is not const; the header is only read. Blanks are
    // dropped everywhere, inside the number too.
    auto& h = const_cast<VoucherForm*>(this)->ebillmast();
    if (h.empty())
        return {};
    std::string out;
    for (char ch : h.get("no").toText())
        if (ch != ' ')
            out += ch;
    return out;
}

std::string VoucherForm::savedCaption(const Value& key)
{
    (void)key;
    return "Voucher No. " + shownNumber();
}

void VoucherForm::refuse(const Refusal& r)
{
    if (!r.message.empty())  // an empty message: the screen has told the clerk itself
        session().msgbox(r.message, 0, r.title);
    if (!r.focus.empty())
        focusField(r.focus);
}

// The lock date itself is locked: with a lock of 31/03 a voucher of 31/03 is refused and one of
// 01/04 passes. An empty lock date or voucher date refuses nothing.
std::optional<Refusal> VoucherForm::lockRefusal(const Date& dt) const
{
    const Date& lock = settings.daddlockdt;
    if (lock.isEmpty() || dt.isEmpty() || lock < dt)
        return std::nullopt;
    return Refusal{kEntryRestricted + lock.toDmy(), "", "dt"};
}

// Returns the first reason against saving, or nothing when the voucher may be written. The order
// matters: the date is known to be filled before it is compared, the lines are checked before they
// are summed, and the clerk is asked to confirm only when everything else has passed.
std::optional<Refusal> VoucherForm::saveRefusal()
{
    if (screenChecks)
        if (auto r = screenChecks())
            return r;
    auto& s = session();
    auto& h = ebillmast();
    Date dt = h.get("dt").toDate();
    if (dt.isEmpty())
        return Refusal{"Enter the date of the voucher.", "", "dt"};
    Date from = s.yearStart(), to = s.yearEnd();
    if (!from.isEmpty() && !to.isEmpty() && (dt < from || to < dt))
        return Refusal{fmt::format("The date of the voucher must lie in the financial year, {} "
                                   "to {}.",
                                   from.toDmy(), to.toDmy()),
                       "", "dt"};
    if (auto r = lockRefusal(dt))
        return r;
    // The date as stored is tested as well, otherwise a voucher of a locked period could be
    // changed by giving it a later date.
    if (!addmode())
        if (auto r = lockRefusal(h.original(h.current()).get("dt").toDate()))
            return r;
    if (h.get("billtype").toInt() == 0)
        return Refusal{"Choose the bill type of the voucher.", "", "billtype"};
    auto& lines = vvoucher();
    if (auto line = checkLines(s, lines))
        return Refusal{line->message, "", focusOnLine(line->row, line->field)};
    if (auto cheque = stoppedChequeRefusal(s, lines))
        return Refusal{cheque->message, "Stop Payment", focusOnLine(cheque->row, "acno")};
    bool any = false;
    for (int r = 0; r < lines.rowCount(); ++r)
        any = any || counted(lines, r);
    if (!any && linesRequired)
        return Refusal{kNoLines, "", focusOnLine(0, "accode")};
    Totals t = totals();
    if (any && t.dr.isZero() && t.cr.isZero())  // every amount left out or refused
        return Refusal{kNoAmount, "", focusOnLine(0, "dr")};
    // The sides must agree while validatedrcr is unset; setting it turns the test off. Debits of
    // 500.00 against credits of 450.00 are refused with a difference of 50.00. The focus goes to
    // the last row, or to row 0 when there are none.
    if (!validatedrcr && !t.balanced())
        return Refusal{fmt::format("The debits ({}) and the credits ({}) of the voucher differ by "
                                   "{}: they must agree.",
                                   t.dr.toIndian(), t.cr.toIndian(),
                                   t.difference().abs().toIndian()),
                       "", focusOnLine(std::max(lines.rowCount() - 1, 0), "dr")};
    if (confirmSave && !confirmSave())
        return Refusal{"", "", ""};  // the clerk said no: the voucher stays as typed
    return std::nullopt;
}

std::optional<Refusal> VoucherForm::userLockRefusal(const char* action)
{
    if (session().isManager() || !m_bar)
        return std::nullopt;
    std::string owner = m_bar->lockedBy();
    if (owner.empty())
        return std::nullopt;
    return Refusal{"This record is locked by " + owner + "; only that user may " + action
                       + " it.",
                   "", ""};
}

// Shared test for editing and deleting. A manager passes the right and the user lock, but the date
// lock holds for managers too. With no voucher shown nothing is refused here; the clicks stop on
// that case themselves.
std::optional<Refusal> VoucherForm::changeRefusal(bool right, Refusal noRight,
                                                   const char* action)
{
    if (!session().isManager() && !right)
        return noRight;
    auto& h = ebillmast();
    if (h.empty())
        return std::nullopt;
    if (auto r = userLockRefusal(action))
        return r;
    if (auto r = lockRefusal(h.get("dt").toDate()))
        return Refusal{r->message, "", ""};
    return std::nullopt;
}

std::optional<Refusal> VoucherForm::editRefusal()
{
    return changeRefusal(session().mayEdit(), {kManagerOnlyEdit, kEditTitle, ""}, "edit");
}

std::optional<Refusal> VoucherForm::deleteRefusal()
{
    return changeRefusal(session().mayDelete(), {kNoDeletePermission, kDeleteTitle, ""},
                         "delete");
}

bool VoucherForm::clickAdd()
{
    return m_bar->clickAdd();
}

bool VoucherForm::clickEdit()
{
    // The rights are tested only when the click may start an edit; in edit mode the same click
    // goes straight on to the toolbar.
    if (!m_bar->editmode()) {
        if (ebillmast().empty())
            return false;
        if (auto r = editRefusal()) {
            refuse(*r);
            return false;
        }
    }
    bool wasEditing = m_bar->editmode();
    if (!m_bar->clickEdit())
        return false;
    if (!wasEditing && m_bar->editmode()) {
        loadBillTypes(ebillmast().get("vctype").toInt());
        hold = ebillmast().get("elink").toInt() == kHeldElink;
    }
    return true;
}

bool VoucherForm::clickDelete()
{
    if (m_bar->editmode() || ebillmast().empty())
        return false;
    if (auto r = deleteRefusal()) {
        refuse(*r);
        return false;
    }
    return m_bar->clickDelete();
}

void VoucherForm::print()
{
    if (m_bar->editmode() || ebillmast().empty())
        return;
    if (!m_handoffs.printSlip) {
        session().msgbox(notAvailable("The slip printing"), mb::IconInformation);
        return;
    }
    m_handoffs.printSlip(*this);
}

// Hands the new voucher to the program behind a template. Nothing happens outside add mode, and a
// number without a case gets the same message as a case whose slot is empty. What the slots return
// is not used here.
void VoucherForm::runTemplate(int64_t id)
{
    if (!addmode() || id == 0)
        return;
    Date dt = ebillmast().get("dt").toDate();
    auto missing = [&] {
        session().msgbox(notAvailable(fmt::format("The template {}", id)), mb::IconInformation);
    };
    switch (id) {
    case 1825:
    case 1826:
        if (!m_handoffs.templateProgram)
            return missing();
        m_handoffs.templateProgram(*this, id);
        return;
    case 1810:
    case 1829:
    case 1837:
        if (!m_handoffs.clubauto)
            return missing();
        m_handoffs.clubauto(*this, dt, id);
        return;
    case 1830:
        if (!m_handoffs.divitransfer)
            return missing();
        m_handoffs.divitransfer(*this, dt);
        return;
    case 1999:
        if (!m_handoffs.paydmdadj)
            return missing();
        m_handoffs.paydmdadj(*this, dt);
        return;
    case kDepositToLoanItem:
        if (!m_handoffs.lastoloan)
            return missing();
        m_handoffs.lastoloan(*this, dt);
        return;
    case kMinimumBalanceItem:
        if (!m_handoffs.sbminbalpenal)
            return missing();
        m_handoffs.sbminbalpenal(*this, dt);
        return;
    default:
        return missing();
    }
}

// Fills the header of a voucher just added. With speedentry the date, kind, bill type and branch
// of the last saved voucher carry over. Where there is no last value the date falls back to today,
// and the kind to para2 and then to the first kind offered.
void VoucherForm::newVoucherDefaults()
{
    auto& h = ebillmast();
    h.set("dt", speedentry && !m_lastDate.isEmpty() ? m_lastDate : session().today());
    h.set("source", source);
    h.set("elink", elinkno);
    int64_t kind = speedentry && m_lastKind ? m_lastKind : para2;
    if (kind == 0 && !kindsOffered.empty())
        kind = kindsOffered.front();
    // Set before chooseKind, which keeps a bill type it finds in the kind's list and would
    // otherwise put the default one in.
    if (speedentry && m_lastBillType)
        h.set("billtype", m_lastBillType);
    chooseKind(kind);
    // Worked out after chooseKind, since the location depends on the bill type finally chosen.
    int64_t location = kHeadOffice;
    for (const auto& b : m_billTypes)
        if (b.skid == h.get("billtype").toInt() && b.location != 0)
            location = b.location;
    h.set("location", location);
    h.set("subbranch", speedentry ? m_lastBranch : 0);
    hold = false;
    number.clear();
    tag.clear();
    gridrowno = 0;
    vvoucher().appendBlank();
    vvoucher().setCurrent(0);
}

bool VoucherForm::cloneFrom(int64_t lp)
{
    if (!addmode() || lp == 0)
        return false;
    db::Connection& conn = session().year();
    forms::EditBuffer stored("clonelines", vvoucher().table());
    stored.load(conn, {{"lp", lp}}, {"id"});
    // Checked before any line is removed, so an lp without lines leaves the typed ones as they
    // are.
    if (stored.empty())
        return false;
    auto& lines = vvoucher();
    // From the last row down, so that a removal does not shift the rows still to be removed.
    for (int row = lines.rowCount() - 1; row >= 0; --row)
        lines.removeRow(row);
    // the parts a clerk types; the cheque number belongs to one instrument and is not copied
    static const char* const copied[] = {"accode", "achead",  "acno",    "prefix", "dr",
                                         "cr",     "remarks", "kremarks"};
    for (int from = 0; from < stored.rowCount(); ++from) {
        int row = lines.appendBlank();
        for (const char* field : copied)
            lines.set(row, field, stored.get(from, field));
        describe(session(), lines, row);
    }
    lines.appendBlank();
    lines.setCurrent(0);
    forms::EditBuffer nar("clonenar", enar().table());
    nar.load(conn, {{"lp", lp}});
    if (!nar.empty() && !enar().empty())
        for (const char* field : {"naration", "enaration", "knaration"})
            enar().set(field, nar.get(field));
    return true;
}

void VoucherForm::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEBEFORE") {
        if (!m_bar->editmode())
            return;
        if (auto r = saveRefusal()) {
            refuse(*r);
            m_bar->mdodefaultok = false;
            return;
        }
        auto& h = ebillmast();
        // The lp is drawn after the checks, so a refused voucher uses up none. One already set is
        // kept, which lets a second try after a failed save go on with the same lp. When the
        // counter fails, the save is stopped.
        try {
            if (m_bar->addmode() && h.get("lp").toInt() == 0)
                h.set("lp", m_ids.next(session()));
        } catch (const CounterError& e) {
            session().msgbox(e.what(), mb::IconExclamation);
            m_bar->mdodefaultok = false;
        }
        return;
    }
    if (phase != "ADDORSAVEAFTER")
        return;
    if (m_bar->addmode()) {
        newVoucherDefaults();
        return;
    }
    auto& h = ebillmast();  // just saved: what the next new voucher takes
    m_lastDate = h.get("dt").toDate();
    m_lastKind = h.get("vctype").toInt();
    m_lastBillType = h.get("billtype").toInt();
    m_lastBranch = h.get("subbranch").toInt();
}

// Completes header and lines before they are written, in an order that counts: snapshot, number,
// elink and totals come first, then the lines are given the header's values, the series is
// updated, and the screen's own hook runs last on the finished rows.
void VoucherForm::insave(db::Connection& conn)
{
    auto& s = session();
    auto& h = ebillmast();
    auto& lines = vvoucher();
    // Taken before the first change, since saveFailed puts back exactly these values.
    m_snapshot = Snapshot{h.row(h.current()), {}};
    for (int r = 0; r < lines.rowCount(); ++r)
        m_snapshot->lines.push_back(lines.row(r));

    bool isNew = m_bar->addmode();
    const schema::Row& read = h.original(h.current());
    int64_t noid = h.get("noid").toInt();
    // An edit keeps its number unless its series changed. A new voucher passes on the typed
    // number; an edit passes an empty text and the voucher's lp instead.
    bool numberGiven = isNew || noid != read.get("noid").toInt();
    if (numberGiven) {
        int width = h.table().field("no")->width;
        NumberParts parts = takeNumber(s, isNew ? number : std::string(), noid, width,
                                       NumberedTable::Vouchers, isNew ? Value() : h.get("lp"));
        h.set("pfix", parts.pfix);
        h.set("vcno", parts.vcno);
        h.set("sfix", parts.sfix);
        h.set("no", parts.text());
    }
    Date dt = h.get("dt").toDate();
    // aclp follows the date: an edit takes a new one only when the date changed.
    if (isNew || !(dt == read.get("dt").toDate()))
        h.set("aclp", nextAclp(conn, dt));
    int64_t elink = hold ? kHeldElink : elinkno;
    h.set("elink", elink);
    Totals t;
    for (int r = 0; r < lines.rowCount(); ++r)
        if (counted(lines, r)) {
            t.dr += lines.get(r, "dr").toDecimal();
            t.cr += lines.get(r, "cr").toDecimal();
        }
    h.set("totdebit", t.dr);
    h.set("totcredit", t.cr);
    h.set("userid", s.userId());
    if (isNew)
        h.set("source", source);
    takeHeader(lines, h, elink);
    setParticulars(lines);
    if (numberGiven)
        UPDATENOID(s, noid, h.get("pfix").toText(), h.get("vcno").toInt(),
                   h.get("sfix").toText());
    if (screenInsave)
        screenInsave(conn);
}

void VoucherForm::updateit(db::Connection& conn)
{
    if (onWrites)
        onWrites(conn);
}

void VoucherForm::indelete(db::Connection& conn)
{
    if (onDelete)
        onDelete(conn);
}

// Puts the buffers back to what they held before insave, so that a next try works out number and
// aclp afresh. The shorter of the two row counts bounds the loop, and the snapshot is used once.
void VoucherForm::saveFailed()
{
    if (!m_snapshot)
        return;
    auto& h = ebillmast();
    for (const auto& [field, value] : m_snapshot->header.items())
        h.set(field, value);
    auto& lines = vvoucher();
    for (size_t r = 0; r < m_snapshot->lines.size() && int(r) < lines.rowCount(); ++r)
        for (const auto& [field, value] : m_snapshot->lines[r].items())
            lines.set(int(r), field, value);
    m_snapshot.reset();
}

void VoucherForm::navrefreshed()
{
    // The buffers now show a freshly read record, so the old values must not be put back over it.
    m_snapshot.reset();
    auto& h = ebillmast();
    if (!h.empty()) {
        hold = h.get("elink").toInt() == kHeldElink;
        loadBillTypes(h.get("vctype").toInt());
        number = shownNumber();
    }
    tag.clear();
    if (onRefreshed)
        onRefreshed();
}

void VoucherForm::focusField(const std::string& field)
{
    if (onFocus)
        onFocus(field);
}

}  // namespace vemora::vouchers
