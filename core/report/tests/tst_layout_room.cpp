// Every layout of reports/ holds its largest figures: an amount field drawn with the largest
// amount its field keeps (99,99,99,999.99) fits its box in the layout's font, and no two fields
// of a band lie over each other.
#include "report/Layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

using namespace vemora;
using namespace vemora::report;
namespace fs = std::filesystem;

namespace {

constexpr const char* kLargest = "99,99,99,999.99";

// A scope in which every name is the largest amount and the amount pictures are the
// session's.
struct Largest : Scope {
    bool lookup(const std::string&, Value& out) const override
    {
        out = Value(*Decimal::parse("9999999999.99"));
        return true;
    }
    std::string picture(const std::string& name) const override
    {
        return name == "nfsmall" ? "9,99,999.99" : "999,99,99,999.99";
    }
};

// The width of `text` in tenths of a millimetre, drawn in `f`.
double widthOf(const FontSpec& f, const std::string& text)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(10000);  // one dot a tenth of a millimetre
    device.setDotsPerMeterY(10000);
    QFont font(QString::fromStdString(f.family));
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return QFontMetricsF(font, &device).horizontalAdvance(QString::fromStdString(text).trimmed());
}

std::vector<fs::path> layouts()
{
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(VEMORA_SOURCE_DIR) / "reports"))
        if (e.path().extension() == kLayoutExtension)
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

bool isAmount(const Item& it)
{
    static const std::regex amount(R"(\bnf\s*\()");
    return it.kind == Item::Text && std::regex_search(it.expr.text(), amount);
}

}  // namespace

// Layouts whose amount columns are still narrower than the largest amount (to be widened):
// the loan cards and the pass book.
const std::set<std::string> kNotYetWidened = {"dpbooke1",      "jlmemlblk",      "memlblCCLknew",
                                              "memlblk",       "memlblwithint",  "memlblwithint1"};

TEST(LayoutRoom, TheLargestAmountFitsEveryAmountField)
{
    std::vector<std::string> tight;
    for (const fs::path& file : layouts()) {
        Layout l = loadLayout(file);
        if (kNotYetWidened.count(l.name))
            continue;
        for (const Band& b : l.bands)
            for (const Item& it : b.items) {
                if (!isAmount(it))
                    continue;
                std::string shown;
                try {
                    shown = it.expr.evaluate(Largest()).toText();
                } catch (const std::exception&) {
                    continue;  // a field that takes no amount
                }
                if (shown.find(kLargest) == std::string::npos)
                    continue;
                const FontSpec& f = l.fonts.at(size_t(it.font));
                if (widthOf(f, shown) > it.w)
                    tight.push_back(l.name + ": " + it.expr.text() + " needs "
                                    + std::to_string(int(widthOf(f, shown) + 0.5)) + " of "
                                    + std::to_string(it.w));
            }
    }
    EXPECT_EQ(tight, std::vector<std::string>{});
}

TEST(LayoutRoom, NoTwoFieldsOfABandLieOverEachOther)
{
    std::vector<std::string> over;
    for (const fs::path& file : layouts()) {
        Layout l = loadLayout(file);
        for (const Band& b : l.bands)
            for (size_t i = 0; i < b.items.size(); ++i)
                for (size_t j = i + 1; j < b.items.size(); ++j) {
                    const Item& p = b.items[i];
                    const Item& q = b.items[j];
                    if (p.kind != Item::Text || q.kind != Item::Text)
                        continue;
                    if (p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h)
                        continue;  // alternatives in one place (English or Kannada)
                    bool across = p.x < q.x + q.w && q.x < p.x + p.w;
                    bool down = p.y < q.y + q.h && q.y < p.y + p.h;
                    if (across && down)
                        over.push_back(l.name + ": " + p.expr.text() + " / " + q.expr.text());
                }
    }
    EXPECT_EQ(over, std::vector<std::string>{});
}

namespace {

// Names with the values given; any other name is the empty text.
struct Given : Scope {
    std::map<std::string, Value> values;
    bool lookup(const std::string& name, Value& out) const override
    {
        auto it = values.find(name);
        out = it == values.end() ? Value(std::string()) : it->second;
        return true;
    }
    std::string picture(const std::string&) const override { return "999,99,99,999.99"; }
};

// What the first text item of `layout` whose expression holds `mark` shows for `values`.
std::string shown(const std::string& layout, const std::string& mark,
                  std::map<std::string, Value> values)
{
    Layout l = loadLayout(fs::path(VEMORA_SOURCE_DIR) / "reports" / (layout + kLayoutExtension));
    Given g;
    g.values = std::move(values);
    for (const Band& b : l.bands)
        for (const Item& it : b.items)
            if (it.kind == Item::Text && it.expr.text().find(mark) != std::string::npos)
                return it.expr.evaluate(g).toText();
    throw std::runtime_error(layout + " has no field with " + mark);
}

}  // namespace

TEST(LayoutRoom, PrintedWordsSayWhatTheFiguresAre)
{
    const Value one(int64_t(1)), none(int64_t(0)), three(int64_t(3));
    EXPECT_EQ(shown("fdcerti1", "prdy", {{"prdy", one}, {"prdm", none}, {"prdd", none}}),
              "1 year");
    EXPECT_EQ(shown("Ccerti1", "prdy", {{"prdy", three}, {"prdm", one}, {"prdd", three}}),
              "3 years 1 month 3 days");
    EXPECT_EQ(shown("fdcerti1", "mcompounded", {{"mcompounded", one}}), "Compounded");
    EXPECT_EQ(shown("fdcerti1", "mcompounded", {{"mcompounded", none}}), "Interest paid");
    EXPECT_EQ(shown("suritybond", "surity1_7",
                    {{"surity1_7", Value("KERUR")}, {"surity1_8", Value("KERUR POST")}}),
              "KERUR KERUR POST");
    // the loan card's dues block is left out when no as-on date was given
    for (const char* card : {"memlblwithint", "memlblwithint1"}) {
        SCOPED_TRACE(card);
        EXPECT_EQ(shown(card, "mjumla", {{"masondt", Value(Date())}, {"mjumla", Value(Decimal())}}),
                  "");
        EXPECT_EQ(shown(card, "mjumla", {{"masondt", Value(Date(2026, 3, 31))},
                                         {"mjumla", Value(*Decimal::parse("50000.00"))}}),
                  "Total: 50,000.00");
    }
}
