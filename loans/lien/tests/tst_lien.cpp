// Deposits under lien on one set of books: the three balance tests (the running lien, the list
// of loans that owe on the deposit, and the warning of a second pledge at the sanction date),
// the heads a deposit is chosen under, and the lien row filled from the deposit.
#include "Books.h"

#include "forms/Workspace.h"
#include "lien/Lien.h"

using namespace vemora;
using namespace vemora::testbooks;

namespace {

constexpr int64_t kSavings = 2001, kLoans = 2002, kCash = 100, kInvest = 2003;
constexpr int64_t kDeposit = 3001, kRepaid = 4001, kRunning = 4002, kInCredit = 4003;
constexpr int64_t kLater = 4006, kOwn = 4007;

// One small set of books, built again for each test because gtest makes a new fixture every time.
// It holds one deposit and five loans that differ in balance or in the date they were lent; no
// lien exists until a test calls pledge.
struct Liens : Books {
    void SetUp() override
    {
        // The three heads differ in supergroup (50, 101, 514), which is what lienHeads selects on.
        schema::insertRow(year, acmast, {{"accode", kSavings}, {"type", 2}, {"supergrp", 50},
                                         {"account", "SAVINGS BANK"}, {"balsheet", 1},
                                         {"hassubac", 1}});
        schema::insertRow(year, acmast, {{"accode", kLoans}, {"type", 2}, {"supergrp", 101},
                                         {"account", "SURETY LOANS"}, {"balsheet", 1},
                                         {"hassubac", 1}});
        schema::insertRow(year, acmast, {{"accode", kInvest}, {"type", 2}, {"supergrp", 514},
                                         {"account", "INVESTMENTS"}, {"balsheet", 1},
                                         {"hassubac", 1}});
        account(kDeposit, kSavings, "SB-", 1, "RAMA");
        account(kRepaid, kLoans, "SL-", 1, "RAMA");
        account(kRunning, kLoans, "SL-", 2, "RAMA");
        account(kInCredit, kLoans, "SL-", 3, "RAMA");
        account(kLater, kLoans, "SL-", 6, "RAMA");
        account(kOwn, kLoans, "SL-", 7, "RAMA");
        // The terms that chooseDeposit copies into a lien row; the values are checked again in
        // ASecondPledgeIsWarnedOfAndStillEntered.
        schema::insertRow(year, *schema::Catalogue::instance().table("deposit"),
                          {{"accode", kDeposit}, {"matval", money("10500.00")},
                           {"matdt", Date(2027, 5, 10)}, {"intrate", money("7.25")}});
        Date d(2026, 5, 10);
        // Lent and repaid on the same day, so the balance is 0.00 although the loan has lines.
        post({.lp = 1, .id = 1, .dt = d, .accode = kLoans, .acno = kRepaid, .dr = "1000.00"});
        post({.lp = 1, .id = 2, .dt = d, .accode = kLoans, .acno = kRepaid, .cr = "1000.00"});
        post({.lp = 2, .id = 1, .dt = d, .accode = kLoans, .acno = kRunning, .dr = "500.00"});
        post({.lp = 2, .id = 2, .dt = d, .accode = kCash, .cr = "500.00"});
        // A credit of 10.00 with no debit leaves this loan at a balance on the other side from a
        // debt.
        post({.lp = 3, .id = 1, .dt = d, .accode = kLoans, .acno = kInCredit, .cr = "10.00"});
        post({.lp = 3, .id = 2, .dt = d, .accode = kCash, .dr = "10.00"});
        // lent on 20/06/2026: nothing owed on 10/06
        Date later(2026, 6, 20);
        post({.lp = 4, .id = 1, .dt = later, .accode = kLoans, .acno = kLater, .dr = "750.50"});
        post({.lp = 4, .id = 2, .dt = later, .accode = kCash, .cr = "750.50"});
        // The loan being edited in most tests. It owes 90.00, so only the exclusion by its own
        // code keeps it from raising a warning.
        post({.lp = 5, .id = 1, .dt = d, .accode = kLoans, .acno = kOwn, .dr = "90.00"});
        post({.lp = 5, .id = 2, .dt = d, .accode = kCash, .cr = "90.00"});
    }
    // Adds a saved lien on kDeposit. The order of the calls matters, since the tests expect the
    // loans back in the order they were pledged.
    void pledge(int64_t loan, const char* remark = "")
    {
        schema::insertRow(year, *schema::Catalogue::instance().table("ccloan"),
                          {{"accode", loan}, {"achead", kSavings}, {"acno", kDeposit},
                           {"remarks", remark}});
    }
    // The codes alone, for tests that ask which loans are listed and in what order.
    std::vector<int64_t> listed()
    {
        std::vector<int64_t> out;
        for (const auto& l : lien::leanedLoans(s, kDeposit))
            out.push_back(l.loan);
        return out;
    }
};

}  // namespace

TEST_F(Liens, OnlyALoanWithABalanceRestrictsTheDeposit)
{
    EXPECT_EQ(lien::isleaned(s, kDeposit), 0);  // no lien
    // An account opened here with no posting, unlike kRepaid, whose postings cancel out.
    account(4004, kLoans, "SL-", 4, "RAMA");
    pledge(4004);
    EXPECT_EQ(lien::isleaned(s, kDeposit), 0);  // a loan without a line: its balance is 0.00
    pledge(kRepaid);
    EXPECT_EQ(lien::isleaned(s, kDeposit), 0);  // its loan is repaid
    pledge(kRunning);
    pledge(kInCredit);
    EXPECT_EQ(lien::isleaned(s, kDeposit), kRunning);  // the first running one
    // With the lien of kRunning gone, the search goes on to the next row with a balance, which is
    // kInCredit at 10.00.
    year.execute("DELETE FROM ccloan WHERE accode = ?", {kRunning});
    EXPECT_EQ(lien::isleaned(s, kDeposit), kInCredit);  // a balance in credit counts too
    EXPECT_EQ(lien::isleaned(s, 0), 0);
}

// The same liens are put to isleaned, leanedLoans and leanedElsewhere at each step. The steps
// build on one another, so the liens left by one are part of the next.
TEST_F(Liens, TheThreeTestsEachTakeTheirOwnBalance)
{
    const Date june10(2026, 6, 10), june30(2026, 6, 30);
    pledge(kRepaid);
    // a repaid loan counts for none of them
    EXPECT_EQ(lien::isleaned(s, kDeposit), 0);
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(lien::leanedElsewhere(s, kDeposit, kOwn, june30));

    // a loan in credit restricts the deposit, but owes nothing on it
    pledge(kInCredit);
    EXPECT_EQ(lien::isleaned(s, kDeposit), kInCredit);
    // leanedLoans turns the sign of the balance, so 10.00 in credit becomes -10.00 and is dropped
    // as not owing.
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(lien::leanedElsewhere(s, kDeposit, kOwn, june30));

    // a loan lent after the sanction date of the loan being edited
    year.execute("DELETE FROM ccloan WHERE accode = ?", {kInCredit});
    pledge(kLater, "SECOND");
    EXPECT_EQ(lien::isleaned(s, kDeposit), kLater);
    EXPECT_EQ(listed(), (std::vector<int64_t>{kLater}));
    // kLater was lent on 20/06, so at the close of 10/06 its balance is zero; by 30/06 it owes
    // 750.50 and the next check warns.
    EXPECT_FALSE(lien::leanedElsewhere(s, kDeposit, kOwn, june10));
    EXPECT_TRUE(lien::leanedElsewhere(s, kDeposit, kOwn, june30));

    // two running loans: the first lien row restricts; both are listed, in lien order
    pledge(kRunning, "FIRST");
    // kLater was pledged before kRunning, so it is found first although kRunning was lent earlier.
    EXPECT_EQ(lien::isleaned(s, kDeposit), kLater);
    auto loans = lien::leanedLoans(s, kDeposit);
    // ASSERT stops the test here, because the lines below index both entries.
    ASSERT_EQ(loans.size(), 2u);
    EXPECT_EQ(loans[0].loan, kLater);
    EXPECT_EQ(loans[0].head, "SURETY LOANS");
    EXPECT_EQ(loans[0].number, "SL-6");  // as clerks read it
    EXPECT_EQ(loans[0].outstanding, money("750.50"));
    EXPECT_EQ(loans[0].remark, "SECOND");
    EXPECT_EQ(loans[1].loan, kRunning);
    EXPECT_EQ(loans[1].outstanding, money("500.00"));
    // The answer for 10/06 changes with the second lien: kLater is still at zero on that date, but
    // kRunning has owed 500.00 since 10/05.
    EXPECT_TRUE(lien::leanedElsewhere(s, kDeposit, kOwn, june10));
    EXPECT_EQ(lien::isleaned(s, 0), 0);
}

// The one lien belongs to kOwn, which owes 90.00. It is left out when kOwn itself is asked about
// and counts when kRunning is.
TEST_F(Liens, TheLoansOwnSavedLiensNeverWarn)
{
    pledge(kOwn);
    EXPECT_FALSE(lien::leanedElsewhere(s, kDeposit, kOwn, Date(2026, 6, 30)));
    EXPECT_TRUE(lien::leanedElsewhere(s, kDeposit, kRunning, Date(2026, 6, 30)));
}

// Follows a lien row as the clerk fills it: a head is picked, then the deposit is entered twice,
// first with no saved lien and then with one of another loan.
TEST_F(Liens, ASecondPledgeIsWarnedOfAndStillEntered)
{
    forms::Workspace ws{s};
    auto& rows = ws.openView("vcloan", "vcloan");
    int r = rows.appendBlank();
    auto heads = lien::lienHeads(s, 101);
    // heads[0] is read next, so an empty list must end the test here.
    ASSERT_EQ(heads.size(), 1u);
    lien::chooseHead(rows, r, heads[0]);
    EXPECT_EQ(rows.get(r, "achead").toInt(), kSavings);
    EXPECT_EQ(rows.get(r, "cachead").toText(), "SAVINGS BANK");

    EXPECT_FALSE(lien::depositEntered(s, rows, r, kDeposit, kOwn, Date(2026, 6, 30)));
    // No saved lien yet, so the row is filled without a message box.
    EXPECT_TRUE(fx.prompter.shown.empty());
    EXPECT_EQ(rows.get(r, "acno").toInt(), kDeposit);
    EXPECT_EQ(rows.get(r, "name").toText(), "RAMA");
    EXPECT_EQ(rows.get(r, "amount").toDecimal(), money("10500.00"));
    EXPECT_EQ(rows.get(r, "dtofmatur").toDate(), Date(2027, 5, 10));
    EXPECT_EQ(rows.get(r, "intrate").toDecimal(), money("7.25"));

    // kRunning has owed 500.00 since 10/05, so at the sanction date of 30/06 the same entry now
    // warns.
    pledge(kRunning);
    EXPECT_TRUE(lien::depositEntered(s, rows, r, kDeposit, kOwn, Date(2026, 6, 30)));
    // Exactly one message in all, which also shows that the first entry added none.
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "This Account Is Already Leaned");
    EXPECT_EQ(fx.prompter.shown[0].type, mb::Ok);
    // The deposit stays in the row after the warning.
    EXPECT_EQ(rows.get(r, "acno").toInt(), kDeposit);
}

TEST_F(Liens, TheHeadsOfferedFollowTheLoansSupergroup)
{
    auto names = [&](int64_t supergrp) {
        std::vector<std::string> out;
        for (const auto& h : lien::lienHeads(s, supergrp))
            out.push_back(h.name);
        return out;
    };
    // 101 and 0 take the same branch, so both must offer the head of supergroup 50 and nothing
    // else.
    EXPECT_EQ(names(101), (std::vector<std::string>{"SAVINGS BANK"}));
    EXPECT_EQ(names(0), (std::vector<std::string>{"SAVINGS BANK"}));
    EXPECT_EQ(names(515), (std::vector<std::string>{"INVESTMENTS"}));
    // 7 is neither 0, 101 nor 515, so it falls to the branch that excludes supergroups. Names are
    // tested one by one here, so further heads in the list do not matter.
    auto other = names(7);
    // Equality with 1 also fails when a head is listed twice.
    auto has = [&](const char* n) { return std::count(other.begin(), other.end(), n) == 1; };
    EXPECT_TRUE(has("INVESTMENTS"));
    EXPECT_TRUE(has("SAVINGS BANK"));
    EXPECT_FALSE(has("SURETY LOANS"));
    EXPECT_FALSE(has("MEMBERS CLASS A"));
}
