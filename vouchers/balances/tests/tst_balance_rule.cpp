// The balance rule: mwise and curwise follow the posted voucher lines in the
// same transaction, whoever writes them, and refuse every other write.
#include "Books.h"

#include "balances/BalanceCheck.h"
#include "balances/Balances.h"

#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vemora;
using namespace vemora::testbooks;
using balances::checkBalanceRows;
using balances::clsubbal;

namespace {

// Exercises the rule that the balance rows follow the voucher lines, through inserts, edits,
// deletes, replacements, rollbacks and a killed process. The usual course is to post a receipt,
// change the voucher table by raw SQL or the schema layer, and then compare stored() with
// expected(), count rows, or ask checkBalanceRows and the balance functions. Direct writes to the
// balance tables are expected to throw and change nothing. Raw SQL gives amounts in hundredths, so
// 50000 there is 500.00 in the C++ calls. Some tests branch on the engine because SQLite and
// Postgres replace and empty rows differently.
constexpr int64_t kSavings = 2001, kLoans = 2002, kCash = 100, kDividend = 400, kMembers = 8;
constexpr int64_t kA = 3001, kB = 3002, kMember = 3003;

// d1 lies before d2, so a closing balance asked at d2 takes in the lines posted on d1. Heads 100,
// 400 and 8 are used but not created in SetUp.
struct Rule : Books {
    Date d1 = Date(2026, 5, 10), d2 = Date(2026, 6, 15);
    void SetUp() override
    {
        head(kSavings, 50, "SAVINGS BANK");
        head(kLoans, 101, "SURETY LOANS (SOCIETY)", 1);
        account(kA, kSavings, "SB-", 1, "RAMA");
        account(kB, kSavings, "SB-", 2, "SITA");
        account(kMember, kMembers, "A-", 1, "GOPAL");
    }
    // a receipt of 500.00 into savings account A: cash debit, savings credit
    void receipt(int64_t lp = 1, const char* amount = "500.00", int elink = 0)
    {
        // The cash line has no sub-account and stands for one balance row; the savings line stands
        // for two. One posted receipt therefore makes three rows, the number many tests count on.
        post({.lp = lp, .id = 1, .dt = d1, .accode = kCash, .dr = amount, .elink = elink});
        post({.lp = lp, .id = 2, .dt = d1, .accode = kSavings, .acno = kA, .cr = amount,
              .elink = elink});
    }
    // The condition is pasted into the SQL as it stands, and the default matches every row. Only
    // mwise is counted; curwise has to be compared through stored("curwise").
    int64_t count(const char* where = "1 = 1")
    {
        return year.scalar(std::string("SELECT count(*) FROM mwise WHERE ") + where).toInt();
    }
};

}  // namespace

TEST_F(Rule, APostedLineOnASubAccountYieldsTwoRowsOnAPlainHeadOne)
{
    receipt();
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(count("accode = 100 AND desccode = 0 AND dr = 50000"), 1);
    EXPECT_EQ(count("accode = 2001 AND desccode = 0 AND cr = 50000"), 1);
    EXPECT_EQ(count("accode = 3001 AND desccode = 2001 AND cr = 50000 AND dt = '2026-05-10'"), 1);
    EXPECT_EQ(stored(), expected());
    EXPECT_EQ(stored("curwise"), stored());  // rule 7: the same rows
}

TEST_F(Rule, LinesThatPostNothingYieldNoRows)
{
    // The kind also serves as the voucher number, so the four receipts do not collide on the key
    // (lp, id).
    for (int elink : {1, 3, 6, 7})  // memo, schedule row, opening stock, held voucher
        receipt(elink, "10.00", elink);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(clsubbal(s, kA, d2), money("0.00"));
}

TEST_F(Rule, EditingAPostedLineReplacesItsRows)
{
    struct Case {
        const char* what;
        const char* set;
        const char* check;
    } cases[] = {
        {"amount", "cr = 30000", "accode = 3001 AND cr = 30000"},
        {"side", "cr = 0, dr = 50000, prefix = 211", "accode = 3001 AND dr = 50000 AND cr = 0"},
        {"date", "dt = '2026-07-01'", "accode = 3001 AND dt = '2026-07-01'"},
        {"head", "accode = 2002, achead = 2002", "accode = 3001 AND desccode = 2002"},
        {"sub-account", "acno = 3002", "accode = 3002 AND desccode = 2001"},
        {"branch", "location = 26", "accode = 3001 AND location = 26"},
        {"sub-branch", "subbranch = 27", "accode = 3001 AND subbranch = 27"},
        {"to a plain head", "acno = 0", "accode = 3001"},
        {"line id", "id = 9", "accode = 3001 AND lineid = 9"},
    };
    for (const auto& c : cases) {
        // Every case posts the same keys 1/1 and 1/2 again, so the lines of the case before must
        // go first.
        year.execute("DELETE FROM voucher");
        receipt();
        year.execute(std::string("UPDATE voucher SET ") + c.set + " WHERE lp = 1 AND id = 2");
        EXPECT_EQ(stored(), expected()) << c.what;
        // Setting acno to 0 takes away the sub-account row, so the check finds none and the total
        // drops to 2: one head row for cash and one for savings. The other edits swap rows one for
        // one and keep 3.
        EXPECT_EQ(count(c.check), std::string(c.what) == "to a plain head" ? 0 : 1) << c.what;
        EXPECT_EQ(count(), std::string(c.what) == "to a plain head" ? 2 : 3) << c.what;
    }
}

TEST_F(Rule, ChangingTheLineKindTakesAndGivesItsRows)
{
    receipt();
    // There is no id in the condition, so both lines change kind together and all three rows go,
    // then come back.
    year.execute("UPDATE voucher SET elink = 1 WHERE lp = 1");
    EXPECT_EQ(count(), 0);
    year.execute("UPDATE voucher SET elink = 0 WHERE lp = 1");
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(stored(), expected());
}

TEST_F(Rule, AHeldVoucherPostsWhenReleased)
{
    receipt(1, "75.00", 7);
    EXPECT_EQ(clsubbal(s, kA, d2), money("0.00"));
    year.execute("UPDATE voucher SET elink = 0 WHERE lp = 1");  // "Hold Down" cleared
    EXPECT_EQ(clsubbal(s, kA, d2), money("75.00"));
}

TEST_F(Rule, EditsThroughTheSchemaLayerFollowToo)
{
    receipt();
    EXPECT_EQ(clsubbal(s, kA, d2), money("500.00"));
    auto line = *schema::readRow(year, voucher, {1, 2});
    auto changed = line;
    changed.set("cr", money("300.00"));
    EXPECT_TRUE(checkBalanceRows(year).ok());
    schema::updateRow(year, voucher, line, changed);
    EXPECT_TRUE(checkBalanceRows(year).ok());
    EXPECT_EQ(clsubbal(s, kA, d2), money("300.00"));  // lowered by 200.00 at once
    // This reads curwise by head, while clsubbal reads mwise by account, so together they show
    // that both tables followed the edit.
    EXPECT_EQ(balances::curbal(s, kSavings), money("300.00"));
    // The delete is given the changed row, since that is how the line now stands in the table. The
    // cash line of the voucher is still there until the SQL delete below.
    schema::deleteRow(year, voucher, changed);
    EXPECT_TRUE(checkBalanceRows(year).ok());
    EXPECT_EQ(clsubbal(s, kA, d2), money("0.00"));
    year.execute("DELETE FROM voucher WHERE lp = 1");  // the rest of the voucher
    EXPECT_EQ(count(), 0);
}

TEST_F(Rule, ALinkHeadLineCountsUnderTheHeadPosted)
{
    // the dividend transfer: member's line posted to head 400 with the member's head as achead
    post({.lp = 5, .id = 1, .dt = d1, .accode = kDividend, .acno = kMember, .cr = "120.00",
          .achead = kMembers});
    EXPECT_EQ(count("accode = 3003 AND desccode = 400"), 1);
    EXPECT_EQ(count("desccode = 8"), 0);  // never the line's achead
    EXPECT_EQ(clsubbal(s, kMember, d2, kDividend), money("120.00"));
    // With no head given, the account's groupcode 8 is used. The row carries desccode 400, so
    // nothing matches and the balance is 0.00.
    EXPECT_EQ(clsubbal(s, kMember, d2), money("0.00"));  // head defaulted to the member's 8
    auto b = balances::bal(s, kDividend).BAL;
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.at(0, "accode").toInt(), kMember);
    EXPECT_EQ(b.at(0, "bal").toDecimal(), money("120.00"));
}

TEST_F(Rule, AVoucherIsInTheBalancesWholeOrNotAtAll)
{
    {
        // Nothing commits this transaction, so leaving the block undoes both the lines and the
        // balance rows made from them.
        db::Transaction tx(year);
        receipt();
        EXPECT_EQ(count(), 3);  // readers inside the transaction see it at once
    }  // rolled back
    EXPECT_EQ(count(), 0);

    {
        db::Transaction tx(year);
        year.failAfter(2);  // the save fails at the voucher's second line
        EXPECT_THROW(receipt(), db::DbError);
    }
    // The first line had gone in before the failure, so both counts must be 0 to show that lines
    // and balance rows were undone together.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(year.scalar("SELECT count(*) FROM voucher").toInt(), 0);
}

TEST_F(Rule, TheBalanceRowsRefuseEveryOtherWrite)
{
    receipt();
    // Checks the kind and the message as well as the throw, so that an unrelated error, such as a
    // mistyped statement, does not pass for a refusal.
    auto refused = [&](const char* sql) {
        try {
            year.execute(sql);
            ADD_FAILURE() << sql;
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.kind(), db::DbError::Kind::Constraint) << sql;
            EXPECT_NE(std::string(e.what()).find("cannot be written directly"), std::string::npos)
                << e.what();
        }
    };
    refused("INSERT INTO mwise (lp, lineid, accode, desccode, dt, cr, dr, location, subbranch) "
            "VALUES (1, 2, 3002, 2001, '2026-05-10', 50000, 0, 25, 0)");
    refused("UPDATE mwise SET cr = 1 WHERE accode = 3001");
    refused("DELETE FROM mwise WHERE accode = 3001");
    // a copy of a row that a line does stand for is a second row of that line
    EXPECT_THROW(year.execute("INSERT INTO mwise SELECT * FROM mwise WHERE accode = 3001"),
                 db::DbError);
    EXPECT_THROW(year.execute("INSERT INTO curwise SELECT * FROM mwise"), db::DbError);
    EXPECT_EQ(stored(), expected());
}

TEST_F(Rule, AnyMixOfWritesKeepsTheInvariant)
{
    // The fixed seed gives the same sequence of writes on each run, so a failure can be repeated.
    std::mt19937 rnd(7);
    const int64_t heads[] = {kCash, kSavings, kLoans, kDividend};
    const int64_t subs[] = {0, kA, kB, kMember};
    for (int step = 0; step < 400; ++step) {
        // 40 vouchers of up to 3 lines make 120 possible keys for 400 steps, so writes often land
        // on lines that already exist.
        int64_t lp = rnd() % 40 + 1, id = rnd() % 3 + 1;
        int64_t h = heads[rnd() % 4], a = subs[rnd() % 4];
        // The last digit is put behind ".0", so 123 and 7 give "123.07" and the amount always has
        // two decimals.
        std::string amount = std::to_string(rnd() % 100000) + ".0" + std::to_string(rnd() % 10);
        Date dt = Date(2026, 4, 1).addDays(long(rnd() % 365));
        switch (rnd() % 4) {
        case 0:
            // The key may be taken by an earlier step, and a plain insert would then fail, so the
            // old line is removed first.
            year.execute("DELETE FROM voucher WHERE lp = ? AND id = ?", {lp, id});
            post({.lp = lp, .id = id, .dt = dt, .accode = h, .acno = a, .cr = amount.c_str(),
                  .elink = int(rnd() % 4 == 0 ? 7 : 0), .location = int64_t(25 + rnd() % 2)});
            break;
        case 1:
            // Changes every line of the voucher at once, and may set acno to 0, which turns a
            // sub-account line into a plain one.
            year.execute("UPDATE voucher SET dr = ?, cr = 0, dt = ?, acno = ? WHERE lp = ?",
                         {int64_t(rnd() % 100000), dt, a, lp});
            break;
        case 2:
            year.execute("UPDATE voucher SET elink = ? WHERE lp = ? AND id = ?",
                         {int64_t(rnd() % 2 ? 0 : 1), lp, id});
            break;
        default: year.execute("DELETE FROM voucher WHERE lp = ?", {lp}); break;
        }
    }
    // Makes sure enough rows are left for the comparisons below to prove something; two empty
    // lists would also be equal.
    EXPECT_GT(count(), 20);
    EXPECT_EQ(stored(), expected());
    EXPECT_EQ(checkBalanceRows(year).text(), "balance rows: 0 missing, 0 stale");
    for (int64_t a : {kA, kB, kMember})
        for (int64_t h : {kCash, kSavings, kLoans, kDividend}) {
            // Works the balance out from the voucher lines alone, in hundredths, with 0 when no
            // line matches. The random dates run from 01/04/2026 for at most 364 days, to
            // 31/03/2027, so the closing date used below covers every line.
            auto lines = year.scalar("SELECT coalesce(sum(cr) - sum(dr), 0) FROM voucher WHERE "
                                     "elink = 0 AND acno = ? AND accode = ?",
                                     {a, h});
            EXPECT_EQ(clsubbal(s, a, Date(2027, 3, 31), h), Decimal::fromUnits(lines.toInt(), 2));
        }
}

TEST_F(Rule, ALineReplacedWholeTakesItsOldRowsAlong)
{
    receipt();
    receipt(2, "1000.00");
    // line 2 of voucher 1 written again over its key, then line 1 moved onto line 2's key
    std::vector<std::string> writes;
    // In SQLite, REPLACE removes the row that holds the key and inserts the new one. Postgres has
    // no such statement, so ON CONFLICT updates the line in place, and the key move is a delete
    // followed by an update.
    if (year.engine() == db::Engine::Sqlite)
        writes = {"INSERT OR REPLACE INTO voucher (lp, id, dt, accode, acno, cr, dr, elink, "
                  "location, subbranch) VALUES (1, 2, '2026-05-10', 2001, 3002, 800000, 0, 0, "
                  "25, 0)",
                  "REPLACE INTO voucher (lp, id, dt, accode, acno, cr, dr, elink, location, "
                  "subbranch) VALUES (2, 2, '2026-05-11', 2001, 3001, 20000, 0, 0, 25, 0)",
                  "UPDATE OR REPLACE voucher SET id = 2 WHERE lp = 1 AND id = 1"};
    else
        writes = {"INSERT INTO voucher (lp, id, dt, accode, acno, cr, dr, elink, location, "
                  "subbranch) VALUES (1, 2, '2026-05-10', 2001, 3002, 800000, 0, 0, 25, 0) "
                  "ON CONFLICT (lp, id) DO UPDATE SET acno = excluded.acno, cr = excluded.cr",
                  "INSERT INTO voucher (lp, id, dt, accode, acno, cr, dr, elink, location, "
                  "subbranch) VALUES (2, 2, '2026-05-11', 2001, 3001, 20000, 0, 0, 25, 0) "
                  "ON CONFLICT (lp, id) DO UPDATE SET dt = excluded.dt, cr = excluded.cr",
                  "DELETE FROM voucher WHERE lp = 1 AND id = 2; "
                  "UPDATE voucher SET id = 2 WHERE lp = 1 AND id = 1"};
    for (const auto& w : writes) {
        // script() is used because the last Postgres entry holds two statements.
        year.script(w);
        EXPECT_TRUE(checkBalanceRows(year).ok()) << w << ": " << checkBalanceRows(year).text();
        EXPECT_EQ(stored(), expected()) << w;
    }
    // what is left: voucher 1's cash line (now line 2), voucher 2's cash and savings lines
    EXPECT_EQ(balances::curbal(s, kSavings), money("200.00"));
    // The cash debits of 500.00 and 1000.00 remain, and credit counts positive, hence -1500.00.
    // The 8000.00 credited to account B went when the cash line took over its key.
    EXPECT_EQ(balances::curbal(s, kCash), money("-1500.00"));
    EXPECT_EQ(clsubbal(s, kA, d2), money("200.00"));
    EXPECT_EQ(clsubbal(s, kB, d2), money("0.00"));
    // a balance row written over its key is refused like any other write
    std::string overwrite = year.engine() == db::Engine::Sqlite
        ? "REPLACE INTO mwise SELECT * FROM mwise"
        : "INSERT INTO mwise SELECT * FROM mwise ON CONFLICT (lp, lineid, accode, desccode) "
          "DO UPDATE SET cr = excluded.cr + 1";
    EXPECT_THROW(year.execute(overwrite), db::DbError);
    EXPECT_TRUE(checkBalanceRows(year).ok());
}

TEST_F(Rule, EmptyingTheLinesEmptiesTheRowsAndTheRowsAreNeverEmptiedAlone)
{
    receipt();
    receipt(2, "80.00");
    if (year.engine() == db::Engine::Postgres) {
        try {
            year.script("TRUNCATE mwise");
            ADD_FAILURE() << "TRUNCATE mwise went through";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.kind(), db::DbError::Kind::Constraint);
            EXPECT_NE(std::string(e.what()).find("cannot be written directly"),
                      std::string::npos);
        }
        EXPECT_EQ(count(), 6);
        // Naming both tables in one statement does not get round the refusal, although the lines
        // would be emptied too. The 6 rows of the two receipts must still be there.
        EXPECT_THROW(year.script("TRUNCATE voucher, mwise"), db::DbError);
        EXPECT_EQ(count(), 6);
        year.script("TRUNCATE voucher");
    } else {
        year.execute("DELETE FROM voucher");  // SQLite's way of emptying a table
    }
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(checkBalanceRows(year).ok());
    // Posting must work again after the tables were emptied, and the balance must start from
    // nothing: 5.00, without the earlier 500.00 or 80.00.
    receipt(3, "5.00");
    EXPECT_EQ(clsubbal(s, kA, d2), money("5.00"));
}

TEST_F(Rule, ALineWithoutAHeadPostsNothing)
{
    post({.lp = 1, .id = 1, .dt = d1, .accode = 0, .acno = kA, .cr = "900.00"});
    post({.lp = 1, .id = 2, .dt = d1, .accode = 0, .cr = "50.00"});
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(stored(), expected());
    EXPECT_TRUE(checkBalanceRows(year).ok());
    EXPECT_EQ(balances::curbal(s, kA), money("0.00"));  // never a head row of the account
    EXPECT_EQ(clsubbal(s, kA, d2), money("0.00"));
    year.execute("UPDATE voucher SET accode = ? WHERE lp = 1 AND id = 1", {kSavings});
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(clsubbal(s, kA, d2), money("900.00"));
    EXPECT_TRUE(checkBalanceRows(year).ok());
}

TEST_F(Rule, ASaveKilledHalfWayLeavesTheRowsAsTheLines)
{
    receipt();
    // The child opens a session of its own, because a database connection must not be shared
    // across a fork.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // another clerk's run, killed in the middle of its save
        ScriptedPrompter p;
        auto other = fx.newSession(p);
        auto& conn = other->year();
        conn.begin(db::TxMode::Immediate);
        for (int64_t id = 1; id <= 50; ++id)
            schema::insertRow(conn, voucher,
                              {{"lp", 9}, {"id", id}, {"dt", d1}, {"accode", kSavings},
                               {"achead", kSavings}, {"acno", kB}, {"cr", money("1.00")},
                               {"location", 25}});
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The child must have died by a signal; one that got as far as _exit(1) would fail here.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto again = fx.newSession(fx.prompter);  // the data as the next start finds it
    EXPECT_EQ(checkBalanceRows(again->year()).text(), "balance rows: 0 missing, 0 stale");
    EXPECT_TRUE(checkBalanceRows(year).ok());
    // None of the 50 credits of 1.00 to account B may show, as their transaction was never
    // committed. The count of 3 is the receipt posted before the fork.
    EXPECT_EQ(clsubbal(s, kB, d2), money("0.00"));
    EXPECT_EQ(count(), 3);
}

TEST_F(Rule, TheCheckFindsRowsThatPassedTheTriggersByAndTheUpgradeMendsThem)
{
    receipt();
    // a write that passes the triggers by: replaced lines whose delete fires nothing
    if (year.engine() == db::Engine::Sqlite) {
        // With recursive triggers off, SQLite does not fire delete triggers for a row that REPLACE
        // removes, so the old row of account A stays behind. The setting belongs to the connection
        // and must be turned on again for later writes.
        year.script("PRAGMA recursive_triggers = OFF");
        year.script("REPLACE INTO voucher (lp, id, dt, accode, acno, cr, dr, elink, location, "
                    "subbranch) VALUES (1, 2, '2026-05-10', 2001, 3002, 800000, 0, 0, 25, 0)");
        year.script("PRAGMA recursive_triggers = ON");
    } else {
        // On Postgres the trigger is switched off by name for one update, so the balance rows keep
        // account A and 500.00 while the line already says account B and 8000.00.
        year.script("ALTER TABLE voucher DISABLE TRIGGER voucher_mwise_follow");
        year.script("UPDATE voucher SET acno = 3002, cr = 800000 WHERE lp = 1 AND id = 2");
        year.script("ALTER TABLE voucher ENABLE TRIGGER voucher_mwise_follow");
    }
    auto c = checkBalanceRows(year);
    EXPECT_FALSE(c.ok());
    EXPECT_GE(c.stale, 1);  // the old sub-account row of the line
    schema::upgrade(year, schema::Home::Year);  // what start-up runs when the stamp differs
    EXPECT_EQ(checkBalanceRows(year).text(), "balance rows: 0 missing, 0 stale");
    EXPECT_EQ(stored(), expected());
    EXPECT_EQ(clsubbal(s, kB, d2), money("8000.00"));
    EXPECT_EQ(clsubbal(s, kA, d2), money("0.00"));
}
