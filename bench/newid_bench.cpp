// Ids handed out per second by NewID, by one process and by eight at once, beside the rate
// of one-row write transactions on the same counter database, on SQLite and (when libpq's
// environment reaches a server) on PostgreSQL, printed side by side.
//   newid_bench [IDS_PER_PROCESS]
#include "BenchKit.h"
#include "settings/Counters.h"

#include <cstdlib>
#include <optional>
#include <string>

using namespace vemora;
using namespace vemora::bench;

namespace {

constexpr int kProcesses = 8;

struct Rates {
    double newIdOne = 0, newIdMany = 0, writeOne = 0, writeMany = 0;
};

Rates measure(db::Engine engine, int ids)
{
    BenchCompany co(engine);
    auto& control = co.run->control();
    control.script("CREATE TABLE IF NOT EXISTS bench (k INTEGER PRIMARY KEY, n BIGINT)");
    control.execute("DELETE FROM bench");
    control.execute("INSERT INTO bench (k, n) VALUES (1, 0)");
    NewID(*co.run, "ISDLTRANID");  // the counter row exists before the workers start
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
    r.newIdOne = checkedRate(co, control, 1, ids, counter, newIds);
    r.newIdMany = checkedRate(co, control, kProcesses, ids / kProcesses, counter, newIds);
    r.writeOne = checkedRate(co, control, 1, ids, rows, writes);
    r.writeMany = checkedRate(co, control, kProcesses, ids / kProcesses, rows, writes);
    return r;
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
        std::printf("%-32s %12s %12s\n", l.name, cell(&(lite.*l.field)).c_str(),
                    cell(pg ? &((*pg).*l.field) : nullptr).c_str());
    return 0;
}
