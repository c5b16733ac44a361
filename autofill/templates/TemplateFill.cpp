/*
 * Turns the filler dialog's answers into prepared lines and adds them to the open voucher.
 * clubautoFill asks first, builds the lines in memory and writes last, so a cancel in the dialog
 * or in the progress leaves the voucher as it was. templateFillLines picks the builder:
 * cash-credit interest takes its figures from the status engine, while any other id walks the
 * accounts of the head. Both builders let accountsMeeting choose the accounts from the same
 * answers.
 */
#include "templates/TemplateFill.h"

#include "balances/Balances.h"
#include "status/Status.h"
#include "templates/AccountConditions.h"
#include "voucher/VoucherForm.h"

namespace vemora::templates {

namespace {

// A null figure counts as zero, so the sums and sign tests on status rows need no null check.
Decimal amountOf(const db::Cursor& c, int row, const char* col)
{
    const Value& v = c.at(row, col);
    return v.isNull() ? periodic::zero() : v.toDecimal();
}

// 1810: each loan's interest as on the date debited to the loan and credited to interest.
periodic::Prepared cashCreditInterest(Session& s, const FillerAnswers& a,
                                      const periodic::Progress& progress)
{
    periodic::Prepared out;
    if (a.achead == 0 || a.intdt.isEmpty())
        return out;
    auto loans = accountsMeeting(s, a.achead, a, a.intdt);
    if (loans.empty())
        return out;
    // The user can stop the run here, before the status calculation; the result of the closing
    // progress call is ignored.
    if (progress && !progress(0, int64_t(loans.size()))) {
        out.cancelled = true;
        return out;
    }
    db::Cursor list({"ACCODE"});
    for (int64_t l : loans)
        list.append({Value(l)});
    status::StatusParams p;
    p.pdt = a.intdt;
    p.pfind = "*";
    p.pfile = &list;
    p.pcalintupto = a.intdt;
    auto st = status::status(s, p);
    const auto& LF = st.LF;
    int64_t rowno = 0;
    for (int r = 0; r < LF.rowCount(); ++r) {
        // Rounding comes before the sign test, so interest of 0.004 becomes 0.00 and gives no
        // lines.
        Decimal interest = amountOf(LF, r, "irunbal").round2HalfAway();
        bool overdue = (amountOf(LF, r, "od") + amountOf(LF, r, "curdmd")).sign() > 0;
        bool zeroBalance = amountOf(LF, r, "bal").isZero();
        // A repaid loan can still owe interest: 5,000 x 12 x 30 / 36500 = 49.32 is kept unless
        // `fill2zerobal` is off.
        if (interest.sign() <= 0 || (overdue && !a.fill2od) || (zeroBalance && !a.fill2zerobal))
            continue;
        int64_t loan = LF.at(r, "accode").toInt();
        int64_t head = LF.at(r, "groupcode").toInt();
        // Counted after the skips, so groups are numbered without gaps; both lines of a loan share
        // the number, but the debit alone carries `afillid`.
        ++rowno;
        periodic::PreparedLine debit;
        debit.accode = debit.achead = head;
        debit.acno = loan;
        debit.dr = interest;
        debit.rowno = debit.afillid = rowno;
        periodic::PreparedLine credit;
        credit.accode = a.accode;
        credit.achead = head;
        credit.acno = loan;
        credit.cr = interest;
        credit.intdt = a.intdt;
        credit.rowno = rowno;
        out.lines.push_back(debit);
        out.lines.push_back(credit);
    }
    if (progress)
        progress(int64_t(loans.size()), int64_t(loans.size()));
    return out;
}

// Both dates count as inside the period, and an empty one leaves its side open. Parameters must be
// pushed in the order their placeholders are added.
bool movedIn(Session& s, int64_t account, const Date& from, const Date& to)
{
    if (from.isEmpty() && to.isEmpty())
        return true;
    std::string sql = "SELECT count(*) FROM voucher WHERE acno = ? AND elink = 0";
    db::Params p{account};
    if (!from.isEmpty()) {
        sql += " AND dt >= ?";
        p.push_back(from);
    }
    if (!to.isEmpty()) {
        sql += " AND dt <= ?";
        p.push_back(to);
    }
    return s.year().scalar(sql, p).toInt() > 0;
}

// 1829 and 1837: a line on the head posted for every account of the head; 1829 charges each
// account that moved in the period the typed amount on the chosen side.
periodic::Prepared accountLines(Session& s, int64_t id, const FillerAnswers& a,
                                const periodic::Progress& progress)
{
    periodic::Prepared out;
    if (a.achead == 0 || a.accode == 0)
        return out;
    auto accounts = accountsMeeting(s, a.achead, a, a.intdt.isEmpty() ? s.today() : a.intdt);
    int64_t total = int64_t(accounts.size()), done = 0;
    for (int64_t acno : accounts) {
        // Called before each account with the number already passed, including accounts that got
        // no line. A stop drops the lines collected so far.
        if (progress && !progress(done++, total)) {
            out.cancelled = true;
            out.lines.clear();
            return out;
        }
        periodic::PreparedLine l;
        l.accode = a.accode;
        l.achead = a.achead;
        l.acno = acno;
        if (id == kIncidentalCharges) {
            if (!movedIn(s, acno, a.intshedulefdt, a.intsheduletdt))
                continue;
            (a.crdrprefix == 212 ? l.cr : l.dr) = a.amount;
        }
        out.lines.push_back(l);
    }
    if (progress)
        progress(total, total);
    return out;
}

}  // namespace

periodic::Prepared templateFillLines(Session& s, int64_t id, const FillerAnswers& a,
                                     const periodic::Progress& progress)
{
    if (a.rtvalue == 0)
        return {};
    if (id == kCashCreditInterest)
        return cashCreditInterest(s, a, progress);
    return accountLines(s, id, a, progress);
}

int clubautoFill(vouchers::VoucherForm& f, const Date& voucherDate, int64_t id,
                 const std::function<FillerAnswers(const Date&, int64_t)>& ask,
                 const periodic::Progress& progress)
{
    FillerAnswers a = ask(voucherDate, id);
    if (a.rtvalue == 0)
        return 0;
    auto run = templateFillLines(f.session(), id, a, progress);
    // Returns 0 as for a cancelled dialog, so the caller sees one result for both.
    if (run.cancelled)
        return 0;
    periodic::writeLines(f, run.lines, false);
    return a.rtvalue;
}

}  // namespace vemora::templates
