// The company fixture of the tests, made and let go, on the engine VEMORA_TEST_ENGINE names:
// copied from the program's template company, against the reference of the company made from
// nothing in a new data folder and opened, as each fixture was made before.
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

using namespace vemora;

namespace {

void BM_fixture_copied(benchmark::State& st)
{
    { testkit::CompanyFixture first; }  // the template is made once, outside the clock
    for (auto _ : st) {
        testkit::CompanyFixture fx;
        benchmark::DoNotOptimize(fx.session->hasYear());
    }
}
BENCHMARK(BM_fixture_copied)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_fixture_made_anew(benchmark::State& st)
{
    for (auto _ : st) {
        testkit::TempDir dir;
        dir.useTestEngine();
        ScriptedPrompter p;
        Session s(p, dir.path());
        NewCompany c;
        c.name = "TEST SOCIETY";
        c.yearStart = Date(2026, 4, 1);
        c.yearEnd = Date(2027, 3, 31);
        c.booksFrom = Date(2026, 4, 1);
        c.companyFolder = dir.path() / "CO1";
        c.yearFolder = dir.path() / "CO1" / "0001";
        c.photoFolder = dir.path() / "CO1" / "PHOTO";
        createCompany(s, c);
        openCompany(s, "1");
        s.signIn(testkit::CompanyFixture::manager());
        benchmark::DoNotOptimize(s.hasYear());
    }
}
BENCHMARK(BM_fixture_made_anew)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
