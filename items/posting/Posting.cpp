/*
 * Turns the entered item lines of a bill into the values that stock moves by and the account lines
 * that are booked. posting is the entry for a save attempt: it fills the stock fields, asks the
 * plan whether accounts are wanted, looks for VAT without a head, builds the account lines and
 * compares their totals. The steps share the bill's own buffers, so a later step reads what an
 * earlier one wrote there. writeMirrorLines works on the database instead and derives the
 * receiving branch's rows from the same item lines, so it needs stockFields to have run first.
 */
#include "posting/Posting.h"

#include "types/Text.h"
#include "voucher/VoucherLines.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

namespace vemora::items {

// The trailing space is part of the text written to naration.
const char* const kStockAdjustment = "stock adjustment ";
const char* const kPostingUnbalanced =
    "The account lines of this bill do not balance: debits {} and credits {} differ by {}. "
    "Check the heads of the items, their VAT and the terms; the bill is not saved.";
// The placeholders are filled in this order: class id, name of the head, VAT amount, item code. A
// change of wording has to keep that order.
const char* const kVatHeadMissing =
    "VAT class {} has no {} for the VAT of {} on item {}. Enter the head in the VAT class; "
    "the bill is not saved.";

namespace {

const Decimal kZero = Decimal::fromUnits(0, 2);

bool mirror(const forms::EditBuffer& lines, int r)
{
    return trim(lines.get(r, "mrk").toText()) == "H";
}

// A line the clerk entered with an item: the lines that are stored and posted.
bool entered(const forms::EditBuffer& lines, int r)
{
    return !mirror(lines, r) && lines.get(r, "itcode").toInt() != 0;
}

Decimal dec(const forms::EditBuffer& b, int r, const char* field)
{
    return b.get(r, field).toDecimal();
}

// An amount on its side; a negative one on the other side as its absolute value.
void put(Session& s, forms::EditBuffer& lines, int row, bool debit, const Decimal& amount)
{
    // A sale whose net is -50.00 asks for a debit and gets a credit of 50.00. Zero keeps the side
    // it was asked for.
    if (amount.sign() < 0)
        debit = !debit;
    Decimal a = amount.abs().rounded(2, Rounding::HalfAwayFromZero);
    lines.set(row, "dr", debit ? a : kZero);
    lines.set(row, "cr", debit ? kZero : a);
    // The side is set from the flipped flag, so it agrees with the column that holds the amount.
    vouchers::setSide(lines, row, debit ? vouchers::kBy : vouchers::kTo);
    vouchers::describe(s, lines, row);
}

int64_t heldOrElink(ItemBill& bill)
{
    // Hold wins over the form's own elinkno, which comes back on the next save once hold is
    // cleared.
    return bill.form().hold ? vouchers::kHeldElink : bill.form().elinkno;
}

}  // namespace

void stockFields(ItemBill& bill)
{
    auto& h = bill.header();
    auto& l = bill.vtran();
    // Walks backwards because removing a row shifts the ones after it. Mirror lines are made again
    // from the own lines, so they must not be treated as entered ones here.
    for (int r = l.rowCount() - 1; r >= 0; --r)
        if (mirror(l, r))
            l.removeRow(r);
    const int64_t kind = bill.vctype;
    for (int r = 0; r < l.rowCount(); ++r) {
        l.set(r, "location", h.get("subbranch"));
        l.set(r, "salespurch", kind);
        l.set(r, "dt", h.get("dt"));
        l.set(r, "vctype", kind);
        l.set(r, "elink", heldOrElink(bill));
        // Only lines without a head take the bill's desccode; a head already on the line stays.
        if (l.get(r, "accode").toInt() == 0)
            l.set(r, "accode", h.get("desccode"));
    }
    // smanamt is read only after this call, so the values below are the ones it leaves on the
    // lines.
    bill.lines().repcost();
    for (int r = 0; r < l.rowCount(); ++r) {
        Decimal sman = dec(l, r, "smanamt");
        if (bill.salespurch == 'S') {
            l.set(r, "sdr", kZero);
            l.set(r, "salesqty", l.get(r, "qty"));
            l.set(r, "scr", sman);
        } else {
            l.set(r, "scr", kZero);
            l.set(r, "purchqty", l.get(r, "qty"));
            l.set(r, "sdr", sman);
        }
        Decimal sdr = dec(l, r, "sdr"), scr = dec(l, r, "scr");
        // A negative value changes sides as a positive one: an sdr of -30.00 with scr 0.00 becomes
        // scr 30.00 and sdr 0.00. Both were read beforehand, so the first set does not disturb the
        // second. The quantity keeps its sign and its column.
        if (kind == kStockJournal && (scr.sign() < 0 || sdr.sign() < 0)) {
            l.set(r, "scr", sdr.abs());
            l.set(r, "sdr", scr.abs());
        }
    }
    // Without a to-branch, or with the bill's own, nothing moves between branches. A narration the
    // clerk typed is kept.
    int64_t toloc = h.get("toloc").toInt();
    if (isTransfer(kind) && (toloc == 0 || toloc == h.get("subbranch").toInt())
        && trim(h.get("naration").toText()).empty())
        h.set("naration", kStockAdjustment);
}

PostingPlan postingPlan(ItemBill& bill)
{
    PostingPlan p;
    if (bill.form().elinkno == kOpeningElink || bill.vctype == kStockJournal)
        return p;
    p.build = true;
    if (!isTransfer(bill.vctype))
        return p;
    // For transfers the bill type decides. A type without a row counts as 0 and 0 and gets no
    // account lines; acpost 1 with acposttype 2 posts sales values; acpost 2 with acposttype 2
    // posts costs.
    auto c = bill.session().year().query("SELECT acpost, acposttype FROM skmast WHERE skid = ?",
                                         {bill.header().get("billtype")});
    int64_t acpost = c.empty() ? 0 : c.at(0, 0).toInt();
    int64_t acposttype = c.empty() ? 0 : c.at(0, 1).toInt();
    if (acpost == 0 && acposttype == 0)
        p.build = false;
    else if (acpost != 2 && acposttype == 2)
        p.salesValues = true;
    return p;
}

void accountLines(ItemBill& bill, const PostingPlan& plan)
{
    if (!plan.build)
        return;
    Session& s = bill.session();
    auto& h = bill.header();
    auto& items = bill.vtran();
    auto& out = bill.form().vvoucher();
    const bool sale = bill.salespurch == 'S';

    // Posting runs again on a repeated save attempt, so lines left by the previous one would be
    // counted twice.
    for (int r = out.rowCount() - 1; r >= 0; --r)
        out.removeRow(r);

    int party = out.appendBlank();
    out.set(party, "accode", h.get("accode"));
    out.set(party, "achead", h.get("achead"));
    out.set(party, "acno", h.get("acno"));
    out.set(party, "remarks",
            bill.ebilladd().empty() ? Value(std::string()) : bill.ebilladd().get("add3"));
    // A sale debits the party and the other side credits it. Items and terms below take the
    // opposite side.
    put(s, out, party, sale, plan.salesValues ? h.get("bal").toDecimal()
                                              : h.get("netamt").toDecimal());

    // `mirrorbill`, walked by head, sub-account and tax rate
    struct Summary {
        Decimal amount = kZero, smanamt = kZero;
        bool trade = false;
    };
    using Key = std::tuple<int64_t, int64_t, Decimal, int64_t>;  // ACCODE, acno, rate, achead
    // The map's key order is the order in which the lines are appended, so the result does not
    // depend on the order of entry.
    std::map<Key, Summary> rows;
    for (int r = 0; r < items.rowCount(); ++r) {
        if (!entered(items, r))
            continue;
        int64_t head = items.get(r, "accode").toInt(), acno = items.get(r, "acno").toInt();
        Decimal rate = dec(items, r, "taxrate").rounded(2, Rounding::HalfAwayFromZero);
        // Lines with equal keys are summed: two lines of 150.00 and 300.00 at one head and rate
        // give one row of 450.00. Cost and smanamt are both gathered, since the plan picks between
        // them later.
        Summary& trade = rows[{head, acno, rate, acno != 0 ? head : 0}];
        trade.trade = true;
        trade.amount += dec(items, r, "cost");
        trade.smanamt += dec(items, r, "smanamt");
        int64_t vatHead = items.get(r, "adjcode").toInt();
        Decimal td = dec(items, r, "td");
        // The VAT row names the trade head as achead, and also as acno when the line has no
        // sub-account. Goods of 100.00 at 4 % thus give a trade row of 100.00 and a VAT row of
        // 4.00.
        if (!td.isZero() && vatHead != 0)
            rows[{vatHead, acno != 0 ? acno : head, rate, head}].amount += td;
    }
    for (const auto& [key, sum] : rows) {
        const auto& [accode, acno, rate, achead] = key;
        int r = out.appendBlank();
        out.set(r, "accode", accode);
        out.set(r, "acno", acno);
        out.set(r, "achead", achead);
        out.set(r, "percent", rate);
        put(s, out, r, !sale, plan.salesValues && sum.trade ? sum.smanamt : sum.amount);
    }

    auto& terms = bill.vterms();
    for (int t = 0; t < terms.rowCount(); ++t) {
        if (terms.get(t, "accode").toInt() == 0 && dec(terms, t, "amt").isZero())
            continue;  // a blank term row is not stored and posts nothing
        int r = out.appendBlank();
        out.set(r, "accode", terms.get(t, "accode"));
        out.set(r, "achead", terms.get(t, "achead"));
        out.set(r, "acno", terms.get(t, "acno"));
        out.set(r, "ptprefix", 1);
        // Terms stand on the items' side, so a discount of -150.00 on a sale ends up as a debit of
        // 150.00.
        put(s, out, r, !sale, dec(terms, t, "amt"));
    }
}

std::optional<Refusal> missingVatHead(ItemBill& bill)
{
    auto& items = bill.vtran();
    for (int r = 0; r < items.rowCount(); ++r) {
        if (!entered(items, r) || dec(items, r, "td").isZero()
            || items.get(r, "adjcode").toInt() != 0)
            continue;
        Vat vat = gettaxrate(bill.session(), items.get(r, "itcode").toInt(), bill.vctype);
        // Only the first such line is reported. The texts are variables rather than literals,
        // which is why fmt needs them wrapped in runtime.
        return Refusal{fmt::format(fmt::runtime(kVatHeadMissing), vat.vatid,
                                   vatHeadName(bill.vctype), dec(items, r, "td").toIndian(),
                                   trim(items.get(r, "citcode").toText())),
                       "", "vtran"};
    }
    return std::nullopt;
}

std::optional<Refusal> posting(ItemBill& bill)
{
    stockFields(bill);
    PostingPlan plan = postingPlan(bill);
    if (!plan.build)
        return std::nullopt;
    // Has to come before accountLines, which adds no VAT row for a line without a head; the clerk
    // would otherwise read only that the totals differ.
    if (auto missing = missingVatHead(bill))
        return missing;
    accountLines(bill, plan);
    vouchers::Totals t = vouchers::totals(bill.form().vvoucher());
    if (t.balanced())
        return std::nullopt;
    return Refusal{fmt::format(fmt::runtime(kPostingUnbalanced), t.dr.toIndian(),
                               t.cr.toIndian(), t.difference().abs().toIndian()),
                   "", "vtran"};
}

std::optional<schema::Row> mirrorLine(const schema::Row& header, const schema::Row& line)
{
    int64_t toloc = header.get("toloc").toInt();
    if (!isTransfer(header.get("vctype").toInt()) || toloc == 0
        || toloc == header.get("subbranch").toInt())
        return std::nullopt;
    if (trim(line.get("mrk").toText()) == "H" || line.get("itcode").toInt() == 0)
        return std::nullopt;
    schema::Row m;
    // The row id belongs to the source line and is not carried over to the copy.
    for (const auto& [field, value] : line.items())
        if (field != schema::kRowId)
            m.set(field, value);
    m.set("location", toloc);
    m.set("mrk", "H");
    // A line with salesqty 5 at the sending branch becomes one with purchqty 5 at the receiving
    // one.
    m.set("salesqty", line.get("purchqty"));
    m.set("purchqty", line.get("salesqty"));
    m.set("sdr", line.get("scr"));
    m.set("scr", line.get("sdr"));
    return m;
}

void writeMirrorLines(db::Connection& conn, ItemBill& bill)
{
    const auto& h = bill.header();
    Value lp = h.get("lp");
    // Deleting first keeps a second save from doubling the mirror lines, and clears them when the
    // bill no longer goes to another branch.
    conn.execute("DELETE FROM itemtran WHERE lp = ? AND mrk = 'H'", {lp});
    const schema::Table& t = *schema::Catalogue::instance().table("itemtran");
    auto& l = bill.vtran();
    schema::Row header = h.row(h.current());
    for (int r = 0; r < l.rowCount(); ++r) {
        if (!entered(l, r))
            continue;
        schema::Row line;
        // The grid may hold columns the table does not have; only stored fields are passed on.
        for (const auto& [field, value] : l.row(r).items())
            if (t.hasField(field))
                line.set(field, value);
        line.set("lp", lp);
        if (auto m = mirrorLine(header, line))
            schema::insertRow(conn, t, *m);
    }
}

void fillPostingHandoffs(ItemBillHandoffs& h)
{
    h.posting = posting;
    h.stockRows = writeMirrorLines;
}

}  // namespace vemora::items
