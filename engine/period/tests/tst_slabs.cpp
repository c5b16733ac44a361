// Period slabs: which slab of a set holds a period, and the slab cursor of a set.
#include "period/Slabs.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::period;

namespace {

struct SlabBooks : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    void slab(int64_t id, int64_t set, int fy, int fm, int fd, int finclude, int ty, int tm,
              int td, int tinclude, const char* value = "0")
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table("prdtran"),
                          {{"id", id}, {"prdid", set}, {"fy", fy}, {"fm", fm}, {"fd", fd},
                           {"finclude", finclude}, {"ty", ty}, {"tm", tm}, {"td", td},
                           {"tinclude", tinclude}, {"nvalue", Decimal::fromString(value)},
                           {"isenable", 1}});
    }
};

}  // namespace

TEST_F(SlabBooks, TheFirstSlabHoldingThePeriodWins)
{
    slab(1101, 1100, 0, 0, 15, 1, 0, 0, 45, 1, "5.5");   // 15 days in to 45 days in
    slab(1102, 1100, 1, 0, 0, 1, 2, 0, 0, 0, "7.25");    // 1 year in to 2 years out
    slab(1103, 1100, 0, 0, 40, 0, 0, 0, 0, 0, "9");      // past 40 days, no upper bound
    slab(1201, 1200, 0, 1, 0, 1, 0, 0, 0, 0);            // another set
    const Date from(2021, 1, 1);
    struct Case {
        Date to;
        int64_t id;
    };
    const Case cases[] = {
        {Date(2021, 1, 15), 1101},  // 15 days counted with both ends: in
        {Date(2021, 2, 14), 1101},  // 45 days: in
        {Date(2021, 1, 14), 0},     // 14 days: below the first slab
        {Date(2021, 2, 15), 1103},  // 46 days: past the first, into the open slab
        {Date(2021, 2, 10), 1101},  // both 1101 and 1103 hold it: the first stored wins
        {Date(2021, 12, 31), 1102}, // 1102 starts with the 365th day and is stored before 1103
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toIso());
        EXPECT_EQ(getprdid(s, 1100, from, c.to), c.id);
    }
    EXPECT_EQ(prdid(s, from, Date(2021, 2, 14), 1100), 1101);
    EXPECT_EQ(getprdid(s, 1300, from, Date(2021, 2, 14)), 0);  // a set without slabs
}

TEST_F(SlabBooks, YearSlabBounds)
{
    // From 1 Jan 2021, one year (in) to two years (out) holds 31 Dec 2021 to 30 Dec 2022.
    slab(1102, 1100, 1, 0, 0, 1, 2, 0, 0, 0);
    auto slabs = loadSlabs(s, 1100);
    const Date from(2021, 1, 1);
    EXPECT_EQ(getprdid(slabs, from, Date(2021, 12, 30)), 0);
    EXPECT_EQ(getprdid(slabs, from, Date(2021, 12, 31)), 1102);
    EXPECT_EQ(getprdid(slabs, from, Date(2022, 12, 30)), 1102);
    EXPECT_EQ(getprdid(slabs, from, Date(2022, 12, 31)), 0);
    EXPECT_EQ(getprdid(slabs, Date(), Date(2022, 12, 31)), 0);
}

TEST_F(SlabBooks, SlabCursorLeavesOutSlabsWithoutOffsetsAndOrdersThem)
{
    slab(1101, 1100, 0, 14, 0, 0, 0, 0, 0, 1);  // 14 months: 1 year 2 months
    slab(1102, 1100, 0, 0, 0, 0, 0, 0, 0, 0);   // no offsets at all: left out
    slab(1103, 1100, 0, 0, 90, 1, 1, 0, 0, 0);
    auto c = prdfile(s, 1100);
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.at(0, "id").toInt(), 1103);
    EXPECT_EQ(c.at(0, "forder").toText(), std::string(14, ' ') + "0" + std::string(14, ' ')
                                              + "0" + std::string(13, ' ') + "90");
    EXPECT_EQ(c.at(0, "fcondi").toText(), ">=");
    EXPECT_EQ(c.at(0, "tcondi").toText(), "<");
    EXPECT_EQ(c.at(1, "id").toInt(), 1101);
    EXPECT_EQ(c.at(1, "forder").toText().substr(0, 30),
              std::string(14, ' ') + "1" + std::string(14, ' ') + "2");
    EXPECT_EQ(c.at(1, "fcondi").toText(), ">");
    EXPECT_EQ(c.at(1, "tcondi").toText(), "<=");
    EXPECT_TRUE(prdfile(s, 1300).empty());
}
