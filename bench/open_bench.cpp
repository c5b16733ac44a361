// Opening a company as a clerk's start does (a new run's connections, COINISET and the
// settings), with the schema's stamp current, on the engine VEMORA_TEST_ENGINE names (SQLite
// by default; scripts/bench.sh runs both).
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

using namespace vemora;

namespace {

void BM_open_company(benchmark::State& st)
{
    static testkit::CompanyFixture fx;
    fx.session.reset();  // each run below has the company to itself, as at a first start
    for (auto _ : st) {
        ScriptedPrompter p;
        Session s(p, fx.appFolder());
        openCompany(s, "1");
        benchmark::DoNotOptimize(s.hasYear());
    }
}
BENCHMARK(BM_open_company)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same while another run has the company open (no counter upkeep).
void BM_open_company_beside_another_run(benchmark::State& st)
{
    static testkit::CompanyFixture fx;
    for (auto _ : st) {
        ScriptedPrompter p;
        Session s(p, fx.appFolder());
        openCompany(s, "1");
        benchmark::DoNotOptimize(s.hasYear());
    }
}
BENCHMARK(BM_open_company_beside_another_run)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
