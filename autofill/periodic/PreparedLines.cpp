/*
 * Moves prepared lines into the voucher's edit buffer and derives each line's side from its
 * amounts. Old rows are cleared first, new ones are appended, and a blank row closes the list.
 */
#include "periodic/PreparedLines.h"

#include "voucher/VoucherForm.h"
#include "voucher/VoucherLines.h"

#include <fmt/format.h>

#include <ctime>

namespace vemora::periodic {

namespace {

bool isEmptyRow(const forms::EditBuffer& l, int r)
{
    return l.get(r, "accode").toInt() == 0 && l.get(r, "dr").toDecimal().isZero()
        && l.get(r, "cr").toDecimal().isZero();
}

// A debit wins when both amounts are set; 25.00 on dr gives kBy.
int64_t sideOf(const Decimal& dr, const Decimal& cr)
{
    return !dr.isZero() ? vouchers::kBy : !cr.isZero() ? vouchers::kTo : 0;
}

}  // namespace

int writeLines(Session& s, forms::EditBuffer& l, const Lines& lines, bool replace)
{
    // Runs from the last row up, so a removal does not shift rows still to be checked.
    for (int r = l.rowCount() - 1; r >= 0; --r)
        if (replace || isEmptyRow(l, r))
            l.removeRow(r);
    int first = l.rowCount();
    for (const auto& p : lines) {
        int r = l.appendBlank();
        l.set(r, "accode", p.accode);
        l.set(r, "achead", p.achead);
        l.set(r, "acno", p.acno);
        l.set(r, "dr", p.dr);
        l.set(r, "cr", p.cr);
        l.set(r, "remarks", p.remarks);
        l.set(r, "intdt", p.intdt);
        l.set(r, "rowno", p.rowno);
        l.set(r, "afillid", p.afillid);
        l.set(r, "prefix", sideOf(p.dr, p.cr));
        // Comes after the fields are set, since it works on the row as filled.
        vouchers::describe(s, l, r);
    }
    l.appendBlank();
    l.setCurrent(first < l.rowCount() ? first : 0);
    return first;
}

int writeLines(vouchers::VoucherForm& f, const Lines& lines, bool replace)
{
    return writeLines(f.session(), f.vvoucher(), lines, replace);
}

void runningNote(Session& s, int count, int64_t accode)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char clock[16] = {};
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    s.prompter().note(fmt::format("{} {} {}", count, accode, clock));
}

void sidesByAmount(forms::EditBuffer& l)
{
    for (int r = 0; r < l.rowCount(); ++r) {
        int64_t side = sideOf(l.get(r, "dr").toDecimal(), l.get(r, "cr").toDecimal());
        // A row without an amount keeps the side it has.
        if (side != 0)
            vouchers::setSide(l, r, side);
    }
}

}  // namespace vemora::periodic
