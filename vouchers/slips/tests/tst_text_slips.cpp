/*
 * Builds two sample vouchers in memory, has them rendered by receiptTextSlip and paymentTextSlip,
 * and compares the bytes with golden files and single rows with the columns expected. common()
 * gives both slips their heading, receipt() and payment() add lines whose sums match the cash
 * line, and linesOf() cuts the bytes into rows that can be indexed. The last tests feed texts too
 * long for their columns and try the padding and wrapping helpers by themselves.
 */
#include "slips/TextSlips.h"
#include "testkit/Fixture.h"
#include "types/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace vemora;
using namespace vemora::vouchers;

namespace {

Decimal money(const char* text)
{
    return Decimal::fromString(text);
}

SlipLine line(int64_t accode, std::string account, std::string cachead, std::string cacno,
              const char* dr, const char* cr, std::string remarks = {})
{
    SlipLine l;
    l.accode = accode;
    l.account = std::move(account);
    l.cachead = std::move(cachead);
    l.cacno = std::move(cacno);
    l.remarks = std::move(remarks);
    l.dr = money(dr);
    l.cr = money(cr);
    return l;
}

TextSlip common()
{
    TextSlip t;
    t.company = "TEST SOCIETY ";
    t.add1 = "MAIN ROAD ";
    t.add2 = "UDUPI";
    t.date = "10/03/2027";
    t.time = "11:05:09";
    t.narration = "BEING CASH RECEIVED ";
    t.rcp1 = "CASHIER";
    t.rcp2 = "ACCOUNTANT";
    t.rcp3 = "";
    t.rpm1 = "CASHIER";
    t.rpm2 = "CLERK";
    t.rpm3 = "MANAGER";
    t.post = "SECRETARY";
    return t;
}

// A receipt of 25 credited lines (one of them two rows long) and the cash line.
TextSlip receipt()
{
    TextSlip t = common();
    t.kind = "RECEIPT";
    t.number = "42";
    t.cachead = "SB-";
    t.cacno = "SB-1";
    t.party = "[A.123] RAMA BHAT";
    t.lines.push_back(line(100, "CASH", "", "", "1543.00", "0"));
    t.lines.push_back(line(2002, "SURETY LOANS (MEMBERS)", "SL-", "SL-1", "0", "1000.00"));
    // The amounts run 11.01, 12.02 up to 34.24 and sum to 543.00; with the loan line's 1000.00
    // they equal the 1543.00 debited to CASH, the total the slip must print. The formatted text is
    // a temporary, which lives until line() has turned it into a Decimal.
    for (int i = 1; i <= 24; ++i)
        t.lines.push_back(line(2001, "SAVINGS", "SB-", fmt::format("SB-{}", i), "0",
                               fmt::format("{}.{:02}", 10 + i, i).c_str()));
    return t;
}

// A payment of 22 debited lines without an account line or a party.
TextSlip payment()
{
    TextSlip t = common();
    t.kind = "PAYMENT";
    t.number = "7";
    t.narration = "BEING SALARIES PAID FOR THE MONTH OF FEBRUARY TO THE STAFF OF THE SOCIETY'S "
                  "HEAD OFFICE";
    // 1000 to 22000 in steps of 1000 sum to 253000.00, the credit of the cash line below. 22 lines
    // are one more than the first page holds, so the slip runs on to a second.
    for (int i = 1; i <= 22; ++i)
        t.lines.push_back(line(2003, "SALARIES", "", "", fmt::format("{}000.00", i).c_str(), "0",
                               fmt::format("STAFF {}", i)));
    t.lines.push_back(line(100, "CASH", "", "", "0", "253000.00"));
    return t;
}

// The slip against its golden file; SLIP_GOLDEN_WRITE=1 writes the files afresh.
void expectGolden(const std::string& bytes, const char* name)
{
    std::filesystem::path file = std::filesystem::path(SLIP_GOLDEN_DIR) / name;
    // Any value of the variable counts, even 0. The comparison below then reads back what was just
    // written, so such a run refreshes the golden files instead of testing against them.
    if (std::getenv("SLIP_GOLDEN_WRITE"))
        testkit::writeFile(file, bytes);
    EXPECT_EQ(bytes, testkit::readFile(file)) << name;
}

// The slip's lines (each begins with CR LF), without the control codes of bold type.
std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = bytes.find("\r\n", at)) != std::string::npos) {
        at += 2;
        // The end is searched without moving past it, so the same CR LF starts the next line and
        // an empty line still yields an entry.
        size_t end = bytes.find("\r\n", at);
        std::string l = bytes.substr(at, end == std::string::npos ? end : end - at);
        // The literals are split because E and F are hex digits and would be read as part of the
        // escape before them. Both codes are two bytes long, hence the erase of 2.
        for (const char* code : {"\x1b" "E", "\x1b" "F"})
            for (size_t p; (p = l.find(code)) != std::string::npos;)
                l.erase(p, 2);
        out.push_back(l);
    }
    return out;
}

}  // namespace

TEST(TextSlips, TheReceiptSlipByteForByte)
{
    std::string bytes = receiptTextSlip(receipt());
    expectGolden(bytes, "receipt.txt");
    auto lines = linesOf(bytes);
    // nine lines of heading, then 19 line rows: the page breaks before the 20th
    ASSERT_GT(lines.size(), 34u);
    std::string backFeeds;
    for (int i = 0; i < 9; ++i)
        backFeeds += "\x1bj1";
    EXPECT_EQ(lines[0], backFeeds);
    EXPECT_EQ(lines[9].substr(0, 25), "SURETY LOANS (MEMBERS) SL");  // wrapped in 25
    EXPECT_EQ(lines[10].substr(0, 38), padRight("- SL-1", 38));
    EXPECT_EQ(lines[28], std::string(38, '-') + "   " + std::string(38, '-'));
    EXPECT_EQ(lines[29],
              padLeft("Cont..         2", 38) + "     " + padLeft(" Cont..         2", 38));
    EXPECT_EQ(lines[30], "\f");
    EXPECT_EQ(lines[31],
              padRight("Page..         2", 38) + "     " + padRight(" Page..         2", 38));
    // the cash line is left out of the rows and the sum
    std::string total = padLeft("Total : 1543.00", 38);
    EXPECT_NE(bytes.find(total + "   " + total), std::string::npos);
    for (const auto& l : lines)
        EXPECT_NE(l.substr(0, 4), "CASH");
}

TEST(TextSlips, ThePaymentSlipByteForByte)
{
    std::string bytes = paymentTextSlip(payment());
    expectGolden(bytes, "payment.txt");
    auto lines = linesOf(bytes);
    // no account line and no name line: seven lines of heading, then 21 line rows
    EXPECT_EQ(lines[1], centred("TEST SOCIETY", 75));
    // PAYMENT NO:7 takes 12 characters, so the date is padded to the remaining 61 and the row ends
    // at column 73, not 75.
    EXPECT_EQ(lines[3], "PAYMENT NO:7" + padLeft("DATE :10/03/2027 11:05:09", 73 - 12));
    EXPECT_EQ(lines[4], std::string(75, '-'));
    EXPECT_EQ(lines[5], "Particulars" + padLeft("amount", 64));
    EXPECT_EQ(lines[28], std::string(75, '-'));
    EXPECT_EQ(lines[29], padLeft(" Cont..         2", 75));
    EXPECT_EQ(lines[30], "\f");
    EXPECT_NE(bytes.find(padLeft("Total : 253000.00", 75)), std::string::npos);
}

TEST(TextSlips, LongTextsAreCutToTheirColumnsNeverPushingTheCopyAside)
{
    TextSlip t = receipt();
    t.company = std::string(60, 'C');
    t.number = std::string(40, '9');
    t.cachead = std::string(20, 'H');
    t.cacno = std::string(30, 'N');
    t.rcp1 = std::string(50, 'R');
    std::string bytes = receiptTextSlip(t);
    for (const auto& l : linesOf(bytes)) {
        // The bound of 81 is the width of the Cont.. and Page.. rows: 38 + 5 + 38.
        EXPECT_LE(l.size(), 81u) << l;
    }
    auto lines = linesOf(bytes);
    EXPECT_EQ(lines[1], std::string(38, 'C') + "  " + std::string(38, 'C'));
    EXPECT_EQ(lines[3].size(), 79u);
    // The right-hand copy starts after 38 columns and a gap of 3, at offset 41, and must repeat
    // the left one exactly.
    EXPECT_EQ(lines[3].substr(41), lines[3].substr(0, 38));
    EXPECT_EQ(lines[4].size(), 79u);

    TextSlip p = payment();
    p.kind = std::string(80, 'K');
    for (const auto& l : linesOf(paymentTextSlip(p)))
        EXPECT_LE(l.size(), 75u) << l;
}

TEST(TextSlips, ColumnHelpers)
{
    EXPECT_EQ(padRight("AB", 4), "AB  ");
    EXPECT_EQ(padRight("ABCDE", 4), "ABCD");
    EXPECT_EQ(padLeft("AB", 4), "  AB");
    EXPECT_EQ(padLeft("ABCDE", 4), "ABCD");
    EXPECT_EQ(centred("AB", 5), " AB  ");
    EXPECT_EQ(padLeft("AB", -3), "");
    EXPECT_EQ(wrapped("ABCDEFG", 3), (std::vector<std::string>{"ABC", "DEF", "G  "}));
    // Blanks at the end make no further row, yet an empty text still makes one blank row.
    EXPECT_EQ(wrapped("AB     ", 3), (std::vector<std::string>{"AB "}));
    EXPECT_EQ(wrapped("", 3), (std::vector<std::string>{"   "}));
}
