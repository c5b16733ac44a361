// The other dues of a loan: LFOTHER per head up to the as-on date, the detail rows of LFO
// across the accounts of a call, the total in LF, and the insurance charge of a new loan for a
// voucher in hand (its conditions, its basis, and a charge already raised).
#include "LoanBooks.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

constexpr int64_t kInsuranceHead = 1750;

struct OtherDues : LoanBooks {
    void simpleLoan(int64_t code, const char* sanctioned, const char* drawn)
    {
        loan(code, kSuretyHead, {{"issuedt", d(2026, 4, 10)}, {"intrate", money("12.000")},
                                 {"sancamt", money(sanctioned)}});
        issue(code, d(2026, 4, 10), drawn);
    }
    // Settings 1716 to 1719: at least 100, 0.5 % of the basis plus 10, raised on head 1750,
    // which is a head with sub-accounts (linksub 1); the surety head is liable (feature 1672).
    void insurance()
    {
        schema::insertRow(year, table("acmast"),
                          {{"accode", kInsuranceHead}, {"groupcode", 1}, {"type", 2},
                           {"account", "LOAN INSURANCE"}, {"linksub", 1}, {"balsheet", 1}});
        setting(1716, "100");
        setting(1717, "0.5");
        setting(1718, "10");
        setting(1719, "1750");
        schema::insertRow(year, table("popmast"),
                          {{"popid", 1}, {"groupcode", 1672}, {"accode", kSuretyHead}});
    }
    status::StatusResult withVoucher(int64_t code, StatusParams p = {})
    {
        p.plp = 999;  // a voucher being made
        return run(code, d(2026, 5, 1), "*", p);
    }
};

}  // namespace

TEST_F(OtherDues, PerHeadDetailAndTotal)
{
    // 608 charged 50 and paid; 1510 overpaid by 20; 1514 charged 30 as a receivable; a 608
    // charge after the as-on date is not yet due.
    simpleLoan(3001, "10000.00", "10000.00");
    charge(3001, kNoticeHead, d(2026, 4, 12), "50.00");
    charge(3001, kNoticeHead, d(2026, 5, 10), "0", "50.00");
    charge(3001, kRegisteredNoticeHead, d(2026, 4, 20), "0", "20.00");
    charge(3001, kOpeningChargesHead, d(2026, 4, 25), "30.00", "0", 1);
    charge(3001, kNoticeHead, d(2026, 7, 1), "40.00");
    simpleLoan(3002, "5000.00", "5000.00");
    charge(3002, kNoticeHead, d(2026, 4, 15), "60.00");
    StatusParams p;
    p.potrduedetail = true;
    auto r = run(kSuretyHead, d(2026, 6, 30), "*", p);
    // The paid head shows 0 in LFOTHER and stays out of LFO and the total; a credit balance
    // goes to LFO but not into the total. LFO gathers the rows of every account of the call;
    // LFOTHER holds the last account's.
    EXPECT_EQ(rowsOf(r.LFO, {"accode", "oaccode", "bal"}),
              (std::vector<std::string>{"3001|1510|-20.00", "3001|1514|30.00",
                                        "3002|608|60.00"}));
    EXPECT_EQ(lf(r, 3001, {"tototrdue"}), (std::vector<std::string>{"tototrdue=30.00"}));
    EXPECT_EQ(lf(r, 3002, {"tototrdue"}), (std::vector<std::string>{"tototrdue=60.00"}));
    EXPECT_EQ(rowsOf(r.LFOTHER, {"othercode", "account", "bal"}),
              (std::vector<std::string>{"608|NOTICE CHARGES|60.00"}));
    r = run(3001, d(2026, 6, 30), "3", p);
    EXPECT_EQ(rowsOf(r.LFOTHER, {"othercode", "account", "bal"}),
              (std::vector<std::string>{"608|NOTICE CHARGES|0.00",
                                        "1510|REGISTERED NOTICE CHARGES|-20.00",
                                        "1514|OTHER CHARGES|30.00"}));
    // Without the detail asked, no LFO rows; without other dues asked, no LFOTHER either.
    r = run(3001, d(2026, 6, 30));
    EXPECT_EQ(r.LFO.rowCount(), 0);
    r = run(3001, d(2026, 6, 30), "I", p);
    EXPECT_EQ(r.LFOTHER.rowCount(), 0);
    EXPECT_EQ(r.LFO.rowCount(), 0);
    EXPECT_EQ(lf(r, 3001, {"tototrdue"}), (std::vector<std::string>{"tototrdue=0.00"}));
}

TEST_F(OtherDues, InsuranceOfANewLoan)
{
    insurance();
    // 3001: 30,000 sanctioned and drawn: 30,000 x 0.5 / 100 + 10 = 160.
    simpleLoan(3001, "30000.00", "30000.00");
    // 3002: 10,000: 50 + 10 = 60, raised to the least charge of 100.
    simpleLoan(3002, "10000.00", "10000.00");
    // 3003: drawn in part: no charge.
    simpleLoan(3003, "10000.00", "6000.00");
    // 3004: 100 repaid: no charge.
    simpleLoan(3004, "10000.00", "10000.00");
    repay(3004, d(2026, 4, 20), "100.00");
    // 3005: interest received once: no charge.
    simpleLoan(3005, "10000.00", "10000.00");
    repay(3005, d(2026, 4, 20), "0", "30.00");
    // 3006: charged already (a receivable on the insurance head): not demanded twice.
    simpleLoan(3006, "30000.00", "30000.00");
    charge(3006, kInsuranceHead, d(2026, 4, 10), "160.00", "0", 1);
    struct Case {
        int64_t acno;
        std::vector<std::string> lfother;
    };
    const Case cases[] = {
        {3001, {"1750|LOAN INSURANCE|160.00"}},
        {3002, {"1750|LOAN INSURANCE|100.00"}},
        {3003, {}},
        {3004, {}},
        {3005, {}},
        {3006, {"1750|LOAN INSURANCE|160.00"}},
    };
    StatusParams detail;
    detail.potrduedetail = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acno);
        auto r = withVoucher(c.acno, detail);
        EXPECT_EQ(rowsOf(r.LFOTHER, {"othercode", "account", "bal"}), c.lfother);
        EXPECT_EQ(r.LFO.rowCount(), int(c.lfother.size()));
    }
    auto r = withVoucher(3001);
    EXPECT_EQ(lf(r, 3001, {"tototrdue"}), (std::vector<std::string>{"tototrdue=160.00"}));
    // Only for a voucher in hand.
    r = run(3001, d(2026, 5, 1));
    EXPECT_EQ(r.LFOTHER.rowCount(), 0);
    // Setting 1720 = 1: on the value of the gold pledged, 45,000 x 0.5 / 100 + 10 = 235.
    setting(1720, "1");
    schema::insertRow(year, table("gldloan"),
                      {{"id", 1}, {"accode", 3001}, {"rupees", money("40000.00")}});
    schema::insertRow(year, table("gldloan"),
                      {{"id", 2}, {"accode", 3001}, {"rupees", money("5000.00")}});
    r = withVoucher(3001);
    EXPECT_EQ(rowsOf(r.LFOTHER, {"othercode", "bal"}), (std::vector<std::string>{"1750|235.00"}));
    setting(1720, "0");
    // A head not liable to insurance, or an insurance head without sub-accounts: none.
    year.execute("DELETE FROM popmast WHERE groupcode = 1672");
    r = withVoucher(3001);
    EXPECT_EQ(r.LFOTHER.rowCount(), 0);
    schema::insertRow(year, table("popmast"),
                      {{"popid", 2}, {"groupcode", 1672}, {"accode", kSuretyHead}});
    year.execute("UPDATE acmast SET linksub = 0 WHERE accode = 1750");
    r = withVoucher(3001);
    EXPECT_EQ(r.LFOTHER.rowCount(), 0);
}
