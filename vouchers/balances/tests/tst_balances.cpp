// The balance functions with their year window, sign, branch filters and the
// cursors of `bal`. The open year runs from 01/04/2026 to 31/03/2027.
#include "Books.h"

#include "balances/Balances.h"

using namespace vemora;
using namespace vemora::balances;
using namespace vemora::testbooks;

namespace {

constexpr int64_t kDeposits = 2011;  // a balance-sheet head
constexpr int64_t kIncome = 2012;    // any other head
constexpr int64_t kA = 3001, kB = 3002, kC = 3003, kZ = 3004, kE = 3005, kX = 3006;

// These three dates sit on the edges of the year window: the last day outside it, the first day
// inside it, and a day a month past its end.
const Date kBeforeYear(2026, 3, 31), kYearStart(2026, 4, 1), kAfterYear(2027, 5, 1);

// The fixture holds two heads that differ in how far back and ahead their rows count, and accounts
// that each test fills with lines of its own. B has number 1 and A number 2 although A's code is
// the lower one, so a list sorted by number can be told from one sorted by code.
struct Functions : Books {
    int64_t nextLp = 1;
    void SetUp() override
    {
        head(kDeposits, 50, "SAVINGS BANK DEPOSITS", 1);
        head(kIncome, 1, "COMMISSION RECEIVED", 0);
        account(kA, kDeposits, "SB-", 2, "RAMA");
        account(kB, kDeposits, "SB-", 1, "SITA");
        account(kZ, kDeposits, "SB-", 3, "ZERO");
        account(kE, kDeposits, "SB-", 4, "EMPTY");
        account(kX, kDeposits, "CC-", 5, "XAVIER");
        account(kC, kIncome, "", 1, "COMMISSION AGENT");
    }
    // A line on a sub-account with its head row; one voucher per line keeps them apart.
    void line(int64_t head, int64_t acno, Date dt, const char* cr, const char* dr = "0",
              int64_t location = 25, int64_t subbranch = 0)
    {
        // Taking a new lp for each line lets id stay 1 without two lines sharing the same lp and
        // id. The credit comes before the debit in the parameters because most lines here are
        // credits, and a credit raises the balance.
        post({.lp = nextLp++, .id = 1, .dt = dt, .accode = head, .acno = acno, .dr = dr,
              .cr = cr, .location = location, .subbranch = subbranch});
    }
    // An opening entry dated the day before the year, a line on its first day, one after it.
    void acrossTheYear(int64_t head, int64_t acno)
    {
        // The amounts show which rows were counted: 10.00 is the year alone, 15.00 the year's
        // first day onwards, 40.00 the time before the year and 55.00 all three.
        line(head, acno, kBeforeYear, "40.00");
        line(head, acno, kYearStart, "10.00");
        line(head, acno, kAfterYear, "5.00");
    }
};

}  // namespace

TEST_F(Functions, ClosingCountsTheAsOnDayOpeningDoesNot)
{
    line(kDeposits, kA, Date(2026, 5, 10), "100.00");
    EXPECT_EQ(clsubbal(s, kA, Date(2026, 5, 10)), money("100.00"));
    EXPECT_EQ(opsubbal(s, kA, Date(2026, 5, 10)), money("0.00"));
    EXPECT_EQ(opsubbal(s, kA, Date(2026, 5, 11)), money("100.00"));
    // From 8 to 12 May, the closing balance of one day has to equal the opening balance of the
    // next. Both sides are 0.00 up to d = 10 May, since the line of that day is not yet in its
    // opening, and 100.00 from d = 11 May.
    for (Date d = Date(2026, 5, 8); d < Date(2026, 5, 13); d = d.addDays(1))
        EXPECT_EQ(clsubbal(s, kA, d.addDays(-1), kDeposits), opsubbal(s, kA, d, kDeposits));
    EXPECT_EQ(clsubbal(s, kA, Date(2026, 5, 10)).toString(), "100.00");  // two decimals
}

TEST_F(Functions, OtherHeadsCountFromTheFirstDayOfTheYear)
{
    // The window of this head is closed at both ends. Of 40.00, 10.00 and 5.00 only the middle
    // line falls inside it, so a 50.00 here would mean that the lower bound was lost and a 15.00
    // that the upper one was.
    acrossTheYear(kIncome, kC);
    EXPECT_EQ(clsubbal(s, kC, kBeforeYear), money("0.00"));
    EXPECT_EQ(clsubbal(s, kC, Date(2026, 4, 30)), money("10.00"));  // opening entry ignored
    EXPECT_EQ(opsubbal(s, kC, kYearStart), money("0.00"));
    // On the first day of the year the opening balance has no row to count: the line of 31 March
    // lies before the window and the line of 1 April is not yet part of an opening.
    EXPECT_EQ(opbal(s, kIncome, kYearStart), money("0.00"));
    EXPECT_EQ(opbal(s, kIncome, Date(2026, 4, 2)), money("10.00"));
    EXPECT_EQ(subbal(s, kC), money("10.00"));  // the row after the year is left out
    EXPECT_EQ(curbal(s, kIncome), money("10.00"));
}

TEST_F(Functions, BalanceSheetHeadsCountEveryRow)
{
    // The same three lines as in the test above, under a head without a window: 40.00 is carried
    // into the year, and the undated functions add up 40.00 + 10.00 + 5.00.
    acrossTheYear(kDeposits, kA);
    EXPECT_EQ(clsubbal(s, kA, kBeforeYear), money("40.00"));
    EXPECT_EQ(opsubbal(s, kA, kYearStart), money("40.00"));
    EXPECT_EQ(opbal(s, kDeposits, kYearStart), money("40.00"));
    EXPECT_EQ(subbal(s, kA), money("55.00"));  // the row after the year counts
    EXPECT_EQ(curbal(s, kDeposits), money("55.00"));
}

TEST_F(Functions, DebitBalancesAreNegative)
{
    // Balances are credits less debits: 0.25 - 250.75 = -250.50, for the account and for its head
    // alike.
    line(kDeposits, kA, Date(2026, 6, 1), "0", "250.75");
    line(kDeposits, kA, Date(2026, 6, 2), "0.25");
    EXPECT_EQ(clsubbal(s, kA, Date(2026, 6, 30)), money("-250.50"));
    EXPECT_EQ(curbal(s, kDeposits), money("-250.50"));
}

TEST_F(Functions, OpbalFiltersByBranchAndSubBranch)
{
    Date d(2026, 5, 1), after(2026, 6, 1);
    // Each amount is twice the one before, so every sum names the lines that matched. Branch 26
    // gives 2 + 4 = 6.00, and sub-branch 27 in whatever branch gives 4 + 8 = 12.00.
    line(kDeposits, kA, d, "1.00", "0", 25, 0);
    line(kDeposits, kA, d, "2.00", "0", 26, 0);
    line(kDeposits, kA, d, "4.00", "0", 26, 27);
    line(kDeposits, kA, d, "8.00", "0", 25, 27);
    EXPECT_EQ(opbal(s, kDeposits, after), money("15.00"));
    EXPECT_EQ(opbal(s, kDeposits, after, 26), money("6.00"));
    EXPECT_EQ(opbal(s, kDeposits, after, 26, 27), money("4.00"));
    EXPECT_EQ(opbal(s, kDeposits, after, 0, 27), money("12.00"));  // any branch
    // opsubbal takes the head before the branch, so a 0 holds the head's place when only the
    // branch is wanted. Branch 25 then gives 1 + 8 = 9.00.
    EXPECT_EQ(opsubbal(s, kA, after, 0, 26), money("6.00"));
    EXPECT_EQ(opsubbal(s, kA, after, kDeposits, 25), money("9.00"));
}

TEST_F(Functions, TheHeadOfASubAccountBalance)
{
    constexpr int64_t kSelf = 2013;  // a head that is its own sub-account
    head(kSelf, 1, "SUNDRY ADVANCES", 1, 2);
    // Here accode and acno are the same code. With no head given, the balance functions must look
    // under the code itself, whereas for an individual account they look under its parent.
    line(kSelf, kSelf, Date(2026, 5, 1), "30.00");
    // This line carries A's number but not A's parent, so it shows up only when kIncome is passed.
    // Without a head, A stays at 0.00 even though a row names it.
    line(kIncome, kA, Date(2026, 5, 1), "7.00");  // A named under another head
    EXPECT_EQ(clsubbal(s, kSelf, Date(2026, 5, 1)), money("30.00"));  // head: the code itself
    EXPECT_EQ(opsubbal(s, kSelf, Date(2026, 5, 2)), money("30.00"));
    EXPECT_EQ(clsubbal(s, kA, Date(2026, 5, 1)), money("0.00"));  // head: A's parent
    EXPECT_EQ(clsubbal(s, kA, Date(2026, 5, 1), kIncome), money("7.00"));
    EXPECT_EQ(subbal(s, kA, kIncome), money("7.00"));
    EXPECT_EQ(subbal(s, kA), money("0.00"));
}

TEST_F(Functions, CodesWithoutRowsGiveZero)
{
    // One real line is posted so that the zeros below come from the code or date asked for and not
    // from an empty book.
    line(kDeposits, kA, Date(2026, 5, 1), "30.00");
    const int64_t unknown = 987654;
    EXPECT_EQ(clsubbal(s, unknown, Date(2026, 5, 1)), money("0.00"));
    EXPECT_EQ(opsubbal(s, unknown, Date(2026, 5, 2)), money("0.00"));
    EXPECT_EQ(subbal(s, unknown), money("0.00"));
    EXPECT_EQ(curbal(s, unknown), money("0.00"));
    EXPECT_EQ(opbal(s, unknown, Date(2026, 5, 2)), money("0.00"));
    EXPECT_EQ(clsubbal(s, kE, Date(2026, 5, 1)), money("0.00"));
    EXPECT_EQ(clsubbal(s, kA, Date()), money("0.00"));  // before the empty date: nothing
    auto r = bal(s, unknown);
    // For a code it does not know, `bal` returns two cursors without columns, which callers can
    // tell from a list that has columns but no rows.
    EXPECT_EQ(r.BAL.columnCount() + r.ZCHILD.columnCount(), 0);
}

TEST_F(Functions, AmountsAreExactToThePaisa)
{
    // Even i gives 0.01 and odd i 0.07, so 150 x 0.01 + 150 x 0.07 = 1.50 + 10.50 = 12.00. Neither
    // amount has an exact binary form, so a floating-point sum could drift. The lines share lp
    // 900, far from the numbers nextLp hands out, and differ by id.
    for (int i = 0; i < 300; ++i)
        post({.lp = 900, .id = i + 1, .dt = Date(2026, 5, 1), .accode = kDeposits, .acno = kA,
              .cr = i % 2 ? "0.07" : "0.01"});
    line(kDeposits, kB, Date(2026, 5, 1), "9999999999999.99");
    EXPECT_EQ(clsubbal(s, kA, Date(2026, 5, 1)).toString(), "12.00");
    EXPECT_EQ(clsubbal(s, kB, Date(2026, 5, 1)).toString(), "9999999999999.99");
    // The head's total needs one digit more than the largest line: 9999999999999.99 + 12.00.
    // Comparing text also pins the two decimals.
    EXPECT_EQ(curbal(s, kDeposits).toString(), "10000000000011.99");
}

TEST_F(Functions, RunningBalance)
{
    db::Cursor rows({"cr", "dr"});
    rows.append({money("50.00"), Value()});
    rows.append({Value(), money("30.00")});
    // The opening 100.00 is carried through the rows: 100 + 50 = 150, then 150 - 30 = 120. An
    // empty credit or debit counts as nothing, and the last balance stays in the global `running`.
    addRunningBalance(s, rows, money("100.00"));
    EXPECT_EQ(rows.at(0, "bal").toDecimal(), money("150.00"));
    EXPECT_EQ(rows.at(1, "bal").toDecimal(), money("120.00"));
    EXPECT_EQ(s.number("running"), money("120.00"));

    db::Cursor none({"cr", "dr"});
    // Without rows the global still has to take the opening balance, or it would keep the 120.00
    // of the cursor before.
    addRunningBalance(s, none, money("100.00"));
    EXPECT_EQ(s.number("running"), money("100.00"));

    // the bare protocol: the first evaluation only clears fflag
    s.setGlobal("running", money("10.00"));
    s.setGlobal("fflag", 1);
    // The 5.00 of this first call is not added: it returns 0.00 and leaves `running` at 10.00,
    // which is why the second call gives 15.00 and not 20.00.
    EXPECT_EQ(running(s, money("5.00"), Value()), money("0.00"));
    EXPECT_EQ(s.integer("fflag"), 0);
    EXPECT_EQ(running(s, money("5.00"), Value("")), money("15.00"));
}

TEST_F(Functions, BalListsTheAccountsOfAHead)
{
    Date d(2026, 5, 1);
    // the head is classified after its accounts were opened: they follow it
    year.execute("UPDATE acmast SET mastergrp = 51, supergrp = 50 WHERE accode = ?", {kDeposits});
    line(kDeposits, kA, d, "100.00");
    line(kDeposits, kB, d, "20.00");
    line(kDeposits, kX, d, "0", "3.50");
    line(kDeposits, kZ, d, "10.00");
    line(kDeposits, kZ, d, "0", "10.00");
    line(kIncome, kE, d, "99.00");  // E has rows only under another head
    // These bytes are not valid text by themselves, so kname travels as Bytes and must come back
    // unchanged.
    std::string glyphs("\xb8\xe0\xa1\xf5", 4);
    schema::insertRow(year, *schema::Catalogue::instance().table("kacmast"),
                      {{"accode", kA}, {"kname", Bytes{glyphs}}});

    auto b = bal(s, kDeposits).BAL;
    std::vector<std::string> columns{"mastergrp", "supergrp", "vcno",    "pfix", "mno", "kname",
                                     "groupcode", "account",  "name",    "accode", "caccode",
                                     "bal"};
    EXPECT_EQ(b.columns(), columns);
    ASSERT_EQ(b.rowCount(), 3);  // Z's balance is 0.00, E has no row under the head
    EXPECT_EQ(b.at(0, "accode").toInt(), kX);  // by pfix "CC-" first, then number
    EXPECT_EQ(b.at(1, "accode").toInt(), kB);
    EXPECT_EQ(b.at(2, "accode").toInt(), kA);
    EXPECT_EQ(b.at(0, "bal").toDecimal(), money("-3.50"));
    EXPECT_EQ(b.at(2, "kname").toBytes().data, glyphs);
    EXPECT_TRUE(b.at(1, "kname").toBytes().data.empty());  // no twin row: blank
    EXPECT_EQ(b.at(2, "name").toText(), "RAMA");
    EXPECT_EQ(b.at(2, "mastergrp").toInt(), 51);  // inherited from the head
    EXPECT_EQ(b.at(2, "supergrp").toInt(), 50);

    // The last argument decides on each balance whether the account is listed. It is asked only
    // about accounts that have rows under the head, so even `always()` brings in Z but not E.
    auto all = bal(s, kDeposits, {}, always()).BAL;
    EXPECT_EQ(all.rowCount(), 4);  // Z listed with 0.00; E still absent
    // The test is on the absolute value: 100.00 and 20.00 pass, -3.50 and Z's 0.00 do not.
    auto big = bal(s, kDeposits, {}, [](const Decimal& v) { return v.abs() >= money("20.00"); });
    EXPECT_EQ(big.BAL.rowCount(), 2);
}

TEST_F(Functions, BalFiltersRowsAndAccounts)
{
    line(kDeposits, kA, Date(2026, 5, 1), "100.00", "0", 25);
    line(kDeposits, kA, Date(2026, 7, 1), "50.00", "0", 26);
    line(kDeposits, kB, Date(2026, 5, 1), "20.00", "0", 26);
    line(kDeposits, kX, Date(2026, 5, 1), "5.00");
    year.execute("UPDATE acmast SET cllp = 77 WHERE accode = ?", {kX});  // closed

    // `upTo` limits the dates of the lines that are summed. A keeps its 100.00 of May and loses
    // the 50.00 of July.
    BalFilter upTo;
    upTo.upTo = Date(2026, 6, 30);
    auto b = bal(s, kDeposits, upTo).BAL;
    ASSERT_EQ(b.rowCount(), 3);
    EXPECT_EQ(b.at(2, "bal").toDecimal(), money("100.00"));

    BalFilter open;
    open.account = {{"type", Op::Eq, 3}, {"cllp", Op::Eq, 0}};
    EXPECT_EQ(bal(s, kDeposits, open).BAL.rowCount(), 2);  // the closed account is left out

    BalFilter named;
    named.account = {{"name", Op::BeginsWith, "SI"}};
    auto n = bal(s, kDeposits, named).BAL;
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.at(0, "accode").toInt(), kB);

    // Conditions in `rows` pick lines, those in `account` pick accounts. Branch 26 leaves B with
    // 20.00 and A with only its July line, while X drops out because its one line has the default
    // branch 25.
    BalFilter branch;
    branch.rows = {{"location", Op::Eq, 26}};
    auto br = bal(s, kDeposits, branch).BAL;
    ASSERT_EQ(br.rowCount(), 2);
    EXPECT_EQ(br.at(1, "bal").toDecimal(), money("50.00"));

    // An unknown field has to raise an error; passing over it would return a wider list than the
    // caller asked for.
    BalFilter typo;
    typo.account = {{"nosuchfield", Op::Eq, 1}};
    EXPECT_THROW(bal(s, kDeposits, typo), std::invalid_argument);
}

TEST_F(Functions, BalKeepsTheYearWindowOfTheHead)
{
    acrossTheYear(kIncome, kC);
    acrossTheYear(kDeposits, kA);
    auto income = bal(s, kIncome).BAL;
    ASSERT_EQ(income.rowCount(), 1);
    // Only the lower end of the window holds in `bal`: 10.00 + 5.00 = 15.00, where `subbal` gives
    // 10.00 for the same lines. A caller who wants a last day sets `upTo`.
    EXPECT_EQ(income.at(0, "bal").toDecimal(), money("15.00"));  // from the year's first day
    auto deposits = bal(s, kDeposits).BAL;
    ASSERT_EQ(deposits.rowCount(), 1);
    EXPECT_EQ(deposits.at(0, "bal").toDecimal(), money("55.00"));
}

TEST_F(Functions, BalOfEveryHead)
{
    acrossTheYear(kIncome, kC);
    acrossTheYear(kDeposits, kA);
    line(kIncome, kC, kBeforeYear, "1.00");  // income only before the year in another voucher
    // Code 0 asks for one row per head, with fewer columns than the list of accounts. The rows are
    // not in order of name, as COMMISSION RECEIVED comes second.
    auto b = bal(s, 0).BAL;
    EXPECT_EQ(b.columns(), (std::vector<std::string>{"account", "groupcode", "accode", "bal"}));
    ASSERT_EQ(b.rowCount(), 2);
    EXPECT_EQ(b.at(0, "accode").toInt(), kDeposits);
    EXPECT_EQ(b.at(0, "bal").toDecimal(), money("55.00"));
    EXPECT_EQ(b.at(1, "accode").toInt(), kIncome);
    // Both lines dated before the year, 40.00 and 1.00, are left out for the income head.
    EXPECT_EQ(b.at(1, "bal").toDecimal(), money("15.00"));
    EXPECT_EQ(b.at(1, "account").toText(), "COMMISSION RECEIVED");
}

TEST_F(Functions, BalOfAGroupGivesItsSubtree)
{
    group(2100, 1, "G0");
    head(2101, 2100, "H1", 0, 1, 2);
    group(2102, 2100, "G1", 1);
    head(2103, 2102, "H2");
    group(2104, 2102, "G2");
    head(2105, 2104, "H3");
    account(3100, 2101, "", 1);  // accounts are never part of the subtree
    // For a group the answer is in ZCHILD and BAL stays without columns. `firstch` names the child
    // of the asked group under which a row hangs: 2105 lies two levels below 2102 and still
    // carries 2102.
    auto r = bal(s, 2100);
    EXPECT_EQ(r.BAL.columnCount(), 0);
    const auto& z = r.ZCHILD;
    EXPECT_EQ(z.columns(), (std::vector<std::string>{"accode", "type", "firstch"}));
    ASSERT_EQ(z.rowCount(), 4);
    auto row = [&](int i) {
        return std::to_string(z.at(i, 0).toInt()) + "," + std::to_string(z.at(i, 1).toInt())
            + "," + std::to_string(z.at(i, 2).toInt());
    };
    EXPECT_EQ(row(0), "2101,2,2101");
    // Rows come level by level, but the order within a level is not fixed, so the two of the
    // second level are sorted before they are compared.
    std::vector<std::string> second{row(1), row(2)};
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<std::string>{"2103,2,2102", "2104,1,2102"}));
    EXPECT_EQ(row(3), "2105,2,2102");

    EXPECT_EQ(bal(s, kA).BAL.columnCount(), 0);  // an individual account: nothing
    EXPECT_EQ(bal(s, 51).ZCHILD.columnCount(), 0);  // a master-group node: nothing
}
