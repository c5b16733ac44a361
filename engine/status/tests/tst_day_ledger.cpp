// The day ledger of a loan: the line pass (rows per date, the days before the books, the heads a
// line acts by), the voucher in hand, the rate rows, the compounding dates, the interest-upto and
// LRS rows, borrowings and the ignore-from date; the container itself and the typed figures.
#include "Books.h"
#include "status/Cursors.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

constexpr int64_t kSurety = 2020, kSubsidy = 2024, kBorrowing = 2030;
constexpr int64_t kCash = 100, kPenal = 605, kInterest = 606, kNotice = 608,
                  kBorrowingInterest = 1100;

struct Ledger : EngineBooks {
    Ledger()
    {
        head(kSurety, 324, 101, "SURETY LOANS");
        head(kSubsidy, 499, 101, "LOAN SUBSIDY");
        schema::insertRow(year, table("acmast"),
                          {{"accode", 5151}, {"groupcode", 515}, {"type", 4},
                           {"account", "BANK BORROWINGS"}, {"mastergrp", 5151},
                           {"supergrp", 515}});
        head(kBorrowing, 5151, 515, "DCC BANK LOANS");
        for (int64_t a = 3001; a <= 3009; ++a)
            account(a, kSurety, "SL-" + std::to_string(a - 3000));
        account(3010, kBorrowing, "BR-1");
    }

    // The fixture loan: carried from before the books by an opening bill (balance 8,000, opening
    // interest 160, penal 20 and notice charges 50 receivable, interest received up to 31/01/2026),
    // eight instalments of 1,000 from 01/01/2026, two receipts, an interest line and a subsidy
    // line after the books begin, and rate amendments.
    void fixtureLoan()
    {
        loanTerms(3001, {{"sancdt", d(2025, 6, 1)}, {"issuedt", d(2025, 6, 1)},
                         {"intrate", money("12.000")}, {"pintrate", money("2.000")},
                         {"emiamt", money("1000.00")}});
        voucher(1, d(2026, 3, 31), 3,
                {{kSurety, 3001, "8000.00", "0"},
                 {kInterest, 3001, "160.00", "0", 1},
                 {kPenal, 3001, "20.00", "0", 1},
                 {kNotice, 3001, "50.00", "0", 1}},
                501, 3001, d(2026, 1, 31));
        for (int m = 1; m <= 8; ++m)
            instalment(1, kSurety, 3001, d(2026, m, 1), "1000.00");
        voucher(2, d(2026, 4, 20), 1,
                {{kCash, 0, "2240.00", "0"},
                 {kSurety, 3001, "0", "2000.00"},
                 {kInterest, 3001, "0", "240.00", 0, d(2026, 4, 20), "0.40"}});
        voucher(3, d(2026, 6, 10), 1,
                {{kCash, 0, "1115.00", "0"},
                 {kSurety, 3001, "0", "1000.00"},
                 {kInterest, 3001, "0", "100.00", 0, d(2026, 6, 10)},
                 {kPenal, 3001, "0", "15.00"}});
        voucher(4, d(2026, 7, 20), 1, {{kCash, 0, "50.00", "0"}, {kInterest, 3001, "0", "50.00"}});
        voucher(5, d(2026, 7, 25), 3,
                {{kSubsidy, 3001, "0", "500.00"}, {kCash, 0, "500.00", "0"}});
        amendment(1, 3001, 0, d(2026, 5, 1), "11.500");
        amendment(2, 3001, 1, d(2026, 7, 1), "3.000");
        amendment(3, 3001, 0, d(2025, 1, 1), "14.000");  // before the sanction: not used
    }

    static std::vector<std::string> ledger(const status::StatusResult& r,
                                           const std::vector<std::string>& cols)
    {
        return rowsOf(r.JL, cols);
    }
};

const std::vector<std::string> kMain = {"dt",      "isd",     "rvd",       "rshdl",
                                        "rshdldt", "rvdints", "addints",   "roundints",
                                        "pintrvd", "intdt",   "vointdt",   "subcr",
                                        "datarow"};
const std::vector<std::string> kRates = {"dt",      "irate",   "prate",   "rrate",  "urate",
                                         "ichange", "pchange", "rchange", "uchange"};

}  // namespace

TEST_F(Ledger, FixtureLoanRowByRow)
{
    fixtureLoan();
    auto r = run(3001, d(2026, 8, 15));
    // The day before the books: the opening bill (8,000 issued; 160 + 20 receivable interest; the
    // 20 penal lowers pintrvd) and the instalments of January, February and March
    // (1,000 each, due from 01/01/2026). Each later instalment on its own date.
    EXPECT_EQ(ledger(r, kMain), (std::vector<std::string>{
        "2026-03-31|8000.00|0.00|3000.00|2026-01-01|0.00|180.00|0.00|-20.00|||0.00|1",
        "2026-04-01|0.00|0.00|1000.00|2026-04-01|0.00|0.00|0.00|0.00|||0.00|1",
        "2026-04-20|0.00|2000.00|0.00||240.00|0.00|0.40|0.00|2026-04-20|2026-04-20|0.00|1",
        "2026-05-01|0.00|0.00|1000.00|2026-05-01|0.00|0.00|0.00|0.00|||0.00|1",
        "2026-06-01|0.00|0.00|1000.00|2026-06-01|0.00|0.00|0.00|0.00|||0.00|1",
        "2026-06-10|0.00|1000.00|0.00||115.00|0.00|0.00|15.00|2026-06-10|2026-06-10|0.00|1",
        "2026-07-01|0.00|0.00|1000.00|2026-07-01|0.00|0.00|0.00|0.00|||0.00|1",
        "2026-07-20|0.00|0.00|0.00||50.00|0.00|0.00|0.00|||0.00|1",
        "2026-07-25|0.00|0.00|0.00||0.00|0.00|0.00|0.00|||500.00|1",
        "2026-08-01|0.00|0.00|1000.00|2026-08-01|0.00|0.00|0.00|0.00|||0.00|1",
        "2026-08-15|0.00|0.00|0.00||0.00|0.00|0.00|0.00|||0.00|1"}));
    // The account's rates on the first row; the two amendments on the rows of their dates
    // (the change flags); the calculation pass carries them on to the as-on date.
    EXPECT_EQ(ledger(r, kRates), (std::vector<std::string>{
        "2026-03-31|12.000|2.000|0.000|0.000|1|1|1|1",
        "2026-04-01|12.000|2.000|0.000|0.000|0|0|0|0",
        "2026-04-20|12.000|2.000|0.000|0.000|0|0|0|0",
        "2026-05-01|11.500|2.000|0.000|0.000|1|0|0|0",
        "2026-06-01|11.500|2.000|0.000|0.000|0|0|0|0",
        "2026-06-10|11.500|2.000|0.000|0.000|0|0|0|0",
        "2026-07-01|11.500|3.000|0.000|0.000|0|1|0|0",
        "2026-07-20|11.500|3.000|0.000|0.000|0|0|0|0",
        "2026-07-25|11.500|3.000|0.000|0.000|0|0|0|0",
        "2026-08-01|11.500|3.000|0.000|0.000|0|0|0|0",
        "2026-08-15|11.500|3.000|0.000|0.000|0|0|0|0"}));
    const auto& a = *r.lastLoan;
    ASSERT_EQ(a.jlr.size(), 8u);
    for (int m = 1; m <= 8; ++m) {
        EXPECT_EQ(a.jlr[size_t(m - 1)].dt, d(2026, m, 1));
        EXPECT_EQ(a.jlr[size_t(m - 1)].rshdldt, d(2026, m, 1));
        EXPECT_EQ(a.jlr[size_t(m - 1)].dr, money("1000"));
    }
    ASSERT_EQ(a.jlothr.size(), 1u);  // the notice charges, on the day before the books
    EXPECT_EQ(a.jlothr[0].othercode, kNotice);
    EXPECT_EQ(a.jlothr[0].dt, d(2026, 3, 31));
    EXPECT_EQ(a.jlothr[0].dr, money("50"));
    EXPECT_EQ(a.jlothr[0].elink, 1);
    EXPECT_EQ(a.jlothr[0].account, "NOTICE CHARGES");
    EXPECT_EQ(a.jsubv.size(), 11u);  // every line of the account, memo lines included
    // The first schedule amount placed: January's, before February's joined it on its row.
    EXPECT_EQ(a.values.mfirstrshdl, money("1000"));
    EXPECT_EQ(r.LF.at(0, "firstrshdl").toText(), "1000.00");
    EXPECT_EQ(r.LF.at(0, "emiamt").toText(), "1000.00");
    EXPECT_TRUE(a.values.mopintentryfound);  // the opening bill, under either system
}

TEST_F(Ledger, OtherDuesWithoutInterest)
{
    fixtureLoan();
    // Lines on 606, 605 and the subsidy head act only when interest is asked: with "3" the dates
    // that have nothing else (20/07, 25/07) leave no row and no other-due line.
    auto r = run(3001, d(2026, 8, 15), "3");
    EXPECT_EQ(ledger(r, {"dt", "isd", "rvd", "rvdints", "addints", "pintrvd", "irate"}),
              (std::vector<std::string>{
                  "2026-03-31|8000.00|0.00|0.00|0.00|0.00|0.000",
                  "2026-04-01|0.00|0.00|0.00|0.00|0.00|0.000",
                  "2026-04-20|0.00|2000.00|0.00|0.00|0.00|0.000",
                  "2026-05-01|0.00|0.00|0.00|0.00|0.00|0.000",
                  "2026-06-01|0.00|0.00|0.00|0.00|0.00|0.000",
                  "2026-06-10|0.00|1000.00|0.00|0.00|0.00|0.000",
                  "2026-07-01|0.00|0.00|0.00|0.00|0.00|0.000",
                  "2026-08-01|0.00|0.00|0.00|0.00|0.00|0.000",
                  "2026-08-15|0.00|0.00|0.00|0.00|0.00|0.000"}));
    ASSERT_EQ(r.lastLoan->jlothr.size(), 1u);
    // Interest without other dues: no other-due lines at all.
    r = run(3001, d(2026, 8, 15), "I");
    EXPECT_TRUE(r.lastLoan->jlothr.empty());
    EXPECT_EQ(r.JL.rowCount(), 11);
    // Neither: only the lines on the loan's own head are read.
    r = run(3001, d(2026, 8, 15), "X");
    EXPECT_EQ(r.lastLoan->jsubv.size(), 3u);
}

TEST_F(Ledger, VoucherInHandIsLeftOut)
{
    fixtureLoan();
    StatusParams p;
    p.plp = 3;  // the stored receipt of 10/06/2026
    auto r = run(3001, d(2026, 8, 15), "*", p);
    EXPECT_EQ(r.JL.rowCount(), 10);
    for (int k = 0; k < r.JL.rowCount(); ++k)
        EXPECT_NE(r.JL.at(k, "dt").toDate(), d(2026, 6, 10));
    EXPECT_EQ(r.lastLoan->jsubv.size(), 11u);  // the line set still holds its lines
    // An id without a stored header leaves every line in.
    p.plp = 999;
    r = run(3001, d(2026, 8, 15), "*", p);
    EXPECT_EQ(r.JL.rowCount(), 11);
}

TEST_F(Ledger, LinesBeforeTheBooksKeepOneRowPerDate)
{
    // Lines of 10/03 and 20/03 with the books beginning on 01/04/2026: two rows dated 31/03; an
    // instalment due on 01/02/2026 goes to the first of them.
    voucher(10, d(2026, 3, 10), 2, {{kSurety, 3002, "5000.00", "0"}, {kCash, 0, "0", "5000.00"}});
    voucher(11, d(2026, 3, 20), 1, {{kSurety, 3002, "0", "500.00"}, {kCash, 0, "500.00", "0"}});
    instalment(10, kSurety, 3002, d(2026, 2, 1), "1000.00");
    instalment(10, kSurety, 3002, d(2026, 5, 1), "1000.00");
    auto r = run(3002, d(2026, 6, 30));
    EXPECT_EQ(ledger(r, {"dt", "isd", "rvd", "rshdl", "rshdldt"}),
              (std::vector<std::string>{"2026-03-31|5000.00|0.00|1000.00|2026-02-01",
                                        "2026-03-31|0.00|500.00|0.00|",
                                        "2026-05-01|0.00|0.00|1000.00|2026-05-01",
                                        "2026-06-30|0.00|0.00|0.00|"}));
}

TEST_F(Ledger, RateAmendments)
{
    loanTerms(3003, {{"sancdt", d(2026, 4, 15)}, {"issuedt", d(2026, 5, 1)},
                     {"intrate", money("10.000")}});
    voucher(20, d(2026, 5, 1), 2, {{kSurety, 3003, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    amendment(5, 3003, 0, d(2026, 4, 20), "11.000");   // after the sanction, before the first row
    amendment(6, 3003, 0, d(2026, 4, 10), "13.000");   // before the sanction: not used
    amendment(8, 3003, 0, d(2026, 6, 1), "12.500");    // of one date the higher id prevails
    amendment(7, 3003, 0, d(2026, 6, 1), "12.000");
    amendment(9, 3003, 2, d(2026, 7, 1), "1.000");
    amendment(10, 3003, 3, d(2026, 7, 1), "4.000");
    amendment(11, 3003, 7, d(2026, 8, 1), "9.000");    // another type: the row, no rate
    amendment(12, 3003, 0, d(2026, 12, 1), "9.000");   // after the as-on date: its row too
    auto r = run(3003, d(2026, 9, 30), "I");
    // The change flags mark the rows the amendments put their rates on; the calculation pass
    // carries each rate on to the rows after it up to the as-on date.
    EXPECT_EQ(ledger(r, kRates), (std::vector<std::string>{
        "2026-05-01|11.000|0.000|0.000|0.000|1|1|1|1",
        "2026-06-01|12.500|0.000|0.000|0.000|1|0|0|0",
        "2026-07-01|12.500|0.000|1.000|4.000|0|0|1|1",
        "2026-08-01|12.500|0.000|1.000|4.000|0|0|0|0",
        "2026-09-30|12.500|0.000|1.000|4.000|0|0|0|0",
        "2026-12-01|9.000|0.000|0.000|0.000|1|0|0|0"}));
    // Without interest asked there are no rate rows.
    r = run(3003, d(2026, 9, 30), "3");
    EXPECT_EQ(r.JL.rowCount(), 2);
}

TEST_F(Ledger, CompoundingDates)
{
    // Issued on 31/01/2026 (a month end), as on 15/08/2026: 30/04, 31/07 and 15/08 are marked;
    // these dates are not moved to the day before the books.
    loanTerms(3004, {{"issuedt", d(2026, 1, 31)}, {"inttype", 1503}, {"intrate", money("12")}});
    voucher(21, d(2026, 1, 31), 2, {{kSurety, 3004, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    auto r = run(3004, d(2026, 8, 15), "I");
    EXPECT_EQ(ledger(r, {"dt", "isd", "cintflag", "datarow"}),
              (std::vector<std::string>{"2026-03-31|10000.00|0|1", "2026-04-30|0.00|1|1",
                                        "2026-07-31|0.00|1|1", "2026-08-15|0.00|1|1"}));
    // A simple-interest loan has no compounding rows; nor has a compound loan without interest
    // asked.
    r = run(3004, d(2026, 8, 15), "3");
    EXPECT_EQ(r.JL.rowCount(), 2);
}

TEST_F(Ledger, InterestUptoAndLrsRows)
{
    voucher(22, d(2026, 6, 1), 2, {{kSurety, 3005, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    StatusParams p;
    p.pcalintupto = d(2026, 9, 10);
    // Not date-wise: the interest-upto date puts no row.
    auto r = run(3005, d(2026, 8, 31), "*", p);
    EXPECT_EQ(ledger(r, {"dt"}), (std::vector<std::string>{"2026-06-01", "2026-08-31"}));
    // Date-wise with interest asked: a row on the interest-upto date, though nothing happens.
    s.setGlobal("dintdtwise", 1);
    r = run(3005, d(2026, 8, 31), "*", p);
    EXPECT_EQ(ledger(r, {"dt"}),
              (std::vector<std::string>{"2026-06-01", "2026-08-31", "2026-09-10"}));
    s.setGlobal("dintdtwise", 0);
    // LRS from 01/05: rows on the first day of the year and on 01/05.
    StatusParams lrs;
    lrs.pdcbfdt = d(2026, 5, 1);
    r = run(3005, d(2026, 8, 31), "LRS", lrs);
    EXPECT_EQ(ledger(r, {"dt", "datarow"}),
              (std::vector<std::string>{"2026-04-01|1", "2026-05-01|1", "2026-06-01|1",
                                        "2026-08-31|1"}));
    // Without a from-date no row with an empty date is made.
    r = run(3005, d(2026, 8, 31), "LRS");
    EXPECT_EQ(ledger(r, {"dt"}),
              (std::vector<std::string>{"2026-04-01", "2026-06-01", "2026-08-31"}));
}

TEST_F(Ledger, BorrowingsReadReversed)
{
    // A borrowing: the credit of the amount borrowed is its "issue", the debit of a repayment its
    // "receipt", and the interest paid (a debit on 1100) interest received.
    voucher(30, d(2026, 5, 1), 1,
            {{kCash, 0, "50000.00", "0"}, {kBorrowing, 3010, "0", "50000.00"}});
    voucher(31, d(2026, 8, 1), 2,
            {{kBorrowing, 3010, "5000.00", "0"}, {kBorrowingInterest, 3010, "400.00", "0"},
             {kCash, 0, "0", "5400.00"}});
    auto r = run(3010, d(2026, 8, 31));
    EXPECT_EQ(ledger(r, {"dt", "isd", "rvd", "rvdints", "addints"}),
              (std::vector<std::string>{"2026-05-01|50000.00|0.00|0.00|0.00",
                                        "2026-08-01|0.00|5000.00|400.00|0.00",
                                        "2026-08-31|0.00|0.00|0.00|0.00"}));
    EXPECT_EQ(r.LF.at(0, "accode").toInt(), 3010);
}

TEST_F(Ledger, LinesFromTheIgnoreDateOnAreLeftOut)
{
    voucher(40, d(2026, 5, 1), 2, {{kSurety, 3006, "5000.00", "0"}, {kCash, 0, "0", "5000.00"}});
    voucher(41, d(2026, 7, 1), 1, {{kSurety, 3006, "0", "1000.00"}, {kCash, 0, "1000.00", "0"}});
    voucher(42, d(2026, 9, 1), 1, {{kSurety, 3006, "0", "1000.00"}, {kCash, 0, "1000.00", "0"}});
    StatusParams p;
    p.pignoretranfdt = d(2026, 7, 1);
    auto r = run(3006, d(2026, 9, 30), "*", p);
    EXPECT_EQ(ledger(r, {"dt", "isd", "rvd"}),
              (std::vector<std::string>{"2026-05-01|5000.00|0.00", "2026-09-30|0.00|0.00"}));
    EXPECT_EQ(r.lastLoan->jsubv.size(), 1u);
}

TEST_F(Ledger, LinesOnHeadsMissingFromTheRegisterAreOtherDues)
{
    voucher(43, d(2026, 5, 1), 3, {{7777, 3007, "75.00", "0"}, {kCash, 0, "0", "75.00"}});
    auto r = run(3007, d(2026, 5, 31));
    ASSERT_EQ(r.lastLoan->jlothr.size(), 1u);
    EXPECT_EQ(r.lastLoan->jlothr[0].othercode, 7777);
    EXPECT_EQ(r.lastLoan->jlothr[0].account, "");
    EXPECT_EQ(r.lastLoan->jsubv[0].mastergrp, 0);
    EXPECT_EQ(ledger(r, {"dt"}), (std::vector<std::string>{"2026-05-31"}));  // no row of its own
}

// The container itself: rows added out of date order and across its storage blocks keep their
// references, removal keeps the rest in date order with their figures, and a cleared ledger
// hands out blank rows again.
TEST(DayLedgerRows, AddFindRemoveAndReuse)
{
    status::DayLedger jl;
    const Date first(2026, 4, 1);
    status::LedgerRow& late = jl.place(first.addDays(500));
    late.isd = Decimal::fromString("7.25");
    for (int k = 0; k < 150; ++k)
        jl.at(jl.add(first.addDays(k), k % 3 == 0 ? 0 : 1)).rvd = Decimal(k);
    EXPECT_EQ(late.isd, Decimal::fromString("7.25"));  // still the same row
    ASSERT_EQ(jl.size(), 151);
    EXPECT_EQ(jl.at(150).dt, first.addDays(500));
    EXPECT_EQ(jl.find(first.addDays(30)), 30);
    EXPECT_EQ(jl.firstStored()->dt, first.addDays(500));

    jl.removeIf([](const status::LedgerRow& r) { return r.datarow == 0; });
    ASSERT_EQ(jl.size(), 101);  // 50 of the 150 dropped
    for (int k = 0; k + 1 < jl.size(); ++k) {
        EXPECT_LT(jl.at(k).dt, jl.at(k + 1).dt);
        EXPECT_EQ(jl.at(k).rvd, Decimal(first.daysTo(jl.at(k).dt)));
    }
    EXPECT_EQ(jl.at(100).isd, Decimal::fromString("7.25"));
    EXPECT_EQ(jl.firstStored()->dt, first.addDays(1));  // stored in date order after removal
    EXPECT_EQ(jl.find(first.addDays(30)), -1);
    EXPECT_EQ(jl.find(first.addDays(31)), 20);

    jl.clear();
    EXPECT_TRUE(jl.empty());
    EXPECT_EQ(jl.firstStored(), nullptr);
    status::LedgerRow& fresh = jl.place(first);
    EXPECT_TRUE(fresh.rvd.isZero());
    EXPECT_TRUE(fresh.isd.isZero());
    EXPECT_EQ(fresh.datarow, 1);
}

// A caller reading the typed figures gets the rows the cursors would hold, and no cursor rows.
TEST_F(Ledger, TypedFiguresAreTheCursorRows)
{
    fixtureLoan();
    StatusParams p;
    p.prbtdetail = true;
    p.potrduedetail = true;
    auto withCursors = run(3001, d(2026, 8, 15), "*", p);
    p.cursors = false;
    auto typed = run(3001, d(2026, 8, 15), "*", p);
    for (const char* name : {"LF", "LFO", "LFRBT", "JL", "DF"})
        EXPECT_TRUE(typed.cursor(name).empty()) << name;
    db::Cursor lf = status::emptyCursor("LF"), lfo = status::emptyCursor("LFO"),
               lfrbt = status::emptyCursor("LFRBT"), jl = status::emptyCursor("JL");
    for (const auto& f : typed.loans)
        status::append(lf, f);
    for (const auto& f : typed.otherDues)
        status::append(lfo, f);
    for (const auto& f : typed.rebates)
        status::append(lfrbt, f);
    status::append(jl, typed.lastLoan->JL);
    ASSERT_EQ(lf.rowCount(), 1);
    EXPECT_EQ(lf.rows(), withCursors.LF.rows());
    EXPECT_EQ(lfo.rows(), withCursors.LFO.rows());
    EXPECT_EQ(lfrbt.rows(), withCursors.LFRBT.rows());
    EXPECT_EQ(jl.rows(), withCursors.JL.rows());
    EXPECT_GT(jl.rowCount(), 5);
}
