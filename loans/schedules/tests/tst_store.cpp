// Schedules generated in the loan master's workspace, saved with the account under one header
// in one transaction, and read back by the status engine as the instalments falling due, the
// flat interest charged and the limit periods.
#include "ScheduleFixture.h"
#include "schedules/EmiEntry.h"
#include "schedules/FlatEntry.h"
#include "schedules/Generated.h"
#include "schedules/InstalmentEntry.h"
#include "schedules/LimitEntry.h"
#include "schedules/ScheduleRows.h"
#include "status/Status.h"

using namespace vemora;
using namespace vemora::schedules;
using namespace vemora::schedules::test;

namespace {

// The helpers the tests share. A test edits an account in the workspace, fills or generates rows,
// saves, and then checks the year database directly or through the status engine. Stored amounts
// are whole paise, while buffers and engine results hold decimals, so the same sum appears as
// 888500 in one check and 8885.00 in another.
struct Store : ScheduleBooks {
    status::StatusResult run(int64_t code, Date asOn)
    {
        status::StatusParams p;
        p.paccode = code;
        p.pdt = asOn;
        p.pfind = "*";
        return status::status(s, p);
    }
    // The instalments the engine took for the last loan, as "date|amount" in the engine's own
    // order.
    static std::vector<std::string> due(const status::StatusResult& r)
    {
        std::vector<std::string> out;
        for (const auto& j : r.lastLoan->jlr)
            out.push_back(j.dt.toIso() + "|" + j.dr.toString(2));
        return out;
    }
    // Stored rows of kind 3 of the account as "lp|id|dt|dr".
    std::vector<std::string> storedRows(int64_t acct)
    {
        // Ordered by date before id, so an appended row with an early date comes ahead of older
        // rows with lower ids. The elink test leaves out flat-interest rows, which are stored with
        // elink 1.
        auto c = s.year().query("SELECT lp, id, dt, dr FROM voucher WHERE acno = ? AND elink = 3 "
                                "ORDER BY dt, id",
                                {acct});
        std::vector<std::string> out;
        // The date is dereferenced without a check, so each stored row needs a valid ISO date. The
        // amount is read as paise: 786600 becomes 7866.00.
        for (int r = 0; r < c.rowCount(); ++r)
            out.push_back(c.at(r, "lp").toText() + "|" + c.at(r, "id").toText() + "|"
                          + Date::fromIso(c.at(r, "dt").toText())->toIso() + "|"
                          + Decimal::fromUnits(c.at(r, "dr").toInt(), 2).toString());
        return out;
    }
    int64_t headers(int64_t acct)
    {
        // The source test matters because an opening bill can carry the same opaccode with another
        // source, such as 501.
        return scalar("SELECT count(*) FROM billmast WHERE opaccode = ? AND source = 3", {acct});
    }
    // An instalment schedule of 1,000 a month from the first due date, generated and saved.
    void monthly(const char* total, Date first, int answer = mb::ResultNo)
    {
        edit(kLoan);
        InstalmentEntry e(ws, true);
        e.open();
        // The total to spread is the header's bal, not a field of the entry: 2000 here gives two
        // rows of 1000, and the save stores it as 200000.
        buffer(kHeader).set(0, "bal", money(total));
        e.set("first", money("1000"));
        e.set("instamt", money("1000"));
        e.set("firstdt", first);
        e.set("unit", kUnitMonth);
        // Answers the question generate asks when the account already has rows. The list is
        // assigned afresh on each call, so no answer is left over from an earlier one.
        fx.prompter.answers = {answer};
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // its own checks.
        ASSERT_EQ(e.generate(), kFocusClose);
        ASSERT_TRUE(save()) << said();
    }
};

}  // namespace

TEST_F(Store, EmiScheduleSavedWithTheAccountAndReadByTheEngine)
{
    edit(kLoan);
    EmiEntry e(ws, true);
    e.open();
    EXPECT_EQ(e.total(), money("100000"));  // the sanctioned amount
    EXPECT_EQ(e.date("issuedt"), d(2026, 5, 1));
    // The EMI is worked out on leaving the term field, so the count has to be set first: 100,000
    // over 12 months at 12 % gives 8,885.
    e.set("count", 12);
    e.leaveEmiTerm();
    EXPECT_EQ(e.emi(), money("8885"));
    e.set("firstdt", d(2026, 6, 1));
    ASSERT_EQ(e.generate(), kFocusClose);
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE elink = 3"), 0);  // nothing saved yet
    ASSERT_TRUE(save()) << said();

    auto h = s.year().query("SELECT * FROM billmast WHERE source = 3");
    ASSERT_EQ(h.rowCount(), 1);
    const int64_t lp = h.at(0, "lp").toInt();
    // The exact number is not fixed by the test, so it is read back and built into the expected
    // rows below.
    EXPECT_GE(lp, 2001);
    EXPECT_EQ(h.at(0, "elink").toInt(), 3);
    EXPECT_EQ(h.at(0, "accode").toInt(), kLoan);
    EXPECT_EQ(h.at(0, "opaccode").toInt(), kLoan);
    EXPECT_EQ(h.at(0, "dt").toText(), "2026-05-01");
    EXPECT_EQ(h.at(0, "bal").toInt(), 10000000);  // paise
    EXPECT_EQ(h.at(0, "aclp").toInt(), 1);
    // The same save also writes the EMI to the loan record, again in paise.
    EXPECT_EQ(scalar("SELECT emiamt FROM loan WHERE accode = ?", {kLoan}), 888500);
    const std::string l = std::to_string(lp) + "|";
    // The first period, 1 May to 1 June, has 31 days: interest 1,019, so 8,885 - 1,019 = 7,866 is
    // repaid. The next has 30 days on 92,134: interest 909, repaid 7,976. Twelve rows add up to
    // 99,968, and the thirteenth takes the 32 left.
    EXPECT_EQ(storedRows(kLoan),
              (std::vector<std::string>{
                  l + "1|2026-06-01|7866.00", l + "2|2026-07-01|7976.00",
                  l + "3|2026-08-01|8027.00", l + "4|2026-09-01|8109.00",
                  l + "5|2026-10-01|8214.00", l + "6|2026-11-01|8275.00",
                  l + "7|2026-12-01|8377.00", l + "8|2027-01-01|8445.00",
                  l + "9|2027-02-01|8531.00", l + "10|2027-03-01|8644.00",
                  l + "11|2027-04-01|8706.00", l + "12|2027-05-01|8798.00",
                  l + "13|2027-06-01|32.00"}));
    // Instalment rows carry the loan's group head on both sides, accode and achead alike.
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE elink = 3 AND accode = ? AND achead = ?",
                     {kSuretyHead, kSuretyHead}),
              13);
    EXPECT_EQ(scalar("SELECT count(*) FROM mwise WHERE lp = ?", {lp}), 0);  // posts nothing

    // Paid out in full on the issue date; as on 15/08/2026 the engine takes the instalments up
    // to a month on and the first after it that nothing repaid covers.
    disburse(50, kLoan, kSuretyHead, d(2026, 5, 1), "100000");
    auto r = run(kLoan, d(2026, 8, 15));
    // A month on from 15 August is 15 September, which takes in the first four rows; 1 October is
    // the one row after them.
    EXPECT_EQ(due(r), (std::vector<std::string>{"2026-06-01|7866.00", "2026-07-01|7976.00",
                                                "2026-08-01|8027.00", "2026-09-01|8109.00",
                                                "2026-10-01|8214.00"}));
    EXPECT_EQ(r.LF.at(0, "firstrshdl").toText(), "7866.00");
    EXPECT_EQ(r.LF.at(0, "emiamt").toText(), "8885.00");
}

TEST_F(Store, ASecondGenerationReplacesTheFirstUnderTheSameHeader)
{
    // Three rows of 1,000, which take ids 1 to 3 under the new header.
    monthly("3000", d(2026, 6, 1));
    const int64_t lp = scalar("SELECT lp FROM billmast WHERE source = 3");
    // Yes: the old rows go, in the same save as the new ones come
    monthly("2000", d(2026, 7, 15), mb::ResultYes);
    // Compared character for character, including the leading and trailing spaces and the line
    // breaks.
    EXPECT_EQ(said(), " Some records already posted to repayment shedle !\n\n click 'Yes' to "
                      "delete old shedule then auto fill the new shedule \n click 'No' to "
                      "append new shedule to the existing old shedule ");
    // The second button, No, is the default, so accepting the question without choosing keeps the
    // old rows.
    EXPECT_EQ(fx.prompter.shown.back().type, mb::YesNo | mb::Default2);
    EXPECT_EQ(fx.prompter.shown.back().title, "Message...");
    EXPECT_EQ(headers(kLoan), 1);
    const std::string l = std::to_string(lp) + "|";
    // The ids go on from 4 although rows 1 to 3 are deleted in the same save; numbers of replaced
    // rows are not used again here.
    EXPECT_EQ(storedRows(kLoan), (std::vector<std::string>{l + "4|2026-07-15|1000.00",
                                                           l + "5|2026-08-15|1000.00"}));
    EXPECT_EQ(scalar("SELECT bal FROM billmast WHERE lp = ?", {lp}), 200000);
    // No: the new rows follow the old ones, whatever their dates
    monthly("1000", d(2026, 6, 1), mb::ResultNo);
    // The appended row has the highest id, 6, but is listed first because its date is the
    // earliest.
    EXPECT_EQ(storedRows(kLoan), (std::vector<std::string>{l + "6|2026-06-01|1000.00",
                                                           l + "4|2026-07-15|1000.00",
                                                           l + "5|2026-08-15|1000.00"}));
    EXPECT_EQ(headers(kLoan), 1);
}

TEST_F(Store, AnAccountNeverKeepsTwoHeaders)
{
    // Two stored headers of the account (older data): 70 with two instalments, 71 with one and
    // a flat-interest row; an opening bill of the account stays as it is.
    insert("billmast", {{"lp", 70}, {"dt", d(2026, 5, 1)}, {"source", 3}, {"elink", 3},
                        {"accode", kLoan}, {"opaccode", kLoan}, {"aclp", 1}});
    insert("billmast", {{"lp", 71}, {"dt", d(2026, 5, 1)}, {"source", 3}, {"elink", 3},
                        {"accode", kLoan}, {"opaccode", kLoan}, {"aclp", 2}});
    insert("billmast", {{"lp", 72}, {"dt", d(2026, 3, 31)}, {"source", 501},
                        {"opaccode", kLoan}, {"acno", kLoan}});
    // Inserts one stored row straight into the books: an instalment by default, or with elink 1 a
    // flat-interest row, which needs voucher type 102 and the interest head as its accode.
    auto row = [&](int64_t lp, int64_t id, Date dt, const char* dr, int elink = 3) {
        insert("voucher", {{"lp", lp}, {"id", id}, {"dt", dt}, {"elink", elink},
                           {"vctype", elink == 1 ? 102 : 0},
                           {"accode", elink == 1 ? kLoanInterestHead : kSuretyHead},
                           {"achead", kSuretyHead}, {"acno", kLoan}, {"dr", money(dr)}});
    };
    row(70, 1, d(2026, 6, 1), "500");
    row(70, 2, d(2026, 7, 1), "500");
    row(71, 1, d(2026, 8, 1), "500");
    row(71, 2, d(2026, 6, 30), "120", 1);
    edit(kLoan);
    // Both headers and the instalments of both are loaded, but flat rows are read for the first
    // header only, so the one under 71 is not seen yet.
    EXPECT_EQ(buffer(kHeader).rowCount(), 2);
    EXPECT_EQ(buffer(kRows).rowCount(), 3);
    EXPECT_EQ(buffer(kFlatRows).rowCount(), 0);  // the first header's own
    // Nothing was changed in the buffers; the save alone brings the two headers together.
    ASSERT_TRUE(save()) << said();
    EXPECT_EQ(headers(kLoan), 1);
    EXPECT_EQ(scalar("SELECT lp FROM billmast WHERE opaccode = ? AND source = 3", {kLoan}), 70);
    // Rows moved from 71 are numbered after those of 70, whose last id is 2. Both kinds share one
    // sequence: the flat row takes 3 and the instalment 4, so no id occurs twice under the header.
    EXPECT_EQ(storedRows(kLoan),
              (std::vector<std::string>{"70|1|2026-06-01|500.00", "70|2|2026-07-01|500.00",
                                        "70|4|2026-08-01|500.00"}));
    EXPECT_EQ(scalar("SELECT id FROM voucher WHERE lp = 70 AND elink = 1"), 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE lp = 71"), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM billmast WHERE lp = 72"), 1);
    // The flat row from 71 now belongs to the remaining header, so reading the rows again after
    // the save finds it.
    EXPECT_EQ(buffer(kFlatRows).rowCount(), 1);  // read again by the header
    EXPECT_EQ(buffer(kHeader).rowCount(), 1);
}

TEST_F(Store, TypedRowsAreStampedAndNeverPost)
{
    edit(kLoan);
    auto& rows = buffer(kRows);
    // A set without a row number writes to the row just appended, so each appendBlank must come
    // before the values meant for it.
    rows.appendBlank();
    rows.set("dt", d(2026, 9, 1));
    rows.set("dr", money("2500"));
    rows.appendBlank();  // left without a date: dropped
    rows.set("dr", money("99"));
    auto& flat = buffer(kFlatRows);
    flat.appendBlank();
    flat.set("dt", d(2026, 6, 30));
    flat.set("dr", money("450"));
    ASSERT_TRUE(save()) << said();
    const int64_t lp = scalar("SELECT lp FROM billmast WHERE source = 3");
    // Only dt and dr were typed; the kind, voucher type, heads and account checked below are
    // filled in by the save.
    auto f = s.year().query("SELECT * FROM voucher WHERE lp = ? AND elink <> 3", {lp});
    ASSERT_EQ(f.rowCount(), 1);
    EXPECT_EQ(f.at(0, "elink").toInt(), 1);
    EXPECT_EQ(f.at(0, "vctype").toInt(), 102);
    EXPECT_EQ(f.at(0, "accode").toInt(), 606);
    EXPECT_EQ(f.at(0, "achead").toInt(), kSuretyHead);
    EXPECT_EQ(f.at(0, "acno").toInt(), kLoan);
    EXPECT_EQ(storedRows(kLoan),
              (std::vector<std::string>{std::to_string(lp) + "|1|2026-09-01|2500.00"}));
    EXPECT_EQ(scalar("SELECT count(*) FROM mwise"), 0);
    // the engine charges the flat interest on its date
    disburse(50, kLoan, kSuretyHead, d(2026, 5, 1), "2500");
    auto r = run(kLoan, d(2026, 7, 31));
    bool charged = false;
    // The flag stays false if the engine has no line on 30 June, so a missing charge fails the
    // test just as a wrong amount does.
    for (int k = 0; k < r.JL.rowCount(); ++k)
        if (r.JL.at(k, "dt").toDate() == d(2026, 6, 30))
            charged = r.JL.at(k, "addints").toText() == "450.00";
    EXPECT_TRUE(charged);
}

TEST_F(Store, FlatScheduleOfANewAccount)
{
    ASSERT_TRUE(bar->clickAdd());  // Add: a new account with a blank header
    auto& acct = buffer(kAccount);
    acct.set("groupcode", kSuretyHead);
    acct.set("type", 3);
    acct.set("account", "SL-2");
    // This date becomes the header's dt, which the last check reads back as 2026-06-01.
    buffer(kLoanTerms).set("issuedt", d(2026, 6, 1));
    FlatEntry e(ws, true);
    ASSERT_NE(ensureHeader(ws).get("lp").toInt(), 0);  // known before anything is saved
    e.set("instint", money("100"));
    e.set("received", money("250"));
    e.set("firstdt", d(2026, 6, 30));
    e.set("mm", 1);
    e.set("count", 5);
    ASSERT_EQ(e.generate(), kFocusClose);
    // The 250 received covers two instalments of 100 and half of the third, leaving 50. The dates
    // stay on the 30th: a flat schedule does not move from 30 June to 31 July, as an instalment
    // schedule would.
    EXPECT_EQ(rowsOf(buffer(kFlatRows)),
              (std::vector<std::string>{"2026-06-30|0.00", "2026-07-30|0.00", "2026-08-30|50.00",
                                        "2026-09-30|100.00", "2026-10-30|100.00"}));
    ASSERT_TRUE(save()) << said();
    // The new account's code is read only after the save, as the key the following queries need.
    const int64_t acno = bar->keyvalue().toInt();
    // Instalments fully covered by the interest received are stored too, as rows of 0, so the
    // count is 5 and not 3.
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE acno = ? AND elink = 1 AND vctype = 102 "
                     "AND accode = 606 AND achead = ?",
                     {acno, kSuretyHead}),
              5);
    EXPECT_EQ(scalar("SELECT sum(dr) FROM voucher WHERE acno = ? AND elink = 1", {acno}), 25000);
    EXPECT_EQ(headers(acno), 1);
    EXPECT_EQ(s.year().scalar("SELECT dt FROM billmast WHERE opaccode = ?", {acno}).toText(),
              "2026-06-01");
}

TEST_F(Store, LimitRowsSavedWhenComplete)
{
    edit(kCredit);
    auto& limits = buffer(kLimitRows);
    limits.appendBlank();  // the row the loan master appends before the dialog
    // Fills the blank row from the account. Only the day and month of the last argument count: the
    // sanction of 15 June 2026 is past that year's 31 March, so the limit falls due on 31 March
    // 2027.
    openLimitSchedule(ws, true, d(2000, 3, 31));
    EXPECT_EQ(limits.get(0, "sancdt").toDate(), d(2026, 6, 15));
    EXPECT_EQ(limits.get(0, "amt").toDecimal(), money("50000"));
    EXPECT_EQ(limits.get(0, "duedt").toDate(), d(2027, 3, 31));
    limits.appendBlank();
    limits.set("sancdt", d(2026, 9, 1));  // no due date
    limits.set("amt", money("60000"));
    limits.appendBlank();
    limits.set("sancdt", d(2026, 10, 1));
    limits.set("duedt", d(2027, 9, 30));
    limits.set("amt", money("0.50"));  // below 1
    ASSERT_TRUE(save()) << said();
    // Reads the whole table without a filter, so the single row also proves that neither
    // incomplete row was stored.
    auto stored = s.year().query("SELECT accode, sancdt, amt, duedt FROM rshdlccl");
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.at(0, "accode").toInt(), kCredit);
    EXPECT_EQ(stored.at(0, "amt").toInt(), 5000000);
    disburse(51, kCredit, kMkccHead, d(2026, 7, 1), "20000");
    auto r = run(kCredit, d(2026, 8, 1));
    ASSERT_EQ(r.lastLoan->jrshdlx.size(), 1u);
    EXPECT_EQ(r.lastLoan->jrshdlx[0].ddt, d(2027, 3, 31));
    // The engine puts the 20,000 drawn, not the limit of 50,000, on the limit period's due date.
    EXPECT_EQ(due(r), (std::vector<std::string>{"2027-03-31|20000.00"}));
}

TEST_F(Store, ASaveCutHalfWayWritesNothingAndCanBeDoneAgain)
{
    insert("billmast", {{"lp", 70}, {"dt", d(2026, 5, 1)}, {"source", 3}, {"elink", 3},
                        {"accode", kLoan}, {"opaccode", kLoan}, {"aclp", 1}});
    insert("billmast", {{"lp", 71}, {"dt", d(2026, 5, 1)}, {"source", 3}, {"elink", 3},
                        {"accode", kLoan}, {"opaccode", kLoan}, {"aclp", 2}});
    insert("voucher", {{"lp", 71}, {"id", 1}, {"dt", d(2026, 6, 1)}, {"elink", 3},
                       {"accode", kSuretyHead}, {"achead", kSuretyHead}, {"acno", kLoan},
                       {"dr", money("500")}});
    edit(kLoan);
    InstalmentEntry e(ws, true);
    e.open();
    buffer(kHeader).set(0, "bal", money("2000"));
    e.set("first", money("1000"));
    e.set("instamt", money("1000"));
    e.set("firstdt", d(2026, 7, 1));
    e.set("unit", kUnitMonth);
    // The 500 stored under header 71 is already loaded, so generate asks its question; No keeps
    // that row beside the two new ones.
    fx.prompter.answers = {mb::ResultNo};
    ASSERT_EQ(e.generate(), kFocusClose);
    // Set only after generate, so that it is the save that breaks off.
    s.year().failAfter(6);
    EXPECT_FALSE(save());
    // Both headers and the old row under 71 are as before, so neither the joining of the headers
    // nor the new instalments were left half written.
    EXPECT_EQ(headers(kLoan), 2);
    EXPECT_EQ(storedRows(kLoan), std::vector<std::string>{"71|1|2026-06-01|500.00"});
    // There is no new edit or generate in between: the workspace must still hold the generated
    // rows after a failed save.
    ASSERT_TRUE(save()) << said();
    EXPECT_EQ(headers(kLoan), 1);
    // The row from 71 comes first under header 70 as id 1, and the two generated rows follow as 2
    // and 3, each present once despite the two attempts.
    EXPECT_EQ(storedRows(kLoan),
              (std::vector<std::string>{"70|1|2026-06-01|500.00", "70|2|2026-07-01|1000.00",
                                        "70|3|2026-08-01|1000.00"}));
}
