// The status engine as on one date: one loan with 700 days of daily history (one posted line a
// day, a monthly schedule and two rate amendments), and a head of 10,000 loans with a year of
// monthly receipts each, computed in one call. The books are made once, on the engine that
// VEMORA_TEST_ENGINE names (SQLite by default); the time per loan is reported as a counter.
#include "status/Status.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace vemora;

namespace {

constexpr int64_t kHeadOne = 2020, kHeadMany = 2021, kCash = 100, kInterest = 606;
// The monthly loans take codes 10001 to 20000, clear of the daily loan and of the heads.
constexpr int64_t kDailyLoan = 3001, kFirstLoan = 10001;
constexpr int kLoans = 10000, kDays = 700;
const Date kBooksFrom(2024, 4, 1), kStart(2024, 5, 1);
// 700 days after 1 May 2024 is 1 April 2026. It is initialised from kStart, so it has to stay
// below it.
const Date kAsOn = kStart.addDays(kDays);

// The references s and y point into fx, so fx must stay the first member.
struct Books {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& y = s.year();
    int64_t lp = 0;

    Books()
    {
        // Set before check() makes the first call into the status engine.
        s.setGlobal("dbookbfrm", kBooksFrom);
        // One transaction holds all the inserts, which spares a commit for each of several hundred
        // thousand rows.
        db::Transaction tx(y);
        for (int64_t head : {kHeadOne, kHeadMany})
            y.execute("INSERT INTO acmast (accode, groupcode, type, account, mastergrp, "
                      "supergrp, hassubac, balsheet) VALUES (?, 324, 2, ?, 324, 101, 1, 1)",
                      {head, "SURETY LOANS " + std::to_string(head)});
        dailyLoan();
        for (int i = 0; i < kLoans; ++i)
            monthlyLoan(kFirstLoan + i, i);
        tx.commit();
        // Runs after the commit because PostgreSQL refuses VACUUM inside a transaction block. Both
        // forms refresh the planner's statistics after the bulk fill.
        y.script(y.engine() == db::Engine::Postgres ? "VACUUM ANALYZE" : "ANALYZE");
        check();
    }

    // Adds the account under its head together with its loan row; the issue date also serves as
    // the sanction date. Amounts are whole paise, so 12000000 is 120,000.00.
    void account(int64_t code, int64_t head, int n, Date issued, int64_t amountPaise)
    {
        y.execute("INSERT INTO acmast (accode, groupcode, type, account) VALUES (?, ?, 3, ?)",
                  {code, head, "SL-" + std::to_string(n)});
        y.execute("INSERT INTO loan (accode, sancdt, issuedt, intrate, pintrate, sancamt) "
                  "VALUES (?, ?, ?, 12000, 2000, ?)",
                  {code, issued, issued, amountPaise});
    }
    // One posted line of the loan and its cash line, as one voucher.
    void post(int64_t acno, int64_t head, Date dt, int64_t dr, int64_t cr, Date intdt = {})
    {
        // post and instalment share this counter, so no two vouchers or schedule rows get the same
        // lp.
        ++lp;
        // The account line carries acno. The cash line below swaps debit and credit so the voucher
        // balances, and leaves acno out, so a read by acno does not meet it. A receipt of 100000
        // credits the loan and debits cash by 100000.
        y.execute("INSERT INTO voucher (lp, id, dt, accode, achead, acno, dr, cr, elink, intdt) "
                  "VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0, ?)",
                  {lp, dt, head, acno ? head : 0, acno, dr, cr, intdt});
        y.execute("INSERT INTO voucher (lp, id, dt, accode, dr, cr, elink) "
                  "VALUES (?, 2, ?, ?, ?, ?, 0)",
                  {lp, dt, kCash, cr, dr});
    }
    // A schedule row stands alone, with no cash line against it, and elink 3 tells it from the
    // posted lines, which have 0.
    void instalment(int64_t acno, int64_t head, Date due, int64_t paise)
    {
        ++lp;
        y.execute("INSERT INTO voucher (lp, id, dt, accode, achead, acno, dr, elink) "
                  "VALUES (?, 1, ?, ?, ?, ?, ?, 3)",
                  {lp, due, head, head, acno, paise});
    }

    void dailyLoan()
    {
        account(kDailyLoan, kHeadOne, 1, kStart, 100000000);
        post(kDailyLoan, kHeadOne, kStart, 100000000, 0);
        // 24 instalments of 4166667 come to 100000008, 8 paise above the amount lent. The 23rd
        // falls due on the as-on date itself and the 24th a month after it.
        for (int m = 1; m <= 24; ++m)
            instalment(kDailyLoan, kHeadOne, kStart.addMonths(m), 4166667);
        // Days 1 to 699 get one receipt each: 350 odd days credit the loan's head and 349 even
        // days the interest head. With the issue line that makes 700 lines on the account, the
        // least number of ledger rows check() accepts.
        for (int day = 1; day < kDays; ++day) {
            Date dt = kStart.addDays(day);
            if (day % 2)
                post(kDailyLoan, kHeadOne, dt, 0, 100000);
            else
                post(kDailyLoan, kInterest, dt, 0, 30000, dt);
        }
        // Both amendments fall inside the 700 days of history, on days 200 and 400.
        y.execute("INSERT INTO inttran (id, accode, type, dt, intrate) VALUES "
                  "(1, ?, 0, ?, 11500), (2, ?, 1, ?, 3000)",
                  {kDailyLoan, kStart.addDays(200), kDailyLoan, kStart.addDays(400)});
    }

    void monthlyLoan(int64_t code, int i)
    {
        // Issue dates spread over 300 days, the latest being 24 February 2025. Its twelfth
        // instalment is due a year later, still before the as-on date, so the whole schedule of
        // each loan has fallen due.
        Date issued = kStart.addDays(i % 300);
        account(code, kHeadMany, i + 1, issued, 12000000);
        post(code, kHeadMany, issued, 12000000, 0);
        for (int m = 1; m <= 12; ++m) {
            Date due = issued.addMonths(m);
            instalment(code, kHeadMany, due, 1000000);
            // Loans pay 10, 11 or 12 of their 12 instalments by turns. Loan 0 is left two short,
            // or 2000000 paise, loan 1 one short, and loan 2 has paid in full.
            if (m <= 10 + i % 3) {
                post(code, kHeadMany, due, 0, 1000000);
                post(code, kInterest, due, 0, 120000, due);
            }
        }
    }

    // The code may be one loan or a head, which covers all the loans under it. With cursors false
    // the figures come back in the typed members and LF stays empty, as check() confirms.
    status::StatusResult run(int64_t code, bool cursors = true)
    {
        status::StatusParams p;
        p.paccode = code;
        p.pdt = kAsOn;
        p.cursors = cursors;
        return status::status(s, p);
    }

    // The reference: the accounts' posted lines and schedule rows read into memory, as the
    // engine reads them, and nothing computed.
    int64_t plainRead(int64_t head, int64_t acno)
    {
        // A non-zero acno reads that account alone and leaves head unused. Zero reaches the lines
        // through acmast, by the accounts grouped under head.
        auto q = y.prepare(acno
                               ? "SELECT acno, lp, id, dt, accode, elink, dr, cr, roundints, "
                                 "vrbtdue, vrbtadj, intdt FROM voucher WHERE acno = ? "
                                 "AND elink IN (0, 1, 3)"
                               : "SELECT v.acno, v.lp, v.id, v.dt, v.accode, v.elink, v.dr, "
                                 "v.cr, v.roundints, v.vrbtdue, v.vrbtadj, v.intdt FROM acmast a "
                                 "JOIN voucher v ON v.acno = a.accode WHERE a.groupcode = ? "
                                 "AND v.elink IN (0, 1, 3)");
        q.bind(1, acno ? acno : head);
        int64_t sum = 0;
        while (q.next()) {
            // Adding up the columns makes the loop fetch each value; the two dates, columns 3 and
            // 11, are read below. The sum has no meaning beyond giving the caller a result to hold
            // on to.
            sum += q.integer(0) + q.integer(1) + q.integer(2) + q.integer(4) + q.integer(5)
                + q.integer(6) + q.integer(7) + q.integer(8) + q.integer(9) + q.integer(10);
            sum += q.date(3).isEmpty() + q.date(11).isEmpty();
        }
        return sum;
    }

    // Proves before any timing that the engine found the books as made; a benchmark over an empty
    // or partial result would look fast. A mismatch aborts the run.
    void check()
    {
        auto one = run(kDailyLoan);
        auto many = run(kHeadMany);
        auto typed = run(kHeadMany, false);
        if (one.JL.rowCount() < kDays || many.LF.rowCount() != kLoans
            || typed.loans.size() != size_t(kLoans) || typed.LF.rowCount() != 0) {
            std::fprintf(stderr, "unexpected ledger: %d rows, %d loans\n", one.JL.rowCount(),
                         many.LF.rowCount());
            std::abort();
        }
        std::fprintf(stderr, "daily loan: %d ledger rows; head: %d loans\n", one.JL.rowCount(),
                     many.LF.rowCount());
        // EXPLAIN QUERY PLAN is SQLite's own syntax. Its fourth column holds the readable step,
        // printed so that a reader can see whether an index serves the line read.
        if (y.engine() == db::Engine::Sqlite) {
            auto plan = y.query("EXPLAIN QUERY PLAN SELECT acno, lp, id, dt, accode, elink, dr, "
                                "cr, roundints, vrbtdue, vrbtadj, intdt FROM voucher WHERE acno "
                                "IN (?, ?) AND elink IN (0, 1, 3)",
                                {kDailyLoan, kFirstLoan});
            for (int r = 0; r < plan.rowCount(); ++r)
                std::fprintf(stderr, "line read: %s\n", plan.at(r, 3).toText().c_str());
        }
    }

    static Books& get()
    {
        // Built by the first benchmark that asks, ahead of its timed loop, and shared by those
        // that follow. They only read the books, so their order does not matter.
        static Books books;
        return books;
    }
};

void BM_status_one_loan_700_days(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.run(kDailyLoan).JL.rowCount());
}
BENCHMARK(BM_status_one_loan_700_days)->Unit(benchmark::kMicrosecond);

void BM_status_head_of_10000_loans(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.run(kHeadMany).LF.rowCount());
    // Rate and invert together give time per loan: a call of 50 ms over 10,000 loans shows as 5
    // microseconds.
    st.counters["per_loan"] = benchmark::Counter(double(kLoans) * double(st.iterations()),
                                                 benchmark::Counter::kIsRate
                                                     | benchmark::Counter::kInvert);
}
BENCHMARK(BM_status_head_of_10000_loans)->Unit(benchmark::kMillisecond);

// A caller that reads the typed figures: no result cursors are filled.
void BM_status_one_loan_700_days_typed(benchmark::State& st)
{
    // Same loan as the cursor benchmark above, but the ledger is taken from the typed lastLoan, so
    // the gap between the two is the price of filling cursors.
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.run(kDailyLoan, false).lastLoan->JL.size());
}
BENCHMARK(BM_status_one_loan_700_days_typed)->Unit(benchmark::kMicrosecond);

void BM_reference_read_lines_one_loan(benchmark::State& st)
{
    // Gives the floor for the one-loan figures: what the status call takes beyond this is not
    // spent on fetching lines.
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.plainRead(kHeadOne, kDailyLoan));
}
BENCHMARK(BM_reference_read_lines_one_loan)->Unit(benchmark::kMicrosecond);

void BM_status_head_of_10000_loans_typed(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.run(kHeadMany, false).loans.size());
}
BENCHMARK(BM_status_head_of_10000_loans_typed)->Unit(benchmark::kMillisecond);

void BM_reference_read_lines_head(benchmark::State& st)
{
    // The zero selects the read by head, over the same 10,000 loans as the two head benchmarks.
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.plainRead(kHeadMany, 0));
}
BENCHMARK(BM_reference_read_lines_head)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
