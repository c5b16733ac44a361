/*
 * Edits, balances and checks a voucher's debit and credit lines, which stay in the caller's edit
 * buffer. The entry functions test a value before they write anything, so a refused entry leaves
 * the line as it was. Those that change a code then rebuild the display texts from the accounts,
 * read through a cache that lives for one call. A line's `accode` decides whether it counts:
 * without one it gets no particular and no new id, and the balancing step may turn it into the
 * cash line.
 */
#include "voucher/VoucherLines.h"

#include "voucher/Accounts.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace vemora::vouchers {

// These three texts continue a sentence: checkLines puts the line's label and a space before them,
// so each begins with a verb.
const char* const kBothSides = "has an amount on both sides: a line is either a debit or a "
                               "credit.";
const char* const kNegative = "has a negative amount: enter it on the other side.";
const char* const kTooManyDecimals = "has an amount with more than two decimals.";

namespace {

Decimal amount(const forms::EditBuffer& lines, int row, const char* field)
{
    return lines.get(row, field).toDecimal();
}

// Compares the value with itself cut to two places: 12.50 passes, while 12.505 becomes 12.50 and
// fails.
bool hasTwoDecimals(const Decimal& d)
{
    return d.rounded(2, Rounding::Truncate) == d;
}

std::string lineText(int row)
{
    return fmt::format("Line {}", row + 1);
}

// The account rows one call has read already: each code is read once.
class Known {
public:
    explicit Known(Session& s) : m_s(s) {}
    // Reads `codes` together in one statement; a code with no row is known to have none.
    void readAll(const std::vector<int64_t>& codes)
    {
        std::vector<int64_t> wanted;
        // The empty entry stored at first sight also drops repeats: 205, 0, 205, 310 leaves 205
        // and 310 to read. A code the statement does not return keeps that entry, so `get` won't
        // query it again.
        for (int64_t code : codes)
            if (code != 0 && !m_rows.count(code)) {
                wanted.push_back(code);
                m_rows.emplace(code, std::nullopt);
            }
        // The placeholder of a lone code has to go, or `get` would take it for a code without an
        // account.
        if (wanted.size() < 2)  // one alone is read as it is asked for
            for (int64_t code : wanted)
                m_rows.erase(code);
        else
            for (auto& a : readAccounts(m_s, wanted))
                m_rows[a.accode] = std::move(a);
    }
    // Reads a code on first request and remembers a miss too. The reference stays good while later
    // codes are added, because a map does not move its entries; describe relies on this when it
    // holds several at once.
    const std::optional<AccountRow>& get(int64_t accode)
    {
        auto it = m_rows.find(accode);
        if (it == m_rows.end())
            it = m_rows.emplace(accode, readAccount(m_s, accode)).first;
        return it->second;
    }

private:
    Session& m_s;
    std::map<int64_t, std::optional<AccountRow>> m_rows;
};

std::string headName(Known& known, int64_t head)
{
    const auto& h = known.get(head);
    return h ? h->account : std::to_string(head);
}

void describe(Known& known, forms::EditBuffer& lines, int row)
{
    int64_t accode = lines.get(row, "accode").toInt();
    int64_t achead = lines.get(row, "achead").toInt();
    int64_t acno = lines.get(row, "acno").toInt();
    const auto& head = known.get(accode);
    lines.set(row, "account", head ? head->account : std::string());
    const auto& subHead = known.get(achead);
    lines.set(row, "cachead", subHead ? subHead->pfix : std::string());
    // A named empty value lets both branches of the choice below yield a reference, so the cached
    // account isn't copied.
    const std::optional<AccountRow> none;
    const auto& account = acno ? known.get(acno) : none;
    // An account equal to its own sub-account head is shown as "*" instead of repeating the
    // number.
    lines.set(row, "cacno",
              acno != 0 && acno == achead ? std::string("*")
                                          : account ? account->account : std::string());
    lines.set(row, "name", account ? account->name : std::string());
    lines.set(row, "cprefix", sideWord(lines.get(row, "prefix").toInt()));
}

const Decimal kZero = Decimal::fromUnits(0, 2);

}  // namespace

// Adds up every row, also those without a head, so an amount typed before its head already counts
// in the balance.
Totals totals(const forms::EditBuffer& lines)
{
    Totals t;
    for (int r = 0; r < lines.rowCount(); ++r) {
        t.dr += amount(lines, r, "dr");
        t.cr += amount(lines, r, "cr");
    }
    return t;
}

std::string sideWord(int64_t prefix)
{
    return prefix == kBy ? "BY" : prefix == kTo ? "TO" : "";
}

void setSide(forms::EditBuffer& lines, int row, int64_t prefix)
{
    lines.set(row, "prefix", prefix);
    lines.set(row, "cprefix", sideWord(prefix));
}

void describe(Session& s, forms::EditBuffer& lines, int row)
{
    Known known(s);
    describe(known, lines, row);
}

void FILLBYTO(Session& s, forms::EditBuffer& lines, int row)
{
    Decimal dr = amount(lines, row, "dr"), cr = amount(lines, row, "cr");
    // The debit is tested first, so a row with both amounts becomes BY; a row with neither keeps
    // the side it had.
    if (!dr.isZero())
        setSide(lines, row, kBy);
    else if (!cr.isZero())
        setSide(lines, row, kTo);
    if (lines.get(row, "accode").toInt() != 0)
        return;
    // The row's own amounts are taken out, leaving what the other rows lack. If they hold debits
    // of 500 and credits of 300, this row becomes cash with a credit of 200 on side TO.
    Totals t = totals(lines);
    t.dr -= dr;
    t.cr -= cr;
    if (t.balanced())
        return;
    lines.set(row, "accode", kCash);
    lines.set(row, "achead", 0);
    lines.set(row, "acno", 0);
    if (t.dr > t.cr) {
        lines.set(row, "dr", kZero);
        lines.set(row, "cr", (t.dr - t.cr).round2HalfAway());
        setSide(lines, row, kTo);
    } else {
        lines.set(row, "cr", kZero);
        lines.set(row, "dr", (t.cr - t.dr).round2HalfAway());
        setSide(lines, row, kBy);
    }
    describe(s, lines, row);
}

int rebalanceWithCash(Session& s, forms::EditBuffer& lines)
{
    // Runs from the last row up, so that a removal doesn't shift rows still to be visited. Any
    // line posted to kCash goes, whoever entered it.
    for (int r = lines.rowCount() - 1; r >= 0; --r)
        if (lines.get(r, "accode").toInt() == kCash)
            lines.removeRow(r);
    lines.appendBlank();
    int n = lines.rowCount();
    for (int r = 0; r < n; ++r)
        FILLBYTO(s, lines, r);
    return n;
}

std::string setHead(Session& s, forms::EditBuffer& lines, int row, int64_t head)
{
    Known known(s);
    const auto& h = known.get(head);
    if (!h || !h->isHead())
        return fmt::format("There is no head with the code {}.", head);
    int64_t achead = lines.get(row, "achead").toInt();
    int64_t acno = lines.get(row, "acno").toInt();
    lines.set(row, "accode", head);
    // Settles which sub-account head applies before the account is tested, since the test below
    // depends on it.
    if (h->linksub) {
        // the sub-account's head is chosen on the line
    } else if (h->hassubac) {
        achead = head;
    } else {
        achead = 0;
    }
    // The account survives a change of head only if it lies under the resulting sub-account head
    // or is that head itself; otherwise the line would keep an account foreign to its head.
    if (acno != 0) {
        const auto& a = known.get(acno);
        if (achead == 0 || !a || (a->groupcode != achead && acno != achead))
            acno = 0;
    }
    lines.set(row, "achead", achead);
    lines.set(row, "acno", acno);
    describe(known, lines, row);
    return {};
}

std::string setSubHead(Session& s, forms::EditBuffer& lines, int row, int64_t head)
{
    Known known(s);
    const auto& h = known.get(head);
    if (!h || !h->isHead())
        return fmt::format("There is no head with the code {}.", head);
    if (!h->hassubac)
        return fmt::format("The head {} keeps no accounts.", h->account);
    int64_t acno = lines.get(row, "acno").toInt();
    // An account chosen under the previous sub-account head is dropped unless it is grouped under
    // the new one.
    if (acno != 0) {
        const auto& a = known.get(acno);
        if (!a || a->groupcode != head)
            lines.set(row, "acno", 0);
    }
    lines.set(row, "achead", head);
    describe(known, lines, row);
    return {};
}

std::string setAccount(Session& s, forms::EditBuffer& lines, int row, int64_t acno)
{
    int64_t achead = lines.get(row, "achead").toInt();
    Known known(s);
    // Zero skips the checks and clears the account, so it is accepted even on a line without a
    // sub-account head.
    if (acno != 0) {
        if (achead == 0)
            return "Choose the line's head first.";
        const auto& a = known.get(acno);
        if (!a || (a->groupcode != achead && acno != achead))
            return fmt::format("The account {} does not belong to the head {}.",
                               a ? shortNumber(a->account) : std::to_string(acno),
                               headName(known, achead));
    }
    lines.set(row, "acno", acno);
    describe(known, lines, row);
    return {};
}

std::string setAmount(forms::EditBuffer& lines, int row, bool debit, const Decimal& value)
{
    if (value.sign() < 0)
        return "An amount is never negative: enter it on the other side.";
    if (!hasTwoDecimals(value))
        return "An amount has at most two decimals.";
    // Nothing is lost by cutting here, as the value has just passed the two-decimal check.
    Decimal a = value.rounded(2, Rounding::Truncate);
    const char* field = debit ? "dr" : "cr";
    Decimal most = largestAmount(lines, field);
    if (most < a)
        return fmt::format("The amount is too large: an amount holds at most {}.",
                           most.toIndian(2));
    // This row's old amount is left out because the new one replaces it. With a limit of 999.99
    // and 900.00 on the other rows, an entry of 100.00 fits the field but is refused, as the side
    // would reach 1000.00.
    Decimal side = a;  // the voucher's total of that side is stored in a field as wide
    for (int r = 0; r < lines.rowCount(); ++r)
        if (r != row)
            side += amount(lines, r, field);
    if (most < side)
        return fmt::format("The amount is too large: the voucher's {} would come to more "
                           "than {}.",
                           debit ? "debits" : "credits", most.toIndian(2));
    lines.set(row, field, a);
    // A zero clears only the side it was entered on; the opposite amount and the line's side stay.
    if (!a.isZero()) {
        lines.set(row, debit ? "cr" : "dr", kZero);
        setSide(lines, row, debit ? kBy : kTo);
    }
    return {};
}

Decimal largestAmount(const forms::EditBuffer& lines, const char* field)
{
    const schema::Field* f = lines.table().field(field);
    int decimals = f ? f->decimals : 2;
    // The width includes the decimal point: width 15 with 2 decimals leaves 12 whole digits, so
    // the limit is 999999999999.99. A field the table lacks gets the same limit.
    int whole = f ? f->width - decimals - (decimals > 0 ? 1 : 0) : 12;
    return Decimal::fromString(std::string(size_t(std::max(whole, 1)), '9')
                               + (decimals > 0 ? "." + std::string(size_t(decimals), '9') : ""));
}

void setParticulars(forms::EditBuffer& lines)
{
    // Both first heads must be known before any particular is written, as the first line of the
    // other side may stand further down; hence two passes. With a debit to 501 and credits to 601
    // and 602, the debit gets 601 and both credits get 501.
    int64_t firstDebit = 0, firstCredit = 0;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!counted(lines, r))
            continue;
        bool debit = !amount(lines, r, "dr").isZero();
        int64_t& first = debit ? firstDebit : firstCredit;
        // A line without an amount never supplies the first head of a side.
        if (first == 0 && (debit || !amount(lines, r, "cr").isZero()))
            first = lines.get(r, "accode").toInt();
    }
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!counted(lines, r))
            continue;
        if (lines.get(r, "pt").toInt() == 1 && lines.get(r, "desccode").toInt() != 0)
            continue;  // a filler named the line's particular itself
        bool debit = !amount(lines, r, "dr").isZero();
        lines.set(r, "desccode", debit ? firstCredit : firstDebit);
    }
}

bool counted(const forms::EditBuffer& lines, int row)
{
    return lines.get(row, "accode").toInt() != 0;
}

std::optional<LineRefusal> checkLines(Session& s, const forms::EditBuffer& lines)
{
    Known known(s);
    // Collects the posted heads and accounts first, so that a long voucher costs one statement
    // rather than one for each code.
    std::vector<int64_t> codes;
    for (int r = 0; r < lines.rowCount(); ++r)
        if (counted(lines, r)) {
            codes.push_back(lines.get(r, "accode").toInt());
            if (lines.get(r, "acno").toInt() != lines.get(r, "achead").toInt())
                codes.push_back(lines.get(r, "acno").toInt());
        }
    known.readAll(codes);
    for (int r = 0; r < lines.rowCount(); ++r) {
        Decimal dr = amount(lines, r, "dr"), cr = amount(lines, r, "cr");
        std::string line = lineText(r);
        // Names the side holding the amount. By the time the decimals are checked, a line with
        // both sides filled has been refused, so this is the field at fault.
        const char* field = dr.isZero() ? "cr" : "dr";
        if (!counted(lines, r)) {
            if (!dr.isZero() || !cr.isZero())
                return LineRefusal{r, "accode", line + " has an amount but no head."};
            continue;
        }
        if (!dr.isZero() && !cr.isZero())
            return LineRefusal{r, "dr", line + " " + kBothSides};
        if (dr.sign() < 0 || cr.sign() < 0)
            return LineRefusal{r, dr.sign() < 0 ? "dr" : "cr", line + " " + kNegative};
        if (!hasTwoDecimals(dr) || !hasTwoDecimals(cr))
            return LineRefusal{r, field, line + " " + kTooManyDecimals};
        int64_t accode = lines.get(r, "accode").toInt();
        const auto& head = known.get(accode);
        if (!head || !head->isHead())
            return LineRefusal{r, "accode",
                               fmt::format("{}: there is no head with the code {}.", line,
                                           accode)};
        int64_t achead = lines.get(r, "achead").toInt();
        int64_t acno = lines.get(r, "acno").toInt();
        // No account, or the sub-account head itself, needs no membership check.
        if (acno == 0 || acno == achead)
            continue;
        const auto& account = known.get(acno);
        // Under a link head the account need only belong to the chosen sub-account head; under any
        // other head, that sub-account head must also be the head posted.
        bool underHead = account && account->groupcode == achead
            && (head->linksub || achead == accode);
        if (!underHead)
            return LineRefusal{
                r, "acno",
                fmt::format("{}: the account {} does not belong to the head {}.", line,
                            account ? shortNumber(account->account) : std::to_string(acno),
                            head->linksub ? headName(known, achead) : head->account)};
    }
    return std::nullopt;
}

void takeHeader(forms::EditBuffer& lines, const forms::EditBuffer& header, int64_t elink)
{
    // The header as it was read tells lines that followed it from lines set apart. If its date
    // moves from the 1st to the 3rd, a line dated the 1st moves along, while one dated the 2nd
    // stays.
    const schema::Row& read = header.original(header.current());
    auto follow = [&](int r, const char* field) {
        const Value& now = lines.get(r, field);
        bool empty = now.kind() == Value::Kind::Date ? now.toDate().isEmpty()
                                                     : now.toInt() == 0;
        if (empty || now == read.get(field))
            lines.set(r, field, header.get(field));
    };
    // Stored lines keep their ids and new ones continue after the highest: with 1, 2 and 4 stored,
    // the next is 5. With none stored, numbering starts at 1.
    int64_t highest = 0;
    for (int r = 0; r < lines.rowCount(); ++r)
        if (!lines.isNew(r))
            highest = std::max(highest, lines.get(r, "id").toInt());
    for (int r = 0; r < lines.rowCount(); ++r) {
        lines.set(r, "lp", header.get("lp"));
        lines.set(r, "vctype", header.get("vctype"));
        lines.set(r, "no", header.get("no"));
        follow(r, "dt");
        follow(r, "location");
        follow(r, "subbranch");
        lines.set(r, "elink", elink);
        if (lines.isNew(r) && counted(lines, r))
            lines.set(r, "id", ++highest);
    }
}

}  // namespace vemora::vouchers
