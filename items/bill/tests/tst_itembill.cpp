/*
 * Runs whole item bills against a test company, from opening a kind of bill through typing to the
 * stored rows. Each test opens a bill on a workspace of its own, presses Add, types lines and
 * terms as a clerk would, and presses Add again to store. Results are read from the bill's
 * buffers, from counts in the year's database, and from the notes and messages the prompter
 * collected. Changes to a bill type or to stock are made before the bill that is to use them is
 * opened.
 */
#include "ItemFixture.h"

#include "bill/StockHelpers.h"

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;

namespace {

// Later than the April stock rows of the load test, so they count as stock on the bill's date.
const Date kDay(2026, 6, 15);

// `s` refers into `fx`, so `fx` must stay declared first.
struct ItemBills : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ItemBills()
    {
        makeStores(s);
        s.setGlobal("today", kDay);
        // Drops whatever was noted during setup, so that a test can count notes from zero.
        fx.prompter.notes.clear();
    }
    // Texts of the messages shown, oldest first. Notes are a separate list in the prompter and do
    // not appear here.
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const auto& m : fx.prompter.shown)
            out.push_back(m.text);
        return out;
    }
    // Returns the first value of the query as an integer, so it also serves to read a single
    // column such as `source`.
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
};

}  // namespace

// The side follows the goods and not the name: a sales return brings goods in and is 'P', a
// purchase return sends them out and is 'S'.
TEST_F(ItemBills, EachKindStampsItsSourceAndSide)
{
    struct Case {
        int64_t kind, source;
        char side;
        const char* caption;
    } cases[] = {
        {kSale, 144, 'S', "SALES ENTRY"},
        {kPurchase, 145, 'P', "PURCHASE ENTRY"},
        {kSalesReturn, 23, 'P', "SALES RETURN ENTRY"},
        {kPurchaseReturn, 24, 'S', "PURCHASE RETURN ENTRY"},
        {kTransferOut, 25, 'S', "STOCK TRANSFER -OUTWORD"},
        {kTransferIn, 26, 'P', "STOCK TRANSFER -INWORD"},
        {kStockJournal, 1, 'P', "STOCK JOURNAL "},
    };
    for (const auto& c : cases) {
        Bill b(s, c.kind);
        EXPECT_EQ(b.form.source, c.source) << c.kind;
        EXPECT_EQ(b.bill.salespurch, c.side) << c.kind;
        EXPECT_EQ(b.bill.kind().caption, c.caption);
        EXPECT_TRUE(b.form.validatedrcr);
    }
    // A bill opened with a kind has nothing to report; the note belongs to the case without one.
    EXPECT_TRUE(fx.prompter.notes.empty());
}

TEST_F(ItemBills, WithoutAKindASalesBillOpens)
{
    Bill b(s, 0);
    ASSERT_EQ(fx.prompter.notes.size(), 1u);
    EXPECT_EQ(fx.prompter.notes[0], kSalesBill);
    EXPECT_EQ(b.bill.vctype, kSale);
    EXPECT_EQ(b.form.source, 144);
    EXPECT_EQ(b.bill.salespurch, 'S');
}

// Worked total: 8 × 12.50 = 100 with 4 VAT, and 5 × 40 = 200 with 25 VAT, make 329; freight adds
// 10 and discount takes 3, giving 336.
TEST_F(ItemBills, ASaleIsStoredWithItsLinesAndTermsInOrder)
{
    Bill b(s, kSale);
    b.start(kDay);
    EXPECT_EQ(b.header().get("billtype").toInt(), kSalesBillType);  // the kind's one
    EXPECT_EQ(b.header().get("desccode").toInt(), kSalesHead);
    ASSERT_EQ(b.terms().rowCount(), 1);  // no default terms: one blank row
    b.header().set("accode", kCustomers);
    // The head is chosen before the account because choosing a head clears `acno`.
    b.bill.partyHeadChosen(kCustomers);
    b.bill.subAccountLeft(kCust1);
    EXPECT_EQ(b.bill.ebilladd().get("name").toText(), "RAMA STORES");
    ASSERT_FALSE(fx.prompter.notes.empty());
    EXPECT_EQ(fx.prompter.notes.back(), "BALANCE :        0.00");
    b.line("RICE", "8", "12.50");
    b.line("SUGAR", "5", "40");
    auto& t = b.terms();
    t.set(0, "accode", kFreight);
    t.set(0, "amt", dec("10"));
    int d = t.appendBlank();
    t.set(d, "accode", kDiscountHead);
    t.set(d, "amt", dec("-3"));
    t.appendBlank();  // a blank last row is not stored
    // The rows were written straight into the buffer, so the terms are opened and closed to bring
    // them into the net total before it is checked.
    b.bill.termsOpened();
    b.bill.termsClosed();
    EXPECT_EQ(b.header().get("netamt").toDecimal(), dec("336.00"));
    ASSERT_TRUE(b.save()) << (messages().empty() ? "" : messages().back());
    int64_t lp = b.lp();
    EXPECT_EQ(count("SELECT count(*) FROM itemtran WHERE lp = ?", {lp}), 2);
    EXPECT_EQ(count("SELECT count(*) FROM billterm WHERE lp = ?", {lp}), 2);
    EXPECT_EQ(count("SELECT source FROM billmast WHERE lp = ?", {lp}), 144);

    // A second bill with its own buffers, so what follows was read back from the database and is
    // not left over from typing.
    Bill again(s, kSale);
    ASSERT_TRUE(again.bar->seek(Value(lp)));
    ASSERT_EQ(again.terms().rowCount(), 2);
    EXPECT_EQ(again.terms().get(0, "accode").toInt(), kFreight);  // stored order, not by head
    EXPECT_EQ(again.terms().get(1, "accode").toInt(), kDiscountHead);
    ASSERT_EQ(again.lines().rowCount(), 2);
    EXPECT_EQ(again.lines().get(1, "td").toDecimal(), dec("25.00"));
    EXPECT_EQ(again.header().get("netamt").toDecimal(), dec("336.00"));
    EXPECT_EQ(again.header().get("acno").toInt(), kCust1);
}

TEST_F(ItemBills, ABillTypesDefaultsApplyWhileAdding)
{
    s.year().execute("UPDATE skmast SET location = ?, accode = ? WHERE skid = ?",
                     {kBranchB, kCustomers, kPurchaseBillType});
    // A default term of 2 percent on the item base.
    insert(s, "skterm", {{"skid", kPurchaseBillType}, {"accode", kFreight},
                         {"percent", dec("2")}, {"typeofterm", "I"}});
    Bill b(s, kPurchase);
    // Add is pressed directly because start() would overwrite the branch that the bill type has
    // just filled in.
    b.bill.clickAdd();
    EXPECT_EQ(b.header().get("subbranch").toInt(), kBranchB);
    EXPECT_TRUE(b.bill.branchLocked);
    EXPECT_EQ(b.header().get("accode").toInt(), kCustomers);
    // CUSTOMERS has sub-accounts, so it also becomes the sub-account head and the head box closes.
    EXPECT_EQ(b.header().get("achead").toInt(), kCustomers);
    PartyBoxes boxes = b.bill.partyBoxes();
    EXPECT_FALSE(boxes.headBox);
    ASSERT_EQ(b.terms().rowCount(), 1);
    EXPECT_EQ(b.terms().get(0, "account").toText(), "FREIGHT");

    // Zero means that the bill type names no branch or party: the branch stays open to choice and
    // the party empty.
    s.year().execute("UPDATE skmast SET location = 0, accode = 0 WHERE skid = ?",
                     {kPurchaseBillType});
    Bill plain(s, kPurchase);
    plain.bill.clickAdd();
    EXPECT_FALSE(plain.bill.branchLocked);
    EXPECT_EQ(plain.header().get("accode").toInt(), 0);  // the party is left alone
}

TEST_F(ItemBills, ThePartyHeadSteersTheBoxes)
{
    Bill b(s, kSale);
    b.start(kDay);
    // An account is put in first to show that choosing a head clears it, since it may belong to
    // another head.
    b.header().set("acno", kCust1);
    PartyBoxes sub = b.bill.partyHeadChosen(kCustomers);
    EXPECT_FALSE(sub.headBox);
    EXPECT_EQ(sub.focus, "Subno1");
    EXPECT_EQ(b.header().get("acno").toInt(), 0);
    // A plain head has no accounts to pick from, so both boxes close, `achead` is cleared and the
    // party's name is typed by hand.
    PartyBoxes plain = b.bill.partyHeadChosen(kFreight);
    EXPECT_FALSE(plain.headBox);
    EXPECT_FALSE(plain.subBox);
    EXPECT_EQ(plain.focus, "name");
    EXPECT_EQ(b.header().get("achead").toInt(), 0);
    EXPECT_TRUE(b.bill.nameOpen());
}

// One save must report every failed check and not stop at the first. The setup breaks three at
// once: terms older than the items, no branch, and a net total of 0.
TEST_F(ItemBills, AllThreeSaveChecksReportInOneAttempt)
{
    storeSetting(s, 1756, 'N', dec("1"));
    std::vector<std::string> focus;
    Bill b(s, kSale);
    // Records each focus request in order, which shows the order of the checks.
    b.form.onFocus = [&](const std::string& f) { focus.push_back(f); };
    b.start(kDay, 0);
    int r = b.line("OIL", "1", "100");
    b.bill.termsOpened();
    auto& t = b.terms();
    t.set(0, "accode", kFreight);
    t.set(0, "amt", dec("5"));
    b.bill.termsClosed();
    // Brings the item total from 100 to 0 after the terms were closed. The term of 5 and the
    // adjustment of -5 then cancel, so the net total is 0.
    b.bill.lines().discountLeft(r, dec("100"));  // the items changed after the terms
    b.bill.lines().roundofLeft(dec("-5"));        // and the net total is 0
    EXPECT_EQ(b.header().get("netamt").toDecimal(), dec("0"));
    // Typing a sale of OIL without stock can itself show a message; clearing leaves just those of
    // the save.
    fx.prompter.shown.clear();
    EXPECT_FALSE(b.save());
    ASSERT_EQ(fx.prompter.notes.back(), kClickTerms);
    EXPECT_EQ(messages(), (std::vector<std::string>{kSelectBranch, kBlankEntry}));
    EXPECT_EQ(focus, (std::vector<std::string>{"termtot", "subbranch", "vtran"}));
    EXPECT_EQ(count("SELECT count(*) FROM billmast"), 0);
}

// A source handed in at opening replaces the journal's own 1. Such a bill is stored with its own
// `elink` and makes no voucher.
TEST_F(ItemBills, OpeningStockStampsItsSourceAndElink)
{
    Bill b(s, kStockJournal, Value(507));
    EXPECT_EQ(b.form.source, 507);
    b.start(kDay);
    b.line("RICE", "10", "11");
    ASSERT_TRUE(b.save()) << (messages().empty() ? "" : messages().back());
    EXPECT_EQ(count("SELECT source FROM billmast WHERE lp = ?", {b.lp()}), 507);
    EXPECT_EQ(count("SELECT elink FROM billmast WHERE lp = ?", {b.lp()}), kOpeningElink);
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ?", {b.lp()}), 0);

    Bill journal(s, kStockJournal);
    EXPECT_EQ(journal.form.source, 1);
}

TEST_F(ItemBills, PostingAndStockRowsArePluggedIn)
{
    // The handlers capture these by reference, so they are declared ahead of the bill that keeps
    // the handlers.
    int posted = 0, stocked = 0;
    ItemBillHandoffs h;
    h.posting = [&](ItemBill& bill) {
        ++posted;
        // The item total is already worked out when posting runs. An empty result means no
        // refusal, and the save goes on.
        EXPECT_EQ(bill.header().get("itmamt").toDecimal(), dec("100.00"));
        return std::optional<Refusal>();
    };
    h.stockRows = [&](db::Connection&, ItemBill& bill) {
        ++stocked;
        // The bill has its number by the time stock rows are written, so they can be tied to it.
        EXPECT_NE(bill.header().get("lp").toInt(), 0);
    };
    Bill b(s, kPurchase, {}, h);
    b.start(kDay);
    b.line("OIL", "1", "100");
    ASSERT_TRUE(b.save());
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(stocked, 1);
}

TEST_F(ItemBills, LoadStockLinesTakeTheBranchsStockOutOnEveryKind)
{
    // Branch A is left with 10 - 4 = 6 rice worth 110 - 44 = 66, a rate of 11. Branch B holds 2
    // oil worth 280, a rate of 140.
    stockRow(s, kRice, Date(2026, 4, 1), kBranchA, "10", "0", "110", "0");
    stockRow(s, kRice, Date(2026, 4, 2), kBranchA, "0", "4", "0", "44");
    stockRow(s, kOil, Date(2026, 4, 2), kBranchB, "2", "0", "280", "0");
    struct Case {
        int64_t kind, branch;
        int lines;
        const char* itemQty;  // of the first line
        const char *rate, *value;
    } cases[] = {
        {kSale, kBranchA, 0, "", "", ""},
        {kPurchase, kBranchA, 0, "", "", ""},
        {kPurchaseReturn, kBranchA, 1, "6", "11", "66"},  // "S": out as it stands
        {kTransferOut, kBranchA, 1, "6", "11", "66"},
        {kSalesReturn, kBranchA, 1, "-6", "11", "-66"},  // "P": out when negated
        {kTransferIn, kBranchA, 1, "-6", "11", "-66"},
        {kStockJournal, kAllBranches, 2, "-2", "140", "-280"},  // oil first (group 0)
    };
    for (const auto& c : cases) {
        Bill b(s, c.kind);
        b.start(kDay, c.branch);
        // This line shows both outcomes: kinds that ignore the load keep it, the others replace it
        // with the stock lines.
        b.line("SUGAR", "1", "40");
        b.bill.loadStock();
        if (c.lines == 0) {
            EXPECT_EQ(b.lines().rowCount(), 1) << c.kind;  // nothing happens
            // The expected figures are empty strings for these kinds and must not reach dec().
            continue;
        }
        ASSERT_EQ(b.lines().rowCount(), c.lines) << c.kind;
        auto& l = b.lines();
        EXPECT_EQ(l.get(0, "qty").toDecimal(), dec(c.itemQty)) << c.kind;
        EXPECT_EQ(l.get(0, "rate").toDecimal(), dec(c.rate)) << c.kind;
        // The sales rate is also set to the stock's own rate, 11 for rice, and not to the item's
        // 12.50.
        EXPECT_EQ(l.get(0, "smanrate").toDecimal(), dec(c.rate)) << c.kind;
        EXPECT_EQ(l.get(0, "amount").toDecimal(), dec(c.value)) << c.kind;
        EXPECT_EQ(l.get(0, "smanamt").toDecimal(), dec(c.value)) << c.kind;
    }
}
