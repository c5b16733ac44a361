// The printed card: the scheduled interest, the placing of the four lists on the lines of
// `SALAKHATHE`, the layout's choice, the sureties block and the dues as on a date.
#include "LoanBooks.h"
#include "card/CardLedger.h"
#include "card/CardPrint.h"
#include "library/NumberSeries.h"
#include "report/Layout.h"
#include "report/TextDraft.h"

#include <sstream>

using namespace vemora;
using namespace vemora::testbooks;
using namespace vemora::loanledger;

namespace {

// Values are appended by position, so this list must follow the column order of `scheduleCursor`.
// The date and the amount are the fourth and fifth.
db::Cursor scheduleOf(std::vector<std::pair<Date, const char*>> rows)
{
    db::Cursor c = scheduleCursor();
    for (auto& [dt, dr] : rows)
        c.append({Value(), Value(), Value(), Value(dt), Value(money(dr)), Value(), Value(Date()),
                  Value(Date()), Value("B-1"), Value(0)});
    return c;
}

// Only the second row carries interest, 9.00 on 2 May, so a test can tell a line with interest
// from one without. The day is counted up from 1, which keeps `n` within the length of May.
db::Cursor ledgerOf(int n)
{
    db::Cursor c = ledgerCursor();
    for (int k = 0; k < n; ++k)
        c.append({Value(k + 1), Value(d(2026, 5, k + 1)), Value(Decimal()),
                  Value(money("100.00")), Value(k == 1 ? money("9.00") : Decimal()),
                  Value(Decimal()), Value(money("900.00")), Value(Date())});
    return c;
}

// The dates start on 10 April, apart from those of the ledger and schedule rows, so a date found
// on a line shows which list it came from.
db::Cursor disbursementsOf(int n)
{
    db::Cursor c({"dt", "dr", "cr", "lp", "id"});
    for (int k = 0; k < n; ++k)
        c.append({Value(d(2026, 4, k + 10)), Value(money("500.00")), Value(Decimal()),
                  Value(k), Value(k)});
    return c;
}

// Per line: which lists it carries ("S" schedule, "L" ledger, "D" disbursement).
std::vector<std::string> shape(const db::Cursor& c)
{
    std::vector<std::string> out;
    for (int r = 0; r < c.rowCount(); ++r) {
        std::string s;
        // A number of zero means the list has no row on this line. Otherwise the number is added
        // to the letter, so "S2L2" also proves which row was placed there.
        if (c.at(r, "rrecno").toInt())
            s += "S" + c.at(r, "rrecno").toText();
        if (c.at(r, "precno").toInt())
            s += "L" + c.at(r, "precno").toText();
        // Disbursements are recognised by their date, as no running number is read for them, and
        // so they show as a bare "D".
        if (!c.at(r, "issuedt").toDate().isEmpty())
            s += "D";
        out.push_back(s);
    }
    return out;
}

// The fixture adds nothing to the books but gives these tests a suite name. Each test gets a fresh
// set, which is why account 3001 can be opened under different heads.
struct Print : LoanBooks {};

}  // namespace

TEST(CardPrintInterest, LeapMonthExample)
{
    auto rows = scheduleOf({{d(2024, 1, 31), "1000.00"}, {d(2024, 2, 29), "1000.00"}});
    // Interest runs on the principal still to fall due: one month at 12 per cent a year on 2,000
    // is 20, and on the 1,000 left after the first instalment it is 10. The short leap February
    // still comes to a whole 10.
    auto rint = scheduledInterest(rows, d(2024, 1, 1), d(2023, 4, 1), money("12"));
    EXPECT_EQ(rint, (std::vector<Decimal>{money("20"), money("10")}));
    // an issue date before the books: the interest runs from the day before them
    rint = scheduledInterest(rows, d(2023, 12, 1), d(2024, 1, 2), money("12"));
    EXPECT_EQ(rint, (std::vector<Decimal>{money("20"), money("10")}));
    // With no issue date the start is taken from the books too: the day before 2 January is 1
    // January, which gives the same 20 as above.
    rint = scheduledInterest(rows, Date(), d(2024, 1, 2), money("12"));
    EXPECT_EQ(rint.front(), money("20"));
}

TEST(CardPrintPlacing, ListsShareLinesByTheirNumbers)
{
    // The lists are laid side by side from the first line, so three instalments, five ledger rows
    // and two disbursements take five lines, the length of the longest, and not ten.
    auto lines = placeRows(scheduleOf({{d(2026, 6, 1), "1000.00"}, {d(2026, 7, 1), "1000.00"},
                                       {d(2026, 8, 1), "1000.00"}}),
                           {}, ledgerOf(5), disbursementsOf(2), db::Cursor());
    EXPECT_EQ(shape(lines),
              (std::vector<std::string>{"S1L1D", "S2L2D", "S3L3", "L4", "L5"}));
    // intdt only where interest was received; the empty places are empty dates and zeros
    EXPECT_EQ(lines.at(1, "intdt").toDate(), d(2026, 5, 2));
    EXPECT_TRUE(lines.at(0, "intdt").toDate().isEmpty());
    EXPECT_EQ(lines.at(4, "issueamt").toDecimal(), Decimal());
    EXPECT_EQ(lines.at(4, "dr").kind(), Value::Kind::Decimal);

    // Without a schedule the disbursement does not share a line with the ledger. It follows below
    // the last ledger row, which makes three lines out of two and one.
    lines = placeRows(scheduleCursor(), {}, ledgerOf(2), disbursementsOf(1), db::Cursor());
    EXPECT_EQ(shape(lines), (std::vector<std::string>{"L1", "L2", "D"}));

    db::Cursor other({"dt", "account", "accountk", "dr", "cr"});
    for (int k = 0; k < 4; ++k)
        other.append({Value(d(2026, 9, k + 1)), Value("NOTICE"), Value(), Value(money("5.00")),
                      Value(Decimal())});
    lines = placeRows(scheduleCursor(), {}, ledgerOf(2), disbursementsOf(1), other);
    // The rows on other heads start at the first line again and run beside the rest. Four of them
    // stretch the three lines to four; placed underneath they would have made seven.
    ASSERT_EQ(lines.rowCount(), 4);
    EXPECT_EQ(lines.at(3, "ACCOUNT").toText(), "NOTICE");
    EXPECT_EQ(lines.at(3, "ODR").toDecimal(), money("5.00"));
}

TEST(CardPrintLayout, ChosenByFormatLanguageAndKind)
{
    struct Case {
        bool format1, english;
        int64_t kind;
        const char* layout;
    };
    // The order of choice is format, then language, then kind. The first two cases have kind 320
    // and still do not get `jlmemlblk`, which that kind receives only when neither format 1 nor
    // English is asked for.
    for (const Case& c : {Case{true, false, 320, "memlblwithint1"},
                          Case{false, true, 320, "memlblwithint"},
                          Case{false, false, 320, "jlmemlblk"},
                          Case{false, false, 319, "memlblCCLknew"},
                          Case{false, false, 326, "memlblCCLknew"},
                          Case{false, false, 324, "memlblk"}})
        EXPECT_EQ(layoutFor(c.format1, c.english, c.kind), c.layout);
}

TEST_F(Print, NamedValuesSuretiesAndDuesOnADate)
{
    s.setGlobal("today", d(2026, 9, 30));
    s.setGlobal("dintcalsys", 1);
    loan(3001, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")}});
    issue(3001, d(2026, 5, 1), "10000.00");
    issue(3001, d(2026, 6, 1), "2000.00");
    repay(3001, d(2026, 7, 1), "1000.00");
    account(3101, kSuretyHead, "LN-3101");
    // The relation code is written straight into the account master. The two sureties get
    // different codes because the code decides the words before the parent's name: 558 prints
    // "B/O" and 550 prints nothing.
    year.execute("UPDATE acmast SET prelation = 558 WHERE accode = 3101");
    account(3102, kSuretyHead, "LN-3102");
    year.execute("UPDATE acmast SET prelation = 550 WHERE accode = 3102");
    for (auto [mno, name] : {std::pair{3101, "RAMA"}, std::pair{3102, "SOMA"}})
        schema::insertRow(year, table("surity"),
                          {{"accode", 3001}, {"memtype", 2}, {"memhead", kSuretyHead},
                           {"mno", mno}, {"account", "LN-" + std::to_string(mno)},
                           {"name", name}, {"pname", "KRISHNA"}, {"add", "MAIN ROAD"}});

    LoanCard card = loadCard(s, kSuretyHead, 3001);
    CardPrint p = buildPrint(s, card, {d(2026, 9, 30), false, true});
    EXPECT_EQ(p.layout, "memlblwithint");
    // Each surety ends with a carriage return and fifteen spaces, the last one too. SOMA is
    // followed by two spaces because the relation between them is empty, and the commas after the
    // address stay although nothing follows them.
    EXPECT_EQ(p.values.at("msuritye").toText(),
              "S LN-3101 RAMA, B/O KRISHNA,MAIN ROAD,,,,\r               "
              "S LN-3102 SOMA,  KRISHNA,MAIN ROAD,,,,\r               ");
    EXPECT_EQ(p.values.at("msuriacno").toText(), "LN-3101\rLN-3102\r");
    // Each issue gets a running number, a date with a two-digit year and its amount without
    // decimals, padded on the left so that 2000 lines up under 10000.
    EXPECT_EQ(p.values.at("mtotdisp").toText(),
              " 1         01/05/26         10000\r 2         01/06/26          2000\r");
    EXPECT_EQ(p.values.at("drtitle").toText(), "A/c:SURETY LOANS : LN-3001   Name:");
    // This is the sum of the two issues, 10,000 + 2,000, with the repayment of 1,000 not taken
    // off.
    EXPECT_EQ(p.values.at("mlnbal").toDecimal(), money("12000.00"));

    auto lf = run(3001, d(2026, 9, 30));
    // The printed interest is in whole rupees, so the engine's figure has to be rounded before the
    // two are compared. The check that it is above zero keeps the comparison from passing as
    // nothing against nothing.
    const Decimal interest = lf.LF.at(0, "irunbal").toDecimal().roundRupee();
    EXPECT_GT(interest, Decimal());
    EXPECT_EQ(p.values.at("mtotint").toDecimal(), interest);
    // the total due is the balance outstanding with its interest and dues, not the amount lent
    EXPECT_EQ(p.values.at("mlastbal").toDecimal(), money("11000.00"));
    EXPECT_EQ(p.values.at("mjumla").toDecimal(),
              money("11000.00") + interest + p.values.at("mtototherd").toDecimal());

    // no as-on date: no dues, and the engine is not asked
    p = buildPrint(s, card, {Date(), false, false});
    EXPECT_EQ(p.layout, "memlblk");
    EXPECT_EQ(p.values.at("mtotint").toDecimal(), Decimal());
    // Without a date even the principal is left out of the total, which is zero although 11,000 is
    // outstanding.
    EXPECT_EQ(p.values.at("mjumla").toDecimal(), Decimal());
    EXPECT_TRUE(p.values.at("masondt").toDate().isEmpty());
}

TEST_F(Print, OlderDuesAreTheSameOnEveryPrint)
{
    s.setGlobal("today", d(2026, 9, 30));
    s.setGlobal("dintcalsys", 0);
    loan(3001, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")},
                             {"pintrate", money("2.000")}});
    issue(3001, d(2026, 5, 1), "10000.00");
    monthly(3001, d(2026, 6, 1), 4, "2500.00");
    charge(3001, kNoticeHead, d(2026, 8, 1), "25.00");
    LoanCard card = loadCard(s, kSuretyHead, 3001);
    // Both prints are built from one card in one session, so anything the first build left behind
    // and the second picked up would show as a difference.
    CardPrint a = buildPrint(s, card, {d(2026, 9, 30), false, true});
    CardPrint b = buildPrint(s, card, {d(2026, 9, 30), false, true});
    EXPECT_EQ(a.values.at("mtotint").toDecimal(), b.values.at("mtotint").toDecimal());
    EXPECT_GT(a.values.at("mtotint").toDecimal(), Decimal());
    // The notice charge is the only due on another head, so it makes up the whole figure.
    EXPECT_EQ(a.values.at("mtototherd").toDecimal(), money("25.00"));
    // Four instalments from 1 June fall on the first of June, July, August and September, and the
    // last of them is the date expected.
    EXPECT_EQ(a.values.at("mlastdt").toDate(), d(2026, 9, 1));
}

TEST_F(Print, AKannadaJewelLoanEndsWithFiveBlankRows)
{
    loan(3001, kJewelHead, {{"issuedt", d(2026, 5, 1)}});
    issue(3001, d(2026, 5, 1), "4000.00");
    LoanCard card = loadCard(s, kJewelHead, 3001);
    CardPrint p = buildPrint(s, card, {Date(), false, false});
    EXPECT_EQ(p.layout, "jlmemlblk");
    // the lent row, the disbursement on a line of its own, then the five blank rows
    ASSERT_EQ(p.cursor.rowCount(), 7);
    // The 4,000 stands in the cursor twice, as a ledger row and as a disbursement. The loan has no
    // schedule, so the disbursement goes below the ledger: 1 + 1 + 5 = 7 rows.
    EXPECT_EQ(p.cursor.at(1, "issueamt").toDecimal(), money("4000.00"));
    for (int r = 2; r < 7; ++r)
        EXPECT_TRUE(p.cursor.at(r, "pdt").isNull());
}

TEST_F(Print, EveryLayoutDrawsTheCard)
{
    s.setGlobal("dcmpname", "TEST SOCIETY");
    loan(3001, kJewelHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")}});
    issue(3001, d(2026, 5, 1), "4000.00");
    monthly(3001, d(2026, 6, 1), 2, "2000.00");
    repay(3001, d(2026, 6, 1), "2000.00", "40.00", d(2026, 6, 1));
    charge(3001, kNoticeHead, d(2026, 6, 5), "25.00");
    LoanCard card = loadCard(s, kJewelHead, 3001);
    // The layouts are read from the source tree's own folder, so a name returned by `layoutFor`
    // without a matching file there fails this test.
    const auto folder = std::filesystem::path(VEMORA_SOURCE_DIR) / "reports";
    for (auto [format1, english] : {std::pair{true, false}, std::pair{false, true},
                                    std::pair{false, false}})
        for (int64_t kind : {320, 319, 324}) {
            // The kind is overwritten on the loaded card, so one jewel loan can stand in for all
            // three. With the three format and language pairs this makes nine prints, enough to
            // reach each of the five layouts.
            card.mastergrp = kind;
            CardPrint p = buildPrint(s, card, {d(2026, 9, 30), format1, english});
            report::Layout l = report::loadLayout(folder / (p.layout + ".vrl"));
            report::ReportData data{p.cursor, s, report::ReportData::allRows(p.cursor),
                                    p.values};
            std::ostringstream out;
            EXPECT_NO_THROW(report::writeDraft(l, data, {}, out)) << p.layout;
            EXPECT_NE(out.str().find("TEST SOCIETY"), std::string::npos) << p.layout;
            // The amount is searched for with its thousands comma, which also checks that the
            // layout formats it. The instalments and the receipt are all of 2,000, so any of them
            // can satisfy it.
            EXPECT_NE(out.str().find("2,000.00"), std::string::npos) << p.layout;
        }
}

TEST_F(Print, PledgedDepositsShowTheirNumbersInDigitsBesideTheKannadaHeads)
{
    loan(3001, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")}});
    head(6250, 50, 50, "PLEDGED FIXED DEPOSITS");
    // The number is stored in its split form, but the print is expected to show it as "FD-2"
    // again.
    account(4201, 6250, splitNumber("FD-2").text());  // as the deposit master stores it
    // The loan points to its pledged deposit by head and account code. The printed number has to
    // be looked up from account 4201.
    schema::insertRow(year, table("ccloan"), {{"accode", 3001}, {"achead", 6250}, {"acno", 4201}});

    LoanCard card = loadCard(s, kSuretyHead, 3001);
    CardPrint p = buildPrint(s, card, {d(2026, 9, 30), false, false});
    EXPECT_EQ(p.values.at("mdleanno").toText(), "FD-2\r");  // drawn in the Latin font
    // The English text is filled although the print is asked for in Kannada, so these values do
    // not depend on the language chosen.
    EXPECT_EQ(p.values.at("mdleane").toText(), "FD-2 PLEDGED FIXED DEPOSITS\r");
    // the glyph text holds the heads' Kannada names only: letters in it would be glyphs
    EXPECT_EQ(p.values.at("mdlean").toBytes().data.find("FD"), std::string::npos);
}
