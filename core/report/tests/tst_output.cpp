/*
 * Checks the way a report takes from its layout and rows to a target: paper form, raw bytes, text
 * draft, preview, printer or dialog. The fixture writes a small layout into a temporary reports
 * folder, names a raw output file in the session's globals and puts a recording object in place of
 * the clerk's windows. A test sets globals such as towhere, calls an entry point such as SENDPRN
 * or printLayout, then compares the recorded calls, the prompter's messages and the raw file.
 * Which of these stays empty matters as much as what was written, because a failed report must
 * leave no partial output.
 */
#include "report/PaperForms.h"
#include "report/RawOutput.h"
#include "report/SendPrn.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

using namespace vemora;
using namespace vemora::report;
namespace fs = std::filesystem;

namespace {

// Reads in binary, so the CR LF pairs and escape codes compare byte for byte. A file that can't be
// opened gives the empty text, the same as an empty file, which is why the tests ask fs::exists
// when absence is the point.
std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, closed at the end of the statement, so the whole text is on disk
// before the next statement loads it.
void write(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// Records what the output asked of the clerk's side.
struct RecordingUi : ReportUi {
    std::vector<std::string> calls;
    // Runs inside outputDialog, which lets a test look at the state of the disk at the moment the
    // dialog opens rather than after the run.
    std::function<void()> onDialog;
    void preview(const ReportJob& job) override { calls.push_back("preview " + job.layout.name); }
    // Makes print report failure while still recording the call, so a test can count the attempts.
    bool printerFails = false;
    bool print(const ReportJob& job, bool prompt) override
    {
        calls.push_back((prompt ? "prompt " : "print ") + job.layout.name + " on '" + job.printer
                        + "'");
        return !printerFails;
    }
    OutputDialogStart dialogStart;
    void outputDialog(Session&, const ReportJob& job, const OutputDialogStart& v) override
    {
        // Copied before onDialog runs and kept after the call returns, since the start values
        // belong to the caller.
        dialogStart = v;
        calls.push_back("dialog " + v.reportPath.filename().string() + " " + v.outputName);
        if (onDialog)
            onDialog();
    }
    void open(const fs::path& file) override { calls.push_back("open " + file.filename().string()); }
};

// The paper is 2032 by 1016 tenths of a millimetre, that is 8 by 4 inches, so the form looked for
// is 8X4. Tests compare copies with this text, so a change here must be carried into their
// expected strings.
const char* const kLayout = "setup PAPERWIDTH=2032\nsetup PAPERLENGTH=1016\n"
                            "band detail 42\n  text 0 0 500 42: trim(name)\n";

struct OutputTest : ::testing::Test {
    OutputTest() : s(*fx.session), cursor({"name", "bal"})
    {
        reports = fx.dir.path() / "reports";
        fs::create_directories(reports);
        s.searchPath().push_back(reports);
        write(reports / "member.vrl", kLayout);
        raw = fx.dir.path() / "raw.bin";
        s.setGlobal("drawoutput", raw.string());
        cursor.append({"RAMA", Decimal::fromString("10.50")});
        cursor.append({"SITA", Decimal::fromString("2.25")});
        // The pointer is shared by the whole process, so the destructor has to clear it: its body
        // runs before the member ui is destroyed, and no later test is left with a dangling
        // pointer.
        setReportUi(&ui);
    }
    ~OutputTest() override { setReportUi(nullptr); }

    // Must stay declared before s, because members are initialised in the order of declaration and
    // s is bound to the session that fx owns.
    testkit::CompanyFixture fx;
    Session& s;
    db::Cursor cursor;
    RecordingUi ui;
    fs::path reports, raw;
};

}  // namespace

// Sizes are in tenths of a millimetre and go up to the next form: 2033 is just over 8 inches
// (2032) and gives 10, while a length of 1524 is exactly 6 inches and stays 6, and 1525 gives 7. A
// width over 10 inches, such as 2541, gives 14. When either side is 0 the size is unknown and the
// largest name here, 14X12, is taken.
TEST(PaperForms, SizeNamesFromTheLayoutSize)
{
    struct Case {
        int width, length;
        const char* name;
    } cases[] = {
        {2100, 2970, "10X12"}, {2032, 1016, "8X4"}, {3556, 3048, "14X12"}, {0, 2970, "14X12"},
        {2100, 0, "14X12"},    {2033, 1524, "10X6"}, {2033, 1525, "10X7"}, {2540, 1778, "10X7"}, {2541, 2032, "14X8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paperFormName(c.width, c.length), c.name) << c.width << "x" << c.length;
}

// A form matches when its name begins with the size, with case ignored and * read as X; "A4 10X12"
// fails because the size isn't at the start.
TEST(PaperForms, FirstPrinterAndFirstFormThatMatch)
{
    EXPECT_TRUE(formMatches("10x12 continuous", "10X12"));
    EXPECT_TRUE(formMatches("10*12", "10X12"));
    EXPECT_FALSE(formMatches("A4 10X12", "10X12"));
    EXPECT_FALSE(formMatches("10X6", "10X12"));
    // The printer with a count of -1 is passed over although its form would match, and laser has
    // no form of the size. In dot the looser name 257 wins over the exact name 258 because it
    // comes first; dot2 is never reached.
    std::vector<PrinterForms> printers = {
        {"broken", -1, {{300, "10X12", 0, 0}}},
        {"laser", 2, {{9, "A4", 0, 0}, {8, "A3", 0, 0}}},
        {"dot", 3, {{256, "8X4", 2032, 1016}, {257, "10*12 wide", 0, 0}, {258, "10X12", 0, 0}}},
        {"dot2", 1, {{259, "10X12", 0, 0}}},
    };
    PaperChoice c = choosePaperForm(printers, "10X12");
    EXPECT_EQ(c.printer, "dot");
    ASSERT_TRUE(c.form);
    EXPECT_EQ(c.form->number, 257);
    // No form of any printer begins with 14X8, so the printer name comes back empty instead of
    // some default.
    EXPECT_EQ(choosePaperForm(printers, "14X8").printer, "");
}

// Numbers given by add start at 256 and go up by one within a printer. Removal ignores case, as
// "10x12" takes out "10X12", and after saving and loading only 8X4 is left for dot. The file
// doesn't exist at the first load, which gives an empty registry and not an error.
TEST(PaperForms, RegistryKeepsNamedFormsPerPrinter)
{
    testkit::TempDir dir;
    auto file = PaperFormRegistry::defaultFile(dir.path());
    PaperFormRegistry r = PaperFormRegistry::load(file);  // none yet
    EXPECT_TRUE(r.printers().empty());
    EXPECT_EQ(r.add("dot", {0, "10X12", 2540, 3048}).number, 256);
    EXPECT_EQ(r.add("dot", {0, "8X4", 2032, 1016}).number, 257);
    r.add("laser", {0, "14X12", 3556, 3048});
    EXPECT_TRUE(r.remove("dot", "10x12"));
    r.save(file);
    PaperFormRegistry back = PaperFormRegistry::load(file);
    ASSERT_EQ(back.forms("dot").size(), 1u);
    EXPECT_EQ(back.forms("dot")[0].name, "8X4");
    EXPECT_EQ(back.forms("dot")[0].length, 1016);
    EXPECT_EQ(back.printers(), (std::vector<std::string>{"dot", "laser"}));
}

// The copy drops the PAPERWIDTH and PAPERLENGTH lines and gets a PAPERSIZE line with the number of
// the form found, here 260 from "8X4 slip". With no printers to choose from it gets no setup line
// at all.
TEST_F(OutputTest, PaperFormCopyCarriesOnlyThePaperNumber)
{
    std::vector<PrinterForms> printers = {{"dot", 1, {{260, "8X4 slip", 0, 0}}}};
    fs::path copyFile;
    {
        // The copy owns its file, which is deleted at the end of this block; the path is kept
        // outside so that the deletion can be checked.
        PaperCopy copy = changefrx(reports / "member.vrl", printers);
        copyFile = copy.file.path();
        EXPECT_EQ(copy.choice.printer, "dot");
        EXPECT_TRUE(copyFile.filename().string().starts_with("MEMBER_"));
        EXPECT_EQ(slurp(copyFile),
                  "setup PAPERSIZE=260\nband detail 42\n  text 0 0 500 42: trim(name)\n");
        EXPECT_EQ(slurp(reports / "member.vrl"), kLayout);  // the layout itself is untouched
        PaperCopy none = changefrx(reports / "member.vrl", {});
        EXPECT_EQ(slurp(none.file.path()), "band detail 42\n  text 0 0 500 42: trim(name)\n");
        // Both copies are alive at once, so their names have to differ or one would overwrite the
        // other.
        EXPECT_NE(none.file.path(), copyFile);
    }
    EXPECT_FALSE(fs::exists(copyFile));
}

// Target 4 prints without a prompt. The steps before the report use a small j and those after it a
// capital J, each repeated once per step, with one line end closing each group. With 3 steps the
// raw file holds three of each, in that order.
TEST_F(OutputTest, FeedCodesGoAroundAPrintWithoutPrompt)
{
    EXPECT_EQ(feedCodes(true, 2), "\x1bj1\x1bj1\r\n");
    EXPECT_EQ(feedCodes(false, 1), "\x1bJ1\r\n");
    s.setGlobal("towhere", 4);
    SENDPRN(s, cursor, "member", 3);
    EXPECT_EQ(slurp(raw), "\x1bj1\x1bj1\x1bj1\r\n\x1bJ1\x1bJ1\x1bJ1\r\n");
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"print member on ''"}));

    fs::remove(raw);
    SENDPRN(s, cursor, "member", 0);  // no feed steps
    EXPECT_FALSE(fs::exists(raw));
}

// A program for the printer text comes only from this run's command line or environment;
// the shared settings may name a file, and a program named there is refused, not run.
TEST_F(OutputTest, AProgramForRawOutputComesOnlyFromTheRun)
{
    fs::path ran = fx.dir.path() / "ran.bin";
    // The leading bar marks a program; without it the value is a file name.
    s.setGlobal("drawoutput", "|tee " + ran.string());
    try {
        sendRaw(s, "AB");
        FAIL() << "a program named by the settings ran";
    } catch (const RawOutputError& e) {
        EXPECT_STREQ(e.what(), kRawProgramFromSettings);
    }
    EXPECT_FALSE(fs::exists(ran));

    setenv("VEMORA_RAW_OUTPUT", ("|tee -a " + ran.string()).c_str(), 1);
    sendRaw(s, "CD");  // the environment's program; the settings' is not asked
    unsetenv("VEMORA_RAW_OUTPUT");
    EXPECT_EQ(slurp(ran), "CD");

    fs::path given = fx.dir.path() / "given.bin";
    // With the environment variable gone again, the run's own value decides, and raw must not
    // appear because the settings are passed over.
    s.setRawOutput("|tee -a " + given.string());
    s.setGlobal("drawoutput", raw.string());
    sendRaw(s, "EF");  // the command line's program before the settings' file
    EXPECT_EQ(slurp(given), "EF");
    EXPECT_FALSE(fs::exists(raw));

    // An empty value counts as not given, so the choice falls back to the settings.
    s.setRawOutput("");
    sendRaw(s, "GH");  // a file named by the settings stays usable
    EXPECT_EQ(slurp(raw), "GH");
}

// The header takes one of the 72 lines, so 71 rows go on a page and 200 rows need three pages (71
// + 71 + 58). Rows are numbered from 0, so page 2 opens with ROW 71. Target 3 never calls the
// clerk's side, and no reptxt file may stay in the work folder.
TEST_F(OutputTest, TextDraftGoesRawWithItsPageRange)
{
    write(reports / "long.vrl", "setup PAPERWIDTH=2540\nband pageheader 42\n"
                                "  text 0 0 2540 42: 'PAGE ' + str(pageno)\n"
                                "band detail 42\n  text 0 0 500 42: name\n");
    db::Cursor many({"name"});
    for (int i = 0; i < 200; ++i)
        many.append({"ROW " + std::to_string(i)});
    s.setGlobal("towhere", 3);
    SENDPRN(s, many, "long");  // STPG and ENDPG are not numbers yet: all pages
    std::string all = slurp(raw);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3 * 72);
    // Removed so that the text read next can only come from the second run.
    fs::remove(raw);
    s.setGlobal("stpg", 2);
    s.setGlobal("endpg", 2);
    SENDPRN(s, many, "long");
    std::string second = slurp(raw);
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 72);
    EXPECT_TRUE(second.starts_with("PAGE 2\r\nROW 71\r\n"));
    EXPECT_TRUE(ui.calls.empty());
    for (const auto& e : fs::directory_iterator(workFolder()))
        EXPECT_FALSE(e.path().filename().string().starts_with("reptxt")) << e.path();
}

// Target 1 previews and 2 prints with a prompt, while 0 and 7 open the layout file itself. A
// layout that doesn't exist ends in one message, before the target is used.
TEST_F(OutputTest, TargetsAndTheMissingLayout)
{
    for (int towhere : {1, 2, 0, 7}) {
        s.setGlobal("towhere", towhere);
        SENDPRN(s, cursor, "member");
    }
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"preview member", "prompt member on ''",
                                                  "open member.vrl", "open member.vrl"}));
    ui.calls.clear();
    s.setGlobal("towhere", 2);
    SENDPRN(s, cursor, "nosuch");
    EXPECT_TRUE(ui.calls.empty());
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "The report layout nosuch does not exist.");
    EXPECT_EQ(fx.prompter.shown[0].title, "Error");
    EXPECT_FALSE(fs::exists(raw));
}

TEST_F(OutputTest, ALayoutPrintedByItselfIgnoresTheTargetAndItsSettings)
{
    storeSetting(s, 1734, 'N', Decimal(1));  // no output dialog in place of the prompt
    s.setGlobal("towhere", 3);
    EXPECT_TRUE(printLayout(s, cursor, "member", false, {1}));
    EXPECT_TRUE(printLayout(s, cursor, "member", true));
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"prompt member on ''", "preview member"}));
    EXPECT_FALSE(fs::exists(raw));
    // The call must leave the clerk's chosen target as it found it, since printLayout takes its
    // own from the argument.
    EXPECT_EQ(s.integer("towhere"), 3);
    ui.calls.clear();
    s.setGlobal("st", true);  // the developer's switch opens the layout first
    EXPECT_TRUE(printLayout(s, cursor, "member", false));
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"open member.vrl", "prompt member on ''"}));
    s.setGlobal("st", false);
    ui.calls.clear();
    EXPECT_FALSE(printLayout(s, cursor, "nosuch", false));
    // The layout parses, and its unknown name comes out only when the report is run; the result is
    // false and nothing is called, as for a missing layout.
    write(reports / "bad.vrl", "band detail 42\n  text 0 0 500 42: nosuchname\n");
    EXPECT_FALSE(printLayout(s, cursor, "bad", false));
    EXPECT_TRUE(ui.calls.empty());
    ASSERT_EQ(fx.prompter.shown.size(), 2u);
    EXPECT_EQ(fx.prompter.shown[0].text, "The report layout nosuch does not exist.");
}

TEST_F(OutputTest, LayoutFaultIsShownAndNothingPrinted)
{
    write(reports / "bad.vrl", "band detail 42\n\n  text 0 0 500 42: name +\n");
    s.setGlobal("towhere", 2);
    SENDPRN(s, cursor, "bad");
    EXPECT_TRUE(ui.calls.empty());
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "bad, line 3: the expression ends too early");
}

// An environment variable set for one test.
struct EnvSet {
    std::string name;
    std::optional<std::string> was;
    // The old value is copied into a string first, because the pointer from getenv may not survive
    // the setenv that follows. No value means the variable is removed for the test.
    EnvSet(const char* n, const std::optional<std::string>& value) : name(n)
    {
        if (const char* v = std::getenv(n))
            was = v;
        value ? setenv(n, value->c_str(), 1) : unsetenv(n);
    }
    // Two objects may hold the same variable: they are destroyed in reverse order, so the later
    // one puts back the earlier one's value and the earlier one then restores the original.
    ~EnvSet() { was ? setenv(name.c_str(), was->c_str(), 1) : unsetenv(name.c_str()); }
};

TEST_F(OutputTest, OutputDialogInPlaceOfThePromptAfterTheSpreadsheetCopy)
{
    // What the clerk writes goes to a folder that outlasts the run, never the work folder.
    testkit::TempDir keep;
    EnvSet exports("VEMORA_EXPORTS", keep.path().string());
    storeSetting(s, 1734, 'N', Decimal(1));
    storeSetting(s, 1692, 'N', Decimal(1));
    fs::path copy = keep.path() / "output.xlsx";
    bool written = false;
    // Checks the order: the spreadsheet copy has to be there already when the dialog opens.
    ui.onDialog = [&] { written = fs::exists(copy); };
    s.setGlobal("towhere", 2);
    SENDPRN(s, cursor, "member");
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"dialog member.vrl member"}));
    EXPECT_TRUE(written);
    EXPECT_EQ(ui.dialogStart.outputFolder, keep.path().string() + "/");
    EXPECT_FALSE(fs::exists(workFolder() / "output.xlsx"));

    // Without the setting: the user's documents folder.
    testkit::TempDir home;
    EnvSet noExports("VEMORA_EXPORTS", std::nullopt);
    EnvSet homeSet("HOME", home.path().string());
    // A desktop configuration found through this variable could name another documents folder than
    // the one under HOME.
    EnvSet xdg("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(exportFolder(), home.path() / "Documents");
    EXPECT_TRUE(fs::is_directory(home.path() / "Documents"));
}

// The first call finds no memberK layout and falls back to member; once the file exists the same
// form gets memberK. With dkannada set to 1 the plain layout is taken although memberK is there.
TEST_F(OutputTest, RcontrolTakesTheKannadaLayoutWhenThereIsOne)
{
    ReportForm form{Date(2026, 4, 1), Date(2026, 9, 30), 2};
    rcontrol(s, cursor, "member", &form, 1);
    write(reports / "memberK.vrl", kLayout);
    rcontrol(s, cursor, "member", &form, 2);
    form.dkannada = 1;
    rcontrol(s, cursor, "member", &form, 1);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"preview member", "prompt memberK on ''",
                                                  "preview member"}));
    EXPECT_EQ(s.mfdt(), Date(2026, 4, 1));
    EXPECT_EQ(s.mtdt(), Date(2026, 9, 30));
    EXPECT_EQ(s.integer("dkannada"), 0);  // the form's value served this call only
}

// In the first layout a good field comes before the failing one, and in the second the fault is in
// the summary band, after the detail rows. Both must be found before anything leaves, for all four
// targets.
TEST_F(OutputTest, AReportWhoseExpressionFailsShowsTheFaultAndPrintsNothing)
{
    write(reports / "zero.vrl", "band detail 42\n  text 0 0 500 42: trim(name)\n"
                                "  text 600 0 500 42: str(bal / (bal - bal))\n");
    write(reports / "unknown.vrl", "band detail 42\n  text 0 0 500 42: trim(name)\n"
                                   "band summary 42\n  text 0 0 500 42: nosuchname\n");
    struct Case {
        const char* report;
        const char* message;
    } cases[] = {{"zero", "zero, line 3: division by zero"},
                   {"unknown", "unknown, line 4: unknown name nosuchname"}};
    for (const auto& c : cases)
        for (int towhere : {1, 2, 3, 4}) {
            // Cleared for each run so that exactly one message can be expected of it.
            fx.prompter.shown.clear();
            s.setGlobal("towhere", towhere);
            SENDPRN(s, cursor, c.report);
            EXPECT_TRUE(ui.calls.empty()) << c.report << " " << towhere;
            ASSERT_EQ(fx.prompter.shown.size(), 1u) << c.report << " " << towhere;
            EXPECT_EQ(fx.prompter.shown[0].text, c.message);
            EXPECT_EQ(fx.prompter.shown[0].title, "Error");
            EXPECT_FALSE(fs::exists(raw));
        }
}

// The result counts the copies that went out. After a failure no second attempt is made, so the
// clerk isn't told of the same printer twice.
TEST_F(OutputTest, CopiesStopAtTheFirstThatDoesNotGoOut)
{
    EXPECT_EQ(sendCopies(s, cursor, "member", 2), 2);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"print member on ''", "print member on ''"}));
    ui.calls.clear();
    ui.printerFails = true;  // the printer failed and the clerk has been told
    EXPECT_EQ(sendCopies(s, cursor, "member", 2), 0);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"print member on ''"}));
}
