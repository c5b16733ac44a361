#include "Books.h"

#include "lien/Lien.h"

using namespace vemora;
using namespace vemora::testbooks;

namespace {

constexpr int64_t kSavings = 2001, kLoans = 2002, kCash = 100;
constexpr int64_t kDeposit = 3001, kRepaid = 4001, kRunning = 4002, kInCredit = 4003;

struct Liens : Books {
    void SetUp() override
    {
        head(kSavings, 50, "SAVINGS BANK", 1);
        head(kLoans, 101, "SURETY LOANS (TEST)", 1);
        account(kDeposit, kSavings, "SB-", 1, "RAMA");
        account(kRepaid, kLoans, "SL-", 1, "RAMA");
        account(kRunning, kLoans, "SL-", 2, "RAMA");
        account(kInCredit, kLoans, "SL-", 3, "RAMA");
        Date d(2026, 5, 10);
        // the repaid loan: lent and paid back; the running one: lent; the third over-paid
        post({.lp = 1, .id = 1, .dt = d, .accode = kLoans, .acno = kRepaid, .dr = "1000.00"});
        post({.lp = 1, .id = 2, .dt = d, .accode = kLoans, .acno = kRepaid, .cr = "1000.00"});
        post({.lp = 2, .id = 1, .dt = d, .accode = kLoans, .acno = kRunning, .dr = "500.00"});
        post({.lp = 2, .id = 2, .dt = d, .accode = kCash, .cr = "500.00"});
        post({.lp = 3, .id = 1, .dt = d, .accode = kLoans, .acno = kInCredit, .cr = "10.00"});
        post({.lp = 3, .id = 2, .dt = d, .accode = kCash, .dr = "10.00"});
    }
    void pledge(int64_t loan)
    {
        schema::insertRow(year, *schema::Catalogue::instance().table("ccloan"),
                          {{"accode", loan}, {"achead", kSavings}, {"acno", kDeposit}});
    }
};

}  // namespace

TEST_F(Liens, OnlyALoanWithABalanceRestrictsTheDeposit)
{
    EXPECT_EQ(lien::isleaned(s, kDeposit), 0);  // no lien
    account(4004, kLoans, "SL-", 4, "RAMA");
    pledge(4004);
    EXPECT_EQ(lien::isleaned(s, kDeposit), 0);  // a loan without a line: its balance is 0.00
    pledge(kRepaid);
    EXPECT_EQ(lien::isleaned(s, kDeposit), 0);  // its loan is repaid
    pledge(kRunning);
    pledge(kInCredit);
    EXPECT_EQ(lien::isleaned(s, kDeposit), kRunning);  // the first running one
    year.execute("DELETE FROM ccloan WHERE accode = ?", {kRunning});
    EXPECT_EQ(lien::isleaned(s, kDeposit), kInCredit);  // a balance in credit counts too
    EXPECT_EQ(lien::isleaned(s, 0), 0);
}
