// The minimum-balance penalty: the dialog's checks, who is charged (opened before the period,
// open, below the minimum at the close of the from-date or on a later day), once an account,
// in the order of the two groups, over a few hundred accounts, and a cancel.
#include "PeriodicBooks.h"

#include "periodic/MinBalPenalty.h"

using namespace vemora;
using namespace vemora::periodic;
using namespace vemora::periodic::test;

namespace {

struct Penalty : PeriodicBooks {
    PenaltyRun run()
    {
        PenaltyRun r;
        r.head = kSavingsHead;
        r.minimum = money("500.00");
        r.penalty = money("25.00");
        r.from = d(2026, 6, 1);
        r.to = d(2026, 6, 30);
        return r;
    }
    void withdraw(int64_t acno, Date dt, const char* amount)
    {
        voucher(nextLp++, dt, 2, {{kSavingsHead, acno, amount, "0"}, {kCashHead, 0, "0", amount}});
    }
    void pay(int64_t acno, Date dt, const char* amount)
    {
        voucher(nextLp++, dt, 1, {{kCashHead, 0, amount, "0"}, {kSavingsHead, acno, "0", amount}});
    }
};

}  // namespace

TEST_F(Penalty, TheChecksInTheirOrder)
{
    struct Case {
        const char* what;
        std::function<void(PenaltyRun&)> change;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no head", [](PenaltyRun& r) { r.head = 0; }, "Account Head Should not be blank"},
        {"no minimum", [](PenaltyRun& r) { r.minimum = zero(); r.penalty = zero(); },
         "Minimum Balance should not be Blank"},
        {"no penalty", [](PenaltyRun& r) { r.penalty = zero(); },
         "Penal Value should  not be Blank"},
        {"no from-date", [](PenaltyRun& r) { r.from = {}; }, "Date Should not be blanck"},
        {"no to-date", [](PenaltyRun& r) { r.to = {}; }, "Date Should not be blanck"},
        {"from after to", [](PenaltyRun& r) { r.from = d(2026, 7, 1); },
         "From Date Should be Lesser than To Date"},
    };
    for (const auto& c : cases) {
        PenaltyRun r = run();
        c.change(r);
        EXPECT_EQ(penaltyRefusal(r).value_or(""), c.message) << c.what;
        EXPECT_TRUE(penalforsbminbal(s, r).lines.empty()) << c.what;
    }
    EXPECT_FALSE(penaltyRefusal(run()));
}

TEST_F(Penalty, WhoIsChargedAndInWhatOrder)
{
    deposit(3001, kSavingsHead, d(2026, 4, 1), "1000.00");  // falls below on 10/06 and 20/06
    withdraw(3001, d(2026, 6, 10), "600.00");
    pay(3001, d(2026, 6, 15), "600.00");
    withdraw(3001, d(2026, 6, 20), "700.00");
    deposit(3002, kSavingsHead, d(2026, 4, 1), "400.00");  // below at the close of 01/06
    pay(3002, d(2026, 6, 5), "1000.00");
    deposit(3003, kSavingsHead, d(2026, 4, 1), "1000.00");  // below only on 01/06 itself...
    withdraw(3003, d(2026, 6, 1), "300.00");                // ... 700 at its close: never
    deposit(3004, kSavingsHead, d(2026, 6, 1), "100.00");   // opened on the from-date
    deposit(3005, kSavingsHead, d(2026, 4, 1), "100.00");   // closed
    year.execute("UPDATE acmast SET cllp = 99 WHERE accode = 3005");
    deposit(3006, kSavingsHead, d(2026, 4, 1), "800.00");   // falls below on 25/06
    withdraw(3006, d(2026, 6, 25), "301.00");
    deposit(3007, kSavingsHead, d(2026, 4, 1), "800.00");   // below only after the period
    withdraw(3007, d(2026, 7, 1), "700.00");
    deposit(3008, kSavingsHead, d(2026, 4, 1), "800.00");   // a debit and a credit the same day
    withdraw(3008, d(2026, 6, 12), "700.00");
    pay(3008, d(2026, 6, 12), "700.00");
    auto r = penalforsbminbal(s, run());
    EXPECT_EQ(text(r.lines), (std::vector<std::string>{"2040|2040|3002|25.00|0.00||",
                                                       "2040|2040|3001|25.00|0.00||",
                                                       "2040|2040|3006|25.00|0.00||"}));
}

TEST_F(Penalty, AFewHundredAccountsAndACancel)
{
    // every third of 300 accounts falls below the minimum on 15/06
    for (int k = 0; k < 300; ++k) {
        deposit(10000 + k, kSavingsHead, d(2026, 4, 1), "600.00");
        if (k % 3 == 0)
            withdraw(10000 + k, d(2026, 6, 15), "200.00");
    }
    auto r = penalforsbminbal(s, run());
    ASSERT_EQ(r.lines.size(), 100u);
    EXPECT_EQ(sumDr(r.lines), money("2500.00"));
    EXPECT_EQ(text(r.lines).back(), "2040|2040|10297|25.00|0.00||");
    std::vector<int64_t> seen;
    r = penalforsbminbal(s, run(), [&](int64_t done, int64_t total) {
        EXPECT_EQ(total, 300);
        seen.push_back(done);
        return done < 120;
    });
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(seen.back(), 120);
}
