// Code 6 of `dautofill`: the interest of a term deposit at or before maturity, of a recurring
// deposit from its instalments, and of a daily-collection deposit from its monthly product, with
// the prematurity commission.
#include "balances/Balances.h"
#include "older/DepositWork.h"
#include "period/MonthDay.h"

namespace vemora::older {

namespace {

constexpr int64_t kFixed = 52, kCumulative = 55, kPermanent = 1503;
const char* const kNoBalance = "  No balance found 0 in the a/c . Interest cal terminated";

// Counts debits on any head, so an interest posting counts as well as a withdrawal. The date test
// is strict: a debit dated on `after` itself is left out.
Decimal postedDebits(const std::vector<Line>& lines, const Date& after = {})
{
    Decimal sum;
    for (const auto& l : lines)
        if (l.posted() && (after.isEmpty() || l.dt > after))
            sum += l.dr;
    return sum;
}

// Credits less debits of the posted principal lines dated on or before `upto` (empty: all).
Decimal principalCredit(const std::vector<Line>& lines, const Date& upto = {})
{
    // netDebit gives debits less credits, so the minus turns deposits positive.
    return -netDebit(lines, [&](const Line& l) {
        return l.posted() && l.principal() && (upto.isEmpty() || !(l.dt > upto));
    });
}

std::string debitedRemark(const Decimal& debits)
{
    return "Amt. Rs " + whole(debits)
        + " has been debited to the a/c ! Please Verify the party ledger then proceed with entry ";
}

}  // namespace

void termInterest(DepositWork& w)
{
    const auto& t = w.terms;
    const Decimal value = w.kind == kFixed ? t.intlamt : t.matval;
    // A permanent deposit takes the as-on date as its maturity, so the premature branch below
    // cannot be reached for it.
    const Date maturity = w.kind == kPermanent ? w.asOn : t.matdt;
    Decimal total;
    if (w.asOn < maturity) {
        // Head 650 is looked for before the clerk is asked anything.
        if (!w.interestHeadThere("Note this message : Call Software developer to add 650 "
                                 "interest(expence) accode.  Interest calculation is "
                                 "terminated "))
            return;
        const Decimal rate = w.askRate(
            " Maturity : date" + dmy(maturity) + " ,Value : " + whole(value)
                + "      Voucher Dt. is : " + dmy(w.asOn)
                + "    Deposit is Prematured Therfore Please enter Prematurity int rate to "
                  "calculate Pre Maturity value ",
            t.intrate);
        // The broken term is counted purely in days, whatever interestInDays says, and 36500 is
        // 100 * 365. For 10000 at 6 over 73 days this gives 4380000 / 36500 = 120.
        total = (t.intlamt * rate * Decimal(t.intdt.daysTo(w.asOn)))
                    .divided(Decimal(36500), 0, Rounding::HalfAwayFromZero);
    } else if (w.kind == kFixed || w.kind == kPermanent) {
        total = w.termInterest(t.intdt, maturity);
    } else {
        // The maturity value already contains the interest: 15000 on an initial 10000 gives 5000.
        total = t.matval - t.intlamt;
    }
    w.out.add("", 0, "Total Interest : ", total);
    Decimal before;
    // total runs from the interest-from date, so interest from before the books has to be counted
    // as paid or it would fall due again. Mode 1 therefore adds the interest up to the day before
    // the books, where interestDue moves its start date instead. A cumulative deposit takes
    // nothing here.
    if (w.kind != kCumulative) {
        if (w.partyInPa == 0) {
            before = w.openingInterestLines();
            if (before.isZero())
                before = t.opintpaid;
        } else if (w.partyInPa == 1 && !t.intdt.isEmpty() && t.intdt < w.books
                   && w.openedBeforeBooks()) {
            before = w.termInterest(t.intdt, w.books.addDays(-1));
        } else if (w.partyInPa == 2 && w.openedBeforeBooks()) {
            before = w.termInterest(t.intdt, w.books) - t.opintpaid;
        }
    }
    const Decimal paid = before + w.postedOn(kDepositInterestHead);
    w.out.add("", 0, "Interest paid/trnsfrd. : ", paid);
    const Decimal due = (total - paid).roundRupee();
    // When as much or more has been paid than earned no due row is added, but the payable balance
    // still follows.
    if (due.sign() > 0)
        w.out.add("6", kDepositInterestHead, "Interest due : ", due, due);
    w.payableRows();
}

void recurringInterest(DepositWork& w)
{
    const auto& t = w.terms;
    if (w.balance.isZero())
        return w.out.remark(kNoBalance);
    const Decimal opening = balances::opsubbal(w.s, w.account.accode, w.books);
    const bool openedAfter = !t.acopndt.isEmpty() && t.acopndt > w.books;
    // The opening balance and the open date must agree: money at the opening needs an account
    // opened by the books date, and none needs one opened later. An empty open date counts as not
    // later. An opening of 0 that gets past this therefore has a usable open date, on which the
    // instalment dates below are built.
    if ((opening.sign() > 0 && openedAfter) || (opening.isZero() && !openedAfter))
        return w.out.remark("Please Caclulate interest manually because Invalid a/c open dt. "
                            "found in deposit master ");
    if (opening.sign() > 0)
        return w.out.remark("Please Caclulate interest manually because monthly installment "
                            "details as on "
                            + dmy(w.books) + " is not available  ");
    if (w.asOn < t.matdt)
        return w.out.remark(" Calculate int manulally. (Prematurity)a/c maturity dt. is "
                            + dmy(t.matdt));
    const Decimal debits = postedDebits(w.lines);
    if (debits.sign() > 0)
        return w.out.remark(debitedRemark(debits));
    const int n = period::monthsAndDays(t.acopndt, t.matdt).months;
    // An account opened on the last day of a month is due on last days throughout: a step that
    // lands on 30 May is moved to 31 May.
    const bool monthEnd = period::isMonthEnd(t.acopndt);
    std::string irregular;
    for (int i = 1; i <= n; ++i) {
        Date due = period::monthStep(t.acopndt, i - 1);
        if (monthEnd)
            due = due.lastDayOfMonth();
        // The test is cumulative: at 500 a month, 1500 must be in by the third due date, and with
        // only 1000 in, 3 is listed. Money paid ahead covers later instalments, and a late payment
        // that catches up ends the listing.
        if (principalCredit(w.lines, due) < t.mntpay * Decimal(i))
            irregular += std::to_string(i) + ", ";
    }
    if (!irregular.empty())
        w.out.remark(" [ List of Installment irregular is : " + irregular + " ]"
                     + " Deduct penal interest from the interest if applicable ");
    const Decimal receivable = t.mntpay * Decimal(n), received = principalCredit(w.lines);
    if (receivable > received)
        w.out.remark(" Receivable Amt : " + whole(receivable) + " But Received amt is : "
                     + whole(received) + " Balance amt receivable is : "
                     + whole(receivable - received)
                     + " Penal int. can be deducted from total int. if applicable ");
    // Twelve instalments of 500 against a maturity value of 6400 leave 400 as interest. Without
    // the zero test a blank instalment would turn the whole maturity value into interest.
    const Decimal interest =
        t.mntpay.isZero() ? Decimal() : (t.matval - receivable).roundRupee();
    w.out.add("6", w.account.accode, "A/C Balance ", w.balance, w.balance);
    // dr is filled only when balance and interest together reach the maturity value: 6000 + 400
    // does for 6400, while 5500 + 400 leaves dr at 0 and shows the interest in amt alone.
    w.out.add("5", kDepositInterestHead, "Total Interest due ", interest,
              w.balance + interest >= t.matval ? interest : Decimal());
    w.out.add("", 0, "Asper Master,Matrty.Value on" + dmy(t.matdt) + "(with Int.)", t.matval);
}

void dailyInterest(DepositWork& w)
{
    const auto& t = w.terms;
    if (w.balance.isZero())
        return w.out.remark(kNoBalance);
    // 1503 is a settings id here, not the deposit kind of the same number. A missing or zero
    // setting means 12 months.
    const Decimal waiting = w.settings.n(1503);
    const int months = waiting.isZero() ? 12 : static_cast<int>(waiting.wholePart());
    const Decimal opening = balances::clsubbal(w.s, w.account.accode, w.books.addDays(-1));
    if (opening.sign() > 0)
        w.out.remark(t.opintdt.isEmpty()
                         ? " (*) Transaction from " + dmy(w.books)
                             + " is considered for the Int. Caclulation, Please manually add "
                               "int for old transaction  "
                         : " (*) Op. int payable found in master is " + whole(t.opintpaid)
                             + " on " + dmy(t.opintdt));
    const Decimal pct = w.settings.n(1679), commissionMonths = w.settings.n(1681);
    // Stands before the waiting-period exit below, so an account too young for interest still gets
    // its commission row. A balance of 20000 at 3 gives 600; on the day the commission months end
    // nothing is charged.
    if (pct.sign() > 0 && commissionMonths.sign() > 0
        && period::monthStep(t.acopndt, static_cast<int>(commissionMonths.wholePart())) > w.asOn)
        w.out.add("7", 0, "Commission (Prematurity) ",
                  (w.balance * pct).divided(Decimal(100), 0, Rounding::HalfAwayFromZero));
    if (period::monthStep(t.acopndt, months) > w.asOn)
        return w.out.remark(" A/c not liable for Int. a/c opendt.:" + dmy(t.acopndt));
    const Decimal debits = postedDebits(w.lines, t.opintdt);
    // Only a warning here; recurringInterest stops at the same finding.
    if (debits.sign() > 0)
        w.out.remark(debitedRemark(debits));
    Decimal openingPayable;
    for (const auto& l : w.lines)
        if (l.elink == 1 && l.objid == 2)
            openingPayable += l.dr;
    openingPayable = openingPayable.roundRupee();
    // The master's figure is a fallback, used only when the opening lines add up to 0.
    if (openingPayable.isZero())
        openingPayable = t.opintpaid;
    // The master's opening product is used only when no opening interest is known; with both, the
    // earlier period would count twice.
    Decimal product = openingPayable.isZero() ? t.opproduct.roundRupee() : Decimal();
    Date first;
    for (const auto& l : w.lines)
        if (l.posted() && l.principal()) {
            first = l.dt;
            break;
        }
    if (!first.isEmpty()) {
        // Starts from the open date if that is earlier than the first posting, else from the
        // posting.
        const Date start = !t.acopndt.isEmpty() && t.acopndt < first ? t.acopndt : first;
        Date upto = w.asOn;
        if (w.settings.n(1658) == Decimal(1)) {
            auto answer = w.askDate("Voucher Dt. is : " + dmy(w.asOn) + ", "
                                        + " a/c opend dt. is " + dmy(t.acopndt)
                                        + ". Please enter date to calculate interest for the "
                                          "deposits ",
                                    w.asOn);
            // Without a date the routine ends with no interest or balance row; remarks and
            // commission already added stay.
            if (!answer)
                return;
            upto = *answer;
        }
        const Date firstEnd = start.lastDayOfMonth();
        const Date lastEnd = Date(upto.year(), upto.month(), 1).addDays(-1);
        // Counts the month ends to add up. From 12 April to 10 August, firstEnd is 30 April and
        // lastEnd 31 July, so k is 3 and the loop takes April, May and June; setting 1792 at 1
        // adds July.
        int k = period::monthsAndDays(firstEnd, lastEnd).months;
        if (w.settings.n(1792) == Decimal(1))
            ++k;
        for (int j = 0; j < k; ++j) {
            const Date end = period::monthStep(firstEnd, j).lastDayOfMonth();
            // Each month adds its closing principal, so 1000, 2000 and 3000 make a product of
            // 6000. Months ending on or before opintdt are skipped.
            if (t.opintdt.isEmpty() || t.opintdt < end)
                product += principalCredit(w.lines, end);
        }
    }
    Decimal paid;
    for (const auto& l : w.lines)
        if (l.posted() && l.accode == kDepositInterestHead && !(l.dt > w.asOn))
            paid += l.dr - l.cr;
    // 1200 is 100 * 12, as the product is a sum of monthly balances: 6000 at 6 gives 30, from
    // which the interest already paid is taken.
    const Decimal interest =
        (product * t.intrate).divided(Decimal(1200), 0, Rounding::HalfAwayFromZero) - paid;
    if (paid.sign() > 0)
        w.out.remark("  [ Allready Paid Int :-  " + wholeRight(paid, 10) + " ]");
    // A deposit carried into the books with its balance: the interest payable as on the books
    // and the interest since, together due. Taken on the day its waiting months end, and on
    // any day when an opening interest payable is known.
    const bool carried = opening.sign() > 0 && !t.acopndt.isEmpty() && !(t.acopndt > w.books);
    if (carried && (period::monthStep(t.acopndt, months) == w.asOn || !openingPayable.isZero())) {
        w.out.add("", 0, "Interest as on " + dmy(w.books) + " : ", openingPayable);
        w.out.add("", 0, "Interest  from " + dmy(w.books.addDays(1)) + " : ", interest);
        const Decimal due = openingPayable + interest;
        w.out.add("5", kDepositInterestHead, "Tot.Int.due upto : " + dmy(w.asOn), due, due);
        // With 0 here, this branch was entered only because the waiting months end on the as-on
        // date.
        if (openingPayable.isZero())
            w.out.remark("  Interest payable amt. found 0 at the time of opening balance entry ! "
                         "Therefore Please manually calculate total int. liable as on "
                         + dmy(w.books) + " and add it to the computer calculated interest ");
    } else {
        // The caption fits the 50-character cut: 14 + 10 + 12 + 10 is 46, so a product of up to 14
        // digits stays whole.
        w.out.add("5", kDepositInterestHead,
                  "Tot.Int.due on" + dmy(w.asOn) + "Tot.Product:" + wholeRight(product, 10),
                  interest, interest);
    }
    // Both branches reach this row; the early returns above leave it out.
    w.out.add("6", w.account.accode, "A/C Balance ", w.balance, w.balance);
}

}  // namespace vemora::older
