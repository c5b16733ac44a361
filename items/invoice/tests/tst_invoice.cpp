// Printing an item bill: the text tax invoice byte for byte, the layouts with their rows and
// values, and the lock after print, set only once the bill went out and never over another
// clerk's change.
#include "ItemFixture.h"

#include "invoice/BillPrintData.h"
#include "invoice/PrintBill.h"
#include "invoice/TextInvoice.h"
#include "posting/Posting.h"
#include "report/SendPrn.h"
#include "testkit/RecordingReportUi.h"
#include "report/WorkFiles.h"

#include <fstream>

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;
namespace fs = std::filesystem;

namespace {

// The invoice prints the bill's date, so a fixed day keeps its bytes the same from run to run.
const Date kDay(2026, 6, 15);

using RecordingUi = testkit::RecordingReportUi;

// A company with stores, a report UI that records calls instead of printing, and raw printer
// output directed into a temporary file. With these a test can tell which way a bill was printed
// and read exactly what was sent.
struct Invoice : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    RecordingUi ui;
    testkit::TempDir out;
    // Uses `out`, so it must be declared after it.
    fs::path raw = out.path() / "raw.txt";
    ItemBillHandoffs handoffs;
    Invoice()
    {
        makeStores(s);
        s.setGlobal("today", kDay);
        s.searchPath().push_back(REPORTS_DIR);
        report::setReportUi(&ui);
        s.setGlobal("drawoutput", raw.string());
        // The trailing blanks here and in the address check the trimming, while the empty e-mail
        // and CST number below take the branches for absent values.
        s.setGlobal("dmailname", "TEST SOCIETY  ");
        s.setGlobal("dadd1", "MAIN ROAD  ");
        s.setGlobal("dadd2", "PUTTUR");
        s.setGlobal("dphone", "08251 230001");
        s.setGlobal("demail", "");
        s.setGlobal("dvatno", "29750012345");
        s.setGlobal("dkstno", "KST-77");
        s.setGlobal("dcstno", "");
        s.year().execute("UPDATE skmast SET ename = 'SALES', abrv = 'SB' WHERE skid = ?",
                         {kSalesBillType});
        // Both sets are filled before any bill is made, because `sale` hands them to each `Bill`
        // it creates.
        fillPostingHandoffs(handoffs);
        fillInvoiceHandoffs(handoffs);
    }
    // The report code holds a pointer to `ui`, which ends with this fixture, so the pointer is
    // cleared first.
    ~Invoice() override { report::setReportUi(nullptr); }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? std::string() : fx.prompter.shown.back().text;
    }
    int64_t lockOf(int64_t lp)
    {
        return s.year().scalar("SELECT vuserid FROM billmast WHERE lp = ?", {lp}).toInt();
    }
    // A stored sale to RAMA STORES: rice with a discount, sugar, and a freight term.
    std::unique_ptr<Bill> sale(bool withTerm = true)
    {
        // The steps follow the clerk's order on the screen: the party head before its sub-account,
        // a line before its discount, and the terms opened and closed before saving. The term form
        // is opened and closed even when no term is entered.
        auto b = std::make_unique<Bill>(s, kSale, Value(), handoffs);
        b->start(kDay);
        b->header().set("accode", kCustomers);
        b->bill.partyHeadChosen(kCustomers);
        b->bill.subAccountLeft(kCust1);
        int rice = b->line("RICE", "8", "12.50");
        b->bill.lines().discountLeft(rice, dec("2.5"));
        b->line("SUGAR", "5", "40");
        if (withTerm) {
            auto& t = b->terms();
            t.set(0, "accode", kFreight);
            t.set(0, "account", "FREIGHT");
            t.set(0, "amt", dec("10"));
        }
        b->bill.termsOpened();
        b->bill.termsClosed();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. A failed save therefore still hands back the bill.
        EXPECT_TRUE(b->save()) << lastMessage();
        return b;
    }
};

}  // namespace

TEST_F(Invoice, TheTextInvoiceIsWrittenByteForByte)
{
    auto b = sale();
    // The time is passed in, so the clock has no influence on the comparison.
    std::string bytes = textInvoice(textInvoiceOf(b->bill, "10:20:30"));
    std::string golden = testkit::readFile(fs::path(INVOICE_GOLDEN_DIR) / "salesbill.txt");
    if (bytes != golden) {
        fs::path actual = fs::current_path() / "salesbill.actual.txt";
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the failure message names it. A file is easier to compare than control codes in a test
        // log.
        std::ofstream(actual, std::ios::binary) << bytes;
        ADD_FAILURE() << "the invoice differs from the golden file; written to "
                      << actual.string();
    }
}

TEST_F(Invoice, TermsDecideTheNetRowAndTheWords)
{
    // The line is worth 100 plus 4 VAT, which makes 104 in words; freight of 10 makes it 114. The
    // blank term changes no figure but still brings the Net row, which is what separates it from
    // the first case.
    struct Case {
        const char* what;
        std::vector<InvoiceTerm> terms;
        bool net;
        const char* words;
    } cases[] = {
        {"no terms", {}, false, "Rs. ONE HUNDRED FOUR Only"},
        {"a blank term", {{"", Decimal::fromUnits(0, 2)}}, true, "Rs. ONE HUNDRED FOUR Only"},
        {"freight", {{"FREIGHT", dec("10")}}, true, "Rs. ONE HUNDRED FOURTEEN Only"},
    };
    for (const auto& c : cases) {
        TextInvoice t;
        // The values go by position: name, quantity, rate, discount, tax rate, VAT, amount.
        t.lines.push_back({"RICE", "     8.000", "    12.500", dec("0"), dec("4"), dec("4"),
                           dec("100")});
        t.terms = c.terms;
        std::string bytes = textInvoice(t);
        EXPECT_EQ(bytes.find("  Net : ") != std::string::npos, c.net) << c.what;
        // With CR LF on both sides the words must fill a whole line, so a longer text that merely
        // contains them does not match.
        EXPECT_NE(bytes.find("\r\n" + std::string(c.words) + "\r\n"), std::string::npos)
            << c.what;
        if (!c.terms.empty() && c.terms[0].account.empty()) {
            // 78 blanks are the 53 of the indent and the 25 of the empty account name; the amount
            // follows in ten columns.
            EXPECT_NE(bytes.find("\r\n" + std::string(78, ' ') + "      0.00\r\n"),
                      std::string::npos);
        }
        EXPECT_NE(bytes.find("\r\n  1 RICE                       8.000      12.500          "
                             " 4.00%      4.00     104.00\r\n"),
                  std::string::npos)
            << c.what;
    }
}

TEST_F(Invoice, AmountInWordsIsWrappedAtWords)
{
    // The last blank at or before index 50 is at 47, just before FIFTY, so the first line has 47
    // characters. The double blank before Only is kept, since only the ends of a line are trimmed.
    EXPECT_EQ(wordWrapped("Rs. ONE LAKH TWENTY THREE THOUSAND FOUR HUNDRED FIFTY SIX  Only", 50),
              (std::vector<std::string>{"Rs. ONE LAKH TWENTY THREE THOUSAND FOUR HUNDRED",
                                        "FIFTY SIX  Only"}));
    EXPECT_EQ(wordWrapped("Rs. TEN  Only", 50), (std::vector<std::string>{"Rs. TEN  Only"}));
}

TEST_F(Invoice, PrintingSendsTheInvoiceRawAndThenLocksTheBill)
{
    // Lock after print is switched on with user 1 as the lock user; printBill reads both from the
    // bill type when it prints.
    s.year().execute("UPDATE skmast SET lockaprint = 1, vfuserid = 1 WHERE skid = ?",
                     {kSalesBillType});
    auto b = sale();
    ASSERT_TRUE(printBill(b->bill)) << lastMessage();
    std::string bytes = testkit::readFile(raw);
    EXPECT_EQ(bytes, testkit::readFile(report::workFolder() / "SALESBILL.txt"));
    // The first line holds just the paper feed: CR LF and then the three characters of the first
    // feed back.
    EXPECT_EQ(bytes.substr(0, 5), "\r\n\x1bj1");
    EXPECT_NE(bytes.find("TAX INVOICE SALES"), std::string::npos);
    EXPECT_EQ(lockOf(b->lp()), 1);
    // The lock is checked twice, in the database above and on the screen here, which shows that
    // the bill was read again after the update.
    EXPECT_EQ(b->header().get("vuserid").toInt(), 1);  // the bill shown as stored
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(Invoice, AFailedPrintLeavesTheBillUnlocked)
{
    s.year().execute("UPDATE skmast SET lockaprint = 1, vfuserid = 1 WHERE skid = ?",
                     {kSalesBillType});
    auto b = sale();
    // The folder does not exist, so sending the raw bytes fails although the invoice file itself
    // can be written.
    s.setGlobal("drawoutput", (out.path() / "no such folder" / "raw.txt").string());
    // Messages from the sale are cleared so that the count below covers the print alone.
    fx.prompter.shown.clear();
    EXPECT_FALSE(printBill(b->bill));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(lockOf(b->lp()), 0);

    // a layout the clerk cancels at the printer, or that does not exist, locks nothing
    s.year().execute("UPDATE skmast SET repname = 'CASHMEMO', manuno = 0 WHERE skid = ?",
                     {kSalesBillType});
    // The recording UI now reports that nothing was printed, which stands for a clerk cancelling.
    ui.printed = false;
    EXPECT_FALSE(printBill(b->bill));
    EXPECT_EQ(lockOf(b->lp()), 0);
    // `manuno` is still 0 from the update above, so the unknown name is used as a layout and does
    // not fall back to the text invoice.
    s.year().execute("UPDATE skmast SET repname = 'NOSUCHBILL' WHERE skid = ?",
                     {kSalesBillType});
    EXPECT_FALSE(printBill(b->bill));
    EXPECT_EQ(lastMessage(), "The report layout NOSUCHBILL does not exist.");
    EXPECT_EQ(lockOf(b->lp()), 0);
}

TEST_F(Invoice, TheLockNeverOverwritesAnotherClerksChange)
{
    s.year().execute("UPDATE skmast SET lockaprint = 1, vfuserid = 1 WHERE skid = ?",
                     {kSalesBillType});
    auto b = sale();
    int64_t lp = b->lp();
    {
        // The second session has its own prompter, so its questions do not mix with the messages
        // checked below.
        ScriptedPrompter p;
        auto other = fx.newSession(p);
        other->setGlobal("today", kDay);
        Bill theirs(*other, kSale);
        // The first bill was read before this edit and is not refreshed, so the row it later
        // compares with is out of date.
        ASSERT_TRUE(theirs.bar->seek(Value(lp)));
        ASSERT_TRUE(theirs.bill.clickEdit());
        theirs.header().set("naration", "CHANGED BY ANOTHER CLERK");
        ASSERT_TRUE(theirs.save());
    }
    fx.prompter.shown.clear();
    // True tells that the print succeeded; the refused lock shows only in the message and in the
    // stored `vuserid`.
    EXPECT_TRUE(printBill(b->bill));  // the paper came out
    EXPECT_EQ(lastMessage(), kNotLockedChanged);
    EXPECT_EQ(lockOf(lp), 0);
    EXPECT_EQ(s.year().scalar("SELECT naration FROM billmast WHERE lp = ?", {lp}).toText(),
              "CHANGED BY ANOTHER CLERK");
}

TEST_F(Invoice, ABillTypesLayoutPrintsFromItsRowsAndValues)
{
    auto b = sale();
    // `call` is the way and the report name the UI must see, `label` what `layoutShown` must hold.
    // Lower and mixed case show that names match in any case, that the report is opened in
    // capitals, and that the label keeps the stored spelling. The preview leaves the label empty.
    struct Case {
        const char* repname;
        const char* call;
        const char* label;
    } cases[] = {
        {"billinternal", "preview BILLINTERNAL", ""},
        {"CashMemo", "print CASHMEMO", "CashMemo"},
        {"PURCHSMAN1", "print PURCHSMAN1", "PURCHSMAN1"},
    };
    for (const auto& c : cases) {
        ui.calls.clear();
        // Cleared each time, or a label left by the case before could pass for this one's.
        b->bill.layoutShown.clear();
        s.year().execute("UPDATE skmast SET repname = ?, manuno = 0 WHERE skid = ?",
                         {c.repname, kSalesBillType});
        EXPECT_TRUE(printBill(b->bill)) << c.repname << ": " << lastMessage();
        EXPECT_EQ(ui.calls, (std::vector<std::string>{c.call})) << c.repname;
        EXPECT_EQ(b->bill.layoutShown, c.label) << c.repname;
    }
    // `repname` still names PURCHSMAN1, so it is `manuno` alone that turns the print to the text
    // invoice.
    s.year().execute("UPDATE skmast SET manuno = 1 WHERE skid = ?", {kSalesBillType});
    ui.calls.clear();
    EXPECT_TRUE(printBill(b->bill));  // manuno other than 0: the text invoice
    EXPECT_TRUE(ui.calls.empty());

    db::Cursor items = sprcpt(b->bill);
    ASSERT_EQ(items.rowCount(), 2);
    db::Cursor rows = hsprcpt(b->bill, items);
    ASSERT_EQ(rows.rowCount(), 5);  // two items, the separator, freight, VAT
    EXPECT_EQ(rows.at(0, "hitname").toText(), "RICE SONA");
    EXPECT_EQ(rows.at(0, "Dis").toDecimal(), dec("2.50"));
    EXPECT_EQ(rows.at(0, "type").toInt(), 1);
    EXPECT_EQ(rows.at(2, "hitname").toText(), "Term Detail : - ");
    EXPECT_EQ(rows.at(2, "type").toInt(), 0);
    EXPECT_EQ(rows.at(3, "hitname").toText(), "FREIGHT");
    EXPECT_EQ(rows.at(3, "hamount").toDecimal(), dec("10"));
    EXPECT_EQ(rows.at(4, "hitname").toText(), "Add: VAT A/C");
    EXPECT_EQ(rows.at(4, "hkitname").toBytes().data, kVatCaptionK);
    EXPECT_EQ(rows.at(4, "hamount").toDecimal(), b->header().get("totvat").toDecimal());

    // The blanks around the name check that `fname` is trimmed. Passing the same `items` as above
    // makes `itemtotal` cover both lines, so it must equal the header's `itmamt`.
    report::ReportVariables v = billValues(b->bill, " MYBILL ", items);
    EXPECT_EQ(v["fname"].toText(), "MYBILL");
    EXPECT_EQ(v["mpartyname"].toText(), "RAMA STORES");
    EXPECT_EQ(v["machead"].toText(), "CUSTOMERS");
    EXPECT_EQ(v["mvctitle"].toText(), "SALES BILL");
    EXPECT_EQ(v["itemtotal"].toDecimal(), b->header().get("itmamt").toDecimal());
    EXPECT_EQ(v["mnetamt"].toDecimal(), b->header().get("netamt").toDecimal());
}
