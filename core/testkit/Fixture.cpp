#include "testkit/Fixture.h"

#include "startup/Startup.h"

#include <random>

namespace vemora::testkit {

TempDir::TempDir()
{
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        m_path = base / ("vemora-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(m_path))
            break;
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

CompanyFixture::CompanyFixture()
{
    session = std::make_unique<Session>(prompter, dir.path());
    NewCompany c;
    c.code = 1;
    c.name = "TEST SOCIETY";
    c.yearStart = Date(2026, 4, 1);
    c.yearEnd = Date(2027, 3, 31);
    c.booksFrom = Date(2026, 4, 1);
    c.companyFolder = companyFolder();
    c.yearFolder = yearFolder();
    c.photoFolder = dir.path() / "CO1" / "PHOTO";
    createCompany(*session, c);
    openCompany(*session, "1");
}

std::unique_ptr<Session> CompanyFixture::newSession(Prompter& p) const
{
    auto s = std::make_unique<Session>(p, dir.path());
    openCompany(*s, "1");
    return s;
}

}  // namespace vemora::testkit
