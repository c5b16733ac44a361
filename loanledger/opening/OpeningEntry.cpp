/*
 * Keeps a loan's opening bill, its lines and its schedule rows in step while a clerk adds, edits
 * and saves them. Choosing a head loads its switches and accounts, showing its bills sets up the
 * toolbar, and the toolbar's hooks then drive adding, checking and saving. The schedule panel
 * works on the same state object, so the bill's account and the loan terms are brought up to date
 * before the panel is asked for anything. The amount boxes are copies of the fixed lines and are
 * filled again whenever another bill is shown. A save is checked twice: in full before it starts,
 * and for a second opening bill inside its transaction.
 */
#include "opening/OpeningEntry.h"

#include "library/Lookups.h"
#include "schedules/ScheduleStore.h"
#include "schema/Schema.h"
#include "settings/Settings.h"
#include "voucher/VoucherOrder.h"

#include <algorithm>
#include <stdexcept>

namespace vemora::opening {

const char* const kEntryDisabled =
    " Opening Balance Entry Restricted/Disabled ! (Ref. Company Configuration) ";
// Used both as the refusal before a save and as the exception inside it, so the clerk reads the
// same words whichever check finds the other bill.
const char* const kAlreadyFound = "Already found Such code ";
const char* const kAccountBlank = "acno found blank ";
const char* const kAmountWithoutHead = "Amount without account name is invalid";
const char* const kDebitBalance = "It should be the Debit Balance ";

namespace {

// Strips spaces only, not tabs; a text of nothing but spaces gives an empty string. For "  RAMA "
// the first letter is at 2 and the last at 5, so four characters are taken.
std::string trimmed(const Value& v)
{
    std::string t = v.toText();
    const auto b = t.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

}  // namespace

// The first argument has two meanings told apart by its kind: a logical true asks for the editing
// run, a number above zero locks the head box. A numeric 1 therefore locks the head and does not
// start editing.
OpeningEntry::OpeningEntry(forms::Workspace& ws, const OpeningArgs& args) : st(ws), panel(st)
{
    Session& s = ws.session();
    st.bookbfrmlocation = args.booksBegin.isEmpty() ? s.date("dbookbfrm") : args.booksBegin;
    st.locationId = args.location == 0 ? kHeadOffice : args.location;
    autoAddAccode = args.account;
    intuptodtfromloanmast = args.intUpto;
    formforediting = args.para1.kind() == Value::Kind::Bool && args.para1.toBool();
    headLocked = (args.para1.kind() == Value::Kind::Int
                  || args.para1.kind() == Value::Kind::Decimal)
        && args.para1.toDecimal().sign() > 0;
    // Entry is shut off only when the setting is there and zero; books without the setting allow
    // it.
    auto entry = settingIfPresent(s, kEntrySetting);
    enableopbal = !(entry && entry->isZero());
    ws.open(kBill, "billmast");
    ws.openView(kLines, "voptran");
    ws.openView(kSchedule, "vrepaylp");
}

// The master terms keep the toolbar to opening bills of this one head, and the order by lp makes
// "last" the bill with the highest lp.
forms::ToolbarConfig OpeningEntry::toolbarConfig(int64_t head)
{
    forms::ToolbarConfig c;
    c.masterAlias = kBill;
    c.keyField = "lp";
    c.children = {{kLines, true, "accode", ""}, {kSchedule, true, "dt", ""}};
    c.source = kOpeningSource;
    c.masterTerms = {{"source", kOpeningSource}, {"accode", head}};
    c.masterOrder = {"lp"};
    return c;
}

std::string OpeningEntry::branchName(int64_t skid) { return trimmed(GETSK(st.session(), skid)); }

std::string OpeningEntry::caption()
{
    return " Loan Opening Balance Entry of  " + branchName(st.locationId);
}

std::vector<HeadChoice> OpeningEntry::heads(Session& s)
{
    db::Cursor c = linklist(s, Value(101));
    std::vector<HeadChoice> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({c.at(r, "accode").toInt(), trimmed(c.at(r, "account"))});
    // Names are compared after trimming, so leading spaces do not disturb the order, and heads
    // with equal names stay in the pick list's order.
    std::stable_sort(out.begin(), out.end(),
                     [](const HeadChoice& a, const HeadChoice& b) { return a.name < b.name; });
    return out;
}

// The head is the account's groupcode, and it must itself exist in acmast; otherwise 0 is returned
// and no head is proposed. The account to add is not used up here: afterAdd() still needs it.
int64_t OpeningEntry::autoAddHead()
{
    if (autoAddAccode == 0)
        return 0;
    const Value head = st.session().year().scalar("SELECT groupcode FROM acmast WHERE accode = ?",
                                                  {autoAddAccode});
    if (head.isNull())
        return 0;
    const Value there =
        st.session().year().scalar("SELECT accode FROM acmast WHERE accode = ?", {head});
    return there.isNull() ? 0 : head.toInt();
}

void OpeningEntry::chooseHead(int64_t head)
{
    Session& s = st.session();
    st.accode = head;
    auto h = s.year().query("SELECT account, mastergrp, drcr FROM acmast WHERE accode = ?",
                            {head});
    if (h.rowCount() > 0) {
        st.headName = trimmed(h.at(0, "account"));
        st.mastergrp = h.at(0, "mastergrp").toInt();
        st.drcr = h.at(0, "drcr").toInt();
    }
    // The limit schedule needs both a cash credit type of head and the setting; neither alone
    // turns it on.
    st.newcclrshdl =
        (st.mastergrp == kCashCredit || st.mastergrp == kCcl) && settingOn(s, kLimitSetting);
    forms::EditBuffer loan("headloan", *schema::Catalogue::instance().table("loan"));
    // The loan row looked up here is the one stored under the head's own code, which holds the
    // defaults for its accounts, not the terms of a single loan.
    loan.load(s.year(), {{"accode", head}});
    st.headHasLoanRow = !loan.empty();
    // Cleared first, so that a head without a loan row leaves the list empty and afterAdd()
    // proposes no next account from the head chosen before.
    headAccounts.clear();
    if (st.headHasLoanRow) {
        // nextAccount() walks the list in this order, so the sort decides which loan is proposed
        // next.
        auto accounts = s.year().query(
            "SELECT accode FROM acmast WHERE groupcode = ? ORDER BY pfix, vcno", {head});
        for (int r = 0; r < accounts.rowCount(); ++r)
            headAccounts.push_back(accounts.at(r, "accode").toInt());
        st.autorshdl = loan.get(0, "singlersdl").toInt();
        st.autolnprd = loan.get(0, "lnprd").toInt();
        st.autolnprdid = loan.get(0, "lnprdid").toInt();
        st.nood = loan.get(0, "nood").toInt();
        // Automatic interest needs the head to be on the single schedule and the setting to be on.
        st.autoint = st.autorshdl == 1 && settingOn(s, kAutoInterestSetting) ? 1 : 0;
    }
}

// Call it after chooseHead() and attach(): the configuration is built from the chosen head, and
// the toolbar must take it in before it can move to the last bill.
void OpeningEntry::showHeadBills()
{
    st.bar->config() = toolbarConfig(st.accode);
    st.bar->Init();
    st.bar->navigate(forms::Direction::Last);
}

// More than a getter: it reads the loan terms into the shared state again and works out the dues,
// which can put proposed interest and penal figures into the boxes. Callers run it after each
// change of account and before the panel is refreshed.
AccountLabels OpeningEntry::labels()
{
    AccountLabels out;
    const int64_t acno = st.account();
    st.loan = readLoanTerms(st.session(), acno);
    if (acno != 0) {
        auto a = st.session().year().query(
            "SELECT name, pname, add1, add2 FROM acmast WHERE accode = ?", {acno});
        if (a.rowCount() > 0)
            for (const char* f : {"name", "pname", "add1", "add2"}) {
                const std::string part = trimmed(a.at(0, f));
                out.nameLine += (out.nameLine.empty() ? "" : " ") + part;
            }
    }
    if (st.loan.present) {
        out.issued = "Loan issued on: " + st.loan.issuedt.toDmy();
        // The rate is shown with three decimals, halves rounded away from zero: 12 gives "12.000"
        // and 12.3455 gives "12.346".
        out.rate = "Int.Rate: " + st.loan.intrate.rounded(3, Rounding::HalfAwayFromZero)
                                      .toString(3);
    } else {
        out.issued = out.rate = " ";
    }
    workOutDues();
    return out;
}

// Does nothing without a toolbar, in find mode or with no bill, since there is then no bill to put
// the account in. On a bill being edited it stops after the labels; only a new bill takes in other
// bills' rows and the limit row.
void OpeningEntry::accountConfirmed(int64_t acno)
{
    if (!st.bar || st.bar->findmode() || st.bill().empty())
        return;
    // Read before the bill is changed. Confirming the same account again must keep the schedule
    // rows already entered, and only this old value tells the two cases apart.
    const int64_t before = st.account();
    st.bill().set("acno", acno);
    labels();
    panel.accountShown();
    if (!st.adding())
        return;
    if (before != acno) {
        // rows of the account shown before belong to it: none of them is this bill's
        st.schedule().clear();
        panel.bringInOtherRows();
    }
    panel.limitRow();
}

// These are warnings that leave the clerk free to go on; prepareSave() repeats the branch and
// sanction date tests as refusals. Outside add and edit mode only the labels are refreshed.
std::vector<Notice> OpeningEntry::accountLeft()
{
    std::vector<Notice> out;
    labels();
    panel.accountShown();
    if (!st.editing())
        return out;
    const int64_t acno = st.account();
    const int64_t location =
        st.session().year().scalar("SELECT location FROM acmast WHERE accode = ?", {acno}).toInt();
    if (acno != 0 && location != st.locationId)
        out.push_back({" Selected Sub a/c is not belongs to " + branchName(st.locationId)
                           + "\n Master location is : " + branchName(location)
                           + "\n Select proper acno / Close this form and reload with proper "
                             "location ",
                       ""});
    if (st.autorshdl == 0 && onFocus)
        onFocus("bal");
    // A loan sanctioned on the very day the books begin is already too late for an opening
    // balance. With books from 01/04/26, a sanction on 01/04/26 is warned about and one on
    // 31/03/26 is not.
    if (st.loan.present && !st.loan.sancdt.isEmpty() && st.loan.sancdt >= st.bookbfrmlocation)
        out.push_back({" Sanction Dt is " + st.loan.sancdt.toDmy()
                           + "\n Opening balance entry is restricted for this a/c. Because a/c "
                             "is opend after "
                           + st.bookbfrmlocation.toDmy(),
                       ""});
    // The boxes are read back after singlePayment() so that they show what the fixed lines hold at
    // that point.
    if (st.adding() && st.autorshdl == 1) {
        panel.singlePayment();
        for (int objid = Balance; objid <= OtherCharges; ++objid)
            boxes[objid] = st.fixedAmount(objid);
    }
    return out;
}

void OpeningEntry::lineHead(int row, int64_t head)
{
    auto& l = st.lines();
    l.set(row, "accode", head);
    l.set(row, "account", trimmed(GETAC(st.session(), Value(head))));
}

// A line carries one side only, so entering a debit clears the credit. On a fixed line the amount
// is also copied to its box, and for the balance line to the bill's own bal field; these copies
// must move together. Free lines have an objid outside that range and touch neither.
void OpeningEntry::lineDebit(int row, const Decimal& dr)
{
    auto& l = st.lines();
    l.set(row, "dr", dr);
    l.set(row, "cr", Decimal::fromUnits(0, 2));
    const int64_t objid = l.get(row, "objid").toInt();
    if (objid >= Balance && objid <= OtherCharges) {
        boxes[objid] = dr;
        if (objid == Balance)
            st.bill().set("bal", dr);
    }
}

// A fixed line takes debits only. A credit of 250.00 typed on one with no debit is moved over as a
// debit of 250.00; if it already has a debit of 100.00, that stays and the credit is dropped. The
// notice comes back in both cases. Free lines simply take the credit and lose their debit.
std::optional<Notice> OpeningEntry::lineCredit(int row, const Decimal& cr)
{
    auto& l = st.lines();
    const int64_t objid = l.get(row, "objid").toInt();
    if (objid >= Balance && objid <= OtherCharges) {
        l.set(row, "cr", Decimal::fromUnits(0, 2));
        if (l.get(row, "dr").toDecimal().isZero())
            lineDebit(row, cr);
        return Notice{kDebitBalance, "debit", true};
    }
    l.set(row, "cr", cr);
    l.set(row, "dr", Decimal::fromUnits(0, 2));
    return std::nullopt;
}

Decimal OpeningEntry::totalDebit() { return forms::sumOver(st.lines(), "dr"); }
Decimal OpeningEntry::totalCredit() { return forms::sumOver(st.lines(), "cr"); }

// The day the books begin is refused too, so the latest date accepted is the day before. The date
// is cleared before the dues are worked out, so that they do not rest on a refused date; an empty
// date passes.
std::optional<Notice> OpeningEntry::intUptoLeft()
{
    std::optional<Notice> out;
    if (!st.editing())
        return out;
    const Date todt = st.bill().get("todt").toDate();
    if (!todt.isEmpty() && todt >= st.bookbfrmlocation) {
        st.bill().set("todt", Date());
        out = Notice{" Int rvd upto date should not be greater than " + st.billDate().toDmy()
                         + " ! Retry  ",
                     "todt", true};
    }
    workOutDues();
    return out;
}

// Looks only forward from the last account and does not wrap round. With accounts 3001, 3002 and
// 3003, 3001 last and 3002 already having an opening bill, the answer is 3003; after 3003 it is 0.
// An account that is not in this head's list also gives 0.
int64_t OpeningEntry::nextAccount()
{
    auto at = std::find(headAccounts.begin(), headAccounts.end(), oldacno);
    if (oldacno == 0 || at == headAccounts.end())
        return 0;
    for (++at; at != headAccounts.end(); ++at) {
        const int64_t found = st.session()
                                  .year()
                                  .scalar("SELECT count(*) FROM billmast WHERE acno = ? "
                                          "AND opbal = 1",
                                          {*at})
                                  .toInt();
        if (found == 0)
            return *at;
    }
    return 0;
}

// Fills the blank bill the toolbar has just added. The account comes from the opening argument
// first, else from the list after the last one, else it stays 0 for the clerk to enter.
void OpeningEntry::afterAdd()
{
    auto& b = st.bill();
    b.set("source", kOpeningSource);
    b.set("location", st.locationId);
    b.set("subbranch", st.locationId);
    b.set("todt", intuptodtfromloanmast);
    // The date handed in belongs to the first bill added, so it is used once and later bills start
    // without it.
    intuptodtfromloanmast = Date();
    panel.resetForAdd();
    int64_t acno = 0;
    if (autoAddAccode != 0
        && !st.session()
                .year()
                .scalar("SELECT accode FROM acmast WHERE accode = ?", {autoAddAccode})
                .isNull()) {
        acno = autoAddAccode;
        // Used up here, so a second add does not propose the same loan again; the screen is told
        // to close after this save.
        autoAddAccode = 0;
        exitaftersave = true;
    } else if (oldacno != 0 && !headAccounts.empty()) {
        acno = nextAccount();
    }
    b.set("acno", acno);
    b.set("opbal", 1);
    b.set("accode", st.accode);
    b.set("dt", st.billDate());
    auto& l = st.lines();
    const int line = l.appendBlank();
    l.set(line, "account", st.headName);
    l.set(line, "accode", st.accode);
    l.set(line, "acno", acno);
    l.set(line, "objid", Balance);
    // The boxes must be emptied before labels() runs, because that call can put proposed interest
    // and penal figures into them, which a later reset would wipe out.
    for (Decimal& box : boxes)
        box = Decimal();
    if (acno != 0) {
        labels();
        panel.accountShown();
        panel.bringInOtherRows();
        panel.limitRow();
    }
    if (onFocus)
        onFocus("acno");
}

// The first check that fails ends the save, and neither bill nor lines are changed until the
// sanction date has passed. After that the lines are stamped, the panel is made ready and
// compared, and empty lines are dropped.
std::optional<Notice> OpeningEntry::prepareSave()
{
    Session& s = st.session();
    auto& b = st.bill();
    const int64_t acno = st.account();
    if (acno == 0)
        return Notice{kAccountBlank, "acno"};
    // Only a new bill is tested, and its own lp is left out of the count so that it cannot be
    // taken for its own duplicate.
    if (st.adding()
        && s.year()
                .scalar("SELECT count(*) FROM billmast WHERE acno = ? AND opbal = 1 AND lp <> ?",
                        {acno, b.get("lp").toInt()})
                .toInt()
            > 0)
        return Notice{kAlreadyFound, "acno"};
    auto& l = st.lines();
    // A line without a head is let through as long as both amounts are zero, since such lines are
    // removed further down.
    for (int r = 0; r < l.rowCount(); ++r)
        if ((!l.get(r, "dr").toDecimal().isZero() || !l.get(r, "cr").toDecimal().isZero())
            && l.get(r, "accode").toInt() == 0)
            return Notice{kAmountWithoutHead, "grid"};
    const int64_t location =
        s.year().scalar("SELECT location FROM acmast WHERE accode = ?", {acno}).toInt();
    if (location != st.locationId)
        return Notice{" Selected Sub a/c is not belongs to " + branchName(st.locationId)
                          + "\n Master location is : " + branchName(location)
                          + "\n Select proper acno / Close this form and reload with proper "
                            "location ",
                      ""};
    // Read again from the master at each attempt, so a sanction date put right there meanwhile
    // counts at the next save.
    st.loan = readLoanTerms(s, acno);
    if (!st.loan.sancdt.isEmpty() && st.loan.sancdt >= st.bookbfrmlocation)
        return Notice{" Loan Sanction Dt. found in Master is  " + st.loan.sancdt.toDmy()
                          + "\n\n If loan sanction date is valid  then your opening balance "
                            "entry for the a/c is not valid \n If any querries Call to Software "
                            "supplier \n\n If loan sanc.Dt is not valid then change sanc.Dt in "
                            "loan master for the a/c before save ",
                      "grid"};
    b.set("opbal", 1);
    b.set("accode", st.accode);
    // Bill and lines must agree on account, head and date, so these are written afresh on every
    // line whatever it held. elink is 0 for a line on the loan's own head and 1 for one on another
    // head, such as a charge.
    for (int r = 0; r < l.rowCount(); ++r) {
        l.set(r, "acno", acno);
        l.set(r, "achead", st.accode);
        l.set(r, "opbal", 1);
        l.set(r, "dt", st.billDate());
        l.set(r, "elink", l.get(r, "accode").toInt() == st.accode ? 0 : 1);
    }
    panel.makeReady();
    if (auto n = panel.compareWithBalance())
        return n;
    // Runs from the last row up, so that removing one does not shift rows still to be looked at.
    // It comes after the comparison with the balance, which therefore still sees the zero lines.
    for (int r = l.rowCount() - 1; r >= 0; --r)
        if (l.get(r, "dr").toDecimal().isZero() && l.get(r, "cr").toDecimal().isZero())
            l.removeRow(r);
    // Set only once every check has passed; the next add looks for an account after this one.
    oldacno = acno;
    for (int r = 0; r < l.rowCount(); ++r)
        l.set(r, "subbranch", b.get("subbranch"));
    return std::nullopt;
}

// Returns nothing when the bill may be edited, or when there is no bill. A bill dated or booked
// for another branch or books-begin date than the screen was opened with is refused, because the
// screen's own date and branch would no longer fit it.
std::optional<Notice> OpeningEntry::editRefusal()
{
    auto& b = st.bill();
    if (b.empty())
        return std::nullopt;
    if (b.get("dt").toDate() != st.billDate())
        return Notice{" Edit Restricted ! BookBeginingDt-1day eg." + st.billDate().toDmy()
                          + "<> OpVoucherDt!\n ! Please reload this form with proper "
                            "location/bookbeginDt",
                      ""};
    if (b.get("subbranch").toInt() != st.locationId)
        return Notice{" Sub a/c is not belongs to " + branchName(st.locationId)
                          + "\n Please close this form and reload the same with proper "
                            "Location/Branch ",
                      ""};
    return std::nullopt;
}

void OpeningEntry::tell(const Notice& n)
{
    if (n.passing)
        st.session().note(n.text);
    else
        st.session().msgbox(n.text);
    if (!n.focus.empty() && onFocus)
        onFocus(n.focus);
}

// One button serves for Add and Save, and the mode tells which: before the action, no edit mode
// means Add and edit mode means Save. Clearing mdodefaultok in that first phase stops the
// toolbar's own action.
void OpeningEntry::addorsave(const std::string& phase)
{
    auto& bar = *st.bar;
    if (phase == "ADDORSAVEBEFORE") {
        if (!bar.editmode()) {
            // The account on view when Add is pressed becomes the starting point for the next
            // proposal, replacing the one last saved.
            oldacno = st.account();
            if (!enableopbal) {
                st.session().msgbox(kEntryDisabled);
                bar.mdodefaultok = false;
            }
            return;
        }
        // Kept for insave(), which uses it to decide whether the duplicate check applies.
        m_addingSave = bar.addmode();
        if (auto n = prepareSave()) {
            tell(*n);
            bar.mdodefaultok = false;
        }
        return;
    }
    // In the phase after the action, add mode means a bill has just been started; otherwise the
    // save is done and the dues are hidden.
    if (bar.addmode())
        afterAdd();
    else
        panel.dues.shown = false;  // saved
}

void OpeningEntry::insave(db::Connection& conn)
{
    auto& b = st.bill();
    const int64_t acno = st.account();
    const int64_t lp = b.get("lp").toInt();
    // one opening bill per loan: checked again under the account's lock, so that of two clerks
    // saving at once the second finds the first's bill
    conn.lockSubject("loanopening", acno);
    // Throwing leaves the hook before any number is given out, so a refused bill takes no aclp.
    if (m_addingSave
        && conn.scalar("SELECT count(*) FROM billmast WHERE acno = ? AND opbal = 1 AND lp <> ?",
                       {acno, lp})
                   .toInt()
            > 0)
        throw std::runtime_error(kAlreadyFound);
    const Date dt = b.get("dt").toDate();
    // A new aclp is drawn for a new bill, one that has none yet, or one whose date has changed;
    // otherwise the old one is kept. The test for a new bill stands first, so the stored original
    // is not read when there is none.
    if (b.isNew(0) || b.get("aclp").toInt() == 0 || b.original(0).get("dt").toDate() != dt)
        b.set("aclp", vouchers::nextAclp(conn, dt));
    // Numbering starts from the highest id already stored for this bill. Lines go before schedule
    // rows, and both calls are given the same counter.
    int64_t lastId = conn.scalar("SELECT max(id) FROM voucher WHERE lp = ?", {lp}).toInt();
    schedules::numberLines(st.lines(), lp, lastId);
    schedules::numberLines(st.schedule(), lp, lastId);
}

void OpeningEntry::saveFailed() {}

bool OpeningEntry::mayStartEdit()
{
    if (auto n = editRefusal()) {
        tell(*n);
        return false;
    }
    return true;
}

// Also copes with the edit mode not having been reached, or with an add under way: then it only
// hides the dues. Otherwise the other bills' rows are brought in before the dues are shown.
void OpeningEntry::editStarted()
{
    if (!st.bar->editmode() || st.adding()) {
        panel.dues.shown = false;
        return;
    }
    panel.bringInOtherRows();
    panel.dues.shown = true;
    if (onFocus)
        onFocus("bal");
}

// The order matters: labels() may put proposed figures into the boxes, and the loop then replaces
// them with the amounts on the bill's fixed lines, so a bill being browsed shows its own figures.
// In find mode the boxes are left alone.
void OpeningEntry::navrefreshed()
{
    labels();
    panel.resetInputs();
    if (!st.bar || !st.bar->findmode())
        for (int objid = Balance; objid <= OtherCharges; ++objid)
            boxes[objid] = st.fixedAmount(objid);
}

// The callback may be unset, when no screen is attached; the request to move the focus is then
// dropped.
void OpeningEntry::focusField(const std::string& field)
{
    if (onFocus)
        onFocus(field);
}

}  // namespace vemora::opening
