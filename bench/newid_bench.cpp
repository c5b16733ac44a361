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
#include <optional>
#include <string>
#include <vector>

using namespace vemora;

namespace {

constexpr int kProcesses = 8;

struct Rates {
    double newIdOne = 0, newIdMany = 0, writeOne = 0, writeMany = 0;
};

// A data folder with company 1 on the engine; the schemas of PostgreSQL carry the folder's
// own prefix and are dropped at the end.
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
        s.control().script("CREATE TABLE IF NOT EXISTS bench (k INTEGER PRIMARY KEY, n BIGINT)");
        s.control().execute("DELETE FROM bench");
        s.control().execute("INSERT INTO bench (k, n) VALUES (1, 0)");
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

// Runs `work` in `processes` processes at once, each on a session of its own; the total
// of `perProcess` operations each, per second of wall time.
double rate(const BenchCompany& co, int processes, int perProcess,
            const std::function<void(Session&, int)>& work)
{
    auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (int p = 0; p < processes; ++p) {
        pid_t pid = fork();
        if (pid == 0) {
            int rc = 0;
            try {
                ScriptedPrompter prompter;
                Session s(prompter, co.dir.path());
                openCompany(s, "1");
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
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok ? processes * perProcess / seconds(start) : 0;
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
    Rates r;
    r.newIdOne = rate(co, 1, ids, newIds);
    r.newIdMany = rate(co, kProcesses, ids / kProcesses, newIds);
    r.writeOne = rate(co, 1, ids, writes);
    r.writeMany = rate(co, kProcesses, ids / kProcesses, writes);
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
