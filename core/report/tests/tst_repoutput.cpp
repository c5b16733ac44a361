/*
 * Runs selectRows, RepOutput and writeRowsXml against a four-row cursor and a small layout written
 * to a temporary folder. The fixture builds this setting anew for each test, and the tests then
 * alter `values` step by step, so later checks in a test depend on what earlier steps left there.
 * Results are read from three places: the files written, the calls NullUi recorded and the
 * messages the scripted prompter was shown. Those last two lists grow over a whole test, so their
 * exact contents also show which steps stayed silent.
 */
#include "report/RepOutput.h"
#include "report/RowData.h"
#include "report/SendPrn.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

using namespace vemora;
using namespace vemora::report;
namespace fs = std::filesystem;

namespace {

// Runs a shell command and returns what it prints. A pipe that cannot be opened gives an empty
// string, and the exit status is dropped, so a missing tool shows up only as text not found by the
// caller.
std::string run(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0)
        out.append(buf, n);
    return out;
}

// Reads in binary mode so that glyph bytes and line ends arrive unchanged; a file that cannot be
// opened gives an empty string.
std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps previews and opened files in one list, in the order they happen. Each selected row number
// is added with a space before it, so rows 0 and 2 give "preview 0 2".
struct NullUi : ReportUi {
    std::vector<std::string> calls;
    void preview(const ReportJob& job) override
    {
        std::string rows;
        for (int r : job.data.rows)
            rows += " " + std::to_string(r);
        calls.push_back("preview" + rows + (job.options.summary ? " summary" : "")
                        + (job.options.heading.empty() ? "" : " [" + job.options.heading + "]"));
    }
    bool print(const ReportJob&, bool) override { return true; }
    void outputDialog(Session&, const ReportJob&, const OutputDialogStart&) override {}
    void open(const fs::path& f) override { calls.push_back("open " + f.filename().string()); }
};

// Members are initialised in the order they are declared, not as the constructor lists them: the
// folder must exist before the session, the cursor before the job, and the job before the output.
struct RepOutputTest : ::testing::Test {
    RepOutputTest()
        : session(prompter, dir.path()), cursor({"mno", "name", "bal", "opened", "kname"}),
          job{parseLayout("band detail 42\n", "x"), ReportData{cursor, session, {}, {}}, {}, {}, {}},
          output(session, job, ui)
    {
        cursor.append({1, "RAMA", Decimal::fromString("1234.50"), Date(2026, 4, 1),
                       Bytes{"\xb8\xc1"}});
        // This row has the hard cases: an ampersand to be escaped, a negative amount below one
        // rupee and an empty date.
        cursor.append({2, "SITA & CO", Decimal::fromString("-0.05"), Date(), Bytes{}});
        cursor.append({3, "HARI", Decimal::fromString("99999999.99"), Date(2027, 3, 31),
                       Bytes{"\xae"}});
        cursor.append({4, "RAMA", Decimal(0), Date(2026, 5, 2), Bytes{}});
        // The stream is a temporary that closes at the end of the statement, so the layout is
        // complete on disk before any test reads it.
        std::ofstream(dir.path() / "members.vrl")
            << "band detail 42\n  text 0 0 300 42: str(mno)\n"
               "  text 400 0 800 42: name\n  text 1300 0 500 42 right: nf(bal)\n";
        setReportPath(values, dir.path() / "members.vrl");
    }
    // `current` is a row index counted from 0, while `record` counts from 1, so record 3 is row 2.
    std::vector<int> rows(ReportScope scope, int next, int record, const char* cond, int current)
    {
        RepOutputValues v;
        v.scope = scope;
        v.next = next;
        v.record = record;
        v.forExpr = cond;
        return selectRows(cursor, current, v);
    }

    testkit::TempDir dir;
    ScriptedPrompter prompter;
    Session session;
    db::Cursor cursor;
    NullUi ui;
    ReportJob job;
    RepOutput output;
    RepOutputValues values;
};

}  // namespace

TEST_F(RepOutputTest, ScopeAndConditionChooseTheRows)
{
    using V = std::vector<int>;
    EXPECT_EQ(rows(ReportScope::All, 2, 3, "", 1), (V{0, 1, 2, 3}));  // count and number ignored
    EXPECT_EQ(rows(ReportScope::Next, 2, 0, "", 1), (V{1, 2}));
    // Nine rows are asked for from row 2 but only two are left; the count stops at the last row.
    EXPECT_EQ(rows(ReportScope::Next, 9, 0, "", 2), (V{2, 3}));
    EXPECT_EQ(rows(ReportScope::Record, 0, 3, "", 0), (V{2}));
    // A record number past the end selects nothing and is not an error.
    EXPECT_EQ(rows(ReportScope::Record, 0, 9, "", 0), (V{}));
    EXPECT_EQ(rows(ReportScope::Rest, 0, 0, "", 2), (V{2, 3}));
    EXPECT_EQ(rows(ReportScope::All, 0, 0, "name = 'RAMA'", 0), (V{0, 3}));
    // The first part holds for rows 0 and 2, and NOT removes row 2, whose mno is 3. The spaces
    // around the condition do no harm.
    EXPECT_EQ(rows(ReportScope::All, 0, 0, " bal > 1000 AND NOT mno = 3 ", 0), (V{0}));
    // Rows 0 and 3 match by year and row 1 by its balance of -0.05; its empty date does not make
    // the condition fail.
    EXPECT_EQ(rows(ReportScope::All, 0, 0, "year(opened) = 2026 OR bal < 0", 0), (V{0, 1, 3}));
    // Scope and condition work together: row 0 is also a RAMA but lies before the current row.
    EXPECT_EQ(rows(ReportScope::Rest, 0, 0, "name = 'RAMA'", 1), (V{3}));
    // SQL text is only a string to compare with, never a command
    EXPECT_EQ(rows(ReportScope::All, 0, 0, "name = \"x' OR '1'='1\"", 0), (V{}));
    // The global exists in the session, yet a condition that names it is refused.
    session.setGlobal("dcmpname", "TEST");
    EXPECT_THROW(rows(ReportScope::All, 0, 0, "dcmpname = 'TEST'", 0), ExprError);
    EXPECT_THROW(rows(ReportScope::All, 0, 0, "name = 'RAMA'; DELETE", 0), ExprError);
}

TEST_F(RepOutputTest, PreviewTakesTheDialogChoices)
{
    // Row 1 has -0.05 and drops out, which leaves rows 0, 2 and 3.
    values.forExpr = "bal >= 0";
    values.heading = "  MEMBERS  ";
    values.summary = true;
    output.print(values, true);
    values.reportPath = dir.path() / "nosuch";
    output.print(values, true);  // no layout: nothing at all
    // The path now has no extension and still finds members.vrl, so the one message expected below
    // comes from the condition and not from the layout.
    values.forExpr = "nosuch > 1";
    values.reportPath = dir.path() / "members";
    output.print(values, true);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"preview 0 2 3 summary [MEMBERS]"}));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Line 1: unknown name nosuch");
}

TEST_F(RepOutputTest, StartValuesComeFromTheReportPath)
{
    RepOutputValues v;
    setReportPath(v, "/data/reports/sharemastrepo.vrl");
    EXPECT_EQ(v.outputName, "sharemastrepo");
    EXPECT_EQ(v.outputFolder, "/data/reports");
}

TEST_F(RepOutputTest, ExportsNameTheirFilesAndRefuseAMissingLayout)
{
    auto out = dir.path() / "out";
    fs::create_directories(out);
    values.outputFolder = out.string();
    // The typed extension is replaced by that of the export kind, and the space in the name is
    // kept.
    values.outputName = "share list.txt";
    auto html = output.exportAs(values, ExportKind::Html, nullptr);
    ASSERT_TRUE(html);
    EXPECT_EQ(*html, out / "share list.html");
    std::string text = slurp(*html);
    EXPECT_NE(text.find("<td align=\"left\">SITA &amp; CO</td>"), std::string::npos) << text;
    // Digits are grouped the Indian way, three at the right and then in twos, and nf pads the
    // amount on the left.
    EXPECT_NE(text.find("<td align=\"right\">  9,99,99,999.99</td>"), std::string::npos);

    // With folder and name both empty, the export falls back to those of the layout: members.vrl
    // gives members.rtf beside it.
    values.outputFolder = "";
    values.outputName = "";
    EXPECT_EQ(output.exportAs(values, ExportKind::Rtf, nullptr), dir.path() / "members.rtf");
    EXPECT_NE(slurp(dir.path() / "members.rtf").find("\\tab SITA & CO\\tab"), std::string::npos);
    auto xml = output.exportAs(values, ExportKind::Xml, nullptr);
    EXPECT_NE(slurp(*xml).find("<field column=\"2\">SITA &amp; CO</field>"), std::string::npos);
    auto odt = output.exportAs(values, ExportKind::Word, nullptr);
    EXPECT_NE(run("unzip -p '" + odt->string() + "' content.xml").find("HARI"), std::string::npos);
    auto pdf = output.exportAs(values, ExportKind::Pdf, nullptr);
    EXPECT_NE(run("pdftotext '" + pdf->string() + "' -").find("RAMA"), std::string::npos);
    // The callback stands in for the options dialog: it may change the options, and returning true
    // lets the export go on.
    auto png = output.exportAs(values, ExportKind::Image, [](ExportKind, ExportOptions& o) {
        o.imageFormat = "png";
        o.openResult = true;
        return true;
    });
    EXPECT_EQ(*png, dir.path() / "members_1.png");
    // Only the image export set openResult, so the earlier exports must have opened nothing.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"open members_1.png"}));

    // Returning false cancels the export: no path comes back, no file is written and no message is
    // shown.
    auto cancelled = output.exportAs(values, ExportKind::Excel,
                                     [](ExportKind, ExportOptions&) { return false; });
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(fs::exists(dir.path() / "members.xlsx"));

    // Unlike the preview of a missing layout, an export says so, naming the full path with .vrl
    // added.
    values.reportPath = dir.path() / "gone";
    EXPECT_FALSE(output.exportAs(values, ExportKind::Pdf, nullptr));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "File " + (dir.path() / "gone.vrl").string()
                                          + " does not exist.");
    EXPECT_EQ(prompter.shown[0].title, "Error");
    EXPECT_EQ(prompter.shown[0].type, mb::IconStop);
}

TEST_F(RepOutputTest, RowDataIsWrittenAsItIs)
{
    values.outputFolder = dir.path().string();
    values.outputName = "rows";
    auto xlsx = output.rowDataToExcel(values);
    ASSERT_TRUE(xlsx);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"open rows.xlsx"}));
    std::string sheet = run("unzip -p '" + xlsx->string() + "' xl/worksheets/sheet1.xml");
    // The first cell is a column heading. 46113 is the spreadsheet day number of 1 April 2026, and
    // the last text is the glyph codes B8 and C1, each written as one character in UTF-8.
    for (const char* cell : {">mno<", ">RAMA<", ">SITA &amp; CO<", "<v>1234.5</v>", "<v>-0.05</v>",
                             "<v>46113</v>", "\xc2\xb8\xc3\x81"})
        EXPECT_NE(sheet.find(cell), std::string::npos) << cell << "\n" << sheet;
    // A sheet keeps numbers in binary; the amount read back to 15 digits is the paisa amount.
    const std::string c4 = "<c r=\"C4\"><v>";
    // C4 is the third column, bal, on the fourth sheet line: the headings take the first, so this
    // is the third row, 99999999.99.
    size_t at = sheet.find(c4);
    ASSERT_NE(at, std::string::npos);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.15g", std::stod(sheet.substr(at + c4.size())));
    EXPECT_STREQ(shown, "99999999.99");

    auto dbf = output.rowDataToDbf(values);
    ASSERT_TRUE(dbf);
    std::string t = slurp(*dbf);
    EXPECT_EQ(t[0], '\x03');
    EXPECT_EQ(t[4], 4);  // records
    // A DBF header takes 32 bytes and each field descriptor 32 more, so the fields start at 32,
    // 64, 96 and 128. Within a descriptor the type is at offset 11 and the number of decimals at
    // 17.
    EXPECT_EQ(t.substr(32, 3), std::string("MNO"));
    EXPECT_EQ(t[32 + 11], 'N');
    EXPECT_EQ(t[64 + 11], 'C');
    EXPECT_EQ(t[96 + 11], 'N');
    EXPECT_EQ(t[96 + 17], 2);  // decimals of bal
    EXPECT_EQ(t[128 + 11], 'D');
    EXPECT_NE(t.find("20260401"), std::string::npos);
    EXPECT_NE(t.find("SITA & CO"), std::string::npos);
    EXPECT_NE(t.find("         1234.50"), std::string::npos);
    EXPECT_NE(t.find("\xb8\xc1"), std::string::npos);  // glyph codes byte for byte

    auto x = dir.path() / "rows.xml";
    writeRowsXml(cursor, x);
    EXPECT_NE(slurp(x).find("<field name=\"bal\">99999999.99</field>"), std::string::npos);
}

TEST_F(RepOutputTest, AReportWhoseExpressionFailsIsNeitherShownNorWritten)
{
    std::ofstream(dir.path() / "members.vrl")
        << "band detail 42\n  text 0 0 300 42: str(mno)\n  text 400 0 800 42: str(100 / mno)\n"
           "band summary 42\n  text 0 0 300 42: str(1 / (mno - mno))\n";
    output.print(values, true);
    output.print(values, false);
    auto file = output.exportAs(values, ExportKind::Pdf, {});
    EXPECT_FALSE(file);
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_FALSE(fs::exists(dir.path() / "members.pdf"));
    ASSERT_EQ(prompter.shown.size(), 3u);
    for (const auto& m : prompter.shown)
        EXPECT_EQ(m.text, "members, line 5: division by zero");
}
