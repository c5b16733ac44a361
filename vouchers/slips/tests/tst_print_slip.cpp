/*
 * Tests the print action and the values behind it on a small set of books. The fixture links one
 * savings account to a member and puts a recording object in place of the report output, so a test
 * can read which layouts were printed or prompted. Most tests enter a voucher through `Form`, save
 * it, call `printSlip` or `slipVariables`, and compare the calls, cursors or bytes. The layout and
 * copy rules are tested directly from settings, without a voucher.
 */
#include "VoucherFixture.h"

#include "balances/Balances.h"
#include "report/Paginator.h"
#include "report/SendPrn.h"
#include "testkit/RecordingReportUi.h"
#include "report/WorkFiles.h"
#include "schema/Record.h"
#include "slips/PrintSlip.h"
#include "slips/SlipValues.h"
#include "testkit/Books.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;
namespace fs = std::filesystem;

namespace {

using RecordingUi = testkit::RecordingReportUi;

constexpr int64_t kMember = 4001, kMemberHead = 8;

struct Slips : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // Registered as the global report output in the constructor; the destructor must take it out
    // again, as it dies with the fixture.
    RecordingUi ui;
    Slips()
    {
        makeBooks(s);
        s.setGlobal("today", Date(2026, 6, 15));
        s.searchPath().push_back(REPORTS_DIR);
        report::setReportUi(&ui);
        const auto& acmast = *schema::Catalogue::instance().table("acmast");
        // The member's own account row. Its `account` is 15 blanks and then 123 aligned right in
        // 15 more, so the expected "123" also shows that the number is trimmed.
        schema::insertRow(s.year(), acmast,
                          {{"accode", kMember}, {"groupcode", kMemberHead}, {"type", 3},
                           {"account", fmt::format("{:<15}{:>15}", "", 123)},
                           {"vcno", 123}, {"name", "RAMA BHAT"}});
        // Only SB-1 is linked to the member; the tests use SB-2 as the account without one.
        s.year().execute("UPDATE acmast SET mno = ? WHERE accode = ?", {kMember, kSb1});
    }
    ~Slips() override { report::setReportUi(nullptr); }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
    // An adjustment of `lines` lines debiting SB-2 and one crediting SB-1 with the sum.
    void adjustment(Form& f, int lines)
    {
        // The debits are 1.00 each, so the credit equals their number: 101 lines are 100 debits
        // and one credit of 100.00, and the voucher balances.
        f.start(7, Date(2026, 6, 15));
        for (int i = 0; i < lines - 1; ++i)
            f.line(kSavings, kSb2, "1.00", "0");
        f.line(kSavings, kSb1, "0", fmt::format("{}.00", lines - 1).c_str());
        // A failed assertion here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(f.save()) << lastMessage();
    }
};

}  // namespace

TEST_F(Slips, TheLayoutByTheBillTypeAndTheFormatSettings)
{
    // Bill types 11, 17 and 105 get a name with `manuno` 0, and 12 a name with `manuno` 1. Of the
    // four, only the receipt's may be used: `manuno` rules out the payment's, and the kind rules
    // out the other two.
    s.year().execute("UPDATE skmast SET repname = 'MYRECEIPT', manuno = 0 WHERE skid = 11");
    s.year().execute("UPDATE skmast SET repname = 'MYADJ', manuno = 0 WHERE skid = 17");
    s.year().execute("UPDATE skmast SET repname = 'MYPAY', manuno = 1 WHERE skid = 12");
    s.year().execute("UPDATE skmast SET repname = 'MYMEMO', manuno = 0 WHERE skid = 105");
    struct Case {
        int64_t kind, billtype, language, rcp, pmt, adj;
        const char* layout;
    };
    // Formats other than 1 give "2" for payments, adjustments and memos, while a receipt's 0 and 6
    // stay as they are. Kind 3 has no layout.
    const Case cases[] = {
        {1, 11, 0, 1, 0, 0, "MYRECEIPT"},    // the bill type's own layout
        {2, 12, 0, 0, 1, 0, "vpaymentE1"},   // manuno 1: by the format
        {2, 12, 0, 0, 3, 0, "vpaymentE2"},
        {2, 12, 1, 0, 2, 0, "vpaymentK2"},
        {1, 999, 0, 0, 0, 0, "vreceiptE0"},  // no such bill type
        {1, 999, 0, 3, 0, 0, "vreceiptE3"},
        {1, 999, 0, 6, 0, 0, "vreceiptE6"},
        {1, 999, 1, 5, 0, 0, "vreceiptK5"},
        {7, 17, 1, 0, 0, 1, "avreceiptK1"},  // adjustments never take the bill type's own
        {7, 17, 0, 0, 0, 4, "avreceiptE2"},
        {102, 105, 0, 0, 0, 1, "avreceiptE1"},
        {3, 13, 0, 1, 1, 1, ""},
    };
    for (const auto& c : cases) {
        VoucherSettings v;
        v.sliplanguage = c.language;
        v.rcpformat = c.rcp;
        v.pmtformat = c.pmt;
        v.repadjfrmt = c.adj;
        EXPECT_EQ(slipLayout(s, c.kind, c.billtype, v), c.layout) << c.layout;
    }
    // A name of blanks counts as no name, so the receipt falls back to the format, which is 0 in
    // default settings.
    s.year().execute("UPDATE skmast SET repname = '   ' WHERE skid = 11");
    EXPECT_EQ(slipLayout(s, 1, 11, {}), "vreceiptE0");
}

TEST_F(Slips, CopiesAndTextByTheSettings)
{
    // One settings object is used throughout, so each check also depends on the values set before
    // it.
    VoucherSettings v;
    v.noofrslip = 1;
    EXPECT_EQ(slipPlan(1, v).copies, 1);
    // A setting of 0 means two copies, not none.
    v.noofrslip = 0;
    EXPECT_EQ(slipPlan(1, v).copies, 2);
    v.isrcptxtformate = 1;
    // A text receipt sets the copies to 0, so it does not go out through the report as well. The
    // payment below keeps its two copies, as the switch is for receipts.
    EXPECT_TRUE(slipPlan(1, v).text);
    EXPECT_EQ(slipPlan(1, v).copies, 0);
    EXPECT_EQ(slipPlan(2, v).copies, 2);
    v.noofadjslip = 2;
    // The limit itself is not yet long: 100 lines print as usual, 101 go to the dialog.
    EXPECT_EQ(slipPlan(7, v, 100).copies, 2);
    EXPECT_FALSE(slipPlan(7, v, 100).prompt);
    EXPECT_TRUE(slipPlan(102, v, 101).prompt);
    EXPECT_EQ(slipPlan(102, v, 101).copies, 0);
    v.noofadjslip = 1;
    EXPECT_EQ(slipPlan(7, v, 3).copies, 1);
    EXPECT_EQ(slipPlan(4, v).copies, 0);
}

TEST_F(Slips, LongAdjustmentSlipsGoThroughThePrinterDialogOnce)
{
    Form f(s);
    // Two copies are asked for, yet the long slip must appear once in the calls.
    f.form.settings.noofadjslip = 2;
    adjustment(f, 101);
    printSlip(f.form);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"prompt avreceiptE2"}));
    ASSERT_EQ(f.form.workspace().cursor("adjlist").rowCount(), 101);

    // The recorded calls add up over a test, so they are cleared before each new voucher.
    ui.calls.clear();
    adjustment(f, 100);
    printSlip(f.form);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"print avreceiptE2", "print avreceiptE2"}));
    EXPECT_EQ(s.integer("towhere"), 4);

    // a memo voucher prints as an adjustment slip, from its stored lines
    ui.calls.clear();
    f.form.settings.noofadjslip = 1;
    f.start(102, Date(2026, 6, 15));
    f.line(kLoans, kLoan1, "0", "25.00");
    f.line(kLoans, kLoan2, "25.00", "0");
    ASSERT_TRUE(f.save()) << lastMessage();
    // Changed on the screen after the save: the slip must still show the stored 25.00, which
    // proves that it is built from the books.
    f.lines().set(0, "cr", money("99.00"));  // not stored: not printed
    printSlip(f.form);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"print avreceiptE2"}));
    const db::Cursor& printed = f.form.workspace().cursor("adjlist");
    ASSERT_EQ(printed.rowCount(), 2);
    EXPECT_EQ(printed.at(0, "cr").toDecimal(), money("25.00"));
}

TEST_F(Slips, AHeldVoucherIsNotPrinted)
{
    Form f(s);
    f.start(1, Date(2026, 6, 15));
    // Saving a held voucher succeeds; it is the print action that refuses it, with a message and
    // without a call to the report output.
    f.form.hold = true;
    f.line(kSavings, kSb1, "0", "500.00");
    f.line(kCash, 0, "500.00", "0");
    ASSERT_TRUE(f.save()) << lastMessage();
    printSlip(f.form);
    EXPECT_EQ(lastMessage(), "HOLD DOWN VOUCHER CANNOT BE PRINTED");
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(Slips, TheMemberTagAndThePartyTitle)
{
    EXPECT_EQ(memberTag(s, kSb1), "[A.123] ");
    EXPECT_EQ(memberTag(s, kSb2), " ");
    EXPECT_EQ(memberTag(s, 0), " ");
    // Moves the one member through the other heads; 12 stands for a head without a class of its
    // own.
    for (auto [head, letters] : {std::pair{7, "B."}, {9, "C."}, {10, "D."}, {12, "N."}}) {
        s.year().execute("UPDATE acmast SET groupcode = ? WHERE accode = ?", {head, kMember});
        EXPECT_EQ(memberTag(s, kSb1), std::string("[") + letters + "123] ");
    }
    // Back to head 8, since the values checked below expect the class "A.".
    s.year().execute("UPDATE acmast SET groupcode = 8 WHERE accode = ?", {kMember});

    Form f(s);
    f.start(1, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "0", "500.00");
    f.line(kCash, 0, "500.00", "0");
    // The blanks around the bank, cheque number and narration are there to show that the slip's
    // values are trimmed.
    f.form.ebilladd().set("pname", "CANARA BANK ");
    f.header().set("partybill", " 123456");
    f.form.enar().set("naration", " BEING CASH RECEIVED ");
    ASSERT_TRUE(f.save()) << lastMessage();
    auto v = slipVariables(f.form, shownLines(f.lines()));
    EXPECT_EQ(v.at("subdrtitle"), Value("[A.123] RAMA BHAT"));
    EXPECT_EQ(v.at("memhead"), Value("[A.123] "));
    EXPECT_EQ(v.at("maccode"), Value(kMember));
    EXPECT_EQ(v.at("xcintacno"), Value("123"));
    EXPECT_EQ(v.at("xintname"), Value("RAMA BHAT"));
    EXPECT_EQ(v.at("reptypename"), Value("RECEIPT"));
    EXPECT_EQ(v.at("nare"), Value("BEING CASH RECEIVED"));
    EXPECT_EQ(v.at("chqno"), Value("123456"));
    EXPECT_EQ(v.at("bankname"), Value("CANARA BANK"));
    EXPECT_EQ(v.at("rep"), Value("E"));
    // The format is not 5 here and there is no loan line, so the balance stays zero.
    EXPECT_EQ(v.at("rptcbal").toDecimal(), money("0"));

    // The same receipt for an account without a member: the tag is a single blank and `maccode` is
    // 0.
    Form g(s);
    g.start(1, Date(2026, 6, 15));
    g.line(kSavings, kSb2, "0", "10.00");
    g.line(kCash, 0, "10.00", "0");
    ASSERT_TRUE(g.save()) << lastMessage();
    auto w = slipVariables(g.form, shownLines(g.lines()));
    EXPECT_EQ(w.at("subdrtitle"), Value(" SITA DEVI"));  // the layouts trim it: the name alone
    EXPECT_EQ(w.at("maccode"), Value(int64_t(0)));
}

TEST_F(Slips, ReceiptFormatFiveCarriesTheLoansClosingBalance)
{
    // The loan is paid out two weeks before the receipt, so that there is a balance to print.
    Form pay(s);
    pay.start(2, Date(2026, 6, 1));
    pay.line(kLoans, kLoan1, "1000.00", "0");
    pay.line(kCash, 0, "0", "1000.00");
    ASSERT_TRUE(pay.save()) << lastMessage();

    Form f(s);
    f.form.settings.rcpformat = 5;
    f.start(1, Date(2026, 6, 15));
    // The savings line comes first on purpose: the balance must come from the loan on the second
    // line.
    f.line(kSavings, kSb1, "0", "50.00");
    f.line(kLoans, kLoan1, "0", "200.00");
    f.line(kCash, 0, "250.00", "0");
    ASSERT_TRUE(f.save()) << lastMessage();
    auto v = slipVariables(f.form, shownLines(f.lines()));
    // Debits count as negative: -1000.00 paid out plus 200.00 received on the voucher itself gives
    // -800.00.
    EXPECT_EQ(v.at("rptcbal").toDecimal(), money("-800.00"));
    printSlip(f.form);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"print vreceiptE5", "print vreceiptE5"}));
}

TEST_F(Slips, ATextReceiptGoesRawToThePrinter)
{
    testkit::TempDir out;
    fs::path raw = out.path() / "raw.txt";
    // Sends the raw output to a temporary file, which the test can then read in place of a
    // printer.
    s.setGlobal("drawoutput", raw.string());
    s.setGlobal("dmailname", "TEST SOCIETY");
    Form f(s);
    f.form.settings.isrcptxtformate = 1;
    f.start(1, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "0", "500.00");
    f.line(kCash, 0, "500.00", "0");
    ASSERT_TRUE(f.save()) << lastMessage();
    printSlip(f.form);
    EXPECT_TRUE(ui.calls.empty());
    std::string bytes = testkit::readFile(raw);
    // The printer must get exactly the bytes of the slip file in the work folder.
    EXPECT_EQ(bytes, testkit::readFile(report::workFolder() / "RCP.TXT"));
    // Five bytes: the line break that starts each line, then escape, "j" and "1". The hex escape
    // ends before "j", which is not a hex digit.
    EXPECT_EQ(bytes.substr(0, 5), "\r\n\x1bj1");
    EXPECT_NE(bytes.find("Name:[A.123] RAMA BHAT"), std::string::npos);
    EXPECT_NE(bytes.find("ACCOUNT/MEM.NO:SB- SB-1"), std::string::npos);
    // Two blanks stand before "Only": one ends the words of the amount, the other is added by the
    // slip.
    EXPECT_NE(bytes.find("Rs FIVE HUNDRED  Only"), std::string::npos);
}

TEST_F(Slips, EveryVoucherSlipLayoutPrintsOverItsCursor)
{
    Form f(s);
    adjustment(f, 3);
    // The two debits of SB-2 come first and the credit of SB-1 last, so row 2 has a member and row
    // 0 has none.
    db::Cursor adj = adjlist(s, memcodelist(s, f.lp()));
    EXPECT_EQ(adj.at(2, "memno"), Value("123"));
    EXPECT_EQ(adj.at(2, "groupcode").toInt(), kMemberHead);
    EXPECT_EQ(adj.at(0, "mno").toInt(), 0);
    db::Cursor shown = shownLines(f.lines());
    auto vars = slipVariables(f.form, adj);
    int layouts = 0;
    for (const auto& entry : fs::directory_iterator(REPORTS_DIR)) {
        std::string name = entry.path().stem().string();
        // A search limited to position 0 tests the start of the name, so "avreceipt" files are not
        // taken for "vreceipt" ones.
        bool adjustmentSlip = name.rfind("avreceipt", 0) == 0;
        if (!adjustmentSlip && name.rfind("vreceipt", 0) != 0 && name.rfind("vpayment", 0) != 0)
            continue;
        ++layouts;
        report::Layout layout = report::loadLayout(entry.path());
        // Each layout is checked over the kind of cursor it prints from: the stored lines with
        // members for adjustments, the shown lines for the others.
        const db::Cursor& c = adjustmentSlip ? adj : shown;
        report::ReportData data{c, s, report::ReportData::allRows(c), vars};
        EXPECT_NO_THROW(report::checkReport(layout, data, {})) << name;
    }
    // Without this count the test would also pass if the folder held no slip layouts; it must be
    // changed when a layout is added or removed.
    EXPECT_EQ(layouts, 20);  // receipts 0 to 5, payments and adjustments 1 and 2, two languages
}
