// The sub-account ledger apart from its widgets: the lines of one account under one head in
// a date range, one row per voucher, the balance brought forward and the party boxes.
#include "LedgerBooks.h"

#include "balances/Balances.h"
#include "ledger/LedgerDetails.h"
#include "ledger/SubLedgerRows.h"

using namespace vemora;
using namespace vemora::ledger;
using namespace vemora::ledgertest;

namespace {

// The first four are heads and kRama is a member's account under kMembers. kOther gives that same
// account lines that its own ledger must leave out.
constexpr int64_t kCash = 6100, kDividend = 6400, kMembers = 6001, kOther = 6002;
constexpr int64_t kRama = 7001;

// Fixture with one member and four vouchers under the members' head, whose running balance is
// 1000.00, 1100.00, 1060.00 and 1065.00. Most tests build on these figures.
struct SubLedgerTest : LedgerBooks {
    void SetUp() override
    {
        head(kCash, "CASH BOOK");
        head(kDividend, "DIVIDEND DUE", "", 1, 1);  // a link head
        head(kMembers, "MEMBERS TEST CLASS", "A");
        head(kOther, "OTHER HEAD");
        // The extra fields fill the party boxes: the relation code 551 appears there as "S/O"
        // before the name in pname.
        account(kRama, kMembers, "A-", 1, "RAMA",
                {{"prelation", 551}, {"pname", "KRISHNA"}, {"add", "MAIN ROAD"},
                 {"caccode", "F-12"}});
        // the year's lines of RAMA under the members' head
        line(Date(2026, 3, 31), "1000.00", "0");  // an opening entry
        line(Date(2026, 4, 1), "100.00", "0");
        line(Date(2026, 6, 30), "0", "40.00");
        line(Date(2026, 7, 1), "5.00", "0");
    }
    // Enters one balanced voucher: the cash line carries the same amounts with the sides
    // exchanged. desccode names cash as the contra, which the ledger shows as its particulars.
    void line(Date dt, const char* cr, const char* dr, int64_t headPosted = kMembers)
    {
        voucher({.dt = dt,
                 .lines = {{.accode = headPosted, .acno = kRama, .dr = dr, .cr = cr,
                            .desccode = kCash},
                           {.accode = kCash, .dr = cr, .cr = dr}},
                 .no = "V1"});
    }
    // Balances as text in row order, so an expected ledger can be written as a list and compared
    // exactly, decimals included.
    static std::vector<std::string> balances(const SubLedger& l)
    {
        std::vector<std::string> out;
        for (int r = 0; r < l.STPOINT.rowCount(); ++r)
            out.push_back(l.STPOINT.at(r, "BAL").toDecimal().toString());
        return out;
    }
};

using Bal = std::vector<std::string>;

}  // namespace

TEST_F(SubLedgerTest, DateRangesSelectTheLinesAndTheBalanceBroughtForward)
{
    struct Case {
        Date from, to;
        const char* opening;
        Bal rows;
    };
    // An empty date leaves that end open. Without a from-date the opening is 0, since nothing
    // precedes the range. From 30 June it is 1000.00 + 100.00 = 1100.00, and the line of that day
    // itself, 40.00 debit, becomes the first row at 1060.00.
    const Case cases[] = {
        // opened from the member master: no dates, from 0, every line in date order
        {Date(), Date(), "0.00", Bal{"1000.00", "1100.00", "1060.00", "1065.00"}},
        // both ends included; brought forward from the lines before 1 April
        {Date(2026, 4, 1), Date(2026, 6, 30), "1000.00", Bal{"1100.00", "1060.00"}},
        {Date(2026, 6, 30), Date(), "1100.00", Bal{"1060.00", "1065.00"}},
        // only a to-date: from 0, every line up to and including it
        {Date(), Date(2026, 6, 30), "0.00", Bal{"1000.00", "1100.00", "1060.00"}},
    };
    for (const auto& c : cases) {
        SubLedger l = buildSubLedger(s, {kMembers, kRama, c.from, c.to});
        EXPECT_EQ(l.opening.toString(), c.opening) << c.from.toDmy() << "-" << c.to.toDmy();
        EXPECT_EQ(balances(l), c.rows) << c.from.toDmy() << "-" << c.to.toDmy();
        // The closing is the balance of the last row, so it takes in the lines of the chosen range
        // and what was brought forward, and nothing dated later.
        EXPECT_EQ(l.closing.toString(), c.rows.back());
    }
}

TEST_F(SubLedgerTest, OneRowPerVoucherAndNoneOfAnotherHead)
{
    // Two lines of the account in one voucher make one row that keeps both sides: 7.00 credit and
    // 2.00 debit, with the remark of the last line. After the 1065.00 brought forward the balance
    // is 1070.00.
    voucher({.dt = Date(2026, 8, 1),
             .lines = {{.accode = kMembers, .acno = kRama, .cr = "7.00"},
                       {.accode = kMembers, .acno = kRama, .dr = "2.00", .remarks = "LAST"},
                       {.accode = kCash, .dr = "5.00"}},
             .vctype = 7});
    // Dated inside the range, so only its head keeps it out of the ledger.
    line(Date(2026, 8, 2), "9.00", "0", kOther);  // RAMA under another head
    SubLedger l = buildSubLedger(s, {kMembers, kRama, Date(2026, 8, 1), Date()});
    ASSERT_EQ(l.STPOINT.rowCount(), 1);
    EXPECT_EQ(l.STPOINT.at(0, "cr").toDecimal(), money("7.00"));
    EXPECT_EQ(l.STPOINT.at(0, "dr").toDecimal(), money("2.00"));
    EXPECT_EQ(l.STPOINT.at(0, "remarks").toText(), "LAST");
    EXPECT_EQ(l.STPOINT.at(0, "vct").toText(), "ADJ");
    EXPECT_EQ(l.STPOINT.at(0, "BAL").toDecimal(), money("1070.00"));
    // `particular`, `voucherNo` and `source` run parallel to the rows of STPOINT and use the same
    // index. These lines name no contra head, hence the fixed text.
    EXPECT_EQ(l.particular[0], kAsPerDetails);

    SubLedger all = buildSubLedger(s, {kMembers, kRama, Date(), Date()});
    EXPECT_EQ(all.particular[0], "CASH BOOK");
    EXPECT_EQ(all.voucherNo[0], "V1");
    EXPECT_EQ(all.source[0], 100);
    EXPECT_EQ(all.STPOINT.at(0, "vct").toText(), "RCT");
}

TEST_F(SubLedgerTest, ALinkHeadsLedgerClosesAtTheBalanceUnderThatHead)
{
    // dividends posted to the link head with the member's own head as `achead`
    for (const auto& [dt, amount] : {std::pair{Date(2026, 4, 20), "100.00"},
                                     std::pair{Date(2026, 9, 5), "25.50"}})
        voucher({.dt = dt,
                 .lines = {{.accode = kDividend, .acno = kRama, .cr = amount,
                            .achead = kMembers},
                           {.accode = kCash, .dr = amount}}});
    // The range starts after the first dividend, so its 100.00 has to arrive through the opening,
    // and 25.50 is added to reach 125.50.
    SubLedger l = buildSubLedger(s, {kDividend, kRama, Date(2026, 9, 1), Date(2026, 12, 31)});
    EXPECT_EQ(l.opening, money("100.00"));  // under the chosen head, not the member's own
    // Checked against the balance routine for the same account, head and date, so the ledger and
    // the balances cannot drift apart unnoticed.
    EXPECT_EQ(l.closing, balances::clsubbal(s, kRama, Date(2026, 12, 31), kDividend));
    EXPECT_EQ(l.closing, money("125.50"));
    EXPECT_TRUE(isLinkHead(s, kDividend));
    EXPECT_FALSE(isLinkHead(s, kMembers));
}

TEST_F(SubLedgerTest, WithoutAnAccountTheHeadsLinesWithoutASubAccount)
{
    voucher({.dt = Date(2026, 5, 1), .lines = {{.accode = kOther, .cr = "3.00"}}});
    voucher({.dt = Date(2026, 5, 2), .lines = {{.accode = kOther, .acno = kRama, .cr = "4.00"}}});
    // Account 0 does not mean all accounts: it selects the lines with no sub-account, so 3.00 is
    // taken and RAMA's 4.00 is not.
    SubLedger l = buildSubLedger(s, {kOther, 0, Date(), Date()});
    ASSERT_EQ(l.STPOINT.rowCount(), 1);
    EXPECT_EQ(l.closing, money("3.00"));
    // The range begins after every line, so there are no rows and the closing is simply what was
    // brought forward.
    SubLedger none = buildSubLedger(s, {kOther, 0, Date(2027, 1, 1), Date()});
    EXPECT_EQ(none.STPOINT.rowCount(), 0);
    EXPECT_EQ(none.closing, none.opening);
}

TEST_F(SubLedgerTest, PartyBoxesAndBalanceMarks)
{
    Party p = partyOf(s, kRama);
    EXPECT_EQ(p.name, "RAMA");
    EXPECT_EQ(p.relation, "S/O KRISHNA");
    EXPECT_EQ(p.address, "MAIN ROAD");
    EXPECT_EQ(p.folio, "F-12");
    // An unknown account gives empty boxes, and no relation prefix without a name behind it.
    Party none = partyOf(s, 9999);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.relation, "");
    // The sign becomes a mark, CR for positive and DB for negative, and zero has none.
    EXPECT_EQ(subBalanceText(money("1500.00")), "1,500.00 CR");
    EXPECT_EQ(subBalanceText(money("-20.50")), "20.50 DB");
    EXPECT_EQ(subBalanceText(money("0")), "0.00");
}
