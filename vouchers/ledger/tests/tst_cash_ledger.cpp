// The account ledger's state apart from its widgets: its arguments, caption and period, the
// sides it shows, the layout and values of each output, and the pass-book.
#include "LedgerBooks.h"

#include "ledger/CashLedger.h"
#include "ledger/PassBook.h"
#include "library/NumberSeries.h"
#include "report/Layout.h"
#include "report/TextDraft.h"

#include <functional>
#include <sstream>

using namespace vemora;
using namespace vemora::ledger;
using namespace vemora::ledgertest;

namespace {

// Each test enters vouchers through the inherited books, opens a ledger from a positional argument
// list and compares its rows, balances and outputs with hand-worked figures. Credits raise a
// balance and debits lower it, so a negative figure is a debit. Vouchers must be entered before
// the ledger is opened, because open() runs sql() at once and the outputs are taken from the
// ledger it built.
struct CashTest : RamaBooks {
    void SetUp() override
    {
        openRamaBooks();
        s.setGlobal("mtdt", Date(2026, 9, 30));
        // Lies years before the mfdt of 01/04/2026, so a period that starts from this global can't
        // be mistaken for one that starts from mfdt.
        s.setGlobal("dbookbfrm", Date(2020, 4, 1));
    }
    // Three vouchers of RAMA: 100.00 in, 30.00 out, 50.00 in.
    void threeVouchers()
    {
        // From an opening of 0 the running balances are 100.00, 70.00 and 120.00, which the tests
        // below rely on. The vouchers also differ on purpose: the first alone has a narration, the
        // second alone a remark and cheque number, and the third has no desccode.
        voucher({.dt = Date(2026, 4, 10),
                 .lines = {{.accode = kSavings, .acno = kRama, .cr = "100.00",
                            .desccode = kCash}},
                 .naration = "OPENED"});
        voucher({.dt = Date(2026, 5, 10),
                 .lines = {{.accode = kSavings, .acno = kRama, .dr = "30.00",
                            .remarks = "CHQ", .chkno = 1234, .desccode = kCash}}});
        voucher({.dt = Date(2026, 6, 10),
                 .lines = {{.accode = kSavings, .acno = kRama, .cr = "50.00"}}});
    }
    // Tests of arguments, captions, periods and builders construct CashLedger directly instead,
    // since those are ready without sql().
    std::unique_ptr<CashLedger> open(std::vector<Value> args)
    {
        auto c = std::make_unique<CashLedger>(s, cashArgs(args));
        c->sql();
        return c;
    }
};

}  // namespace

TEST_F(CashTest, ArgumentsTakeTheirDefaultsWhenMissingOrEmpty)
{
    CashArgs none = cashArgs({});
    EXPECT_EQ(none.paccode, 0);
    EXPECT_TRUE(none.filter.empty());
    EXPECT_EQ(none.opening, money("0"));
    EXPECT_EQ(none.reportformat, 1);
    EXPECT_EQ(none.bashe, 1);
    EXPECT_FALSE(none.passBook);
    EXPECT_FALSE(none.viewOnly);
    EXPECT_EQ(none.output, CashOutput::Show);

    // Null, empty, blank and 0 each stand for "not given": a format or bashe of 0 becomes 1, and
    // an order of one space becomes empty.
    CashArgs blank = cashArgs({Value(), "", 0, " ", "", "", 0, 0, "", Value(), Value()});
    EXPECT_EQ(blank.reportformat, 1);
    EXPECT_EQ(blank.bashe, 1);
    EXPECT_TRUE(blank.order.empty());
    EXPECT_FALSE(blank.passBook);

    // Fills all eleven positions. The order of this list is the contract with callers, so a new
    // argument can't be put in the middle without shifting the later ones.
    CashArgs all = cashArgs({kRama, ramaFilter(), money("-12.50"), "ACNO", "BOOKBAL", "AS ON", 2,
                             2, ".T.", 1, 2});
    EXPECT_EQ(all.paccode, kRama);
    // An assertion that stops the test, because the next line indexes the second term. The terms
    // come back in the order ramaFilter() wrote them, head first and account second.
    ASSERT_EQ(all.filter.size(), 2u);
    EXPECT_EQ(all.filter[1].value, Value(kRama));
    EXPECT_EQ(all.opening, money("-12.50"));
    EXPECT_EQ(all.order, "ACNO");
    EXPECT_TRUE(all.viewOnly);
    EXPECT_EQ(all.reportformat, 2);
    EXPECT_EQ(all.bashe, 2);
    EXPECT_TRUE(all.passBook);
    EXPECT_EQ(all.isMemo, 1);
    EXPECT_EQ(all.output, CashOutput::Print);

    // A filter has to be encoded terms. A condition written as free text throws instead of being
    // dropped, which would leave the ledger unfiltered.
    EXPECT_THROW(cashArgs({kRama, "ACCODE=2010 AND BETWEEN(DT,MFDT,MTDT)"}),
                 std::invalid_argument);
}

TEST_F(CashTest, CaptionAndPassBookAccountFromTheCode)
{
    // The books store the account text padded to 30 characters, the prefix on the left and the
    // number on the right; the caption shows the two closed up as SB-7.
    CashLedger account(s, cashArgs({kRama}));
    EXPECT_EQ(account.caption, "A/C NO :SB-7  Name:RAMA");
    EXPECT_EQ(account.pbAccount, "SB-7");
    EXPECT_EQ(account.pbookaccode, kRama);
    CashLedger headLedger(s, cashArgs({kSavings}));
    EXPECT_EQ(headLedger.caption, "SAVINGS BANK");
    // A code with no master row is no error: the texts stay empty, but pbookaccode still keeps the
    // code that was passed.
    CashLedger unknown(s, cashArgs({777}));
    EXPECT_EQ(unknown.caption, "");
    EXPECT_EQ(unknown.pbAccount, "");
    EXPECT_EQ(unknown.pbookaccode, 777);
}

TEST_F(CashTest, CaptionModesChooseThePeriodAndItsLine)
{
    struct Case {
        const char* mode;
        Date from;
        const char* line;
    };
    // "ASON" and "AS ON" are different modes. Without the space the period starts at dbookbfrm;
    // with it the dates stay mfdt to mtdt and only the printed line changes. An unknown mode
    // behaves like an empty one.
    for (const Case& c : {Case{"", Date(2026, 4, 1), "01/04/2026 TO 30/09/2026"},
                          Case{"ASON", Date(2020, 4, 1), "01/04/2020 TO 30/09/2026"},
                          Case{"AS ON", Date(2026, 4, 1), "Date As on 30/09/2026"},
                          Case{"OTHER", Date(2026, 4, 1), "01/04/2026 TO 30/09/2026"}}) {
        CashLedger l(s, cashArgs({kRama, "", 0, "", "", c.mode}));
        EXPECT_EQ(l.fdt, c.from) << c.mode;
        EXPECT_EQ(l.tdt, Date(2026, 9, 30)) << c.mode;
        EXPECT_EQ(l.periodLine(), c.line) << c.mode;
    }
}

TEST_F(CashTest, SidesOfTheOpeningClosingAndRunningBalances)
{
    // 40.00 in and 40.00 out bring the balance back to exactly 0, where the three side texts
    // differ: the opening gives "Cr", the closing gives nothing and a running balance gives "C".
    voucher({.dt = Date(2026, 4, 10),
             .lines = {{.accode = kSavings, .acno = kRama, .cr = "40.00"}}});
    voucher({.dt = Date(2026, 4, 11),
             .lines = {{.accode = kSavings, .acno = kRama, .dr = "40.00"}}});
    auto l = open({kRama, ramaFilter()});
    EXPECT_EQ(l->openingSide(), "Cr");  // an opening of 0
    EXPECT_EQ(l->closingSide(), "");    // a closing of 0
    ASSERT_EQ(l->ledger().rows.size(), 2u);
    EXPECT_EQ(CashLedger::balanceSide(l->ledger().rows[1].balance), "C");  // a running 0
    EXPECT_EQ(CashLedger::balanceSide(-1), "D");

    // The two vouchers cancel out, so the closing equals the opening of -100.00. The spelling
    // differs by place: "Dr" for the opening, "DR" for the closing.
    auto debit = open({kRama, ramaFilter(), money("-100.00")});
    EXPECT_EQ(debit->openingSide(), "Dr");
    EXPECT_EQ(debit->closingSide(), "DR");
    EXPECT_EQ(debit->ledger().closing, money("-100.00"));
    // One hundredth above zero is enough to give the closing a side.
    auto credit = open({kRama, ramaFilter(), money("0.01")});
    EXPECT_EQ(credit->closingSide(), "CR");
}

TEST_F(CashTest, BuilderByOrderFormatAndMemoSwitch)
{
    struct Case {
        std::vector<Value> args;
        Builder want;
    };
    // The order is decided first: "ACNO" gives Ledgac even with format 2 and the memo switch on.
    // Otherwise format 2 gives Ledgsql1, or Ledgsql1memo with the switch, and the rest fall to
    // Ledgsql.
    const Case cases[] = {
        {{kRama}, Builder::Ledgsql},
        {{kRama, "", 0, "", "", "", 2}, Builder::Ledgsql1},
        {{kRama, "", 0, "", "", "", 2, 1, "", 1}, Builder::Ledgsql1memo},
        {{kRama, "", 0, "", "", "", 0, 1, "", 1}, Builder::Ledgsql},  // memo needs format 2
        {{kRama, "", 0, "ACNO", "", "", 2, 1, "", 1}, Builder::Ledgac},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CashLedger(s, cashArgs(c.args)).builder(), c.want) << builderName(c.want);
}

TEST_F(CashTest, TheRowToReturnToAfterARebuild)
{
    threeVouchers();
    auto l = open({kRama, ramaFilter()});
    // lastrec counts from 1 and currentRow() from 0, so 3 comes back as row 2 once the ledger is
    // rebuilt.
    l->lastrec = 3;  // a drill-down into the last row
    l->sql();
    EXPECT_EQ(l->currentRow(), 2u);
    // Past the three rows the ledger holds, the position falls back to the first row instead of
    // pointing beyond the end.
    l->lastrec = 4;  // more than the rebuilt ledger holds
    EXPECT_EQ(l->currentRow(), 0u);
}

TEST_F(CashTest, OutputLayoutsAndTheValuesHandedToThem)
{
    {
        // Opened before any voucher exists, so the ledger has no rows. It then gets a layout of
        // its own, with a single cursor row to carry the opening date and amount.
        auto empty = open({kRama, ramaFilter(), money("-75.25")});
        LedgerOutput out = empty->output(false);
        EXPECT_EQ(out.layout, "LEDGOP");
        ASSERT_EQ(out.cursor.rowCount(), 1);
        EXPECT_EQ(out.cursor.at(0, "opdt").toDate(), Date(2026, 4, 1));
        // The cursor keeps the sign, while the value opbal below is the bare 75.25 with its side
        // held apart in opdrcrcap.
        EXPECT_EQ(out.cursor.at(0, "opening").toDecimal(), money("-75.25"));
        EXPECT_EQ(out.values["opbal"].toDecimal(), money("75.25"));
        EXPECT_EQ(out.values["opdrcrcap"].toText(), "Dr");
        EXPECT_EQ(out.values["clbal"].toDecimal(), money("75.25"));
    }
    threeVouchers();
    struct Case {
        std::vector<Value> args;
        bool confirmation;
        const char* layout;
        const char* lastColumn;
    };
    // With an opening of 10.00 the balances run 110.00, 80.00, 130.00, whatever the layout. Asking
    // for a confirmation changes the plain ledger's layout but not that of the "ACNO" order, and
    // bashe 2 turns HLEDG into HLEDGK.
    const Case cases[] = {
        {{kRama, ramaFilter(), money("10.00")}, false, "LEDGER", "rno"},
        {{kRama, ramaFilter(), money("10.00")}, true, "othercnfmledger", "rno"},
        {{kRama, ramaFilter(), money("10.00"), "ACNO"}, true, "LEDGAC", "rno"},
        {{kRama, ramaFilter(), money("10.00"), "", "", "", 2}, false, "HLEDG", "pfix"},
        {{kRama, ramaFilter(), money("10.00"), "", "", "", 2, 2}, false, "HLEDGK", "pfix"},
    };
    for (const auto& c : cases) {
        auto l = open(c.args);
        LedgerOutput out = l->output(c.confirmation);
        EXPECT_EQ(out.layout, c.layout);
        ASSERT_EQ(out.cursor.rowCount(), 3) << c.layout;
        EXPECT_GE(out.cursor.column(c.lastColumn), 0) << c.layout;
        EXPECT_EQ(out.cursor.at(2, "balance").toDecimal(), money("130.00")) << c.layout;
        EXPECT_EQ(out.values["totdebit"].toDecimal(), money("30.00"));
        EXPECT_EQ(out.values["totcredit"].toDecimal(), money("150.00"));
        EXPECT_EQ(out.values["clbal"].toDecimal(), money("130.00"));
        EXPECT_EQ(out.values["opdrcrcap"].toText(), "Cr");
        EXPECT_EQ(s.mfdt(), l->fdt);
    }
    auto rowWise = open({kRama, ramaFilter(), 0, "", "", "", 2});
    LedgerOutput out = rowWise->output(false);
    EXPECT_EQ(out.cursor.at(0, "naration").toText(), "OPENED");
    // A voucher without a narration must keep its row and show empty text; it may not drop out of
    // the ledger.
    EXPECT_EQ(out.cursor.at(1, "naration").toText(), "");  // no narration row
    EXPECT_EQ(out.cursor.at(0, "name").toText(), "RECEIPT");
    EXPECT_EQ(out.cursor.at(0, "account").toText(), "SB-7");
    EXPECT_EQ(out.cursor.at(0, "groupcode").toInt(), kSavings);
    EXPECT_EQ(out.cursor.at(0, "pfix").toText(), "SB");
    // This output joins the remark and the cheque number into one text, unlike the pass-book,
    // which keeps them in separate columns.
    EXPECT_EQ(out.cursor.at(1, "remarks").toText(), "CHQ1234");
}

TEST_F(CashTest, PassBookLinesFromTheCurrentRowOntoTheStartLine)
{
    threeVouchers();
    auto l = open({kRama, ramaFilter(), 0, "", "", "", 0, 1, "Y"});
    struct Case {
        int64_t start;
        int blanks;
        int64_t firstNo;
    };
    // A start line of n puts n - 1 blank rows ahead of the entries and numbers them from n: start
    // 5 gives 4 blanks, then 5, 6, 7. Start 0 prints like start 1.
    for (const Case& c : {Case{5, 4, 5}, Case{1, 0, 1}, Case{0, 0, 1}}) {
        auto out = l->passBookLines(0, c.start);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->layout, "dpbooke1");
        const db::Cursor& p = out->cursor;
        ASSERT_EQ(p.rowCount(), c.blanks + 3) << c.start;
        for (int i = 0; i < c.blanks; ++i)
            EXPECT_TRUE(p.at(i, "dt").toDate().isEmpty());
        EXPECT_EQ(p.at(c.blanks, "slno").toInt(), c.firstNo);
        EXPECT_EQ(p.at(c.blanks + 1, "slno").toInt(), c.firstNo + 1);
        // The start is handed on as it was asked for, so 0 stays 0 here although numbering begins
        // at 1.
        EXPECT_EQ(out->values["pstartno"].toInt(), c.start);
    }
    // from the second row: the cheque apart from the remarks, the ledger's balances
    auto out = l->passBookLines(1, 0);
    ASSERT_TRUE(out);
    const db::Cursor& p = out->cursor;
    ASSERT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.at(0, "remarks").toText(), "CHQ");
    EXPECT_EQ(p.at(0, "chkno").toInt(), 1234);
    EXPECT_EQ(p.at(0, "account").toText(), "CASH BOOK");
    EXPECT_EQ(p.at(0, "dr").toDecimal(), money("30.00"));
    // Carried over from the whole ledger, 100.00 - 30.00, not counted afresh from the first
    // printed row, which would give -30.00.
    EXPECT_EQ(p.at(0, "balance").toDecimal(), money("70.00"));
    // The third voucher names no desccode, so there is no opposite account to show.
    EXPECT_EQ(p.at(1, "account").toText(), "");
    EXPECT_EQ(p.at(1, "balance").toDecimal(), money("120.00"));
    // the account's balance before the row's date
    EXPECT_EQ(out->values["opening"].toDecimal(), money("100.00"));
    EXPECT_EQ(out->values["pbookaccount"].toText(), "SB-7");

    // A negative start gives no output and one message. The count of 1 also proves that the calls
    // above showed none.
    EXPECT_FALSE(l->passBookLines(0, -1));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kStartLineBlank);
}

TEST_F(CashTest, PassBookTextsAreCutToFortyCharacters)
{
    // The remark has 49 characters; the fortieth is the P of PAST, where the expected text ends.
    voucher({.dt = Date(2026, 4, 10),
             .lines = {{.accode = kSavings, .acno = kRama, .cr = "1.00",
                        .remarks = "A VERY LONG REMARK THAT RUNS ON AND ON PAST FORTY"}}});
    auto l = open({kRama, ramaFilter()});
    auto out = l->passBookLines(0, 0);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->cursor.at(0, "remarks").toText(), "A VERY LONG REMARK THAT RUNS ON AND ON P");
}

TEST_F(CashTest, TheFrontPageNamesTheSalutationNomineesAndPlaces)
{
    // Rows of this table are reached in two ways: the salutation by its id, the places by list and
    // ccode. The post code 12 used below has no row, so its name must come out empty.
    auto item = [&](int64_t id, int64_t list, int64_t ccode, const char* name) {
        schema::insertRow(year, table("allmast"),
                          {{"id", id}, {"type", 2}, {"mastergrp", list}, {"ccode", ccode},
                           {"name", name}});
    };
    // The spaces around the name must be trimmed, or the party would read with a double gap
    // instead of "SRI GOPAL".
    item(5001, 1817, 0, " SRI ");
    item(5002, 205, 11, "KOTA");
    item(5003, 207, 13, "UDUPI");
    account(7050, kSavings, "SB-", 50, "GOPAL",
            {{"salutid", 5001}, {"vcode", 11}, {"pcode", 12}, {"tcode", 13},
             {"add", "MAIN ROAD"}});
    // Each nominee makes a cursor row of its own, so two of them give a front page cursor of two
    // rows with the same party.
    schema::insertRow(year, table("nominee"), {{"accode", 7050}, {"name", "SITA"}});
    schema::insertRow(year, table("nominee"), {{"accode", 7050}, {"name", "RAVI"}});
    schema::insertRow(year, table("deposit"),
                      {{"id", 1}, {"accode", 7050}, {"acopndt", Date(2026, 4, 3)}});
    // Switches on the words "Village" and "Tq." after the place names. The trailing space stays in
    // either setting, as "KOTA " below shows.
    s.setGlobal("dprnaddcap", 1);
    CashLedger l(s, cashArgs({7050}));
    LedgerOutput out = l.passBookFront();
    EXPECT_EQ(out.layout, "pbookadde");
    ASSERT_EQ(out.cursor.rowCount(), 2);
    EXPECT_EQ(out.cursor.at(0, "partyname").toText(), "SRI GOPAL");
    EXPECT_EQ(out.cursor.at(0, "nominame").toText(), "SITA");
    EXPECT_EQ(out.cursor.at(1, "nominame").toText(), "RAVI");
    EXPECT_EQ(out.cursor.at(0, "acopndt").toDate(), Date(2026, 4, 3));
    EXPECT_EQ(out.values["vlname"].toText(), "KOTA Village ");
    EXPECT_EQ(out.values["poname"].toText(), "");  // no such post
    EXPECT_EQ(out.values["tqname"].toText(), "UDUPI Tq. ");
    EXPECT_EQ(out.values["grppfix"].toText(), "SB");

    s.setGlobal("dprnaddcap", 0);
    // No salutation, nominee or deposit row: the account must still give one row, with those
    // fields empty.
    account(7051, kSavings, "SB-", 51, "HARI", {{"vcode", 11}});
    LedgerOutput plain = CashLedger(s, cashArgs({7051})).passBookFront();
    ASSERT_EQ(plain.cursor.rowCount(), 1);
    EXPECT_EQ(plain.cursor.at(0, "partyname").toText(), "HARI");
    EXPECT_EQ(plain.cursor.at(0, "nominame").toText(), "");
    EXPECT_TRUE(plain.cursor.at(0, "acopndt").toDate().isEmpty());
    EXPECT_EQ(plain.values["vlname"].toText(), "KOTA ");
}

TEST_F(CashTest, EachOutputSetsItsTargetAndResetsIt)
{
    threeVouchers();
    // Registers itself as the report interface when constructed and withdraws when destroyed, so
    // it has to exist before the first sendOutput().
    RecordingUi ui;
    auto l = open({kRama, ramaFilter()});
    // Target 1 arrives as a preview and target 2 as a print with a prompt. towhere has to be back
    // at 0 after each, or the choice would leak into the next output.
    sendOutput(s, 1, l->output(false));
    EXPECT_EQ(s.integer("towhere"), 0);
    sendOutput(s, 2, *l->passBookLines(0, 2));
    EXPECT_EQ(s.integer("towhere"), 0);  // the next ledger output is not a print
    ASSERT_EQ(ui.sent.size(), 2u);
    EXPECT_EQ(ui.sent[0].how, "preview");
    EXPECT_EQ(ui.sent[0].layout, "LEDGER");
    EXPECT_EQ(ui.sent[0].values.at("clbal").toDecimal(), money("120.00"));
    EXPECT_EQ(ui.sent[1].how, "prompt");
    EXPECT_EQ(ui.sent[1].layout, "dpbooke1");
    EXPECT_EQ(ui.sent[1].cursor.rowCount(), 4);
}

TEST_F(CashTest, EveryLayoutPrintsItsCursor)
{
    RecordingUi ui;
    auto send = [&](LedgerOutput out) { sendOutput(s, 1, out); };
    // Has to come before the vouchers are entered, since only a ledger without rows chooses
    // LEDGOP.
    send(open({kRama, ramaFilter(), money("-1.00")})->output(false));  // no rows yet
    threeVouchers();
    // Adds a voucher with both narrations, so the layouts also meet a filled knaration. Its length
    // is given explicitly, and it is stored as bytes, not as text.
    voucher({.dt = Date(2026, 7, 1),
             .lines = {{.accode = kSavings, .acno = kRama, .cr = "2.00",
                        .remarks = "KANNADA"}},
             .naration = "N",
             .knaration = std::string("\xa1\x22", 2)});
    send(open({kRama, ramaFilter()})->output(false));
    send(open({kRama, ramaFilter()})->output(true));
    send(open({kSavings, ramaFilter(), 0, "ACNO"})->output(false));
    send(open({kRama, ramaFilter(), 0, "", "", "", 2})->output(false));
    send(open({kRama, ramaFilter(), 0, "", "", "", 2, 2})->output(false));
    send(*open({kRama, ramaFilter()})->passBookLines(1, 3));
    send(open({kRama})->passBookFront());
    // Any message shown while sending fails the test and is reported with its text.
    for (const auto& m : fx.prompter.shown)
        ADD_FAILURE() << m.text;
    std::vector<std::string> layouts;
    for (const auto& sent : ui.sent) {
        EXPECT_EQ(sent.how, "preview");
        layouts.push_back(sent.layout);
    }
    // The list follows the order of the sends above; a new send needs its layout added at the same
    // place.
    EXPECT_EQ(layouts, (std::vector<std::string>{"LEDGOP", "LEDGER", "othercnfmledger", "LEDGAC",
                                                 "HLEDG", "HLEDGK", "dpbooke1", "pbookadde"}));
}

TEST_F(CashTest, ThePartyLedgerOfALineListsItsSubAccountUpToTheVoucherDate)
{
    threeVouchers();
    // Same sub-account but posted under the cash head, and dated within the period. If the filter
    // went by account alone, there would be three rows and a closing of 79.00 instead of 70.00.
    voucher({.dt = Date(2026, 5, 10), .lines = {{.accode = kCash, .acno = kRama, .cr = "9.00"}}});
    auto upTo = open(partyLedgerArgs(kSavings, kRama, Date(2026, 5, 10)));
    EXPECT_EQ(upTo->caption, "A/C NO :SB-7  Name:RAMA");
    ASSERT_EQ(upTo->ledger().rows.size(), 2u);  // the line of 10 June comes later
    EXPECT_EQ(upTo->ledger().closing, money("70.00"));
    // With a from-date of 1 May the rows are those of 10 May and 10 June. The 100.00 of April is
    // left out and not brought forward either, so the opening is 0.00.
    auto fromYear = open(partyLedgerArgs(kSavings, kRama, Date(2026, 6, 30), Date(2026, 5, 1)));
    ASSERT_EQ(fromYear->ledger().rows.size(), 2u);
    EXPECT_EQ(fromYear->ledger().opening, money("0.00"));
}

TEST_F(CashTest, ThePrintedLedgersAndThePassBookShowNumbersAsClerksReadThem)
{
    // the voucher and the account numbered as the voucher form and the masters store them
    const std::string rc5 = NumberParts{"RC-", 5, ""}.text();
    voucher({.dt = Date(2026, 4, 10),
             .lines = {{.accode = kSavings, .acno = kRama, .cr = "100.00", .desccode = kCash}},
             .no = rc5.c_str()});
    schema::insertRow(year, table("deposit"),
                      {{"id", 1}, {"accode", kRama}, {"acopndt", Date(2026, 4, 3)}});
    struct Case {
        const char* what;
        // A function rather than a finished output, so that each ledger is opened inside the loop,
        // where a failure carries the name of its case.
        std::function<LedgerOutput()> output;
        const char* layout;
        std::vector<std::string> seen, unseen;
    };
    // The unseen texts catch the head's prefix SB being printed in front of an account number that
    // already begins with SB-.
    const Case cases[] = {
        {"ledger", [&] { return open({kRama, ramaFilter()})->output(false); }, "LEDGER",
         {"RC-5"}, {}},
        {"confirmation", [&] { return open({kRama, ramaFilter()})->output(true); },
         "othercnfmledger", {"RC-5"}, {}},
        {"by account", [&] { return open({kSavings, ramaFilter(), 0, "ACNO"})->output(false); },
         "LEDGAC", {"SB-7"}, {"SB SB-7"}},
        {"pass-book front page", [&] { return open({kRama})->passBookFront(); }, "pbookadde",
         {"SB-7"}, {"SB  SB-7", "SB SB-7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LedgerOutput out = c.output();
        // Stops here on a wrong layout, as the name picks the file loaded next and the searches
        // below would then run on another sheet.
        ASSERT_EQ(out.layout, c.layout);
        report::Layout layout = report::loadLayout(reportsFolder() / (out.layout + ".vrl"));
        report::ReportData data{out.cursor, s, report::ReportData::allRows(out.cursor),
                                out.values};
        std::ostringstream sheet;
        // The draft is plain text, so what a reader would see can be searched for directly, after
        // the layout has formatted it; checking the cursor alone would miss that step.
        report::writeDraft(layout, data, {}, sheet);
        for (const auto& t : c.seen)
            EXPECT_NE(sheet.str().find(t), std::string::npos) << t << "\n" << sheet.str();
        for (const auto& t : c.unseen)
            EXPECT_EQ(sheet.str().find(t), std::string::npos) << t << "\n" << sheet.str();
    }
}
