// Vouchers of three lines saved per second through the voucher form class (its checks, the
// number and place taken inside the save, the record toolbar's one transaction, the read-back),
// by one process and by eight at once on one series, beside the rate of empty write
// transactions and of one-row write transactions on the same year database in the same run,
// on SQLite and (when libpq's environment reaches a server) on PostgreSQL; each with a year that
// holds 10,000 vouchers already and with one of 1,000,000 (made before the clock runs), so that
// a save's cost can be seen not to grow with the year.
//   voucher_bench [VOUCHERS_PER_RUN [VOUCHERS_ALREADY ...]]
#include "BenchKit.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "voucher/VoucherForm.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace vemora;
using namespace vemora::bench;
using namespace vemora::vouchers;

namespace {

constexpr int kProcesses = 8;
constexpr int64_t kSalaries = 2003, kStationery = 2005;

struct Rates {
    double voucherOne = 0, voucherMany = 0, emptyOne = 0, emptyMany = 0, rowOne = 0,
           rowMany = 0;
    double statements = 0;  // statements on the year's database per voucher saved
};

// Two plain heads to credit, a table for the one-row writes, and the voucher id counter.
void prepare(const BenchCompany& co)
{
    Session& s = *co.run;
    auto& y = s.year();
    const auto& acmast = *schema::Catalogue::instance().table("acmast");
    for (auto [code, name] : {std::pair{kSalaries, "SALARIES"}, {kStationery, "STATIONERY"}})
        schema::insertRow(y, acmast,
                          {{"accode", code}, {"groupcode", 1}, {"type", 2}, {"account", name}});
    y.script("CREATE TABLE IF NOT EXISTS bench (k INTEGER PRIMARY KEY, n BIGINT)");
    y.execute("DELETE FROM bench");
    y.execute("INSERT INTO bench (k, n) VALUES (1, 0)");
    NewID(s, "BILLMAST");  // the counter row exists before the clerks start
}

// `count` vouchers of the form's own kind already in the year (headers only: what the form
// and its toolbar read when they open and save), made in one statement.
void fill(const BenchCompany& co, int64_t count)
{
    auto& y = co.run->year();
    forms::Workspace ws(*co.run);
    const int64_t own = VoucherForm(ws).source;
    db::Transaction tx(y);
    if (co.engine == db::Engine::Postgres)
        y.execute("INSERT INTO billmast (lp, dt, source, rowver) SELECT 100000 + i, "
                  "DATE '2026-05-01', ?, 1 FROM generate_series(1, ?) AS i",
                  {own, count});
    else
        y.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "INSERT INTO billmast (lp, dt, source, rowver) SELECT 100000 + i, "
                  "'2026-05-01', ?, 1 FROM n",
                  {count, own});
    tx.commit();
}

// A clerk's receipts: cash debited 100.00, two heads credited 50.00 each, saved with Save.
void saveVouchers(Session& s, int n)
{
    forms::Workspace ws(s);
    VoucherForm form(ws);
    forms::RecordToolbar bar(ws, form.config, form);
    form.attach(bar);
    form.Init();
    const Decimal fifty = Decimal::fromString("50.00"), hundred = Decimal::fromString("100.00");
    for (int i = 0; i < n; ++i) {
        if (!form.clickAdd())
            throw std::runtime_error("Add refused");
        form.ebillmast().set("dt", Date(2026, 6, 15));
        auto& l = form.vvoucher();
        setHead(s, l, 0, kCash);
        setAmount(l, 0, true, hundred);
        for (int64_t head : {kSalaries, kStationery}) {
            int row = l.appendBlank();
            setHead(s, l, row, head);
            setAmount(l, row, false, fifty);
        }
        if (!form.clickAdd())
            throw std::runtime_error("Save refused");
    }
}

Rates measure(db::Engine engine, int vouchers, int64_t already)
{
    BenchCompany co(engine);
    fill(co, already);
    prepare(co);
    auto empty = [](Session& s, int n) {
        auto& conn = s.year();
        for (int i = 0; i < n; ++i) {
            db::Transaction tx(conn, db::TxMode::Immediate);
            tx.commit();
        }
    };
    auto oneRow = [](Session& s, int n) {
        auto& conn = s.year();
        for (int i = 0; i < n; ++i) {
            db::Transaction tx(conn, db::TxMode::Immediate);
            conn.execute("UPDATE bench SET n = n + 1 WHERE k = 1");
            tx.commit();
        }
    };
    auto& y = co.run->year();
    const char* saved = "SELECT count(*) FROM billmast";
    const char* rows = "SELECT n FROM bench WHERE k = 1";
    Rates r;
    constexpr int kCounted = 20;
    int64_t before = y.statementCount();
    saveVouchers(*co.run, kCounted);
    r.statements = double(y.statementCount() - before) / kCounted;
    r.voucherOne = checkedRate(co, y, 1, vouchers, saved, saveVouchers);
    r.voucherMany = checkedRate(co, y, kProcesses, vouchers / kProcesses, saved, saveVouchers);
    r.emptyOne = rate(co, 1, vouchers, empty);
    r.emptyMany = rate(co, kProcesses, vouchers / kProcesses, empty);
    r.rowOne = checkedRate(co, y, 1, vouchers, rows, oneRow);
    r.rowMany = checkedRate(co, y, kProcesses, vouchers / kProcesses, rows, oneRow);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    int vouchers = argc > 1 ? std::atoi(argv[1]) : 800;
    if (vouchers < kProcesses)
        vouchers = kProcesses;
    std::vector<int64_t> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoll(argv[i]));
    if (sizes.empty())
        sizes = {10000, 1000000};
    bool server = serverReachable();

    std::printf("%d vouchers of three lines per run; %d processes share them in the second row "
                "of each\n",
                vouchers, kProcesses);
    std::fflush(stdout);  // before the workers are forked, or each prints it again
    for (int64_t already : sizes) {
        Rates lite = measure(db::Engine::Sqlite, vouchers, already);
        std::optional<Rates> pg;
        if (server)
            pg = measure(db::Engine::Postgres, vouchers, already);
        std::printf("\nyear holding %lld vouchers before the run\n",
                    static_cast<long long>(already));
        std::printf("%-38s %12s %12s\n", "", "sqlite", "postgres");
        struct Line {
            const char* name;
            double Rates::*field;
        } lines[] = {{"voucher saved, 1 process", &Rates::voucherOne},
                     {"voucher saved, 8 processes", &Rates::voucherMany},
                     {"empty write transaction, 1 process", &Rates::emptyOne},
                     {"empty write transaction, 8 processes", &Rates::emptyMany},
                     {"one-row write transaction, 1 process", &Rates::rowOne},
                     {"one-row write transaction, 8 processes", &Rates::rowMany}};
        for (const auto& l : lines)
            std::printf("%-38s %12s %12s\n", l.name, cell(&(lite.*l.field)).c_str(),
                        cell(pg ? &((*pg).*l.field) : nullptr).c_str());
        char pgStatements[32] = "-";
        if (pg)
            std::snprintf(pgStatements, sizeof pgStatements, "%.1f", pg->statements);
        std::printf("%-38s %12.1f %12s\n", "statements per voucher saved", lite.statements,
                    pgStatements);
        auto share = [](double v, double of) { return of > 0 ? 100.0 * v / of : 0.0; };
        std::printf("vouchers against one-row writes (sqlite): %.0f%% (1), %.0f%% (8)\n",
                    share(lite.voucherOne, lite.rowOne), share(lite.voucherMany, lite.rowMany));
        if (pg)
            std::printf("vouchers against one-row writes (postgres): %.0f%% (1), %.0f%% (8)\n",
                        share(pg->voucherOne, pg->rowOne), share(pg->voucherMany, pg->rowMany));
        std::fflush(stdout);
    }
    return 0;
}
