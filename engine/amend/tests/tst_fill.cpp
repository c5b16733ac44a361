// "Auto Fill to the List ": its checks in order, the rate choices, and the selections of
// overdue and regular accounts, renewed limits and issue dates.
#include "AmendBooks.h"

using namespace vemora;
using namespace vemora::testbooks;
using amend::FillOptions;
using amend::RateChoice;
using amend::Selection;

namespace {

// Three accounts under the surety head and one deposit. 3001 and 3002 differ in issue date and
// rate, so a selection or rate taken from the wrong account shows up in the listed rows.
struct Fill : AmendBooks {
    Fill()
    {
        loan(3001, kSuretyHead, {{"issuedt", d(2026, 4, 10)}, {"intrate", money("12.000")},
                                 {"pintrate", money("2.000")}});
        loan(3002, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("11.000")}});
        // It has no loan row, so its own rate is listed as 0.000, and the left join is what keeps
        // it in the list.
        account(3003, kSuretyHead, "LN-3003", 99);  // closed, without terms
        account(3010, kFixedHead, "FD-1");
        depositTerms(3010, {{"intrate", money("8.000")}});
    }
    // The listed rows as "accode|dt|rate".
    std::vector<std::string> listed()
    {
        std::vector<std::string> out;
        auto& r = rec.rows();
        for (int i = 0; i < r.rowCount(); ++i)
            out.push_back(r.get(i, "account").toText().empty()
                              ? "blank"
                              : std::to_string(r.get(i, "accode").toInt()) + "|"
                                    + r.get(i, "dt").toDate().toIso() + "|"
                                    + r.get(i, "intrate").toDecimal().toString(3));
        return out;
    }
    // Passes the toolbar's real edit state, so a fill while browsing is refused as it is on the
    // screen.
    std::string fill(FillOptions o) { return amend::fillList(rec, o, bar.editmode()); }
};

}  // namespace

// Each step supplies what the previous check missed, so the next check in line is the one that
// answers.
TEST_F(Fill, ChecksInOrder)
{
    EXPECT_EQ(fill({}), "");  // browsing: nothing happens
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(bar.clickAdd());
    fx.prompter.shown.clear();  // the counter's first use warns
    FillOptions renewal;
    renewal.selection = Selection::Renewal;
    // The w.e.f. date is blank here too, which proves that the period is checked first.
    EXPECT_EQ(fill(renewal), "renewfrom");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Renewal From and To Date Should Not be Blank"});
    EXPECT_EQ(fill({}), "dt");
    // This text is a note and not a message box, so it is missing from the messages compared at
    // the end.
    EXPECT_EQ(fx.prompter.notes.back(), " Please enter Interest changes wef. date ");
    rec.header().set("dt", d(2026, 6, 1));
    EXPECT_EQ(fill({}), "accode");
    // No account has this number, while the borrowing head below exists but is neither a loan nor
    // a deposit head.
    rec.header().set("accode", int64_t(987654));
    EXPECT_EQ(fill({}), "accode");
    rec.header().set("accode", kBorrowingHead);
    EXPECT_EQ(fill({}), "accode");
    rec.header().set("accode", kSuretyHead);
    FillOptions fixed;
    fixed.choice = RateChoice::Fixed;
    EXPECT_EQ(fill(fixed), "fixed");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Please select A/c Head  ",
                              " invalid a/c head selected A/c Head ! Retry  ",
                              " a/c head not belongs to loan/delposit ! Retry ",
                              " Please fullfill the requirements then click Autofill"}));
    // The refused fills added nothing; the blank row of the new amendment is still there.
    EXPECT_EQ(listed(), std::vector<std::string>{"blank"});
}

TEST_F(Fill, RateChoices)
{
    start(kSuretyHead, d(2026, 6, 1));
    // An earlier amendment of 3001's normal rate, and one on the w.e.f. date (not earlier).
    amendment(50, 3001, 0, d(2026, 5, 15), "12.500");
    // If the date test took in the w.e.f. day, Current would list 20.000 for 3001 instead of
    // 12.500.
    amendment(51, 3001, 0, d(2026, 6, 1), "20.000");
    // Of the penal type, so the cases of the normal type must not pick it up.
    amendment(52, 3001, 1, d(2026, 5, 15), "3.000");
    struct Case {
        const char* what;
        FillOptions o;
        std::vector<std::string> rows;
    };
    FillOptions none, current, fixed, add, reduce, zero;
    current.choice = RateChoice::Current;
    fixed.choice = RateChoice::Fixed;
    fixed.fixed = money("10.250");
    add.choice = RateChoice::Add;
    add.add = money("0.500");
    reduce.choice = RateChoice::Reduce;
    reduce.reduce = money("11.500");
    zero.choice = RateChoice::Zero;
    // Add and Reduce start from the amended 12.500 for 3001, giving 13.000 and 1.000, and from the
    // loan's own 11.000 for 3002. There the reduction of 11.500 would go below zero and is held at
    // 0.000.
    const Case cases[] = {
        {"own rates", none,
         {"3001|2026-06-01|12.000", "3002|2026-06-01|11.000", "3003|2026-06-01|0.000"}},
        {"current", current,
         {"3001|2026-06-01|12.500", "3002|2026-06-01|11.000", "3003|2026-06-01|0.000"}},
        {"fixed", fixed,
         {"3001|2026-06-01|10.250", "3002|2026-06-01|10.250", "3003|2026-06-01|10.250"}},
        {"add", add,
         {"3001|2026-06-01|13.000", "3002|2026-06-01|11.500", "3003|2026-06-01|0.500"}},
        {"reduce, never below 0", reduce,
         {"3001|2026-06-01|1.000", "3002|2026-06-01|0.000", "3003|2026-06-01|0.000"}},
        {"zero", zero,
         {"3001|2026-06-01|0.000", "3002|2026-06-01|0.000", "3003|2026-06-01|0.000"}},
    };
    // Each fill empties the list first, so the cases do not build on one another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fill(c.o), "");
        EXPECT_EQ(listed(), c.rows);
    }
    // The penal type reads the penal rates.
    rec.setType(1);
    EXPECT_EQ(fill(current), "");
    // 3001 takes the penal amendment of 3.000 over the 2.000 of its loan. 3002 was given no penal
    // rate and shows 0.000.
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"3001|2026-06-01|3.000", "3002|2026-06-01|0.000",
                                        "3003|2026-06-01|0.000"}));
}

TEST_F(Fill, DepositHeadAndSelections)
{
    start(kFixedHead, d(2026, 6, 1));
    // With no choice and no selection, the deposit's own rate is listed on the w.e.f. date.
    EXPECT_EQ(fill({}), "");
    EXPECT_EQ(listed(), std::vector<std::string>{"3010|2026-06-01|8.000"});

    // The listed deposit does not lie under the surety head, so the change of head asks before
    // emptying the list.
    fx.prompter.answers = {mb::ResultYes};
    ASSERT_TRUE(rec.changeHead(kSuretyHead));
    // Issue dates plus 30 days between 05/05 and 15/05: 3001 (10/04 + 30 = 10/05) alone;
    // the closed account never.
    FillOptions issue;
    issue.selection = Selection::IssueDate;
    // 3002, issued 01/05, comes to 31/05 and falls outside the period.
    issue.issueDays = 30;
    issue.issueFrom = d(2026, 5, 5);
    issue.issueTo = d(2026, 5, 15);
    EXPECT_EQ(fill(issue), "");
    EXPECT_EQ(listed(), std::vector<std::string>{"3001|2026-04-10|12.000"});
    // Without a start date no account passes. The fill still succeeds, and the blank row is what
    // remains.
    issue.issueFrom = Date();
    EXPECT_EQ(fill(issue), "");
    EXPECT_EQ(listed(), std::vector<std::string>{"blank"});

    // Limits renewed in the period: one row per renewal, on its date.
    limit(3001, d(2026, 4, 10), "50000.00", d(2027, 4, 9));
    limit(3001, d(2026, 5, 20), "60000.00", d(2027, 5, 19));
    // After the end of the period, so 3002 gets no row.
    limit(3002, d(2026, 7, 1), "50000.00", d(2027, 6, 30));
    rec.header().set("renewfrom", d(2026, 4, 1));
    rec.header().set("renewto", d(2026, 6, 30));
    FillOptions renewal;
    renewal.selection = Selection::Renewal;
    EXPECT_EQ(fill(renewal), "");
    // 3001 is listed twice, each time on the date of a renewal and not on the w.e.f. date.
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"3001|2026-04-10|12.000", "3001|2026-05-20|12.000"}));
}

TEST_F(Fill, OverdueAndRegularAccountsByTheEngine)
{
    // 3001 and 3002 each owe an instalment of 1,000 on 01/06; 3002 pays it on 01/06.
    issue(3001, d(2026, 4, 10), "10000.00");
    issue(3002, d(2026, 5, 1), "10000.00");
    instalment(1, kSuretyHead, 3001, d(2026, 6, 1), "1000.00");
    instalment(1, kSuretyHead, 3002, d(2026, 6, 1), "1000.00");
    // This earlier instalment makes 3002 overdue on 31/05, the day before w.e.f., which the
    // regular selection requires.
    instalment(1, kSuretyHead, 3002, d(2026, 5, 15), "1000.00");
    // Pays both instalments of 1,000 at once, so nothing is overdue on 01/06 and the day has a
    // credit.
    repay(3002, d(2026, 6, 1), "2000.00");
    start(kSuretyHead, d(2026, 6, 1));
    FillOptions od;
    od.selection = Selection::OdRegular;
    // Overdue from 01/06 as on 02/06: 3001 alone.
    const auto asOn = run(kSuretyHead, d(2026, 6, 2));
    EXPECT_EQ(lf(asOn, 3001, {"oddt"})[0], "oddt=2026-06-01");
    EXPECT_EQ(fill(od), "");
    EXPECT_EQ(listed(), std::vector<std::string>{"3001|2026-06-01|12.000"});
    // Regular: credited on 01/06, overdue the day before and none on it: 3002.
    od.overdue = false;
    // 3001 drops out because it has no credit on 01/06.
    EXPECT_EQ(fill(od), "");
    EXPECT_EQ(listed(), std::vector<std::string>{"3002|2026-06-01|11.000"});
}
