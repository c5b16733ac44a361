/*
 * Writes the receipt and payment slips as one string of fixed-width lines mixed with printer
 * codes. Both builders follow the same path: opening codes, heading, the voucher's lines with a
 * running sum, the total, narration, amount in words, signature captions and closing codes. All
 * output passes through a `SlipWriter`, which counts lines and calls the builder's own page break
 * block when a page is full. Widths are counted in bytes, and the column helpers at the end of the
 * namespace keep the parts of a row aligned.
 */
#include "slips/TextSlips.h"

#include "library/Words.h"
#include "types/Text.h"

#include <functional>

namespace vemora::vouchers {

namespace {

constexpr char kEsc = 27;
constexpr char kNormalPitch = 18;
constexpr char kPageEject = 12;
constexpr int kReceiptWidth = 38;
constexpr int kPaymentWidth = 75;
constexpr int64_t kCashHead = 100;

const std::string kBoldOn = {kEsc, 'E'};
const std::string kBoldOff = {kEsc, 'F'};

std::string repeated(const std::string& s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// A count below zero gives no blanks, so callers may pass a difference of widths unchecked.
std::string blanks(int n)
{
    return std::string(std::max(n, 0), ' ');
}

// Unlike `blanks` this does not limit `n`, which must not be negative.
std::string dashes(int n)
{
    return std::string(n, '-');
}

// An amount as 12 characters with 2 decimals; a longer one is never cut.
std::string amount12(const Decimal& d)
{
    std::string t = d.toString(2);
    return t.size() >= 12 ? t : blanks(12 - int(t.size())) + t;
}

// A text padded with blanks to at least `width`, never cut.
std::string paddedTo(const std::string& text, int width)
{
    return int(text.size()) >= width ? text : text + blanks(width - int(text.size()));
}

// A page number as 10 characters, right-aligned.
std::string pageNo(int n)
{
    return padLeft(std::to_string(n), 10);
}

// The gap goes in as soon as some text stands before it, so an empty part in the middle still adds
// one: "A", "", "B" with a gap of one blank gives "A  B". Empty parts at the start add none.
std::string joined(std::initializer_list<std::string> parts, const std::string& gap)
{
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty())
            out += gap;
        out += trim(p);
    }
    return out;
}

// The lines of a slip; each begins with a new line. Before each line row, a page that holds
// 28 lines gets the page break block and the count starts again.
class SlipWriter {
public:
    // The block gets the writer itself and the number of the page that follows, and writes the
    // foot of the old page and the head of the new one.
    explicit SlipWriter(std::function<void(SlipWriter&, int nextPage)> pageBreak)
        : m_pageBreak(std::move(pageBreak))
    {
    }
    void line(const std::string& text)
    {
        m_out += "\r\n";
        m_out += text;
        ++m_count;
    }
    void lineRow(const std::string& text)
    {
        // Heading lines count too. With an account line and a name of one row the heading takes 9
        // lines, so 19 line rows fit on the first page and the 20th starts the break.
        if (m_count == kSlipBreakAt) {
            ++m_page;
            m_pageBreak(*this, m_page);
            // Set after the block has run, because its lines are counted as well; a later page
            // thus holds 28 line rows besides its own head.
            m_count = 0;
        }
        line(text);
    }
    void eject() { line(std::string(1, kPageEject)); }
    // Moves the text out, so it must be the last call on the writer.
    std::string take() { return std::move(m_out); }

private:
    std::function<void(SlipWriter&, int)> m_pageBreak;
    std::string m_out;
    int m_count = 0;
    int m_page = 1;
};

void openingCodes(SlipWriter& w)
{
    w.line(repeated(std::string{kEsc, 'j', '1'}, 9));
}

void closingCodes(SlipWriter& w)
{
    w.line("");
    w.line(std::string(1, kNormalPitch));
    w.eject();
    w.line(repeated(std::string{kEsc, 'J', '1'}, 9));
}

std::string address(const TextSlip& s)
{
    // The outer trim removes the joining blank when one of the two parts is empty.
    return trim(trim(s.add1) + " " + trim(s.add2));
}

// The receipt's two copies of one text: a copy, `gap` blanks, the copy again.
std::string twice(const std::string& copy, int gap = 3)
{
    // With the usual gap the row is 38 + 3 + 38 = 79 columns.
    return copy + blanks(gap) + copy;
}

// A wrapped text of the receipt: each row in both copies.
void twiceWrapped(SlipWriter& w, const std::string& text)
{
    for (const auto& row : wrapped(paddedTo(text, kReceiptWidth), kReceiptWidth))
        w.line(twice(row));
}

}  // namespace

std::string padRight(const std::string& text, int width)
{
    if (width <= 0)
        return {};
    return int(text.size()) >= width ? text.substr(0, width) : text + blanks(width - text.size());
}

// A text that is too long loses its end, not its beginning, although it is aligned to the right.
std::string padLeft(const std::string& text, int width)
{
    if (width <= 0)
        return {};
    return int(text.size()) >= width ? text.substr(0, width) : blanks(width - text.size()) + text;
}

std::string centred(const std::string& text, int width)
{
    if (width <= 0)
        return {};
    if (int(text.size()) >= width)
        return text.substr(0, width);
    // The division rounds down, which puts the odd blank on the right: "ABC" in 8 columns gets 2
    // blanks before it and 3 after.
    int left = (width - int(text.size())) / 2;
    return blanks(left) + text + blanks(width - int(text.size()) - left);
}

// Cuts at fixed byte positions, not between words. `width` must be above 0, or the loop would not
// advance.
std::vector<std::string> wrapped(const std::string& text, int width)
{
    std::vector<std::string> rows;
    for (size_t at = 0; at < text.size(); at += size_t(width)) {
        std::string row = padRight(text.substr(at, size_t(width)), width);
        if (!rows.empty() && trim(row).empty())
            continue;
        rows.push_back(row);
    }
    if (rows.empty())
        rows.push_back(blanks(width));
    return rows;
}

std::string receiptTextSlip(const TextSlip& s)
{
    const int W = kReceiptWidth;
    // The block uses `line` and not `lineRow`: the count still stands at the limit when it starts,
    // so a `lineRow` as its first call would set off the break again.
    SlipWriter w([W](SlipWriter& out, int next) {
        out.line(twice(dashes(W)));
        out.line(padLeft("Cont.." + pageNo(next), W) + blanks(5)
                 + padLeft(" Cont.." + pageNo(next), W));
        out.eject();
        out.line(padRight("Page.." + pageNo(next), W) + blanks(5)
                 + padRight(" Page.." + pageNo(next), W));
        out.line(twice(dashes(W)));
    });
    openingCodes(w);
    w.line(kBoldOn + twice(centred(trim(s.company), W), 2) + kBoldOff);
    w.line(twice(centred(address(s), W), 2));
    std::string title = padRight(trim(s.kind) + " NO:" + trim(s.number) + blanks(7) + "DATE:"
                                     + s.date,
                                 W);
    // `title` is already padded or cut to 38, so the gap comes to 3 blanks, as in `twice`.
    w.line(title + blanks(W - int(title.size()) + 3) + title);
    if (!trim(s.cachead).empty()) {
        std::string a = padRight("ACCOUNT/MEM.NO:" + trim(s.cachead) + " " + trim(s.cacno), W);
        w.line(kBoldOn + a + blanks(W - int(a.size()) + 3) + a + kBoldOff);
    }
    twiceWrapped(w, "Name:" + trim(s.party));
    w.line(twice(dashes(W)));
    w.line(twice("Particulars                     Amount"));
    w.line(twice(dashes(W)));
    Decimal sum = Decimal::fromUnits(0, 2);
    for (const auto& l : s.lines) {
        // The cash lines are left out of the sum too, so the total is that of the other lines'
        // credits.
        if (l.accode == kCashHead)
            continue;
        std::string m = joined({l.account, l.cachead, l.cacno}, " ");
        // Rounds up to whole rows of 25: 30 characters give (30 + 24) / 25 = 2 rows. An empty text
        // still gets one row, without which its amount would not be printed. A row with its blank
        // and the 12 of the amount fills the 38 columns.
        int rows = std::max<int>(1, (int(m.size()) + 24) / 25);
        bool first = true;
        for (const auto& row : wrapped(paddedTo(m, rows * 25), 25)) {
            std::string copy = row + " " + (first ? amount12(l.cr) : blanks(12));
            // The break is checked for each row, so a long line may continue on the next page; its
            // amount stands on the first row.
            w.lineRow(twice(copy));
            first = false;
        }
        sum += l.cr;
    }
    w.line(twice(dashes(W)));
    w.line(twice(padLeft("Total : " + sum.toString(2), W)));
    w.line(twice(dashes(W)));
    twiceWrapped(w, trim(s.narration));
    w.line("Party Sign" + blanks(31) + "Party Sign");
    twiceWrapped(w, "Rs " + WORDS(sum) + " Only");
    w.line("");
    w.line("");
    std::initializer_list<std::string> captions = {s.rcp1, s.rcp2, s.rcp3, s.post};
    int joinedLength = int(joined(captions, "").size());
    // Spreads the free columns between the captions, with at least one blank. Captions of 26
    // characters in all leave 12, so each gap is 3; what remains goes to the left.
    std::string f = joined(captions, blanks(std::max(1, (W - joinedLength) / 4)));
    w.line(padLeft(f, W) + blanks(2) + padLeft(f, W));
    closingCodes(w);
    return w.take();
}

std::string paymentTextSlip(const TextSlip& s)
{
    const int W = kPaymentWidth;
    SlipWriter w([W](SlipWriter& out, int next) {
        out.line(dashes(W));
        out.line(padLeft(" Cont.." + pageNo(next), W));
        out.eject();
        out.line(padRight(" Page.." + pageNo(next), W));
        out.line(dashes(W));
    });
    openingCodes(w);
    w.line(kBoldOn + centred(trim(s.company), W) + kBoldOff);
    w.line(centred(address(s), W));
    std::string title = trim(s.kind) + " NO:" + trim(s.number);
    title = title.substr(0, std::min<size_t>(title.size(), W));
    // The date part fills the line up to column 73. A title of 73 characters or more leaves it no
    // width, and `padLeft` then returns an empty text.
    w.line(title + padLeft("DATE :" + s.date + " " + s.time, 73 - int(title.size())));
    if (!trim(s.cachead).empty())
        w.line(kBoldOn + padRight("ACCOUNT/MEM.NO:" + trim(s.cachead) + " " + trim(s.cacno), W)
               + kBoldOff);
    if (!trim(s.party).empty())
        w.line(padRight("Name:" + trim(s.party), W));
    w.line(dashes(W));
    w.line("Particulars" + padLeft("amount", 64));
    w.line(dashes(W));
    Decimal sum = Decimal::fromUnits(0, 2);
    for (const auto& l : s.lines) {
        if (l.accode == kCashHead)
            continue;
        std::string m = trim(l.account) + " " + trim(l.cachead) + blanks(2) + trim(l.cacno)
            + blanks(3) + trim(l.remarks);
        // As in the receipt, but with rows of 62: 70 characters give (70 + 61) / 62 = 2 rows, and
        // 62 + 1 + 12 makes the 75 columns.
        int rows = std::max<int>(1, (int(m.size()) + 61) / 62);
        bool first = true;
        for (const auto& row : wrapped(paddedTo(m, rows * 62), 62)) {
            w.lineRow(row + " " + (first ? amount12(l.dr) : blanks(12)));
            first = false;
        }
        sum += l.dr;
    }
    w.line(dashes(W));
    w.line(padLeft("Total : " + sum.toString(2), W));
    w.line(dashes(W));
    // Padded to 75 but cut at 70, so a short narration leaves a second row of 5 blanks, which
    // `wrapped` drops.
    for (const auto& row : wrapped(paddedTo(trim(s.narration), W), 70))
        w.line(row);
    w.line("Witness_______________" + padLeft("Received the amount above", 53));
    for (const auto& row : wrapped(paddedTo("Rs " + WORDS(sum) + " Only", W), 70))
        w.line(row);
    w.line("");
    w.line("");
    w.line(padLeft("Party Signature", W));
    // Captions longer than their column are cut: 10 characters for the first three, 15 for the
    // last.
    w.line(padLeft(trim(s.rpm1), 10) + blanks(4) + padLeft(trim(s.rpm2), 10) + blanks(4)
           + padLeft(trim(s.rpm3), 10) + blanks(4) + padLeft(trim(s.post), 15));
    closingCodes(w);
    return w.take();
}

}  // namespace vemora::vouchers
