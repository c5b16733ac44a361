// Schedule amounts in the day ledger: instalments as far as the issued amount and the receipts
// take them, the whole loan falling due on its recovery-action date, the limit periods of a cash
// credit loan, and the interest start of a cheque-discount loan.
#include "Books.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

constexpr int64_t kSurety = 2020, kMkcc = 2022, kChequeDiscount = 2023, kCash = 100;

struct Schedules : EngineBooks {
    Schedules()
    {
        head(kSurety, 324, 101, "SURETY LOANS");
        head(kMkcc, 319, 101, "MKCC LOANS");
        head(kChequeDiscount, 347, 101, "CHEQUE DISCOUNT");
        for (int64_t a = 3001; a <= 3004; ++a)
            account(a, kSurety, "SL-" + std::to_string(a - 3000));
        account(3005, kMkcc, "KCC-1");
        account(3006, kMkcc, "KCC-2");
        account(3007, kChequeDiscount, "CD-1");
    }

    static std::vector<std::string> due(const status::StatusResult& r)
    {
        std::vector<std::string> out;
        for (const auto& j : r.lastLoan->jlr)
            out.push_back(j.dt.toIso() + "|" + j.dr.toString(2) + "|" + j.rshdldt.toIso());
        return out;
    }
};

}  // namespace

TEST_F(Schedules, InstalmentsTakenAsTheIssuedAmountAndReceiptsGo)
{
    // 10,000 issued, 1,000 due on the first of each month from 01/02/2027, as on 15/03/2027:
    // every instalment up to a month after the as-on date (to 15/04), then the first that the
    // receipts (none) do not cover: 01/02, 01/03, 01/04, 01/05.
    voucher(10, d(2026, 12, 1), 2, {{kSurety, 3001, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    for (int m = 2; m <= 11; ++m)
        instalment(10, kSurety, 3001, d(2027, m, 1), "1000.00");
    auto r = run(3001, d(2027, 3, 15));
    EXPECT_EQ(due(r), (std::vector<std::string>{"2027-02-01|1000.00|2027-02-01",
                                                "2027-03-01|1000.00|2027-03-01",
                                                "2027-04-01|1000.00|2027-04-01",
                                                "2027-05-01|1000.00|2027-05-01"}));
    // 4,000 repaid by 15/03 covers the schedule to 01/05; 01/06 is the first it does not cover.
    voucher(11, d(2027, 3, 1), 1, {{kSurety, 3001, "0", "4000.00"}, {kCash, 0, "4000.00", "0"}});
    r = run(3001, d(2027, 3, 15));
    ASSERT_EQ(due(r).size(), 5u);
    EXPECT_EQ(due(r).back(), "2027-06-01|1000.00|2027-06-01");
    EXPECT_EQ(rowsOf(r.JL, {"dt", "isd", "rvd", "rshdl", "rshdldt"}),
              (std::vector<std::string>{"2026-12-01|10000.00|0.00|0.00|",
                                        "2027-02-01|0.00|0.00|1000.00|2027-02-01",
                                        "2027-03-01|0.00|4000.00|1000.00|2027-03-01",
                                        "2027-03-15|0.00|0.00|0.00|",
                                        "2027-04-01|0.00|0.00|1000.00|2027-04-01",
                                        "2027-05-01|0.00|0.00|1000.00|2027-05-01",
                                        "2027-06-01|0.00|0.00|1000.00|2027-06-01"}));
    // The same receipt as the voucher in hand: its lines leave the ledger, yet the issued and
    // received totals of the schedule count them.
    StatusParams p;
    p.plp = 11;
    r = run(3001, d(2027, 3, 15), "*", p);
    EXPECT_EQ(due(r).size(), 5u);
    EXPECT_EQ(rowsOf(r.JL, {"dt", "rvd"})[2], "2027-03-01|0.00");  // the instalment alone
    EXPECT_EQ(r.lastLoan->jsubv.size(), 2u);
}

TEST_F(Schedules, ScheduleBeyondTheIssuedAmountIsCut)
{
    // 2,500 issued against instalments of 1,000: 1,000, 1,000 and the 500 left.
    voucher(12, d(2026, 5, 1), 2, {{kSurety, 3002, "2500.00", "0"}, {kCash, 0, "0", "2500.00"}});
    for (int m = 6; m <= 9; ++m)
        instalment(12, kSurety, 3002, d(2026, m, 1), "1000.00");
    auto r = run(3002, d(2026, 10, 1));
    EXPECT_EQ(due(r), (std::vector<std::string>{"2026-06-01|1000.00|2026-06-01",
                                                "2026-07-01|1000.00|2026-07-01",
                                                "2026-08-01|500.00|2026-08-01"}));
    EXPECT_EQ(r.LF.at(0, "firstrshdl").toText(), "1000.00");
    // A head without schedules: none of it.
    loanTerms(kSurety, {{"nood", 1}});
    r = run(3002, d(2026, 10, 1));
    EXPECT_TRUE(r.lastLoan->jlr.empty());
    EXPECT_EQ(rowsOf(r.JL, {"dt"}), (std::vector<std::string>{"2026-05-01", "2026-10-01"}));
}

TEST_F(Schedules, WholeLoanOverdueFromTheArbitrationDate)
{
    // 10,000 issued on 01/05/2026, 2,000 due on the first of June to October, arbitration on
    // 10/07/2026, as on 15/07/2026 with nothing repaid. Taken: June, July, August (up to a month
    // after the as-on date) and September (the first not covered); 2,000 issued is left over.
    // From the arbitration date it all falls due: August, September and the 2,000 left move to
    // 10/07 with their own due dates; the ledger row of 10/07 takes the earliest of them.
    s.setGlobal("dfullodfrom", 1);
    loanTerms(3003, {{"issuedt", d(2026, 5, 1)}, {"arbdt", d(2026, 7, 10)},
                     {"decreedt", Date()}});
    voucher(13, d(2026, 5, 1), 2, {{kSurety, 3003, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    for (int m = 6; m <= 10; ++m)
        instalment(13, kSurety, 3003, d(2026, m, 1), "2000.00");
    auto r = run(3003, d(2026, 7, 15));
    EXPECT_EQ(due(r), (std::vector<std::string>{"2026-06-01|2000.00|2026-06-01",
                                                "2026-07-01|2000.00|2026-07-01",
                                                "2026-07-10|2000.00|2026-08-01",
                                                "2026-07-10|2000.00|2026-09-01",
                                                "2026-07-10|2000.00|2026-07-10"}));
    EXPECT_EQ(rowsOf(r.JL, {"dt", "rshdl", "rshdldt"}),
              (std::vector<std::string>{"2026-05-01|0.00|", "2026-06-01|2000.00|2026-06-01",
                                        "2026-07-01|2000.00|2026-07-01",
                                        "2026-07-10|6000.00|2026-07-10", "2026-07-15|0.00|"}));
    // By the decree date instead, which is empty: the schedule as it stands.
    s.setGlobal("dfullodfrom", 2);
    r = run(3003, d(2026, 7, 15));
    EXPECT_EQ(due(r).size(), 4u);
    EXPECT_EQ(r.JL.rowCount(), 6);
}

TEST_F(Schedules, LimitPeriodsOfACashCreditLoan)
{
    // Sanctioned 01/04/2020 (50,000, due 31/03/2021), renewed 15/03/2021 (60,000, due
    // 14/03/2022); 40,000 drawn and 20,000 repaid before the renewal, 30,000 drawn after it; as
    // on 01/06/2021. The renewal before the due date makes the 20,000 repaid fall due on the
    // renewal (due date as sanctioned 31/03/2021); what was drawn since, 70,000 - 20,000 =
    // 50,000, falls due on 14/03/2022.
    s.setGlobal("dbookbfrm", d(2019, 4, 1));
    loanTerms(3005, {{"sancdt", d(2020, 4, 1)}, {"issuedt", d(2020, 4, 1)}});
    limit(3005, d(2021, 3, 15), "60000.00", d(2022, 3, 14));
    limit(3005, d(2020, 4, 1), "50000.00", d(2021, 3, 31));
    voucher(20, d(2020, 5, 1), 2, {{kMkcc, 3005, "40000.00", "0"}, {kCash, 0, "0", "40000.00"}});
    voucher(21, d(2021, 1, 10), 1, {{kMkcc, 3005, "0", "20000.00"}, {kCash, 0, "20000.00", "0"}});
    voucher(22, d(2021, 4, 10), 2, {{kMkcc, 3005, "30000.00", "0"}, {kCash, 0, "0", "30000.00"}});
    auto r = run(3005, d(2021, 6, 1));
    // The limits stand on the first row and on the renewal's row; the calculation pass carries
    // each on to the rows after it up to the as-on date.
    EXPECT_EQ(rowsOf(r.JL, {"dt", "isd", "rvd", "rshdl", "rshdldt", "lmt"}),
              (std::vector<std::string>{
                  "2020-05-01|40000.00|0.00|0.00||50000.00",
                  "2021-01-10|0.00|20000.00|0.00||50000.00",
                  "2021-03-15|0.00|0.00|20000.00|2021-03-31|60000.00",
                  "2021-04-10|30000.00|0.00|0.00||60000.00",
                  "2021-06-01|0.00|0.00|0.00||60000.00",
                  "2022-03-14|0.00|0.00|50000.00|2022-03-14|0.00"}));
    EXPECT_EQ(due(r), (std::vector<std::string>{"2021-03-15|20000.00|2021-03-15",
                                                "2022-03-14|50000.00|2022-03-14"}));
    const auto& periods = r.lastLoan->jrshdlx;
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].nextrdt, d(2021, 3, 15));
    EXPECT_EQ(periods[0].newddt, d(2021, 3, 15));
    EXPECT_EQ(periods[0].newamt, money("20000"));
    EXPECT_EQ(periods[1].nextrdt, d(2022, 3, 14));
    EXPECT_EQ(periods[1].newamt, money("50000"));
    EXPECT_EQ(r.LF.at(0, "cursancdt").toDate(), d(2021, 3, 15));
    EXPECT_EQ(r.LF.at(0, "firstrshdl").toText(), "20000.00");
}

TEST_F(Schedules, LimitLoanWithNothingDrawnOrWithoutSchedules)
{
    // One sanction and nothing drawn: no schedule amount and no limit in the ledger.
    loanTerms(3006, {{"sancdt", d(2026, 4, 1)}});
    limit(3006, d(2026, 4, 1), "50000.00", d(2027, 3, 31));
    auto r = run(3006, d(2026, 6, 1));
    EXPECT_EQ(rowsOf(r.JL, {"dt", "rshdl", "lmt"}),
              (std::vector<std::string>{"2026-06-01|0.00|0.00"}));
    EXPECT_EQ(r.lastLoan->jrshdlx.size(), 1u);
    // A limit loan of a head without schedules has no limit periods, and its sanction date stays.
    voucher(23, d(2026, 4, 5), 2, {{kMkcc, 3006, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    limit(3006, d(2026, 5, 1), "60000.00", d(2027, 4, 30));
    loanTerms(kMkcc, {{"nood", 1}});
    r = run(3006, d(2026, 6, 1));
    EXPECT_TRUE(r.lastLoan->jrshdlx.empty());
    EXPECT_EQ(rowsOf(r.JL, {"dt", "rshdl", "lmt"}),
              (std::vector<std::string>{"2026-04-05|0.00|0.00", "2026-06-01|0.00|0.00"}));
    EXPECT_EQ(r.LF.at(0, "cursancdt").toDate(), d(2026, 4, 1));
}

TEST_F(Schedules, ALimitWithoutADueDateIsLeftOutAndTold)
{
    // KCC-1's first limit has no due date, its renewal has one; the head is computed all the
    // same, KCC-1 on its dated limit, and the call names KCC-1.
    for (int64_t a : {3005, 3006}) {
        loanTerms(a, {{"sancdt", d(2026, 4, 1)}, {"issuedt", d(2026, 4, 1)}});
        voucher(30 + a, d(2026, 4, 5), 2,
                {{kMkcc, a, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    }
    limit(3005, d(2026, 4, 1), "50000.00", Date());
    limit(3005, d(2026, 5, 1), "60000.00", d(2027, 3, 31));
    limit(3006, d(2026, 4, 1), "50000.00", d(2027, 3, 31));
    status::StatusResult r;
    ASSERT_NO_THROW(r = run(kMkcc, d(2026, 6, 1)));
    EXPECT_EQ(r.LF.rowCount(), 2);
    const std::string told =
        "Loan A/c KCC-1: a credit limit without a due date (sanctioned 01/04/2026) is left out "
        "of its schedule. Enter its due date in the limit schedule.";
    EXPECT_EQ(r.notices, std::vector<std::string>{told});
    ASSERT_FALSE(fx.prompter.notes.empty());
    EXPECT_EQ(fx.prompter.notes.back(), told);
    r = run(3005, d(2026, 6, 1));
    ASSERT_EQ(r.lastLoan->jrshdlx.size(), 1u);  // the dated limit alone
    EXPECT_EQ(r.lastLoan->jrshdlx[0].ddt, d(2027, 3, 31));
}

TEST_F(Schedules, ChequeDiscountInterestStart)
{
    // Issued 01/06/2026; the first repayment came by an adjustment voucher (kind 3): no rate
    // before 13/06 (the issue date plus 12 days), and the account's interest and penal rates
    // from 13/06. Repaid by a receipt (kind 1): the rates stand from the issue date.
    loanTerms(3007, {{"issuedt", d(2026, 6, 1)}, {"intrate", money("14.000")},
                     {"pintrate", money("2.000")}, {"uintrate", money("1.000")}});
    voucher(30, d(2026, 6, 1), 2,
            {{kChequeDiscount, 3007, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    voucher(31, d(2026, 6, 20), 3,
            {{kChequeDiscount, 3007, "0", "10000.00"}, {kCash, 0, "10000.00", "0"}});
    const std::vector<std::string> cols = {"dt", "irate", "prate", "urate", "ichange", "pchange",
                                           "uchange", "crvctype"};
    auto r = run(3007, d(2026, 6, 30), "I");
    // (the calculation pass carries the rates on from the rows that set them)
    EXPECT_EQ(rowsOf(r.JL, cols), (std::vector<std::string>{
                                      "2026-06-01|0.000|0.000|0.000|1|1|1|0",
                                      "2026-06-13|14.000|2.000|0.000|1|1|0|0",
                                      "2026-06-20|14.000|2.000|0.000|0|0|0|3",
                                      "2026-06-30|14.000|2.000|0.000|0|0|0|0"}));
    year.execute("UPDATE billmast SET vctype = 1 WHERE lp = 31");
    r = run(3007, d(2026, 6, 30), "I");
    EXPECT_EQ(rowsOf(r.JL, cols), (std::vector<std::string>{
                                      "2026-06-01|14.000|2.000|1.000|1|1|1|0",
                                      "2026-06-20|14.000|2.000|1.000|0|0|0|1",
                                      "2026-06-30|14.000|2.000|1.000|0|0|0|0"}));
    // Not yet repaid: a receipt in hand starts the interest on the issue date too.
    year.execute("DELETE FROM voucher WHERE lp = 31");
    StatusParams p;
    p.pvctype = 1;
    r = run(3007, d(2026, 6, 30), "I", p);
    EXPECT_EQ(r.JL.rowCount(), 2);
    EXPECT_EQ(r.JL.at(0, "irate").toText(), "14.000");
}
