// The commands of the schedule dialogs apart from their widgets: the defaults they start with,
// the steps of leaving a field, the checks of a generation with their notices and focus, the
// EMI question, the removal commands, `emishdl` and the disbursement list.
#include "ScheduleFixture.h"
#include "settings/Settings.h"
#include "schedules/Disbursements.h"
#include "schedules/EmiEntry.h"
#include "schedules/FlatEntry.h"
#include "schedules/InstalmentEntry.h"
#include "schedules/LimitEntry.h"
#include "schedules/ScheduleButtons.h"
#include "schedules/ScheduleRows.h"

using namespace vemora;
using namespace vemora::schedules;
using namespace vemora::schedules::test;

namespace {

// Runs the commands on the buffers of the surety loan, opened for editing, with no widget between.
// Entry objects made in one test share those buffers, so what one writes to the header or the
// loan's terms is seen by the next.
struct Entries : ScheduleBooks {
    Entries() { edit(kLoan); }
    // The appended row becomes the current one, which is why the two sets need no row number. An
    // empty date is allowed and makes a row without a due date.
    void addRow(const char* alias, Date dt, const char* dr)
    {
        auto& b = buffer(alias);
        b.appendBlank();
        b.set("dt", dt);
        b.set("dr", money(dr));
    }
    // A product's terms sit in the loan table under the code of the account head, beside the rows
    // of the accounts themselves.
    void product(int single, int period, int64_t unit)
    {
        insert("loan", {{"accode", kSuretyHead}, {"singlersdl", single}, {"lnprd", period},
                        {"lnprdid", unit}});
    }
};

}  // namespace

TEST_F(Entries, InstalmentDialogStartsFromTheSanction)
{
    {
        // View mode comes first, while the header is untouched, because the edit-mode open below
        // writes the sanctioned amount into it.
        InstalmentEntry view(ws, false);
        view.open();
        EXPECT_TRUE(buffer(kHeader).get("bal").toDecimal().isZero());  // view mode: nothing
    }
    InstalmentEntry e(ws, true);
    e.open();
    EXPECT_EQ(e.total(), money("100000"));
    EXPECT_TRUE(e.date("firstdt").isEmpty());
    EXPECT_TRUE(e.number("first").isZero());
    EXPECT_EQ(e.inputs().get(0, "unit").toInt(), kUnitYear);
    // rows with amounts: the total stays the header's
    buffer(kHeader).set(0, "bal", money("4000"));
    // Once a row with an amount exists, opening no longer puts the sanctioned 100000 over the
    // 4000.
    addRow(kRows, d(2026, 9, 1), "4000");
    InstalmentEntry again(ws, true);
    again.open();
    EXPECT_EQ(again.total(), money("4000"));
}

// With the single-instalment flag, opening proposes one payment of the whole sum, due one product
// period after the start date. Eighteen months from 01/05/2026 is 01/11/2027, and 90 days is
// 30/07/2026.
TEST_F(Entries, SingleInstalmentProducts)
{
    // Issue date 01/05/2026 (instalment dialog), sanction date 20/04/2026 (EMI dialog).
    struct Case {
        int period;
        int64_t unit;
        Date instalmentDue, emiDue;
    } cases[] = {
        {2, kUnitYear, d(2028, 5, 1), d(2028, 4, 20)},
        {0, 0, d(2027, 5, 1), d(2027, 4, 20)},  // 0 reads as 1 year
        {18, kUnitMonth, d(2027, 11, 1), d(2027, 10, 20)},
        {90, kUnitDay, d(2026, 7, 30), Date()},  // days give the EMI dialog no default
    };
    for (const auto& c : cases) {
        // The product row of the case before goes first, so that the head has just one set of
        // terms.
        s.year().execute("DELETE FROM loan WHERE accode = ?", {kSuretyHead});
        product(1, c.period, c.unit);
        buffer(kRows).clear();
        InstalmentEntry e(ws, true);
        e.open();
        EXPECT_EQ(e.date("firstdt"), c.instalmentDue) << c.period << " " << c.unit;
        EXPECT_EQ(e.number("first"), money("100000"));
        EmiEntry emi(ws, true);
        emi.open();
        EXPECT_EQ(emi.date("firstdt"), c.emiDue) << c.period << " " << c.unit;
    }
}

// Leaving a field adjusts its neighbours: the first instalment is held to the total, and a blank
// instalment amount is filled from the first unless the first already covers the total.
TEST_F(Entries, InstalmentFieldsLeft)
{
    InstalmentEntry e(ws, true);
    e.open();  // total 100,000
    e.leaveTotal();
    EXPECT_EQ(e.number("first"), money("100000"));  // 0 becomes the total
    EXPECT_FALSE(e.intervalEnterable());
    e.set("first", money("150000"));
    e.leaveFirst();
    EXPECT_EQ(e.number("first"), money("100000"));
    EXPECT_TRUE(e.number("instamt").isZero());  // the first is the total: nothing more
    e.set("first", money("10000"));
    e.leaveFirst();
    EXPECT_EQ(e.number("instamt"), money("10000"));
    EXPECT_TRUE(e.intervalEnterable());
    e.set("first", money("12000"));
    e.leaveFirst();
    EXPECT_EQ(e.number("instamt"), money("10000"));  // an instalment typed stays
    // The total drops below the 12000 entered as the first, so leaving it brings the first down to
    // 11000.
    buffer(kHeader).set(0, "bal", money("11000"));
    e.leaveTotal();
    EXPECT_EQ(e.number("first"), money("11000"));
    e.leaveFirstDate();
    EXPECT_EQ(noted(), "Date should not be blank");
    InstalmentEntry view(ws, false);
    EXPECT_FALSE(view.intervalEnterable());
}

// Each case spoils one input and keeps the others filled, so the notice and the field name
// returned for the focus belong to that input. A total of 0.99 is refused like a blank one.
TEST_F(Entries, InstalmentChecksInOrder)
{
    struct Case {
        const char *total, *first, *instamt;
        Date firstdt;
        int64_t unit;
        const char *notice, *focus;
    } cases[] = {
        {"0.99", "1000", "1000", d(2026, 6, 1), kUnitMonth,
         " Tot. Amt for the current repayment shedule is not found ! retry ", "bal"},
        {"5000", "0", "1000", d(2026, 6, 1), kUnitMonth,
         "First installment Amt. found blank ! Retry", "first"},
        {"5000", "1000", "1000", Date(), kUnitMonth,
         "Repayment starting date for the dispursment is found blank ! Retry ", "firstdt"},
        {"5000", "1000", "0", d(2026, 6, 1), kUnitMonth, " Installment Amt. found blank ! Retry ",
         "instamt"},
        {"5000", "1000", "1000", d(2026, 6, 1), 0,
         " Repayment installment intervals found blank ! Retry ", "unit"},
    };
    for (const auto& c : cases) {
        InstalmentEntry e(ws, true);
        // Opening writes its defaults into the header and the inputs, so the values of the case
        // are set after it.
        e.open();
        buffer(kHeader).set(0, "bal", money(c.total));
        e.set("first", money(c.first));
        e.set("instamt", money(c.instamt));
        e.set("firstdt", c.firstdt);
        e.set("unit", c.unit);
        addRow(kRows, d(2026, 5, 1), "700");  // untouched by a refused generation
        EXPECT_EQ(e.generate(), c.focus);
        EXPECT_EQ(noted(), c.notice);
        // A refusal comes before the old rows are touched: the row of 700 is still there.
        EXPECT_EQ(buffer(kRows).rowCount(), 1);
        buffer(kRows).clear();
    }
    // The refusals went out as notes; no message box was raised.
    EXPECT_TRUE(fx.prompter.shown.empty());
    // a first instalment of the whole total needs neither instalment nor interval
    InstalmentEntry whole(ws, true);
    whole.open();
    // With the first equal to the total of 100000 nothing is left to spread, so a unit of 0
    // passes.
    whole.set("first", money("100000"));
    whole.set("firstdt", d(2026, 6, 1));
    whole.set("unit", 0);
    EXPECT_EQ(whole.generate(), kFocusClose);
    EXPECT_EQ(rowsOf(buffer(kRows)), std::vector<std::string>{"2026-06-01|100000.00"});
    // A generated row carries link 3 and the header's lp, which ties it to its schedule.
    EXPECT_EQ(buffer(kRows).get(0, "elink").toInt(), 3);
    EXPECT_EQ(buffer(kRows).get(0, "lp").toInt(), buffer(kHeader).get(0, "lp").toInt());
}

// The total of 10000.50 is cut into steps of 1000 a month from 30 May. Ten rows take 10000, the
// last falling on 28 February because that month has no 30th.
TEST_F(Entries, InstalmentGeneration)
{
    InstalmentEntry e(ws, true);
    e.open();
    buffer(kHeader).set(0, "bal", money("10000.50"));
    e.set("first", money("1000"));
    e.set("instamt", money("1000"));
    e.set("firstdt", d(2026, 5, 30));
    e.set("unit", kUnitMonth);
    // rows without an amount or a date go without a question; the count 0 becomes 1
    addRow(kRows, d(2026, 5, 1), "0");
    addRow(kRows, Date(), "300");
    EXPECT_EQ(e.generate(), kFocusClose);
    EXPECT_TRUE(fx.prompter.shown.empty());
    EXPECT_EQ(e.whole("intcount"), 1);
    auto rows = rowsOf(buffer(kRows));
    ASSERT_EQ(rows.size(), 10u);  // the 0.50 left gets no row
    EXPECT_EQ(rows[0], "2026-05-30|1000.00");
    EXPECT_EQ(rows[1], "2026-06-30|1000.00");
    EXPECT_EQ(rows[8], "2027-01-30|1000.00");
    EXPECT_EQ(rows[9], "2027-02-28|1000.00");
    EXPECT_EQ(scheduleTotal(buffer(kRows)), money("10000"));
    // too small an instalment: stopped at the limit with the warning, focus on the first
    buffer(kHeader).set(0, "bal", money("5000"));
    // 5000 in daily steps of 1 would need 5000 rows, more than kPeriodLimit allows. The rows made
    // up to the limit stay in the buffer.
    e.set("first", money("1"));
    e.set("instamt", money("1"));
    e.set("unit", kUnitDay);
    // Ten rows with dates and amounts are in hand now, so this time the replacement is asked about
    // and needs a Yes.
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_EQ(e.generate(), "first");
    EXPECT_EQ(buffer(kRows).rowCount(), kPeriodLimit);
    EXPECT_EQ(said(), kInstalmentLimitWarning);
    EXPECT_EQ(fx.prompter.shown.back().type, 0);
    EXPECT_EQ(fx.prompter.shown.back().title, s.caption());  // the main window's
}

// 100000 at 12 % over 12 months gives an EMI of 8885. Leaving a term compares that with the EMI in
// the loan's terms and asks before replacing one that is further off than a rupee.
TEST_F(Entries, EmiCalculationAndItsQuestion)
{
    EmiEntry e(ws, true);
    e.open();
    e.set("count", 12);
    auto& loan = buffer(kLoanTerms);
    // a present EMI within a rupee of the new one stays without a question
    loan.set("emiamt", money("8884"));
    e.leaveEmiTerm();
    EXPECT_EQ(e.emi(), money("8884"));
    EXPECT_TRUE(fx.prompter.shown.empty());
    loan.set("emiamt", money("9000.40"));
    fx.prompter.answers = {mb::ResultNo};
    e.leaveEmiTerm();
    // The question shows whole rupees: 9000.40 appears as 9000.
    EXPECT_EQ(said(), "Shall I Replace Present EMI 9000 with 8885 ? ");
    // The second button is the default, so Enter alone keeps the present EMI.
    EXPECT_EQ(fx.prompter.shown.back().type, mb::YesNo | mb::Default2);
    EXPECT_EQ(fx.prompter.shown.back().title, "Message...");
    // The No leaves the stored value with its paise, not the rounded figure of the question.
    EXPECT_EQ(e.emi(), money("9000.40"));
    fx.prompter.answers = {mb::ResultYes};
    e.leaveEmiTerm();
    EXPECT_EQ(e.emi(), money("8885"));
    // a term of 0: nothing happens; in view mode leaving works nothing out
    e.set("count", 0);
    loan.set("emiamt", Decimal());
    e.leaveEmiTerm();
    EXPECT_TRUE(e.emi().isZero());
    // This object is not opened, so count and rate are given by hand, enough for a calculation if
    // the mode allowed one. A result would show in the loan's terms, which e reads too.
    EmiEntry view(ws, false);
    view.set("count", 12);
    view.set("intrate", money("12"));
    view.leaveEmiTerm();
    EXPECT_TRUE(e.emi().isZero());
    e.leaveFirstDate();
    EXPECT_EQ(noted(), "First Installment start date should not be blank");
    e.set("issuedt", Date());
    e.leaveIssueDate();
    EXPECT_EQ(noted(), "Issue date should not be blank");
}

// The first four cases spoil one input; the last has a count of 0, from which no EMI can be worked
// out. The cases share the loan's terms, so the EMI found blank in the last one also shows that
// the earlier refusals stored none.
TEST_F(Entries, EmiChecksInOrder)
{
    struct Case {
        const char* total;
        Date issuedt;
        const char* rate;
        Date firstdt;
        int count;
        const char *notice, *focus;
    } cases[] = {
        {"0", d(2026, 5, 1), "12", d(2026, 6, 1), 12,
         " Tot. Amt for the current repayment shedule is not found ! retry ", "bal"},
        {"100000", Date(), "12", d(2026, 6, 1), 12, " Issue date should not be blank ",
         "issuedt"},
        {"100000", d(2026, 5, 1), "0", d(2026, 6, 1), 12, "Interest rate found blank ! Retry",
         "intrate"},
        {"100000", d(2026, 5, 1), "12", Date(), 12,
         "Repayment starting date for the dispursment is found blank ! Retry ", "firstdt"},
        {"100000", d(2026, 5, 1), "12", d(2026, 6, 1), 0, " EMI found balnk ", kFocusStays},
    };
    for (const auto& c : cases) {
        EmiEntry e(ws, true);
        e.open();
        buffer(kHeader).set(0, "bal", money(c.total));
        e.set("issuedt", c.issuedt);
        e.set("intrate", money(c.rate));
        e.set("firstdt", c.firstdt);
        e.set("count", c.count);
        EXPECT_EQ(e.generate(), c.focus);
        EXPECT_EQ(noted(), c.notice);
        EXPECT_TRUE(buffer(kRows).empty());
    }
    // an EMI of 0 is worked out first
    EmiEntry e(ws, true);
    e.open();
    e.set("count", 12);
    e.set("firstdt", d(2026, 6, 1));
    // No field was left beforehand, so generate works the EMI out itself, stores 8885 and goes on.
    // Thirteen rows come out, the last carrying what twelve payments left.
    EXPECT_EQ(e.generate(), kFocusClose);
    EXPECT_EQ(e.emi(), money("8885"));
    EXPECT_EQ(buffer(kRows).rowCount(), 13);
    EXPECT_EQ(scheduleTotal(buffer(kRows)), money("100000"));
    // one that can never reduce the balance: the warning, focus on the total
    buffer(kLoanTerms).set("emiamt", money("900"));
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_EQ(e.generate(), "bal");
    EXPECT_TRUE(buffer(kRows).empty());
    EXPECT_EQ(said(), kEmiLimitWarning);
}

TEST_F(Entries, EmishdlForOtherCallers)
{
    // The opening-balance entry calls it with its own rows.
    forms::EditBuffer target("vopshdl", *cat.table("voucher"));
    EXPECT_TRUE(emishdl(s, target, money("100000"), d(2024, 1, 1), money("12"), d(2024, 2, 1),
                        money("8885"), 95));
    EXPECT_EQ(target.rowCount(), 13);
    // Interest for 31 days at 12 % is about 1019, which leaves 7866 of the 8885 for the loan.
    EXPECT_EQ(target.get(0, "dr").toDecimal(), money("7866"));
    // The last argument is the lp that the rows receive, 95 here, down to the thirteenth.
    EXPECT_EQ(target.get(12, "lp").toInt(), 95);
    EXPECT_EQ(target.get(12, "elink").toInt(), 3);
    EXPECT_TRUE(fx.prompter.notes.empty());
    // an empty argument is a failure, told, and adds nothing
    EXPECT_FALSE(emishdl(s, target, money("100000"), Date(), money("12"), d(2024, 2, 1),
                         money("8885"), 95));
    EXPECT_EQ(noted(), kEmiInvalid);
    // An lp of 0 counts as an empty argument too, and the thirteen rows from before stay as they
    // were.
    EXPECT_FALSE(emishdl(s, target, money("100000"), d(2024, 1, 1), money("12"), d(2024, 2, 1),
                         money("8885"), 0));
    EXPECT_EQ(target.rowCount(), 13);
}

TEST_F(Entries, EmishdlAtThePeriodLimit)
{
    // At 0.0001 % a month's interest rounds to nothing, so an EMI of 1 repays a rupee a month.
    forms::EditBuffer exact("vopshdl", *cat.table("voucher"));
    EXPECT_TRUE(emishdl(s, exact, money("1000"), d(2024, 1, 1), money("0.0001"), d(2024, 2, 1),
                        money("1"), 95));
    // 1000 rupees take exactly 1000 periods, so finishing on the last permitted one is still a
    // success.
    EXPECT_EQ(exact.rowCount(), 1000);
    // Row 999 lies 999 months, or 83 years and 3 months, after 01/02/2024.
    EXPECT_EQ(exact.get(999, "dt").toDate(), d(2107, 5, 1));
    EXPECT_TRUE(fx.prompter.shown.empty());
    // one rupee more stops after the 1000th period, with the warning and no further row
    forms::EditBuffer over("vopshdl", *cat.table("voucher"));
    EXPECT_FALSE(emishdl(s, over, money("1001"), d(2024, 1, 1), money("0.0001"), d(2024, 2, 1),
                         money("1"), 95));
    // Unlike an EMI below the interest, which gives no rows, this one leaves its 1000 rows in the
    // buffer, with one rupee unpaid.
    EXPECT_EQ(over.rowCount(), 1000);
    EXPECT_EQ(scheduleTotal(over), money("1000"));
    EXPECT_EQ(said(), kEmiLimitWarning);
}

TEST_F(Entries, RemovalCommands)
{
    // Puts the list back to June, July and August at 1000 apiece, whatever the part before has
    // left in it.
    auto three = [&] {
        removeAll(buffer(kRows));
        addRow(kRows, d(2026, 6, 1), "1000");
        addRow(kRows, d(2026, 7, 1), "1000");
        addRow(kRows, d(2026, 8, 1), "1000");
    };
    three();
    // keep 1,500: the first row is emptied, the second becomes 500, the third stays
    fx.prompter.inputs = {Value(money("1500"))};
    keepBalance(s, buffer(kRows));
    ASSERT_EQ(fx.prompter.asked.size(), 1u);
    // The sum of the rows, 3 times 1000, is offered as the starting answer.
    EXPECT_EQ(fx.prompter.asked[0].initial.toDecimal(), money("3000"));
    EXPECT_EQ(fx.prompter.asked[0].caption,
              " Remove all Shedule other than last shedules for the Amt ");
    EXPECT_EQ(fx.prompter.asked[0].remark, "This is used to Remove all unwanted repayment "
                                           "shedule(FIFO order) other than said balance amt ");
    // An emptied row stays in the buffer but loses its date along with its amount.
    EXPECT_EQ(rowsOf(buffer(kRows)), (std::vector<std::string>{"|0.00", "2026-07-01|500.00",
                                                               "2026-08-01|1000.00"}));
    // 0, or an amount not below the sum, changes nothing
    for (const char* answer : {"0", "1500", "2000"}) {
        // The sum is 1500 by now, so 1500 and 2000 leave nothing to cut, and 0 is taken as no
        // answer.
        fx.prompter.inputs = {Value(money(answer))};
        keepBalance(s, buffer(kRows));
        EXPECT_EQ(scheduleTotal(buffer(kRows)), money("1500")) << answer;
    }
    // up to a date: asked, confirmed, and rows without a date go too
    fx.prompter.inputs = {Value(d(2026, 7, 1))};
    // The refusal comes first: with a No the three rows stay, so the same question can be put
    // again below.
    fx.prompter.answers = {mb::ResultNo};
    removeUpToDate(s, buffer(kRows));
    EXPECT_EQ(fx.prompter.asked.back().caption, " Remove all Shedule for the dt. <= ");
    EXPECT_TRUE(fx.prompter.asked.back().initial.toDate().isEmpty());
    EXPECT_EQ(said(), " Shall I remove all repayment shedule records for dt<=01/07/2026 ? ");
    EXPECT_EQ(buffer(kRows).rowCount(), 3);
    fx.prompter.inputs = {Value(d(2026, 7, 1))};
    fx.prompter.answers = {mb::ResultYes};
    removeUpToDate(s, buffer(kRows));
    // The Yes takes the undated row and July, whose date equals the limit; August is later and
    // stays.
    EXPECT_EQ(rowsOf(buffer(kRows)), std::vector<std::string>{"2026-08-01|1000.00"});
    // No reply is queued for the next call, so the count of messages must stay the same.
    const size_t asked = fx.prompter.shown.size();
    removeUpToDate(s, buffer(kRows));  // no date given: no question
    EXPECT_EQ(fx.prompter.shown.size(), asked);
    three();
    removeAll(buffer(kRows));
    EXPECT_TRUE(buffer(kRows).empty());
}

// Each case spoils one input. In the third, years, months and days are all 0; in the last, a
// single day is enough to pass that check, and the missing count stops it.
TEST_F(Entries, FlatChecksInOrder)
{
    struct Case {
        const char* instint;
        Date firstdt;
        int yy, mm, dd, count;
        const char *notice, *focus;
    } cases[] = {
        {"0.99", d(2026, 6, 30), 0, 1, 0, 5, "  Monthly Instalment  shedule is not found ! retry ",
         "instint"},
        {"100", Date(), 0, 1, 0, 5, "First installment Date. found blank ! Retry", "firstdt"},
        {"100", d(2026, 6, 30), 0, 0, 0, 5, "Interwal Period should not be blank ! Retry", "mm"},
        {"100", d(2026, 6, 30), 0, 0, 1, 0, "No of Instalment Should not be blank ! Retry",
         "count"},
    };
    for (const auto& c : cases) {
        FlatEntry e(ws, true);
        e.set("instint", money(c.instint));
        e.set("firstdt", c.firstdt);
        e.set("yy", c.yy);
        e.set("mm", c.mm);
        e.set("dd", c.dd);
        e.set("count", c.count);
        EXPECT_EQ(e.generate(), c.focus);
        EXPECT_EQ(noted(), c.notice);
    }
    // A new entry starts with years and months at 0, so the 15 days alone make the interval:
    // 30/06/2026, then 15/07/2026.
    FlatEntry e(ws, true);
    e.set("instint", money("100"));
    e.set("firstdt", d(2026, 6, 30));
    e.set("dd", 15);
    e.set("count", 2);
    addRow(kFlatRows, d(2026, 6, 1), "75");
    // The No keeps the row of 75 and puts the new ones after it, in contrast to the Yes further
    // down, which clears the list.
    fx.prompter.answers = {mb::ResultNo};
    EXPECT_EQ(e.generate(), kFocusClose);
    EXPECT_EQ(said().substr(0, 50), " Some records already posted to Interest  shedle !");
    EXPECT_EQ(rowsOf(buffer(kFlatRows)),
              (std::vector<std::string>{"2026-06-01|75.00", "2026-06-30|100.00",
                                        "2026-07-15|100.00"}));
    auto& flat = buffer(kFlatRows);
    // Generated flat rows carry link 1 and type 102, with the account and its head taken from the
    // loan that is open.
    EXPECT_EQ(flat.get(1, "elink").toInt(), 1);
    EXPECT_EQ(flat.get(1, "vctype").toInt(), 102);
    EXPECT_EQ(flat.get(1, "acno").toInt(), kLoan);
    EXPECT_EQ(flat.get(1, "achead").toInt(), kSuretyHead);
    e.set("count", 1001);
    // The three rows in hand go with the Yes, so 1001 counts the new ones alone.
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_EQ(e.generate(), kFocusStays);  // more than the limit: made, but no move to Close
    EXPECT_EQ(flat.rowCount(), 1001);
}

// Filling needs edit mode, exactly one row with its date and amount blank, and a sanction date in
// the loan's terms. The steps below take these conditions away in turn and look at whether sancdt
// stays empty.
TEST_F(Entries, LimitRowFilledOnlyWhenSingleAndBlank)
{
    edit(kCredit);
    auto& rows = buffer(kLimitRows);
    const Date march31 = d(2000, 3, 31);
    openLimitSchedule(ws, true, march31);  // an empty view stays empty
    EXPECT_TRUE(rows.empty());
    rows.appendBlank();
    openLimitSchedule(ws, false, march31);  // view mode
    EXPECT_TRUE(rows.get(0, "sancdt").toDate().isEmpty());
    rows.set(0, "bmrno", "B-1");  // the BMR fields do not count
    // Here the conditions hold, so the date 15/06/2026 and the amount 50000 come over from the
    // loan's terms.
    openLimitSchedule(ws, true, Date());
    EXPECT_EQ(rows.get(0, "sancdt").toDate(), d(2026, 6, 15));
    EXPECT_EQ(rows.get(0, "amt").toDecimal(), money("50000"));
    EXPECT_TRUE(rows.get(0, "duedt").toDate().isEmpty());  // no default: the clerk types it
    rows.clear();
    rows.appendBlank();
    // An amount typed by the clerk makes the row no longer blank, and the date is then not filled
    // either.
    rows.set(0, "amt", money("10"));
    openLimitSchedule(ws, true, march31);
    EXPECT_TRUE(rows.get(0, "sancdt").toDate().isEmpty());
    // The amount is blanked again, so the second row is the one reason left for not filling.
    rows.set(0, "amt", Decimal());
    rows.appendBlank();
    openLimitSchedule(ws, true, march31);  // two rows
    EXPECT_TRUE(rows.get(0, "sancdt").toDate().isEmpty());
    // Back to a single blank row, so that just the missing sanction date stands in the way.
    rows.removeRow(1);
    buffer(kLoanTerms).set("sancdt", Date());
    openLimitSchedule(ws, true, march31);  // no sanction date
    EXPECT_TRUE(rows.get(0, "sancdt").toDate().isEmpty());
}

// The list takes the debits of the loan head for the account. The credit of 500 stays out, as do
// the cash lines that disburse adds, which name no account.
TEST_F(Entries, Disbursements)
{
    disburse(50, kLoan, kSuretyHead, d(2026, 5, 1), "60000.40");
    disburse(51, kLoan, kSuretyHead, d(2026, 6, 1), "39999.20");
    insert("voucher", {{"lp", 52}, {"id", 1}, {"dt", d(2026, 7, 1)}, {"accode", kSuretyHead},
                       {"achead", kSuretyHead}, {"acno", kLoan}, {"cr", money("500")}});
    auto list = disbursements(s, kLoan);
    ASSERT_EQ(list.rows.rowCount(), 2);
    EXPECT_EQ(list.rows.at(0, "dt").toDate(), d(2026, 5, 1));
    EXPECT_EQ(list.rows.at(1, "dr").toDecimal(), money("39999.20"));
    // 60000.40 and 39999.20 make 99999.60; the total keeps its paise here, while the dialog's
    // label rounds it.
    EXPECT_EQ(list.total, money("99999.60"));
    // An account without vouchers gives an empty list, not an error.
    EXPECT_EQ(disbursements(s, 9999).rows.rowCount(), 0);
}

// Needs no fixture, as the choice rests on the three arguments alone. Kinds 319 and 326 go by the
// limits setting whatever the EMI flag says, while 324 goes by the EMI flag whatever the limits
// setting says. The instalment and EMI dialogs share one view.
TEST(ScheduleButtons, RepaymentDialogByKindSettingAndEmi)
{
    struct Case {
        int64_t kind;
        bool limits, emi;
        RepaymentDialog dialog;
        const char* view;
    } cases[] = {
        {319, true, false, RepaymentDialog::Limits, "vrepayccl"},
        {326, true, true, RepaymentDialog::Limits, "vrepayccl"},
        {319, false, false, RepaymentDialog::Instalments, "vrepayac"},
        {326, false, true, RepaymentDialog::Instalments, "vrepayac"},
        {324, true, true, RepaymentDialog::Emi, "vrepayac"},
        {324, false, true, RepaymentDialog::Emi, "vrepayac"},
        {324, true, false, RepaymentDialog::Instalments, "vrepayac"},
        {320, false, false, RepaymentDialog::Instalments, "vrepayac"},
    };
    for (const auto& c : cases) {
        // This d hides the date helper of the same name inside the loop.
        RepaymentDialog d = repaymentDialogFor(c.kind, c.limits, c.emi);
        EXPECT_EQ(d, c.dialog) << c.kind << c.limits << c.emi;
        EXPECT_STREQ(repaymentView(d), c.view);
    }
}

TEST_F(Entries, RepaymentButtonOfTheAccount)
{
    EXPECT_EQ(repaymentDialogFor(ws), RepaymentDialog::Emi);  // the loan's emi is 1
    EXPECT_FALSE(repaymentBold(ws, RepaymentDialog::Emi));
    addRow(kRows, Date(), "500");  // no due date: not bold
    EXPECT_FALSE(repaymentBold(ws, RepaymentDialog::Emi));
    addRow(kRows, d(2026, 6, 1), "500");
    EXPECT_TRUE(repaymentBold(ws, RepaymentDialog::Emi));
    // The flat-interest button goes by its own rows, so a dated repayment row does not make it
    // bold.
    EXPECT_FALSE(flatBold(ws));
    edit(kCredit);
    // Without the setting the MKCC account gets the instalment dialog; its loan row was inserted
    // with no EMI flag.
    EXPECT_EQ(repaymentDialogFor(ws), RepaymentDialog::Instalments);
    // A stored setting changes the choice at once, without the account being opened again.
    storeSetting(s, kLimitScheduleSetting, 'N', Value(1));
    EXPECT_EQ(repaymentDialogFor(ws), RepaymentDialog::Limits);
    // no row of setting 1637: an empty default; CCL reads 1638
    EXPECT_TRUE(limitDefaultDue(s, kMkcc).isEmpty());
    // The two kinds read separate settings, and the different dates show that neither gets the
    // other's.
    storeSetting(s, kMkccDueSetting, 'D', Value(d(2000, 3, 31)));
    storeSetting(s, kCclDueSetting, 'D', Value(d(2000, 6, 30)));
    EXPECT_EQ(limitDefaultDue(s, kMkcc), d(2000, 3, 31));
    EXPECT_EQ(limitDefaultDue(s, kCcl), d(2000, 6, 30));
    // A kind that is neither has no default due date, even with both settings stored.
    EXPECT_TRUE(limitDefaultDue(s, 324).isEmpty());
}
