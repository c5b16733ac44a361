// The interest-transfer template: which deposits are taken, their transfer targets, the
// interest with and without the accrued fraction and rounding, the order, the stop on invalid
// references, and the program on the open voucher (the question about lines already there,
// a cancel that changes nothing, the header's stamp) over a few hundred deposits.
#include "TemplateBooks.h"

#include "templates/InterestTransfer.h"
#include "voucher/VoucherLines.h"

using namespace vemora;
using namespace vemora::templates;
using namespace vemora::templates::test;

namespace {

// Adds savings account 3501, numbered SB 7, as a transfer target, and flattens lines to text so
// that a whole run compares as a list.
struct Transfer : TemplateBooks {
    Transfer()
    {
        deposit(3501, kSavingsHead, d(2026, 4, 1), "100.00");
        numbered(3501, 7);
    }
    // Fields run accode, achead, acno, dr, cr, intdt, remarks, rowno, afillid. Invalid references
    // fail the test here, so the test that wants them calls interestTransferLines itself.
    std::vector<std::string> run(int64_t id, const FillerAnswers& a)
    {
        auto r = interestTransferLines(s, id, a);
        EXPECT_TRUE(r.invalid.empty());
        std::vector<std::string> out;
        for (const auto& l : r.lines)
            out.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", l.accode, l.achead, l.acno,
                                      l.dr.toString(2), l.cr.toString(2), l.intdt.toIso(),
                                      l.remarks, l.rowno, l.afillid));
        return out;
    }
};

}  // namespace

// The deposits are created out of order on purpose: 3704 comes first because it was opened a day
// earlier, then 3701 before 3702, which share a date. 3703 names no transfer head and gives no
// lines.
TEST_F(Transfer, MembersDepositsAndTheirTargets)
{
    // 15/08: 300 due (30/06) and 150 accrued of the next 300 (46 of 92 days).
    fixedDeposit(3702, 2, kLasHead, d(2026, 4, 2), kSavingsHead, 0);     // own number
    // The credit then carries 3501 and its head 2040; for 3702, whose reference has no account, it
    // keeps the deposit's own number and head 2042.
    fixedDeposit(3701, 1, kLasHead, d(2026, 4, 2), kSavingsHead, 3501);  // to SB 7
    fixedDeposit(3703, 3, kLasHead, d(2026, 4, 1), 0, 0);                // no transfer head
    fixedDeposit(3704, 4, kLasHead, d(2026, 4, 1), kSavingsHead, 0, "1234.50");
    FillerAnswers a = transferAnswers(kLasHead);
    EXPECT_EQ(run(kMembersInterest, a),
              (std::vector<std::string>{
                  "650|2042|3704|1234.50|0.00|2026-06-30|To FD 4|1|1",
                  "2040|2042|3704|0.00|1234.50||Int. FD 4|1|0",
                  "650|2042|3701|300.00|0.00|2026-06-30|To SB 7|2|2",
                  "2040|2040|3501|0.00|300.00||Int. FD 1|2|0",
                  "650|2042|3702|300.00|0.00|2026-06-30|To FD 2|3|3",
                  "2040|2042|3702|0.00|300.00||Int. FD 2|3|0"}));
    // With the fraction, 3704 gets 1234.50 + 1234.50 x 46 / 92 = 1851.75, rounded to 1852.00, and
    // 3701 gets 300 + 150 = 450.
    a.RoundNearestInt = true;
    a.ignorefractionsheduleint = false;
    auto lines = run(kMembersInterest, a);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "650|2042|3704|1852.00|0.00|2026-06-30|To FD 4|1|1");  // 1,851.75
    EXPECT_EQ(lines[2], "650|2042|3701|450.00|0.00|2026-06-30|To SB 7|2|2");
    a.RoundNearestInt = false;
    a.ignorefractionsheduleint = true;
    a.intshedulefdt = d(2026, 7, 1);  // no schedule date from 01/07 to 15/08
    EXPECT_TRUE(run(kMembersInterest, a).empty());
    // The from-date itself belongs to the period, so starting on 30/06 brings the same three
    // deposits back.
    a.intshedulefdt = d(2026, 6, 30);
    EXPECT_EQ(run(kMembersInterest, a).size(), 6u);
}

// A certificate without a transfer head is credited to its own head, unlike a member's fixed
// deposit. For deposits placed the sides swap: the interest head is credited and the transfer
// target debited.
TEST_F(Transfer, CashCertificatesAndDepositsPlacedWithTheIncludeFlag)
{
    fixedDeposit(3801, 1, kCertificateHead, d(2026, 4, 1), 0, 0);
    auto lines = run(kMembersInterest, transferAnswers(kCertificateHead));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "650|2043|3801|300.00|0.00|2026-06-30|To CC 1|1|1",
                         "2043|2043|3801|0.00|300.00||Int. CC 1|1|0"}));
    fixedDeposit(3901, 1, kInvestmentHead, d(2026, 4, 1), 0, 0);
    fixedDeposit(3902, 2, kInvestmentHead, d(2026, 4, 2), kInvestmentHead, 0);
    FillerAnswers a = transferAnswers(kInvestmentHead);
    a.accode = 1101;
    EXPECT_EQ(run(kInvestmentsInterest, a),
              (std::vector<std::string>{"1101|2044|3902|0.00|300.00|2026-06-30|To IB 2|1|1",
                                        "2044|2044|3902|300.00|0.00||Int. IB 2|1|0"}));
    a.includenoninttrans = true;  // 3901 gets its interest line alone
    // The single line of 3901 still takes a group number, which moves 3902 from group 1 to group
    // 2.
    EXPECT_EQ(run(kInvestmentsInterest, a),
              (std::vector<std::string>{"1101|2044|3901|0.00|300.00|2026-06-30|To IB 1|1|1",
                                        "1101|2044|3902|0.00|300.00|2026-06-30|To IB 2|2|2",
                                        "2044|2044|3902|300.00|0.00||Int. IB 2|2|0"}));
}

// One bad reference withholds every line, even those of the valid 3701, and the run goes on
// collecting so that all bad deposits are reported together.
TEST_F(Transfer, AnInvalidReferenceStopsTheRun)
{
    fixedDeposit(3701, 1, kLasHead, d(2026, 4, 1), kSavingsHead, 3501);
    fixedDeposit(3702, 2, kLasHead, d(2026, 4, 1), kCompulsoryHead, 3501);  // not under it
    fixedDeposit(3703, 3, kLasHead, d(2026, 4, 1), kSavingsHead, 99999);    // no such account
    auto r = interestTransferLines(s, kMembersInterest, transferAnswers(kLasHead));
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.invalid, (std::vector<int64_t>{3702, 3703}));

    OpenVoucher v(s);
    auto ask = [](const Date&, int64_t) { return transferAnswers(kLasHead); };
    // The to-date comes back even though nothing was filled, so it does not show success; the
    // unstamped `clscode` and the untouched lines do.
    EXPECT_EQ(templateProgram(v.form, kMembersInterest, ask), d(2026, 8, 15));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kInvalidRefMessage);
    EXPECT_EQ(v.form.ebillmast().get("clscode").toInt(), 0);
    EXPECT_EQ(v.form.vvoucher().rowCount(), 1);  // the new voucher's empty line
}

// Runs the program repeatedly on one voucher, so each step starts from the lines the step before
// left behind.
TEST_F(Transfer, TheProgramOnTheOpenVoucher)
{
    for (int k = 0; k < 300; ++k)
        fixedDeposit(10000 + k, k + 1, kLasHead, d(2026, 4, 1), kSavingsHead, 3501);
    OpenVoucher v(s);
    auto& l = v.form.vvoucher();
    auto ask = [](const Date& dt, int64_t id) {
        EXPECT_EQ(dt, d(2026, 7, 1));
        EXPECT_EQ(id, kMembersInterest);
        return transferAnswers(kLasHead);
    };
    // a line typed already: No keeps it, the groups follow its rowno, its side is reset
    l.set(0, "accode", kCashHead);
    // The amount is what makes the program ask; lines with zero amounts are replaced without a
    // question, as the end of this test shows.
    l.set(0, "cr", money("10.00"));
    l.set(0, "rowno", 4);
    fx.prompter.answers = {mb::ResultNo};
    EXPECT_EQ(templateProgram(v.form, kMembersInterest, ask), d(2026, 8, 15));
    EXPECT_EQ(fx.prompter.shown.at(0).text, kExistingLines);
    EXPECT_EQ(fx.prompter.shown.at(0).type, mb::YesNo | mb::Default2);
    // The typed line, two lines for each of 300 deposits and the empty closing line: 1 + 600 + 1 =
    // 602.
    ASSERT_EQ(l.rowCount(), 602);
    // A credit line gets TO and a debit line BY, the typed line included.
    EXPECT_EQ(l.get(0, "cprefix").toText(), "TO");
    EXPECT_EQ(l.get(1, "rowno").toInt(), 5);
    EXPECT_EQ(l.get(1, "cprefix").toText(), "BY");
    EXPECT_EQ(l.get(2, "cprefix").toText(), "TO");
    // Groups start after the typed rowno 4, so the 300th is 4 + 300 = 304.
    EXPECT_EQ(l.get(600, "rowno").toInt(), 304);
    EXPECT_EQ(l.get(601, "accode").toInt(), 0);
    EXPECT_EQ(forms::sumOver(l, "dr"), money("90000.00"));
    // 300 deposits at 300.00 make 90,000.00 on each side; the extra 10.00 is the typed credit.
    EXPECT_EQ(forms::sumOver(l, "cr"), money("90010.00"));
    EXPECT_EQ(v.form.ebillmast().get("clscode").toInt(), kMembersInterest);

    // Yes replaces them; a cancel of the progress changes nothing, nor does Cancel
    fx.prompter.shown.clear();
    fx.prompter.answers = {mb::ResultYes};
    // Yes has been answered by the time the progress stops at 50, yet the old lines remain,
    // because they are replaced only after the new ones are complete.
    templateProgram(v.form, kMembersInterest, ask,
                    [](int64_t done, int64_t) { return done < 50; });
    EXPECT_EQ(l.rowCount(), 602);
    EXPECT_EQ(fx.prompter.shown.back().text, kTerminatedByUser);
    fx.prompter.answers = {mb::ResultYes};
    // Answers left at their defaults act as a cancelled dialog.
    templateProgram(v.form, kMembersInterest, [](const Date&, int64_t) {
        return FillerAnswers{};
    });
    EXPECT_EQ(l.rowCount(), 602);
    EXPECT_EQ(fx.prompter.shown.back().text, kTerminatedByUser);
    fx.prompter.answers = {mb::ResultYes};
    templateProgram(v.form, kMembersInterest, ask);
    // The typed line is gone, leaving 600 lines and the empty one, and numbering starts again at
    // 1.
    ASSERT_EQ(l.rowCount(), 601);
    EXPECT_EQ(l.get(0, "rowno").toInt(), 1);
    EXPECT_EQ(forms::sumOver(l, "cr"), money("90000.00"));

    // lines without amounts go without a question
    for (int r = 0; r < l.rowCount(); ++r) {
        // Clearing both sides leaves 600 filled-in lines that still count as nothing to ask about.
        l.set(r, "dr", money("0.00"));
        l.set(r, "cr", money("0.00"));
    }
    fx.prompter.shown.clear();
    templateProgram(v.form, kMembersInterest, ask);
    EXPECT_TRUE(fx.prompter.shown.empty());
    EXPECT_EQ(l.rowCount(), 601);
    // another id fills nothing
    EXPECT_EQ(templateProgram(v.form, 1810, ask), Date());
}
