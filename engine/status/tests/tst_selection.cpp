// The calling contract: which accounts a call computes (supergroup, master group, head, account,
// list), the switches of the figures asked, parameters by name, and the result cursors.
#include "Books.h"
#include "status/Cursors.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

// Fills the test books with loan accounts under two master groups of supergroup 101, one
// borrowing, two deposits and one account of supergroup 2, so that each kind of code selects a
// different set.
struct Selection : EngineBooks {
    Selection()
    {
        // Head 2030 below names 5151 as its master group and 515 as its supergroup, so the node of
        // that code is put in first.
        schema::insertRow(year, table("acmast"),
                          {{"accode", 5151}, {"groupcode", 515}, {"type", 4},
                           {"account", "BANK BORROWINGS"}, {"mastergrp", 5151},
                           {"supergrp", 515}});
        head(2020, 324, 101, "SURETY LOANS");
        head(2021, 320, 101, "JEWEL LOANS");
        head(2030, 5151, 515, "DCC BANK LOANS");
        head(2011, 52, 50, "FIXED DEPOSITS");
        head(2010, 51, 50, "SAVINGS");
        head(2040, 3, 2, "MEMBERS");
        account(3001, 2020, "SL-1");
        account(3002, 2020, "SL-2", 90);
        account(3003, 2021, "GL-1");
        account(3004, 2030, "BR-1");
        account(3005, 2011, "FD-1");
        account(3006, 2010, "SB-1");
        account(3007, 2040, "M-1");
        // Account 3002 was entered with 90, the number of this voucher. Its date is what the loan
        // row later shows as the closing date, 2026-09-30, and its zero debit and credit leave the
        // balance at 0.00.
        voucher(90, d(2026, 9, 30), 3, {{2020, 3002, "0", "0"}});  // closes SL-2
    }

    // Joins the account codes in row order, so a comparison checks the order and repeated rows as
    // well as which accounts are there. An empty cursor gives "".
    std::string codes(const db::Cursor& c)
    {
        std::string out;
        for (int r = 0; r < c.rowCount(); ++r)
            out += (out.empty() ? "" : " ") + c.at(r, "accode").toText();
        return out;
    }
};

}  // namespace

TEST_F(Selection, AccountsByEveryKindOfCode)
{
    struct Case {
        const char* what;
        int64_t code;
        const char* loans;
        const char* deposits;
    };
    // The master group decides the order before the account code does: 3003 comes first for code
    // 101 because its head lies in master group 320, while 3001 and 3002 are under 324. In the
    // same way 3006 (master group 51) precedes 3005 (master group 52) for code 50.
    const Case cases[] = {
        {"loans given: every account, by master group then head", 101, "3003 3001 3002", ""},
        {"a master-group node", 324, "3001 3002", ""},
        {"a head", 2020, "3001 3002", ""},
        {"an account", 3001, "3001", ""},
        {"a closed account", 3002, "3002", ""},
        {"a group gives nothing", 1522, "", ""},
        {"an unknown code gives nothing", 9999, "", ""},
        {"deposits taken", 50, "", "3006 3005"},
        {"borrowings", 515, "3004", ""},
        {"an account of another supergroup has no row", 3007, "", ""},
        {"a deposit head", 2010, "", "3006"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = run(c.code, d(2026, 10, 15));
        EXPECT_EQ(codes(r.LF), c.loans);
        EXPECT_EQ(codes(r.DF), c.deposits);
        // The columns are checked for the cases without rows too, because a caller may read the
        // layout of a cursor that stayed empty.
        for (const auto& name : status::cursorNames())
            EXPECT_EQ(r.cursor(name).columnCount(), int(status::layoutOf(name).size())) << name;
    }
}

TEST_F(Selection, ListOfAccounts)
{
    // Only the row of 3005 carries a code in its second field, namely 3003; the other five carry
    // 0. The two fields therefore select different accounts from the same list.
    db::Cursor list({"accode", "acno"});
    for (int64_t code : {3005, 3001, 2020, 3001, 9999, 3007})
        list.append({code, code == 3005 ? 3003 : 0});
    StatusParams p;
    // The parameters hold only a pointer, so the list has to outlive each call below that uses
    // them.
    p.pfile = &list;
    // A code listed twice is computed twice; heads, unknown codes and other supergroups are
    // skipped; one call keeps the rows of both supergroups.
    auto r = run(0, d(2026, 10, 15), "*", p);
    // Of the six rows, 3001 counts twice, 2020 is a head, 9999 is unknown and 3007 belongs to
    // supergroup 2. That leaves two loan rows and the deposit 3005.
    EXPECT_EQ(codes(r.LF), "3001 3001");
    EXPECT_EQ(codes(r.DF), "3005");
    // Another field of the list.
    p.pfilefld = "acno";
    r = run(0, d(2026, 10, 15), "*", p);
    // Read by acno, the list gives 3003 once and 0 five times, and a 0 computes nothing.
    EXPECT_EQ(codes(r.LF), "3003");
    EXPECT_EQ(codes(r.DF), "");
    // An account code together with a list: the list is ignored.
    r = run(3004, d(2026, 10, 15), "*", p);
    // The parameters still point at the list here, so a row of 3003 would show that the list had
    // been used.
    EXPECT_EQ(codes(r.LF), "3004");
    // Neither a code nor a list: nothing, and every cursor exists.
    r = run(0, d(2026, 10, 15));
    EXPECT_TRUE(r.LF.empty());
    EXPECT_TRUE(r.DF.empty());
    EXPECT_TRUE(r.JL.empty());
    EXPECT_EQ(r.JL.columnCount(), int(status::layoutOf("JL").size()));
}

TEST_F(Selection, AccountColumnsOfTheLoanRow)
{
    // Terms are given to 3002 alone, so the row of 3001 shows what an account without terms
    // returns: empty dates and an instalment of 0.00.
    loanTerms(3002, {{"sancdt", d(2026, 4, 10)}, {"issuedt", d(2026, 4, 10)},
                     {"emiamt", money("1250.00")}});
    auto r = run(2020, d(2026, 10, 15));
    ASSERT_EQ(r.LF.rowCount(), 2);
    // An empty date or text leaves nothing between the bars, and the bar at the end of each row
    // stands before an empty odaction. With no interest-upto date given, inttdt is the as-on date.
    EXPECT_EQ(rowsOf(r.LF, {"groupcode", "accode", "cldt", "emiamt", "cursancdt", "inttdt",
                            "bal", "int", "odaction"}),
              (std::vector<std::string>{
                  "2020|3001||0.00||2026-10-15|0.00|0.00|",
                  "2020|3002|2026-09-30|1250.00|2026-04-10|2026-10-15|0.00|0.00|"}));
    // The interest-upto date of parameter 14 is the row's interest-upto date.
    StatusParams p;
    p.pcalintupto = d(2026, 10, 31);
    r = run(3001, d(2026, 10, 15), "*", p);
    EXPECT_EQ(r.LF.at(0, "inttdt").toDate(), d(2026, 10, 31));
}

TEST_F(Selection, EmptyAsOnDateIsTheWorkingDate)
{
    // The working date is set to a day that differs from the as-on dates of the other tests, so
    // the dates below can only match if the empty date was replaced by it.
    s.setGlobal("today", d(2026, 7, 1));
    auto r = run(3001, Date());
    // The account has no voucher, yet the day ledger still gets one row, dated the as-on day.
    ASSERT_EQ(r.JL.rowCount(), 1);
    EXPECT_EQ(r.JL.at(0, "dt").toDate(), d(2026, 7, 1));
    EXPECT_EQ(r.LF.at(0, "inttdt").toDate(), d(2026, 7, 1));
}

TEST_F(Selection, EveryCursorStartsEmptyAtEachCall)
{
    // The first call must leave rows in JL, or the second could not show that they are cleared.
    // The 5000.00 posted to 3001 gives it two.
    voucher(1, d(2026, 5, 1), 2, {{2020, 3001, "5000.00", "0"}, {100, 0, "0", "5000.00"}});
    auto first = run(3001, d(2026, 10, 15));
    EXPECT_EQ(first.JL.rowCount(), 2);
    // A call that computes no loan leaves no day ledger of an earlier call behind.
    auto second = run(3005, d(2026, 10, 15));
    EXPECT_TRUE(second.JL.empty());
    EXPECT_TRUE(second.LF.empty());
    EXPECT_EQ(second.DF.rowCount(), 1);
}

TEST(Switches, FiguresAsked)
{
    struct Case {
        const char* pfind;
        // True passes 1 May 2026 as the from date of the dcb figures, false passes an empty date.
        bool dcbFrom;
        bool interest, other, maturity, lrs, dcb;
    };
    // Codes combine and their case does not matter: "3" alone asks the other figures without
    // interest, "3I" asks both, and "m3" adds maturity to them. The dcb figures need more than a
    // from date: "*" and "m3" get them with one, "LRS" does not. An unknown letter such as "X"
    // switches everything off, whereas an empty text asks interest and the other figures.
    const Case cases[] = {
        {"", false, true, true, false, false, false},
        {"*", true, true, true, false, false, true},
        {"LRS", true, true, true, false, true, false},
        {"lrs", false, true, true, false, true, false},
        {"M", false, true, false, true, false, false},
        {"I", false, true, false, false, false, false},
        {"i", false, true, false, false, false, false},
        {"5", false, true, false, false, false, false},
        {"3", false, false, true, false, false, false},
        {"3I", false, true, true, false, false, false},
        {"m3", true, true, true, true, false, true},
        {"X", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pfind);
        auto s = status::switchesOf(c.pfind, c.dcbFrom ? d(2026, 5, 1) : Date());
        EXPECT_EQ(s.mcalint, c.interest);
        EXPECT_EQ(s.mcalother, c.other);
        EXPECT_EQ(s.mcalmaturity, c.maturity);
        EXPECT_EQ(s.mcallrs, c.lrs);
        EXPECT_EQ(s.mcaldcb, c.dcb);
    }
}

TEST(Parameters, SetByName)
{
    StatusParams p;
    status::setParam(p, "paccode", "101");
    status::setParam(p, "PDT", "2026-10-15");
    status::setParam(p, "pfind", "LRS");
    status::setParam(p, "plp", "123");
    // This switch takes "x" as true and "0" as false, whereas prbtdetail below refuses a word such
    // as "maybe".
    status::setParam(p, "pendday", "x");
    // Dates are also taken day first with slashes: 01/04/2026 is 1 April, not 4 January.
    status::setParam(p, "pdcbfdt", "01/04/2026");
    status::setParam(p, "podprdid", "1007");
    status::setParam(p, "potrduedetail", "1");
    status::setParam(p, "prbtdetail", "0");
    status::setParam(p, "pcalintupto", "2026-10-31");
    // An empty text is accepted for a date and leaves it empty; it is not an error.
    status::setParam(p, "pignoretranfdt", "");
    status::setParam(p, "pfilefld", "acno");
    EXPECT_EQ(p.paccode, 101);
    EXPECT_EQ(p.pdt, d(2026, 10, 15));
    EXPECT_EQ(p.pfind, "LRS");
    EXPECT_EQ(p.plp, 123);
    EXPECT_TRUE(p.pendday);
    EXPECT_EQ(p.pdcbfdt, d(2026, 4, 1));
    EXPECT_EQ(p.podprdid, 1007);
    EXPECT_TRUE(p.potrduedetail);
    EXPECT_FALSE(p.prbtdetail);
    EXPECT_EQ(p.pcalintupto, d(2026, 10, 31));
    EXPECT_TRUE(p.pignoretranfdt.isEmpty());
    EXPECT_EQ(p.pfilefld, "acno");
    // The count fixes the set of names, so adding or removing a parameter means changing this
    // number as well.
    EXPECT_EQ(status::paramNames().size(), 16u);
    status::setParam(p, "pendday", "0");
    EXPECT_FALSE(p.pendday);

    struct Bad {
        const char* name;
        const char* value;
        const char* message;
    };
    // The messages are compared word for word, since the tool prints them to its user unchanged.
    // 2026-02-30 has the right form but is no day of the calendar, and it must be refused rather
    // than moved into March.
    const Bad bad[] = {
        {"plp", "12.5", "The parameter plp takes a whole number, not \"12.5\"."},
        {"pdt", "2026-02-30", "The parameter pdt takes a date (YYYY-MM-DD), not \"2026-02-30\"."},
        {"prbtdetail", "maybe",
         "The parameter prbtdetail is true as 1 or false as 0, not \"maybe\"."},
        {"pwhatever", "1", "There is no parameter pwhatever."},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        try {
            // The line after this call is reached only when the value was accepted. An exception
            // of another type is not caught here and also fails the test.
            status::setParam(p, b.name, b.value);
            ADD_FAILURE() << "accepted";
        } catch (const status::ParamError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
}
