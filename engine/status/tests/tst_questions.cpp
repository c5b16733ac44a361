// The engine's two questions: the prematurity rate of fixed deposits and cash certificates
// before maturity, and the interest-upto date of a daily-collection deposit for a voucher in
// hand; the answers checked before use.
#include "Books.h"
#include "status/Questions.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

constexpr int64_t kSavings = 2010, kFixed = 2011, kCertificates = 2012, kDaily = 2013;

struct Questions : EngineBooks {
    Questions()
    {
        head(kSavings, 51, 50, "SAVINGS");
        head(kFixed, 52, 50, "FIXED DEPOSITS");
        head(kCertificates, 56, 50, "CASH CERTIFICATES");
        head(kDaily, 54, 50, "DAILY DEPOSITS");
        account(3001, kFixed, "FD-1");
        account(3002, kFixed, "FD-2");
        account(3003, kFixed, "FD-3");
        account(3004, kCertificates, "CC-1");
        account(3005, kSavings, "SB-1");
        account(3006, kDaily, "DD-1");
        depositTerms(3001, {{"intrate", money("9.000")}, {"matdt", d(2027, 4, 1)},
                            {"intlamt", money("100000.00")}, {"isdltranid", 2005}});
        depositTerms(3002, {{"intrate", money("9.000")}, {"matdt", d(2026, 6, 30)}});
        depositTerms(3003, {{"intrate", money("8.000")}, {"matdt", d(2026, 5, 1)}});
        schema::insertRow(year, table("drenewal"),
                          {{"id", 1}, {"accode", 3003}, {"renewaldt", d(2026, 5, 1)},
                           {"intrate", money("8.500")}, {"matdt", d(2027, 5, 1)}});
        depositTerms(3004, {{"intrate", money("10.000")}, {"matdt", d(2027, 10, 1)}});
        depositTerms(3006, {{"intrate", money("4.000")}, {"acopndt", d(2026, 4, 1)}});
        voucher(1, d(2026, 4, 5), 1, {{kDaily, 3006, "0", "5000.00"}, {100, 0, "5000.00", "0"}});
        // interest is earned three months after the start
        schema::insertRow(year, table("prdtran"),
                          {{"id", 1003}, {"prdid", 1003}, {"tm", 3}, {"tinclude", 0},
                           {"isenable", 1}});
    }

    std::string askedFor(const status::StatusResult& r)
    {
        std::string out;
        for (const auto& p : r.prompts)
            out += (out.empty() ? "" : " ") + std::to_string(p.accode) + ":" + p.kind + "="
                + (p.kind == "rate" ? p.value.toDecimal().toString(3) : p.value.toDate().toIso());
        return out;
    }
};

}  // namespace

TEST_F(Questions, PrematurityRateForEachTermDepositBeforeMaturity)
{
    // Fixed deposits 3001 and 3003 (renewed: the renewal's rate) and the cash certificate 3004
    // are before maturity; 3002 has matured. Typed: 7.25, 8, then an empty box (refused and
    // asked again; the box left as it was keeps 10).
    fx.prompter.inputs = {Value("7.25"), Value(Decimal(8)), Value("")};
    auto r = run(50, d(2026, 10, 15), "M");
    EXPECT_EQ(askedFor(r), "3001:rate=7.250 3003:rate=8.000 3004:rate=10.000");
    ASSERT_EQ(fx.prompter.asked.size(), 4u);
    EXPECT_EQ(fx.prompter.asked[0].caption, "Prematurity Rate of Interest");
    EXPECT_EQ(fx.prompter.asked[0].remark,
              " Maturity : 01/04/2027  Voucher Dt. is : 15/10/2026    Deposit is Prematured "
              "Therfore Please enter Prematurity int rate to calculate Pre Maturity Int ");
    EXPECT_EQ(fx.prompter.asked[0].initial, Value(money("9.000")));
    EXPECT_EQ(fx.prompter.asked[1].initial, Value(money("8.500")));
    EXPECT_EQ(fx.prompter.asked[1].remark.substr(0, 24), " Maturity : 01/05/2027  ");
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, status::kBadRateMessage);
    // One row per deposit account; the last one computed keeps the rate given.
    EXPECT_EQ(r.DF.rowCount(), 6);
    EXPECT_EQ(r.lastDeposit->jac.accode, 3004);
    EXPECT_EQ(*r.lastDeposit->prematurityRate, money("10.000"));
    // Without maturity figures asked there is no question.
    fx.prompter.asked.clear();
    r = run(50, d(2026, 10, 15), "I");
    EXPECT_TRUE(r.prompts.empty());
    EXPECT_TRUE(fx.prompter.asked.empty());
}

TEST_F(Questions, RateAnswersAreChecked)
{
    fx.prompter.inputs = {Value("120"), Value("abc"), Value("-1"), Value(" 6.5 ")};
    auto r = run(3001, d(2026, 10, 15), "M");
    EXPECT_EQ(askedFor(r), "3001:rate=6.500");
    EXPECT_EQ(fx.prompter.shown.size(), 3u);
    EXPECT_EQ(fx.prompter.asked.size(), 4u);
    // 0 and 99.99 are rates.
    fx.prompter.inputs = {Value("99.99")};
    EXPECT_EQ(askedFor(run(3001, d(2026, 10, 15), "M")), "3001:rate=99.990");
    fx.prompter.inputs = {Value("0")};
    EXPECT_EQ(askedFor(run(3001, d(2026, 10, 15), "M")), "3001:rate=0.000");
}

TEST_F(Questions, InterestUptoDateOfADailyDepositForAVoucherInHand)
{
    setting(1658, "1");
    StatusParams p;
    p.plp = 77;
    fx.prompter.inputs = {Value("31/02/2026"), Value("31/07/2026")};
    auto r = run(3006, d(2026, 8, 10), "*", p);
    EXPECT_EQ(askedFor(r), "3006:date=2026-07-31");
    ASSERT_EQ(fx.prompter.asked.size(), 2u);
    EXPECT_EQ(fx.prompter.asked[0].caption, " Interest upto ");
    EXPECT_EQ(fx.prompter.asked[0].remark,
              "Voucher Dt. is : 10/08/2026,  a/c opend dt. is 01/04/2026. Please enter date to "
              "calculate interest for the deposits ");
    EXPECT_EQ(fx.prompter.asked[0].initial, Value(d(2026, 8, 10)));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, status::kBadDateMessage);
    EXPECT_EQ(*r.lastDeposit->interestUpto, d(2026, 7, 31));
    // Left as it was: the as-on date.
    r = run(3006, d(2026, 8, 10), "*", p);
    EXPECT_EQ(askedFor(r), "3006:date=2026-08-10");

    struct Case {
        const char* what;
        Date asOn;
        int64_t plp;
        const char* setting1658;
        bool asked;
    };
    const Case cases[] = {
        {"before the deposit earns interest (01/07)", d(2026, 6, 30), 77, "1", false},
        {"on the day it starts to", d(2026, 7, 1), 77, "1", true},
        {"without a voucher in hand", d(2026, 8, 10), 0, "1", false},
        {"with setting 1658 off", d(2026, 8, 10), 77, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setting(1658, c.setting1658);
        StatusParams q;
        q.plp = c.plp;
        EXPECT_EQ(run(3006, c.asOn, "*", q).prompts.size(), c.asked ? 1u : 0u);
    }
    // A deposit with nothing in it earns nothing and is not asked about.
    setting(1658, "1");
    year.execute("DELETE FROM voucher WHERE lp = 1");
    EXPECT_TRUE(run(3006, d(2026, 8, 10), "*", p).prompts.empty());
}
