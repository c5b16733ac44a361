/*
 * Builds the grid rows of a pay demand and later turns the collections typed into them into credit
 * lines. Each row carries the demand and member codes, and these are what the second step uses to
 * read the member's deductions again. The collections are expected to be filled in by the caller
 * between the two steps.
 */
#include "periodic/PayDemand.h"

#include "types/Text.h"

namespace vemora::periodic {

std::vector<int64_t> demandNumbers(Session& s)
{
    std::vector<int64_t> out;
    auto c = s.year().query("SELECT paydmdid FROM paydmd ORDER BY paydmdid");
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(c.at(r, 0).toInt());
    return out;
}

// The left joins keep a deduction whose head or member is not in the register, so its amount still
// counts in the demand.
std::vector<DemandRow> demandRows(Session& s, int64_t demand)
{
    // money is summed here, not in the query
    auto c = s.year().query("SELECT d.mno, d.memhead, d.dr, h.account, m.account, m.name, "
                            "m.pfix, m.vcno FROM paydmdet d "
                            "LEFT JOIN acmast h ON h.accode = d.memhead "
                            "LEFT JOIN acmast m ON m.accode = d.mno "
                            "WHERE d.paydmdid = ? ORDER BY m.pfix, m.vcno, d.mno",
                            {demand});
    std::vector<DemandRow> out;
    for (int r = 0; r < c.rowCount(); ++r) {
        int64_t mno = c.at(r, 0).toInt();
        Decimal dr = Decimal::fromUnits(c.at(r, 2).toInt(), 2);
        // Merging with the last row works because the query's order keeps a member's deductions
        // together. Deductions of 500 and 250 become one row of 750, with the head taken from the
        // first.
        if (!out.empty() && out.back().mno == mno) {
            out.back().dmdAmt += dr;
            continue;
        }
        DemandRow row;
        row.memHead = c.at(r, 3).toText();
        row.cmno = trim(c.at(r, 4).toText());
        row.name = c.at(r, 5).toText();
        row.dmdAmt = dr;
        row.payDmdId = demand;
        row.mno = mno;
        out.push_back(row);
    }
    return out;
}

DemandTotals demandTotals(const std::vector<DemandRow>& rows)
{
    DemandTotals t;
    for (const auto& r : rows) {
        t.collection += r.colectedAmt;
        t.demand += r.dmdAmt;
    }
    return t;
}

Lines demandLines(Session& s, const std::vector<DemandRow>& rows)
{
    Lines out;
    for (const auto& row : rows) {
        Decimal left = row.colectedAmt;
        if (left.sign() <= 0)
            continue;
        auto c = s.year().query("SELECT d.accode, d.achead, d.acno, d.dr, "
                                "(SELECT count(*) FROM acmast a WHERE a.accode = d.acno) "
                                "FROM paydmdet d WHERE d.paydmdid = ? AND d.mno = ? "
                                "ORDER BY d.rid",
                                {row.payDmdId, row.mno});
        for (int r = 0; r < c.rowCount() && left.sign() > 0; ++r) {
            Decimal demanded = Decimal::fromUnits(c.at(r, 3).toInt(), 2);
            Decimal take = demanded < left ? demanded : left;
            // The share is used up even when the deduction has no valid account and gets no line.
            // With 700 collected and deductions of 500 without an account and 300 with one, the
            // second is credited 200.
            left -= take;
            if (take.sign() <= 0 || c.at(r, 2).toInt() == 0 || c.at(r, 4).toInt() == 0)
                continue;
            PreparedLine l;
            l.accode = c.at(r, 0).toInt();
            l.achead = c.at(r, 1).toInt();
            l.acno = c.at(r, 2).toInt();
            l.cr = take;
            out.push_back(l);
        }
    }
    return out;
}

}  // namespace vemora::periodic
