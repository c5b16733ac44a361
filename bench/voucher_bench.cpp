// Vouchers of three lines saved per second through the voucher form class (its checks, the
// number and place taken inside the save, the record toolbar's one transaction, the read-back),
// by one process and by eight at once on one series, beside the rate of empty write
// transactions and of one-row write transactions on the same year database in the same run,
// on SQLite and (when libpq's environment reaches a server) on PostgreSQL.
//   voucher_bench [VOUCHERS_PER_RUN]
#include "schema/Record.h"
#include "session/Databases.h"
#include "settings/Counters.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"
#include "voucher/VoucherForm.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace vemora;
using namespace vemora::vouchers;

namespace {

constexpr int kProcesses = 8;
constexpr int64_t kSalaries = 2003, kStationery = 2005;

struct Rates {
    double voucherOne = 0, voucherMany = 0, emptyOne = 0, emptyMany = 0, rowOne = 0,
           rowMany = 0;
};

// A data folder with company 1 and two plain heads; on PostgreSQL its schemas carry the
// folder's own prefix and are dropped at the end.
struct BenchCompany {
    testkit::TempDir dir;
    db::Engine engine;
    explicit BenchCompany(db::Engine e) : engine(e)
    {
        if (e == db::Engine::Postgres) {
            DataSetting d;
            d.engine = e;
            d.prefix = dir.schemaPrefix();
            writeDataSetting(dir.path(), d);
        }
        ScriptedPrompter p;
        Session s(p, dir.path());
        NewCompany c;
        c.name = "BENCH";
        c.yearStart = Date(2026, 4, 1);
        c.yearEnd = Date(2027, 3, 31);
        c.companyFolder = dir.path() / "CO1";
        c.yearFolder = dir.path() / "CO1" / "0001";
        createCompany(s, c);
        openCompany(s, "1");
        auto& y = s.year();
        const auto& acmast = *schema::Catalogue::instance().table("acmast");
        for (auto [code, name] : {std::pair{kSalaries, "SALARIES"}, {kStationery, "STATIONERY"}})
            schema::insertRow(y, acmast,
                              {{"accode", code}, {"groupcode", 1}, {"type", 2},
                               {"account", name}});
        y.script("CREATE TABLE IF NOT EXISTS bench (k INTEGER PRIMARY KEY, n BIGINT)");
        y.execute("DELETE FROM bench");
        y.execute("INSERT INTO bench (k, n) VALUES (1, 0)");
        NewID(s, "BILLMAST");  // the counter row exists before the clerks start
    }
    ~BenchCompany()
    {
        if (engine != db::Engine::Postgres)
            return;
        try {
            Databases dbs(dir.path());
            auto conn = dbs.openServer();
            for (auto schema : {dbs.appSchema(), dbs.companySchema(dir.path() / "CO1"),
                                dbs.yearSchema(dir.path() / "CO1" / "0001")})
                conn->script("DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "schemas left on the server: %s\n", e.what());
        }
    }
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs `work` in `processes` processes at once, each on a session of its own, after every
// one has opened the company; the operations per second of wall time.
double rate(const BenchCompany& co, int processes, int perProcess,
            const std::function<void(Session&, int)>& work)
{
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0)
        return 0;
    std::vector<pid_t> pids;
    for (int p = 0; p < processes; ++p) {
        pid_t pid = fork();
        if (pid == 0) {
            int rc = 0;
            try {
                ScriptedPrompter prompter;
                Session s(prompter, co.dir.path());
                openCompany(s, "1");
                s.signIn({2, "CLERK", {}});
                char c = 0;
                if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1)
                    _exit(1);
                work(s, perProcess);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "worker: %s\n", e.what());
                rc = 1;
            }
            std::fflush(nullptr);
            _exit(rc);  // the parent's connections are not the child's to close
        }
        pids.push_back(pid);
    }
    char c = 0;
    for (int p = 0; p < processes; ++p)
        if (read(ready[0], &c, 1) != 1)
            return 0;
    auto start = std::chrono::steady_clock::now();
    for (int p = 0; p < processes; ++p)
        if (write(go[1], &c, 1) != 1)
            return 0;
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    double wall = seconds(start);
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        close(fd);
    return ok ? processes * perProcess / wall : 0;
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

Rates measure(db::Engine engine, int vouchers)
{
    BenchCompany co(engine);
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
    Rates r;
    r.voucherOne = rate(co, 1, vouchers, saveVouchers);
    r.voucherMany = rate(co, kProcesses, vouchers / kProcesses, saveVouchers);
    r.emptyOne = rate(co, 1, vouchers, empty);
    r.emptyMany = rate(co, kProcesses, vouchers / kProcesses, empty);
    r.rowOne = rate(co, 1, vouchers, oneRow);
    r.rowMany = rate(co, kProcesses, vouchers / kProcesses, oneRow);
    return r;
}

bool serverReachable()
{
    try {
        db::Connection::openPostgres({}, false);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PostgreSQL left out: %s\n", e.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int vouchers = argc > 1 ? std::atoi(argv[1]) : 800;
    if (vouchers < kProcesses)
        vouchers = kProcesses;
    Rates lite = measure(db::Engine::Sqlite, vouchers);
    std::optional<Rates> pg;
    if (serverReachable())
        pg = measure(db::Engine::Postgres, vouchers);

    auto cell = [](std::optional<double> v) {
        char buf[32];
        if (!v)
            return std::string("           -");
        std::snprintf(buf, sizeof buf, "%10.0f/s", *v);
        return std::string(buf);
    };
    std::printf("%d vouchers of three lines per run; %d processes share them in the second row "
                "of each\n",
                vouchers, kProcesses);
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
        std::printf("%-38s %12s %12s\n", l.name, cell(lite.*l.field).c_str(),
                    cell(pg ? std::optional<double>((*pg).*l.field) : std::nullopt).c_str());
    auto share = [](double v, double of) { return of > 0 ? 100.0 * v / of : 0.0; };
    std::printf("vouchers against one-row writes (sqlite): %.0f%% (1), %.0f%% (8)\n",
                share(lite.voucherOne, lite.rowOne), share(lite.voucherMany, lite.rowMany));
    if (pg)
        std::printf("vouchers against one-row writes (postgres): %.0f%% (1), %.0f%% (8)\n",
                    share(pg->voucherOne, pg->rowOne), share(pg->voucherMany, pg->rowMany));
    return 0;
}
