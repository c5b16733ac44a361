// The next number of a voucher series inside a save, with 200,000 vouchers of one series and
// prefix in the year: the series' index finds the highest number at once. The books are made
// once, on the engine VEMORA_TEST_ENGINE names (SQLite by default).
#include "library/NumberSeries.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

using namespace vemora;

namespace {

constexpr int64_t kSeries = 7;
constexpr int kVouchers = 200000;

struct Books {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    Books()
    {
        auto& y = s.year();
        db::Transaction tx(y);
        for (int i = 1; i <= kVouchers; ++i)
            y.execute("INSERT INTO billmast (lp, dt, noid, pfix, vcno, no) VALUES "
                      "(?, ?, ?, 'RC-', ?, '')",
                      {i, Date(2026, 4, 1).addDays(i % 365), kSeries, i});
        tx.commit();
        y.script(y.engine() == db::Engine::Postgres ? "VACUUM ANALYZE" : "ANALYZE");
    }
    static Books& get()
    {
        static Books books;
        return books;
    }
};

void BM_next_voucher_number(benchmark::State& st)
{
    auto& b = Books::get();
    for (auto _ : st) {
        db::Transaction save(b.s.year());  // rolled back: nothing is written
        auto p = takeNumber(b.s, "RC-", kSeries, 20, NumberedTable::Vouchers, {});
        if (p.vcno != kVouchers + 1)
            st.SkipWithError("wrong number");
    }
}
BENCHMARK(BM_next_voucher_number)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
