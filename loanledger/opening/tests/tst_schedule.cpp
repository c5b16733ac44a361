/*
 * Checks the instalment schedule of a loan's opening entry: how rows are generated, trimmed to the
 * balance and removed, and how overdue, penal and interest figures come from them. The fixture
 * opens an account in add mode; a test then fills the generator's input or writes rows straight
 * into the schedule cursor. Prompts are answered from queues, so an answer has to be queued before
 * the call that asks for it.
 */
#include "OpeningBooks.h"

#include "settings/Settings.h"

using namespace vemora;
using namespace vemora::opening;
using namespace vemora::opening::testing;

namespace {

struct Panel : OpeningBooks {
    Panel()
    {
        open(3001);
        EXPECT_TRUE(bar->clickAdd());
    }
    OpeningSchedule& p() { return e->panel; }
    // A row reads as "2026-02-28 1000.00"; a blank row has no date and comes out as " 0.00".
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        auto& r = e->st.schedule();
        for (int k = 0; k < r.rowCount(); ++k)
            out.push_back(r.get(k, "dt").toDate().toIso() + " "
                          + r.get(k, "dr").toDecimal().toString(2));
        return out;
    }
    void row(Date due, const char* amount)
    {
        auto& r = e->st.schedule();
        int k = r.appendBlank();
        r.set(k, "dt", due);
        r.set(k, "dr", money(amount));
    }
};

}  // namespace

// The day comes from the first due date and not from the row before: after 31 January, February
// gives the 28th but March goes back to the 31st.
TEST_F(Panel, MonthlyInstalmentsKeepTheMonthEndOrTheDay)
{
    box(Balance, "3000.00");
    struct Case {
        Date first;
        std::vector<std::string> due;
    } cases[] = {
        {d(2026, 1, 31),
         {"2026-01-31 1000.00", "2026-02-28 1000.00", "2026-03-31 1000.00"}},
        {d(2026, 1, 30),
         {"2026-01-30 1000.00", "2026-02-28 1000.00", "2026-03-30 1000.00"}},
    };
    for (const auto& c : cases) {
        fx.prompter.answers.push_back(mb::ResultYes);  // replace the rows made before
        generate("3000", "1000", c.first);
        EXPECT_EQ(rows(), c.due);
    }
}

// The first three cases leave the instalment at zero as well, yet get the messages for other
// fields, so the instalment is checked after those.
TEST_F(Panel, TheGeneratorsChecksInTheirOrder)
{
    struct Case {
        const char* toFill;
        const char* first;
        Date due;
        const char* instalment;
        int64_t unit;
        const char* text;
        const char* focus;
    } cases[] = {
        {"3000", "0", d(2026, 1, 1), "0", 117,
         "Starting Amt for the loan balance found blank ! Retry", "first"},
        {"3000", "1000", Date(), "0", 117,
         "Starting Due date for the loan balance found blank ! Retry", "firstdue"},
        {"0", "1000", d(2026, 1, 1), "0", 117,
         " Current Shedule amt to fill Found blank ! Please Retry  ", "tofill"},
        {"3000", "1000", d(2026, 1, 1), "0", 117, " Installment amt found blank ! Please Retry  ",
         "instalment"},
        {"3000", "1000", d(2026, 1, 1), "1000", 0,
         " Installment period eg(in day/month/year) found blank ", "unit"},
    };
    for (const auto& c : cases) {
        p().in = {money(c.toFill), money(c.first), c.due, money(c.instalment), 1, c.unit};
        std::string focus;
        auto n = p().generate(focus);
        ASSERT_TRUE(n) << c.text;
        EXPECT_EQ(n->text, c.text);
        EXPECT_EQ(n->focus, c.focus);
    }
    EXPECT_TRUE(rows().empty());
    // an amount to fill not above the first amount gives one row
    p().in = {money("800"), money("1000"), d(2026, 1, 1), {}, 1, 117};
    std::string focus;
    // The instalment is left blank here and no message comes back: 800 is within the first amount
    // of 1000, so the single row needs no instalment.
    EXPECT_FALSE(p().generate(focus));
    EXPECT_EQ(rows(), (std::vector<std::string>{"2026-01-01 800.00"}));
    EXPECT_EQ(focus, "penal");
}

TEST_F(Panel, WhileAddingASchedulePastTheBalanceLosesItsEarliestRows)
{
    box(Balance, "2500.00");
    // Three rows of 1000 make 3000, which is 500 above the balance, so the May row is cut to 500
    // and the later two stay whole.
    generate("3000", "1000", d(2026, 5, 1));
    EXPECT_EQ(rows(), (std::vector<std::string>{"2026-05-01 500.00", "2026-06-01 1000.00",
                                                "2026-07-01 1000.00"}));
    EXPECT_EQ(fx.prompter.notes.back(), " excess repayment shedle is removed form begining ");
    // an amount equal to or above the total changes nothing
    p().removeBeyond(money("5000"));
    EXPECT_EQ(p().total(), money("2500.00"));
}

TEST_F(Panel, DuesFiguresCountOnlyInstalmentsDueBeforeTheBooks)
{
    box(Balance, "10000.00");
    row(d(2026, 3, 1), "1000.00");   // 30 days to the day before the books
    row(d(2026, 4, 1), "1000.00");   // due on the books-begin date: not overdue
    row(d(2026, 2, 1), "0");         // no amount
    // From 31 January to 31 March, the day before the books begin, is 59 days, which the interest
    // below uses.
    e->st.bill().set("todt", d(2026, 1, 31));
    e->workOutDues();
    EXPECT_EQ(p().dues.overdue, money("1000.00"));
    EXPECT_EQ(p().dues.penal, money("1.64"));  // 1000 x 2 x 30 / 36500
    EXPECT_EQ(p().dues.interest, money("193.97"));  // 10000 x 12 x 59 / 36500
    // proposed once into the empty boxes while adding; typing over a proposal is final
    EXPECT_EQ(e->boxes[Interest], money("193.97"));
    EXPECT_EQ(e->boxes[Penal], money("1.64"));
    // Clearing the proposed figure counts as typing over it, so the next run must not fill the box
    // again.
    e->boxes[Interest] = Decimal();
    e->workOutDues();
    EXPECT_TRUE(e->boxes[Interest].isZero());
    // an interest-received date after the due date starts the penal there
    e->st.bill().set("todt", d(2026, 3, 10));
    e->workOutDues();
    EXPECT_EQ(p().dues.penal, money("1.15"));  // 1000 x 2 x 21 / 36500
}

TEST_F(Panel, RemovalsOfRows)
{
    box(Balance, "3000.00");
    generate("3000", "1000", d(2026, 5, 1));
    fx.prompter.inputs.push_back(Value(d(2026, 5, 31)));
    fx.prompter.answers.push_back(mb::ResultYes);
    p().removeUpToDate();
    // Only the row of 1 May falls up to 31 May; a blank row stands after the remaining two.
    EXPECT_EQ(rows(), (std::vector<std::string>{"2026-06-01 1000.00", "2026-07-01 1000.00",
                                                " 0.00"}));
    // a question answered No changes nothing
    fx.prompter.inputs.push_back(Value(d(2026, 6, 30)));
    fx.prompter.answers.push_back(mb::ResultNo);
    p().removeUpToDate();
    EXPECT_EQ(p().total(), money("2000.00"));
}

TEST_F(Panel, ASinglePaymentLoanGetsOneRowAndItsInterest)
{
    // These settings have to be in place before accountLeft, which makes the row, the balance and
    // the interest in one go.
    e->st.autolnprd = 1;
    e->st.autolnprdid = 116;  // one year
    e->st.autoint = 1;
    e->st.autorshdl = 1;
    auto warnings = e->accountLeft();
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(rows(), (std::vector<std::string>{"2026-04-01 12000.00"}));
    EXPECT_EQ(e->st.bill().get("bal").toDecimal(), money("12000.00"));
    // 12000 x 364 days x 12 / 36500 = 1436.05, to the rupee
    EXPECT_EQ(e->st.fixedAmount(Interest), money("1436.00"));
    EXPECT_EQ(e->boxes[Interest], money("1436.00"));
}

// Of the limits dated before the books begin the latest one wins, so 8000 is taken although the
// older limit of 5000 has not run out yet. The row falls due on the last date given for that
// limit. A limit dated on the first day of the books already comes too late.
TEST_F(Panel, ACashCreditAccountTakesItsLimitRow)
{
    limit(3002, d(2025, 6, 1), "5000.00", d(2026, 5, 31));
    limit(3002, d(2025, 9, 1), "8000.00", d(2026, 8, 31));
    limit(3002, d(2026, 4, 1), "9000.00", d(2027, 3, 31));  // after the books
    e->st.newcclrshdl = true;
    e->accountConfirmed(3002);
    EXPECT_EQ(rows(), (std::vector<std::string>{"2026-08-31 8000.00"}));
}
