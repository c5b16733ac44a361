/*
 * Decides whether an edited deposit may be saved and fills in what the save derives. beforeSave
 * builds one Save over the record's edit copies and takes it through the corrections, the checks,
 * the clean-up of schedule rows and last derive. A failed check shows its message and may name the
 * box to go to in out.focus. The steps share the edit copies, so later ones see what earlier ones
 * wrote, and those changes remain when the save is refused.
 */
#include "deposits/SaveRules.h"

#include "controls/Choices.h"
#include "deposits/DepositKinds.h"
#include "deposits/DepositPeriods.h"
#include "deposits/TermsRules.h"
#include "library/Utility.h"
#include "party/AddressRules.h"
#include "period/Interest.h"
#include "period/MonthDay.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <algorithm>
#include <set>

namespace vemora::deposits {

const char* const kSaveTitle = "Message..";
const char* const kRenewalsButton = "cmdRenewals";
const char* const kScheduleButton = "cmdIntshdl";

namespace {

using namespace kind;

// A whole number without blanks, rounded.
std::string whole(const Decimal& d)
{
    return d.roundRupee().toString(0);
}

// The state of one save attempt. Members are initialised in the order they stand, so `r` and `s`
// must stay above those set from them. num and date read the edit copy at each call, whereas `k`,
// `today` and `books` are fixed at the start.
struct Save {
    DepositRecord& r;
    const SaveInput& in;
    SaveOutcome out;
    Session& s = r.session();
    forms::EditBuffer& e = r.eacmast();
    forms::EditBuffer& d = r.edeposit();
    int64_t k = r.kind();
    Date today = s.today();
    Date books = s.date("dbookbfrm");

    Decimal num(const char* f) { return d.get(f).toDecimal(); }
    Date date(const char* f) { return d.get(f).toDate(); }
    // Returns true so that a check can end with it: in the methods named ...Fails, true means
    // refused.
    bool refuse(const std::string& text, int type, const std::string& title,
                const std::string& focus)
    {
        MSGBOX(s, text, type, title);
        out.focus = focus;
        return true;
    }
    // The earlier of the books-begin date and the maturity date.
    Date paidUptoLimit()
    {
        Date m = date("matdt");
        return m.isEmpty() || books < m ? books : m;
    }

    void corrections();
    bool checkFails();
    bool furtherCheckFails();
    bool renewalCheckFails();
    void cleanSchedules();
    bool scheduleCheckFails();
    void derive();
};

void Save::corrections()
{
    int64_t th = d.get("transhead").toInt();
    // No transfer head means no transfer account. A head that is not found in acmast leaves both
    // fields as they are.
    if (th == 0) {
        d.set("transacno", 0);
    } else {
        auto h = s.year().query("SELECT linksub, hassubac FROM acmast WHERE accode = ?", {th});
        if (!h.empty()) {
            if (h.at(0, 0).toInt() == 1) {
                d.set("transacno", 0);
            } else if (h.at(0, 1).toInt() == 1) {
                int64_t acno = d.get("transacno").toInt();
                int64_t under =
                    acno == 0 ? 0
                              : s.year()
                                    .scalar("SELECT groupcode FROM acmast WHERE accode = ?",
                                            {acno})
                                    .toInt();
                // The account must stand directly under the head: head 40 with an account whose
                // groupcode is 41 loses both fields, as does a head left without its account.
                if (acno == 0 || under != th) {
                    d.set("transhead", 0);
                    d.set("transacno", 0);
                }
            }
        }
    }
    e.set("groupcode", r.head().accode);
    if (k == Permanent)
        d.set("pfd", 1);
    r.alignMemberHead();
}

// The first failure returns, so the order of the tests decides which message the clerk sees. It
// also ensures that the open date is filled before it is compared with other dates.
bool Save::checkFails()
{
    const int info = mb::IconInformation;
    Decimal rate = num("intrate");
    Date opened = date("acopndt"), from = date("intdt"), matures = date("matdt");
    if (!trim(in.numberAnswer).empty())
        return refuse("!Error " + in.numberAnswer + "  ", info, kSaveTitle, "account");
    if (trim(e.get("name").toText()).empty())
        return refuse("!Error  Name.should not be blak ", info, kSaveTitle, "name");
    // These kinds can do without a rate. A cash certificate needs one only when the setting is 1;
    // with 0, derive works the rate out from the maturity value.
    bool rateWanted = !isOneOf(k, {Savings, Recurring, CashCertificate, Current, Group58,
                                   Compulsory, Group334, Group335, Group336, Group1504,
                                   Group1506})
                      || (k == CashCertificate && r.settings().ccmatvalasperintrate == 1);
    // only a rate the clerk can enter is demanded
    if (rate.isZero() && rateWanted && r.layout().rate)
        return refuse("Interest rate should not be blank", mb::Ok, "Message...", "intrate");
    if (!rateInRange(rate))
        return refuse(kConfirmRate, mb::Ok, "", "intrate");
    if (opened.isEmpty())
        return refuse("Account open date should not be blank", mb::Ok, "Message...",
                      "acopndt");
    if (today < opened)
        return refuse(" Account open date should not be greater than " + today.toDmy(), mb::Ok,
                      "Message...", "acopndt");
    // An empty interest date is refused here as well, so derive's fallback to the open date serves
    // the other kinds only.
    if (isOneOf(k, {Fixed, CashCertificate, Permanent}) && (from.isEmpty() || opened < from))
        return refuse("Int.From date should not be greater than A/c open date  ", mb::Ok,
                      "Message...", "intdt");
    // A daily collection needs an amount only if it was opened before the books begin; a
    // compulsory deposit does not need one at all.
    if (k != Compulsory && num("intlamt").isZero() && (k != DailyCollection || opened < books))
        return refuse(" Initial amt /OP BAL Should not be balnk ", mb::Ok, "", "intlamt");
    if (k == Recurring && num("mntpay").isZero())
        return refuse("!Please enter monthly installment amt ", info, "Message... ", "mntpay");
    if (isOneOf(k, {Recurring, Cumulative, CashCertificate}) && matures.isEmpty())
        return refuse("!Please enter maturity date ", info, kSaveTitle, "matdt");
    // Together with the permanent-deposit test further down, this leaves a fixed deposit either a
    // maturity date or the `pfd` mark, not both.
    if (k == Fixed && matures.isEmpty() && d.get("pfd").toInt() == 0)
        return refuse("!Please enter maturity date or select permanent deposit checkbox ", info,
                      kSaveTitle, "matdt");
    if (isOneOf(k, {Recurring, Cumulative, CashCertificate}) && num("matval").isZero())
        return refuse("!Please enter maturity value ", info, kSaveTitle, "matval");
    Date upto = date("opintdt");
    // With books from 1 April, 31 March passes and 1 April is refused; the day the interest starts
    // is itself allowed.
    if (k != DailyCollection && r.layout().opintpaid && !upto.isEmpty()
        && (!(upto < books) || upto < from))
        return refuse(" Int paid upto date should be between " + from.toDmy() + " - "
                          + paidUptoLimit().toDmy(),
                      info, "Message... ", "opintdt");
    int64_t shg = d.get("sbtype").toInt();
    if (r.layout().shg && d.get("sbgroupsex").toInt() == 0 && shg != 0
        && shg != item::OrdinaryAccount)
        return refuse("!Please Select Sex group belongs Men/Women/Mixed ", info, kSaveTitle,
                      "sbgroupsex");
    if ((k == Permanent || d.get("pfd").toInt() == 1) && !matures.isEmpty())
        return refuse(k == Permanent ? std::string(" Account behaviour is Permanent Deposit")
                                           + "\n" + " Please remove maturity date " + " "
                                     : std::string(" A/c Marked as Permanent Deposit ") + "\n"
                                           + " Please remove maturity date "
                                           + " or remove permanent deposit check mark",
                      mb::Ok, "", "matdt");
    if (e.get("sex").toInt() == 0)
        return refuse("Error !Sex Should not be Blanck...!", mb::Ok, "message..", "sex");
    return false;
}

bool Save::furtherCheckFails()
{
    std::string focus;
    if (!party::addressAccepted(r.workspace(), r.head().accode, focus)) {
        out.focus = focus;
        return true;
    }
    bool older = date("acopndt") < books;
    // For a certificate older than the books with an initial amount of 10,000, an opening balance
    // of 9,500 is refused, 10,000 passes, and 10,800 passes only with a last interest date.
    if (k == CashCertificate && r.settings().addCCinttoprincipal == 1 && older) {
        Decimal amount = num("intlamt"), opening = num("opcr");
        if (amount > opening)
            return refuse(" Invalid entry OpBal should be >= initial amt ", mb::Ok, "", "");
        if (amount != opening && date("opintdt").isEmpty())
            return refuse(" Last interest paid date should not be blank or opbal on bookbeging "
                          "dt should be equal to initial amt ",
                          mb::Ok, "", "opintdt");
    }
    return false;
}

std::string dmy(const Date& d) { return d.toDmy(); }

bool Save::renewalCheckFails()
{
    auto& rn = r.vdrenewal();
    // Row indexes are sorted, not the rows, so the buffer keeps its order and the number in the
    // message counts renewals by date.
    std::vector<int> order(size_t(rn.rowCount()));
    for (int i = 0; i < rn.rowCount(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        Date da = rn.get(a, "renewaldt").toDate(), db = rn.get(b, "renewaldt").toDate();
        if (!(da == db))
            return da < db;
        return rn.get(a, "id").toInt() < rn.get(b, "id").toInt();
    });
    // Each renewal is held against the end of the term before it, beginning with the deposit's
    // own. If that ends on 1 June, a renewal dated 1 June passes and 31 May does not; its interest
    // date follows the same rule.
    Date previous = date("matdt");
    int n = 0;
    for (int i : order) {
        ++n;
        Date renewed = rn.get(i, "renewaldt").toDate(), from = rn.get(i, "intdt").toDate();
        std::string head = std::to_string(n) + renewalSuffix(n) + " Renewal :  ";
        if (renewed < previous)
            return refuse(head + "renewal Dt(" + dmy(renewed) + ") is < previous maturity dt ("
                              + dmy(previous) + ")",
                          mb::Ok, "", kRenewalsButton);
        if (from < previous)
            return refuse(head + "Interest from Dt(" + dmy(from) + ") is < previous maturity Dt("
                              + dmy(previous) + ")",
                          mb::Ok, "", kRenewalsButton);
        previous = rn.get(i, "matdt").toDate();
    }
    return false;
}

void Save::cleanSchedules()
{
    // Rows of the deposit's own schedule (and the older rows without a number, which are
    // its own too) stay; a renewal's schedule stays while that renewal does.
    int64_t own = d.get("isdltranid").toInt();
    std::set<int64_t> renewals;
    auto& rn = r.vdrenewal();
    for (int i = 0; i < rn.rowCount(); ++i)
        renewals.insert(rn.get(i, "isdltranid").toInt());
    auto& sh = r.vintshdl();
    for (int i = sh.rowCount() - 1; i >= 0; --i) {
        int64_t id = sh.get(i, "isdltranid").toInt();
        // With own number 12 and one renewal numbered 15, schedule rows numbered 0, 12 and 15 stay
        // and one numbered 14 goes.
        if (id != 0 && id != own && !renewals.count(id))
            sh.removeRow(i);
    }
}

bool Save::scheduleCheckFails()
{
    auto& rn = r.vdrenewal();
    Date lastOpened = date("acopndt");
    if (rn.rowCount() > 0) {
        lastOpened = Date();
        for (int i = 0; i < rn.rowCount(); ++i)
            lastOpened = std::max(lastOpened, rn.get(i, "renewaldt").toDate());
    }
    if (r.settings().intshedule != 1 || !isOneOf(k, {Fixed, CashCertificate}))
        return false;
    auto& sh = r.vintshdl();
    int64_t own = d.get("isdltranid").toInt();
    // ownSum is compared with the interest expected on the deposit's own term; allSum includes the
    // renewals' rows and only tells whether the schedule is blank.
    Decimal ownSum, allSum;
    for (int i = 0; i < sh.rowCount(); ++i) {
        Decimal amt = sh.get(i, "amt").toDecimal();
        int64_t id = sh.get(i, "isdltranid").toInt();
        allSum += amt;
        if (id == own || id == 0)
            ownSum += amt;
    }
    // When interest was already paid up to some date, the expected interest is counted from there
    // instead of from the start.
    Date from = date("opintdt").isEmpty() ? date("intdt") : date("opintdt");
    Date matures = date("matdt");
    Decimal amount = num("intlamt"), rate = num("intrate");
    period::MonthsDays md = period::monthsAndDays(from, matures);
    Decimal monthwise = period::monthInterest(amount, rate, md.months)
                        + period::dayInterest(amount, rate, md.days);
    Decimal daywise;
    // Despite the name, a maturity value comes before the day count: the interest is that value
    // less the opening balance, or less the amount when no balance is set, as in 11,200 - 10,000 =
    // 1,200.
    if (num("matval").sign() > 0)
        daywise = num("matval") - (num("opcr").sign() > 0 ? num("opcr") : amount);
    else
        daywise = period::dayInterest(
            amount, rate, from.isEmpty() || matures.isEmpty() ? 0 : from.daysTo(matures));
    Decimal two(2);
    // Reported only when the schedule is more than 2 away from both figures: 1,198 against 1,200
    // passes. This alone does not refuse the save; it sets the focus and the request to open the
    // schedule, and the check goes on.
    if ((daywise - ownSum).abs() > two && (monthwise - ownSum).abs() > two) {
        MSGBOX(s, " Check the Inter Shedule. [Actual Int Daywise is  " + whole(daywise)
                      + " Month and Daywise is " + whole(monthwise) + " Shedule Interest is "
                      + whole(ownSum) + "]");
        out.focus = kScheduleButton;
        out.openSchedule = true;
    }
    if (allSum.isZero()) {
        // A blank schedule is let through with a message when the latest term began before the
        // books and either the maturity value equals the opening balance or TermsLock is on.
        bool carried = lastOpened < books
                       && (num("matval") == num("opcr") || settingOn(s, setting::TermsLock));
        if (carried) {
            MSGBOX(s, " Inerest payment shedule found blank ! ");
        } else {
            MSGBOX(s, " Inerest payment shedule found blank ");
            out.focus = kScheduleButton;
            out.openSchedule = true;
            return true;
        }
    }
    return false;
}

void Save::derive()
{
    Date from = date("intdt"), matures = date("matdt");
    if (from.isEmpty()) {  // the interest runs from the open date when none is given
        from = date("acopndt");
        d.set("intdt", from);
    }
    // The maturity date wins over the typed period: a period that does not lead exactly to it is
    // replaced by the span between the two dates.
    if (!matures.isEmpty() && !from.isEmpty()
        && !(matures == addPeriod(from, d.get("prdy").toInt(), d.get("prdm").toInt(),
                                  d.get("prdd").toInt()))) {
        Period p = periodBetween(from, matures);
        d.set("prdy", p.years);
        d.set("prdm", p.months);
        d.set("prdd", p.days);
    }
    // Must follow the step above, because the rate is worked back from the amount, the settled
    // period and the value.
    if (k == CashCertificate && r.settings().ccmatvalasperintrate == 0) {
        Period p{d.get("prdy").toInt(), d.get("prdm").toInt(), d.get("prdd").toInt()};
        d.set("intrate", certificateRate(num("intlamt"), p, num("matval")));
    }
    // Opening figures are kept only for accounts older than the books; one opened on the very day
    // the books begin loses them.
    if (!(date("acopndt") < books)) {
        d.set("opcr", Decimal());
        d.set("opintdt", Date());
        d.set("opintpaid", Decimal());
    }
    r.completeAccountRow(kDepositSource);
    // These four fields are overwritten at each save that gets this far, whatever the edit copy
    // held.
    d.set("intcalpd", 6);
    d.set("intcalpdid", item::Month);
    d.set("intpdid", item::Year);
    d.set("intpd", 1);
    r.settleMemberLink();
}

}  // namespace

std::string renewalSuffix(int n)
{
    switch (n) {
    case 2: return "nd";
    case 3: return "rd";
    default: return "st";
    }
}

SaveOutcome beforeSave(DepositRecord& r, const SaveInput& in)
{
    Save sv{r, in, {}};
    if (!r.hasRow() || !r.hasTerms()) {
        // Without an account row the save is refused; a row without terms goes ahead unchecked.
        sv.out.go = r.hasRow();
        return sv.out;
    }
    sv.corrections();
    bool ok = !sv.checkFails();
    // Returns before the clean-up, so undated renewals and leftover schedule rows stay in the
    // buffers, unlike after a refusal by checkFails.
    if (ok && sv.k == DailyCollection && sv.d.get("pigclid").toInt() == 0) {
        MSGBOX(sv.s, "Deposit Collecter Should not be Blanck");
        return sv.out;  // nothing further runs
    }
    if (ok && sv.furtherCheckFails())
        ok = false;
    // Runs even after a failed check. Undated renewals must go before renewalCheckFails compares
    // dates and before cleanSchedules collects the numbers still in use.
    auto& rn = r.vdrenewal();
    for (int i = rn.rowCount() - 1; i >= 0; --i)
        if (rn.get(i, "renewaldt").toDate().isEmpty())
            rn.removeRow(i);
    if (ok && sv.renewalCheckFails())
        ok = false;
    sv.cleanSchedules();
    if (!ok)
        return sv.out;
    if (sv.scheduleCheckFails())
        return sv.out;
    sv.derive();
    if (!rateInRange(sv.num("intrate"))) {  // a derived rate is held to the same bounds
        MSGBOX(sv.s, kConfirmRate);
        // The focus goes to the maturity value, since a derived rate is worked out from it.
        sv.out.focus = "matval";
        return sv.out;
    }
    sv.out.go = true;
    return sv.out;
}

}  // namespace vemora::deposits
