// The account ledger of one head with many posted lines (100,000 and 1,000,000): the time to
// the first screenful (the first rows with their running balance and the details of those
// shown), beside the same screenful with the whole ledger built first and a screenful of lines
// read by the index alone; the whole running balance alone, and pages per second of its layout to
// PDF; beside them, in the same run, the command-line accounting tool `ledger` computing the
// balance of the same postings written as its journal file (skipped when it is not installed).
// The books are made once per size, on the engine VEMORA_TEST_ENGINE names (SQLite by default).
#include "ledger/CashLedger.h"
#include "report/Layout.h"
#include "report/PainterRender.h"
#include "report/SendPrn.h"
#include "session/Process.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

using namespace vemora;
using namespace vemora::ledger;

namespace {

constexpr int64_t kHead = 2001, kContra = 2002;
constexpr int64_t kYearEnd = 2003;  // a head posted only on the last day: interest paid
constexpr int kYearEndLines = 5000;
constexpr int kShown = 40;  // rows of a screenful

struct Books {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    std::filesystem::path journal;
    Decimal closing = Decimal::fromUnits(0, 2);

    explicit Books(int lines)
    {
        db::Connection& y = s.year();
        db::Transaction tx(y);
        y.execute("INSERT INTO acmast (accode, groupcode, type, account, balsheet) VALUES "
                  "(?, 1, 2, 'BENCH CASH', 1), (?, 1, 2, 'BENCH CONTRA', 1), "
                  "(?, 1, 2, 'BENCH INTEREST', 1)",
                  {kHead, kContra, kYearEnd});
        journal = fx.dir.path() / "bench.ledger";
        std::ofstream out(journal);
        const Date start(2026, 4, 1);
        int perDay = std::max(1, lines / 365);
        for (int i = 0; i < lines; ++i) {
            int64_t lp = i + 1;
            Date dt = start.addDays(std::min(364, i / perDay));
            int64_t paise = 100 + (int64_t(i) * 7919) % 5000000;
            bool credit = i % 3 == 0;
            y.execute("INSERT INTO billmast (lp, dt, vctype, billtype, no, source, aclp) VALUES "
                      "(?, ?, 1, 11, ?, 100, ?)",
                      {lp, dt, std::to_string(lp), int64_t(i % perDay + 1)});
            y.execute("INSERT INTO voucher (lp, id, dt, accode, desccode, dr, cr, prefix, elink, "
                      "remarks, location) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0, 'BENCH', 25)",
                      {lp, dt, kHead, kContra, credit ? 0 : paise, credit ? paise : 0,
                       credit ? 212 : 211});
            Decimal amount = Decimal::fromUnits(paise, 2);
            closing += credit ? amount : -amount;
            // the same posting in the tool's journal: a debit is positive there
            std::string a = (credit ? -amount : amount).toString(2);
            out << fmt::format("{:04}/{:02}/{:02} V{}\n    Assets:Cash  {}\n    Equity:Contra\n\n",
                               dt.year(), dt.month(), dt.day(), lp, a);
        }
        for (int i = 0; i < kYearEndLines; ++i) {
            int64_t lp = lines + i + 1;
            y.execute("INSERT INTO billmast (lp, dt, vctype, billtype, no, source, aclp) VALUES "
                      "(?, ?, 1, 11, ?, 100, ?)",
                      {lp, Date(2027, 3, 31), std::to_string(lp), int64_t(perDay + i + 1)});
            y.execute("INSERT INTO voucher (lp, id, dt, accode, desccode, dr, prefix, elink, "
                      "remarks, location) VALUES (?, 1, ?, ?, ?, 1000, 211, 0, 'INT', 25)",
                      {lp, Date(2027, 3, 31), kYearEnd, kContra});
        }
        tx.commit();
        y.script(y.engine() == db::Engine::Postgres ? "VACUUM ANALYZE" : "ANALYZE");
        s.searchPath().push_back(std::filesystem::path(VEMORA_SOURCE_DIR) / "reports");
    }
    CashArgs args()
    {
        return cashArgs({kHead, schema::encodeTerms({{"accode", schema::Op::Eq, kHead}})});
    }
};

Books& books(int lines)
{
    static std::map<int, std::unique_ptr<Books>> made;
    auto& b = made[lines];
    if (!b)
        b = std::make_unique<Books>(lines);
    return *b;
}

// What the screen shows when it opens: the first rows with their running balance, and the
// details of a screenful of them. The rest of the ledger is read after this is on the screen.
void BM_FirstScreenful(benchmark::State& state)
{
    Books& b = books(int(state.range(0)));
    for (auto _ : state) {
        CashLedger l(b.s, b.args());
        l.sqlFirst(kFirstRows);
        if (l.complete() || l.ledger().rows.size() != kFirstRows)
            state.SkipWithError("the first rows are not a part of the ledger");
        for (int r = 0; r < kShown; ++r)
            benchmark::DoNotOptimize(l.pages().at(size_t(r)).particular);
    }
}

// A head whose lines all come at the end of the year: its first rows are not near the year's
// first headers, so the screen builds it whole (5,000 lines) before it shows it.
void BM_FirstScreenfulOfYearEndHead(benchmark::State& state)
{
    Books& b = books(int(state.range(0)));
    CashArgs args =
        cashArgs({kYearEnd, schema::encodeTerms({{"accode", schema::Op::Eq, kYearEnd}})});
    for (auto _ : state) {
        CashLedger l(b.s, args);
        l.sqlFirst(kFirstRows);
        if (l.ledger().rows.size() != size_t(kYearEndLines))
            state.SkipWithError("not the head's lines");
        for (int r = 0; r < kShown; ++r)
            benchmark::DoNotOptimize(l.pages().at(size_t(r)).particular);
    }
}

// The reference: the same screenful with the whole ledger built first, as the screen
// did before it read the first rows alone.
void BM_FirstScreenfulOfWholeLedger(benchmark::State& state)
{
    Books& b = books(int(state.range(0)));
    for (auto _ : state) {
        CashLedger l(b.s, b.args());
        l.sql();
        for (int r = 0; r < kShown; ++r)
            benchmark::DoNotOptimize(l.pages().at(size_t(r)).particular);
    }
}

// The floor: a screenful of lines in ledger order by the index and a limit, nothing more.
void BM_ScreenfulOfLinesByIndex(benchmark::State& state)
{
    Books& b = books(int(state.range(0)));
    db::Connection& y = b.s.year();
    const std::string sql =
        std::string("SELECT v.lp, v.id, v.acno, b.dt, b.aclp, v.dr, v.cr ")
        + (y.engine() == db::Engine::Postgres
               ? "FROM voucher v JOIN billmast b ON b.lp = v.lp"
               : "FROM billmast b CROSS JOIN voucher v ON v.lp = b.lp")
        + " WHERE v.elink = 0 AND v.ck1 = 0 AND v.ck2 = 0 AND v.accode = ? "
          "ORDER BY b.dt, b.aclp, b.lp, v.acno, v.id LIMIT ?";
    for (auto _ : state) {
        auto rows = y.query(sql, {kHead, int64_t(kShown)});
        if (rows.rowCount() != kShown)
            state.SkipWithError("not a screenful of lines");
    }
}

void BM_RunningBalance(benchmark::State& state)
{
    Books& b = books(int(state.range(0)));
    for (auto _ : state) {
        Ledger l = buildLedger(b.s, Builder::Ledgsql, b.args().filter, Decimal::fromUnits(0, 2));
        if (!(l.closing == b.closing))
            state.SkipWithError("the closing balance is not the postings' balance");
        benchmark::DoNotOptimize(l.closing);
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_PdfPages(benchmark::State& state)
{
    Books& b = books(int(state.range(0)));
    CashLedger l(b.s, b.args());
    l.sql();
    LedgerOutput out = l.output(false);
    report::Layout layout = report::loadLayout(report::findLayout(b.s, out.layout));
    report::ReportData data{out.cursor, b.s, report::ReportData::allRows(out.cursor),
                            {out.values.begin(), out.values.end()}};
    int pages = 0;
    for (auto _ : state)
        pages += report::writePdf(layout, data, {}, b.fx.dir.path() / "ledger.pdf");
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

void BM_LedgerTool(benchmark::State& state)
{
    Books& b = books(int(state.range(0)));
    for (auto _ : state) {
        auto run = platform::runAndWait("ledger", {"-f", b.journal.string(), "balance",
                                                   "Assets:Cash"});
        if (!run.started) {
            state.SkipWithError("the tool ledger is not installed");
            break;
        }
        if (!run.ok()) {
            state.SkipWithError(run.output.c_str());
            break;
        }
        std::string want = (-b.closing).toString(2);
        if (run.output.find(want) == std::string::npos)
            state.SkipWithError(("the tool's balance is not " + want).c_str());
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_FirstScreenful)->Apply(sizes);
BENCHMARK(BM_FirstScreenfulOfWholeLedger)->Apply(sizes);
BENCHMARK(BM_FirstScreenfulOfYearEndHead)->Apply(sizes);
BENCHMARK(BM_ScreenfulOfLinesByIndex)->Apply(sizes);
BENCHMARK(BM_RunningBalance)->Apply(sizes);
BENCHMARK(BM_LedgerTool)->Apply(sizes);
BENCHMARK(BM_PdfPages)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
