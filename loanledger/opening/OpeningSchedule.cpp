/*
 * Keeps the repayment rows of an opening loan bill and works overdue, penal and interest figures
 * up to the day before the books begin. The clerk's inputs sit in `in`, and generate turns them
 * into rows of the schedule buffer shared through OpeningState. Generated rows carry the bill's
 * lp, which ensureLp supplies before they are appended. workOutDues reads the same rows, so it has
 * to run again after they change. makeReady drops incomplete rows and stamps the rest, and
 * compareWithBalance sets their total against the balance.
 */
#include "opening/OpeningSchedule.h"

#include "period/MonthDay.h"
#include "schedules/Instalments.h"
#include "schedules/ScheduleRows.h"
#include "schema/Schema.h"

#include <fmt/format.h>

#include <algorithm>

namespace vemora::opening {

const char* const kTotalShort =
    " Total of Repayment shedul lesser than Total Loan balance ! Retry ";
const char* const kOverLimit =
    " Over 1000 no of installation has been processed ! this may be because invalid "
    "repayment shedule specification ! Please retry ";

namespace {

// The elink value that marks a voucher row as a schedule row; bringInOtherRows finds the account's
// other rows by it.
constexpr int kScheduleLine = 3;
// 365 days times 100, as rates are yearly percentages: 10000 at 12 for 30 days gives 3600000 /
// 36500 = 98.63.
const Decimal kDaysYear(36500);

bool yes(Session& s, const std::string& question)
{
    return s.msgbox(question, mb::YesNo | mb::Default2, schedules::kQuestionTitle)
        == mb::ResultYes;
}

// Years are stepped as 12 months each, so 2 years move 24 months. An empty date stays empty, and
// an unknown unit returns the date unchanged.
Date stepped(const Date& from, int64_t count, int64_t unit)
{
    if (from.isEmpty())
        return from;
    if (unit == schedules::kUnitYear)
        return period::monthStep(from, int(12 * count));
    if (unit == schedules::kUnitMonth)
        return period::monthStep(from, int(count));
    if (unit == schedules::kUnitDay)
        return from.addDays(long(count));
    return from;
}

}  // namespace

Decimal OpeningSchedule::total() { return schedules::scheduleTotal(m_st.schedule()); }

// The first due date, the interval count and the unit keep their values.
void OpeningSchedule::resetInputs()
{
    in.first = in.instalment = in.toFill = Decimal();
}

void OpeningSchedule::resetForAdd()
{
    // The zero flags let workOutDues propose interest and penal again for the new bill.
    intupdated = pintupdated = 0;
    dues = DuesFigures{};
    dues.shown = true;
}

void OpeningSchedule::accountShown()
{
    if (m_st.loan.present)
        in.toFill = m_st.loan.sancamt;
}

void OpeningSchedule::balanceLeft() { in.first = m_st.bill().get("bal").toDecimal(); }

void OpeningSchedule::toFillLeft() { in.first = in.toFill; }

void OpeningSchedule::firstConfirmed()
{
    // With EMI the first amount is measured against the bill's balance, otherwise against the
    // amount to fill.
    const Decimal whole = emi() ? m_st.bill().get("bal").toDecimal() : in.toFill;
    // A first amount that covers the whole leaves no later instalments: with 50000 to fill, 5000
    // gives instalments of 5000, while 50000 gives 0.
    in.instalment = whole <= in.first ? Decimal() : in.first;
}

void OpeningSchedule::workOutDues(Decimal& interestBox, Decimal& penalBox)
{
    if (!m_st.editing() || !m_st.loan.present)
        return;
    const LoanTerms& loan = m_st.loan;
    const Date books = m_st.bookbfrmlocation;
    const Date todt = m_st.bill().get("todt").toDate();
    const Decimal bal = m_st.bill().get("bal").toDecimal();
    if (loan.pintrate.sign() > 0) {
        Decimal penal, overdue;
        auto& rows = m_st.schedule();
        for (int r = 0; r < rows.rowCount(); ++r) {
            const Date due = rows.get(r, "dt").toDate();
            const Decimal amount = rows.get(r, "dr").toDecimal();
            // A row due on the books-begin date itself is not yet overdue.
            if (due.isEmpty() || amount.sign() <= 0 || !(due < books))
                continue;
            // Penal runs from the later of the due date and todt. One day comes off because the
            // count stops the day before the books begin: due 1 March with books from 1 April
            // gives 31 - 1 = 30 days.
            const Date start = std::max(due, todt);
            // Ten decimals are held per row and the sum is rounded once below, so small rounding
            // differences do not add up over many rows.
            penal += (amount * loan.pintrate * Decimal(start.daysTo(books) - 1))
                         .divided(kDaysYear, 10, Rounding::HalfAwayFromZero);
            overdue += amount;
        }
        dues.penal = penal.round2HalfAway();
        dues.overdue = overdue;
    }
    // Cleared first, so that interest falls back to 0 when the rate, the date or the balance no
    // longer allows a figure.
    dues.interest = Decimal();
    if (loan.intrate.sign() > 0 && !todt.isEmpty() && bal.sign() > 0)
        dues.interest = (bal * loan.intrate * Decimal(todt.daysTo(books) - 1))
                            .divided(kDaysYear, 2, Rounding::HalfAwayFromZero);
    // In plain edit mode the figures are worked out but the boxes keep what the bill holds.
    if (!m_st.adding())
        return;
    // The flag is set together with the proposal, so a clerk who puts the box back to 0 does not
    // see it filled again.
    if (intupdated == 0 && interestBox.isZero() && dues.interest.sign() > 0) {
        interestBox = dues.interest;
        intupdated = 1;
    }
    if (pintupdated == 0 && penalBox.isZero() && dues.penal.sign() > 0) {
        penalBox = dues.penal;
        pintupdated = 1;
    }
}

// The refusals come before the old rows are cleared, so a missing input leaves the present
// schedule as it was.
std::optional<Notice> OpeningSchedule::generate(std::string& focusAfter)
{
    if (!m_st.editing())
        return std::nullopt;
    const bool isEmi = emi();
    if (in.first.isZero())
        return Notice{isEmi ? "EMI amount for the loan found blank ! Retry"
                            : "Starting Amt for the loan balance found blank ! Retry",
                      "first"};
    if (in.firstDue.isEmpty())
        return Notice{isEmi ? "EMI due from date found blank ! Retry"
                            : "Starting Due date for the loan balance found blank ! Retry",
                      "firstdue"};
    if (!isEmi) {
        if (in.toFill.isZero())
            return Notice{" Current Shedule amt to fill Found blank ! Please Retry  ", "tofill"};
        // Instalment and unit matter only when something is left after the first row: 50000 to
        // fill with a first amount of 50000 needs neither.
        if (in.toFill > in.first) {
            if (in.instalment.isZero())
                return Notice{" Installment amt found blank ! Please Retry  ", "instalment"};
            if (in.unit == 0)
                return Notice{" Installment period eg(in day/month/year) found blank ", "unit"};
        }
        if (in.count == 0)
            in.count = 1;
    }
    Session& s = m_st.session();
    auto& rows = m_st.schedule();
    schedules::clearBeforeGenerating(s, rows, "repayment");
    // Taken before the rows are made, because they are stamped with this id.
    const int64_t lp = m_st.ensureLp();
    bool finished = true;
    if (!isEmi) {
        auto g = schedules::instalmentSchedule(
            {in.toFill, in.first, in.instalment, in.firstDue, in.count, in.unit});
        schedules::appendRows(rows, g, {{"elink", kScheduleLine}, {"lp", lp}});
        // The rows made up to the limit are still appended; the clerk is told, and the focus goes
        // back to the first amount.
        if (!g.finished) {
            s.msgbox(kOverLimit);
            finished = false;
        }
    } else {
        // A blank rate only warns; the EMI schedule is generated all the same.
        if (m_st.loan.intrate.isZero())
            s.msgbox("\n Interest rate found blank in loan master ! \n Please change it if "
                     "required then reprocess auto repayment shedule in this form");
        finished = schedules::emishdl(s, rows, in.toFill, m_st.loan.issuedt, m_st.loan.intrate,
                                      in.firstDue, in.first, lp);
    }
    const int64_t g = m_st.mastergrp;
    const Decimal bal = m_st.bill().get("bal").toDecimal();
    // While adding, a schedule made for more than the balance is cut back: with 100000 to fill and
    // a balance of 60000, the last 60000 is kept. A zero balance passes no amount, so removeBeyond
    // asks for one. The three heads named here keep the full schedule.
    if (g != kCashCredit && g != kCcl && g != kChequeDiscount && m_st.adding()
        && bal < in.toFill)
        removeBeyond(bal.isZero() ? std::nullopt : std::optional<Decimal>(bal));
    focusAfter = finished ? "penal" : "first";
    return std::nullopt;
}

void OpeningSchedule::removeUpToDate()
{
    if (!m_st.editing())
        return;
    auto& rows = m_st.schedule();
    const int before = rows.rowCount();
    schedules::removeUpToDate(m_st.session(), rows);
    // An unchanged row count means nothing was removed, and the rows and the current position are
    // then left alone.
    if (rows.rowCount() != before) {
        rows.appendBlank();
        rows.setCurrent(0);
    }
}

void OpeningSchedule::removeBeyond(std::optional<Decimal> amount)
{
    if (!m_st.editing())
        return;
    Session& s = m_st.session();
    Decimal keep;
    if (!amount) {
        keep = s.prompter()
                   .input(Value(m_st.bill().get("bal").toDecimal()),
                          " Remove all Shedule other than last shedules for the Amt ",
                          "This is used to Remove all unwanted repayment shedule other than said "
                          "balance amt ")
                   .toDecimal();
    } else {
        s.note(" excess repayment shedle is removed form begining ");
        keep = *amount;
    }
    // Zero, whether typed or given, leaves the schedule untouched instead of emptying it.
    if (keep.isZero())
        return;
    // The question is put only when changing an existing bill. It shows the amount in whole
    // rupees, but the cut uses the unrounded one.
    if (!m_st.adding()
        && !yes(s, " Shall I Remove all Shedule other than last shedules for the Amt "
                       + fmt::format("{:>10}", keep.roundRupee().toString(0)) + " ? "))
        return;
    schedules::cutToAmount(m_st.schedule(), keep);
}

void OpeningSchedule::singlePayment()
{
    const LoanTerms& loan = m_st.loan;
    // Needs a period, a unit, a loan row, a sanction date and a positive sanctioned amount;
    // without any one of them nothing is written.
    if (m_st.autolnprd <= 0 || m_st.autolnprdid <= 0 || !loan.present || loan.sancdt.isEmpty()
        || loan.sancamt.sign() <= 0)
        return;
    m_st.writeFixed(Balance, loan.sancamt);
    const Date due = stepped(loan.issuedt, m_st.autolnprd, m_st.autolnprdid);
    auto& rows = m_st.schedule();
    // The old rows go first, so the schedule holds this one payment and a second call does not
    // double it.
    schedules::removeAll(rows);
    schedules::appendRows(rows, {{{due, loan.sancamt}}, 1, true},
                          {{"elink", kScheduleLine}, {"lp", m_st.ensureLp()}});
    if (m_st.autoint == 1) {
        // Interest runs from the issue date, or from the sanction date when there is none, up to
        // the bill date, which is the day before the books begin.
        const Date from = loan.issuedt.isEmpty() ? loan.sancdt : loan.issuedt;
        const Decimal interest =
            (loan.sancamt * Decimal(from.daysTo(m_st.billDate())) * loan.intrate)
                .divided(kDaysYear, 2, Rounding::HalfAwayFromZero)
                .roundRupee();
        m_st.writeFixed(Interest, interest);
    }
}

void OpeningSchedule::limitRow()
{
    // Rows that already carry an amount win: the limit row is made only while the schedule total
    // is zero.
    if (!m_st.newcclrshdl || !m_st.adding() || !total().isZero())
        return;
    forms::EditBuffer limits("limits", *schema::Catalogue::instance().table("rshdlccl"));
    limits.load(m_st.session().year(), {{"accode", m_st.account()}});
    int latest = -1;
    for (int r = 0; r < limits.rowCount(); ++r) {
        const Date sanc = limits.get(r, "sancdt").toDate();
        if (limits.get(r, "amt").toDecimal().sign() <= 0 || sanc.isEmpty()
            || !(sanc < m_st.bookbfrmlocation))
            continue;
        // The latest sanction before the books-begin date is chosen; on equal dates the row loaded
        // first stays.
        if (latest < 0 || limits.get(latest, "sancdt").toDate() < sanc)
            latest = r;
    }
    // When the chosen limit has no due date no row is made, and an earlier limit is not tried
    // instead.
    if (latest < 0 || limits.get(latest, "duedt").toDate().isEmpty())
        return;
    auto& rows = m_st.schedule();
    // Runs from the last row up, so a removal does not shift the rows still to be visited.
    for (int r = rows.rowCount() - 1; r >= 0; --r)
        if (rows.get(r, "dr").toDecimal().isZero())
            rows.removeRow(r);
    schedules::appendRows(
        rows, {{{limits.get(latest, "duedt").toDate(), limits.get(latest, "amt").toDecimal()}},
               1, true},
        {{"elink", kScheduleLine}, {"lp", m_st.ensureLp()}});
}

void OpeningSchedule::bringInOtherRows()
{
    const int64_t acno = m_st.account();
    if (acno == 0)
        return;
    const int64_t lp = m_st.ensureLp();
    auto& rows = m_st.schedule();
    forms::EditBuffer others("others", *schema::Catalogue::instance().table("voucher"));
    others.load(m_st.session().year(), {{"acno", acno}, {"elink", kScheduleLine}},
                {"dt", "lp", "id"});
    for (int r = 0; r < others.rowCount(); ++r) {
        const schema::Row& o = others.row(r);
        if (o.get("lp").toInt() == lp)
            continue;
        bool held = false;  // brought in already
        // Compared by the stored lp and id, because the current lp is overwritten at the end of
        // this method. That lets a second call recognise the rows it brought in before. New rows
        // have no stored key and are passed over.
        for (int k = 0; k < rows.rowCount() && !held; ++k)
            held = !rows.isNew(k) && rows.original(k).get("lp") == o.get("lp")
                && rows.original(k).get("id") == o.get("id");
        if (!held)
            rows.addStored(o);
    }
    // The current lp moves to this bill while the original one remains as the row's stored key.
    for (int r = 0; r < rows.rowCount(); ++r)
        rows.set(r, "lp", lp);
}

void OpeningSchedule::makeReady()
{
    auto& rows = m_st.schedule();
    for (int r = rows.rowCount() - 1; r >= 0; --r)
        if (rows.get(r, "dt").toDate().isEmpty() || rows.get(r, "dr").toDecimal().isZero())
            rows.removeRow(r);
    // Read as it stands and not created here, so the bill needs its lp before this runs.
    const Value lp = m_st.bill().get("lp");
    for (int r = 0; r < rows.rowCount(); ++r) {
        rows.set(r, "elink", kScheduleLine);
        rows.set(r, "acno", m_st.account());
        rows.set(r, "achead", m_st.accode);
        rows.set(r, "accode", m_st.accode);
        rows.set(r, "lp", lp);
    }
}

std::optional<Notice> OpeningSchedule::compareWithBalance()
{
    if (m_st.mastergrp == kCashCredit || m_st.mastergrp == kCcl || m_st.nood == 1)
        return std::nullopt;
    // Only a shortfall is refused: against a balance of 50000 a total of 45000 gives the notice,
    // and 55000 passes.
    if (total() < m_st.bill().get("bal").toDecimal())
        return Notice{kTotalShort, "bal"};
    return std::nullopt;
}

}  // namespace vemora::opening
