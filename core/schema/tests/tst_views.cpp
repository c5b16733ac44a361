// Views: named parameters bound as values, typed columns, the display columns the screens use,
// and the views without parameters living in the database.
#include "schema/OpenView.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schema;

namespace {

// Sets up a company with three heads and two accounts, to which the tests add their own lines. The
// member order matters: year refers to a connection owned by the session in fx, so fx has to be
// built first.
struct Views : ::testing::Test {
    testkit::CompanyFixture fx;
    db::Connection& year = fx.session->year();
    const Catalogue& cat = Catalogue::instance();
    void put(const char* table, Row r) { insertRow(year, *cat.table(table), r); }
    void SetUp() override
    {
        put("acmast", {{"accode", 2001}, {"groupcode", 101}, {"type", 2},
                       {"account", "JEWEL LOANS A"}, {"pfix", "JL-"}, {"balsheet", 1}});
        put("acmast", {{"accode", 2002}, {"groupcode", 50}, {"type", 2},
                       {"account", "FIXED DEPOSITS A"}, {"hassubac", 1}, {"balsheet", 1}});
        put("acmast", {{"accode", 2003}, {"groupcode", 1}, {"type", 2},
                       {"account", "SUNDRY ADVANCES"}, {"hassubac", 2}, {"pfix", "SA-"}});
        // The groupcode ties each account to its head: 3001 belongs to 2001 and 3002 to 2002. Both
        // carry the same name, so a test tells them apart by account, JL-7 or FD-3.
        put("acmast", {{"accode", 3001}, {"groupcode", 2001}, {"type", 3}, {"account", "JL-7"},
                       {"name", "RAMA"}});
        put("acmast", {{"accode", 3002}, {"groupcode", 2002}, {"type", 3}, {"account", "FD-3"},
                       {"name", "RAMA"}});
    }
    // Posts one voucher line. An acno of 0 means no sub-account, and achead is then 0 as well;
    // otherwise achead repeats accode. The prefix is chosen by comparing the text of dr, so a
    // credit line has to pass exactly "0": that gives 212, while "0.00" would give 211.
    void line(int64_t lp, int64_t id, int64_t accode, int64_t acno, const char* dr,
              const char* cr, int elink = 0, Date dt = Date(2026, 5, 1))
    {
        put("voucher", {{"lp", lp}, {"id", id}, {"dt", dt}, {"accode", accode},
                        {"achead", acno ? accode : 0}, {"acno", acno},
                        {"dr", Decimal::fromString(dr)}, {"cr", Decimal::fromString(cr)},
                        {"prefix", std::string(dr) == "0" ? 212 : 211}, {"elink", elink},
                        {"vctype", 1}});
    }
};

}  // namespace

// Each placeholder gets one entry in names, in the order of the text, so a parameter used twice is
// listed twice and values can be bound by position. Names are lowered, and paramcode1 is read
// whole, not as paramcode followed by a 1. Colons inside single or double quotes stay as they are.
TEST(Positional, NamedParametersBecomePlaceholdersOutsideQuotes)
{
    auto p = positional("SELECT ':nope', \"a:b\", x FROM t WHERE a = :paramcode AND b = "
                        ":ParamCode1 OR c = :paramcode");
    EXPECT_EQ(p.sql, "SELECT ':nope', \"a:b\", x FROM t WHERE a = ? AND b = ? OR c = ?");
    EXPECT_EQ(p.names, (std::vector<std::string>{"paramcode", "paramcode1", "paramcode"}));
}

TEST_F(Views, ParametersAreCheckedAndBound)
{
    // Three separate refusals: a view that does not exist, a parameter left out, and a parameter
    // the view does not have.
    EXPECT_THROW(openView(year, "vnosuchview", {}), std::invalid_argument);
    EXPECT_THROW(openView(year, "vnominee", {}), std::invalid_argument);
    EXPECT_THROW(openView(year, "vnominee", {{"paramcode", 1}, {"paramcode9", 2}}),
                 std::invalid_argument);
    // SITA goes in before GITA, so the order checked below cannot come from the order of
    // insertion. The third row belongs to another account and must stay out of the result.
    put("nominee", {{"accode", 3002}, {"name", "SITA"}, {"relationid", 552}});
    put("nominee", {{"accode", 3002}, {"name", "GITA"}});
    put("nominee", {{"accode", 3001}, {"name", "' OR 1 = 1 --"}});
    // The parameter name is matched without regard to case.
    auto v = openView(year, "vnominee", {{"PARAMCODE", 3002}});
    ASSERT_EQ(v.rowCount(), 2);
    EXPECT_EQ(v.at(0, "name").toText(), "GITA");  // by name
    EXPECT_EQ(v.at(1, "relationid").toInt(), 552);
    try {  // a value is only ever a value: no rows, or PostgreSQL refuses the text as a code
        EXPECT_EQ(openView(year, "vnominee", {{"paramcode", "3001 OR 1 = 1"}}).rowCount(), 0);
    } catch (const db::DbError&) {
        // Only PostgreSQL may answer with an error; on another engine the query has to succeed
        // with no rows.
        EXPECT_EQ(year.engine(), db::Engine::Postgres);
    }
}

TEST_F(Views, TheVoucherLinesWithTheirDisplayColumns)
{
    line(1, 1, 100, 0, "500.00", "0");
    line(1, 2, 2002, 3002, "0", "400.00");
    line(1, 3, 2003, 2003, "0", "100.00");  // the head is its own sub-account
    // A line of another voucher, which parameter 1 has to leave out: four lines are posted and
    // three are expected.
    line(2, 1, 100, 0, "1.00", "0");
    auto v = openView(year, "vvoucher", {{"paramcode", 1}});
    ASSERT_EQ(v.rowCount(), 3);
    // The debit line, posted with prefix 211, shows as BY; the credit line with 212 shows as TO.
    EXPECT_EQ(v.at(0, "cprefix").toText(), "BY");
    EXPECT_EQ(v.at(0, "account").toText(), "CASH");
    EXPECT_EQ(v.at(0, "dr").toDecimal().toString(), "500.00");
    EXPECT_EQ(v.at(1, "cprefix").toText(), "TO");
    EXPECT_EQ(v.at(1, "cacno").toText(), "FD-3");
    EXPECT_EQ(v.at(1, "name").toText(), "RAMA");
    // Where accode and acno are the same, the account column shows a star instead of repeating the
    // head, and the head column shows its pfix.
    EXPECT_EQ(v.at(2, "cacno").toText(), "*");
    EXPECT_EQ(v.at(2, "cachead").toText(), "SA-");
    EXPECT_EQ(cat.view("vvoucher")->base, "voucher");  // saved back to its lines
}

TEST_F(Views, ScheduleAndLoanLedgerViews)
{
    line(10, 1, 2001, 3001, "1000.00", "0");                                     // disbursed
    line(11, 1, 2001, 3001, "100.00", "0", 3, Date(2026, 6, 1));                 // schedule
    line(12, 1, 2001, 3001, "0", "300.00", 0, Date(2026, 7, 1));                 // repaid
    line(12, 2, 606, 3001, "0", "25.00", 0, Date(2026, 7, 1));                   // interest
    line(12, 3, 605, 3001, "0", "5.00", 0, Date(2026, 7, 1));                    // penal
    // Of the five lines of account 3001 only the one posted with elink 3 counts as schedule. The
    // next view shows the other side: two debits stand on head 2001, and only the 1000.00 is a
    // disbursement.
    EXPECT_EQ(openView(year, "vrepayac", {{"paramcode", 3001}}).rowCount(), 1);
    auto disb = openView(year, "vldisp", {{"paramcode", 2001}, {"paramcode1", 3001}});
    ASSERT_EQ(disb.rowCount(), 1);
    EXPECT_EQ(disb.at(0, "dr").toDecimal().toString(), "1000.00");
    // The three lines of voucher 12 come back as one row: 300.00 on the loan's head as principle,
    // 25.00 on head 606 as firstbal and 5.00 on head 605 as secbal.
    auto repaid = openView(year, "principle", {{"acparamcode", 2001}, {"paramcode", 3001}});
    ASSERT_EQ(repaid.rowCount(), 1);
    EXPECT_EQ(repaid.at(0, "principle").toDecimal().toString(), "300.00");
    EXPECT_EQ(repaid.at(0, "firstbal").toDecimal().toString(), "25.00");
    EXPECT_EQ(repaid.at(0, "secbal").toDecimal().toString(), "5.00");
    EXPECT_EQ(repaid.at(0, "dt").toDate(), Date(2026, 7, 1));
    // Here the same account is read for the lines outside head 2001, which leaves the two on 606
    // and 605.
    auto other = openView(year, "vouchloan", {{"paramcode", 3001}, {"acparamcode", 2001}});
    ASSERT_EQ(other.rowCount(), 2);
    EXPECT_EQ(other.at(0, "account").toText(), "LOAN INTEREST");
}

TEST_F(Views, InterestLinesOfADepositWithinThePeriod)
{
    line(20, 1, 650, 3002, "60.00", "0", 0, Date(2026, 6, 30));
    line(21, 1, 650, 3002, "70.00", "0", 0, Date(2026, 9, 30));
    line(22, 1, 2002, 3002, "0", "5000.00", 0, Date(2026, 6, 30));  // not interest
    // The bounds run from the empty date to the year 4000, wide enough to take in every line
    // posted here. The view is also asked for as "Interest", so its name is matched without regard
    // to case.
    auto all = openView(year, "Interest",
                        {{"paramcode", 3002}, {"paradt", Date()}, {"paradt1", Date(4000, 1, 1)}});
    ASSERT_EQ(all.rowCount(), 2);
    EXPECT_EQ(all.at(0, "vct").toText(), "RCT");
    // A period from 1 July drops the line of 30 June and keeps that of 30 September.
    auto later = openView(year, "interest",
                          {{"paramcode", 3002}, {"paradt", Date(2026, 7, 1)},
                           {"paradt1", Date(2026, 12, 31)}});
    ASSERT_EQ(later.rowCount(), 1);
    EXPECT_EQ(later.at(0, "dr").toDecimal().toString(), "70.00");
}

TEST_F(Views, LoansHoldingADepositUnderLien)
{
    line(30, 1, 2001, 3001, "1000.00", "0");
    line(31, 1, 2001, 3001, "0", "250.00");
    // This row ties loan account 3001 to deposit 3002. The two views read it from opposite ends:
    // vdlean is given the deposit and finds the loan, vcloan is given the loan and finds the
    // deposit.
    put("ccloan", {{"accode", 3001}, {"achead", 2002}, {"acno", 3002}});
    put("deposit", {{"accode", 3002}, {"matval", Decimal::fromString("5500.00")},
                    {"matdt", Date(2027, 5, 1)}, {"intrate", Decimal::fromString("8.5")}});
    auto lien = openView(year, "vdlean", {{"paramcode", 3002}});
    ASSERT_EQ(lien.rowCount(), 1);
    EXPECT_EQ(lien.at(0, "lhead").toText(), "JEWEL LOANS A");
    EXPECT_EQ(lien.at(0, "lcacno").toText(), "JL-7");
    // Debits less credits of the loan account: 1000.00 - 250.00 = 750.00.
    EXPECT_EQ(lien.at(0, "bal").toDecimal().toString(), "750.00");  // outstanding
    auto pledged = openView(year, "vcloan", {{"paramcode", 3001}});
    ASSERT_EQ(pledged.rowCount(), 1);
    EXPECT_EQ(pledged.at(0, "cachead").toText(), "FIXED DEPOSITS A");
    EXPECT_EQ(pledged.at(0, "amount").toDecimal().toString(), "5500.00");
    EXPECT_EQ(pledged.at(0, "dtofmatur").toDate(), Date(2027, 5, 1));
    // Put in as 8.5 and read back with the three decimals of its column.
    EXPECT_EQ(pledged.at(0, "intrate").toDecimal().toString(), "8.500");
}

TEST_F(Views, ViewsWithoutParametersAreInTheDatabase)
{
    // Read with plain SQL on the connection instead of openView, which works only if the view
    // exists in the database itself.
    auto heads = year.query("SELECT accode, grphead FROM aclist WHERE accode = 2001");
    ASSERT_EQ(heads.rowCount(), 1);
    EXPECT_EQ(heads.at(0, 1).toText(), "LOANS AND ADVANCES");
    // Two of the three heads were set up with a hassubac other than 0.
    EXPECT_EQ(year.scalar("SELECT count(*) FROM haslist WHERE accode IN (2001, 2002, 2003)")
                  .toInt(),
              2);
    line(40, 1, 100, 0, "9.99", "0");
    // The sum comes back as a whole number of hundredths, so 9.99 is 999. The test posts only a
    // voucher line and writes nothing to curwise itself.
    EXPECT_EQ(year.scalar("SELECT sum(dr) FROM curwise").toInt(), 999);
}
