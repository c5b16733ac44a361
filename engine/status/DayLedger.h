// The day ledger `JL` of a loan account: one row per date on which something happens to the loan,
// kept in date order, rows of one date in the order they were added. A look-up by date finds the
// first row of that date; a step that places something on a date works on that row, or adds one.
#pragma once

#include "types/Date.h"
#include "types/Decimal.h"

#include <functional>
#include <memory>
#include <vector>

namespace vemora::status {

// The columns of `JL` (layout in Cursors.h). Rates keep three decimals; amounts are held
// unrounded and carry two decimals in the cursor.
struct LedgerRow {
    int64_t accode = 0;
    Date dt;
    Decimal isd, rvd, bal;
    Date tdt;
    Decimal rshdl;
    Date rshdldt;
    Decimal od, runrshdl, runrvd, withnxtsdl;
    int64_t calrow = 0, datarow = 0;
    Decimal subcr, subdr, subbal, netbal, lmt, unusdamt, nonodamt;
    int64_t crvctype = 0;
    Decimal rvdints;
    Date intdt, vointdt;
    Decimal vrbtdue, vrbtadj;
    int64_t ichange = 0, pchange = 0, rchange = 0, uchange = 0;
    Decimal irate, prate, rrate, urate;
    Decimal int_, pint, baserint, rint, lastrint, lastrintrf, uint;
    Decimal roundints, addints, ints, ibalb4cint, pr4cint;
    int64_t cintflag = 0;
    Decimal cint;
    int64_t sintflag = 0;
    Decimal ibalb4sint, sint, totints, irunbal, opirunbal, pintrvd, roundpint, jladdpint;
};

class DayLedger {
public:
    void clear();
    int size() const { return int(m_order.size()); }
    bool empty() const { return m_order.empty(); }

    // The k-th row in date order.
    LedgerRow& at(int k) { return slot(size_t(m_order[size_t(k)])); }
    const LedgerRow& at(int k) const { return slot(size_t(m_order[size_t(k)])); }

    // Position of the first row dated `d`, or -1.
    int find(const Date& d) const;
    // Position of the last row dated `d`, or -1.
    int findLast(const Date& d) const;
    // Position of the last row dated on or before `d`, or -1.
    int lastUpTo(const Date& d) const;
    // The row stored first among those there now: after the line pass drops its empty rows,
    // the row of the account's earliest line date. Null for an empty ledger.
    const LedgerRow* firstStored() const { return m_count == 0 ? nullptr : &slot(0); }
    // A new row dated `d` after the rows of that date (datarow as given); its position.
    int add(const Date& d, int64_t datarow);
    // The first row dated `d`, or a new one with datarow 1 when there is none. The reference
    // stays valid while rows are added; removing rows ends it.
    LedgerRow& place(const Date& d);

    // Drops the rows `drop` names; the rows kept are then stored in date order.
    void removeIf(const std::function<bool(const LedgerRow&)>& drop);

    template <typename F>
    void forEach(F&& f)
    {
        for (int k = 0; k < size(); ++k)
            f(at(k));
    }
    template <typename F>
    void forEach(F&& f) const
    {
        for (int k = 0; k < size(); ++k)
            f(at(k));
    }

private:
    // Rows are stored in blocks that never move, so references stay valid while rows are
    // added; the blocks are kept when the ledger is cleared and serve the next account.
    static constexpr size_t kBlockShift = 6, kBlock = size_t(1) << kBlockShift;
    LedgerRow& slot(size_t i) { return m_blocks[i >> kBlockShift][i & (kBlock - 1)]; }
    const LedgerRow& slot(size_t i) const { return m_blocks[i >> kBlockShift][i & (kBlock - 1)]; }
    LedgerRow& newRow();

    std::vector<std::unique_ptr<LedgerRow[]>> m_blocks;
    size_t m_count = 0;        // rows stored, in the order added
    std::vector<int> m_order;  // storage indexes in date order
};

}  // namespace vemora::status
