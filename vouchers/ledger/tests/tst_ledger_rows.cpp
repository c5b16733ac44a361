// The four builders of the account ledger: which lines, which rows, in which order, with
// which running balance; and the details fetched for the rows shown.
#include "LedgerBooks.h"

#include "balances/Balances.h"
#include "ledger/LedgerCursors.h"

#include <algorithm>
#include <tuple>

using namespace vemora;
using namespace vemora::ledger;
using namespace vemora::ledgertest;

namespace {

// The first three are heads and the last two sub-accounts. Both accounts are opened under savings,
// yet some tests post them under loans: the builders go by the accode and acno on the line.
constexpr int64_t kCash = 6100, kSavings = 6010, kLoans = 6020;
constexpr int64_t kRama = 7001, kSita = 7002;

// Fixture with three heads and two accounts but no vouchers; each test enters its own lines, so
// its totals can be worked out from the test alone.
struct Builders : LedgerBooks {
    void SetUp() override
    {
        head(kCash, "CASH BOOK");
        head(kSavings, "SAVINGS BANK", "SB");
        head(kLoans, "SURETY LOANS", "SL");
        account(kRama, kSavings, "SB-", 1, "RAMA");
        account(kSita, kSavings, "SB-", 2, "SITA");
    }
    // Takes in the lines of every sub-account under the head as well as those with none.
    LineFilter headOf(int64_t head) { return {{"accode", schema::Op::Eq, head}}; }
    LineFilter accountOf(int64_t head, int64_t acno)
    {
        return {{"accode", schema::Op::Eq, head}, {"acno", schema::Op::Eq, acno}};
    }
    // The voucher keys in row order, which lets a test compare a whole ordering at once.
    static std::vector<int64_t> lps(const Ledger& l)
    {
        std::vector<int64_t> out;
        for (const auto& r : l.rows)
            out.push_back(r.lp);
        return out;
    }
};

}  // namespace

TEST_F(Builders, TwoLinesOfOneSubAccountAreOneRowExceptInTheRowWiseLedger)
{
    // The cash line balances the voucher but belongs to another head, so it must not appear in
    // either ledger below.
    int64_t lp = voucher({.dt = Date(2026, 5, 2),
                          .lines = {{.accode = kSavings, .acno = kRama, .cr = "100.00"},
                                    {.accode = kSavings, .acno = kRama, .cr = "25.50",
                                     .remarks = "  SECOND  "},
                                    {.accode = kCash, .dr = "125.50"}}});
    // 100.00 + 25.50 = 125.50 in one row, with totrow telling how many lines went into it. Text
    // columns cannot be added up, so they come from the last line: the remark is "SECOND", trimmed
    // of its blanks.
    Ledger grouped = buildLedger(s, Builder::Ledgsql, accountOf(kSavings, kRama), money("0"));
    ASSERT_EQ(grouped.rows.size(), 1u);
    EXPECT_EQ(grouped.rows[0].totrow, 2);
    EXPECT_EQ(money(grouped.rows[0].cr), money("125.50"));
    EXPECT_EQ(grouped.rows[0].id, 2);  // the columns of the group's last line
    Names names(s);
    db::Cursor c = ledgsqlCursor(s, names, grouped);
    EXPECT_EQ(c.at(0, "pbremarks").toText(), "SECOND");
    EXPECT_EQ(c.at(0, "lp").toInt(), lp);

    // The same two lines stay apart here, so the balance is seen after each: 100.00, then 125.50.
    Ledger rowWise = buildLedger(s, Builder::Ledgsql1, accountOf(kSavings, kRama), money("0"));
    ASSERT_EQ(rowWise.rows.size(), 2u);
    EXPECT_EQ(rowWise.rows[0].totrow, 1);
    EXPECT_EQ(money(rowWise.rows[0].balance), money("100.00"));
    EXPECT_EQ(money(rowWise.rows[1].balance), money("125.50"));
}

TEST_F(Builders, AVoucherOnTwoSubAccountsOfTheHeadIsTwoRowsAndOneByAccount)
{
    // SITA's line is entered first so that order of entry and order of sub-account disagree; the
    // rows must follow the sub-account.
    voucher({.dt = Date(2026, 5, 2),
             .lines = {{.accode = kSavings, .acno = kSita, .cr = "10.00"},
                       {.accode = kSavings, .acno = kRama, .cr = "20.00"},
                       {.accode = kCash, .dr = "30.00"}}});
    Ledger byVoucher = buildLedger(s, Builder::Ledgsql, headOf(kSavings), money("0"));
    ASSERT_EQ(byVoucher.rows.size(), 2u);
    EXPECT_EQ(byVoucher.rows[0].acno, kRama);  // tied on every key: by sub-account
    EXPECT_EQ(byVoucher.rows[1].acno, kSita);
    // The builder by account puts the voucher's two lines under the head into one row, 10.00 +
    // 20.00 = 30.00, although they belong to different members.
    Ledger byAccount = buildLedger(s, Builder::Ledgac, headOf(kSavings), money("0"));
    ASSERT_EQ(byAccount.rows.size(), 1u);
    EXPECT_EQ(byAccount.rows[0].totrow, 2);
    EXPECT_EQ(money(byAccount.rows[0].cr), money("30.00"));
    Names names(s);
    auto columns = ledgsqlCursor(s, names, byAccount).columns();
    auto builders = ledgsqlColumns(Builder::Ledgac);
    // The size is asserted first because std::equal with three iterators trusts the second range
    // to be long enough. The builder's own columns come first and the shown ones after them,
    // ending in vchno.
    ASSERT_EQ(columns.size(), builders.size() + std::size(kShownColumns));
    EXPECT_TRUE(std::equal(builders.begin(), builders.end(), columns.begin()));
    EXPECT_EQ(columns.back(), "vchno");
}

TEST_F(Builders, LinesAreTakenByKindChecksAndHeader)
{
    // Each voucher has a different power of two as its amount, so a total tells exactly which
    // lines were taken: 33.00 can only be 1.00 + 32.00, the plain line and the one without a
    // header.
    const Date d(2026, 6, 1);
    voucher({.dt = d, .lines = {{.accode = kCash, .dr = "1.00"}}});
    voucher({.dt = d, .lines = {{.accode = kCash, .dr = "2.00", .ck1 = 1}}});
    voucher({.dt = d, .lines = {{.accode = kCash, .dr = "4.00", .ck2 = 1}}});
    voucher({.dt = d, .lines = {{.accode = kCash, .dr = "8.00", .elink = 1}}});
    voucher({.dt = d, .lines = {{.accode = kCash, .dr = "16.00", .elink = 7}}});
    voucher({.dt = d, .lines = {{.accode = kCash, .dr = "32.00"}}, .header = false});
    struct Case {
        Builder b;
        const char* debits;
    };
    // A line with ck1 or ck2 set is left out by all four builders, and so is elink 7. The memo
    // builder takes elink 1 and nothing else, hence 8.00.
    for (const Case& c : {Case{Builder::Ledgsql, "1.00"}, Case{Builder::Ledgsql1, "1.00"},
                          Case{Builder::Ledgsql1memo, "8.00"},
                          Case{Builder::Ledgac, "33.00"}})  // no header needed
        EXPECT_EQ(buildLedger(s, c.b, headOf(kCash), money("0")).totalDebit, money(c.debits))
            << builderName(c.b);
}

TEST_F(Builders, RowsRunInHeaderDateAclpAndVoucherOrder)
{
    auto line = [&](const char* cr) {
        return std::vector<L>{{.accode = kSavings, .acno = kRama, .cr = cr}};
    };
    // Entered out of order on purpose: neither the keys nor the order of entry match the order
    // expected for the first two builders. The two vouchers of 1 June share a date, so only aclp
    // can separate them.
    int64_t late = voucher({.dt = Date(2026, 7, 1), .lines = line("1.00"), .aclp = 1});
    int64_t second = voucher({.dt = Date(2026, 6, 1), .lines = line("2.00"), .aclp = 2});
    int64_t first = voucher({.dt = Date(2026, 6, 1), .lines = line("3.00"), .aclp = 1});
    // the header's date orders the row, not the line's
    int64_t early = voucher({.dt = Date(2026, 5, 1),
                             .lines = {{.accode = kSavings, .acno = kRama, .cr = "4.00",
                                        .dt = Date(2026, 8, 1)}}});
    for (Builder b : {Builder::Ledgsql, Builder::Ledgsql1}) {
        Ledger l = buildLedger(s, b, accountOf(kSavings, kRama), money("0"));
        EXPECT_EQ(lps(l), (std::vector<int64_t>{early, first, second, late})) << builderName(b);
        // The row shows the header's date, 1 May, though its line is dated 1 August.
        EXPECT_EQ(l.rows[0].dt, Date(2026, 5, 1));
    }
    // by account: the sub-account, then the line's own date
    Ledger byAccount = buildLedger(s, Builder::Ledgac, headOf(kSavings), money("0"));
    // aclp plays no part here: `second` has aclp 2 and still precedes `first`, which was entered
    // after it. `early` moves to the end because its line is dated 1 August.
    EXPECT_EQ(lps(byAccount), (std::vector<int64_t>{second, first, late, early}));
    EXPECT_EQ(byAccount.rows[3].dt, Date(2026, 8, 1));
}

TEST_F(Builders, RunningBalanceFromTheOpeningToTheClosingToThePaisa)
{
    // Posted under loans with an account that was opened under savings; the filter matches on the
    // line's own head and account.
    voucher({.dt = Date(2026, 4, 5),
             .lines = {{.accode = kLoans, .acno = kRama, .dr = "10000.00"}}});
    voucher({.dt = Date(2026, 5, 5),
             .lines = {{.accode = kLoans, .acno = kRama, .cr = "1234.56"}}});
    voucher({.dt = Date(2026, 6, 5),
             .lines = {{.accode = kLoans, .acno = kRama, .cr = "0.01"},
                       {.accode = kLoans, .acno = kRama, .dr = "0.10"}}});
    // From -500.05 the balance goes to -10500.05 after the debit of 10000.00, to -9265.49 after
    // the credit of 1234.56, and to -9265.58 after the last voucher, whose two lines make one row
    // of +0.01 and -0.10.
    Ledger l = buildLedger(s, Builder::Ledgsql, accountOf(kLoans, kRama), money("-500.05"));
    ASSERT_EQ(l.rows.size(), 3u);
    EXPECT_EQ(money(l.rows[0].balance), money("-10500.05"));
    EXPECT_EQ(money(l.rows[1].balance), money("-9265.49"));
    EXPECT_EQ(money(l.rows[2].balance), money("-9265.58"));
    EXPECT_EQ(l.totalDebit, money("10000.10"));
    EXPECT_EQ(l.totalCredit, money("1234.57"));
    EXPECT_EQ(l.closing, l.opening + l.totalCredit - l.totalDebit);
    // Compared as text too, so that a digit beyond the paisa would show.
    EXPECT_EQ(l.closing.toString(), "-9265.58");
    // The build leaves the closing balance in the session's `running` global, a side effect that
    // other code can read and that firstRows() must withhold while its ledger is incomplete.
    EXPECT_EQ(s.number("running"), money("-9265.58"));  // as the protocol leaves it

    // An account without lines is no error: there are no rows, the totals are zero and the closing
    // equals the opening.
    Ledger none = buildLedger(s, Builder::Ledgsql, accountOf(kLoans, kSita), money("12.34"));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.closing, money("12.34"));
    EXPECT_EQ(none.totalDebit, money("0"));
}

TEST_F(Builders, TheFilterTakesBoundValuesOfDeclaredFieldsOnly)
{
    voucher({.dt = Date(2026, 4, 30), .lines = {{.accode = kCash, .dr = "1.00"}}});
    voucher({.dt = Date(2026, 5, 1), .lines = {{.accode = kCash, .dr = "2.00"}}});
    voucher({.dt = Date(2026, 5, 31), .lines = {{.accode = kCash, .dr = "4.00"}}});
    voucher({.dt = Date(2026, 6, 1), .lines = {{.accode = kCash, .dr = "8.00"}}});
    // Both ends of Between count: 2.00 on 1 May and 4.00 on 31 May make 6.00, while the lines one
    // day outside on either side are left out.
    LineFilter may = {{"accode", schema::Op::Eq, kCash},
                      {"dt", schema::Op::Between, Date(2026, 5, 1), Date(2026, 5, 31)}};
    EXPECT_EQ(buildLedger(s, Builder::Ledgsql, may, money("0")).totalDebit, money("6.00"));
    LineFilter upTo = {{"accode", schema::Op::Eq, kCash},
                       {"dt", schema::Op::Le, Date(2026, 5, 1)}};
    // Le takes its own day as well: 1.00 + 2.00 = 3.00.
    EXPECT_EQ(buildLedger(s, Builder::Ledgsql, upTo, money("0")).totalDebit, money("3.00"));
    // A filter reaches the screen as encoded text, so it must survive the round trip, dates
    // included, and select the same lines.
    LineFilter text = schema::decodeTerms(schema::encodeTerms(may));
    EXPECT_EQ(buildLedger(s, Builder::Ledgsql, text, money("0")).totalDebit, money("6.00"));
    // Field names cannot be bound as values, so a name that is not a declared field is refused
    // with an exception before it can become part of a statement.
    EXPECT_THROW(buildLedger(s, Builder::Ledgsql, {{"accode = 100 OR 1", schema::Op::Eq, 1}},
                             money("0")),
                 std::invalid_argument);
}

TEST_F(Builders, DetailsNameTheContraTheSubAccountAndTheBillType)
{
    voucher({.dt = Date(2026, 5, 2),
             .lines = {{.accode = kSavings, .acno = kRama, .cr = "10.00", .remarks = " CHQ ",
                        .chkno = 1234, .desccode = kCash},
                       {.accode = kCash, .dr = "10.00", .desccode = 0, .hide = 1}},
             .billtype = 12,
             .no = "PMT-7"});
    Names names(s);
    Ledger l = buildLedger(s, Builder::Ledgsql, accountOf(kSavings, kRama), money("0"));
    // Ten rows are asked for from row 0 and only one exists; the result is cut to the rows there
    // are.
    auto d = rowDetails(s, names, l.rows, 0, 10);
    ASSERT_EQ(d.size(), 1u);
    // The contra head's name comes from desccode, the prefix from the line's head and the number
    // from the sub-account. The bill type supplies "PMT".
    EXPECT_EQ(d[0].particular, "CASH BOOK");
    EXPECT_EQ(d[0].headPrefix, "SB");
    EXPECT_EQ(d[0].accountNo, "SB-1");
    EXPECT_EQ(d[0].voucherType, "PMT");
    EXPECT_EQ(d[0].no, "PMT-7");
    // The remark is trimmed and the cheque number follows without a space; the pass-book's remark
    // leaves the number out.
    EXPECT_EQ(d[0].remarksWithCheque(), "CHQ1234");
    EXPECT_EQ(d[0].pbremarks(), "CHQ");
    EXPECT_EQ(d[0].source, 100);

    // The other line of the same voucher: with no contra head and hide set, the particulars become
    // the fixed "as per details" text, and without a sub-account the number is empty.
    Ledger cash = buildLedger(s, Builder::Ledgsql1, headOf(kCash), money("0"));
    auto c = rowDetails(s, names, cash.rows, 0, 10);
    EXPECT_EQ(c[0].particular, kAsPerDetails);
    EXPECT_EQ(c[0].hide, 1);
    EXPECT_EQ(c[0].vctype, 1);
    EXPECT_EQ(c[0].accountNo, "");
}

TEST_F(Builders, PagesOfDetailsAreFetchedOnlyWhenTheirRowsAreAsked)
{
    std::vector<L> lines;
    for (int i = 0; i < 450; ++i)
        lines.push_back({.accode = kCash, .dr = "1.00", .remarks = "R"});
    voucher({.dt = Date(2026, 5, 2), .lines = lines});
    Ledger l = buildLedger(s, Builder::Ledgsql1, headOf(kCash), money("0"));
    ASSERT_EQ(l.rows.size(), 450u);
    // Pages of 200 rows, two kept at a time. The 450 rows make page 0 (rows 0-199), page 1
    // (200-399) and page 2 (400-449). Building the object reads none of them.
    LedgerPages pages(s, l, 200, 2);
    EXPECT_EQ(pages.pagesFetched(), 0u);
    // Row 449 fetches page 2 and row 0 fetches page 0; row 199 is on page 0 already, so the count
    // stays at two.
    EXPECT_EQ(pages.at(449).remarks, "R");
    EXPECT_EQ(pages.at(0).remarks, "R");
    EXPECT_EQ(pages.at(199).remarks, "R");
    EXPECT_EQ(pages.pagesFetched(), 2u);
    // Row 250 is on page 1. Page 2 was used before page 0 and is dropped for it, so row 449 has to
    // be read again, which makes four fetches.
    pages.at(250);  // a third page: the one used least lately goes
    pages.at(449);
    EXPECT_EQ(pages.pagesFetched(), 4u);
}

TEST_F(Builders, TheFirstRowsAreTheWholeLedgersFirstRowsWithTheirBalances)
{
    // ledger order differs from the order of entry: dates, and vouchers within a date
    voucher({.dt = Date(2026, 5, 2), .lines = {{.accode = kSavings, .acno = kRama, .cr = "5.00"}}});
    // Same date as the next voucher but a higher aclp, so it is entered first and listed second.
    voucher({.dt = Date(2026, 5, 1), .lines = {{.accode = kSavings, .acno = kSita, .dr = "1.25"}},
             .aclp = 2});
    // The lines of the two accounts alternate, so a grouped row gathers lines that are not next to
    // each other. Cutting off after a fixed number of lines would give it a wrong amount.
    voucher({.dt = Date(2026, 5, 1),
             .lines = {{.accode = kSavings, .acno = kSita, .cr = "10.00"},
                       {.accode = kSavings, .acno = kRama, .dr = "0.50"},
                       {.accode = kSavings, .acno = kSita, .cr = "2.00"},
                       {.accode = kSavings, .acno = kRama, .cr = "0.01"}},
             .aclp = 1});
    // Lines marked ck1 or elink, and below them a voucher without a header, have the earliest
    // dates. A builder that ought to skip them would show them in the very first row.
    voucher({.dt = Date(2026, 4, 20),
             .lines = {{.accode = kSavings, .acno = kRama, .cr = "7.00", .ck1 = 1},
                       {.accode = kSavings, .acno = kRama, .cr = "3.00", .elink = 1}}});
    voucher({.dt = Date(2026, 4, 21), .lines = {{.accode = kSavings, .cr = "9.00"}},
             .header = false});
    voucher({.dt = Date(2026, 6, 1), .lines = {{.accode = kSavings, .acno = kRama, .dr = "4.00"},
                                               {.accode = kSavings, .acno = kRama, .dr = "1.00"}}});
    // Compares every figure that matters in a row, the running balance and the number of lines
    // included.
    auto same = [](const LedgerRow& a, const LedgerRow& b) {
        return std::tie(a.lp, a.id, a.acno, a.dt, a.aclp, a.dr, a.cr, a.balance, a.totrow)
               == std::tie(b.lp, b.id, b.acno, b.dt, b.aclp, b.dr, b.cr, b.balance, b.totrow);
    };
    const Decimal opening = money("-3.10");
    for (Builder b : {Builder::Ledgsql, Builder::Ledgsql1, Builder::Ledgsql1memo, Builder::Ledgac}) {
        SCOPED_TRACE(builderName(b));
        Ledger whole = buildLedger(s, b, headOf(kSavings), opening);
        // From a single row up to a count above the number of lines entered, so both incomplete
        // and complete results occur.
        for (size_t count : {size_t(1), size_t(2), size_t(3), size_t(4), size_t(5), size_t(50)}) {
            SCOPED_TRACE(count);
            // A marker value: if it is still there after the call, firstRows() did not write the
            // global.
            s.setGlobal("running", money("99.00"));
            // The last argument, 0, keeps a small ledger from being read whole merely because it
            // is short. Without it, the call after this loop returns complete with a count of 1.
            Ledger first = firstRows(s, b, headOf(kSavings), opening, count, 0);
            EXPECT_EQ(first.opening, opening);
            // A complete result must equal the full build in totals, closing and `running`. An
            // incomplete one must hold exactly `count` rows, and fewer than the ledger has.
            if (first.complete) {
                // the ledger by account is always read whole; the others when the lines
                // read for the first rows were all of them
                ASSERT_EQ(first.rows.size(), whole.rows.size());
                EXPECT_EQ(first.totalDebit, whole.totalDebit);
                EXPECT_EQ(first.totalCredit, whole.totalCredit);
                EXPECT_EQ(first.closing, whole.closing);
                EXPECT_EQ(s.number("running"), whole.closing);
            } else {
                EXPECT_NE(b, Builder::Ledgac);
                EXPECT_LT(count, whole.rows.size());
                ASSERT_EQ(first.rows.size(), count);
                EXPECT_EQ(s.number("running"), money("99.00"));  // left to the whole build
            }
            // The checks above make sure that `whole` has at least as many rows as `first`, which
            // std::equal needs with three iterators.
            EXPECT_TRUE(std::equal(first.rows.begin(), first.rows.end(), whole.rows.begin(), same));
        }
        // a short ledger is read whole at once
        Ledger shortOne = firstRows(s, b, headOf(kSavings), opening, 1);
        EXPECT_TRUE(shortOne.complete);
        EXPECT_EQ(shortOne.rows.size(), whole.rows.size());
    }
}
