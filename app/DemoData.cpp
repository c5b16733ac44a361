/*
 * Creates one company whose year, April to March, contains today.
 */
#include "app/DemoData.h"

#include "startup/Startup.h"

namespace vemora::app {

void makeDemoData(Session& s)
{
    NewCompany c;
    c.code = 1;
    c.name = "VEMORA DEMO CO-OPERATIVE SOCIETY";
    Date today = Date::today();
    // On 15 February 2026 the month is below 4, so the year runs from 1 April 2025 to 31 March
    // 2026.
    int startYear = today.month() >= 4 ? today.year() : today.year() - 1;
    c.yearStart = Date(startYear, 4, 1);
    c.yearEnd = Date(startYear + 1, 3, 31);
    c.booksFrom = c.yearStart;
    c.companyFolder = s.appFolder() / "CO1";
    c.yearFolder = c.companyFolder / "0001";
    c.photoFolder = c.companyFolder / "PHOTO";
    createCompany(s, c);
}

}  // namespace vemora::app
