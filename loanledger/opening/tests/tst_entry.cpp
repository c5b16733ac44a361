/*
 * Drives the opening-balance entry through its record toolbar and reads the outcome back from the
 * billmast and voucher tables and from the messages shown. One call serves two purposes: the first
 * clickAdd starts a bill, and the next one saves it, returning false when the save is refused.
 * Between the two, a test fills the boxes, lines and schedule directly on the entry. An edit runs
 * the same way, with clickEdit to begin, editStarted to bring in the details and clickAdd to save.
 */
#include "OpeningBooks.h"

#include "settings/Settings.h"
#include "testkit/Processes.h"

#include <filesystem>

using namespace vemora;
using namespace vemora::opening;
using namespace vemora::opening::testing;

namespace {

// gtest builds a new fixture for each test, so the books and their three accounts are set up
// afresh and no test relies on a bill saved by another.
struct Entry : OpeningBooks {};

// The expected line strings list their values in this order, joined by "|", so a change here must
// be carried into each of them.
const std::vector<std::string> kLineCols = {"objid", "accode", "achead", "acno", "dr",  "cr",
                                            "elink", "ismemo", "prefix", "pt",   "opbal", "dt"};

}  // namespace

TEST_F(Entry, AnOpeningBillAndTheEngineFiguresAfterIt)
{
    // The second argument is the date interest was received up to. Starting the bill copies it
    // into todt and empties intuptodtfromloanmast.
    open(3001, d(2026, 1, 31));
    ASSERT_TRUE(bar->clickAdd());
    auto& b = e->st.bill();
    EXPECT_EQ(b.get("acno").toInt(), 3001);
    EXPECT_EQ(b.get("dt").toDate(), d(2026, 3, 31));
    EXPECT_EQ(b.get("todt").toDate(), d(2026, 1, 31));
    EXPECT_TRUE(e->exitaftersave);
    EXPECT_TRUE(e->intuptodtfromloanmast.isEmpty());
    box(Balance, "10000.00");
    box(Interest, "400.00");
    box(Penal, "30.00");
    box(NoticeCharges, "0");
    // Ten monthly rows of 1000 from 01/03/2026 fill the 10000 of the balance box, which gives the
    // ten elink 3 rows counted below.
    generate("10000", "1000", d(2026, 3, 1));
    ASSERT_TRUE(bar->clickAdd()) << (fx.prompter.shown.empty() ? "" : fx.prompter.shown[0].text);
    const int64_t lp = b.get("lp").toInt();
    EXPECT_EQ(stored("billmast", {{"lp", lp}}, {},
                     {"source", "opbal", "accode", "acno", "dt", "bal", "todt", "location",
                      "subbranch"}),
              (std::vector<std::string>{"501|1|2020|3001|2026-03-31|10000.00|2026-01-31|25|25"}));
    // the three boxes with amounts, the notice box of 0 dropped
    EXPECT_EQ(stored("voucher", {{"lp", lp}, {"elink", 0}}, {}, kLineCols),
              (std::vector<std::string>{"1|2020|2020|3001|10000.00|0.00|0|0|211|1|1|2026-03-31"}));
    // Interest and penal lines carry their own heads, 606 and 605, in accode and the loan's head
    // 2020 in achead. They are memo lines with elink 1, which keeps them out of the elink 0 query
    // above.
    EXPECT_EQ(stored("voucher", {{"lp", lp}, {"elink", 1}}, {"objid"}, kLineCols),
              (std::vector<std::string>{
                  "2|606|2020|3001|400.00|0.00|1|1|211|1|1|2026-03-31",
                  "3|605|2020|3001|30.00|0.00|1|1|211|1|1|2026-03-31"}));
    EXPECT_EQ(year.scalar("SELECT count(*) FROM voucher WHERE lp = ? AND elink = 3 "
                          "AND acno = 3001 AND accode = 2020",
                          {lp})
                  .toInt(),
              10);

    // The engine takes the bill as the loan's opening position.
    auto r = run(3001, d(2026, 4, 30));
    const auto& v = r.lastLoan->values;
    EXPECT_TRUE(v.mopintentryfound);
    EXPECT_EQ(v.mopint, money("400"));
    EXPECT_EQ(v.moppint, money("30"));
    EXPECT_EQ(v.mopintupto, d(2026, 1, 31));
    // addints is the two receivables together, 400.00 + 30.00 = 430.00, while pintrvd shows the
    // penal part as a negative.
    EXPECT_EQ(rowsOf(r.JL, {"dt", "isd", "addints", "pintrvd", "vointdt"})[0],
              "2026-03-31|10000.00|430.00|-30.00|2026-01-31");
    // Of the ten instalments, those of 01/03 and 01/04 are due by 30/04/2026, so 2 x 1000.00 =
    // 2000.00 is overdue.
    EXPECT_EQ(lf(r, 3001, {"bal", "od", "noinst"}),
              (std::vector<std::string>{"bal=10000.00", "od=2000.00", "noinst=2"}));
}

TEST_F(Entry, ASecondBillForTheLoanAndABlankAccountAreRefused)
{
    open(3001);
    ASSERT_TRUE(bar->clickAdd());
    box(Balance, "500.00");
    e->st.nood = 1;  // no schedule owed
    ASSERT_TRUE(bar->clickAdd());

    // Opened without an account, the entry proposes one itself when the bill is started.
    open(0);
    ASSERT_TRUE(bar->clickAdd());
    e->st.nood = 1;
    EXPECT_EQ(e->st.account(), 3002);  // the account after the one shown
    e->st.bill().set("acno", 0);
    fx.prompter.shown.clear();
    EXPECT_FALSE(bar->clickAdd());
    // Exactly one message: the save stops at the blank account and reports nothing further.
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kAccountBlank);
    e->accountConfirmed(3001);
    box(Balance, "700.00");
    EXPECT_FALSE(bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text, kAlreadyFound);
    EXPECT_EQ(year.scalar("SELECT count(*) FROM billmast WHERE acno = 3001").toInt(), 1);
}

// Both workers start their bill before either may save, so the bill of the other is not there yet
// when they begin and the duplicate has to be caught in the save itself.
TEST_F(Entry, TwoClerksAddingTheSameLoanAtOnceLeaveOneBill)
{
    // Each process opens the entry for the loan, waits for the other, then saves.
    const auto dir = fx.dir.path() / "clerks";
    // The workers count the .ready files in this folder, so it is kept for them alone, and it must
    // exist before they write there.
    std::filesystem::create_directories(dir);
    std::vector<std::vector<std::string>> args;
    // In the worker's order: application folder, account, output file, number of clerks. That last
    // number must match the processes started, because a worker loops until so many .ready files
    // exist.
    for (int w = 0; w < 2; ++w)
        args.push_back({fx.appFolder().string(), "3001",
                        (dir / ("clerk" + std::to_string(w))).string(), "2"});
    ASSERT_TRUE(testkit::runTogether(OPENING_WORKER, args));
    EXPECT_EQ(year.scalar("SELECT count(*) FROM billmast WHERE acno = 3001 AND opbal = 1")
                  .toInt(),
              1);
    int saved = 0, refused = 0;
    for (int w = 0; w < 2; ++w) {
        const std::string out =
            testkit::readFile(dir / ("clerk" + std::to_string(w)));
        saved += out == "saved\n";
        // The whole text is compared, so a clerk turned away for another reason, such as a
        // database error, counts in neither sum and the test fails.
        refused += out == std::string("refused ") + kAlreadyFound + "\n";
    }
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(refused, 1);
}

// Each refusal leaves the bill open with its amounts, so the same bill is put right step by step
// and tried again until it saves.
TEST_F(Entry, TheSaveChecksInTheirOrder)
{
    open(3001);
    ASSERT_TRUE(bar->clickAdd());
    box(Balance, "500.00");
    e->st.nood = 1;
    // a free line with an amount but no head
    auto& l = e->st.lines();
    const int free = l.appendBlank();
    e->lineDebit(free, money("5.00"));
    fx.prompter.shown.clear();
    EXPECT_FALSE(bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text, kAmountWithoutHead);
    e->lineHead(free, 1514);
    // a loan sanctioned on the books-begin date
    year.execute("UPDATE loan SET sancdt = ? WHERE accode = 3001", {d(2026, 4, 1)});
    // The books begin on 01/04/2026, and a sanction on that very day is already too late;
    // 31/03/2026 is the last date that passes.
    EXPECT_FALSE(bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text,
              " Loan Sanction Dt. found in Master is  01/04/2026\n\n If loan sanction date is "
              "valid  then your opening balance entry for the a/c is not valid \n If any "
              "querries Call to Software supplier \n\n If loan sanc.Dt is not valid then change "
              "sanc.Dt in loan master for the a/c before save ");
    // an account of another branch
    year.execute("UPDATE loan SET sancdt = ? WHERE accode = 3001", {d(2026, 3, 31)});
    // The entry was opened for branch 25, so moving the account to 30 makes the two differ.
    year.execute("UPDATE acmast SET location = 30 WHERE accode = 3001");
    EXPECT_FALSE(bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text.substr(0, 36), " Selected Sub a/c is not belongs to ");
    year.execute("UPDATE acmast SET location = 25 WHERE accode = 3001");
    // the schedule short of the balance, unless the head owes none
    e->st.nood = 0;
    // No schedule was generated, so its total of 0 falls short of the 500.00 balance once nood is
    // 0.
    EXPECT_FALSE(bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text, kTotalShort);
    e->st.nood = 1;
    ASSERT_TRUE(bar->clickAdd());
    // the free line under another head is a memo line; a loan sanctioned the day before passes
    EXPECT_EQ(stored("voucher", {{"acno", 3001}}, {"objid"}, kLineCols),
              (std::vector<std::string>{"0|1514|2020|3001|5.00|0.00|1|0|0|0|1|2026-03-31",
                                        "1|2020|2020|3001|500.00|0.00|0|0|211|1|1|2026-03-31"}));
}

TEST_F(Entry, TheNextAccountProposedAndTheAmountsOfTheLinesGrid)
{
    open(3001);
    ASSERT_TRUE(bar->clickAdd());
    box(Balance, "100.00");
    e->st.nood = 1;
    ASSERT_TRUE(bar->clickAdd());
    // 3002 has a bill already: 3003 comes next; after the last account nothing
    year.execute("INSERT INTO billmast (lp, source, opbal, acno, accode, rowver) "
                 "VALUES (9000, 501, 1, 3002, 2020, 1)");
    ASSERT_TRUE(bar->clickAdd());
    EXPECT_EQ(e->st.account(), 3003);
    // a credit on a fixed line is turned back to the debit
    const int loanLine = e->st.fixedRow(Balance);
    // The notice comes back although the amount is accepted: 250.00 goes to the debit side, and
    // the box and the bill's bal follow it, so all three stay equal.
    auto n = e->lineCredit(loanLine, money("250.00"));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->text, kDebitBalance);
    EXPECT_EQ(e->st.lines().get(loanLine, "dr").toDecimal(), money("250.00"));
    EXPECT_EQ(e->boxes[Balance], money("250.00"));
    EXPECT_EQ(e->st.bill().get("bal").toDecimal(), money("250.00"));
    // a free line holds a credit
    const int free = e->st.lines().appendBlank();
    e->lineHead(free, 1514);
    EXPECT_FALSE(e->lineCredit(free, money("20.00")));
    EXPECT_EQ(e->totalDebit(), money("250.00"));
    EXPECT_EQ(e->totalCredit(), money("20.00"));
    e->st.nood = 1;
    // The bill saves with 250.00 debit against 20.00 credit; the two totals need not agree.
    ASSERT_TRUE(bar->clickAdd());
    ASSERT_TRUE(bar->clickAdd());
    EXPECT_EQ(e->st.account(), 0);  // after 3003 no account
}

TEST_F(Entry, InterestReceivedDateBeforeTheBooksOnly)
{
    open(3001);
    ASSERT_TRUE(bar->clickAdd());
    // `kept` is what todt holds after the check. A refused date is emptied, and a blank one passes
    // without a notice.
    struct Case {
        Date todt;
        Date kept;
        bool refused;
    } cases[] = {{d(2026, 4, 1), Date(), true},
                 {d(2026, 3, 31), d(2026, 3, 31), false},
                 {Date(), Date(), false}};
    for (const auto& c : cases) {
        e->st.bill().set("todt", c.todt);
        auto n = e->intUptoLeft();
        EXPECT_EQ(bool(n), c.refused) << c.todt.toDmy();
        EXPECT_EQ(e->st.bill().get("todt").toDate(), c.kept);
        if (n) {
            EXPECT_EQ(n->text,
                      " Int rvd upto date should not be greater than 31/03/2026 ! Retry  ");
        }
    }
}

TEST_F(Entry, EditNeedsTheBranchAndItsBooksDate)
{
    open(3001);
    ASSERT_TRUE(bar->clickAdd());
    box(Balance, "100.00");
    e->st.nood = 1;
    ASSERT_TRUE(bar->clickAdd());
    // the branch's books-begin date moved: the bill is not dated the day before it
    open(0, {}, d(2026, 5, 1));
    // The bill is dated 31/03/2026, but books beginning on 01/05/2026 call for 30/04/2026.
    fx.prompter.shown.clear();
    EXPECT_FALSE(bar->clickEdit());
    ASSERT_FALSE(fx.prompter.shown.empty());
    EXPECT_EQ(fx.prompter.shown[0].text,
              " Edit Restricted ! BookBeginingDt-1day eg.30/04/2026<> OpVoucherDt!\n ! Please "
              "reload this form with proper location/bookbeginDt");
    // Back to the usual books date, so that only the branch can stop the edit.
    open(0);
    year.execute("UPDATE billmast SET subbranch = 30 WHERE acno = 3001");
    // The row was changed behind the open entry; moving to it again loads the new subbranch before
    // Edit looks at it.
    bar->navigate(forms::Direction::Last);
    EXPECT_FALSE(bar->clickEdit());
    EXPECT_EQ(fx.prompter.shown.back().text.substr(0, 27), " Sub a/c is not belongs to ");
    year.execute("UPDATE billmast SET subbranch = 25 WHERE acno = 3001");
    bar->navigate(forms::Direction::Last);
    EXPECT_TRUE(bar->clickEdit());
}

TEST_F(Entry, SettingOffRefusesNewBillsButNotEdits)
{
    open(3001);
    ASSERT_TRUE(bar->clickAdd());
    box(Balance, "100.00");
    e->st.nood = 1;
    ASSERT_TRUE(bar->clickAdd());
    // Stored before the entry is opened again, since enableopbal is already set by the time open
    // returns.
    storeSetting(s, kEntrySetting, 'N', Value(0));
    open(0);
    EXPECT_FALSE(e->enableopbal);
    fx.prompter.shown.clear();
    EXPECT_FALSE(bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text, kEntryDisabled);
    ASSERT_TRUE(bar->clickEdit());
    e->editStarted();
    box(Interest, "12.00");
    e->st.nood = 1;
    EXPECT_TRUE(bar->clickAdd());
    // A plain query gives the amount as stored, in hundredths: 12.00 reads as 1200.
    EXPECT_EQ(year.scalar("SELECT dr FROM voucher WHERE acno = 3001 AND objid = 2").toText(),
              "1200");
}

TEST_F(Entry, OtherBillsScheduleRowsMoveToTheOpeningBill)
{
    // The loan master's schedule header holds two rows of 3001.
    voucher(800, d(2026, 3, 1), 0, {}, 3);
    instalment(800, kSuretyHead, 3001, d(2026, 5, 1), "600.00");
    instalment(800, kSuretyHead, 3001, d(2026, 6, 1), "400.00");
    open(3001);
    ASSERT_TRUE(bar->clickAdd());  // the account is filled: its rows come in
    EXPECT_EQ(e->panel.total(), money("1000.00"));
    box(Balance, "1000.00");
    // a row the loan master adds meanwhile is not this bill's to delete
    instalment(800, kSuretyHead, 3001, d(2026, 7, 1), "50.00");
    ASSERT_TRUE(bar->clickAdd()) << fx.prompter.shown.back().text;
    const int64_t lp = e->st.bill().get("lp").toInt();
    // Moved rows keep their date and amount and change only their lp. The row of 50.00 came after
    // the bill had taken its rows in, so it stays under 800.
    EXPECT_EQ(stored("voucher", {{"acno", 3001}, {"elink", 3}}, {"dt"}, {"lp", "dt", "dr"}),
              (std::vector<std::string>{std::to_string(lp) + "|2026-05-01|600.00",
                                        std::to_string(lp) + "|2026-06-01|400.00",
                                        "800|2026-07-01|50.00"}));
    // Edit brings the rest in; the save moves it
    ASSERT_TRUE(bar->clickEdit());
    e->editStarted();
    EXPECT_EQ(e->panel.total(), money("1050.00"));
    // The schedule now stands at 1050.00 against a balance of 1000.00 and still saves: a total
    // above the balance is accepted.
    ASSERT_TRUE(bar->clickAdd());
    EXPECT_EQ(year.scalar("SELECT count(*) FROM voucher WHERE lp = 800").toInt(), 0);
    EXPECT_EQ(year.scalar("SELECT count(*) FROM voucher WHERE lp = ? AND elink = 3", {lp}).toInt(),
              3);
}

TEST_F(Entry, EditAndDeleteNeedTheRights)
{
    open(3001);
    ASSERT_TRUE(bar->clickAdd());
    box(Balance, "100.00");
    generate("100", "100", d(2026, 5, 1));
    ASSERT_TRUE(bar->clickAdd());
    // The user changes while the entry stays open, so the rights must be looked up at the click
    // and not kept from the opening.
    s.signIn({2, "CLERK", {.allowEdit = false}});
    EXPECT_FALSE(bar->clickEdit());
    EXPECT_EQ(fx.prompter.shown.back().text, forms::kNoEditRight);
    s.signIn({2, "CLERK", {.allowDelete = false}});
    EXPECT_FALSE(bar->clickDelete());
    EXPECT_EQ(fx.prompter.shown.back().text, forms::kNoDeleteRight);
    // The two rows are the loan line and its single instalment of 100; the refused delete removed
    // neither.
    EXPECT_EQ(year.scalar("SELECT count(*) FROM voucher WHERE acno = 3001").toInt(), 2);
    // with the right the bill goes with its lines and schedule rows
    s.signIn({2, "CLERK", {}});
    // Delete asks for confirmation, so the answer has to be queued before the click.
    fx.prompter.answers.push_back(mb::ResultYes);
    EXPECT_TRUE(bar->clickDelete());
    EXPECT_EQ(year.scalar("SELECT count(*) FROM billmast WHERE acno = 3001").toInt(), 0);
    EXPECT_EQ(year.scalar("SELECT count(*) FROM voucher WHERE acno = 3001").toInt(), 0);
}
