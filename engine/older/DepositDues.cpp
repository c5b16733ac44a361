/*
 * Works out the dues of one deposit account and returns them as rows, remarks, notices and
 * messages. dautofill loads the account, its terms, balance and lines into one DepositWork, and
 * the step for each code reads that state and adds its results through w.out. The DepositWork
 * members defined here, for interest, posted totals and questions to the clerk, also serve the
 * code 6 routines. Kind, terms and interest-from date must be settled before the first step runs,
 * and the lines must be loaded and trimmed before codes 5 and 6.
 */
#include "older/DepositDues.h"

#include "balances/Balances.h"
#include "older/DepositWork.h"
#include "period/MonthDay.h"
#include "schema/OpenView.h"
#include "library/ShownNumber.h"
#include "types/Text.h"

#include <algorithm>

namespace vemora::older {

const char* const kNoDateMessage =
    "No date was given: the interest that needs it is not calculated.";
const char* const kNoInterestFrom =
    " Int.From date and a/c open date are blank in the deposit master ! Interest is not "
    "calculated, please edit the deposit master ";

namespace {

constexpr int64_t kDepositsTaken = 50;
constexpr int64_t kSavings = 51, kFixed = 52, kRecurring = 53, kDaily = 54, kCumulative = 55,
                  kCashCertificate = 56, kCurrent = 57, kPermanent = 1503;

bool oneOf(int64_t kind, std::initializer_list<int64_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::optional<DepositTermsRow> readTerms(Session& s, int64_t accode)
{
    auto q = s.year().prepare(
        "SELECT intlamt, intrate, matval, mntpay, opintpaid, opproduct, intdt, matdt, acopndt, "
        "opintdt, chkisd FROM deposit WHERE accode = ?");
    q.bind(1, Value(accode));
    if (!q.next())
        return std::nullopt;
    DepositTermsRow t;
    t.intlamt = amountAt(q, 0);
    // The rate has three decimals where the amounts have two: a stored 8500 is 8.5 here, but would
    // read as 85 through amountAt.
    t.intrate = rateAt(q, 1);
    t.matval = amountAt(q, 2);
    t.mntpay = amountAt(q, 3);
    t.opintpaid = amountAt(q, 4);
    t.opproduct = amountAt(q, 5);
    t.intdt = q.date(6);
    t.matdt = q.date(7);
    t.acopndt = q.date(8);
    t.opintdt = q.date(9);
    t.chkisd = q.integer(10) != 0;
    return t;
}

// Codes 1 to 4.
void balancesAndLiens(DepositWork& w)
{
    const int64_t kind = w.kind, acno = w.account.accode;
    if (w.asks('1') && !oneOf(kind, {kSavings, kRecurring, kDaily, kCurrent})) {
        w.out.add("1", 0, "Initial Amt : " + dmy(w.terms.intdt), w.terms.intlamt);
        // amt carries the balance either way, but dr stays 0 when code 5 is asked too.
        w.out.add("1", acno, "Current Balance  ", w.balance,
                  w.asks('5') ? Decimal() : w.balance, w.terms.intdt);
    }
    if (w.asks('2')
        && !oneOf(kind, {kFixed, kCumulative, kCashCertificate, 333, 334, 335, kPermanent, 1504}))
        w.out.add("1", 0, "Current Balance", w.balance);
    if (w.asks('3') && !oneOf(kind, {kSavings, kCurrent})) {
        auto liens = schema::openView(w.s.year(), "vdlean", {{"paramcode", Value(acno)}});
        for (int r = 0; r < liens.rowCount(); ++r) {
            // The loan's debit balance under its own head as on the as-on date.
            const Decimal bal = -balances::clsubbal(w.s, liens.at(r, "loan").toInt(), w.asOn,
                                                    liens.at(r, "lheadcode").toInt());
            // The sign was turned above, so a loan closing at -5000 is listed as 5000, while one
            // that is settled or in credit is passed over.
            if (bal.sign() <= 0)
                continue;
            const std::string lien = "Leaned to " + trim(liens.at(r, "lhead").toText()) + ","
                + trim(shownNumber(liens.at(r, "lcacno").toText())) + " :Bal. ";
            w.out.add("3", 0, lien, bal);
            w.out.remark("  " + lien + whole(bal) + ",  ");
        }
    }
    if (w.asks('4') && oneOf(kind, {kSavings, kCurrent})) {
        const int64_t id = kind == kSavings ? (w.terms.chkisd ? 1001 : 1002)
                                            : (w.terms.chkisd ? 1003 : 1004);
        // has is asked first because n gives 0 for a missing row: a stored 0 adds a row of 0, a
        // missing setting adds none.
        if (w.settings.has(id))
            w.out.add("4", 0, "Min Balance ", w.settings.n(id));
    }
}

// Code 5: the interest due on a fixed or permanent deposit.
void interestDue(DepositWork& w)
{
    // If the head is missing, the message has already been recorded and shown, and code 5 adds no
    // row, not even the payable balance.
    if (!w.interestHeadThere("Note this message : Call to Software developer to add 650 "
                             "interest(expence) accode.  Interest calculation is terminated "))
        return;
    const auto& t = w.terms;
    Decimal before;
    // Finds the interest met before these books began. Mode 0 takes the master's figure, then the
    // opening lines, then a calculation up to opintdt. Mode 2 takes interest accrued up to the
    // books date less opintpaid, so 5000 accrued and 1200 in the master give 3800. Mode 1 leaves 0
    // here and moves the start date further down instead.
    if (w.partyInPa == 0) {
        before = !t.opintpaid.isZero() ? t.opintpaid : w.openingInterestLines();
        if (before.isZero() && !t.opintdt.isEmpty() && t.opintdt < w.books && t.opintdt > t.intdt)
            before = w.termInterest(t.intdt, t.opintdt);
    } else if (w.partyInPa == 2 && w.openedBeforeBooks()) {
        before = w.termInterest(t.intdt, w.books) - t.opintpaid;
    }
    const Decimal paid = before + w.postedOn(kDepositInterestHead);
    w.out.add("", 0, "Interest paid/transferd : ", paid);
    std::optional<Date> upto;
    // A fixed deposit that has matured by the as-on date, that day included, is calculated to
    // maturity without a question. Otherwise the clerk is asked and offered the maturity date if
    // it has passed, else the as-on date.
    if (w.kind == kFixed && !(t.matdt > w.asOn)) {
        upto = t.matdt;
    } else {
        const Date initial = !t.matdt.isEmpty() && t.matdt < w.asOn ? t.matdt : w.asOn;
        upto = w.askDate(" Maturity : date" + dmy(t.matdt) + " Total Interest Paid : "
                             + whole(paid) + "  Voucher Dt. is : " + dmy(w.asOn)
                             + "  Please enter date to calculate interest for the deposits ",
                         initial);
    }
    if (upto) {
        Date from = t.intdt;
        // In mode 1 the earlier interest is left out of both sides: nothing was put in before, so
        // the calculation must not reach behind the books either. Books from 1 April count from 31
        // March.
        if (t.intdt < w.books && w.partyInPa == 1 && w.openedBeforeBooks())
            from = w.books.addDays(-1);
        const Decimal interest = w.termInterest(from, *upto);
        w.out.add("", 0, "Interest @" + whole(t.intrate) + " Upto : " + dmy(*upto), interest);
        const Decimal due = (interest - paid).roundRupee();
        if (due.sign() > 0)
            w.out.add("5", kDepositInterestHead, "Interest due upto : " + dmy(*upto), due, due);
    }
    // Runs even when the clerk gave no date, since the payable balance does not depend on one.
    w.payableRows();
}

}  // namespace

// Simple interest with months as twelfths and days as 365ths of a year, over one denominator,
// 438000 = 100 * 12 * 365, so rounding happens once. For 10000 at 12 over 6 months and 10 days, p
// is 120000 and (262800000 + 14400000) / 438000 = 632.88, which gives 633.
Decimal DepositWork::termInterest(const Date& from, const Date& to) const
{
    // With interestInDays the whole span goes in as days and months stay 0, so a span of 365 days
    // earns exactly one year's rate.
    const auto md = interestInDays ? period::MonthsDays{0, from.daysTo(to)}
                                   : period::monthsAndDays(from, to);
    const Decimal p = terms.intlamt * terms.intrate;
    return (p * Decimal(md.months) * Decimal(365) + p * Decimal(md.days) * Decimal(12))
        .divided(Decimal(438000), 0, Rounding::HalfAwayFromZero);
}

Decimal DepositWork::postedOn(int64_t head) const
{
    // No date test is needed because dautofill has already removed the lines after the as-on date.
    return netDebit(lines, [&](const Line& l) { return l.posted() && l.accode == head; });
}

Decimal DepositWork::openingInterestLines() const
{
    // These lines have a non-zero elink, which postedOn leaves out, so adding the two totals
    // counts no line twice.
    return netDebit(lines, [](const Line& l) {
        return l.opbal == 1 && l.objid == 4 && l.elink != 0 && l.accode == kDepositInterestHead;
    });
}

bool DepositWork::interestHeadThere(const char* message)
{
    if (readAccount(s, kDepositInterestHead))
        return true;
    out.messages.push_back(message);
    s.msgbox(message, mb::IconExclamation);
    return false;
}

void DepositWork::payableRows()
{
    // The head is a credit balance, hence the minus: credits of 900 and debits of 400 give 500,
    // placed in amt and dr. A negative result keeps its sign and goes to amt and cr instead; 0
    // adds no row.
    const Decimal bal = -postedOn(kInterestPayableHead);
    if (bal.sign() > 0)
        out.add("5", kInterestPayableHead, "Bal. in Int. Payable a/c ", bal, bal);
    else if (bal.sign() < 0)
        out.add("5", kInterestPayableHead, "Excess Amt withdrawn from Int Payable a/c ", bal, {},
                {}, bal);
}

std::optional<Date> DepositWork::askDate(const std::string& remark, const Date& initial)
{
    Question q{" Interest upto ", remark, Value(initial), {}};
    q.answer = s.prompter().input(q.initial, q.caption, q.remark);
    // Stored after the answer is filled in, because the list takes a copy of q.
    out.questions.push_back(q);
    std::optional<Date> d;
    if (q.answer.kind() == Value::Kind::Date) {
        d = q.answer.toDate();
    } else if (q.answer.kind() == Value::Kind::Text) {
        const std::string t = trim(q.answer.toText());
        // Typed text is tried as an ISO date first, then as day/month. Text that fits neither, or
        // an answer of another kind, ends in the message below and nullopt, on which callers skip
        // the calculation.
        d = Date::fromIso(t);
        if (!d || d->isEmpty())
            d = Date::fromDmy(t, asOn);
    }
    if (!d || d->isEmpty()) {
        out.messages.push_back(kNoDateMessage);
        s.msgbox(kNoDateMessage, mb::IconExclamation);
        return std::nullopt;
    }
    return d;
}

Decimal DepositWork::askRate(const std::string& remark, const Decimal& initial)
{
    Question q{"Rate of Interest", remark, Value(initial), {}};
    q.answer = s.prompter().input(q.initial, q.caption, q.remark);
    out.questions.push_back(q);
    // Unlike askDate this has no failure result: an empty or unreadable answer becomes rate 0,
    // with no message.
    switch (q.answer.kind()) {
    case Value::Kind::Int:
    case Value::Kind::Decimal: return q.answer.toDecimal();
    case Value::Kind::Text: return Decimal::parse(trim(q.answer.toText())).value_or(Decimal());
    default: return {};
    }
}

AutoVal dautofill(Session& s, const DepositDuesArgs& args)
{
    AutoVal out;
    out.result = Value(0);
    if (args.codes.empty())
        return out;
    out.start();
    DepositWork w(s, args, out);
    w.asOn = args.asOn.isEmpty() ? s.today() : args.asOn;
    w.books = s.date("dbookbfrm");
    w.partyInPa = s.integer("dpartyinpa");
    w.interestInDays = s.integer("dfdintinday") == 1;
    if (args.accode == 0) {
        out.remark(" 1)Invalid Paramerer sent to Dautofill ,");
        // The refusals set autofillok to false; a run that goes through leaves it unset, so
        // callers must not wait for true.
        out.autofillok = false;
        return out;
    }
    auto account = readAccount(s, args.accode);
    if (!account || account->supergrp != kDepositsTaken) {
        out.notices.push_back("THIS ACNO IS NOT BELONGS TO DEPOSITS(50) OR NOT FOUND ! FUNCTION "
                              "TERMINATED ");
        out.remark(" 2) This A/c is not belongs to deposit ,");
        out.autofillok = false;
        return out;
    }
    w.account = *account;
    w.kind = account->mastergrp;
    auto terms = readTerms(s, args.accode);
    if (!terms) {
        out.notices.push_back("No records found in Deposit master ! Please edit Deposit master "
                              "and save it ");
        out.remark(" 2a)No records found in Deposit master ! Please edit Deposit master and "
                   "save it ");
        out.autofillok = false;
        return out;
    }
    w.terms = *terms;
    // Must come before the steps, which branch on kind. It also means that a kFixed deposit has a
    // maturity date wherever one is compared later.
    if (w.kind == kFixed && w.terms.matdt.isEmpty())
        w.kind = kPermanent;
    w.balance = balances::subbal(s, args.accode);
    // A term deposit's interest runs from its interest-from date, else from its open date.
    const bool term = oneOf(w.kind, {kFixed, kCumulative, kCashCertificate, kPermanent});
    bool interestFrom = true;
    if (term && w.terms.intdt.isEmpty()) {
        // The open date is written into the terms themselves, so code 1 prints it and the interest
        // routines start from it without a test of their own.
        w.terms.intdt = w.terms.acopndt;
        interestFrom = !w.terms.intdt.isEmpty();
        if (!interestFrom && (w.asks('5') || w.asks('6')))
            out.remark(kNoInterestFrom);
    }

    balancesAndLiens(w);
    w.lines = readLines(s, args.accode);
    // A line dated on the as-on date stays. The totals in codes 5 and 6 rely on this trimming.
    std::erase_if(w.lines, [&](const Line& l) { return l.dt > w.asOn; });
    if (w.asks('5') && interestFrom && (w.kind == kFixed || w.kind == kPermanent))
        interestDue(w);
    // Savings and current accounts match no branch here and get no rows. Recurring and daily
    // deposits get their interest rows here, under subcode "5", not from code 5.
    if (w.asks('6')) {
        if (term) {
            if (interestFrom)
                termInterest(w);
        }
        else if (w.kind == kRecurring)
            recurringInterest(w);
        else if (w.kind == kDaily)
            dailyInterest(w);
    }
    return out;
}

}  // namespace vemora::older
