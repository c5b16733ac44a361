// The values the engine reads: the settings of a supergroup, master-group values, a loan head's
// switches, an account's terms, and the rate in force on a day.
#include "Books.h"
#include "status/EngineSettings.h"
#include "status/RateInForce.h"

using namespace vemora;
using namespace vemora::testbooks;
using namespace vemora::status;

namespace {

// Builds setting rows in memory, so the conversions can be tested without a database. Each number
// goes through money() and is keyed by its setting id; the codes text is stored under 1697 even
// when the caller passes none.
EngineSettingRows rows(std::initializer_list<std::pair<int64_t, const char*>> numbers,
                       const char* codes = "")
{
    EngineSettingRows r;
    for (auto [id, v] : numbers)
        r.number[id] = money(v);
    r.text[1697] = codes;
    return r;
}

}  // namespace

TEST(EngineValues, LoanSettings)
{
    // 1651 above 0: its value and 120 grace days; 1763 is read after it, so its days win.
    auto v = depoctrlvaluesLoans(rows({{1651, "1"}}));
    EXPECT_EQ(v.msintdepoctrl, money("1"));
    EXPECT_EQ(v.msintgracedays, 120);
    EXPECT_FALSE(v.setting1763);
    v = depoctrlvaluesLoans(rows({{1651, "1"}, {1763, "90"}, {1504, "50"}, {1505, "15"},
                                  {1719, "1750"}, {1686, "1"}},
                                 " 2004, 2010,x"));
    EXPECT_EQ(v.msintgracedays, 90);
    EXPECT_TRUE(v.setting1763);
    EXPECT_EQ(v.mminintdctrl, money("50"));
    EXPECT_EQ(v.mminintddctrl, 15);
    EXPECT_EQ(v.minsurenceaccode, 1750);
    EXPECT_EQ(v.mcalrbtasperachead, 1);
    // The code list is split at commas, blanks around a code are dropped, and "x", which is no
    // number, adds no entry.
    EXPECT_EQ(v.mintsubcodelist2004, (std::vector<int64_t>{2004, 2010}));
    // No row above sets this one: 12 comes out without a setting of its own.
    EXPECT_EQ(v.mcdlintgracedays, 12);
    auto dep = depoctrlvaluesDeposits(rows({{1687, "2"}, {1696, "1"}, {1658, "1"}}));
    EXPECT_EQ(dep.mpigmyintsys, 2);
    EXPECT_EQ(dep.mccprematureintcalsys, 1);
    EXPECT_TRUE(dep.askDailyInterestUpto);
}

TEST(EngineValues, HeadSwitchesAndTermsFollowTheRebateSetting)
{
    AccountSource::HeadSwitches head;
    head.rebate = true;
    head.rintrate = money("1.500");
    LoanRow loan;
    loan.rintrate = money("2.000");
    loan.arbdt = d(2026, 5, 1);
    loan.decreedt = d(2026, 6, 1);
    // Setting 1686 decides which rebate source survives: "0" keeps the head's flag and the
    // account's 2.000, "1" keeps only the head's 1.500, "2" clears all three. The head's rate and
    // the account's rate are never both above zero here.
    struct Case {
        const char* setting1686;
        bool rebate;
        const char* headRate;
        const char* accountRate;
    };
    for (const Case& c : {Case{"0", true, "0", "2.000"}, Case{"1", false, "1.500", "0"},
                          Case{"2", false, "0", "0"}}) {
        SCOPED_TRACE(c.setting1686);
        auto settings = depoctrlvaluesLoans(rows({{1686, c.setting1686}}));
        auto h = getacheaddata(head, 324, settings);
        EXPECT_EQ(h.mrebate, c.rebate);
        EXPECT_EQ(h.macheadrintrate, money(c.headRate));
        CallValues call;
        EXPECT_EQ(getmasterdata(loan, call, settings).mrintrate, money(c.accountRate));
    }
    // Jewel loans take the minimum interest and days of the settings when the head has none.
    auto settings = depoctrlvaluesLoans(rows({{1504, "25"}, {1505, "30"}}));
    auto jewel = getacheaddata({}, 320, settings);
    EXPECT_EQ(jewel.mminint, money("25"));
    EXPECT_EQ(jewel.mminintd, 30);
    // The same settings leave group 324 without a minimum, so the fallback depends on the group
    // and not just on an empty head.
    EXPECT_TRUE(getacheaddata({}, 324, settings).mminint.isZero());
    // The whole loan falls due from the action date the company value names.
    CallValues call;
    // Rule 1 picks arbdt and rule 2 decreedt; rules 3 and 4 give an empty date for this loan,
    // which has only those two action dates set. Only the first pair spells out its type, since
    // the list's element type is deduced from it.
    for (auto [rule, date] : {std::pair{1, d(2026, 5, 1)}, {2, d(2026, 6, 1)}, {3, Date()},
                              {4, Date()}}) {
        call.dfullodfrom = rule;
        EXPECT_EQ(getmasterdata(loan, call, settings).mfullodfromdt, date) << rule;
    }
    // An account without a loan row must yield empty terms rather than fail.
    EXPECT_TRUE(getmasterdata(std::nullopt, call, settings).missuedt.isEmpty());
}

// Adds nothing to EngineBooks; it only gives the tests that need stored tables a suite name apart
// from EngineValues.
struct Values : EngineBooks {};

TEST_F(Values, MasterGroupValues)
{
    // Penal on interest due (1763) and the 1651 value go to jewel loans only.
    auto settings = depoctrlvaluesLoans(rows({{1651, "1"}, {1763, "30"}}));
    auto jewel = masterGroupValues(s, 101, 320, settings);
    EXPECT_TRUE(jewel.maddpint4intdue);
    EXPECT_EQ(jewel.msintenable, money("1"));
    auto mkcc = masterGroupValues(s, 101, 319, settings);
    EXPECT_FALSE(mkcc.maddpint4intdue);
    EXPECT_TRUE(mkcc.msintenable.isZero());
    EXPECT_TRUE(masterGroupValues(s, 101, 700, settings).misissuedt4bal);
    // Daily collection: the commission rate of row 1002 when it is in force.
    schema::insertRow(year, table("prdtran"),
                      {{"id", 1002}, {"prdid", 1002}, {"nvalue", money("2.5")}, {"isenable", 0}});
    // The row exists but isenable is 0, so its 2.5 must not be used. The next call, after the
    // update, has to see the changed row.
    EXPECT_TRUE(masterGroupValues(s, 50, 54, settings).mcommirate.isZero());
    year.execute("UPDATE prdtran SET isenable = 1 WHERE id = 1002");
    EXPECT_EQ(masterGroupValues(s, 50, 54, settings).mcommirate, money("2.5"));
    EXPECT_TRUE(masterGroupValues(s, 50, 52, settings).mcommirate.isZero());
}

TEST_F(Values, SettingsReadFromTheTable)
{
    setting(1651, "1");
    setting(1697, "0", "2004,2005");
    auto r = readEngineSettings(s);
    EXPECT_EQ(r.n(1651), money("1"));
    EXPECT_EQ(r.n(1504), Decimal());  // missing: 0
    EXPECT_EQ(depoctrlvaluesLoans(r).mintsubcodelist2004, (std::vector<int64_t>{2004, 2005}));
}

TEST(RateInForce, LastAmendmentOnOrBeforeTheDay)
{
    // Fields are id, rate type, date and rate. Ids 3 and 1 share 01/05 with the higher id first,
    // so taking the last match in list order would wrongly give 11.000.
    const std::vector<Amendment> amendments = {
        {2, 0, d(2026, 7, 1), money("13.000")},  // in no particular order
        {3, 0, d(2026, 5, 1), money("10.500")},
        {1, 0, d(2026, 5, 1), money("11.000")},
        {4, 1, d(2026, 6, 1), money("3.000")},
        {5, 0, Date(), money("1.000")},  // without a date: never in force
    };
    struct Case {
        int64_t type;
        Date day;
        const char* rate;
    };
    // Traced for type 0 on 30/06: the 01/07 row is too late, the 01/06 row is of type 1, and of
    // the two rows of 01/05 id 3 wins: 10.500. Type 2 has no amendment and keeps its own rate.
    const Case cases[] = {
        {0, d(2026, 4, 30), "12.000"},  // before every amendment: the account's own rate
        {0, d(2026, 5, 1), "10.500"},   // of one date the higher id
        {0, d(2026, 6, 30), "10.500"},
        {0, d(2026, 7, 1), "13.000"},
        {1, d(2026, 5, 31), "2.000"},
        {1, d(2026, 6, 1), "3.000"},
        {2, d(2026, 12, 31), "2.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.day.toIso());
        // The own rates differ from every amended rate, so a fallback cannot be mistaken for an
        // amendment.
        Decimal own = c.type == 0 ? money("12.000") : money("2.000");
        EXPECT_EQ(rateInForce(amendments, c.type, c.day, own), money(c.rate));
    }
}

// Here the own rate comes from the stored terms: a loan's from intrate and uintrate, a deposit's
// from intrate and pnlint.
TEST_F(Values, RateInForceOfAStoredAccount)
{
    head(2020, 324, 101, "SURETY LOANS");
    head(2011, 52, 50, "FIXED DEPOSITS");
    account(3001, 2020, "SL-1");
    account(3002, 2011, "FD-1");
    loanTerms(3001, {{"intrate", money("12.000")}, {"pintrate", money("2.000")},
                     {"uintrate", money("1.000")}});
    depositTerms(3002, {{"intrate", money("8.000")}, {"pnlint", money("1.000")}});
    amendment(1, 3001, 0, d(2026, 6, 1), "11.000");
    EXPECT_EQ(rateInForce(s, 3001, kNormalRate, d(2026, 5, 31)), money("12.000"));
    EXPECT_EQ(rateInForce(s, 3001, kNormalRate, d(2026, 6, 1)), money("11.000"));
    // The amendment of 01/06 is of type 0, so the unused-limit rate stays at the loan's own 1.000.
    EXPECT_EQ(rateInForce(s, 3001, kUnusedLimitRate, d(2026, 6, 1)), money("1.000"));
    EXPECT_EQ(rateInForce(s, 3002, kNormalRate, d(2026, 6, 1)), money("8.000"));
    EXPECT_EQ(rateInForce(s, 3002, kPenalRate, d(2026, 6, 1)), money("1.000"));
    EXPECT_TRUE(rateInForce(s, 3002, kRebateRate, d(2026, 6, 1)).isZero());
    // An account code that is not stored gives a zero rate, not an error.
    EXPECT_TRUE(rateInForce(s, 9999, kNormalRate, d(2026, 6, 1)).isZero());
}
