// Rendering a 5,000-row layout to PDF and to a text draft; pages per second.
#include "report/PainterRender.h"
#include "report/TextDraft.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <sstream>

using namespace vemora;
using namespace vemora::report;

namespace {

const char* const kLayout = R"(setup PAPERWIDTH=2100
setup PAPERLENGTH=2970
band pageheader 100
  text 0 0 1000 50: dcmpname
  text 1000 0 900 50 right: "Page " + str(pageno)
band detail 42
  text 0 0 200 42 right: str(mno)
  text 250 0 900 42: trim(name)
  text 1200 0 600 42 right: nf(bal)
band pagefooter 50
  text 0 0 1900 50 right: nf(sum(bal))
band summary 50
  text 1200 0 600 50 right: nf(sum(bal))
)";

struct Data {
    testkit::TempDir dir;
    ScriptedPrompter prompter;
    Session session{prompter, dir.path()};
    db::Cursor cursor{{"mno", "name", "bal"}};
    Layout layout = parseLayout(kLayout, "bench");
    Data()
    {
        session.setGlobal("dcmpname", "TEST SOCIETY");
        for (int i = 0; i < 5000; ++i)
            cursor.append({i, "MEMBER " + std::to_string(i), Decimal::fromUnits(i * 137, 2)});
    }
};

void BM_Pdf(benchmark::State& state)
{
    Data d;
    ReportData data{d.cursor, d.session, ReportData::allRows(d.cursor), {}};
    int pages = 0;
    for (auto _ : state)
        pages += writePdf(d.layout, data, {}, d.dir.path() / "bench.pdf");
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

void BM_Draft(benchmark::State& state)
{
    Data d;
    ReportData data{d.cursor, d.session, ReportData::allRows(d.cursor), {}};
    int pages = 0;
    for (auto _ : state) {
        std::ostringstream out;
        pages += writeDraft(d.layout, data, {}, out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draft)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
