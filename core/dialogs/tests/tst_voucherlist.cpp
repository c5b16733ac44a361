// The voucher list with and without a kind, and its layout.
#include "dialogs/VoucherList.h"

#include "VoucherData.h"
#include "report/Layout.h"

#include <gtest/gtest.h>

namespace vemora::dialogs {
namespace {

struct VoucherListTest : test::VoucherData, ::testing::Test {
    // The empty list of bill types sets no restriction: types 11, 12 and 107 all come through.
    ReportFilter may{{}, Date(2026, 5, 1), Date(2026, 5, 31)};
};

TEST_F(VoucherListTest, WithoutAKindEveryHeaderWithItsTotal)
{
    db::Cursor c = voucherList(s, may, std::nullopt);
    ASSERT_EQ(c.rowCount(), 4);
    struct Want {
        int64_t lp;
        const char* amount;
    };
    // by date, prefix and number; held and memo vouchers too
    const Want want[] = {{9002, "80.00"}, {9001, "150.50"}, {9003, "40.00"}, {9004, "25.00"}};
    // 9003 and 9004 share the date 3 May and the prefix V, so their numbers 1 and 3 decide the
    // order.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.at(i, "lp").toInt(), want[i].lp);
        EXPECT_EQ(c.at(i, "amount").toDecimal(), test::dec(want[i].amount)) << want[i].lp;
        EXPECT_EQ(c.at(i, "name").toText(), "");
    }
    EXPECT_EQ(c.at(0, "dt").toDate(), Date(2026, 5, 1));
    EXPECT_EQ(voucherList(s, may, 7).rowCount(), 4);  // another kind lists headers too
}

TEST_F(VoucherListTest, ReceiptsSumTheCreditsOfThePostedUncheckedLines)
{
    // Kind 1 does not leave out payments: 9002 is listed with the 80.00 credited on its cash line.
    db::Cursor c = voucherList(s, may, 1);
    ASSERT_EQ(c.rowCount(), 2);  // the memo's line is not posted, the held one has no lines
    EXPECT_EQ(c.at(0, "lp").toInt(), 9002);
    EXPECT_EQ(c.at(0, "amount").toDecimal(), test::dec("80.00"));
    EXPECT_EQ(c.at(1, "lp").toInt(), 9001);
    // 100.25 + 50.25; the checked-off 7.00 would make it 157.50.
    EXPECT_EQ(c.at(1, "amount").toDecimal(), test::dec("150.50"));
    EXPECT_EQ(c.at(1, "achead").toInt(), 5001);
    EXPECT_EQ(c.at(1, "acno").toInt(), 5002);
    EXPECT_EQ(c.at(1, "account").toText(), "12");
    EXPECT_EQ(c.at(1, "name").toText(), "RAMA");
    // The Kannada name is compared as raw bytes, without any conversion to text.
    EXPECT_EQ(c.at(1, "kname").toBytes().data, "\xb0\xc4");
    EXPECT_EQ(c.at(1, "no").toText(), "V2");
    EXPECT_EQ(c.at(1, "remarks").toText(), "LINE");
}

TEST_F(VoucherListTest, PaymentsSumTheDebitsAndNameTheHeadsPrefix)
{
    db::Cursor c = voucherList(s, may, 2);
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.at(0, "amount").toDecimal(), test::dec("80.00"));
    // The debit of 9001 sits on its cash line, which has no sub-account, yet it counts towards the
    // voucher's sum.
    EXPECT_EQ(c.at(1, "amount").toDecimal(), test::dec("150.50"));
    EXPECT_EQ(c.at(0, "acheadno").toText(), "SB12");
}

TEST_F(VoucherListTest, BillTypesOfTheFilter)
{
    // The period spans the whole year, so the bill types alone narrow the list; of 12 and 13 only
    // 12 occurs, on 9002.
    ReportFilter fees{{12, 13}, Date(2026, 4, 1), Date(2027, 3, 31)};
    db::Cursor c = voucherList(s, fees, std::nullopt);
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(c.at(0, "lp").toInt(), 9002);
}

TEST(VoucherListLayout, ReadsAndNamesTheListsColumns)
{
    // Reads the layout from the source tree, so the build must define VEMORA_SOURCE_DIR as its
    // root.
    auto l = report::loadLayout(std::filesystem::path(VEMORA_SOURCE_DIR) / "reports"
                                / "vouchlst.vrl");
    EXPECT_EQ(l.name, "vouchlst");
    EXPECT_NE(l.band(report::BandKind::Detail), nullptr);
}

}  // namespace
}  // namespace vemora::dialogs
