// The interest-transfer template over a head of 10,000 fixed deposits, each with two interest
// schedule dates and a transfer head: the status engine's deposit figures for the list alone
// (deposits per second), the template's lines prepared (lines per second) and those lines
// written into a voucher's edit lines with their display texts (lines per second). The books
// are made once, on the engine that VEMORA_TEST_ENGINE names (SQLite by default).
#include "forms/Workspace.h"
#include "periodic/PreparedLines.h"
#include "status/Status.h"
#include "templates/InterestTransfer.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace vemora;

namespace {

// Deposit codes run from 100001 to 110000. Each also serves as the lp of its opening voucher, so
// they must stay unique.
constexpr int64_t kFixedHead = 2042, kSavingsHead = 2040, kCash = 100, kFirst = 100001;
constexpr int kDeposits = 10000;
const Date kOpened(2026, 4, 1), kAsOn(2026, 8, 15);

// Later members are initialised from earlier ones, s from fx and y from s, so their order matters.
struct Books {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& y = s.year();
    // Filled by deposit() as the accounts are inserted, so it names exactly the deposits in the
    // books; figures() hands it to the engine.
    db::Cursor list{{"ACCODE"}};

    Books()
    {
        s.setGlobal("dbookbfrm", kOpened);
        db::Transaction tx(y);
        y.execute("INSERT INTO acmast (accode, groupcode, type, account, pfix, mastergrp, "
                  "supergrp, hassubac, balsheet) VALUES (?, 52, 2, 'FIXED DEPOSITS', 'FD', 52, "
                  "50, 1, 1), (?, 51, 2, 'SAVINGS', 'SB', 51, 50, 1, 1)",
                  {kFixedHead, kSavingsHead});
        for (int i = 0; i < kDeposits; ++i)
            deposit(kFirst + i, i + 1);
        tx.commit();
        // Has to follow the commit, since PostgreSQL does not allow VACUUM within a transaction.
        y.script(y.engine() == db::Engine::Postgres ? "VACUUM ANALYZE" : "ANALYZE");
        check();
    }

    void deposit(int64_t code, int n)
    {
        // Opening dates run from 1 April to 30 May 2026, so each deposit is open before its first
        // schedule date.
        Date opened = kOpened.addDays(n % 60);
        y.execute("INSERT INTO acmast (accode, groupcode, type, account, vcno) "
                  "VALUES (?, ?, 3, ?, ?)",
                  {code, kFixedHead, "FD-" + std::to_string(n), n});
        // The savings head is stored as the transfer head of each deposit, and interest starts on
        // the opening date.
        y.execute("INSERT INTO deposit (accode, acopndt, intdt, intrate, intlamt, matdt, "
                  "prdtype, inttype, transhead) VALUES (?, ?, ?, 12000, 1000000, ?, 1814, "
                  "1502, ?)",
                  {code, opened, opened, Date(2027, 12, 31), kSavingsHead});
        // Both sides of the opening go in with one statement: 1000000 credited to the deposit and
        // the same debited to cash.
        y.execute("INSERT INTO voucher (lp, id, dt, accode, achead, acno, dr, cr, elink) "
                  "VALUES (?, 1, ?, ?, ?, ?, 0, 1000000, 0), (?, 2, ?, ?, 0, 0, 1000000, 0, 0)",
                  {code, opened, kFixedHead, kFixedHead, code, code, opened, kCash});
        // One date lies before the as-on date of 15 August and one after it, so the schedule has
        // both a past and a coming entry on that day.
        for (Date dt : {Date(2026, 6, 30), Date(2026, 9, 30)})
            y.execute("INSERT INTO intshdl (accode, dt, amt) VALUES (?, ?, 30000)", {code, dt});
        list.append({Value(code)});
    }

    // Uses the same head and as-on date as figures(), so the template and the bare status call
    // work on the same deposits as at the same day.
    templates::FillerAnswers answers() const
    {
        templates::FillerAnswers a;
        a.rtvalue = 2;
        a.accode = 650;
        a.achead = kFixedHead;
        a.intsheduletdt = kAsOn;
        return a;
    }

    status::StatusResult figures()
    {
        status::StatusParams p;
        p.pdt = kAsOn;
        p.pfind = "I";
        // The engine gets a pointer to the member list, not a copy, so the list must stay alive
        // and unchanged during the call.
        p.pfile = &list;
        return status::status(s, p);
    }

    // Requires 10,000 deposit rows and two prepared lines per deposit, 20,000 in all, before
    // anything is timed. The rate counter of the line benchmark relies on that factor of two.
    void check()
    {
        auto df = figures().DF.rowCount();
        auto lines = templates::interestTransferLines(s, templates::kMembersInterest, answers())
                         .lines.size();
        if (df != kDeposits || lines != size_t(2 * kDeposits)) {
            std::fprintf(stderr, "unexpected: %d deposits, %zu lines\n", df, lines);
            std::abort();
        }
        std::fprintf(stderr, "%d deposits, %zu lines\n", df, lines);
    }

    static Books& get()
    {
        // The first caller pays for making the books, outside its timed loop; later calls return
        // the same object.
        static Books books;
        return books;
    }
};

void BM_status_10000_fixed_deposits(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.figures().DF.rowCount());
    // Deposits per pass times passes, divided by elapsed time: a pass of 100 ms shows as 100,000 a
    // second.
    st.counters["deposits"] = benchmark::Counter(double(kDeposits) * double(st.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_status_10000_fixed_deposits)->Unit(benchmark::kMillisecond);

void BM_interest_transfer_lines_10000(benchmark::State& st)
{
    auto& b = Books::get();
    // The answers are made once, outside the clock; the lines are prepared anew in each pass.
    auto a = b.answers();
    for (auto _ : st)
        benchmark::DoNotOptimize(
            templates::interestTransferLines(b.s, templates::kMembersInterest, a).lines.size());
    st.counters["lines"] = benchmark::Counter(2.0 * kDeposits * double(st.iterations()),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_interest_transfer_lines_10000)->Unit(benchmark::kMillisecond);

void BM_interest_transfer_into_voucher_10000(benchmark::State& st)
{
    auto& b = Books::get();
    // Prepared ahead of the loop, so the timing covers writing the lines and not working them out.
    auto lines = templates::interestTransferLines(b.s, templates::kMembersInterest, b.answers())
                     .lines;
    forms::Workspace ws(b.s);
    // One workspace and one view serve all passes, which keeps their opening out of the measured
    // time. The view is held by reference, so ws must outlive the loop.
    auto& vvoucher = ws.openView("vvoucher", "vvoucher");
    for (auto _ : st)
        benchmark::DoNotOptimize(periodic::writeLines(b.s, vvoucher, lines, true));
    // Counts the lines actually prepared, so the rate stays right if the template's number of
    // lines per deposit changes.
    st.counters["lines"] = benchmark::Counter(double(lines.size()) * double(st.iterations()),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_interest_transfer_into_voucher_10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
