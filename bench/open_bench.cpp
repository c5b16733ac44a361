// Opening a company as a clerk's start does (a new run's connections, COINISET and the
// settings), with the schema's stamp current, on the engine VEMORA_TEST_ENGINE names (SQLite
// by default; scripts/bench.sh runs both). Argument 0: the run has the company to itself, as
// the first start of the day (the counter upkeep runs); 1: beside another clerk's run.
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

using namespace vemora;

namespace {

void BM_open_company(benchmark::State& st)
{
    testkit::CompanyFixture fx;
    if (st.range(0) == 0)
        fx.session.reset();
    for (auto _ : st) {
        ScriptedPrompter p;
        Session s(p, fx.appFolder());
        openCompany(s, "1");
        benchmark::DoNotOptimize(s.hasYear());
    }
}
BENCHMARK(BM_open_company)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
