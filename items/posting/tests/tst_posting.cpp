// The posting of saved item bills: the account lines of each kind, the stock fields and stock
// rows of the lines, the mirror lines of transfers, and a bill that does not balance refused.
#include "ItemFixture.h"

#include "balances/BalanceCheck.h"
#include "bill/StockHelpers.h"
#include "posting/Posting.h"
#include "posting/StockCheck.h"

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;

namespace {

// Serves as the session's today, the date of the bills and the day stock is asked for, so a bill
// just saved counts in the stock that is read.
const Date kDay(2026, 6, 15);

// One stored account line with its amounts as text. The defaulted comparison covers all members,
// so a wrong percent or ptprefix fails a test just as a wrong amount does.
struct Line {
    int64_t accode, achead, acno;
    std::string dr, cr, percent;
    int64_t ptprefix;
    bool operator==(const Line&) const = default;
};

// Lets a failed comparison print the lines in readable form.
std::ostream& operator<<(std::ostream& o, const Line& l)
{
    return o << l.accode << "/" << l.achead << "/" << l.acno << " dr " << l.dr << " cr " << l.cr
             << " % " << l.percent << " pt " << l.ptprefix;
}

// The session reference is bound to the fixture's session, so fx has to stay declared before s.
// The handoffs are filled in the constructor, before a test can make a bill from them.
struct Posting : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ItemBillHandoffs handoffs;
    Posting()
    {
        makeStores(s);
        s.setGlobal("today", kDay);
        fillPostingHandoffs(handoffs);
    }
    std::unique_ptr<Bill> bill(int64_t kind, const Value& source = {})
    {
        return std::make_unique<Bill>(s, kind, source, handoffs);
    }
    // Gives an empty text when nothing was shown, because back() on an empty list is undefined and
    // the assertions stream this on failure.
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? std::string() : fx.prompter.shown.back().text;
    }
    // Returns the first value of the query as a number; it also reads single stored fields, not
    // just row counts.
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
    // The stored account lines of a bill in their order, amounts as text.
    std::vector<Line> stored(int64_t lp)
    {
        auto c = s.year().query("SELECT accode, achead, acno, dr, cr, percent, ptprefix "
                                "FROM voucher WHERE lp = ? ORDER BY id",
                                {lp});
        // Amounts are stored as whole numbers: 33900 at scale 2 reads "339.00", and a percent of
        // 12500 at scale 3 reads "12.500".
        auto money = [](const Value& v, int scale) {
            return Decimal::fromUnits(v.toInt(), scale).toString(scale);
        };
        std::vector<Line> out;
        for (const auto& r : c.rows())
            out.push_back({r[0].toInt(), r[1].toInt(), r[2].toInt(), money(r[3], 2),
                           money(r[4], 2), money(r[5], 3), r[6].toInt()});
        return out;
    }
    // Goes through the bill's own handlers after setting the head, so the stored party line
    // carries kCustomers as head and achead and the given sub-account as acno.
    void party(Bill& b, int64_t acno = kCust1)
    {
        b.header().set("accode", kCustomers);
        b.bill.partyHeadChosen(kCustomers);
        b.bill.subAccountLeft(acno);
    }
    // Adds rows until the wanted one exists, then opens and closes the terms once the values are
    // in place.
    void term(Bill& b, int row, int64_t head, const char* amt)
    {
        auto& t = b.terms();
        while (t.rowCount() <= row)
            t.appendBlank();
        t.set(row, "accode", head);
        t.set(row, "amt", dec(amt));
        b.bill.termsOpened();
        b.bill.termsClosed();
    }
    // Without a branch this is the stock of the branches together: after a transfer of 5 it gives
    // 0, while the two branches give -5 and 5.
    Decimal stock(int64_t item, const Value& branch = {})
    {
        return clitem(s, item, kDay, branch);
    }
    // Checks both sets of derived rows, stock and balances, against their rules. Expectations
    // rather than assertions, so a failure of the first still lets the second report.
    void rulesHold()
    {
        EXPECT_TRUE(checkStockRows(s.year()).ok());
        EXPECT_TRUE(balances::checkBalanceRows(s.year()).ok());
    }
};

}  // namespace

// The party owes 100.00 + 4.00 + 200.00 + 25.00 + 10.00 = 339.00. The two trade lines share a head
// and stay apart only by their rate.
TEST_F(Posting, ASaleAtTwoRatesWithFreightPostsPartyTradeVatAndTerm)
{
    auto b = bill(kSale);
    b->start(kDay);
    party(*b);
    b->bill.ebilladd().set("add3", "DELIVERED");
    b->line("RICE", "8", "12.50");  // 100.00 at 4 %
    b->line("SUGAR", "5", "40");    // 200.00 at 12.5 %
    term(*b, 0, kFreight, "10");
    ASSERT_TRUE(b->save()) << lastMessage();
    int64_t lp = b->lp();
    EXPECT_EQ(stored(lp), (std::vector<Line>{
                              {kCustomers, kCustomers, kCust1, "339.00", "0.00", "0.000", 0},
                              {kSalesHead, 0, 0, "0.00", "100.00", "4.000", 0},
                              {kSalesHead, 0, 0, "0.00", "200.00", "12.500", 0},
                              {kVat4, kSalesHead, kSalesHead, "0.00", "4.00", "4.000", 0},
                              {kVat12, kSalesHead, kSalesHead, "0.00", "25.00", "12.500", 0},
                              {kFreight, 0, 0, "0.00", "10.00", "0.000", 1},
                          }));
    // The party line is built first, so it has id 1; its remarks come from add3 of the bill's
    // address.
    EXPECT_EQ(s.year().scalar("SELECT remarks FROM voucher WHERE lp = ? AND id = 1", {lp})
                  .toText(),
              "DELIVERED");
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ? AND prefix = 211", {lp}), 1);
    // Nothing was in stock before, so the sale takes it below zero.
    EXPECT_EQ(stock(kRice), dec("-8"));
    EXPECT_EQ(stock(kSugar, kBranchA), dec("-5"));
    // Quantities are stored with three decimals, so 8 reads 8000.
    EXPECT_EQ(count("SELECT salesqty FROM itemtran WHERE lp = ? AND itcode = ?", {lp, kRice}),
              8000);
    EXPECT_EQ(count("SELECT count(*) FROM mitwise WHERE lp = ?", {lp}), 2);
    rulesHold();
}

// Both lines have the same head, no sub-account and rate 0, hence one key: 150.00 + 300.00 =
// 450.00. Stock is still moved by both lines, 1 + 2 = 3.
TEST_F(Posting, LinesOfOneHeadAndRateMakeOneTradeLine)
{
    auto b = bill(kSale);
    b->start(kDay);
    party(*b);
    b->line("OIL", "1", "150");
    b->line("OIL", "2", "150");
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(stored(b->lp()), (std::vector<Line>{
                                   {kCustomers, kCustomers, kCust1, "450.00", "0.00", "0.000", 0},
                                   {kSalesHead, 0, 0, "0.00", "450.00", "0.000", 0},
                               }));
    EXPECT_EQ(stock(kOil), dec("-3"));
}

// The net is 100.00 - 150.00 = -50.00. The party's debit turns into a credit of 50.00 and the
// discount's credit into a debit of 150.00, which equals 50.00 + 100.00 on the other side.
TEST_F(Posting, ASaleWhoseNetIsNegativeCreditsTheParty)
{
    auto b = bill(kSale);
    b->start(kDay);
    party(*b);
    b->line("OIL", "1", "100");
    term(*b, 0, kDiscountHead, "-150");
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(stored(b->lp()), (std::vector<Line>{
                                   {kCustomers, kCustomers, kCust1, "0.00", "50.00", "0.000", 0},
                                   {kSalesHead, 0, 0, "0.00", "100.00", "0.000", 0},
                                   {kDiscountHead, 0, 0, "150.00", "0.00", "0.000", 1},
                               }));
}

// An adjustment of 1.00 over three equal lines gives 0.33 to each, and the remaining 0.01 goes to
// the first: 100.34 + 100.33 + 100.33 = 301.00. The costs must add up to the party's total, or the
// bill would not balance.
TEST_F(Posting, APurchaseSpreadsItsAdjustmentOverTheCosts)
{
    auto b = bill(kPurchase);
    b->start(kDay);
    party(*b, kCust2);
    for (int i = 0; i < 3; ++i)
        b->line("OIL", "1", "100");
    b->bill.lines().roundofLeft(dec("1"));
    ASSERT_TRUE(b->save()) << lastMessage();
    int64_t lp = b->lp();
    EXPECT_EQ(stored(lp), (std::vector<Line>{
                              {kCustomers, kCustomers, kCust2, "0.00", "301.00", "0.000", 0},
                              {kPurchaseHead, 0, 0, "301.00", "0.00", "0.000", 0},
                          }));
    auto costs = s.year().query("SELECT cost, purchqty, sdr, scr FROM itemtran WHERE lp = ? "
                                "ORDER BY id",
                                {lp});
    ASSERT_EQ(costs.rowCount(), 3);
    EXPECT_EQ(costs.at(0, 0).toInt(), 10034);
    EXPECT_EQ(costs.at(1, 0).toInt(), 10033);
    EXPECT_EQ(costs.at(2, 0).toInt(), 10033);
    EXPECT_EQ(costs.at(0, 1).toInt(), 1000);  // purchqty 1.000
    EXPECT_EQ(costs.at(0, 3).toInt(), 0);     // scr
    EXPECT_EQ(stock(kOil), dec("3"));
    rulesHold();
}

// Follows one transfer through save, edit and delete. The mirror line must appear once, follow the
// quantity and vanish with the bill.
TEST_F(Posting, ATransferToAnotherBranchMovesStockThereOnceAndPostsNothingByDefault)
{
    auto b = bill(kTransferOut);
    b->start(kDay, kBranchA);
    b->header().set("toloc", kBranchB);
    b->line("RICE", "5", "11");
    ASSERT_TRUE(b->save()) << lastMessage();
    int64_t lp = b->lp();
    auto lines = [&] {
        return s.year().query("SELECT location, salesqty, purchqty, sdr, scr, mrk FROM itemtran "
                              "WHERE lp = ? ORDER BY mrk",
                              {lp});
    };
    // Ordering by mrk puts the own line before the one marked "H", so the row numbers below are
    // fixed.
    auto c = lines();
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.at(0, "location").toInt(), kBranchA);  // the own line
    EXPECT_EQ(c.at(0, "salesqty").toInt(), 5000);
    EXPECT_EQ(c.at(1, "location").toInt(), kBranchB);  // the mirror line
    EXPECT_EQ(c.at(1, "mrk").toText(), "H");
    EXPECT_EQ(c.at(1, "purchqty").toInt(), 5000);
    EXPECT_EQ(c.at(1, "salesqty").toInt(), 0);
    // The value that leaves one branch arrives at the other unchanged, only on the opposite side.
    EXPECT_EQ(c.at(1, "sdr").toInt(), c.at(0, "scr").toInt());
    // With both settings 0 the plan builds nothing, so no balance check is made either.
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ?", {lp}), 0);  // acpost 0, 0
    EXPECT_EQ(stock(kRice, kBranchA), dec("-5"));
    EXPECT_EQ(stock(kRice, kBranchB), dec("5"));
    EXPECT_EQ(stock(kRice), dec("0"));
    EXPECT_EQ(b->lines().rowCount(), 1);  // the grid keeps the mirror line out

    // saved again: still one mirror line; a new quantity moves both branches
    ASSERT_TRUE(b->bill.clickEdit());
    b->bill.lines().quantityLeft(0, "7", b->bill.lines().stockShown(0));
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(lines().rowCount(), 2);
    // The new 7 replaces the old 5; had the earlier rows stayed, the branches would stand at -12
    // and 12.
    EXPECT_EQ(stock(kRice, kBranchA), dec("-7"));
    EXPECT_EQ(stock(kRice, kBranchB), dec("7"));
    rulesHold();

    // deleted: its lines, the mirror line among them, and its stock rows go
    fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(b->form.clickDelete()) << lastMessage();
    EXPECT_EQ(count("SELECT count(*) FROM itemtran WHERE lp = ?", {lp}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM mitwise"), 0);
    EXPECT_EQ(stock(kRice, kBranchB), dec("0"));
    rulesHold();
}

// The to-branch equals the bill's own, so no mirror line is made and the count stays 1. The
// narration was left empty, which is the condition for filling it in.
TEST_F(Posting, ATransferWithinOneBranchIsAStockAdjustment)
{
    auto b = bill(kTransferIn);
    b->start(kDay, kBranchA);
    b->header().set("toloc", kBranchA);
    b->line("OIL", "2", "140");
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(s.year().scalar("SELECT naration FROM billmast WHERE lp = ?", {b->lp()}).toText(),
              kStockAdjustment);
    EXPECT_EQ(count("SELECT count(*) FROM itemtran WHERE lp = ?", {b->lp()}), 1);
    EXPECT_EQ(stock(kOil, kBranchA), dec("2"));
}

// With sales values the party posts bal, which leaves the term out, while the term still posts its
// own line: 150.00 against 150.00 + 10.00.
TEST_F(Posting, ATransferPostingSalesValuesBesideATermIsRefused)
{
    // Set before the bill is saved, because the default of this bill type posts no account lines
    // and could not be refused for its balance.
    s.year().execute("UPDATE skmast SET acpost = 1, acposttype = 2 WHERE skid = ?",
                     {kTransferOutBillType});
    auto b = bill(kTransferOut);
    b->start(kDay, kBranchA);
    b->header().set("toloc", kBranchB);
    party(*b);
    b->line("OIL", "1", "140");
    // Differs from the price of 140 on purpose: the 150.00 expected below shows that smanamt was
    // posted and not the cost.
    b->lines().set(0, "smanamt", dec("150"));
    b->bill.lines().calc();
    term(*b, 0, kFreight, "10");
    // Cleared so that the message read afterwards can only come from this save.
    fx.prompter.shown.clear();
    EXPECT_FALSE(b->save());
    EXPECT_EQ(lastMessage(),
              "The account lines of this bill do not balance: debits 150.00 and credits 160.00 "
              "differ by 10.00. Check the heads of the items, their VAT and the terms; the bill "
              "is not saved.");
    // The refusal has to leave no trace of the bill in the header, line or stock tables.
    EXPECT_EQ(count("SELECT count(*) FROM billmast"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM itemtran"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM mitwise"), 0);
    EXPECT_TRUE(b->form.editmode());  // nothing the clerk typed is lost

    // without the term the sales values balance: party and trade post 150.00
    b->terms().set(0, "amt", dec("0"));
    // The head has to be cleared along with the amount: a term row is skipped only when both are
    // empty, and a head with 0.00 would still add a line.
    b->terms().set(0, "accode", 0);
    b->bill.termsClosed();
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(stored(b->lp()), (std::vector<Line>{
                                   {kCustomers, kCustomers, kCust1, "150.00", "0.00", "0.000", 0},
                                   {kTransferHead, 0, 0, "0.00", "150.00", "0.000", 0},
                               }));
}

// The line stands on the purchase side, so -30.00 first lands in sdr and is then turned into scr
// 30.00. The quantity stays a negative purchqty.
TEST_F(Posting, AStockJournalLineOfNegativeValueCarriesItsValueOut)
{
    auto b = bill(kStockJournal);
    b->start(kDay);
    int r = b->line("OIL", "-3", "10");
    b->lines().set(r, "smanamt", dec("-30"));
    ASSERT_TRUE(b->save()) << lastMessage();
    auto c = s.year().query("SELECT purchqty, sdr, scr FROM mitwise WHERE lp = ?", {b->lp()});
    ASSERT_EQ(c.rowCount(), 1);
    // The two figures have different scales: -3000 is a quantity of -3.000, and the 3000 in scr is
    // a value of 30.00.
    EXPECT_EQ(c.at(0, 0).toInt(), -3000);
    EXPECT_EQ(c.at(0, 1).toInt(), 0);
    EXPECT_EQ(c.at(0, 2).toInt(), 3000);
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ?", {b->lp()}), 0);
}

// Whatever the side of the bill, saving the loaded stock must bring the branch to 0. The kinds
// that post to the purchase side can do so only with a negative quantity.
TEST_F(Posting, ABillOfLoadedStockLeavesTheBranchWithout)
{
    struct Case {
        int64_t kind, tradeHead;  // the head the loaded lines post to
    } cases[] = {{kPurchaseReturn, kPurchaseHead}, {kTransferOut, kTransferHead},
                 {kSalesReturn, kReturnsHead}, {kTransferIn, kTransferHead},
                 {kStockJournal, kSalesHead}};
    for (const auto& [kind, tradeHead] : cases) {
        // Clears the lines of the previous case, so the branch starts again from 10 - 4 = 6 with a
        // value of 110 - 44 = 66.
        s.year().execute("DELETE FROM itemtran");
        stockRow(s, kRice, Date(2026, 4, 1), kBranchA, "10", "0", "110", "0");
        stockRow(s, kRice, Date(2026, 4, 2), kBranchA, "0", "4", "0", "44");
        ASSERT_EQ(stock(kRice, Value(kBranchA)), dec("6")) << kind;
        auto b = bill(kind);
        b->start(kDay);
        party(*b);
        // Lines without a head of their own take this one when the stock fields are filled.
        b->header().set("desccode", tradeHead);
        b->bill.loadStock();
        ASSERT_EQ(b->lines().rowCount(), 1) << kind;
        ASSERT_TRUE(b->save()) << kind << ": " << lastMessage();
        EXPECT_EQ(stock(kRice, Value(kBranchA)), dec("0")) << kind;
        EXPECT_EQ(itemslsman(s, kBranchA, kDay, 1).rowCount(), 0) << kind;  // nor its value
    }
    rulesHold();
}

// Opening stock gets no account lines, yet its lines must move stock. The elink read at the end
// shows that the form's number reached the stored line.
TEST_F(Posting, OpeningStockMovesStockAndPostsNoLines)
{
    auto b = bill(kStockJournal, Value(507));
    b->start(kDay);
    b->line("RICE", "10", "11");
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ?", {b->lp()}), 0);
    EXPECT_EQ(stock(kRice), dec("10"));
    EXPECT_EQ(count("SELECT elink FROM itemtran WHERE lp = ?", {b->lp()}), kOpeningElink);
}

// Stock is compared after each change of the same bill, so rows left over from an earlier save
// would show up as a wrong quantity.
TEST_F(Posting, StockFollowsAnEditAndADeleteAndAHeldBillMovesNone)
{
    auto b = bill(kSale);
    b->start(kDay);
    party(*b);
    b->line("RICE", "8", "12.50");
    b->line("OIL", "1", "150");
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(stock(kRice), dec("-8"));
    EXPECT_EQ(stock(kOil), dec("-1"));

    ASSERT_TRUE(b->bill.clickEdit());
    // Two changes in one edit: RICE goes from 8 to 6, and the OIL line is removed, which must give
    // its stock back.
    b->bill.lines().quantityLeft(0, "6", b->bill.lines().stockShown(0));
    b->lines().removeRow(1);
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(stock(kRice), dec("-6"));
    EXPECT_EQ(stock(kOil), dec("0"));
    EXPECT_EQ(stored(b->lp()).front().dr, std::string("78.00"));  // 75.00 and 3.00 VAT
    rulesHold();

    ASSERT_TRUE(b->bill.clickEdit());
    b->form.hold = true;  // "Hold Down": the bill stays out of the books and the stock
    ASSERT_TRUE(b->save()) << lastMessage();
    // The held bill's lines carry kHeldElink in place of the form's number and count for no stock;
    // releasing it below brings the -6 back.
    EXPECT_EQ(stock(kRice), dec("0"));
    ASSERT_TRUE(b->bill.clickEdit());
    b->form.hold = false;
    ASSERT_TRUE(b->save()) << lastMessage();
    EXPECT_EQ(stock(kRice), dec("-6"));

    // The answer is queued before the click that asks for it.
    fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(b->form.clickDelete()) << lastMessage();
    EXPECT_EQ(stock(kRice), dec("0"));
    EXPECT_EQ(count("SELECT count(*) FROM mitwise"), 0);
    rulesHold();
}

// On the purchase kinds the line gets no VAT amount at all, so there is nothing to refuse. On the
// sales kinds it keeps 80.00 at 4 % = 3.20 without a head, which missingVatHead reports.
TEST_F(Posting, AVatClassWithoutTheKindsHeadLeavesPurchasesUntaxedAndNamesItOnSales)
{
    insert(s, "vatmast", {{"id", 3}, {"tax", dec("4")}});  // no VAT head of any kind
    // Moves RICE to the class without heads. The tests post this item at 4 % otherwise too, so
    // only the missing heads make the difference.
    s.year().execute("UPDATE imaster SET vatid = 3 WHERE itcode = ?", {kRice});
    struct Case {
        int64_t kind, tradeHead;
        bool partyDebit;
        const char* refusal;  // empty: saved without VAT
    } cases[] = {
        {kPurchase, kPurchaseHead, false, ""},
        {kPurchaseReturn, kPurchaseHead, true, ""},
        {kSale, kSalesHead, true,
         "VAT class 3 has no sales VAT head for the VAT of 3.20 on item RICE. Enter the head in "
         "the VAT class; the bill is not saved."},
        {kSalesReturn, kReturnsHead, false,
         "VAT class 3 has no sales return VAT head for the VAT of 3.20 on item RICE. Enter the "
         "head in the VAT class; the bill is not saved."},
    };
    for (const auto& c : cases) {
        fx.prompter.shown.clear();
        auto b = bill(c.kind);
        b->start(kDay);
        party(*b);
        b->line("RICE", "8", "10");
        // Tests the first character, so an empty text means the bill is expected to be saved.
        if (*c.refusal) {
            EXPECT_FALSE(b->save()) << c.kind;
            EXPECT_EQ(lastMessage(), c.refusal) << c.kind;
            // A refused bill gets no number.
            EXPECT_EQ(b->lp(), 0) << c.kind;
            continue;
        }
        EXPECT_EQ(b->lines().get(0, "td").toDecimal(), dec("0")) << c.kind;
        ASSERT_TRUE(b->save()) << c.kind << ": " << lastMessage();
        const char *dr = c.partyDebit ? "80.00" : "0.00", *cr = c.partyDebit ? "0.00" : "80.00";
        // The trade line still shows the rate of 4.000 although no VAT line follows it.
        EXPECT_EQ(stored(b->lp()),
                  (std::vector<Line>{{kCustomers, kCustomers, kCust1, dr, cr, "0.000", 0},
                                     {c.tradeHead, 0, 0, cr, dr, "4.000", 0}}))
            << c.kind;
    }
    // Only the purchase and the purchase return were saved.
    EXPECT_EQ(count("SELECT count(*) FROM billmast"), 2);
    rulesHold();
}

// The cases build on each other: the sales return brings 2 in, and the purchase return takes the
// same 2 out, leaving 0. Reordering them changes the expected stock.
TEST_F(Posting, ReturnsPostAndMoveStockByTheirSide)
{
    struct Case {
        int64_t kind, tradeHead;
        bool partyDebit;
        const char* stock;
    } cases[] = {
        {kSalesReturn, kReturnsHead, false, "2"},     // "P": stock comes back in
        {kPurchaseReturn, kPurchaseHead, true, "0"},  // "S": it goes out again
    };
    for (const auto& c : cases) {
        auto b = bill(c.kind);
        b->start(kDay);
        party(*b);
        b->line("OIL", "2", "100");
        ASSERT_TRUE(b->save()) << c.kind << ": " << lastMessage();
        // The trade line takes these two texts exchanged, since it stands on the side opposite the
        // party.
        const char *dr = c.partyDebit ? "200.00" : "0.00", *cr = c.partyDebit ? "0.00" : "200.00";
        EXPECT_EQ(stored(b->lp()),
                  (std::vector<Line>{{kCustomers, kCustomers, kCust1, dr, cr, "0.000", 0},
                                     {c.tradeHead, 0, 0, cr, dr, "0.000", 0}}))
            << c.kind;
        EXPECT_EQ(stock(kOil), dec(c.stock)) << c.kind;
    }
    rulesHold();
}
