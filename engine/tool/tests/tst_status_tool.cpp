// vemora-status on a small data folder: the JSON and CSV output, the parameters by name, a list
// file, the answers to the engine's questions, the choice of company and year, the argument
// errors and their exit code, and a data folder opened for reading only.
#include "schema/Record.h"
#include "session/Databases.h"
#include "testkit/Fixture.h"
#include "tool/ReadOnlyCompany.h"
#include "tool/StatusTool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace vemora;

namespace {

Decimal money(const char* t) { return Decimal::fromString(t); }
Date d(int y, int m, int day) { return Date(y, m, day); }

// GoogleTest builds a new Tool for each test, so rows that one test adds to the books are not seen
// by the next. The constructor writes the books through the fixture's own session; the tool then
// opens the same folder by its path, as a user would.
struct Tool : ::testing::Test {
    testkit::CompanyFixture fx;
    // Members are initialised in the order they are declared, so fx must stay above s and data,
    // which are both taken from it.
    Session& s = *fx.session;
    const schema::Catalogue& cat = schema::Catalogue::instance();
    std::string data = fx.appFolder().string();
    int64_t line = 1;

    Tool()
    {
        auto& y = s.year();
        auto put = [&](const char* table, schema::Row r) {
            schema::insertRow(y, *cat.table(table), r);
        };
        // Two heads, type 2: 2020 for loans and 2011 for deposits. The accounts further down are
        // type 3 and name their head in groupcode. The supergrp 101 here is the code that
        // CodesListsAndCsv asks for to get both loan accounts.
        put("acmast", {{"accode", 2020}, {"groupcode", 324}, {"type", 2},
                       {"account", "SURETY LOANS"}, {"mastergrp", 324}, {"supergrp", 101}});
        put("acmast", {{"accode", 2011}, {"groupcode", 52}, {"type", 2},
                       {"account", "FIXED DEPOSITS"}, {"mastergrp", 52}, {"supergrp", 50}});
        put("acmast", {{"accode", 3001}, {"groupcode", 2020}, {"type", 3}, {"account", "SL-1"}});
        // 3002 gets no loan row and no vouchers. It shows that an account without any activity is
        // still listed, with a balance of 0.00.
        put("acmast", {{"accode", 3002}, {"groupcode", 2020}, {"type", 3}, {"account", "SL-2"}});
        put("acmast", {{"accode", 3005}, {"groupcode", 2011}, {"type", 3}, {"account", "FD-1"}});
        put("loan", {{"accode", 3001}, {"issuedt", d(2026, 4, 10)}, {"intrate", money("12")},
                     {"emiamt", money("2500.00")}});
        // The maturity date lies after every date the tests compute 3005 for, so with pfind=M the
        // deposit is premature and its rate is asked. The intrate of 9.000 is the default offered
        // there.
        put("deposit", {{"accode", 3005}, {"intrate", money("9.000")}, {"matdt", d(2027, 4, 1)},
                        {"intlamt", money("50000.00")}, {"acopndt", d(2026, 4, 1)},
                        {"intdt", d(2026, 4, 1)}});
        // Voucher 1 issues the loan: 10,000 debited to head 2020 for account 3001, against a
        // credit to 100.
        put("billmast", {{"lp", 1}, {"dt", d(2026, 4, 10)}, {"vctype", 2}, {"source", 100}});
        put("voucher", {{"lp", 1}, {"id", 1}, {"dt", d(2026, 4, 10)}, {"accode", 2020},
                        {"achead", 2020}, {"acno", 3001}, {"dr", money("10000.00")}});
        put("voucher", {{"lp", 1}, {"id", 2}, {"dt", d(2026, 4, 10)}, {"accode", 100},
                        {"cr", money("10000.00")}});
        // Voucher 2 is the repayment: 2,000 of principal and 230 of interest, 2,230 in all on the
        // debit side.
        put("billmast", {{"lp", 2}, {"dt", d(2026, 6, 20)}, {"vctype", 1}, {"source", 100}});
        put("voucher", {{"lp", 2}, {"id", 1}, {"dt", d(2026, 6, 20)}, {"accode", 2020},
                        {"achead", 2020}, {"acno", 3001}, {"cr", money("2000.00")}});
        // The interest is posted to 606, with the loan named only in achead and acno. It must not
        // lower the principal: the balance expected below is 10,000 - 2,000 = 8,000, not 7,770.
        put("voucher", {{"lp", 2}, {"id", 2}, {"dt", d(2026, 6, 20)}, {"accode", 606},
                        {"achead", 2020}, {"acno", 3001}, {"cr", money("230.00")},
                        {"intdt", d(2026, 6, 20)}});
        // This is the fifth voucher line. OpensTheBooksForReadingOnly counts them, so a line added
        // here changes the number it expects.
        put("voucher", {{"lp", 2}, {"id", 3}, {"dt", d(2026, 6, 20)}, {"accode", 100},
                        {"dr", money("2230.00")}});
    }

    struct Run {
        int code;
        std::string out, err;
    };
    // Calls the tool inside the test process with string streams in place of the console, so that
    // output and messages can be checked apart from each other.
    Run run(std::vector<std::string> args)
    {
        std::ostringstream out, err;
        int code = tool::runStatusTool(args, out, err);
        return {code, out.str(), err.str()};
    }
    // The common case of one account on one date. Extra arguments go at the end, after the
    // required ones.
    Run account(const std::string& code, const std::string& date,
                std::vector<std::string> more = {})
    {
        std::vector<std::string> args = {"--data", data, "--account", code, "--date", date};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }
};

}  // namespace

TEST_F(Tool, JsonOfALoan)
{
    auto r = account("3001", "2026-08-15");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // 10,000 issued on 10/04 at 12 %, 2,000 and 230 interest repaid on 20/06: 71 days on
    // 10,000 = 233.42, then 56 days on 8,000 = 147.29; 233.42 - 230 + 147.29 = 150.71 due.
    EXPECT_TRUE(r.out.starts_with(
        "{\n  \"LF\": [\n    {\"groupcode\": 2020, \"accode\": 3001, \"bal\": \"8000.00\", "
        "\"curdmd\": \"0.00\", \"od\": \"0.00\", \"oddt\": \"\", \"irunbal\": \"150.71\", "))
        << r.out;
    // 3.42 is the interest still unpaid after the receipt, 233.42 - 230.00. With the 147.29 run up
    // since then it makes the 150.71.
    EXPECT_NE(r.out.find("\"lastintcbal\": \"3.42\", \"int\": \"150.71\""), std::string::npos);
    EXPECT_NE(r.out.find("\"emiamt\": \"2500.00\""), std::string::npos);
    EXPECT_NE(r.out.find("\"inttdt\": \"2026-08-15\""), std::string::npos);
    // An empty date is written as an empty string, not as null.
    EXPECT_NE(r.out.find("\"cldt\": \"\""), std::string::npos);
    EXPECT_NE(r.out.find("\"lastintrate\": \"12.000\""), std::string::npos);
    EXPECT_NE(r.out.find("\"int\": \"233.42\""), std::string::npos);  // the row of 10/04
    // A cursor without rows is still written, as an empty list, so a script can rely on finding
    // its key.
    EXPECT_NE(r.out.find("  \"DF\": [],\n  \"LFO\": [],\n  \"LFOTHER\": [],\n  \"LFRBT\": [],\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("{\"accode\": 0, \"dt\": \"2026-04-10\", \"isd\": \"10000.00\", "
                         "\"rvd\": \"0.00\""),
              std::string::npos);
    EXPECT_NE(r.out.find("\"dt\": \"2026-06-20\", \"isd\": \"0.00\", \"rvd\": \"2000.00\""),
              std::string::npos);
    EXPECT_NE(r.out.find("\"rvdints\": \"230.00\", \"intdt\": \"2026-06-20\""), std::string::npos);
    EXPECT_NE(r.out.find("\"irate\": \"12.000\""), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("\n  ],\n  \"prompts\": []\n}\n"));
    // The parameters by name: only interest asked, and the receipt as the voucher in hand.
    r = account("3001", "2026-08-15", {"--param", "pfind=I", "--param=plp=2"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Voucher 2 holds the only lines of 20/06. With plp=2 it is left out, so its date must not
    // appear anywhere. The call also shows both spellings, \"--param NAME=VALUE\" and
    // \"--param=NAME=VALUE\"; in the second, the value keeps its own equals sign.
    EXPECT_EQ(r.out.find("2026-06-20"), std::string::npos);
}

TEST_F(Tool, CodesListsAndCsv)
{
    auto r = run({"--data", data, "--code", "101", "--date", "2026-08-15", "--format", "csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The CSV is read line by line: a title line with the cursor's name, a line of column names,
    // then one line for each row.
    std::istringstream in(r.out);
    std::string header, first, second;
    std::getline(in, header);
    EXPECT_EQ(header, "# LF");
    std::getline(in, header);
    EXPECT_EQ(header.substr(0, 40), "groupcode,accode,bal,curdmd,od,oddt,irun");
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first.substr(0, 23), "2020,3001,8000.00,0.00,");
    // 3002 has no vouchers, yet it has its row because its head belongs to 101.
    EXPECT_EQ(second.substr(0, 20), "2020,3002,0.00,0.00,");
    // An empty line parts one cursor from the next, so a reader can split the output there.
    EXPECT_NE(r.out.find("\n\n# DF\naccode,intlamt,"), std::string::npos);
    EXPECT_NE(r.out.find("# prompts\nkind,accode,caption,default,value\n"), std::string::npos);

    // A list file, read with --code 0: its header names the field of the account codes.
    std::string file = (fx.dir.path() / "accounts.csv").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tool reads it. The quoted name holds a comma: a reader that split on commas alone
    // would take the wrong field for acc. 3002 is listed twice on purpose, and 3005 is a deposit
    // among loans.
    std::ofstream(file) << "name,acc\n\"SL, TWO\",3002\nFD,3005\nSL-2 AGAIN,3002\n";
    r = run({"--data", data, "--code", "0", "--date", "2026-08-15", "--param", "pfile=" + file,
             "--param", "pfilefld=acc", "--param", "pfind=I"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Only the accounts in the file are computed; 3001 is not in it.
    EXPECT_EQ(r.out.find("\"accode\": 3001"), std::string::npos);
    // A code listed twice gives two rows, so the second search starts one character past the first
    // hit.
    size_t first2 = r.out.find("{\"groupcode\": 2020, \"accode\": 3002");
    ASSERT_NE(first2, std::string::npos);
    EXPECT_NE(r.out.find("{\"groupcode\": 2020, \"accode\": 3002", first2 + 1), std::string::npos);
    // One list may mix both kinds of account: the deposit goes to DF while the loans go to LF.
    EXPECT_NE(r.out.find("  \"DF\": [\n    {\"accode\": 3005, \"intlamt\": \"50000.00\""),
              std::string::npos);
}

TEST_F(Tool, OtherDuesRows)
{
    // Notice charges of 75 owed on the loan: LFOTHER, and LFO with the detail asked.
    schema::insertRow(s.year(), *cat.table("voucher"),
                      {{"lp", 3}, {"id", 1}, {"dt", d(2026, 5, 1)}, {"accode", 608},
                       {"achead", 2020}, {"acno", 3001}, {"dr", money("75.00")}});
    auto r = account("3001", "2026-08-15", {"--param", "potrduedetail=1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"tototrdue\": \"75.00\""), std::string::npos);
    // The same 75.00 appears in two cursors: in LFO against the loan account, and in LFOTHER
    // against head 608 with that head's name.
    EXPECT_NE(r.out.find("  \"LFO\": [\n    {\"accode\": 3001, \"oaccode\": 608, "
                         "\"bal\": \"75.00\"}\n  ],\n  \"LFOTHER\": [\n    {\"bal\": \"75.00\", "
                         "\"othercode\": 608, \"account\": \"NOTICE CHARGES\"}\n  ],\n"
                         "  \"LFRBT\": [],\n"),
              std::string::npos)
        << r.out;
    r = account("3001", "2026-08-15", {"--format", "csv", "--param", "potrduedetail=1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The CSV must carry the same rows as the JSON, with the columns in the same order.
    EXPECT_NE(r.out.find("\n# LFO\naccode,oaccode,bal\n3001,608,75.00\n\n# LFOTHER\n"
                         "bal,othercode,account\n75.00,608,NOTICE CHARGES\n\n"),
              std::string::npos);
    // Without the detail: no LFO rows.
    r = account("3001", "2026-08-15");
    EXPECT_NE(r.out.find("  \"LFO\": [],\n"), std::string::npos);
}

TEST_F(Tool, AnswersToTheQuestions)
{
    // On 15/10/2026 the deposit has not reached its maturity of 01/04/2027, so the engine asks for
    // a rate.
    auto r = account("3005", "2026-10-15", {"--param", "pfind=M", "--answer", "7.5"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The question is written out with its default and the value used, so a reader can see what
    // the figures rest on. The answer 7.5 comes back with three decimals, as 7.500.
    EXPECT_NE(r.out.find("  \"prompts\": [\n    {\"kind\": \"rate\", \"accode\": 3005, "
                         "\"caption\": \"Prematurity Rate of Interest\", \"default\": \"9.000\", "
                         "\"value\": \"7.500\"}\n  ]\n}\n"),
              std::string::npos);
    // An empty answer keeps the box's value; so does no answer at all.
    r = account("3005", "2026-10-15", {"--param", "pfind=M", "--answer", ""});
    EXPECT_NE(r.out.find("\"default\": \"9.000\", \"value\": \"9.000\""), std::string::npos);
    r = account("3005", "2026-10-15", {"--param", "pfind=M"});
    EXPECT_NE(r.out.find("\"default\": \"9.000\", \"value\": \"9.000\""), std::string::npos);
    // A wrong answer is said so, and the next answer is taken.
    r = account("3005", "2026-10-15", {"--param", "pfind=M", "--answer", "150", "--answer", "6"});
    // A refused answer does not fail the run: the exit code stays 0 and the message goes to the
    // error stream. 150 is above the limit of 99.99, so the same question is put again and takes
    // the 6.
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "Please enter a rate of interest from 0 to 99.99.\n");
    EXPECT_NE(r.out.find("\"value\": \"6.000\""), std::string::npos);
}

TEST_F(Tool, ArgumentErrorsExitWithTwo)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string missing = (fx.dir.path() / "nowhere").string();
    // Each case is a full command line and the first line of its error. The 25-digit account code
    // does not fit in 64 bits; the 16-digit one would, but the tool refuses it as well. 2020 does
    // exist in acmast, but as a head and not an account, so it is answered like the unknown 9999.
    const Case cases[] = {
        {{"--account", "3001", "--date", "2026-08-15"}, "Name the data folder with --data DIR."},
        {{"--data", data, "--account", "3001", "--code", "101", "--date", "2026-08-15"},
         "Name either the account (--account CODE) or the code to compute (--code CODE)."},
        {{"--data", data, "--account", "3001"}, "Name the as-on date with --date YYYY-MM-DD."},
        {{"--data", data, "--account", "3001", "--date", "15/08/2026"},
         "--date takes a date YYYY-MM-DD, not \"15/08/2026\"."},
        {{"--data", data, "--account", "SL-1", "--date", "2026-08-15"},
         "--account takes a code (a whole number), not \"SL-1\"."},
        {{"--data", data, "--account", "1234567890123456789012345", "--date", "2026-08-15"},
         "--account takes a code (a whole number), not \"1234567890123456789012345\"."},
        {{"--data", data, "--code", "9999999999999999", "--date", "2026-08-15"},
         "--code takes a code (a whole number), not \"9999999999999999\"."},
        {{"--data", data, "--account", "3001", "--date", "2026-08-15", "--format", "xml"},
         "--format is json or csv, not \"xml\"."},
        {{"--data", data, "--account", "3001", "--date", "2026-08-15", "--param", "pfind"},
         "--param takes NAME=VALUE, not \"pfind\"."},
        {{"--data", data, "--account", "3001", "--date", "2026-08-15", "--verbose"},
         "Unknown argument \"--verbose\"."},
        {{"--data", data, "--account", "3001", "--date", "2026-08-15", "--param", "pxyz=1"},
         "There is no parameter pxyz."},
        {{"--data", data, "--account", "3001", "--date", "2026-08-15", "--param",
          "pfile=/nonexistent/list.csv"},
         "The list file \"/nonexistent/list.csv\" cannot be read."},
        {{"--data", data, "--account", "9999", "--date", "2026-08-15"},
         "There is no account 9999."},
        {{"--data", data, "--account", "2020", "--date", "2026-08-15"},
         "There is no account 2020."},
        {{"--data", data, "--company", "7", "--account", "3001", "--date", "2026-08-15"},
         "There is no company 7 in the data folder."},
        {{"--data", missing, "--account", "3001", "--date", "2026-08-15"},
         "There is no vemora data folder at " + missing + "."},
    };
    for (const auto& c : cases) {
        // Names the case by its message when a check in the loop fails.
        SCOPED_TRACE(c.message);
        auto r = run(c.args);
        EXPECT_EQ(r.code, 2);
        // The usage text follows the message, so only the first line is compared.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
        // Nothing may reach the normal output on an error, so a script that reads it never takes a
        // message for a result.
        EXPECT_EQ(r.out, "");
    }
    // A mistyped folder must not be created by the attempt to open it.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(run({"--help"}).code, 0);
}

TEST_F(Tool, YearHoldingTheDate)
{
    // A second year of the same company, 2027-28, in its own year folder and without accounts.
    auto second = fx.companyFolder() / "0002";
    testkit::createYearDatabase(s, second);
    // The year is a second row in company with the same name and copath, but its own yrpath and
    // dates.
    schema::insertRow(s.app(), *cat.table("company"),
                      {{"cmpcode", 2}, {"cmpname", "TEST SOCIETY"},
                       {"copath", fx.companyFolder().string()}, {"yrpath", second.string()},
                       {"yearstart", d(2027, 4, 1)}, {"yearend", d(2028, 3, 31)}});
    // No company is named in this run or the next, so the date alone chooses the year: August 2026
    // falls in the first, June 2027 in the second.
    auto r = run({"--data", data, "--code", "101", "--date", "2026-08-15"});
    EXPECT_NE(r.out.find("\"accode\": 3001"), std::string::npos);
    r = run({"--data", data, "--code", "101", "--date", "2027-06-01"});
    // A code with no accounts under it is a normal, empty result with exit code 0, whereas an
    // account that is not there exits with 2.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"LF\": [],"), std::string::npos);
    r = run({"--data", data, "--company", "1", "--account", "3001", "--date", "2027-06-01"});
    EXPECT_EQ(r.code, 2);
    // Company 1 is found, but the date still leads to the second year's folder, where 3001 was
    // never opened. The whole error text is compared here: the message and then the usage.
    EXPECT_EQ(r.err, "There is no account 3001.\n" + std::string(tool::kUsage));
}

TEST_F(Tool, OpensTheBooksForReadingOnly)
{
    ScriptedPrompter p;
    // A second session on the same folder, opened while the fixture's own session still has it
    // open for writing.
    Session other(p, fx.appFolder());
    tool::openReadOnly(other, std::nullopt, d(2026, 8, 15));
    // Opening also sets the session's dates from the year that holds 15/08/2026.
    EXPECT_EQ(other.date("dbookbfrm"), d(2026, 4, 1));
    EXPECT_EQ(other.date("dyearstart"), d(2026, 4, 1));
    // Both databases, the year's and the application's, must refuse a write by throwing.
    EXPECT_THROW(other.year().execute("DELETE FROM voucher"), db::DbError);
    EXPECT_THROW(other.app().execute("DELETE FROM company"), db::DbError);
    // Counted through the fixture's session: the five lines of the constructor are all still
    // there.
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM voucher").toInt(), 5);
}

TEST_F(Tool, TheProgram)
{
    // Runs the built program through the shell. The quotes keep a path with spaces in one piece,
    // and 2>&1 puts error messages into the text shown when the check fails.
    std::string command = std::string(VEMORA_STATUS) + " --data '" + data
        + "' --account 3001 --date 2026-08-15 --today 2026-08-20 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    // Reads until the program closes its output, and only then calls pclose, which waits for it to
    // end.
    while (size_t n = fread(buf, 1, sizeof buf, pipe))
        out.append(buf, n);
    int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so WEXITSTATUS has to take the code
    // out of it. The same holds for std::system below.
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_EQ(out.substr(0, 12), "{\n  \"LF\": [\n");
    command = std::string(VEMORA_STATUS) + " --data '" + data + "' --account 9999 --date "
        "2026-08-15 >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
}

TEST_F(Tool, OlderRoutines)
{
    // lautofill: 71 days on 10,000 and 56 on 8,000 at 12 % less the 230 received: 150.71, the
    // status engine's interest balance, here rounded to the rupee.
    auto r = account("3001", "2026-08-15", {"--older", "--param", "codes=15"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The 15 is two codes of one character, 1 and 5: the rows have subcode 1 for the balance and 5
    // for the interest, after a row Z of zeros. The interest of 150.71 is rounded to 151.00. The
    // whole output is compared, so the order of keys counts too.
    EXPECT_EQ(r.out,
              "{\n  \"routine\": \"lautofill\",\n  \"result\": true,\n"
              "  \"autofillok\": null,\n  \"autofillintaccode\": 606,\n"
              "  \"autofillpintaccode\": null,\n  \"AUTOVAL\": [\n"
              "    {\"subcode\": \"Z\", \"accode\": 0, \"ac\": \"\", \"dt\": \"\", "
              "\"cr\": \"0.00\", \"dr\": \"0.00\", \"amt\": \"0.00\", \"rem\": \"\"},\n"
              "    {\"subcode\": \"1\", \"accode\": 0, \"ac\": \"Closing Balance : \", "
              "\"dt\": \"\", \"cr\": \"0.00\", \"dr\": \"0.00\", \"amt\": \"8000.00\", "
              "\"rem\": \"\"},\n"
              "    {\"subcode\": \"5\", \"accode\": 606, \"ac\": \"Int. Due  \", \"dt\": \"\", "
              "\"cr\": \"0.00\", \"dr\": \"151.00\", \"amt\": \"151.00\", \"rem\": \"\"}\n  ],\n"
              "  \"notices\": [],\n  \"messages\": [],\n  \"questions\": []\n}\n");
    // A single code returns its figure.
    r = account("3001", "2026-08-15", {"--older", "--param", "codes=5"});
    // With one code the result is the amount itself, where the run with two codes gave true.
    EXPECT_NE(r.out.find("\"result\": \"151.00\""), std::string::npos) << r.out;
    // dautofill for a deposit, its question answered from the command line.
    r = account("3005", "2026-08-15", {"--older", "--param", "codes=5", "--answer", "2026-10-01"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The same option leads to another routine: 3005 is a deposit, so dautofill runs instead of
    // lautofill.
    EXPECT_NE(r.out.find("\"routine\": \"dautofill\""), std::string::npos);
    EXPECT_NE(r.out.find("\"questions\": [\n    {\"caption\": \" Interest upto \""),
              std::string::npos) << r.out;
    // The default is the date of the run; the answer replaces it, and the caption of the row below
    // shows the answered date.
    EXPECT_NE(r.out.find("\"default\": \"2026-08-15\", \"value\": \"2026-10-01\"}"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"ac\": \"Interest @9 Upto : 01/10/2026\""), std::string::npos);
    // Refusals.
    r = account("3001", "2026-08-15", {"--older", "--param", "pfind=I"});
    // Parameters of the status engine are refused here rather than ignored.
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with("The older routines take the parameters codes, compoundfrom "
                                  "and compoundto, not \"pfind\".\n"))
        << r.err;
    r = run({"--data", data, "--older", "--code", "101", "--date", "2026-08-15"});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with("--older computes one account: name it with --account CODE."))
        << r.err;
}
