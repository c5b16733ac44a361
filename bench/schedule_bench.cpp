// Loan schedules generated and saved with their account as the loan master saves them: an EMI
// schedule of 360 monthly periods and a flat-interest schedule of 1,000 instalments, each run
// replacing the rows of the one before, on the engine that VEMORA_TEST_ENGINE names (SQLite by
// default). An EMI worked out for 360 months on actual days leaves a small 361st row.
#include "schedules/EmiEntry.h"
#include "schedules/FlatEntry.h"
#include "schedules/ScheduleRows.h"
#include "schedules/ScheduleStore.h"
#include "schedules/tests/MasterStandIn.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace vemora;
using namespace vemora::schedules;

namespace {

constexpr int64_t kHead = 2020, kLoan = 3001;

struct Desk {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};
    test::MasterHooks hooks;
    std::unique_ptr<forms::RecordToolbar> bar;

    Desk()
    {
        auto& y = s.year();
        y.execute("INSERT INTO acmast (accode, groupcode, type, account, mastergrp, supergrp, "
                  "hassubac, balsheet) VALUES (?, 324, 2, 'SURETY LOANS', 324, 101, 1, 1)",
                  {kHead});
        y.execute("INSERT INTO acmast (accode, groupcode, type, account) VALUES (?, ?, 3, 'SL-1')",
                  {kLoan, kHead});
        y.execute("INSERT INTO loan (accode, sancamt, sancdt, issuedt, intrate) "
                  "VALUES (?, 300000000, '2026-04-10', '2026-04-10', 9000)",
                  {kLoan});
        bar = test::masterToolbar(ws, hooks);
        bar->seek(Value(kLoan));
    }
    // Saves, and reads the rows back as stored.
    void saveOrDie(const char* what)
    {
        const int rows = ws.buffer(what).rowCount();
        if (!bar->clickAdd() || ws.buffer(what).rowCount() != rows) {
            std::fprintf(stderr, "%s: not saved as generated\n", what);
            std::exit(1);
        }
    }
};

void BM_EmiScheduleOf360Months(benchmark::State& state)
{
    Desk desk;
    desk.fx.prompter.answers.clear();
    for (auto _ : state) {
        desk.bar->clickEdit();
        removeAll(desk.ws.buffer(kRows));
        EmiEntry e(desk.ws, true);
        e.open();
        e.set("count", 360);
        desk.ws.buffer(kLoanTerms).set("emiamt", Decimal());
        e.calculate();
        e.set("firstdt", Date(2026, 5, 10));
        if (e.generate() != kFocusClose || desk.ws.buffer(kRows).rowCount() < 360)
            state.SkipWithError("not finished");
        desk.saveOrDie(kRows);
    }
}
BENCHMARK(BM_EmiScheduleOf360Months)->Unit(benchmark::kMillisecond);

void BM_FlatScheduleOf1000Instalments(benchmark::State& state)
{
    Desk desk;
    for (auto _ : state) {
        desk.bar->clickEdit();
        removeAll(desk.ws.buffer(kFlatRows));
        FlatEntry e(desk.ws, true);
        e.set("instint", Decimal(2250));
        e.set("received", Decimal(5000));
        e.set("firstdt", Date(2026, 5, 31));
        e.set("mm", 1);
        e.set("count", 1000);
        if (e.generate() != kFocusClose)
            state.SkipWithError("not finished");
        desk.saveOrDie(kFlatRows);
    }
}
BENCHMARK(BM_FlatScheduleOf1000Instalments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
