// Ids handed out per second by NewID, by one process and by eight at once, beside the rate
// of one-row write transactions on the same counter database, on SQLite and (when libpq's
// environment reaches a server) on PostgreSQL, printed side by side.
//   newid_bench [IDS_PER_PROCESS]
#include "schema/Schema.h"
#include "session/Databases.h"
#include "settings/Counters.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vemora;

namespace {

constexpr int kProcesses = 8;

struct Rates {
    double newIdOne = 0, newIdMany = 0, writeOne = 0, writeMany = 0;
};

// A data folder with company 1 on the engine; the schemas of PostgreSQL carry the folder's
// own prefix and are dropped at the end. Its own run stays open, so that no worker's start
// runs the counter upkeep (which would raise the counters by two).
struct BenchCompany {
    testkit::TempDir dir;
    db::Engine engine;
    ScriptedPrompter prompter;
    std::unique_ptr<Session> run;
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
        s.control().script("CREATE TABLE IF NOT EXISTS bench (k INTEGER PRIMARY KEY, n BIGINT)");
        s.control().execute("DELETE FROM bench");
        s.control().execute("INSERT INTO bench (k, n) VALUES (1, 0)");
        NewID(s, "ISDLTRANID");  // the counter row exists before the workers start
        run = std::make_unique<Session>(prompter, dir.path());
        openCompany(*run, "1");
    }
    int64_t value(const char* sql) { return run->control().scalar(sql).toInt(); }
    ~BenchCompany()
    {
        run.reset();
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

// Runs `work` in `processes` processes at once, each on a session of its own; the total
// of `perProcess` operations each, per second of wall time. The clock runs from the moment
// every worker has opened the company and waits at the start barrier (a pipe the parent
// closes) to the end of the last; 0 when a worker failed.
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
            close(ready[0]);
            close(go[1]);
            try {
                ScriptedPrompter prompter;
                Session s(prompter, co.dir.path());
                openCompany(s, "1");
                s.control();  // connected before the start
                char c = 'r';
                if (write(ready[1], &c, 1) != 1)
                    throw std::runtime_error("the start barrier is gone");
                while (read(go[0], &c, 1) > 0) {
                }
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
    close(ready[1]);
    close(go[0]);
    int waiting = processes;
    for (char c; waiting > 0 && read(ready[0], &c, 1) == 1;)
        --waiting;
    auto start = std::chrono::steady_clock::now();
    close(go[1]);  // go
    bool ok = waiting == 0;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    double took = seconds(start);
    close(ready[0]);
    return ok ? processes * perProcess / took : 0;
}

// The rate of `work`, after checking that `counted` rose by exactly the operations done.
double checkedRate(BenchCompany& co, int processes, int perProcess, const char* counted,
                   const std::function<void(Session&, int)>& work)
{
    int64_t before = co.value(counted);
    double r = rate(co, processes, perProcess, work);
    int64_t rose = co.value(counted) - before;
    if (rose != int64_t(processes) * perProcess) {
        std::fprintf(stderr, "%s rose by %lld for %d operations\n", counted, (long long)rose,
                     processes * perProcess);
        return 0;
    }
    return r;
}

Rates measure(db::Engine engine, int ids)
{
    BenchCompany co(engine);
    auto newIds = [](Session& s, int n) {
        for (int i = 0; i < n; ++i)
            NewID(s, "ISDLTRANID");
    };
    auto writes = [](Session& s, int n) {
        auto& conn = s.control();
        for (int i = 0; i < n; ++i) {
            db::Transaction tx(conn, db::TxMode::Immediate);
            conn.execute("UPDATE bench SET n = n + 1 WHERE k = 1");
            tx.commit();
        }
    };
    const char* counter = "SELECT key_code FROM control WHERE key_name = 'ISDLTRANID'";
    const char* rows = "SELECT n FROM bench WHERE k = 1";
    Rates r;
    r.newIdOne = checkedRate(co, 1, ids, counter, newIds);
    r.newIdMany = checkedRate(co, kProcesses, ids / kProcesses, counter, newIds);
    r.writeOne = checkedRate(co, 1, ids, rows, writes);
    r.writeMany = checkedRate(co, kProcesses, ids / kProcesses, rows, writes);
    return r;
}

// The server of libpq's environment (PGHOST, PGPORT ...), when one answers.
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
    int ids = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (ids < kProcesses)
        ids = kProcesses;
    Rates lite = measure(db::Engine::Sqlite, ids);
    std::optional<Rates> pg;
    if (serverReachable())
        pg = measure(db::Engine::Postgres, ids);

    auto cell = [](std::optional<double> v) {
        char buf[32];
        if (!v)
            return std::string("           -");
        std::snprintf(buf, sizeof buf, "%10.0f/s", *v);
        return std::string(buf);
    };
    std::printf("%d ids per run; %d processes share them in the second row of each\n", ids,
                kProcesses);
    std::printf("%-32s %12s %12s\n", "", "sqlite", "postgres");
    struct Line {
        const char* name;
        double Rates::*field;
    } lines[] = {{"NewID, 1 process", &Rates::newIdOne},
                 {"NewID, 8 processes", &Rates::newIdMany},
                 {"write transaction, 1 process", &Rates::writeOne},
                 {"write transaction, 8 processes", &Rates::writeMany}};
    for (const auto& l : lines)
        std::printf("%-32s %12s %12s\n", l.name, cell(lite.*l.field).c_str(),
                    cell(pg ? std::optional<double>((*pg).*l.field) : std::nullopt).c_str());
    return 0;
}
