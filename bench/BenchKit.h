// What the benchmarks of several clerks at once share: a data folder with company 1 on an
// engine (its PostgreSQL schemas dropped at the end), the rate of work done by processes of
// their own that start together, and whether libpq's environment reaches a server.
#pragma once

#include "session/Databases.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vemora::bench {

// Its own run stays open, so that no worker's start runs the counter upkeep (which would raise
// the counters by two).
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
        run = std::make_unique<Session>(prompter, dir.path());
        open(*run);
    }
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
    // A session of its own on the company, signed in as a clerk.
    void open(Session& s) const
    {
        openCompany(s, "1");
        s.signIn({2, "CLERK", {}});
    }
};

// Runs `work` in `processes` processes at once, each on a session of its own; the operations
// done per second of wall time. The clock runs from the moment every worker has opened the
// company and waits at the start barrier (a pipe the parent closes) to the end of the last;
// 0 when a worker failed.
inline double rate(const BenchCompany& co, int processes, int perProcess,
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
                co.open(s);
                s.control();  // connected before the start
                s.year();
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
    double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(ready[0]);
    return ok ? processes * perProcess / took : 0;
}

// The rate of `work`, after checking that the figure `counted` (a query of one number on
// `db`) rose by exactly the operations done; 0 when it did not.
inline double checkedRate(const BenchCompany& co, db::Connection& db, int processes,
                          int perProcess, const char* counted,
                          const std::function<void(Session&, int)>& work)
{
    int64_t before = db.scalar(counted).toInt();
    double r = rate(co, processes, perProcess, work);
    int64_t rose = db.scalar(counted).toInt() - before;
    if (rose != int64_t(processes) * perProcess) {
        std::fprintf(stderr, "%s rose by %lld for %d operations\n", counted, (long long)rose,
                     processes * perProcess);
        return 0;
    }
    return r;
}

// The server of libpq's environment (PGHOST, PGPORT ...), when one answers.
inline bool serverReachable()
{
    try {
        db::Connection::openPostgres({}, false);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PostgreSQL left out: %s\n", e.what());
        return false;
    }
}

// A rate as a column of the printed table; "-" when there is none.
inline std::string cell(const double* v)
{
    char buf[32];
    if (!v)
        return "           -";
    std::snprintf(buf, sizeof buf, "%10.0f/s", *v);
    return buf;
}

}  // namespace vemora::bench
