/*
 * Tests a realisation from the picked instrument to the stored voucher and back. Picking fills the
 * block with accounts, charges and net; realise() checks the block and turns it into voucher lines
 * and action rows; save() stores both under one lp. The tests then read cctrack to see which rows
 * were written for the instrument and its parent, and what its latest action has become. The
 * fixture's charges are 50 plus 0.1%, a tax of 12.36% on that, and 15 for postage.
 */
#include "CollectionFixture.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct Realisation : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    void SetUp() override
    {
        makeCollectionBooks(s);
        slab(s, kCommissionSlab, "0", 1, "0", 0, "50");
        slab(s, kCommissionPercentSlab, "0", 1, "0", 0, "0.1");
        slab(s, kPostageSlab, "0", 1, "0", 0, "15");
        storeSetting(s, kServiceTaxSetting, 'N', Decimal::fromString("12.36"));
    }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
    // The stored rows of an instrument: "action:ccin,ccout amt/netamt lp?" in order.
    std::string rowsOf(int64_t id)
    {
        // schema::typed gives the columns the types cctrack declares before they are read as
        // integers and decimals. With the rows in order of date and serial, the last entry of the
        // string is the instrument's latest action.
        auto c = schema::typed(
            s.year().query("SELECT actionid, ccin, ccout, amt, netamt, lp, slno FROM cctrack "
                           "WHERE ccmastid = ? ORDER BY dt, slno",
                           {id}),
            *schema::Catalogue::instance().table("cctrack"));
        std::string out;
        for (const auto& r : c.rows())
            out += fmt::format("{}:{},{} {}/{}{} ", r[0].toInt(), r[1].toInt(), r[2].toInt(),
                               r[3].toDecimal().toString(2), r[4].toDecimal().toString(2),
                               r[5].toInt() ? " lp" : "");
        return out;
    }
    // Gives a voucher line as prefix, accode, achead/acno, debit, credit and desccode. The charge
    // lines show 0/0 because they name a head without an account.
    std::string line(const forms::EditBuffer& l, int r)
    {
        return fmt::format("{} {} {}/{} dr {} cr {} desc {}", l.get(r, "cprefix").toText(),
                           l.get(r, "accode").toInt(), l.get(r, "achead").toInt(),
                           l.get(r, "acno").toInt(), l.get(r, "dr").toDecimal().toString(2),
                           l.get(r, "cr").toDecimal().toString(2),
                           l.get(r, "desccode").toInt());
    }
};

}  // namespace

TEST_F(Realisation, TenThousandPostsSixLinesAndClosesTheInstrument)
{
    instrument(s, 1, "OC-1", kOutward, "10000");
    CcForm f(s);
    f.pick(kOutward, 1);
    const auto& b = f.cc.block;
    EXPECT_EQ(b.drHead, kSavings);
    EXPECT_EQ(b.drAcno, kSb1);
    EXPECT_EQ(b.comm, money("60.00"));
    EXPECT_EQ(b.tax, money("7.42"));
    EXPECT_EQ(b.postage, money("15.00"));
    EXPECT_EQ(b.net, money("9917.58"));

    f.cc.block.net = money("9900.00");  // typed over
    // The net must equal the amount less the charges, so 9900.00 against 9917.58 is refused before
    // a voucher line or an action row is made.
    EXPECT_EQ(f.cc.realise(), std::string(kCheckNetAmount));
    EXPECT_EQ(f.form.vvoucher().rowCount(), 1);  // the lines as they were
    EXPECT_TRUE(f.cc.vcctrack().empty());

    // Puts the net back to 9917.58; with the typed figure still in the block, realise() would
    // refuse again.
    f.cc.recompute();
    f.cc.block.remarks = "CLEARED";
    ASSERT_EQ(f.cc.realise(), std::nullopt);
    ASSERT_EQ(f.cc.realise(), std::nullopt);  // pressed twice: one set of each
    auto& l = f.form.vvoucher();
    ASSERT_EQ(l.rowCount(), 6);
    // The debit of 10000.00 is met by credits of 9917.58, 60.00, 7.42, 15.00 and 0.00. The line
    // for other charges is written even at zero, which makes six lines.
    EXPECT_EQ(line(l, 0), "BY 2001 2001/3001 dr 10000.00 cr 0.00 desc 2001");
    EXPECT_EQ(line(l, 1), "TO 2001 2001/3002 dr 0.00 cr 9917.58 desc 2001");
    EXPECT_EQ(line(l, 2), "TO 2101 0/0 dr 0.00 cr 60.00 desc 0");
    EXPECT_EQ(line(l, 3), "TO 2102 0/0 dr 0.00 cr 7.42 desc 0");
    EXPECT_EQ(line(l, 4), "TO 2103 0/0 dr 0.00 cr 15.00 desc 0");
    EXPECT_EQ(line(l, 5), "TO 2104 0/0 dr 0.00 cr 0.00 desc 0");
    EXPECT_EQ(f.form.ebillmast().get("vctype").toInt(), kAdjustmentKind);
    EXPECT_EQ(f.form.ebillmast().get("billtype").toInt(), kCollectionBillType);
    EXPECT_EQ(f.cc.vcctrack().rowCount(), 1);
    EXPECT_TRUE(f.form.totals().balanced());

    ASSERT_TRUE(f.save()) << lastMessage();
    const int64_t lp = f.lp();
    // The entry row 0 has no lp, while the closing row carries the voucher's. That is why deleting
    // the voucher further down leaves the entry row and makes 0 the latest action again.
    EXPECT_EQ(rowsOf(1), "0:0,0 0.00/0.00 7:1,0 10000.00/9917.58 lp ");
    EXPECT_EQ(s.year().scalar("SELECT remark FROM cctrack WHERE lp = ?", {lp}).toText(),
              "CLEARED");
    EXPECT_EQ(s.year().scalar("SELECT source FROM billmast WHERE lp = ?", {lp}).toInt(),
              kCollectionSource);
    EXPECT_EQ(s.year().scalar("SELECT forwid FROM billadd WHERE lp = ?", {lp}).toInt(), 1);
    EXPECT_EQ(latestCode(s, 1), 7);
    EXPECT_TRUE(pendingInstruments(s.year(), kOutward + 10).empty());
    StatusShown st = f.cc.showstatus();
    EXPECT_EQ(st.caption, "REALISED");
    EXPECT_FALSE(st.findEnabled);
    EXPECT_EQ(f.cc.block.net, money("9917.58"));  // the closing row shown

    // deleting the voucher takes its rows with it
    fx.prompter.answers = {mb::ResultYes};
    ASSERT_TRUE(f.form.clickDelete()) << lastMessage();
    EXPECT_EQ(rowsOf(1), "0:0,0 0.00/0.00 ");
    EXPECT_EQ(latestCode(s, 1), 0);
}

TEST_F(Realisation, ASecondRealisationOfOneInstrumentIsRefused)
{
    instrument(s, 1, "OC-1", kOutward, "10000");
    CcForm first(s), second(s);
    first.pick(kOutward, 1);
    second.pick(kOutward, 1);
    ASSERT_EQ(first.cc.realise(), std::nullopt);
    // Both forms prepare their entries while nothing is stored, so neither realise() can notice
    // the other. The clash comes to light when the second one saves.
    ASSERT_EQ(second.cc.realise(), std::nullopt);
    ASSERT_TRUE(first.save()) << lastMessage();

    const std::string refused =
        "The instrument OC-1 is no longer pending: its latest action is REALISED. Nothing was "
        "saved.";
    EXPECT_FALSE(second.save());  // checked again inside the save
    EXPECT_EQ(lastMessage(), refused);
    EXPECT_TRUE(second.form.addmode());
    EXPECT_EQ(second.form.vvoucher().rowCount(), 6);  // the clerk's entry stays
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM billmast").toInt(), 1);
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM cctrack WHERE actionid = 7").toInt(), 1);

    // A form that picks the instrument after the first save is stopped earlier, in realise(), with
    // the same message.
    CcForm third(s);
    third.pick(kOutward, 1);
    EXPECT_EQ(third.cc.realise(), refused);
}

TEST_F(Realisation, AnInwardInstrumentPassedOnClosesWithItsChild)
{
    instrument(s, 10, "IC-1", kInward, "5000");
    // The two trailing 10s make this a child of instrument 10, which is also its base.
    instrument(s, 11, "OC-9", kOutward, "5000", 10, 10);
    CcForm f(s);
    f.pick(kInward, 10);  // Find acts on the child
    EXPECT_EQ(f.cc.CCMASTID, 11);
    EXPECT_EQ(f.cc.CCPARNTID, 10);
    EXPECT_EQ(f.cc.CCBASEID, 10);
    ASSERT_EQ(f.cc.realise(), std::nullopt);
    ASSERT_TRUE(f.save()) << lastMessage();
    // Commission is 50 + 5 = 55, the tax on it 6.80 and postage 15, so the net is 4923.20. The
    // parent's 7 row holds zeros and its 5 row carries the amounts.
    EXPECT_EQ(rowsOf(11), "0:0,0 0.00/0.00 7:1,0 5000.00/4923.20 lp ");
    EXPECT_EQ(rowsOf(10), "0:0,0 0.00/0.00 7:0,0 0.00/0.00 lp 5:0,1 5000.00/4923.20 lp ");
    EXPECT_EQ(latestCode(s, 10), 5);
    // the parent's two rows of one day: the remittance has the greater serial
    EXPECT_EQ(s.year().scalar("SELECT slno FROM cctrack WHERE ccmastid = 10 AND actionid = 5")
                  .toInt(),
              2);
}

TEST_F(Realisation, AnInwardInstrumentNotPassedOnIsRealisedOnlyOnce)
{
    instrument(s, 10, "IC-1", kInward, "5000");
    CcForm f(s);
    f.pick(kInward, 10);
    EXPECT_EQ(f.cc.block.amt, money("0.00"));  // nothing to take over
    EXPECT_EQ(f.cc.CCMASTID, 10);
    // With no child to fill the block from, the accounts and the amount are set by hand, and
    // recompute() then works out the charges and the net that realise() checks.
    f.cc.block.drHead = kSavings;
    f.cc.block.drAcno = kSb1;
    f.cc.block.crHead = kSavings;
    f.cc.block.crAcno = kSb2;
    f.cc.block.amt = money("5000");
    f.cc.recompute();
    ASSERT_EQ(f.cc.realise(), std::nullopt);
    ASSERT_TRUE(f.save()) << lastMessage();
    EXPECT_EQ(latestCode(s, 10), 5);
    EXPECT_TRUE(pendingInstruments(s.year(), kInward + 10).empty());
}

TEST_F(Realisation, AnOwnBranchInstrumentIsRealisedAndRemittedInOneStep)
{
    instrument(s, 5, "OB-1", kOwnBranch, "1000");
    CcForm f(s);
    f.pick(kOwnBranch, 5);
    ASSERT_EQ(f.cc.realise(), std::nullopt);
    ASSERT_TRUE(f.save()) << lastMessage();
    // Commission 51, tax 6.30 and postage 15 leave 927.70 of the 1000. Code 4 by itself still
    // counts as pending; the 5 written after it on the same day is what closes the instrument.
    EXPECT_EQ(rowsOf(5), "0:0,0 0.00/0.00 4:0,0 1000.00/927.70 lp 5:0,1 1000.00/927.70 lp ");
    EXPECT_EQ(latestCode(s, 5), 5);

    // opened again, edited and realised again: the rows are replaced, not doubled
    CcForm g(s);
    ASSERT_TRUE(g.bar->seek(Value(f.lp())));
    EXPECT_FALSE(g.cc.showstatus().findEnabled);  // closed
    EXPECT_EQ(g.cc.CCMASTID, 5);
    ASSERT_TRUE(g.form.clickEdit());
    g.cc.block = f.cc.block;
    ASSERT_EQ(g.cc.realise(), std::nullopt) << "its own rows do not count against it";
    ASSERT_TRUE(g.save()) << lastMessage();
    EXPECT_EQ(rowsOf(5), "0:0,0 0.00/0.00 4:0,0 1000.00/927.70 lp 5:0,1 1000.00/927.70 lp ");
}

TEST_F(Realisation, ClearingKindsTakeTheClearingHouseAndMissingHeadsAreReported)
{
    instrument(s, 1, "CI-1", kClearingIn, "100");
    instrument(s, 2, "CO-1", kClearingOut, "100");
    CcForm f(s);
    f.pick(kClearingIn, 1);
    EXPECT_EQ(f.cc.block.crHead, kClearingHouse);
    EXPECT_EQ(f.cc.block.drAcno, kSb1);
    // Cleared so that the kSb2 expected below can come only from the second pick.
    f.cc.block.crAcno = 0;
    f.pick(kClearingOut, 2);
    EXPECT_EQ(f.cc.block.drHead, kClearingHouse);
    EXPECT_EQ(f.cc.block.crAcno, kSb2);

    f.cc.choose(0);
    EXPECT_EQ(f.cc.find(), std::string(kSelectCcNo));

    // A head stored as 0 counts as not set, and readHeads() names every missing head in one list
    // instead of stopping at the first.
    storeSetting(s, kTaxHeadSetting, 'N', 0);
    storeSetting(s, kOtherHeadSetting, 'N', 0);
    CcForm g(s);
    EXPECT_EQ(g.cc.readHeads(), (std::vector<std::string>{"Set the Tax Account Head",
                                                          "Set the OtherCharge Account Head"}));
}
