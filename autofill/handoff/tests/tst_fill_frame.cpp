// The fill frame on a voucher being added: the screen's hand-off with a dialog that writes
// through the frame, the fill numbers, the lines a fill replaces, its notes and the viewer.
#include "VoucherFixture.h"

#include "handoff/FillFrame.h"
#include "handoff/FillNotes.h"
#include "receipt/ReceiptRules.h"

using namespace vemora;
using namespace vemora::autofill;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

// A dialog that fills what the test has set in `next` (nothing: as if cancelled).
struct FillFrame : ::testing::Test {
    // Declared before `s`, which is bound to the session it holds: members are initialised in the
    // order of declaration.
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    std::vector<FillLine> next;
    FillNotes notes;
    // Each fill as startFill gave it, kept in the order the fills ran and whether or not it wrote
    // lines.
    std::vector<Fill> started;
    bool applied = false;
    // Declared last, so the form is destroyed before the session and before the members its
    // hand-off uses.
    std::unique_ptr<Form> f;
    FillFrame()
    {
        makeBooks(s);
        s.setGlobal("today", Date(2026, 6, 15));
        s.setGlobal("dintcalsys", 1);
        VoucherHandoffs h;
        h.autofillnew = [this](VoucherForm& form, const AutoFillCall& call) {
            Fill fill = startFill(form, call);
            // Recorded before applyFill, so the tests see the party, number and amount as they
            // stood before the lines were replaced.
            started.push_back(fill);
            applied = applyFill(form, fill, next, notes);
        };
        f = std::make_unique<Form>(s, h);
        createFillCursors(f->ws);
    }
    forms::EditBuffer& l() { return f->lines(); }
    // Only the credit side is set; the debit stays at 0.00 and the party is left out, since
    // applyFill takes that from the fill.
    static FillLine credit(int64_t head, const char* amount)
    {
        FillLine line;
        line.accode = head;
        line.cr = money(amount);
        line.pt = true;
        return line;
    }
    // The lines as "head:acno:dr:cr:afillid", blank lines left out.
    std::vector<std::string> shown()
    {
        std::vector<std::string> out;
        for (int r = 0; r < l().rowCount(); ++r)
            if (l().get(r, "accode").toInt() != 0)
                out.push_back(fmt::format("{}:{}:{}:{}:{}", l().get(r, "accode").toInt(),
                                          l().get(r, "acno").toInt(),
                                          l().get(r, "dr").toDecimal().toString(2),
                                          l().get(r, "cr").toDecimal().toString(2),
                                          l().get(r, "afillid").toInt()));
        return out;
    }
};

}  // namespace

// Two credits without a debit leave a difference of 100.00 + 900.00 = 1000.00, which becomes the
// fill's amount although the line it starts from holds 900.00.
TEST_F(FillFrame, ALineFillReplacesItsLineAndIsRebalancedAgainstCash)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kSalaries, 0, "0", "100.00");
    f->line(kLoans, kLoan1, "0", "900.00");
    next = {credit(kLoans, "700.00"), credit(kLoanInterest, "200.00")};
    next[1].remarks = "Rbt.Due 5.00";
    next[1].intdt = Date(2026, 6, 15);
    next[1].roundints = money("0.10");
    // Rows count from 0, so this starts from the loan line and leaves the salaries line alone.
    FillOutcome out = fillAction(f->form, 1);
    ASSERT_TRUE(out.ran);
    // An ASSERT, because the checks below index started[0] and must not run on an empty vector.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].fillid, 1);
    EXPECT_EQ(started[0].party.achead, kLoans);
    EXPECT_EQ(started[0].party.acno, kLoan1);
    EXPECT_EQ(started[0].amount, money("1000.00"));  // the voucher's difference
    EXPECT_TRUE(started[0].receiptSide());
    EXPECT_EQ(shown(), (std::vector<std::string>{"2003:0:0.00:100.00:0",
                                                 "2002:3101:0.00:700.00:1",
                                                 "606:3101:0.00:200.00:1",
                                                 "100:0:1000.00:0.00:0"}));
    // the interest line carries the party, its display texts and what the dialog gave
    EXPECT_EQ(l().get(2, "achead").toInt(), kLoans);
    EXPECT_EQ(l().get(2, "cachead").toText(), "SL-");
    EXPECT_EQ(l().get(2, "name").toText(), "GANESH RAO");
    EXPECT_EQ(l().get(2, "remarks").toText(), "Rbt.Due 5.00");
    EXPECT_EQ(l().get(2, "intdt").toDate(), Date(2026, 6, 15));
    EXPECT_EQ(l().get(2, "roundints").toDecimal(), money("0.10"));
    EXPECT_EQ(l().get(2, "pt").toInt(), 1);
    EXPECT_EQ(l().get(2, "cprefix").toText(), "TO");  // the side comes from FILLBYTO
    // the fill's row remembers its party, side and amount
    const db::Cursor& fills = f->ws.cursor("autofill");
    ASSERT_EQ(fills.rowCount(), 1);
    EXPECT_EQ(fills.at(0, "ACNO").toInt(), kLoan1);
    EXPECT_EQ(fills.at(0, "PREFIX").toInt(), kTo);
    // The amount the fill started with is kept, not the 700.00 + 200.00 = 900.00 it wrote.
    EXPECT_EQ(fills.at(0, "AMT").toDecimal(), money("1000.00"));
}

// A fill is recognised by the number on its lines, so any of them reopens it under the same number
// and no second `autofill` row is made.
TEST_F(FillFrame, AFillOpenedAgainFromAnyOfItsLinesReplacesAllOfThem)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kLoans, kLoan1, "0", "900.00");
    next = {credit(kLoans, "700.00"), credit(kLoanInterest, "200.00")};
    fillAction(f->form, 0);
    // This line has no fill number, so the second run must keep it.
    f->line(kSalaries, 0, "0", "50.00");  // typed after the fill
    // from the interest line: the earlier amount, and every line of the fill is replaced
    next = {credit(kLoans, "600.00"), credit(kLoanInterest, "300.00")};
    fillAction(f->form, 1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].fillid, 1);
    // This is the amount of the first run, read back from the fill's row; it is neither the 200.00
    // of the interest line nor a difference that counts the 50.00 typed since.
    EXPECT_EQ(started[1].amount, money("900.00"));
    // The 700.00 and 200.00 of the first run are gone, and a single cash line balances 50.00 +
    // 600.00 + 300.00 = 950.00.
    EXPECT_EQ(shown(), (std::vector<std::string>{"2003:0:0.00:50.00:0",
                                                 "2002:3101:0.00:600.00:1",
                                                 "606:3101:0.00:300.00:1",
                                                 "100:0:950.00:0.00:0"}));
    EXPECT_EQ(f->ws.cursor("autofill").rowCount(), 1);
}

// The header's number -1 is outside the count of the line fills, which still begins at 1 after it.
TEST_F(FillFrame, TheHeadersFillKeepsItsNumberAndTheFirstLineFillGetsOne)
{
    f->start(1, Date(2026, 6, 15));
    AutoFillCall header;
    header.from = 1;
    header.mafillid = -1;
    header.mprefix = kTo;
    header.vmastergrp = 1;
    header.mfillamt = money("500.00");
    header.mvdt = Date(2026, 6, 15);
    header.accode = kLoans;
    header.achead = kLoans;
    header.acno = kLoan2;
    next = {credit(kLoans, "500.00")};
    // The hand-off is called directly instead of through fillAction, and no cash line appears
    // among the lines expected below.
    f->form.handoffs().autofillnew(f->form, header);
    header.mfillamt = money("0.00");  // the second run takes the row's amount
    next = {credit(kLoans, "450.00"), credit(kLoanInterest, "50.00")};
    f->form.handoffs().autofillnew(f->form, header);
    EXPECT_EQ(started[1].fillid, -1);
    EXPECT_EQ(started[1].amount, money("500.00"));
    // The 500.00 line of the first run carried -1 too, so the second run replaced it instead of
    // adding to it.
    EXPECT_EQ(shown(), (std::vector<std::string>{"2002:3102:0.00:450.00:-1",
                                                 "606:3102:0.00:50.00:-1"}));
    // a line fill after it
    f->line(kLoans, kLoan1, "0", "10.00");
    next = {credit(kLoans, "10.00")};
    // Rows 0 and 1 hold the header's fill, so the line just typed is row 2.
    fillAction(f->form, 2);
    EXPECT_EQ(started[2].fillid, 1);
    // One row for the header's fill and one for the line's; the header's second run added none.
    EXPECT_EQ(f->ws.cursor("autofill").rowCount(), 2);
}

// `next` stays empty here, so applyFill returns false before it touches lines, notes or the
// `autofill` rows.
TEST_F(FillFrame, AFillThatWritesNothingOrIsCancelledLeavesTheClerksLines)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kLoans, kLoan1, "0", "900.00");
    f->line(kCash, 0, "900.00", "0");
    notes.narration = "[ SL- : 1 ]";
    FillOutcome out = fillAction(f->form, 0);  // the dialog writes no line
    // The outcome tells that the dialog was run, not that it wrote something; `applied` tells the
    // latter.
    ASSERT_TRUE(out.ran);
    EXPECT_FALSE(applied);
    EXPECT_EQ(shown(), (std::vector<std::string>{"2002:3101:0.00:900.00:0",
                                                 "100:0:900.00:0.00:0"}));
    // The narration may have no row yet, which counts as empty here; the text set in `notes` must
    // not have reached it.
    EXPECT_EQ(f->form.enar().rowCount() == 0 ? std::string()
                                             : f->form.enar().get("rem").toText(), "");
    EXPECT_EQ(f->ws.cursor("autofill").rowCount(), 0);
    // shown() leaves out blank lines, so the row count also proves that no blank line was added.
    EXPECT_EQ(l().rowCount(), 2);
}

TEST_F(FillFrame, NotesOfTwoFillsOfOnePartyShareTheirRowAndAreSavedWithTheVoucher)
{
    f->start(1, Date(2026, 6, 15));
    f->line(kLoans, kLoan1, "0", "900.00");
    next = {credit(kLoans, "900.00")};
    notes.vorem = true;
    notes.narration = "[ SL- : 1 : first ]\n";
    notes.status = std::string(250, 'a') + "bcdefgh";  // 257 characters
    notes.remark = "first notes";
    fillAction(f->form, 0);
    EXPECT_EQ(f->form.vvorem().rowCount(), 1);
    // 250 + 7 = 257 characters are three over the 254 the status holds: it ends with "bcde", and
    // "fgh" goes in front of the remark.
    EXPECT_EQ(f->form.vvorem().get(0, "fillstatus").toText(), std::string(250, 'a') + "bcde");
    EXPECT_EQ(f->form.vvorem().get(0, "rem").toText(), "fghfirst notes");
    // the second fill of the same account replaces the row's texts; the narration keeps both
    f->line(kLoans, kLoan1, "0", "100.00");
    next = {credit(kLoanInterest, "100.00")};
    notes.narration = "[ SL- : 1 : second ]\n";
    notes.status = "\n100.00 - Interest due";
    notes.remark = "second notes";
    // Row 0 is the first fill's line and row 1 its cash line, so the line just typed is row 2.
    fillAction(f->form, 2);
    ASSERT_EQ(f->form.vvorem().rowCount(), 1);
    EXPECT_EQ(f->form.vvorem().get(0, "fillstatus").toText(), "\n100.00 - Interest due");
    // This status fits, so nothing is carried over, and the "fgh" of the first fill is gone with
    // the old remark.
    EXPECT_EQ(f->form.vvorem().get(0, "rem").toText(), "second notes");
    // The break that ended the first block is cut as a trailing blank before the second is
    // appended, so only the last one remains.
    EXPECT_EQ(f->form.enar().get("rem").toText(),
              "[ SL- : 1 : first ][ SL- : 1 : second ]\n");
    EXPECT_EQ(started[1].fillid, 2);  // a line fill of its own

    ASSERT_TRUE(f->save());
    int64_t lp = f->lp();
    // The query has no condition on `lp`, so one row means that the save wrote a single row for
    // both fills.
    auto stored = s.year().query("SELECT lp, achead, acno, fillstatus FROM vorem");
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.at(0, "lp").toInt(), lp);
    EXPECT_EQ(stored.at(0, "achead").toInt(), kLoans);
    EXPECT_EQ(s.year().query("SELECT rem FROM nar WHERE lp = ?", {lp}).at(0, 0).toText(),
              "[ SL- : 1 : first ][ SL- : 1 : second ]\n");
    // The empty line after the account number comes from two breaks: the viewer's own and the one
    // that leads the status text.
    EXPECT_EQ(vouchremarkText(s, lp),
              "\n[ SURETY LOANS (MEMBERS) SL-1\n\n100.00 - INTEREST DUE\nSECOND NOTES ]");
    EXPECT_EQ(vouchremarkText(s, lp + 1000), "");
}

// Line breaks count as blanks here, and a text of blanks alone gives just the block.
TEST(FillNotesText, ABlockFollowsTheTextWithoutItsTrailingBlanks)
{
    EXPECT_EQ(appendBlock("paid in cash   \n", "[ x ]"), "paid in cash[ x ]");
    EXPECT_EQ(appendBlock("", "[ x ]"), "[ x ]");
    EXPECT_EQ(appendBlock("   ", "[ x ]"), "[ x ]");
}
