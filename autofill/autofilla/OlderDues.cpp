/*
 * Turns what the older dues routines return into status rows, notes and a principal balance, and
 * carries rows to and from a cursor. computeDues() picks the routine by type, and takeRows() keeps
 * the rows with an amount above 0. The id each row gets here is the kind by which fillLines()
 * later orders a repayment.
 */
#include "autofilla/OlderDues.h"

#include "older/DepositDues.h"
#include "older/LoanDues.h"
#include "voucher/Accounts.h"

namespace vemora::autofilla {

namespace {

constexpr int64_t kDepositInterest = 650;

int kindOf(const std::string& subcode)
{
    // Only a single digit counts: "5" gives 5, while "A" and "12" give 0.
    return subcode.size() == 1 && subcode[0] >= '0' && subcode[0] <= '9' ? subcode[0] - '0' : 0;
}

void takeRows(const older::AutoVal& a, Dues& out)
{
    // The braces fill StatusRow by position, credit before debit, so the order must stay in step
    // with the struct.
    for (const auto& r : a.rows)
        if (r.amt.sign() > 0)
            out.rows.push_back({r.accode, r.ac, r.cr, r.dr, kindOf(r.subcode), r.amt, r.dt});
    out.remarks = a.remarks();
    out.notices = a.notices;
}

// The balance on the voucher date: row "2" when later vouchers exist, else row "1".
Decimal principalOf(const older::AutoVal& a)
{
    const older::AutoValRow* r = a.find("2");
    if (!r)
        r = a.find("1");
    // A row "2" at or below 0 gives 0 and does not fall back to row "1".
    return r && r->amt.sign() > 0 ? r->amt : Decimal();
}

}  // namespace

std::string depositCodes(Session& s, const Party& p)
{
    auto head = vouchers::readAccount(s, p.head);
    const bool fixed = head && (head->mastergrp == 52 || head->mastergrp == 1503);
    // A head that cannot be read counts as not fixed and gets "12346".
    return fixed && p.headPosted == kDepositInterest ? "12345" : "12346";
}

Dues computeDues(Session& s, int64_t type, const Party& p, const Date& voucherDate)
{
    Dues out;
    if (type == kLoanRepayment) {
        older::AutoVal a = older::lautofill(s, {kLoanCodes, p.account, voucherDate, {}, {}});
        out.computed = true;
        takeRows(a, out);
        out.principalDue = principalOf(a);
    } else if (isDepositType(type)) {
        older::AutoVal a = older::dautofill(s, {depositCodes(s, p), p.account, voucherDate});
        // Set even when `made` is false and the routine's rows and remarks are not taken.
        out.computed = true;
        if (a.made)
            takeRows(a, out);
    }
    out.notes = out.remarks.empty() ? " " : "Remarks : " + out.remarks;
    return out;
}

Decimal receivable(const std::vector<StatusRow>& rows)
{
    Decimal sum = Decimal::fromUnits(0, 2);
    // Rows without a head only inform: debits of 300 on head 101, 50 on head 0 and 200 on head 102
    // give 500.
    for (const auto& r : rows)
        if (r.accode != 0)
            sum += r.dr;
    return sum;
}

db::Cursor statusCursor(const std::vector<StatusRow>& rows)
{
    // The values appended below must keep this column order; statusRows() reads them back by name.
    db::Cursor c({"ACCODE", "AC", "CR", "DR", "ID", "amt", "DT"});
    for (const auto& r : rows)
        c.append({Value(r.accode), Value(r.ac), Value(r.cr), Value(r.dr),
                  Value(int64_t(r.id)), Value(r.amt), Value(r.dt)});
    return c;
}

std::vector<StatusRow> statusRows(const db::Cursor& c)
{
    std::vector<StatusRow> out;
    for (int k = 0; k < c.rowCount(); ++k)
        out.push_back({c.at(k, "ACCODE").toInt(), c.at(k, "AC").toText(),
                       c.at(k, "CR").toDecimal(), c.at(k, "DR").toDecimal(),
                       int(c.at(k, "ID").toInt()), c.at(k, "amt").toDecimal(),
                       c.at(k, "DT").toDate()});
    return out;
}

}  // namespace vemora::autofilla
