// Opening a company as a clerk's start does (a new run's connections, COINISET and the
// settings), with the schema's stamp current, on the engine VEMORA_TEST_ENGINE names (SQLite
// by default; scripts/bench.sh runs both), with the year empty and holding 100,000 voucher
// lines. Argument 1 (run): 0, the run has the company to itself, as the first start of the
// day (the counter upkeep runs); 1, beside another clerk's run. The references, in the same
// run: the year's database opened alone with one query, and the check a year gets after a run
// left it unclosed.
#include "session/Databases.h"
#include "startup/DataCheck.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <map>

using namespace vemora;

namespace {

struct Year {
    testkit::CompanyFixture fx;
    explicit Year(int lines)
    {
        db::Connection& y = fx.session->year();
        db::Transaction tx(y);
        const Date start(2026, 4, 1);
        for (int i = 0; i < lines; ++i) {
            int64_t lp = i + 1;
            Date dt = start.addDays(i % 365);
            y.execute("INSERT INTO billmast (lp, dt, vctype, billtype, no, source, aclp) "
                      "VALUES (?, ?, 1, 11, ?, 100, 1)",
                      {lp, dt, std::to_string(lp)});
            y.execute("INSERT INTO voucher (lp, id, dt, accode, desccode, dr, cr, prefix, "
                      "elink, remarks, location) "
                      "VALUES (?, 1, ?, 9001, 9002, ?, 0, 211, 0, 'BENCH', 25)",
                      {lp, dt, int64_t(100 + i % 5000)});
        }
        tx.commit();
        // the fill is written home before the clock runs
        y.script(y.engine() == db::Engine::Postgres ? "VACUUM ANALYZE"
                                                    : "PRAGMA wal_checkpoint(TRUNCATE)");
    }
};

Year& year(int lines)
{
    static std::map<int, std::unique_ptr<Year>> made;
    auto& y = made[lines];
    if (!y)
        y = std::make_unique<Year>(lines);
    return *y;
}

void BM_open_company(benchmark::State& st)
{
    auto& fx = year(int(st.range(0))).fx;
    if (st.range(1) == 0)
        fx.session.reset();
    for (auto _ : st) {
        ScriptedPrompter p;
        Session s(p, fx.appFolder());
        openCompany(s, "1");
        benchmark::DoNotOptimize(s.hasYear());
    }
    if (!fx.session)
        fx.session = fx.newSession(fx.prompter);
}
BENCHMARK(BM_open_company)
    ->ArgsProduct({{0, 100000}, {0, 1}})
    ->ArgNames({"lines", "run"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reference: the year's database alone, opened and asked one row.
void BM_open_year_alone(benchmark::State& st)
{
    auto& fx = year(int(st.range(0))).fx;
    for (auto _ : st) {
        Databases dbs(fx.appFolder());
        auto y = dbs.openYear(fx.yearFolder(), false);
        benchmark::DoNotOptimize(y->scalar("SELECT count(*) FROM depoctrl WHERE id = 1599"));
    }
}
BENCHMARK(BM_open_year_alone)
    ->Arg(0)
    ->Arg(100000)
    ->ArgName("lines")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reference: the check every open ran before, which now runs after an unclean exit only.
void BM_check_after_unclean_exit(benchmark::State& st)
{
    auto& fx = year(int(st.range(0))).fx;
    for (auto _ : st) {
        Databases dbs(fx.appFolder());
        auto y = dbs.openYear(fx.yearFolder(), false);
        auto end = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(kQuickCheckMilliseconds);
        auto c = checkData(*y, false, [end] { return std::chrono::steady_clock::now() < end; });
        benchmark::DoNotOptimize(c.outcome);
    }
}
BENCHMARK(BM_check_after_unclean_exit)
    ->Arg(0)
    ->Arg(100000)
    ->ArgName("lines")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
