// The search on the status engine: a loan of 36,500 at 12 % from 01/12/2027, amended to 24 %
// from 01/03/2028, looked at on a voucher of 10/03/2028 with interest reckoned date-wise. It
// earns 12 rupees a day (36,500 x 12 / 36500) up to 01/03/2028, the leap day 29/02 among them,
// and 24 a day after: 1068 up to 28/02, 1080 up to 29/02, 1092 up to 01/03, 1308 up to 10/03.
#include "LoanBooks.h"
#include "intupto/IntUpto.h"

using namespace vemora;
using namespace vemora::testbooks;
using intupto::IntUptoArgs;

namespace {

struct IntUptoEngine : LoanBooks {
    const Date issued = d(2027, 12, 1), voucherDate = d(2028, 3, 10);
    IntUptoEngine()
    {
        s.setGlobal("dintdtwise", 1);
        loan(3001, kSuretyHead, {{"issuedt", issued}, {"intrate", money("12.000")},
                                 {"pintrate", money("0.000")}});
        issue(3001, issued, "36500.00");
        amendment(1, 3001, 0, d(2028, 3, 1), "24.000");
    }
    IntUptoArgs args(const char* amount) const
    {
        return {3001, money(amount), issued, voucherDate, voucherDate, 0, 0};
    }
};

}  // namespace

TEST_F(IntUptoEngine, DuesAtTrialDates)
{
    const std::pair<Date, const char*> cases[] = {
        {d(2028, 2, 28), "1068"}, {d(2028, 2, 29), "1080"}, {d(2028, 3, 1), "1092"},
        {d(2028, 3, 2), "1116"},  {d(2028, 3, 10), "1308"}, {d(2028, 3, 20), "1548"}};
    for (const auto& [upto, dues] : cases)
        EXPECT_EQ(intupto::loanDuesAt(s, args("0"), upto), money(dues)) << upto.toIso();
    // other dues are added, rounded to the rupee: a notice charge of 40.60 counts 41
    charge(3001, kNoticeHead, d(2028, 1, 5), "40.60");
    EXPECT_EQ(intupto::loanDuesAt(s, args("0"), d(2028, 3, 1)), money("1133"));
}

TEST_F(IntUptoEngine, DateFromAnAmountAcrossTheLeapDayAndTheRateChange)
{
    struct Case {
        const char* amount;
        Date date;
    };
    const Case cases[] = {
        {"1075.00", d(2028, 2, 28)}, {"1080.00", d(2028, 2, 29)}, {"1100.00", d(2028, 3, 1)},
        {"1300.00", d(2028, 3, 9)},  {"1550.00", d(2028, 3, 20)}, {"0.00", d(2027, 12, 1)}};
    for (const auto& c : cases) {
        auto r = intupto::getIntDtByAmt(s, args(c.amount));
        EXPECT_EQ(r.date, c.date) << c.amount;
        EXPECT_EQ(r.message, "") << c.amount;
        EXPECT_LE(r.runs, 10) << c.amount;
    }
}
