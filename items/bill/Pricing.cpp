/*
 * Reprices a bill line when one of its cells is left and keeps the header totals in step. A cell
 * handler stores the tidied value in the row and usually calls repamt, which prices the line and
 * ends in repcost; that runs calc for the totals and then spreads the header's adjustment over the
 * line costs. The steps pass values to each other through the two buffers, so their order matters.
 * readBillType should fill the rules first, since rounding and the choice of rate depend on them.
 */
#include "bill/Pricing.h"

#include "bill/BillKinds.h"
#include "bill/Read.h"
#include "bill/StockHelpers.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::items {

const char* const kFixRate = "Please Fix the rate for this item & Try again";
const char* const kFixRateTitle = "Message..";
const char* const kStockNegative = "Stock is moving Negative...!";
const char* const kStockNegativeTitle = "VEMORA";
const char* const kSalesRateLesser = "Please verify the Rate   Sales Rate lesser !!";

namespace {

Decimal money(const Decimal& v)
{
    return v.rounded(2, Rounding::HalfAwayFromZero);
}

Decimal qty3(const Decimal& v)
{
    return v.rounded(3, Rounding::HalfAwayFromZero);
}

struct Item {
    bool found = false;
    int64_t itcode = 0, qtyrequird = 0;
    std::string citcode, itname;
    Decimal salrate, purrate;
    int64_t head[6] = {}, sub[6] = {};  // sale, purchase, sales return, purchase return,
                                        // transfer out, transfer in
};

// `where` is pasted into the SQL, so it must be a fixed condition with one placeholder for `key`.
// When several items match, the lowest itcode wins.
Item itemWhere(Session& s, const char* where, const Value& key)
{
    Item it;
    auto c = readRows(s,
        std::string("SELECT itcode, citcode, itname, salrate, purrate, qtyrequird, sacc, sacno, "
                    "pacc, pacno, srtnac, srtnacno, prtnac, prtnacno, tsac, tsacno, tpac, "
                    "tpacno FROM imaster WHERE ")
            + where + " ORDER BY itcode",
        {key}, {"imaster"});
    if (c.empty())
        return it;
    const auto& r = c.rows().front();
    it.found = true;
    it.itcode = r[0].toInt();
    it.citcode = trim(r[1].toText());
    it.itname = trim(r[2].toText());
    it.salrate = r[3].toDecimal();
    it.purrate = r[4].toDecimal();
    it.qtyrequird = r[5].toInt();
    // The head pairs start at column 6, so i = 2 reads r[10] and r[11], the sales return pair. The
    // SELECT list, this loop and headIndex must keep the same order.
    for (int i = 0; i < 6; ++i) {
        it.head[i] = r[6 + 2 * i].toInt();
        it.sub[i] = r[7 + 2 * i].toInt();
    }
    return it;
}

int headIndex(int64_t kind)
{
    switch (kind) {
    case kPurchase: return 1;
    case kSalesReturn: return 2;
    case kPurchaseReturn: return 3;
    case kTransferOut: return 4;
    case kTransferIn: return 5;
    default: return 0;
    }
}

}  // namespace

// A bill type without a row gets zeros, meaning typed rates and no rounding step. The other rules
// stay as the caller set them.
void readBillType(Session& s, int64_t billtype, PricingRules& rules)
{
    rules.billtype = billtype;
    auto c = readRows(s, "SELECT fixdrate, roundoff, itemacpost FROM skmast WHERE skid = ?",
                      {billtype}, {"skmast"});
    rules.fixrtsptype = c.empty() ? 0 : int(c.at(0, 0).toInt());
    rules.step = c.empty() ? Decimal() : c.at(0, 1).toDecimal();
    rules.itemacpost = c.empty() ? 0 : int(c.at(0, 2).toInt());
}

Vat gettaxrate(Session& s, int64_t itcode, int64_t kind)
{
    Vat v;
    int64_t vatid =
        s.year().scalar("SELECT vatid FROM imaster WHERE itcode = ?", {itcode}).toInt();
    if (vatid == 0)
        return v;
    auto c = readRows(s, "SELECT tax, svtcode, srvtcode, pvtcode, prvtcode FROM vatmast WHERE "
                         "id = ?",
                      {vatid}, {"vatmast"});
    if (c.empty())
        return v;
    // Set only once the class row is found, so an item naming a class that does not exist looks
    // like one without a class.
    v.vatid = vatid;
    v.rate = c.at(0, 0).toDecimal();
    // These are the SELECT's columns 1 to 4; a kind outside them gets head 0 but still the class's
    // rate.
    int col = kind == kSale ? 1 : kind == kSalesReturn ? 2 : kind == kPurchase ? 3
              : kind == kPurchaseReturn ? 4 : 0;
    v.head = col ? c.at(0, col).toInt() : 0;
    return v;
}

std::optional<Decimal> rateOn(Session& s, int64_t itcode, int64_t billtype, const Date& dt)
{
    auto c = readRows(s, "SELECT rate FROM ratetran WHERE itcode = ? AND bltype = ? AND "
                         "dt <= ? ORDER BY dt DESC, id DESC",
                      {itcode, billtype, dt}, {"ratetran"});
    // A zero in the latest row ends the rate, and older rows are not tried: with 10 dated the 1st
    // and 0 dated the 5th, the 6th has no rate.
    if (c.empty() || c.at(0, 0).toDecimal().isZero())
        return std::nullopt;
    return c.at(0, 0).toDecimal();
}

std::string numberText(const Decimal& v, int width)
{
    return fmt::format("{:>{}}", qty3(v).toString(3), width);
}

Decimal typedNumber(const std::string& text, int width)
{
    auto d = Decimal::parse(trim(text));
    // The length is taken after rounding and includes sign and point: at width 10, 999999.999 just
    // fits, while 1000000.000 has 11 characters and gives 0.
    if (!d || qty3(*d).toString(3).size() > size_t(width))
        return Decimal::fromUnits(0, 3);
    return qty3(*d);
}

// Only references are kept, so all four arguments must outlive this object, and later changes to
// the caller's rules apply from the next call.
ItemLines::ItemLines(Session& s, forms::EditBuffer& header, forms::EditBuffer& lines,
                     const PricingRules& rules)
    : m_s(s), m_h(header), m_lines(lines), m_rules(rules)
{
}

bool ItemLines::shown(int row) const
{
    return trim(m_lines.get(row, "mrk").toText()) != "H";
}

void ItemLines::setRate(int row, const Decimal& rate, int width)
{
    m_lines.set(row, "rate", qty3(rate));
    m_lines.set(row, "strrate", numberText(rate, width));
}

void ItemLines::loseItem(int row)
{
    m_lines.set(row, "itcode", 0);
    m_lines.set(row, "itname", "");
    m_lines.set(row, "citcode", "");
    m_lines.set(row, "qtyper", 0);
    m_lines.set(row, "qtypername", "");
}

bool ItemLines::ratefill(int row)
{
    int64_t itcode = m_lines.get(row, "itcode").toInt();
    auto rate = itcode ? rateOn(m_s, itcode, m_rules.billtype, m_h.get("dt").toDate())
                       : std::nullopt;
    if (rate) {
        setRate(row, *rate, 10);
        repamt(row);
        return true;
    }
    loseItem(row);
    m_s.msgbox(kFixRate, 0, kFixRateTitle);
    return false;
}

// The order matters: the item is stored, the kind's branch sets heads and rates, the head's name
// is read, the rate table may override the rate, and a last repamt prices the result. An empty
// code clears the item.
void ItemLines::itemCodeLeft(int row, const std::string& typed)
{
    auto& l = m_lines;
    std::string code = db::upper(trim(typed));
    l.set(row, "citcode", code);
    Item it = code.empty() ? Item{} : itemWhere(m_s, "upper(trim(citcode)) = ?", Value(code));
    int64_t before = l.get(row, "itcode").toInt();
    l.set(row, "itcode", it.itcode);
    bool differs = it.itcode != before;
    // When the bill is not being added, a different item counts as changed only while the line's
    // rate is 0, so a purchase line at 12.500 skips the item's purchase rate. Transfers test
    // smanrate instead.
    bool changed = isTransfer(m_rules.kind)
                       ? differs && (l.get(row, "smanrate").toDecimal().isZero() || m_rules.adding)
                       : differs && (l.get(row, "rate").toDecimal().isZero() || m_rules.adding);
    l.set(row, "itname", it.itname);
    l.set(row, "citcode", it.found ? it.citcode : code);
    if (it.found && l.get(row, "qty").toDecimal().isZero()
        && l.get(row, "amount").toDecimal().isZero())
        repamt(row);

    int k = headIndex(m_rules.kind);
    if (m_rules.kind != kStockJournal) {
        l.set(row, "accode", it.head[k]);
        l.set(row, "acno", it.sub[k]);
    }
    switch (m_rules.kind) {
    case kPurchase:
        // With qtyrequird 1 the line's sales rate is left alone; this is the case in which `open`
        // can let it be typed on a purchase.
        if (it.qtyrequird != 1)
            l.set(row, "smanrate", qty3(it.salrate));
        if (changed) {
            setRate(row, it.purrate, 12);
            repamt(row);
        }
        break;
    case kSalesReturn:
        // Replaces the item's own sales return head, set before the switch, with the header's
        // desccode.
        if (m_rules.itemacpost == 2) {
            l.set(row, "accode", m_h.get("desccode").toInt());
            l.set(row, "acno", 0);
        }
        l.set(row, "smanrate", qty3(it.salrate));
        break;
    case kPurchaseReturn:
        l.set(row, "smanrate", qty3(it.salrate));
        break;
    case kTransferOut:
    case kTransferIn:
        l.set(row, "smanrate", qty3(it.salrate));
        if (changed) {
            setRate(row, it.purrate, 12);
            repamt(row);
        }
        break;
    case kStockJournal:
        if (changed)
            l.set(row, "smanrate", qty3(it.salrate));
        repamt(row);
        break;
    default:  // a sale, and any kind not listed
        repamt(row);
        // Rule 2 writes the item's sales rate on each visit, over any rate already there, while
        // rule 0 only fills a rate of 0. Rule 1 waits for ratefill below.
        if (it.found
            && (m_rules.fixrtsptype == 2
                || (m_rules.fixrtsptype == 0 && l.get(row, "rate").toDecimal().isZero()))) {
            setRate(row, it.salrate, 12);
            repamt(row);
        }
        break;
    }
    int64_t head = l.get(row, "accode").toInt();
    Value name = head ? m_s.year().scalar("SELECT account FROM acmast WHERE accode = ?", {head})
                      : Value();
    l.set(row, "tradeac", trim(name.toText()));
    l.set(row, "strrate", numberText(l.get(row, "rate").toDecimal(), 12));
    l.set(row, "strqty", numberText(l.get(row, "qty").toDecimal(), 12));
    l.set(row, "itemaccode", head);
    // Runs after the switch so that the table's rate wins over the kind's. On failure it clears
    // the item, which the next test picks up.
    if (m_rules.fixrtsptype == 1)
        ratefill(row);
    if (l.get(row, "itcode").toInt() == 0) {
        l.set(row, "rate", Decimal::fromUnits(0, 3));
        l.set(row, "strrate", "");
    }
    repamt(row);
}

// Quantity 2.500 at 10.33 gives 25.825, so 25.83; with step 0.10 and no differen or discount the
// amount is 25.80. Where VAT applies, 5 percent is 1.29, stepped to 1.30. The sales value is not
// stepped and on a sale stays 25.83.
void ItemLines::repamt(int row)
{
    auto& l = m_lines;
    Decimal qty = l.get(row, "qty").toDecimal(), rate = l.get(row, "rate").toDecimal();
    Decimal smanrate = l.get(row, "smanrate").toDecimal();
    // Keeps an amount typed on a line without quantity or rates; going on would replace it with
    // differen less discount.
    if (qty.isZero() && rate.isZero() && smanrate.isZero())
        return;
    const Decimal& step = m_rules.step;
    Decimal amount = money(roundany(money(qty * rate) + l.get(row, "differen").toDecimal()
                                        - l.get(row, "discount").toDecimal(),
                                    step));
    l.set(row, "amount", amount);
    Vat vat = gettaxrate(m_s, l.get(row, "itcode").toInt(), m_rules.kind);
    l.set(row, "adjcode", vat.head);
    l.set(row, "taxrate", vat.rate);
    // `td` is worked out when kind and head carry VAT, set to 0.00 when only the head is lacking,
    // and otherwise left as it was.
    if (carriesVat(m_rules.kind, vat.head))
        l.set(row, "td", money(roundany(
                                   (amount * vat.rate)
                                       .divided(Decimal(100), 6, Rounding::HalfAwayFromZero),
                                   step)));
    else if (carriesVat(m_rules.kind, 1))
        l.set(row, "td", Decimal::fromUnits(0, 2));  // a purchase whose class has no VAT head
    bool sales = m_rules.kind == kSale || m_rules.kind == kSalesReturn;
    l.set(row, "smanamt", money(qty * (sales ? rate : smanrate)));
    repcost();
}

void ItemLines::calc()
{
    Decimal items = Decimal::fromUnits(0, 2), vat = items, sales = items;
    for (int r = 0; r < m_lines.rowCount(); ++r) {
        if (!shown(r))
            continue;
        items += m_lines.get(r, "amount").toDecimal();
        vat += m_lines.get(r, "td").toDecimal();
        sales += m_lines.get(r, "smanamt").toDecimal();
    }
    m_h.set("itmamt", items);
    m_h.set("totvat", vat);
    m_h.set("amtandvat", items + vat);
    m_h.set("bal", sales);
    m_h.set("netamt", items + vat + m_h.get("roundof").toDecimal()
                          + m_h.get("termtot").toDecimal());
}

// Three lines of 100.00 with an adjustment of 1.00 cost 100.33 each, 300.99 together. The missing
// 0.01 goes to the first line with a positive cost, so that the costs add up to 301.00. calc runs
// first because the shares divide by its itmamt.
void ItemLines::repcost()
{
    calc();
    Decimal items = m_h.get("itmamt").toDecimal(), roundof = m_h.get("roundof").toDecimal();
    Decimal costs = Decimal::fromUnits(0, 2);
    int first = -1;
    for (int r = 0; r < m_lines.rowCount(); ++r) {
        if (!shown(r))
            continue;
        // A total of 0 cannot be divided by, so the costs then keep their earlier values and still
        // count in the sum.
        if (!items.isZero()) {
            Decimal amount = m_lines.get(r, "amount").toDecimal();
            m_lines.set(r, "cost",
                        money(amount + (amount * roundof)
                                           .divided(items, 6, Rounding::HalfAwayFromZero)));
        }
        Decimal cost = m_lines.get(r, "cost").toDecimal();
        costs += cost;
        if (first < 0 && cost.sign() > 0)
            first = r;
    }
    Decimal rest = money(items + roundof - costs);
    if (first >= 0 && !rest.isZero())
        m_lines.set(first, "cost", m_lines.get(first, "cost").toDecimal() + rest);
}

Decimal ItemLines::stockShown(int row)
{
    int64_t itcode = m_lines.get(row, "itcode").toInt();
    if (itcode == 0)
        return Decimal::fromUnits(0, 3);
    return clitem(m_s, itcode, m_h.get("dt").toDate(), m_h.get("subbranch"));
}

// The quantity is stored and priced before the stock test, so it stays on the line even when the
// focus is held. With 5.000 shown, 5 passes and 5.001 does not. Holding does not depend on the
// message being on.
bool ItemLines::quantityLeft(int row, const std::string& text, const Decimal& shownStock)
{
    Decimal qty = typedNumber(text);
    m_lines.set(row, "strqty", numberText(qty, 10));
    m_lines.set(row, "qty", qty);
    repamt(row);
    if (m_rules.side != 'S' || !(shownStock < qty))
        return false;
    if (!m_rules.negativeMessageOff)
        m_s.msgbox(kStockNegative, 0, kStockNegativeTitle);
    return m_rules.holdOnNegative;
}

void ItemLines::rateLeft(int row, const std::string& text)
{
    setRate(row, typedNumber(text).abs(), 10);
    repamt(row);
}

void ItemLines::amountLeft(int row, const Decimal& amount)
{
    m_lines.set(row, "amount", money(amount));
    Decimal qty = m_lines.get(row, "qty").toDecimal();
    // Amount 100.00 for quantity 3 gives rate 33.333, from which repamt works the amount out
    // again: 99.999, rounded to 100.00.
    if (m_lines.get(row, "rate").toDecimal().isZero() && !qty.isZero()) {
        setRate(row, money(amount).divided(qty, 3, Rounding::HalfAwayFromZero), 12);
        repamt(row);
        return;
    }
    // repamt would put quantity times rate over the typed amount, so only totals and costs are
    // redone.
    repcost();
}

void ItemLines::differenLeft(int row, const Decimal& amount)
{
    m_lines.set(row, "differen", money(amount));
    repamt(row);
}

void ItemLines::discountLeft(int row, const Decimal& amount)
{
    m_lines.set(row, "discount", money(amount));
    repamt(row);
}

void ItemLines::smanrateLeft(int row, const Decimal& rate)
{
    m_lines.set(row, "smanrate", qty3(rate));
    repamt(row);
    Decimal r = m_lines.get(row, "rate").toDecimal();
    if (rate.sign() > 0 && rate < r)
        m_s.msgbox(kSalesRateLesser);
}

void ItemLines::smanamtLeft(int row, const Decimal& amount)
{
    m_lines.set(row, "smanamt", money(amount));
    Decimal qty = m_lines.get(row, "qty").toDecimal();
    if (!qty.isZero() && m_lines.get(row, "smanrate").toDecimal().isZero())
        m_lines.set(row, "smanrate", money(amount).divided(qty, 3, Rounding::HalfAwayFromZero));
    // Costs do not depend on smanamt, so calc is enough; repamt would overwrite the typed value
    // with its own product.
    calc();
}

// The choice lasts until the item code cell is left again, when itemCodeLeft rewrites the head for
// every kind but kStockJournal.
void ItemLines::accountChosen(int row, int64_t head)
{
    m_lines.set(row, "accode", head);
    Value name = m_s.year().scalar("SELECT account FROM acmast WHERE accode = ?", {head});
    m_lines.set(row, "tradeac", trim(name.toText()));
}

void ItemLines::roundofLeft(const Decimal& roundof)
{
    m_h.set("roundof", money(roundof));
    repcost();
}

// `amount` and `smanamt` take input only while their rate is 0. Once amountLeft or smanamtLeft has
// derived a rate from the typed value, the cell closes. A field not named here is closed.
bool ItemLines::open(int row, const std::string& field) const
{
    const auto& l = m_lines;
    bool item = l.get(row, "itcode").toInt() != 0;
    if (field == "citcode" || field == "qty" || field == "strqty" || field == "differen")
        return true;
    if (field == "strrate" || field == "rate")
        return m_rules.fixrtsptype == 0;
    if (field == "smanrate") {
        // Tested before salesRateOpen, so that setting cannot open the cell when the bill type
        // fixes the rate.
        if (m_rules.fixrtsptype != 0)
            return false;
        if (m_rules.salesRateOpen)
            return true;
        if (m_rules.kind != kPurchase || !item)
            return false;
        Value itcode = l.get(row, "itcode");
        return m_s.year().scalar("SELECT qtyrequird FROM imaster WHERE itcode = ?", {itcode})
                   .toInt()
               == 1;
    }
    if (field == "discount")
        return item;
    if (field == "amount")
        return l.get(row, "rate").toDecimal().isZero();
    if (field == "smanamt")
        return l.get(row, "smanrate").toDecimal().isZero();
    if (field == "tradeac")
        return m_rules.kind != kSale;
    return false;  // name, cost, tax, totals; bags and batch are the screen's
}

}  // namespace vemora::items
