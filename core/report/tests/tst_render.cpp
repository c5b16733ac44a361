/*
 * Draws layouts over rows made in memory and compares the outcome, as draft text in lines and
 * columns and as PDF files read back with command line tools. The fixture's rows fills the cursor,
 * draft renders everything in it and keeps the page count, and page builds the expected text of a
 * full page. The expected figures follow from the amounts rows gives out, so these and the ledger
 * layout can't be changed without working the totals out again.
 */
#include "report/PainterRender.h"
#include "report/TextDraft.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

using namespace vemora;
using namespace vemora::report;

namespace {

// The paper is 10 by 12 inches. In the draft a column is 25.4 tenths of a millimetre and a line
// about 42, so the page is 100 columns by 72 lines, the header takes two lines, and the amount
// field at 1400 covers columns 55 to 74.
const char* const kLedger = R"(setup PAPERWIDTH=2540
setup PAPERLENGTH=3048
band pageheader 85
  text 0 0 1270 42: dcmpname
  text 1270 0 1270 42 right: "Page " + str(pageno)
band detail 42
  text 0 0 254 42 right: str(mno)
  text 300 0 1016 42: trim(name)
  text 1400 0 508 42 right: nf(bal)
band pagefooter 42
  text 0 0 2540 42 center: "page total " + trim(nf(sum(bal)))
band summary 42
  text 1400 0 508 42 right: nf(sum(bal))
)";

struct RenderTest : ::testing::Test {
    RenderTest() : session(prompter, dir.path()), cursor({"mno", "name", "bal", "kname"})
    {
        session.setGlobal("dcmpname", "TEST SOCIETY");
    }
    void rows(int n)
    {
        // Row i has the amount i + 0.05, from i * 100 + 5 units at two decimals: row 2 gives 205
        // units, or 2.05. The sum of n rows is therefore n(n+1)/2 + n * 0.05.
        for (int i = 1; i <= n; ++i)
            cursor.append({i, "MEMBER " + std::to_string(i), Decimal::fromUnits(i * 100 + 5, 2),
                           Bytes{"\xb8\xc1"}});
    }
    std::string draft(const Layout& l, RenderOptions o = {})
    {
        ReportData data{cursor, session, ReportData::allRows(cursor), {}};
        std::ostringstream out;
        pages = writeDraft(l, data, o, out);
        return out.str();
    }
    // Lines are numbered from 0, and those not given stay empty but still end in CR LF. A number
    // has to be below kDraftLinesPerPage, as the index isn't checked.
    static std::string page(std::vector<std::pair<int, std::string>> lines)
    {
        std::vector<std::string> all(kDraftLinesPerPage);
        for (auto& [n, text] : lines)
            all[n] = text;
        std::string out;
        for (auto& l : all)
            out += l + "\r\n";
        return out;
    }
    static std::string run(const std::string& command)
    {
        // The pointer closes the pipe on return. If popen fails it is null, the loop doesn't start
        // and the result is empty, so a search for expected text then fails.
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
        std::string out;
        char buf[4096];
        size_t n;
        while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0)
            out.append(buf, n);
        return out;
    }

    // dir and prompter come before session because its constructor is given both, and members are
    // destroyed in reverse order.
    testkit::TempDir dir;
    ScriptedPrompter prompter;
    Session session;
    db::Cursor cursor;
    int pages = 0;
};

}  // namespace

TEST_F(RenderTest, DraftIsTheExactTextOfTheLayout)
{
    rows(2);
    Layout l = parseLayout(kLedger, "ledger");
    EXPECT_EQ(draftWidth(l), 100);
    std::string expected = page({
        {0, "TEST SOCIETY" + std::string(100 - 12 - 6, ' ') + "Page 1"},
        {2, "         1  MEMBER 1" + std::string(55 - 20 + 20 - 4, ' ') + "1.05"},
        {3, "         2  MEMBER 2" + std::string(55 - 20 + 20 - 4, ' ') + "2.05"},
        {4, std::string(55 + 20 - 4, ' ') + "3.10"},
        {71, std::string(42, ' ') + "page total 3.10"},
    });
    EXPECT_EQ(draft(l), expected);
    EXPECT_EQ(pages, 1);
}

TEST_F(RenderTest, AFaultWhileRunningNamesTheLayoutAndLine)
{
    rows(2);
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"band detail 42\n  text 0 0 254 42: str(nosuch)\n", "ledger, line 2: unknown name nosuch"},
        {"band detail 42\n\n  text 0 0 254 42: str(bal * 99999999999999999999 * 99999999999999999999)\n",
         "ledger, line 3: The amount of str(bal * 99999999999999999999 * 99999999999999999999) "
         "is too large."},
        {"band summary 42\n  text 0 0 254 42: str(sum(bal * 99999999999999999999 * 99999999999999999999))\n",
         "ledger, line 2: The amount of str(sum(bal * 99999999999999999999 * "
         "99999999999999999999)) is too large."},
    };
    for (const auto& c : cases) {
        // Parsed outside the try: these layouts are well formed, and the fault may only come out
        // when the rows are run.
        Layout l = parseLayout(c.text, "ledger");
        try {
            draft(l);
            ADD_FAILURE() << c.text;
        } catch (const LayoutError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

// Leaving out page 1 must not change page 2: its number, its rows and its page total stay as in
// the full draft, so the text is compared with a piece of that draft.
TEST_F(RenderTest, DraftPagesAndRange)
{
    rows(150);  // 69 rows to a page: 72 lines less the header and the footer
    Layout l = parseLayout(kLedger, "ledger");
    std::string all = draft(l);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3 * 72);

    RenderOptions o;
    o.firstPage = o.lastPage = 2;
    std::string second = draft(l, o);
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 72);
    // The search starts at 10 to get past the header at the very beginning and find the one that
    // opens page 2.
    EXPECT_EQ(second, all.substr(all.find("TEST SOCIETY", 10), second.size()));
    EXPECT_NE(second.find("Page 2"), std::string::npos);
    EXPECT_NE(second.find("        70  MEMBER 70 "), std::string::npos);
    EXPECT_EQ(second.find("MEMBER 69 "), std::string::npos);
    // page 2 holds rows 70 to 138: (70 + ... + 138) + 69 x 0.05 = 7179.45
    EXPECT_NE(second.find("page total 7,179.45"), std::string::npos);
}

// CR and CR LF both end a line, and the CR at the end adds no further text. The lines after the
// first keep the field's left edge, column 10.
TEST_F(RenderTest, DraftTextOfSeveralLinesRunsDown)
{
    cursor.append({1, "RAMA\rSOMA\r\nGOPAL\r", Decimal(), Bytes{}});
    Layout l = parseLayout("band detail 42\n  text 254 0 1016 42: name\n", "block");
    EXPECT_EQ(draft(l), page({{0, "          RAMA"}, {1, "          SOMA"},
                              {2, "          GOPAL"}}));
}

// The width is ten characters to the inch: 2032 is 8 inches and gives 80, 3556 is 14 inches and
// gives 140.
TEST_F(RenderTest, DraftWithoutPaperWidthIsEightyWide)
{
    EXPECT_EQ(draftWidth(parseLayout("band detail 42\n", "x")), 80);
    EXPECT_EQ(draftWidth(parseLayout("setup PAPERWIDTH=2032\n", "x")), 80);
    EXPECT_EQ(draftWidth(parseLayout("setup PAPERWIDTH=3556\n", "x")), 140);
}

TEST_F(RenderTest, PlainSummaryAndHeading)
{
    rows(150);
    Layout l = parseLayout(kLedger, "ledger");
    RenderOptions o;
    o.plain = true;
    o.heading = "SHARE REGISTER";
    std::string text = draft(l, o);
    EXPECT_EQ(pages, 3);  // header only once: page 1 = 69 rows, pages 2 and 3 = 70 rows each
    EXPECT_EQ(text.find("Page 2"), std::string::npos);
    EXPECT_EQ(text.find("SHARE REGISTER"), 0u);
    // Starting at 72 passes over the heading of the first page, and the line end in front means
    // the heading has to open a line further down.
    EXPECT_NE(text.find("\r\nSHARE REGISTER", 72), std::string::npos);

    // Resets plain and heading too, so the summary is tested alone. The rows aren't printed but
    // still count in the total.
    o = {};
    o.summary = true;
    text = draft(l, o);
    EXPECT_EQ(text.find("MEMBER"), std::string::npos);
    EXPECT_NE(text.find("11,332.50"), std::string::npos);  // 11325 + 150 x 0.05
}

TEST_F(RenderTest, PdfTextCanBeReadBack)
{
    rows(3);
    Layout l = parseLayout(kLedger, "ledger");
    auto pdf = dir.path() / "ledger.pdf";
    ReportData data{cursor, session, ReportData::allRows(cursor), {}};
    EXPECT_EQ(writePdf(l, data, {}, pdf), 1);
    std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(text.find("TEST SOCIETY"), std::string::npos) << text;
    EXPECT_NE(text.find("MEMBER 3"), std::string::npos) << text;
    EXPECT_NE(text.find("6.15"), std::string::npos) << text;
    // PDF points are 72 to the inch, so 10 by 12 inches are 720 by 864.
    EXPECT_NE(run("pdfinfo '" + pdf.string() + "'").find("720 x 864 pts"), std::string::npos);
}

TEST_F(RenderTest, KannadaLayoutDrawsGlyphCodesInTheKannadaFont)
{
    rows(1);
    std::string seen;
    // The decoder is shared by the process and this one refers to a local variable, so it has to
    // be taken out before the test ends.
    setGlyphDecoder([&](const std::string& glyphs) {
        seen = glyphs;
        return QString::fromUtf8("\xe0\xb2\x95\xe0\xb2\xa8");  // two Kannada letters
    });
    const char* text = "band detail 50\n  text 0 0 1000 50: kname\n";
    auto fonts = [&](const std::string& name) {
        Layout l = parseLayout(text, name);
        l.kannada = name.back() == 'K';
        auto pdf = dir.path() / (name + ".pdf");
        ReportData data{cursor, session, ReportData::allRows(cursor), {}};
        writePdf(l, data, {}, pdf);
        return run("pdffonts '" + pdf.string() + "'");
    };
    // Finding the font here also shows that pdffonts ran; without that, its absence for the plain
    // layout below would prove nothing.
    EXPECT_NE(fonts("memberK").find("NotoSansKannada"), std::string::npos);
    EXPECT_EQ(seen, "\xb8\xc1");
    EXPECT_EQ(fonts("member").find("NotoSansKannada"), std::string::npos);
    setGlyphDecoder(nullptr);
}

// The decoder must not see line ends as glyph codes, so the bytes are cut at CR or CR LF first and
// the results joined with a newline. Unlike in the draft, the CR at the end leaves an empty last
// line, which is decoded as well and gives <0>.
TEST_F(RenderTest, GlyphCodesOfSeveralLinesAreDecodedLineByLine)
{
    std::vector<std::string> seen;
    setGlyphDecoder([&](const std::string& glyphs) {
        seen.push_back(glyphs);
        return QString("<%1>").arg(glyphs.size());
    });
    Layout l = parseLayout("kannada\n", "block");
    EXPECT_EQ(drawnText(l, Value(Bytes{"\xb8\r\xc1\xc1\r\n\xc2\r"})).toStdString(),
              "<1>\n<2>\n<1>\n<0>");
    EXPECT_EQ(seen, (std::vector<std::string>{"\xb8", "\xc1\xc1", "\xc2", ""}));
    setGlyphDecoder(nullptr);
}

TEST_F(RenderTest, ATotalTooLargeNamesItsLineAndExpression)
{
    Layout l = parseLayout(R"(band detail 42
  text 0 0 254 42 right: str(mno)
band summary 42
  text 0 0 508 42 right: "total " + nf(sum(bal * big * big * big))
)", "huge");
    rows(2);
    session.setGlobal("big", Decimal(INT64_MAX));
    try {
        draft(l);
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_STREQ(e.what(), "huge, line 4: The amount of \"total \" + "
                               "nf(sum(bal * big * big * big)) is too large.");
    }
}
