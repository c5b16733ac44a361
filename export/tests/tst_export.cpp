// The migration export's run: its parameter, the master tables it writes (which accounts,
// which columns, renewed terms, names of codes), the opening balances, the Kannada columns
// through an outside converter, the manager's login and the command line.
#include "ExportBooks.h"

#include "ExportRun.h"
#include "KannadaConversion.h"
#include "MasterTables.h"
#include "OpeningBalances.h"
#include "session/Process.h"
#include "startup/Users.h"
#include "tool/ExportTool.h"
#include "types/Text.h"

#include <filesystem>
#include <map>
#include <sstream>

using namespace vemora;
using namespace vemora::migration;
using namespace vemora::testbooks;
namespace fs = std::filesystem;

namespace {

// A dBase table read back: its column names and its rows as trimmed texts.
struct Dbf {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    // Reads the header by its fixed offsets: row count at byte 4, header length at 8, record
    // length at 10, then one 32-byte descriptor for each column up to the 0x0d mark. The widths
    // found there cut each record, so columns and widths stay in step.
    explicit Dbf(const fs::path& file)
    {
        std::string b = testkit::readFile(file);
        auto u16 = [&](size_t at) {
            return size_t(uint8_t(b[at])) | size_t(uint8_t(b[at + 1])) << 8;
        };
        // Takes the low two bytes of the count, enough for up to 65,535 rows.
        size_t count = size_t(uint8_t(b[4])) | size_t(uint8_t(b[5])) << 8;
        size_t header = u16(8), record = u16(10);
        std::vector<size_t> widths;
        for (size_t at = 32; b[at] != '\x0d'; at += 32) {
            // A name fills at most 11 bytes and ends at its first zero byte, whichever comes
            // first.
            columns.push_back(b.substr(at, std::min(b.find('\0', at), at + 11) - at));
            widths.push_back(uint8_t(b[at + 16]));
        }
        for (size_t r = 0; r < count; ++r) {
            // The added 1 steps over the deletion flag that opens each dBase record. With a header
            // of 97 bytes and records of 26, row 1 has its first value at 97 + 26 + 1 = 124.
            size_t at = header + r * record + 1;
            std::vector<std::string> row;
            for (size_t w : widths) {
                row.push_back(trim(b.substr(at, w)));
                at += w;
            }
            rows.push_back(row);
        }
    }
    // Zero-based position of the column, or -1 when the table has none of that name.
    int column(const std::string& name) const
    {
        auto it = std::find(columns.begin(), columns.end(), name);
        return it == columns.end() ? -1 : int(it - columns.begin());
    }
    std::vector<std::string> values(const std::string& name) const
    {
        std::vector<std::string> out;
        int c = column(name);
        // A missing column gives a marker for each row, so a comparison fails with a readable text
        // instead of indexing out of range. A table without rows gives an empty list either way.
        for (const auto& r : rows)
            out.push_back(c < 0 ? "<no column>" : r[size_t(c)]);
        return out;
    }
};

using Texts = std::vector<std::string>;

// Fixture with a small set of members and non-members that the tests add deposits, loans and
// posted lines to. Tables are written to the year folder, while the working folder holds the
// converter scripts and the Kannada hand-off files.
struct Export : ExportBooks {
    fs::path work = fx.dir.path() / "work";

    void SetUp() override
    {
        fs::create_directories(work);
        kindOfHead(2050, 1, "FIXED DEPOSITS", 52, 50);
        kindOfHead(2060, 1, "PIGMY AGENTS", 513, 513);
        kindOfHead(2070, 1, "SUNDRY DEBTORS", 700, 700);
        kindOfHead(2080, 1, "JEWEL LOANS", 105, 101);
        insert("allmast", {{"id", 41}, {"mastergrp", 100}, {"name", "MALE"}});
        // Post and village share ccode 7 and differ in mastergrp, so a lookup by ccode alone could
        // return the wrong name.
        insert("allmast", {{"id", 42}, {"mastergrp", 206}, {"ccode", 7}, {"name", "HIREKERUR"}});
        insert("allmast", {{"id", 43}, {"mastergrp", 205}, {"ccode", 7}, {"name", "KODA"}});
        insert("allmast", {{"id", 44}, {"mastergrp", 300}, {"name", "AGRICULTURE"}});
        insert("allmast", {{"id", 45}, {"mastergrp", 301}, {"name", "PRIORITY"}});
        // members: one open, one closed under head 8, one closed under head 9
        account(5001, 8, "A-", 1, "RAMA");
        account(5002, 8, "A-", 2, "BHIMA");
        account(5003, 9, "B-", 1, "SOMA");
        set(5001, "sex", int64_t(41));
        set(5001, "pcode", int64_t(7));
        set(5001, "vcode", int64_t(7));
        set(5002, "cllp", int64_t(900));
        set(5003, "cllp", int64_t(901));
        // non-members: one of their own, one linked to a member, one pigmy agent
        account(6001, 2070, "", 1, "KRISHNA TRADERS");
        account(6002, 2070, "", 2, "RAMA'S SON");
        set(6002, "mno", int64_t(5001));
        account(6003, 2060, "", 1, "AGENT");
        // a Kannada name whose codes are a quote, a comma and a backquote
        insert("kacmast",
               {{"accode", 5001}, {"name", "RAMA"}, {"kname", Value(Bytes{"\x22\x2c\x60k"})}});
    }
    // Id 1 signs in as the manager, any other id as a clerk.
    void signInAs(int64_t id)
    {
        s.signIn({id, id == 1 ? "MANAGER" : "CLERK", {}});
    }
    // Takes the same two steps as the dialog, so errors of the parameter and of the export both
    // reach the test as exceptions.
    ExportResult run(const std::string& parameter)
    {
        return runExport(s, parseParameter(parameter));
    }
    fs::path out(const std::string& name) const { return fx.yearFolder() / name; }
    // Accounts of every kind with their balances on 31/03/2027.
    void everyKind();
    // A converter of the test's own: a shell script in the working folder.
    std::string converter(const std::string& body, const std::string& name = "conv.sh")
    {
        // The script receives the hand-off file as $1 and the file to write as $2. A second call
        // with the same name overwrites the first script, so a test that needs two at once must
        // name them apart.
        fs::path p = work / name;
        testkit::writeFile(p, "#!/bin/sh\n" + body + "\n");
        // Without the execute permission the script could not be started as a program.
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
};

}  // namespace

// Everything after the third comma is one field, which is why "31/3/27,x" is refused as a whole
// and the message quotes it with its comma.
TEST(ExportParameter, FieldsAreCutAtTheFirstThreeCommas)
{
    auto r = parseParameter("#PARTY,/tmp/w,PARTY");
    EXPECT_EQ(r.code, "#PARTY");
    EXPECT_EQ(r.workFolder, fs::path("/tmp/w"));
    EXPECT_EQ(r.outputName, "PARTY");
    EXPECT_FALSE(r.cutoff);
    EXPECT_FALSE(parseParameter("#PARTY,/tmp/w,PARTY,").cutoff);  // ends in its third comma
    EXPECT_EQ(parseParameter("#OPLOAN,/tmp/w,LOANS,31/03/2027").cutoff, Date(2027, 3, 31));
    EXPECT_EQ(parseParameter(" #PARTY,w,P").code, " #PARTY");  // blanks are kept

    // Each message is compared in full, so a change of wording in the parser has to be made here
    // too.
    struct Case {
        const char* text;
        const char* message;
    } refused[] = {
        {"#PARTY,/tmp/w", "The export's parameter needs a table code, a working folder and an "
                          "output table, separated by commas."},
        {"#OPLOAN,/tmp/w,LOANS", "The code #OPLOAN needs the cut-off date (dd/mm/yyyy) as the "
                                 "parameter's fourth field."},
        {"#OPLOAN,w,L,31/3/27,x", "The cut-off date \"31/3/27,x\" is not a date (dd/mm/yyyy)."},
        {"#OPLOAN,w,L,31/02/2027", "The cut-off date \"31/02/2027\" is not a date (dd/mm/yyyy)."},
    };
    for (const auto& c : refused) {
        try {
            parseParameter(c.text);
            // Reached only when the parser accepted the text, which counts as a failure of the
            // case.
            ADD_FAILURE() << c.text;
        } catch (const ExportError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Left out are 5003 (closed under head 9), 6002 (linked to member 5001 by mno) and 6003 (a pigmy
// agent). The order of the ids is checked too, members before non-members.
TEST_F(Export, PartiesAreMembersFirstThenTheirOwnNonMembers)
{
    auto r = run("#PARTY," + work.string() + ",PARTY");
    ASSERT_EQ(r.written, std::vector<fs::path>{out("PARTY.dbf")});
    Dbf t(out("PARTY.dbf"));
    // a closed member of head 8 stays, with no closing voucher; one of head 9 does not
    EXPECT_EQ(t.values("U_PARTYID"), (Texts{"5001", "5002", "6001"}));
    EXPECT_EQ(t.values("CLLP"), (Texts{"0", "0", "0"}));
    EXPECT_EQ(t.values("SEX"), (Texts{"MALE", "", ""}));
    EXPECT_EQ(t.values("POST"), (Texts{"HIREKERUR", "", ""}));
    EXPECT_EQ(t.values("VILLAGE"), (Texts{"KODA", "", ""}));
    EXPECT_EQ(t.values("NAMEK"), (Texts{"\x22\x2c\x60k", "", ""}));  // as stored
    // Zero-based, so this is the 36th of the 40 columns. Both checks together notice a column
    // added, dropped or moved.
    EXPECT_EQ(t.column("OCUPTIONID"), 35);
    EXPECT_EQ(t.columns.size(), 40u);
}

// Account 7001 has two renewals and must show the one of 01/04/2028, with 11,610 at 8.25 maturing
// in 2029. Account 7002 has none and keeps the 10,000 at 7.5 of its deposit row.
TEST_F(Export, DepositsTakeTheTermsOfTheirLatestRenewal)
{
    account(7001, 2050, "FD-", 1, "FIXED ONE");
    account(7002, 2050, "FD-", 2, "FIXED TWO");
    set(7001, "mno", int64_t(5001));
    for (int64_t a : {7001, 7002})
        insert("deposit", {{"accode", a}, {"id", a}, {"intrate", money("7.5")},
                           {"intlamt", money("10000")}, {"matdt", Date(2027, 4, 1)}});
    insert("drenewal", {{"accode", 7001}, {"renewaldt", Date(2027, 4, 1)},
                        {"amt", money("10750")}, {"intrate", money("8")},
                        {"matdt", Date(2028, 4, 1)}});
    insert("drenewal", {{"accode", 7001}, {"renewaldt", Date(2028, 4, 1)},
                        {"amt", money("11610")}, {"intrate", money("8.25")},
                        {"matdt", Date(2029, 4, 1)}});
    run("#DEPOSIT," + work.string() + ",DEP");
    Dbf t(out("DEP.dbf"));
    EXPECT_EQ(t.values("U_ACMASTID"), (Texts{"7001", "7002"}));
    EXPECT_EQ(t.values("U_PARTYID"), (Texts{"5001", "7002"}));  // the member, else itself
    EXPECT_EQ(t.values("DPAMT"), (Texts{"11610.00", "10000.00"}));
    EXPECT_EQ(t.values("INTRATE"), (Texts{"8.250", "7.500"}));  // rates keep 3 decimals
    EXPECT_EQ(t.values("MATDT"), (Texts{"20290401", "20270401"}));
    // dBase names hold ten characters, so a longer source name appears here cut.
    EXPECT_EQ(t.column("U_DEPOSITI"), 10);
}

// Two source names that share their first ten characters would collide as LNPRIORITY; the second
// gets a digit in its last place and becomes LNPRIORIT1. One holds the id 45, the other its name.
TEST_F(Export, LoanColumnsCutToTenCharactersStayApart)
{
    account(8001, 2080, "JL-", 1, "JEWEL ONE");
    // The loan row's own purposeid is 0, so the expected AGRICULTURE can come only from the 44 set
    // on the account.
    insert("loan", {{"accode", 8001}, {"id", 1}, {"sancamt", money("50000")},
                    {"purposeid", int64_t(0)}, {"lncatg", int64_t(45)}});
    set(8001, "purposeid", int64_t(44));
    run("#LOAN," + work.string() + ",LOANS");
    Dbf t(out("LOANS.dbf"));
    EXPECT_EQ(t.values("LNPRIORITY"), Texts{"45"});
    EXPECT_EQ(t.values("LNPRIORIT1"), Texts{"PRIORITY"});
    EXPECT_EQ(t.values("LNPURPNAME"), Texts{"AGRICULTURE"});
    EXPECT_EQ(t.values("SANCAMT"), Texts{"50000.00"});
}

// Balances are credits less debits, so a debit of 250.75 opens as -250.75. Account 6003 has no
// posted line and gets no row, while 6002 keeps one although its lines cancel out.
TEST_F(Export, OtherAccountsAndTheirOpeningBalances)
{
    line(2070, 6001, Date(2026, 3, 31), "0", "250.75");
    line(2070, 6002, Date(2026, 4, 10), "100.00");
    line(2070, 6002, Date(2026, 4, 11), "0", "100.00");  // zero, but it has rows
    run("#OTHERAC," + work.string() + ",OTHER");
    Dbf t(out("OTHER.dbf"));
    // a pigmy agent is no party but one of the other accounts
    EXPECT_EQ(t.values("U_ACMASTID"), (Texts{"6001", "6002", "6003"}));
    // An account linked to a member carries the member's id as its party, and the others carry
    // their own.
    EXPECT_EQ(t.values("U_PARTYID"), (Texts{"6001", "5001", "6003"}));

    // Lines dated on the cut-off itself count: with 10/04/2026 account 6002 still has its 100.00,
    // because the debit follows on the 11th.
    auto ob = othersubacopbal(s, Date(2027, 3, 31));
    ASSERT_EQ(ob.rowCount(), 2);
    EXPECT_EQ(ob.at(0, "bal").toDecimal(), money("-250.75"));
    EXPECT_EQ(ob.at(1, "bal").toDecimal(), money("0.00"));
    // a cut-off before a line leaves it out
    EXPECT_EQ(othersubacopbal(s, Date(2026, 4, 10)).at(1, "bal").toDecimal(), money("100.00"));
}

// One row for each account that has shares, dividend or both. Account 5003 has only dividend, so
// its share balance must be 0.00 and not a missing row.
TEST_F(Export, SharesJoinTheirDividendPayable)
{
    line(8, 5001, Date(2026, 3, 31), "1000.00");
    line(400, 5003, Date(2026, 3, 31), "80.00");  // dividend, no shares
    set(5003, "groupcode", int64_t(8));
    line(400, 5001, Date(2026, 3, 31), "120.00");
    auto t = sharedivbal(s, Date(2026, 4, 10),
                         {true, Date(2026, 4, 1), Date(2026, 4, 10), ProductType::DayWise});
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.at(0, "accode").toInt(), 5001);
    EXPECT_EQ(t.at(0, "bal").toDecimal(), money("1000.00"));
    EXPECT_EQ(t.at(0, "divbal").toDecimal(), money("120.00"));
    // 1,000.00 held for the ten days from 1 to 10 April, both counted, gives 10,000.00.
    EXPECT_EQ(t.at(0, "divproduct").toDecimal(), money("10000.00"));
    EXPECT_EQ(t.at(1, "accode").toInt(), 5003);
    EXPECT_EQ(t.at(1, "bal").toDecimal(), money("0.00"));
    EXPECT_EQ(t.at(1, "divbal").toDecimal(), money("80.00"));
}

TEST_F(Export, OpeningTablesAskTheirQuestionsAndShowTheResultFirst)
{
    line(8, 5001, Date(2026, 3, 31), "1000.00");
    // Answers in the order of the questions: yes to the product, its from-date, its to-date, and 0
    // for day-wise. Dates are answered as dd/mm/yyyy text.
    fx.prompter.inputs = {int64_t(1), Value("01/04/2026"), Value("10/04/2026"), int64_t(0)};
    auto r = run("#OPSHARE," + work.string() + ",SHARES,10/04/2026");
    ASSERT_EQ(fx.prompter.asked.size(), 4u);
    EXPECT_EQ(fx.prompter.asked[0].caption,
              "Calculate Share product for Dividend calc purpose(1=Yes,0=NO) : ");
    EXPECT_EQ(fx.prompter.asked[1].caption, "Enter Product from date : ");
    // The from-date question starts out with the cut-off date, here 10/04/2026, and the answer
    // replaces it with the 1st.
    EXPECT_EQ(fx.prompter.asked[1].initial.toDate(), Date(2026, 4, 10));
    EXPECT_EQ(fx.prompter.asked[3].caption,
              "Enter Product Calculation type(0=daywise 1=monthwise) : ");
    Dbf t(out("SHARES.dbf"));
    EXPECT_EQ(t.values("DIVPRODUCT"), Texts{"10000.00"});
    EXPECT_EQ(t.values("BAL"), Texts{"1000.00"});
}

// No loan has a balance here, yet both tables are written with their columns. The second takes the
// output name with "Other" added, and the main table comes first in the list.
TEST_F(Export, TheLoanOpeningWritesItsOtherDuesBeside)
{
    auto r = run("#OPLOAN," + work.string() + ",LOANS,31/03/2027");
    EXPECT_EQ(r.written, (std::vector<fs::path>{out("LOANS.dbf"), out("LOANSOther.dbf")}));
    EXPECT_TRUE(Dbf(out("LOANSOther.dbf")).rows.empty());
    EXPECT_EQ(Dbf(out("LOANSOther.dbf")).columns, (Texts{"ACCODE", "OACCODE", "BAL"}));
}

// The clerk is refused before any file appears. For the manager, a name with a folder in it,
// absolute, relative or with a backslash, is refused, as is "..".
TEST_F(Export, OnlyTheManagerExportsAndOnlyIntoTheYearFolder)
{
    signInAs(2);
    try {
        run("#PARTY," + work.string() + ",PARTY");
        ADD_FAILURE();
    } catch (const ExportError& e) {
        EXPECT_STREQ(e.what(),
                     "The migration export is for the manager: please log in as the manager.");
    }
    EXPECT_FALSE(fs::exists(out("PARTY.dbf")));
    signInAs(1);
    for (const char* name : {"../PARTY", "/tmp/PARTY", "sub\\PARTY", ".."}) {
        try {
            run("#PARTY," + work.string() + "," + name);
            ADD_FAILURE() << name;
        } catch (const ExportError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The output table \"" + std::string(name) +
                          "\" must be a file name in the year folder, without a folder.");
        }
    }
    // An unknown code is not an error: the result simply lists no files.
    EXPECT_TRUE(run("#NOSUCH," + work.string() + ",X").written.empty());  // writes nothing
    EXPECT_FALSE(fs::exists(out("X.dbf")));
}

// With a converter that only copies, whatever is handed over must come back unchanged, so a
// difference points to the quoting, the reading or the writing of the columns.
TEST_F(Export, KannadaColumnsRoundTripThroughTheConverter)
{
    // The two trailing blanks are dropped in the hand-off file, which holds "ab".
    insert("kacmast", {{"accode", 5002}, {"name", "BHIMA"}, {"kname", Value(Bytes{"ab  "})},
                       {"kadd", Value(Bytes{""})}});
    // Setting 1951 holds the path of the converter program.
    storeSetting(s, 1951, 'C', converter("cp \"$1\" \"$2\""));
    run("#KANNADAPARTY," + work.string() + ",KPARTY");
    // the hand-off file quotes the codes that are a quote, a comma and a backquote
    EXPECT_EQ(testkit::readFile(work / "AccountKTextFile.txt"),
              "0,5002,\"ab\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "0,5001,\"\"\"\x2c\x60k\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    Dbf t(out("KPARTY.dbf"));
    EXPECT_EQ(t.values("ACCODE"), (Texts{"5002", "5001"}));  // by the English name
    EXPECT_EQ(t.values("KNAME"), (Texts{"ab", "\x22\x2c\x60k"}));
    EXPECT_EQ(t.values("KADD"), (Texts{"", ""}));
    EXPECT_EQ(Dbf(work / "xkacmast.dbf").rows.size(), 2u);  // the work table stays
}

// Covers the two line functions without a converter. Backquotes around a bare value are removed
// together with the blanks inside them, but backquotes within double quotes are part of the value
// and stay.
TEST_F(Export, BackquotedValuesLoseTheirQuotes)
{
    EXPECT_EQ(readConvertedLine("1,5001,` abc `,\"x\"\"y\",\"`z`\""),
              (Texts{"1", "5001", "abc", "x\"y", "`z`"}));
    // The flags say which values are written as quoted text. Inside the quotes a double quote is
    // doubled and the comma is kept, and trailing blanks are cut.
    EXPECT_EQ(handOverLine({int64_t(3), Value("a\"b,c`  ")}, {false, true}), "3,\"a\"\"b,c`\"");
    // The embedded comma must not split the value, and its single backquote must survive.
    EXPECT_EQ(readConvertedLine(handOverLine({int64_t(3), Value("a\"b,c`")}, {false, true})),
              (Texts{"3", "a\"b,c`"}));
}

// Three ways to fail: a non-zero exit, a clean exit without an output file, and a program that
// does not exist. In each case the message names the program and no table may be left in the year
// folder.
TEST_F(Export, AFailedOrMissingConverterWritesNothing)
{
    struct Case {
        std::string program;
        std::string message;
    } cases[] = {
        {converter("exit 3"), "failed (exit status 3). Nothing was written."},
        {converter("exit 0", "silent.sh"),
         "wrote no file brhAccountKTxtFile. Nothing was written."},
        {(work / "no-such-converter").string(), "cannot be started"},
    };
    for (const auto& c : cases) {
        storeSetting(s, 1951, 'C', c.program);
        try {
            run("#KANNADAPARTY," + work.string() + ",KPARTY");
            ADD_FAILURE() << c.program;
        } catch (const ExportError& e) {
            // Only parts of the message are compared, since the program's path differs from run to
            // run.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("The Kannada font converter \"" + c.program),
                      std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(fs::exists(out("KPARTY.dbf")));
    }
}

TEST_F(Export, TheCommandLineLogsTheManagerIn)
{
    // Created only when the books have no user yet.
    if (!users::any(s))
        users::createManager(s, "secret");
    // The password goes in as the first line of the tool's input, and the error text is handed
    // back beside the exit status.
    auto tool = [&](const std::string& password, std::string& err) {
        std::istringstream in(password + "\n");
        std::ostringstream out, errs;
        int code = runExportTool({"--data", fx.dir.path().string(), "--user", "MANAGER",
                                  "#PARTY," + work.string() + ",CLI"},
                                 in, out, errs);
        err = errs.str();
        return code;
    };
    std::string err;
    EXPECT_EQ(tool("wrong", err), 2);
    EXPECT_EQ(err, "The user name or the password is not right.\n");
    EXPECT_FALSE(fs::exists(out("CLI.dbf")));
    EXPECT_EQ(tool("secret", err), 0) << err;
    // The same three parties as in the fixture's own export: 5001, 5002 and 6001.
    EXPECT_EQ(Dbf(out("CLI.dbf")).rows.size(), 3u);

    // A refused parameter is a wrong argument: status 2, nothing written.
    for (const std::string& parameter :
         {"#PARTY," + work.string(), "#OPLOAN," + work.string() + ",OL",
          "#OPLOAN," + work.string() + ",OL,31/02/2027", "#PARTY," + work.string() + ",../X",
          "#PARTY," + (work / "none").string() + ",X"}) {
        // The password is the right one here, so status 2 is due to the parameter: no output
        // table, no cut-off date, a date that does not exist, a folder in the name, or a working
        // folder that is not there.
        std::istringstream in("secret\n");
        std::ostringstream o, errs;
        EXPECT_EQ(runExportTool({"--data", fx.dir.path().string(), "--user", "MANAGER",
                                 parameter},
                                in, o, errs),
                  2)
            << parameter << ": " << errs.str();
        EXPECT_EQ(o.str(), "") << parameter;
    }
}

namespace {

// The sixteen codes, with the rows each writes on the books of everyKind.
struct CodeRows {
    const char* code;
    size_t rows;
};
// The counts add the set-up's accounts to those of everyKind: #PARTY has 5001, 5002 and 6001 plus
// the four new accounts, which makes 7, and #OTHERAC has 6001 to 6003. An account or line added to
// either place changes these numbers.
const CodeRows kEveryCode[] = {
    {"#PARTY", 7},         {"#KANNADAPARTY", 1},  {"#KANNDAGOLD", 1},
    {"#KANNADAALLAMST", 0}, {"#DEPOSIT", 1},       {"#INVESTMENTDP", 1},
    {"#LOAN", 0},          {"#BRLOAN", 1},        {"#OTHERAC", 3},
    {"#OPSHARE", 1},       {"#OPINVSHARE", 1},    {"#OPDEPOSIT", 1},
    {"#OPINVDEPOSIT", 1},  {"#OPLOAN", 0},        {"#OPBRLOAN", 1},
    {"#OPOTHERS", 0},
};

// A table as Debian's dBase reader (python3-dbfread) reads it: its row count, then a line
// "NAME T<width>.<decimals>" for each column. Every row is read and parsed, so a value that
// does not fit its column's type stops the reader.
std::string readerLayout(const fs::path& file)
{
    // The file's path arrives as sys.argv[1]. Latin-1 gives every byte a character, so the Kannada
    // font codes cannot stop the reader with a decoding error.
    auto r = platform::runAndWait(
        "/usr/bin/python3",  // Debian's own, which the Debian package is installed for
        {"-c",
         "import sys, dbfread\n"
         "t = dbfread.DBF(sys.argv[1], load=True, encoding='latin-1')\n"
         "print(len(t.records))\n"
         "for f in t.fields: print('%s %s%d.%d' % (f.name, f.type, f.length, f.decimal_count))\n",
         file.string()});
    EXPECT_TRUE(r.ok()) << file << ": " << r.why << r.output;
    return r.output;
}

// The layout lines of a reader's text, without its row count.
std::string columnsOf(const std::string& layout)
{
    // A text without a line break comes back whole, because npos + 1 wraps to 0.
    return layout.substr(layout.find('\n') + 1);
}

}  // namespace

// Deposits placed and shares held are posted as debits, deposits taken, borrowings and member
// shares as credits, so each account has a balance on its usual side. The heads must exist before
// the accounts under them.
void Export::everyKind()
{
    // one account of each kind with a balance on the cut-off
    kindOfHead(2090, 1, "FD WITH DCC BANK", 522, 522);
    kindOfHead(2100, 1, "DCC BORROWINGS", 1100, 515);
    kindOfHead(2110, 1, "SHARES IN DCC BANK", 350, 350);
    account(7101, 2090, "IN-", 1, "DCC BANK FD");
    account(7201, 2100, "BR-", 1, "DCC BANK LOAN");
    account(7301, 2110, "SH-", 1, "DCC BANK SHARES");
    account(7001, 2050, "FD-", 1, "FIXED ONE");
    insert("deposit", {{"accode", 7101}, {"id", 7101}});
    insert("deposit", {{"accode", 7001}, {"id", 7001}});
    insert("loan", {{"accode", 7201}, {"id", 7201}, {"sancamt", money("90000")}});
    insert("gldloan", {{"accode", 7201}, {"goldk", Value(Bytes{"chain"})}});
    line(2090, 7101, Date(2026, 3, 31), "0", "25000.00");
    line(2100, 7201, Date(2026, 4, 2), "90000.00");
    line(2110, 7301, Date(2026, 3, 31), "0", "1000.00");
    line(2050, 7001, Date(2026, 3, 31), "10000.00");
    line(8, 5001, Date(2026, 3, 31), "500.00");
}

TEST_F(Export, EveryCodeWritesItsTable)
{
    everyKind();
    storeSetting(s, 1951, 'C', converter("cp \"$1\" \"$2\""));
    for (const auto& c : kEveryCode) {
        std::string name = std::string(c.code).substr(1);
        // Every code gets the date, also those that do not need it, so one form of the parameter
        // serves the whole list.
        auto r = run(std::string(c.code) + "," + work.string() + "," + name + ",31/03/2027");
        // Stops the test here, since the next line reads the first element.
        ASSERT_FALSE(r.written.empty()) << c.code;
        EXPECT_EQ(r.written[0], out(name + ".dbf")) << c.code;
        size_t rows = Dbf(out(name + ".dbf")).rows.size();
        if (std::string(c.code) == "#KANNADAALLAMST")  // the seeded general-master rows
            EXPECT_GT(rows, 0u);
        else
            EXPECT_EQ(rows, c.rows) << c.code;
    }
    auto ob = loanbrbal(s, Date(2027, 3, 31)).stpoint;
    ASSERT_EQ(ob.rowCount(), 1);
    EXPECT_EQ(ob.at(0, "accode").toInt(), 7201);
    EXPECT_EQ(ob.at(0, "sancamt").toDecimal(), money("90000.00"));
}

// Each column has the type, width and decimals of its source field whatever the rows hold: a
// table of no rows and one of many have the same layout, as a real dBase reader reads them.
TEST_F(Export, EveryCodeKeepsTheLayoutOfItsSourceFieldsEmptyOrFull)
{
    storeSetting(s, 1951, 'C', converter("cp \"$1\" \"$2\""));
    // The prefix keeps the two rounds' files apart in the one year folder and is cut from the
    // map's keys, so EPARTY.dbf and FPARTY.dbf both stand under "PARTY".
    auto exportAll = [&](const std::string& prefix) {
        std::map<std::string, std::string> layouts;
        for (const auto& c : kEveryCode) {
            std::string name = prefix + std::string(c.code).substr(1);
            auto r = run(std::string(c.code) + "," + work.string() + "," + name + ",31/03/2027");
            EXPECT_FALSE(r.written.empty()) << c.code;
            for (const auto& f : r.written)
                layouts[f.stem().string().substr(prefix.size())] = readerLayout(f);
        }
        return layouts;
    };
    // The empty round has to run before everyKind posts its accounts. What is deleted here stays
    // deleted, so the second round's accounts are those everyKind adds.
    year.script("DELETE FROM acmast WHERE type = 3; DELETE FROM kacmast; DELETE FROM allmast");
    auto empty = exportAll("E");
    everyKind();
    auto full = exportAll("F");
    ASSERT_EQ(full.size(), 17u);  // #OPLOAN writes its other dues beside
    for (const auto& [table, layout] : full) {
        SCOPED_TRACE(table);
        // The reader's first line is the row count, so this proves that the first round's table
        // had no rows.
        EXPECT_TRUE(empty[table].starts_with("0\n")) << empty[table];
        EXPECT_EQ(columnsOf(empty[table]), columnsOf(layout));
        std::istringstream lines(columnsOf(layout));
        for (std::string line; std::getline(lines, line);) {
            // In "INTRATE N8.3" the character after the blank is the type, and stoi reads the 8
            // and stops at the point.
            char type = line[line.find(' ') + 1];
            int width = std::stoi(line.substr(line.find(' ') + 2));
            EXPECT_NE(line.substr(line.find(' ')), " C1.0") << line;  // no layout from values
            if (type == 'N') {
                EXPECT_LE(width, 20) << line;
            } else if (type == 'D') {
                EXPECT_TRUE(line.ends_with(" D8.0")) << line;
            }
        }
    }
    // The whole layout is spelled out for this table, so a change in a column's name, order, type
    // or width shows up here.
    EXPECT_EQ(columnsOf(full["PARTY"]),
              "U_PARTYID N15.0\nDT D8.0\nSALUTENAME C50.0\nNAME C40.0\nPRELATION N15.0\n"
              "PNAME C40.0\nDOORNO C15.0\nADD1 C30.0\nADD2 C30.0\nADD3 C50.0\nADD4 C50.0\n"
              "ADD5 C50.0\nPINCODE C30.0\nPOST C50.0\nVILLAGE C50.0\nTALUK C50.0\n"
              "RESPHONENO C15.0\nMOBILENO C15.0\nEMAIL C30.0\nSEX C50.0\nBIRTHDT D8.0\n"
              "CASTE C50.0\nCATEGORY C50.0\nOCCUPATION C50.0\nAGE N3.0\nNAMEK C50.0\n"
              "PNAMEK C50.0\nADD1K C30.0\nADD2K C50.0\nADD3K C50.0\nADD4K C50.0\n"
              "ADD5K C50.0\nADD6K C30.0\nCASTEID N15.0\nCATEGORYID N15.0\nOCUPTIONID N15.0\n"
              "CLLP N15.0\nCLDT D8.0\nMEMHDID N15.0\nMNO N15.0\n");
    struct Column {
        const char* table;
        const char* line;
    } columns[] = {
        {"DEPOSIT", "INTRATE N8.3"},      {"DEPOSIT", "DPAMT N15.2"},
        {"DEPOSIT", "MATDT D8.0"},        {"INVESTMENTDP", "U_DEPOSITI N15.0"},
        {"LOAN", "SANCAMT N15.2"},        {"BRLOAN", "ARBNO C30.0"},
        {"OTHERAC", "U_ACSUPERI N15.0"},  {"KANNADAPARTY", "KNAME C50.0"},
        {"KANNDAGOLD", "GOLDK C100.0"},   {"KANNADAALLAMST", "KNAME C50.0"},
        {"OPSHARE", "DIVPRODUCT N20.2"},  {"OPDEPOSIT", "OPINTDT D8.0"},
        {"OPLOAN", "ODACTIONNO C30.0"},   {"OPLOANOther", "OACCODE N15.0"},
        {"OPBRLOAN", "BAL N15.2"},        {"OPOTHERS", "ACCOUNT C60.0"},
    };
    // Line breaks on both sides make the match a whole line: "BAL N15.2" must not be found inside
    // "DIVBAL N15.2".
    for (const auto& c : columns)
        EXPECT_NE(("\n" + full[c.table]).find("\n" + std::string(c.line) + "\n"),
                  std::string::npos)
            << c.table << ": " << c.line << "\n" << full[c.table];
}
