/*
 * Tests the rules beneath instrument collection: charges looked up in slabs, the action rows that
 * a realisation or a return calls for, and the choice of an instrument's latest action. The slab
 * and charge tests store slabs and settings in the fixture's books and ask for the charge on an
 * amount. The chain tests need no database, since the steps follow from kinds and ids alone. The
 * last test stores cctrack rows directly and reads them back through the pending list, latestCode
 * and a form's status.
 */
#include "CollectionFixture.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct Books : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    void SetUp() override { makeCollectionBooks(s); }
};

}  // namespace

TEST_F(Books, SlabsAnswerByTheirLimitsWithWholeUnitAdjustments)
{
    // Each limit is followed by its inclusive flag, and the last argument is the charge. An upper
    // limit of 0 leaves the slab open at the top, which is why 6000 in the third set is charged 7.
    slab(s, kCommissionSlab, "0", 1, "5000", 1, "25");
    slab(s, kCommissionSlab, "5000", 0, "0", 0, "50");
    slab(s, kPostageSlab, "1000", 1, "2000", 0, "10");
    // an open slab stored before the bounded one of its set
    slab(s, kOtherSlab, "5000", 0, "0", 0, "7");
    slab(s, kOtherSlab, "0", 1, "5000", 1, "3");
    // An amount of 5000.50 lies below the bounded slab's 5001 and also above the open slab's 5000;
    // the 25 expected for it is the bounded slab's charge.
    const struct {
        int64_t set;
        const char* amount;
        const char* charge;
    } cases[] = {
        {kCommissionSlab, "5000.00", "25"},  // L = -1, U = 5001
        {kCommissionSlab, "5000.50", "25"},
        {kCommissionSlab, "5001", "50"},     // the open slab
        {kCommissionSlab, "0", "25"},
        {kPostageSlab, "999.50", "10"},      // an inclusive lower limit of 1000: L = 999
        {kPostageSlab, "999", "0"},
        {kPostageSlab, "1999.99", "10"},
        {kPostageSlab, "2000", "0"},         // an exclusive upper limit
        {kOtherSlab, "100", "3"},            // the open slab no longer answers below its limit
        {kOtherSlab, "6000", "7"},
        {kCommissionPercentSlab, "100", "0"},  // no slab of the set
    };
    for (const auto& c : cases)
        EXPECT_EQ(getccprdid(s.year(), c.set, money(c.amount)), Decimal::fromString(c.charge))
            << c.set << " on " << c.amount;
}

TEST_F(Books, ChargesOnTenThousandCarryThePercentAndTheServiceTax)
{
    slab(s, kCommissionSlab, "0", 1, "0", 0, "50");
    slab(s, kCommissionPercentSlab, "0", 1, "0", 0, "0.1");
    slab(s, kPostageSlab, "0", 1, "0", 0, "15");
    storeSetting(s, kServiceTaxSetting, 'N', Decimal::fromString("12.36"));
    // Commission is 50 plus 0.1% of 10000, so 60. The tax is 12.36% of that commission and not of
    // the amount: 7.416, rounded to 7.42. The net is 10000 - 60 - 7.42 - 15 = 9917.58.
    Charges c = chargesOn(s, money("10000"));
    EXPECT_EQ(c.commission, money("60.00"));
    EXPECT_EQ(c.tax, money("7.42"));
    EXPECT_EQ(c.postage, money("15"));
    EXPECT_EQ(c.other, money("0"));
    EXPECT_EQ(netAmount(money("10000"), c), money("9917.58"));

    storeSetting(s, kServiceTaxSetting, 'N', Decimal(0));
    EXPECT_EQ(chargesOn(s, money("10000")).tax, money("0"));
}

TEST(ActionRows, EachChainWritesItsRowsInOrder)
{
    // The ids stand in the order instrument, base, parent. An instrument that was not made from
    // another is its own base and has parent 0.
    const ActionIds ids{20, 10, 10};  // a child 20 of the inward instrument 10
    const ActionIds base{30, 30, 0};
    // Writes each step as instrument:action,ccin,ccout and then F when the step is full or Z when
    // it is not, so that content and order are compared in one string.
    auto text = [](const std::vector<ActionStep>& steps) {
        std::string out;
        for (const auto& st : steps)
            out += fmt::format("{}:{},{},{}{} ", st.ccmastid, st.actionid, st.ccin, st.ccout,
                               st.full ? "F" : "Z");
        return out;
    };
    EXPECT_EQ(text(realisationSteps({kOwnBranch, 0}, base)), "30:4,0,0F 30:5,0,1F ");
    EXPECT_EQ(text(realisationSteps({kDiscount, 0}, base)), "30:15,1,0F ");
    EXPECT_EQ(text(realisationSteps({kOutward, 0}, base)), "30:7,1,0F ");
    EXPECT_EQ(text(realisationSteps({kClearingOut, 0}, base)), "30:9,1,0F ");
    EXPECT_EQ(text(realisationSteps({kClearingIn, 0}, base)), "30:13,0,1F ");
    // An inward instrument passed on takes three rows: the child's own action, the same action
    // repeated on the parent with ccin and ccout at 0, and then 5 on the parent, which must come
    // last to count as its latest.
    EXPECT_EQ(text(realisationSteps({kInward, kOutward}, ids)),
              "20:7,1,0F 10:7,0,0Z 10:5,0,1F ");
    EXPECT_EQ(text(realisationSteps({kInward, kClearingOut}, ids)),
              "20:9,1,0F 10:9,0,0Z 10:5,0,1F ");
    EXPECT_EQ(text(realisationSteps({kInward, kDiscount}, ids)), "");
    EXPECT_EQ(text(realisationSteps({kInward, 0}, base)), "30:5,0,1F ");  // not passed on
    EXPECT_EQ(text(realisationSteps({kOutward, 0}, {})), "");           // nothing found

    EXPECT_EQ(text(returnSteps({kClearingIn, 0}, base)), "30:12,0,1Z ");
    EXPECT_EQ(text(returnSteps({kClearingOut, 0}, base)), "30:11,0,1Z ");
    EXPECT_EQ(text(returnSteps({kOutward, 0}, base)), "30:8,1,0Z ");
    EXPECT_EQ(text(returnSteps({kDiscount, 0}, base)), "30:14,1,0Z ");
    EXPECT_EQ(text(returnSteps({kOwnBranch, 0}, base)), "30:2,0,1Z ");
    EXPECT_EQ(text(returnSteps({kInward, kClearingOut}, ids)),
              "20:10,1,0Z 10:10,0,0Z 10:6,0,1Z ");
    EXPECT_EQ(text(returnSteps({kInward, kOutward}, ids)), "20:8,1,0Z 10:8,0,0Z 10:6,0,1Z ");
    EXPECT_EQ(text(returnSteps({kInward, 0}, base)), "30:6,0,1Z ");
}

TEST(ActionCodes, PendingAndClosedSets)
{
    std::string pending, closed;
    // Codes 6, 8, 10, 11 and 12 fall in neither set, so "not pending" must not be read as
    // "closed".
    for (int64_t a = 0; a <= 15; ++a) {
        if (isPending(a))
            pending += std::to_string(a) + " ";
        if (isClosed(a))
            closed += std::to_string(a) + " ";
    }
    EXPECT_EQ(pending, "0 4 ");
    EXPECT_EQ(closed, "1 2 3 5 7 9 13 14 15 ");
}

TEST_F(Books, TheLatestActionAndThePendingListFollowDateThenSerial)
{
    instrument(s, 1, "C-20", kOutward, "100");
    instrument(s, 2, "C-10", kOutward, "200");
    instrument(s, 3, "C-30", kOutward, "300");
    const auto& cctrack = *schema::Catalogue::instance().table("cctrack");
    // 2 returned from collection (8, neither pending nor closed); 3 returned and entered again
    // on one day: the later serial counts
    schema::insertRow(s.year(), cctrack,
                      {{"ccmastid", 2}, {"dt", Date(2026, 6, 5)}, {"slno", 1}, {"actionid", 8}});
    // Serial 2 is stored before serial 1, so a lookup that trusted the order of insertion would
    // see 8 and drop instrument 3 from the pending list.
    schema::insertRow(s.year(), cctrack,
                      {{"ccmastid", 3}, {"dt", Date(2026, 6, 5)}, {"slno", 2}, {"actionid", 0}});
    schema::insertRow(s.year(), cctrack,
                      {{"ccmastid", 3}, {"dt", Date(2026, 6, 5)}, {"slno", 1}, {"actionid", 8}});
    auto pending = pendingInstruments(s.year(), kOutward + 10);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].no, "C-20");
    EXPECT_EQ(pending[1].no, "C-30");
    EXPECT_EQ(latestCode(s, 2), 8);
    EXPECT_EQ(allInstruments(s.year()).front().no, "C-10");  // by number

    CcForm f(s);
    ASSERT_TRUE(f.form.clickAdd());
    f.cc.choose(2);
    StatusShown st = f.cc.showstatus();
    EXPECT_EQ(st.caption, "RETURNED");
    EXPECT_TRUE(st.findEnabled);  // a return is not closing
    f.cc.choose(0);
    EXPECT_EQ(f.cc.showstatus().caption, "");
}
