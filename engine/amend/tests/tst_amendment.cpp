// The amendment record: the texts of the types, who may amend, a new amendment's values, the
// checks of Save in their order, the ids of new rows, who saved and when, a change of head,
// the rate history, and the engine's figures before and after an amendment's date.
#include "AmendBooks.h"

#include "session/User.h"

using namespace vemora;
using namespace vemora::testbooks;

namespace {

struct Amend : AmendBooks {
    Amend()
    {
        loan(3001, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")},
                                 {"pintrate", money("2.000")}});
        loan(3002, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("11.000")}});
        loan(3003, kJewelHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("14.000")}});
        issue(3001, d(2026, 5, 1), "10000.00");
    }
};

}  // namespace

TEST(AmendTypes, CaptionsAndRateColumnsByType)
{
    EXPECT_EQ(amend::typeOf(Value()), 0);
    EXPECT_EQ(amend::typeOf(Value("2")), 2);
    EXPECT_EQ(amend::typeOf(Value(int64_t(3))), 3);
    EXPECT_EQ(amend::typeOf(Value(int64_t(7))), 0);
    EXPECT_STREQ(amend::rateType(1).caption,
                 " Amendment in Penal Int.Rate for existing records ");
    EXPECT_STREQ(amend::rateType(3).rateHeader, "Int.Rate(Unused.Amt)");
    EXPECT_STREQ(amend::rateType(2).loanField, "rintrate");
}

TEST_F(Amend, SavedAmendmentWithItsRowsIdsAndMaker)
{
    s.setGlobal("today", d(2026, 6, 20));
    start(kSuretyHead, d(2026, 6, 1));
    const Value id = rec.header().get("intid");
    EXPECT_GT(id.toInt(), 0);
    EXPECT_EQ(rec.header().get("ref").toText(), std::to_string(id.toInt()));
    EXPECT_EQ(rec.header().get("entrydt").toDate(), d(2026, 6, 20));
    row("LN-3001", "13.500");
    row("LN-3002", "12.000", d(2026, 6, 15));
    ASSERT_TRUE(bar.clickAdd());  // Save
    const std::string intid = std::to_string(id.toInt());
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:3001|0|2026-06-01|13.500|" + intid,
                                                  "2:3002|0|2026-06-15|12.000|" + intid}));
    auto h = year.query("SELECT type, accode, madeby, madeat FROM intmast");
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.at(0, 0).toInt(), 0);
    EXPECT_EQ(h.at(0, 1).toInt(), kSuretyHead);
    EXPECT_EQ(h.at(0, 2).toInt(), 1);                  // the manager
    EXPECT_EQ(h.at(0, 3).toText().substr(0, 2), "20");  // the moment of the save
    // Edited: a row added later gets the next id; the stored ones keep theirs.
    ASSERT_TRUE(bar.clickEdit());
    rec.rows().appendBlank();
    row("LN-3001", "14.000", d(2026, 7, 1));
    ASSERT_TRUE(bar.clickAdd());
    EXPECT_EQ(stored().back(), "3:3001|0|2026-07-01|14.000|" + intid);
    EXPECT_EQ(stored().size(), 3u);
    // The history of 3001's normal rate, by date.
    auto history = amend::rateHistory(s, 3001, 0);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1].dt, d(2026, 7, 1));
    EXPECT_EQ(history[1].intrate, money("14.000"));
    EXPECT_TRUE(amend::rateHistory(s, 3001, 1).empty());
    EXPECT_TRUE(amend::rateHistory(s, 0, 0).empty());
}

TEST_F(Amend, ChecksOfSaveInTheirOrder)
{
    start(kSuretyHead, d(2026, 6, 1));
    row("LN-3001", "13.000");
    struct Case {
        const char* what;
        const char* field;
        Value value;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"no reference", "ref", Value(" "),
         " Please give any entry reference for this entry ", "ref"},
        {"no head", "accode", Value(int64_t(0)), "A/c head should not be blank", "accode"},
        {"no entry date", "entrydt", Value(Date()), "Entry date Should not be blank ",
         "entrydt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Value was = rec.header().get(c.field);
        rec.header().set(c.field, c.value);
        EXPECT_FALSE(bar.clickAdd());
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(hooks.focus, c.focus);
        EXPECT_TRUE(bar.editmode());
        rec.header().set(c.field, was);
    }
    // A row without a date with no w.e.f. date either.
    rec.header().set("dt", Date());
    EXPECT_FALSE(bar.clickAdd());
    EXPECT_EQ(messages(), std::vector<std::string>{
                              " Interest with-effect-from date should not be blank In Grid "});
    EXPECT_TRUE(stored().empty());
    // Rows of rate 0: No keeps them (and says so), Yes removes them.
    rec.header().set("dt", d(2026, 6, 1));
    row("LN-3002", "0");
    fx.prompter.answers = {mb::ResultYes};
    ASSERT_TRUE(bar.clickAdd());
    EXPECT_EQ(messages(), std::vector<std::string>{
                              " There are 1 accounts found with 0 interest rate ! \n"
                              " Shall I Remove such records form the list  "});
    EXPECT_EQ(stored().size(), 1u);
    ASSERT_TRUE(bar.clickEdit());
    rec.rows().appendBlank();
    row("LN-3002", "0");
    fx.prompter.answers = {mb::ResultNo};
    ASSERT_TRUE(bar.clickAdd());
    EXPECT_EQ(messages().back(),
              " accounts which has 0 interest rate are not at deleted ! Now it is saving ");
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(Amend, AmendingNeedsTheManagerOrTheEditRight)
{
    start(kSuretyHead, d(2026, 6, 1));
    row("LN-3001", "13.000");
    ASSERT_TRUE(bar.clickAdd());
    User clerk;
    clerk.id = 5;
    clerk.name = "CLERK";
    clerk.rights.allowEdit = false;
    clerk.rights.allowDelete = false;
    s.signIn(clerk);
    EXPECT_FALSE(bar.clickAdd());
    EXPECT_FALSE(bar.clickEdit());
    EXPECT_FALSE(bar.clickDelete());
    EXPECT_EQ(messages(), (std::vector<std::string>{amend::kNoAmendRight, amend::kNoAmendRight,
                                                    forms::kNoDeleteRight}));
    clerk.rights.allowEdit = true;
    s.signIn(clerk);
    EXPECT_TRUE(bar.clickEdit());
}

TEST_F(Amend, ChangingTheHeadOfListedAccounts)
{
    start(kSuretyHead, d(2026, 6, 1));
    row("LN-3001", "13.000");
    // The jewel head does not hold 3001: No keeps the head, Yes empties the list.
    fx.prompter.answers = {mb::ResultNo};
    EXPECT_FALSE(rec.changeHead(kJewelHead));
    EXPECT_EQ(rec.header().get("accode").toInt(), kSuretyHead);
    EXPECT_EQ(messages(), std::vector<std::string>{
                              " Some records which is not belongs JEWEL LOANS\n Shall I delete "
                              "all records form interest list to avoid complict  \n Shall I "
                              "Remove such records form the list  "});
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_TRUE(rec.changeHead(kJewelHead));
    EXPECT_EQ(rec.rows().rowCount(), 1);
    EXPECT_FALSE(rec.rowCounts(0));
    // An account of another head is not taken by its number.
    EXPECT_FALSE(rec.setRowAccount(0, "LN-3001"));
    EXPECT_TRUE(rec.setRowAccount(0, "LN-3003"));
    EXPECT_EQ(rec.rows().get(0, "accode").toInt(), 3003);
}

TEST_F(Amend, AmendmentChangesTheEngineFromItsDateOn)
{
    auto interest = [&](Date asOn) { return lf(run(3001, asOn, "I"), 3001, {"int"})[0]; };
    // 10,000 at 12 % from 01/05: 31 days to 01/06 = 101.92; 45 days to 15/06 = 147.95.
    EXPECT_EQ(interest(d(2026, 6, 1)), "int=101.92");
    EXPECT_EQ(interest(d(2026, 6, 15)), "int=147.95");
    start(kSuretyHead, d(2026, 6, 1));
    row("LN-3001", "18.000");
    ASSERT_TRUE(bar.clickAdd());
    // Up to the w.e.f. date nothing changes; from it on 18 %: 14 days = 69.04.
    EXPECT_EQ(interest(d(2026, 6, 1)), "int=101.92");
    EXPECT_EQ(interest(d(2026, 6, 15)), "int=170.96");
}
