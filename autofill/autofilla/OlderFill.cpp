/*
 * Plans the voucher lines of a fill from the rows, the amount and the party, without touching the
 * voucher. rowsToFill() first drops rows with nothing to fill. fillLines() then spreads the amount
 * over the dues for a repayment, makes one line for a disbursement, or follows the rows for a
 * deposit type. noteBlock() sets the rows out as narration text.
 */
#include "autofilla/OlderFill.h"

#include <fmt/format.h>

#include <algorithm>

namespace vemora::autofilla {

namespace {

constexpr int kOtherDues = 3, kInterest = 5, kPenal = 7;

Decimal smaller(const Decimal& a, const Decimal& b) { return a < b ? a : b; }

// Spends the amount in a fixed order: other dues, penal, interest, principal; what is left is
// excess. With 1000 against 100, 50, 200 and 500, the excess is 150. A is a copy, so the caller's
// amount does not change.
void repayment(const std::vector<StatusRow>& rows, Decimal A, const Party& p,
               const Decimal& principalDue, FillPlan& out)
{
    std::vector<FillLine> computed;
    auto take = [&](int64_t head, const Decimal& due) {
        Decimal x = smaller(A, due);
        // A zero due makes no line, and subtracting a negative one would raise A.
        if (x.sign() <= 0)
            return;
        computed.push_back({head, {}, x, {}});
        A -= x;
    };
    for (const auto& r : rows)
        if (r.id == kOtherDues && r.accode != 0 && r.dr.sign() > 0 && A.sign() > 0)
            take(r.accode, r.dr);
    for (int kind : {kPenal, kInterest}) {
        // Only the first row of the kind is used, unlike other dues, where each row takes its
        // share.
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const StatusRow& r) { return r.id == kind; });
        if (it != rows.end() && A.sign() > 0 && it->accode != 0)
            take(it->accode, it->dr);
    }
    if (A.sign() > 0) {
        Decimal due = principalDue.sign() > 0 ? principalDue : Decimal();
        take(p.head, due);
        if (A.sign() > 0) {
            out.excess = A;
            out.excessMessage = excessMessage(A);
        }
    }
    // Reversed, so the example gives principal 500, interest 200, penal 50, other dues 100.
    out.lines.assign(computed.rbegin(), computed.rend());
}

}  // namespace

std::string excessMessage(const Decimal& excess)
{
    return " Excess amt eg.(" + excess.toString(2) + ")  is ignored while auto fill ";
}

std::vector<StatusRow> rowsToFill(const std::vector<StatusRow>& grid)
{
    std::vector<StatusRow> out;
    // Negative figures pass here; the sign checks in fillLines() leave them out.
    for (const auto& r : grid)
        if (!r.dr.isZero() || !r.cr.isZero())
            out.push_back(r);
    return out;
}

FillPlan fillLines(int64_t type, const std::vector<StatusRow>& rows, const Decimal& amount,
               const Party& p, const Decimal& principalDue)
{
    FillPlan out;
    if (type == kLoanRepayment) {
        repayment(rows, amount, p, principalDue, out);
    } else if (type == kLoanDisbursement) {
        if (amount.sign() > 0)
            out.lines.push_back({p.head, amount, {}, {}});
    } else if (isDepositType(type)) {
        // The amount plays no part for deposits: the rows' own figures are used, and a row on the
        // party's own account posts to the party's head.
        for (const auto& r : rows)
            if (r.accode != 0 && (r.dr.sign() > 0 || r.cr.sign() > 0))
                out.lines.push_back({r.accode == p.account ? p.head : r.accode,
                                     r.dr.sign() > 0 ? r.dr : Decimal(),
                                     r.cr.sign() > 0 ? r.cr : Decimal(), r.dt});
    }
    return out;
}

std::string noteBlock(const std::vector<StatusRow>& rows, const std::string& headName,
                      const std::string& accountNumber, const std::string& notes)
{
    std::string out = "\n" + std::string(78, '*') + "\n" + " Party a/c : " + headName + " : "
        + accountNumber + "\n" + "    Autofill Status : ";
    // Shows the row's `amt`, not the figure to fill; it is padded to 15 places, and a longer one
    // is not cut.
    for (const auto& r : rows)
        out += "\n" + std::string(7, ' ') + fmt::format("{:>15}", r.amt.toString(2)) + "   "
            + r.ac;
    out += "\n    Remarks if any :  \n" + notes + "\n" + std::string(83, '*') + "\n\n";
    return out;
}

}  // namespace vemora::autofilla
