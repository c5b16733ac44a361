// Maturity dates counting renewals, for one account and for a list.
#include "period/Maturity.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::period;

namespace {

// Books with only the deposit and renewal rows that a test puts in. `fx` must stay declared before
// `s`, since members are initialised in declaration order and `s` refers to the session that `fx`
// holds.
struct MaturityBooks : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const schema::Catalogue& cat = schema::Catalogue::instance();

    void deposit(int64_t accode, Date matdt)
    {
        schema::insertRow(s.year(), *cat.table("deposit"), {{"accode", accode}, {"matdt", matdt}});
    }
    void renewal(int64_t id, int64_t accode, Date renewaldt, Date matdt)
    {
        schema::insertRow(s.year(), *cat.table("drenewal"),
                          {{"id", id}, {"accode", accode}, {"renewaldt", renewaldt},
                           {"matdt", matdt}});
    }
};

}  // namespace

TEST_F(MaturityBooks, OneAccountTakesTheLaterOfItsOwnAndItsRenewals)
{
    deposit(3001, Date(2022, 3, 31));
    renewal(1, 3001, Date(2022, 3, 31), Date(2023, 3, 31));
    renewal(2, 3001, Date(2023, 3, 31), Date(2024, 3, 31));
    deposit(3002, Date(2022, 6, 30));  // no renewals
    renewal(3, 3003, Date(2022, 1, 1), Date(2023, 1, 1));  // a renewal without a deposit row

    // On this date only the first renewal has been made; the second is dated 31 March 2023, so its
    // maturity in 2024 does not count yet.
    EXPECT_EQ(getdpmatdt(s, 3001, Date(2023, 1, 1)), Date(2023, 3, 31));
    // A renewal made on the very date asked for counts.
    EXPECT_EQ(getdpmatdt(s, 3001, Date(2023, 3, 31)), Date(2024, 3, 31));
    EXPECT_EQ(getdpmatdt(s, 3001), Date(2024, 3, 31));  // every renewal
    EXPECT_EQ(getdpmatdt(s, 3001, Date(2022, 1, 1)), Date(2022, 3, 31));  // renewed later
    EXPECT_EQ(getdpmatdt(s, 3002, Date(2023, 1, 1)), Date(2022, 6, 30));
    // The renewal's maturity is found even though the account has no deposit row.
    EXPECT_EQ(getdpmatdt(s, 3003), Date(2023, 1, 1));
    // An account with neither row, and account 0, give an empty date.
    EXPECT_TRUE(getdpmatdt(s, 3009).isEmpty());
    EXPECT_TRUE(getdpmatdt(s, 0).isEmpty());
}

TEST_F(MaturityBooks, ListTakesTheRenewalsWhenThereAreAny)
{
    deposit(3001, Date(2025, 3, 31));  // its own date is later than its renewal's
    renewal(1, 3001, Date(2022, 3, 31), Date(2023, 3, 31));
    deposit(3002, Date(2022, 6, 30));
    deposit(3004, Date());
    db::Cursor list({"acc"});
    // 3002 is listed twice: the result must keep a row for each row of the list, in the list's
    // order.
    for (int64_t a : {3001, 3002, 3004, 3002})
        list.append({a});
    auto c = getdpmatdt(s, list, "acc", Date(2023, 1, 1), "matdt");
    ASSERT_EQ(c.rowCount(), 4);
    EXPECT_EQ(c.at(0, "acc").toInt(), 3001);
    // The list form differs from the one for a single account here: the renewal's 2023 date is
    // taken although the deposit's own date in 2025 is later.
    EXPECT_EQ(c.at(0, "matdt").toDate(), Date(2023, 3, 31));
    EXPECT_EQ(c.at(1, "matdt").toDate(), Date(2022, 6, 30));
    // A deposit row with a blank maturity keeps its place in the result with an empty date.
    EXPECT_TRUE(c.at(2, "matdt").toDate().isEmpty());
    EXPECT_EQ(c.at(3, "acc").toInt(), 3002);
    // Renewals made after the date do not count: the deposit's own date is taken.
    auto before = getdpmatdt(s, std::vector<int64_t>{3001}, Date(2022, 1, 1));
    EXPECT_EQ(before[3001], Date(2025, 3, 31));
}
