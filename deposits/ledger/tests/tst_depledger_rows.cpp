// The deposit ledger's figures: principal and interest ledgers over a period with a renewal
// and interest paid, the interest payable of a fixed deposit, the header and the report data.
#include "DepLedgerBooks.h"

#include "deposits/ledger/DepLedgerHeader.h"
#include "deposits/ledger/DepLedgerOutput.h"
#include "deposits/ledger/DepLedgerRows.h"

using namespace vemora;
using namespace vemora::depledger;
using namespace vemora::depledger::test;

namespace {

// GoogleTest builds a new fixture for each test, so RAMA's vouchers 11 to 17 are written before
// each body runs, and a test may post further vouchers on top of them.
struct DepLedgerFigures : DepLedgerBooks {
    DepLedgerFigures() { ramaBooks(); }
    // The rows of a cursor, the named columns joined by "|".
    static std::vector<std::string> rows(const db::Cursor& c,
                                         const std::vector<std::string>& cols)
    {
        std::vector<std::string> out;
        for (int r = 0; r < c.rowCount(); ++r) {
            std::string line;
            for (const auto& f : cols) {
                const Value& v = c.at(r, f);
                // The bar is written only once the line holds text, so the first column asked for
                // should be one that is filled in every row, as dt and lp are here.
                if (!line.empty())
                    line += "|";
                // A null prints as nothing, so an empty column in the middle shows as two bars
                // side by side.
                line += v.isNull() ? "" : v.toText();
            }
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace

TEST_F(DepLedgerFigures, PeriodWithARenewalAndInterestPaid)
{
    // Voucher 11 of 01/04 falls before the period and forms the opening balance; voucher 17 of
    // 20/08 falls after it and must not appear.
    Ledgers l = buildLedgers(s, {kFixed, kRama, d(2026, 6, 1), d(2026, 8, 15)});
    // principal: the balance before 01/06, the renewal's interest added, the withdrawal
    EXPECT_EQ(l.opening.toString(), "10000.00");
    // BAL runs on from the opening: 10000.00 + 600.00 = 10600.00, then less 2000.00 = 8600.00. The
    // cheque number 123 is appended to the stored remark BY CHQ without a blank.
    EXPECT_EQ(rows(l.STPOINT, {"dt", "lp", "dr", "cr", "BAL", "remarks", "naration", "vct"}),
              (std::vector<std::string>{
                  "2026-06-30|15|0.00|600.00|10600.00||RENEWED FOR ONE YEAR|SAL",
                  "2026-07-10|16|2000.00|0.00|8600.00|BY CHQ123||PMT"}));
    EXPECT_EQ(l.totalDr.toString(), "2000.00");
    EXPECT_EQ(l.totalCr.toString(), "600.00");
    EXPECT_EQ(l.closing.toString(), "8600.00");
    // A build also leaves its period in the session's dates mfdt and mtdt, so it has an effect
    // beyond the value it returns.
    EXPECT_EQ(s.date("mfdt"), d(2026, 6, 1));
    EXPECT_EQ(s.date("mtdt"), d(2026, 8, 15));
    // interest: what was paid before 01/06 opens it; the line of 01/06 is counted once, in
    // the list; the memo line counts nowhere
    EXPECT_EQ(l.openingInterest.toString(), "-150.00");
    // Interest paid is a debit and pushes the balance below zero: -150.00 from voucher 12, less
    // 100.00 is -250.00, less 600.00 is -850.00. Voucher 14 with 999.00 is the memo line.
    EXPECT_EQ(rows(l.intpoint, {"dt", "lp", "dr", "cr", "intbal", "account"}),
              (std::vector<std::string>{
                  "2026-06-01|13|100.00|0.00|-250.00|DEPOSIT INTEREST PAID",
                  "2026-06-30|15|600.00|0.00|-850.00|DEPOSIT INTEREST PAID"}));
    // The totals add up the listed lines only: 100.00 + 600.00 = 700.00, without the 150.00
    // already in the opening.
    EXPECT_EQ(l.interestDr.toString(), "700.00");
    EXPECT_EQ(l.interestCr.toString(), "0.00");
    EXPECT_FALSE(l.leaned);
}

TEST_F(DepLedgerFigures, OpenEndedPeriods)
{
    // no from-date: both openings 0 and every line up to the to-date
    Ledgers l = buildLedgers(s, {kFixed, kRama, {}, d(2026, 6, 30)});
    EXPECT_EQ(l.opening.toString(), "0.00");
    EXPECT_EQ(l.openingInterest.toString(), "0.00");
    // The to-date is inclusive, since voucher 15 is dated 30/06 itself. With an opening of 0 the
    // balance is built from the lines alone.
    EXPECT_EQ(rows(l.STPOINT, {"lp", "BAL"}),
              (std::vector<std::string>{"11|10000.00", "15|10600.00"}));
    EXPECT_EQ(rows(l.intpoint, {"lp", "intbal"}),
              (std::vector<std::string>{"12|-150.00", "13|-250.00", "15|-850.00"}));
    // no to-date: every line from the from-date on
    l = buildLedgers(s, {kFixed, kRama, d(2026, 7, 1), {}});
    // The balance before 01/07 is 10600.00 although no opening line is listed; the withdrawal
    // brings it to 8600.00 and the credit of 50.00 to 8650.00.
    EXPECT_EQ(rows(l.STPOINT, {"lp", "BAL"}),
              (std::vector<std::string>{"16|8600.00", "17|8650.00"}));
    // All the interest lies before this period: 150.00 + 100.00 + 600.00, so the opening carries
    // -850.00 and the list stays empty.
    EXPECT_EQ(l.openingInterest.toString(), "-850.00");
    EXPECT_TRUE(l.intpoint.empty());
    // a period without lines: the closing balance is the opening one
    l = buildLedgers(s, {kFixed, kRama, d(2026, 8, 1), d(2026, 8, 10)});
    // 01/08 to 10/08 lies between voucher 16 and voucher 17, so the closing comes from the opening
    // alone: 10000.00 + 600.00 - 2000.00.
    EXPECT_TRUE(l.STPOINT.empty());
    EXPECT_EQ(l.totalDr.toString(), "0.00");
    EXPECT_EQ(l.closing.toString(), "8600.00");
}

TEST_F(DepLedgerFigures, InterestPayableOfAFixedDeposit)
{
    // the engine's fixed deposit: schedule interest of 600 due, current interest 150
    account(3001, kFixed, "FD-1");
    depositTerms(3001, {{"intrate", money("12.000")}, {"intdt", d(2026, 1, 1)},
                        {"acopndt", d(2026, 1, 1)}, {"opintdt", d(2026, 3, 31)},
                        {"intlamt", money("10000.00")}, {"matdt", d(2027, 12, 31)},
                        {"matval", money("12400.00")}, {"isdltranid", 2005},
                        {"prdtype", 1814}, {"inttype", 1502}});
    voucher(1, d(2026, 3, 31), 1, {{kFixed, 3001, "0", "10000.00"}, {kCash, 0, "10000.00"}});
    // Three schedule rows of 300.00 are stored but only 600 counts as due, so one of them stays
    // out of the figure; the current interest of 150 then makes 750.
    for (auto [on, id] : {std::pair{d(2026, 3, 31), 2005}, {d(2026, 6, 30), 0},
                          {d(2026, 9, 30), 2005}})
        schema::insertRow(year, table("intshdl"), {{"accode", 3001}, {"dt", on},
                                                   {"amt", money("300.00")},
                                                   {"isdltranid", id}});
    // Without a to-date the label falls back to the session's today, 15/08/2026. The amount is
    // shown in whole units and right-aligned, so 750 and a lone 0 end in the same column.
    EXPECT_EQ(interestPayable(s, {kFixed, 3001, {}, {}}),
              "Int. Payble As on 15/08/2026 is RS :       750");
    // interest paid lowers it
    voucher(2, d(2026, 7, 5), 2, {{kInterestPaid, 3001, "300.00"}, {kCash, 0, "0", "300.00"}});
    // The 300.00 debited to the interest head for this account comes straight off: 750 - 300 =
    // 450. The to-date is now given, but is the same day as before.
    EXPECT_EQ(interestPayable(s, {kFixed, 3001, {}, d(2026, 8, 15)}),
              "Int. Payble As on 15/08/2026 is RS :       450");
    // without an account the figure is 0; other kinds and unknown heads show no label
    EXPECT_EQ(interestPayable(s, {kFixed, 0, {}, d(2026, 9, 1)}),
              "Int. Payble As on 01/09/2026 is RS :         0");
    // The head is what decides here: account 3001 still has interest due, yet under these heads
    // the result is nullopt, which is different from a label showing 0.
    EXPECT_EQ(interestPayable(s, {kSavings, 3001, {}, {}}), std::nullopt);
    EXPECT_EQ(interestPayable(s, {4242, 3001, {}, {}}), std::nullopt);
    EXPECT_EQ(interestPayable(s, {0, 3001, {}, {}}), std::nullopt);
}

TEST_F(DepLedgerFigures, LienNoticeFollowsTheLoansBalance)
{
    head(2101, 324, 101, "SURETY LOANS");
    account(4001, 2101, "SL-1");
    // The ccloan row ties loan account 4001 to the deposit: accode is the loan, while achead and
    // acno name the deposit's head and account.
    schema::insertRow(year, table("ccloan"), {{"accode", 4001}, {"achead", kFixed},
                                              {"acno", kRama}});
    voucher(30, d(2026, 4, 10), 3, {{2101, 4001, "5000.00"}, {kCash, 0, "0", "5000.00"}});
    EXPECT_TRUE(buildLedgers(s, {kFixed, kRama, {}, {}}).leaned);
    // The credit brings the loan from 5000.00 to zero while the ccloan row stays in place, so the
    // notice must depend on the balance and not on the link alone.
    voucher(31, d(2026, 5, 10), 1, {{2101, 4001, "0", "5000.00"}, {kCash, 0, "5000.00"}});
    EXPECT_FALSE(buildLedgers(s, {kFixed, kRama, {}, {}}).leaned);  // repaid: no notice
}

// This is a plain TEST because startRow works on two values and needs no books.
TEST(DepLedgerStart, CurrentRowAfterABuild)
{
    struct Case {
        int rows;
        bool setting;
        int row;
    };
    // With the setting on, 7 rows start at row 1 and 6 or fewer at row 0; with it off the last row
    // is current, 7 rows giving 6. An empty ledger gives -1 either way.
    for (Case c : {Case{7, true, 1}, {6, true, 0}, {5, true, 0}, {1, true, 0}, {0, true, -1},
                   {7, false, 6}, {0, false, -1}}) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(startRow(c.rows, c.setting), c.row);
    }
}

TEST_F(DepLedgerFigures, HeaderOfTheAccount)
{
    Header h = headerOf(details(s, kRama), true);
    // The name is stored with a blank on either side and must come out trimmed; A-7 is the number
    // of the member account that mno points to.
    EXPECT_EQ(h.party, "AA-7 RAMA BHAT");
    EXPECT_EQ(h.relation, "S/O KRISHNA");
    EXPECT_EQ(h.address, "MAIN ROAD");
    EXPECT_EQ(h.folio, "F12");
    EXPECT_EQ(h.rate, "9.000");
    EXPECT_EQ(h.opened, "01/04/2026");
    // Amounts are grouped by thousands while the rate keeps its three decimals. The flags chkisd
    // and staff are stored as 1 and read YES; the citizen flag was not stored and reads NO.
    EXPECT_EQ(h.initial, "10,000.00");
    EXPECT_EQ(h.prdy, "1");
    EXPECT_EQ(h.maturity, "01/04/2027");
    EXPECT_EQ(h.cheque, "YES");
    EXPECT_EQ(h.staff, "YES");
    EXPECT_EQ(h.citizen, "NO");
    // without a member the line starts with the space; without terms the header is blank
    account(3003, kFixed, "FD-3");
    year.execute("UPDATE acmast SET name = 'GOPAL' WHERE accode = 3003");
    depositTerms(3003, {});
    EXPECT_EQ(headerOf(details(s, 3003), true).party, " GOPAL");
    account(3004, kFixed, "FD-4");
    Header none = headerOf(details(s, 3004), true);
    EXPECT_EQ(none.party, "");
    EXPECT_EQ(none.cheque, "NO");
    EXPECT_EQ(none.joint, "NO");
    // With no account and the second argument false the flag is blank, not NO as for account 3004,
    // which exists but has no terms.
    EXPECT_EQ(headerOf(details(s, 0), false).cheque, "");
}

TEST_F(DepLedgerFigures, PreviewAndAgentCollections)
{
    schema::insertRow(year, table("nominee"), {{"accode", kRama}, {"name", "SITA"},
                                               {"relationid", 0}});
    // The from-date of 01/06 does not narrow the preview: the lines of 01/04 and 30/05 are still
    // expected below.
    Output p = ledgerPreview(s, {kFixed, kRama, d(2026, 6, 1), {}});
    // every line of the account, of every head, link and date
    EXPECT_EQ(rows(p.temp, {"dt", "principal", "interest"}),
              (std::vector<std::string>{"2026-04-01|0.00|0.00", "2026-05-30|0.00|150.00",
                                        "2026-06-01|0.00|100.00", "2026-06-01|0.00|999.00",
                                        "2026-06-30|0.00|600.00", "2026-06-30|0.00|0.00",
                                        "2026-07-10|2000.00|0.00", "2026-08-20|0.00|0.00"}));
    EXPECT_EQ(p.values.at("xnominee").toText(), "SITA");
    EXPECT_EQ(p.values.at("xrelation").toText(), "");
    // The texts reuse the header's parts: party, relation and address joined by blanks, then the
    // head's name with the account's code.
    EXPECT_EQ(p.values.at("tempadd").toText(), "AA-7 RAMA BHAT S/O KRISHNA MAIN ROAD");
    EXPECT_EQ(p.values.at("tempacno").toText(), "FIXED DEPOSITS FD-2");

    // A collection is listed only if a voucher with the same lp exists. Row 16 goes in before row
    // 11 so that the expected order by date is not just the order of insertion.
    schema::insertRow(year, table("pmctran"), {{"lp", 16}, {"acno", kRama},
                                               {"dt", d(2026, 7, 10)}, {"pagentid", 77},
                                               {"cr", money("40.00")}});
    schema::insertRow(year, table("pmctran"), {{"lp", 11}, {"acno", kRama},
                                               {"dt", d(2026, 4, 1)}, {"cr", money("10.00")}});
    schema::insertRow(year, table("pmctran"), {{"lp", 999}, {"acno", kRama},
                                               {"dt", d(2026, 7, 1)}});  // no voucher: dropped
    Output list = agentCollections(s, {kFixed, kRama, {}, {}}, false);
    // Row 11 was stored without a pagentid and lists it as 0.
    EXPECT_EQ(rows(list.temp, {"lp", "dt", "pagentid", "cr"}),
              (std::vector<std::string>{"11|2026-04-01|0|10.00", "16|2026-07-10|77|40.00"}));
    // From 01/07 only row 16 is left: row 11 is too early and row 999 has no voucher.
    Output print = agentCollections(s, {kFixed, kRama, d(2026, 7, 1), {}}, true);
    ASSERT_EQ(print.temp.rowCount(), 1);
    EXPECT_EQ(print.temp.at(0, "acno").toInt(), kRama);
    EXPECT_EQ(print.values.at("partyname").toText(), "Party Name :- FD-2 - RAMA BHAT");
    // The party's code and name come out empty when no collection falls in the period, leaving
    // only the fixed text and the dash.
    EXPECT_EQ(agentCollections(s, {kFixed, kRama, d(2027, 1, 1), {}}, true)
                  .values.at("partyname").toText(),
              "Party Name :-  - ");
}
