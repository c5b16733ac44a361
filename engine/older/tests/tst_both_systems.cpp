// The same loans under the older routine and the status engine: the principal balance, the
// overdue with its date and the next instalment with its date agree.
#include "LoanDuesBooks.h"

using namespace vemora;
using namespace vemora::testbooks;

// Each loan and date goes through both routines, and the older one's rows are flattened into the
// "name=value" strings that the engine's fields are listed as, so one vector comparison covers a
// case.
TEST_F(LoanDues, TheStatusEngineAgrees)
{
    scheduledLoan(3001);
    repay(3001, d(2026, 5, 1), "1500.00");
    scheduledLoan(3002);
    // The 1,000.50 beyond the first instalment covers 01/06 and 0.50 of 01/07, so the next
    // instalment is 999.50.
    repay(3002, d(2026, 5, 1), "2000.50");
    scheduledLoan(3003);
    repay(3003, d(2026, 5, 1), "1500.00");
    scheduledLoan(3004);
    // Unpaid loan 3004 is also taken after its last instalment, when the overdue is the whole
    // balance and row B is absent.
    const std::pair<int64_t, Date> cases[] = {
        {3001, d(2026, 5, 15)}, {3002, d(2026, 5, 15)}, {3003, d(2026, 8, 15)},
        {3004, d(2026, 7, 20)}, {3004, d(2027, 6, 1)}};
    for (const auto& [acno, asOn] : cases) {
        SCOPED_TRACE(std::to_string(acno) + " " + asOn.toIso());
        status::StatusParams p;
        p.paccode = acno;
        p.pdt = asOn;
        p.pfind = "*";
        auto engine = status::status(s, p);
        auto older = run("1ABC", acno, asOn);
        const auto* od = older.find("A");
        const auto* next = older.find("B");
        // A missing row counts as 0.00, and a zero amount gives an empty date.
        std::vector<std::string> mine = {
            "bal=" + older.find("1")->amt.toString(2),
            "od=" + (od ? od->amt : Decimal()).toString(2),
            "oddt=" + (od && od->amt.sign() ? od->dt.toIso() : std::string()),
            "nextamt=" + (next ? next->amt : Decimal()).toString(2),
            "nextdt=" + (next && next->amt.sign() ? next->dt.toIso() : std::string())};
        EXPECT_EQ(mine, lf(engine, acno, {"bal", "od", "oddt", "nextamt", "nextdt"}));
    }
}
