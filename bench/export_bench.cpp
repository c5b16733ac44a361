// The migration export of a society of 10,000 members, each with a savings deposit and one in
// three with a loan: the party, deposit and loan tables written, and the opening balances of
// the other sub-accounts. The books are made once, on the engine VEMORA_TEST_ENGINE names.
#include "ExportRun.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace vemora;

namespace {

// Fills a society's books once and times the migration export over them, one table or opening list
// per benchmark. The constructor posts the members, deposits and loans, commits, and refreshes the
// database statistics; exportTable then turns a parameter text into a run of the exporter on the
// shared session. The benchmarks write into one work folder under the fixture's temporary folder,
// so they depend on the constructor having created it.
constexpr int64_t kMembers = 8, kSavings = 2001, kLoans = 2002, kCash = 100;
constexpr int kCount = 10000;

struct Society {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& y = s.year();
    std::filesystem::path work = fx.dir.path() / "work";

    Society()
    {
        std::filesystem::create_directories(work);
        db::Transaction tx(y);
        y.execute("INSERT INTO acmast (accode, groupcode, type, account, mastergrp, supergrp, "
                  "hassubac, balsheet) VALUES (?, 50, 2, 'SAVINGS', 51, 50, 1, 1)",
                  {kSavings});
        y.execute("INSERT INTO acmast (accode, groupcode, type, account, mastergrp, supergrp, "
                  "hassubac, balsheet) VALUES (?, 101, 2, 'GOLD LOANS', 320, 101, 1, 1)",
                  {kLoans});
        int64_t lp = 0;
        for (int i = 0; i < kCount; ++i) {
            // The three code ranges start 100,000 apart and hold at most 10,000 codes each, so
            // they cannot meet. Member 1 has 100001, its deposit 200001 and its loan 300001.
            int64_t member = 100001 + i, savings = 200001 + i, loan = 300001 + i;
            std::string n = std::to_string(i + 1);
            y.execute("INSERT INTO acmast (accode, groupcode, type, account, pfix, vcno, name, "
                      "mastergrp, supergrp) VALUES (?, ?, 3, ?, 'A-', ?, ?, 3, 2)",
                      {member, kMembers, "A-" + n, i + 1, "MEMBER " + n});
            // The mno column carries the member's account code, which ties the deposit to its
            // member; the loan account below does the same.
            y.execute("INSERT INTO acmast (accode, groupcode, type, account, pfix, vcno, name, "
                      "mno, mastergrp, supergrp) VALUES (?, ?, 3, ?, 'SB-', ?, ?, ?, 51, 50)",
                      {savings, kSavings, "SB-" + n, i + 1, "MEMBER " + n, member});
            y.execute("INSERT INTO deposit (accode, id, intrate, acopndt) VALUES (?, ?, 4000, ?)",
                      {savings, i + 1, Date(2020, 4, 1)});
            // The credit grows by one unit per member, from 100000 to 109999, so no two deposits
            // have the same balance.
            y.execute("INSERT INTO voucher (lp, id, dt, accode, achead, acno, cr, prefix, elink, "
                      "location) VALUES (?, 1, ?, ?, ?, ?, ?, 212, 0, 25)",
                      {++lp, Date(2026, 4, 1), kSavings, kSavings, savings, 100000 + i});
            // Indexes 0, 3, 6 up to 9999 go on to get a loan, 3,334 in all.
            if (i % 3 != 0)
                continue;
            y.execute("INSERT INTO acmast (accode, groupcode, type, account, pfix, vcno, name, "
                      "mno, mastergrp, supergrp) VALUES (?, ?, 3, ?, 'JL-', ?, ?, ?, 320, 101)",
                      {loan, kLoans, "JL-" + n, i + 1, "MEMBER " + n, member});
            y.execute("INSERT INTO loan (accode, id, sancamt, sancdt, intrate) VALUES (?, ?, "
                      "5000000, ?, 12000)",
                      {loan, i + 1, Date(2026, 4, 1)});
            y.execute("INSERT INTO voucher (lp, id, dt, accode, achead, acno, dr, prefix, elink, "
                      "location) VALUES (?, 1, ?, ?, ?, ?, 5000000, 211, 0, 25)",
                      {++lp, Date(2026, 4, 1), kLoans, kLoans, loan});
            // The cash credit reuses lp without raising it, so both lines belong to one voucher.
            // For the first member the deposit is voucher 1 and the loan voucher 2; the second
            // member's deposit is then 3.
            y.execute("INSERT INTO voucher (lp, id, dt, accode, cr, prefix, elink, location) "
                      "VALUES (?, 2, ?, ?, 5000000, 212, 0, 25)",
                      {lp, Date(2026, 4, 1), kCash});
        }
        tx.commit();
        // Runs after the commit because PostgreSQL does not allow VACUUM inside a transaction.
        y.script(y.engine() == db::Engine::Postgres ? "VACUUM ANALYZE" : "ANALYZE");
    }

    static Society& get()
    {
        static Society s;
        return s;
    }
};

void exportTable(benchmark::State& state, const char* parameter)
{
    Society& soc = Society::get();
    std::string p = std::string(parameter);
    // The folder is known only at run time, so the registered texts hold WORK in its place. Only
    // the first WORK is replaced, and a parameter without one makes replace throw
    // std::out_of_range.
    p.replace(p.find("WORK"), 4, soc.work.string());
    for (auto _ : state) {
        // Parsing the parameter is timed along with the export, and each pass exports to the same
        // folder and name.
        auto r = migration::runExport(soc.s, migration::parseParameter(p));
        benchmark::DoNotOptimize(r.written.size());
    }
}

}  // namespace

BENCHMARK_CAPTURE(exportTable, party, "#PARTY,WORK,PARTY")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportTable, deposit, "#DEPOSIT,WORK,DEP")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportTable, loan, "#LOAN,WORK,LOAN")->Unit(benchmark::kMillisecond);
// The opening exports take a date as a fourth field. The vouchers posted above are dated 1 April
// 2026, so they all fall before it.
BENCHMARK_CAPTURE(exportTable, opening_others, "#OPOTHERS,WORK,OTH,31/03/2027")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportTable, opening_loans, "#OPLOAN,WORK,OPL,31/03/2027")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
