// Balances against summing the voucher lines themselves, in one run: `bal` over
// a head of 10,000 accounts with 200,000 posted lines, and `clsubbal` for one account. The
// books are made once, on the engine VEMORA_TEST_ENGINE names (SQLite by default).
#include "balances/Balances.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

using namespace vemora;

namespace {

// Builds one set of books on first use, proves that the balance functions agree with the voucher
// lines, then times both ways of getting the same figures. The constructor posts the lines and
// ends in a check that aborts the run on a difference, so no time is printed for a wrong answer.
// The benchmarks then only read, sharing the session and year connection of that single object.
// Account codes run from 10001 to 20000, and 200,000 lines at 10 a voucher make 20,000 vouchers.
constexpr int64_t kHead = 2001, kCash = 100, kFirstAccount = 10001;
constexpr int kAccounts = 10000, kLines = 200000, kLinesPerVoucher = 10;
const Date kAsOn(2027, 3, 31);

// The order of the members matters: the session reference is taken from the fixture and the
// connection from the session, so each must be initialised after the one it uses.
struct Books {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& y = s.year();

    Books()
    {
        db::Transaction tx(y);
        y.execute("INSERT INTO acmast (accode, groupcode, type, account, mastergrp, supergrp, "
                  "hassubac, balsheet) VALUES (?, 50, 2, 'SAVINGS BANK DEPOSITS B', 51, 50, 1, 1)",
                  {kHead});
        // The account text pads the prefix to 15 characters and right-aligns the number in 15
        // more, 30 in all, which fits the buffer of 40 with its terminator.
        for (int i = 0; i < kAccounts; ++i) {
            char number[40];
            std::snprintf(number, sizeof number, "%-15s%15d", "SB-", i + 1);
            y.execute("INSERT INTO acmast (accode, groupcode, type, account, pfix, vcno, name) "
                      "VALUES (?, ?, 3, ?, 'SB-', ?, ?)",
                      {kFirstAccount + i, kHead, std::string(number), i + 1,
                       "DEPOSITOR " + std::to_string(i + 1)});
        }
        // The fixed seed gives the same books on each run, so times from separate runs compare
        // like with like. Adding, dropping or reordering a draw below changes the postings that
        // follow it.
        std::mt19937 next(12345);
        int64_t lp = 0;
        for (int line = 0; line < kLines; ++line) {
            if (line % kLinesPerVoucher == 0)
                ++lp;
            int64_t account = kFirstAccount + int64_t(next() % uint32_t(kAccounts));
            int64_t amount = int64_t(next() % 1000000);  // paise
            // Two lines in three are credits on average, so most accounts end with a credit
            // balance.
            bool credit = next() % 3 != 0;
            // The offset is 0 to 364 days, so the last possible date is 31 March 2027, which is
            // kAsOn. A balance as on that day therefore covers the same lines as the undated sums.
            Date dt = Date(2026, 4, 1).addDays(long(next() % 365));
            y.execute("INSERT INTO voucher (lp, id, dt, accode, achead, acno, dr, cr, prefix, "
                      "elink, location) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 25)",
                      {lp, line % kLinesPerVoucher + 1, dt, kHead, kHead, account,
                       credit ? 0 : amount, credit ? amount : 0, credit ? 212 : 211});
            if (line % kLinesPerVoucher == kLinesPerVoucher - 1)  // the voucher's cash line
                y.execute("INSERT INTO voucher (lp, id, dt, accode, dr, prefix, elink, "
                          "location) VALUES (?, ?, ?, ?, ?, 211, 0, 25)",
                          {lp, kLinesPerVoucher + 1, dt, kCash, amount});
        }
        // The commit has to come first, because PostgreSQL refuses VACUUM inside a transaction
        // block.
        tx.commit();
        // the statistics a running database has (autovacuum on PostgreSQL)
        y.script(y.engine() == db::Engine::Postgres ? "VACUUM ANALYZE" : "ANALYZE");
        check();
    }

    // The lines' own sums of the figures that bal gives: one row per account.
    db::Cursor plainSums()
    {
        // Accounts whose debits and credits cancel still get a row here, with 0; check() leaves
        // them out before it compares.
        return y.query("SELECT acno, sum(cr) - sum(dr) AS bal FROM voucher WHERE accode = ? "
                       "AND elink = 0 AND acno <> 0 GROUP BY acno",
                       {kHead});
    }

    // The same, with the account columns that BAL carries.
    db::Cursor plainSumsWithAccounts()
    {
        // The lines are summed before the join, so the account columns are looked up once per
        // account and not once per line. The left join keeps accounts that have no kacmast row.
        return y.query("SELECT a.mastergrp, a.supergrp, a.vcno, a.pfix, a.mno, k.kname, "
                       "a.groupcode, a.account, a.name, a.accode, a.caccode, v.bal FROM (SELECT "
                       "acno, sum(cr) - sum(dr) AS bal FROM voucher WHERE accode = ? AND "
                       "elink = 0 AND acno <> 0 GROUP BY acno) v JOIN acmast a ON a.accode = "
                       "v.acno LEFT JOIN kacmast k ON k.accode = a.accode WHERE v.bal <> 0 "
                       "ORDER BY a.pfix, a.vcno",
                       {kHead});
    }

    Value plainAccountSum(int64_t account)
    {
        // An account without lines up to the date has a null sum, which coalesce turns into 0.
        return y.scalar("SELECT coalesce(sum(cr), 0) - coalesce(sum(dr), 0) FROM voucher "
                        "WHERE acno = ? AND accode = ? AND elink = 0 AND dt <= ?",
                        {account, kHead, kAsOn});
    }

    // bal and the lines agree, or the run stops.
    void check()
    {
        std::map<int64_t, int64_t> lines;
        auto p = plainSums();
        for (const auto& r : p.rows())
            if (r[1].toInt() != 0)
                lines[r[0].toInt()] = r[1].toInt();
        auto b = balances::bal(s, kHead).BAL;
        // The counts are compared before the loop, since indexing the map adds an entry of 0 for
        // an unknown account. That 0 then differs from any nonzero balance, so an account found
        // only by bal also fails. The line sums are whole paise, hence toUnits(2) on the other
        // side.
        bool same = int(lines.size()) == b.rowCount();
        for (int i = 0; same && i < b.rowCount(); ++i)
            same = lines[b.at(i, "accode").toInt()] == b.at(i, "bal").toDecimal().toUnits(2);
        int64_t one = kFirstAccount + 77;
        same = same
            && balances::clsubbal(s, one, kAsOn).toUnits(2) == plainAccountSum(one).toInt();
        if (!same) {
            std::fprintf(stderr, "balance rows and lines disagree\n");
            std::abort();
        }
        std::fprintf(stderr, "%d accounts with balances, %d posted lines under the head\n",
                     b.rowCount(), kLines);
    }

    static Books& get()
    {
        // Made on the first call, which the benchmarks issue before their timed loops, so the
        // posting of the books is never part of a measured time.
        static Books books;
        return books;
    }
};

void BM_bal_head(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(balances::bal(b.s, kHead).BAL.rowCount());
}
// Wall time is used because on PostgreSQL the server does the query work in its own process, which
// this process's CPU time would not show.
BENCHMARK(BM_bal_head)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_sum_voucher_lines_head(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.plainSums().rowCount());
}
BENCHMARK(BM_sum_voucher_lines_head)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_sum_voucher_lines_head_with_accounts(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st)
        benchmark::DoNotOptimize(b.plainSumsWithAccounts().rowCount());
}
BENCHMARK(BM_sum_voucher_lines_head_with_accounts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_clsubbal_account(benchmark::State& st)
{
    auto& b = Books::get();
    int64_t account = kFirstAccount;
    for (auto _ : st) {
        benchmark::DoNotOptimize(balances::clsubbal(b.s, account, kAsOn));
        // Steps to the next account on each pass and returns from 20000 to 10001, so the time is
        // an average over different accounts and not one row read again and again.
        account = account + 1 == kFirstAccount + kAccounts ? kFirstAccount : account + 1;
    }
}
BENCHMARK(BM_clsubbal_account)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_sum_voucher_lines_account(benchmark::State& st)
{
    auto& b = Books::get();
    int64_t account = kFirstAccount;
    for (auto _ : st) {
        benchmark::DoNotOptimize(b.plainAccountSum(account));
        account = account + 1 == kFirstAccount + kAccounts ? kFirstAccount : account + 1;
    }
}
BENCHMARK(BM_sum_voucher_lines_account)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
