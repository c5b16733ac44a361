// Saves vouchers of one series in a loop, each numbered inside its own save, and writes the
// numbers it was given, one a line.
#include "library/NumberSeries.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "startup/Startup.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace vemora;
    if (argc != 4) {
        std::cerr << "usage: numbering_worker APPFOLDER COUNT OUTFILE\n";
        return 2;
    }
    ScriptedPrompter prompter;
    Session s(prompter, argv[1]);
    openCompany(s, "1");
    const auto& billmast = *schema::Catalogue::instance().table("billmast");
    std::ofstream out(argv[3]);
    for (int i = 0, n = std::atoi(argv[2]); i < n; ++i) {
        int64_t lp = NewID(s, "BILLMAST");
        db::Transaction tx(s.year());
        auto parts = takeNumber(s, "RC-", 7, 20, NumberedTable::Vouchers, {});
        schema::insertRow(s.year(), billmast,
                          {{"lp", lp}, {"dt", s.yearStart()}, {"noid", 7}, {"no", parts.text()},
                           {"pfix", parts.pfix}, {"vcno", parts.vcno}, {"sfix", parts.sfix}});
        UPDATENOID(s, 7, parts.pfix, parts.vcno, parts.sfix);
        tx.commit();
        out << parts.vcno << '\n';
    }
    return 0;
}
