/*
 * Checks how ids are handed out, by running NewID, IdBlock and the start-up upkeep against a
 * fixture company and reading the control table back. A test typically puts a counter in place,
 * takes ids and compares them with the stored key_code, which is the next id to give. Further
 * sessions of the fixture play other clerks or later starts, and the last test starts worker
 * processes that compete for one counter.
 */
#include "schema/Record.h"
#include "settings/Counters.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

using namespace vemora;

namespace {

// `s` refers to the session that `fx` owns, so `fx` must stay declared above it: members are
// initialised in the order of declaration.
struct CounterTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // The name must be in upper case, as NewID looks it up that way. The new row has no `upkept`
    // value, so the next upkeep treats the counter as newly made and raises it.
    void setCounter(const char* name, int64_t code)
    {
        s.control().execute("DELETE FROM control WHERE key_name = ?", {name});
        s.control().execute("INSERT INTO control (key_name, key_code) VALUES (?, ?)",
                            {name, code});
    }
    int64_t counter(const char* name)
    {
        return s.control().scalar("SELECT key_code FROM control WHERE key_name = ?", {name})
            .toInt();
    }
};

}  // namespace

TEST_F(CounterTest, HandsOutAndAdvances)
{
    setCounter("ISDLTRANID", 2500);
    // The lower-case name must find the upper-case row. A miss would make a new counter and show
    // the warning, which the empty prompter below rules out.
    EXPECT_EQ(NewID(s, "isdltranid"), 2500);
    EXPECT_EQ(counter("ISDLTRANID"), 2501);
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(CounterTest, BlocksOfIdsNeverMeetOtherIds)
{
    setCounter("BILLMAST", 5001);
    // Takes 5001 to 5004. The other clerk then gets 5005 and a block of 5006 to 5009, so the
    // second block here is 5010 to 5013, and the three ids taken at the end are 5014 to 5016.
    IdBlock mine("BILLMAST", 4);
    EXPECT_EQ(mine.next(s), 5001);
    EXPECT_EQ(counter("BILLMAST"), 5005);  // the whole block in one transaction
    EXPECT_EQ(mine.next(s), 5002);
    ScriptedPrompter p;
    auto other = fx.newSession(p);  // another clerk takes ids meanwhile
    EXPECT_EQ(NewID(*other, "BILLMAST"), 5005);
    IdBlock theirs("BILLMAST", 4);
    EXPECT_EQ(theirs.next(*other), 5006);
    EXPECT_EQ(mine.next(s), 5003);
    EXPECT_EQ(mine.next(s), 5004);
    EXPECT_EQ(mine.next(s), 5010);  // the next block starts after theirs
    EXPECT_EQ(NewID(s, "BILLMAST", 3), 5014);
    EXPECT_EQ(counter("BILLMAST"), 5017);
}

TEST_F(CounterTest, ACounterBehindTheKeysInUseMovesPastThemOnce)
{
    const auto& billmast = *schema::Catalogue::instance().table("billmast");
    for (int64_t lp : {5001, 5002, 5004, 5007})
        schema::insertRow(s.year(), billmast, {{"lp", lp}, {"source", 1}});
    setCounter("BILLMAST", 5002);
    testing::internal::CaptureStderr();
    // 5002 is in use, so the id goes past the highest key, 5007, and not into the gaps at 5003,
    // 5005 or 5006. The calls after it find free keys and must print nothing more.
    EXPECT_EQ(NewID(s, "BILLMAST"), 5008);
    EXPECT_EQ(NewID(s, "BILLMAST"), 5009);
    IdBlock block("BILLMAST", 3);
    EXPECT_EQ(block.next(s), 5010);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "vemora: the counter BILLMAST stood at 5002, behind keys in use up to 5007; "
                    "it now gives 5008.\n");
    EXPECT_EQ(counter("BILLMAST"), 5013);

    // a block that would meet a key in use starts past it
    schema::insertRow(s.year(), billmast, {{"lp", 5014}, {"source", 1}});
    testing::internal::CaptureStderr();
    // The counter stands at 5013, which is free, but two ids would also take 5014. The whole range
    // therefore moves past it, to 5015 and 5016.
    EXPECT_EQ(NewID(s, "BILLMAST", 2), 5015);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(counter("BILLMAST"), 5017);
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(CounterTest, WithoutANameTheSelectedTablesCounter)
{
    setCounter("ALLMAST", 2600);
    // No table is selected yet, so the call fails before it touches any counter.
    EXPECT_THROW(NewID(s), CounterError);
    s.selectTable("allmast");
    EXPECT_EQ(NewID(s), 2600);
    EXPECT_EQ(counter("ALLMAST"), 2601);
}

TEST_F(CounterTest, UpkeepRaisesByTwoWhenNoOtherRunHasTheCompany)
{
    setCounter("ISDLTRANID", 2500);
    EXPECT_EQ(NewID(s, "ISDLTRANID"), 2500);
    // Without this the session's shared hold on the counter lock would keep the next start from
    // its upkeep. The counter stands at 2501 here, and the upkeep makes it 2503.
    s.closeCompany();  // this run ends
    ScriptedPrompter p;
    auto next = fx.newSession(p);  // a start that finds the counters free
    EXPECT_EQ(std::count(p.notes.begin(), p.notes.end(), "Checking Data..."), 1);
    EXPECT_EQ(NewID(*next, "ISDLTRANID"), 2503);

    ScriptedPrompter q;
    auto third = fx.newSession(q);  // `next` is still running: no upkeep
    EXPECT_EQ(std::count(q.notes.begin(), q.notes.end(), "LOADING "), 1);
    // Follows 2503 directly: a gap of two here would mean that the upkeep ran beside a running
    // session.
    EXPECT_EQ(NewID(*third, "ISDLTRANID"), 2504);
}

// The first start raises both new counters, to 2502 and 3002. The second raises neither, then
// hands out 2502 and leaves 2503. The third sees that 2503 differs from the `upkept` value 2502
// and makes it 2505; the last start changes nothing.
TEST_F(CounterTest, UpkeepLeavesCountersThatHandedOutNothing)
{
    setCounter("ISDLTRANID", 2500);
    setCounter("DEPOCTRL", 3000);
    s.closeCompany();
    // each start alone runs the upkeep; only a counter used since it rises
    for (int start = 0; start < 3; ++start) {
        ScriptedPrompter p;
        auto run = fx.newSession(p);
        ASSERT_EQ(std::count(p.notes.begin(), p.notes.end(), "Checking Data..."), 1);
        if (start == 1) {
            EXPECT_EQ(NewID(*run, "ISDLTRANID"), 2502);
        }
        // Gives the lock back, so that the next start can take it exclusively.
        run->closeCompany();
    }
    ScriptedPrompter p;
    auto last = fx.newSession(p);
    EXPECT_EQ(NewID(*last, "DEPOCTRL"), 3002);    // raised once, at the first start
    EXPECT_EQ(NewID(*last, "ISDLTRANID"), 2505);  // and again after the id it gave
}

TEST_F(CounterTest, MissingCounterStartsAboveTheHighestKey)
{
    // A table of the year's database with a numeric key stands in for any keyed table.
    struct Case {
        int64_t highest;
        int64_t first;
    } cases[] = {{0, 2001}, {1900, 2001}, {2000, 2001}, {2500, 2501}};
    // The first id is the highest key + 1, but at least 2001: an empty table gives 1 and a highest
    // key of 1900 gives 1901, both raised to 2001, while 2000 and 2500 give 2001 and 2501
    // unraised.
    for (const auto& c : cases) {
        s.control().execute("DELETE FROM control WHERE key_name = 'DEPOCTRL'");
        s.year().execute("DELETE FROM depoctrl");
        if (c.highest)
            s.year().execute("INSERT INTO depoctrl (id, vtype) VALUES (?, 'N')", {c.highest});
        // Emptied for each case, so that the count of one below covers this case's warning alone.
        fx.prompter.shown.clear();
        EXPECT_EQ(NewID(s, "depoctrl"), c.first) << c.highest;
        EXPECT_EQ(counter("DEPOCTRL"), c.first + 1);
        ASSERT_EQ(fx.prompter.shown.size(), 1u);
        EXPECT_EQ(fx.prompter.shown[0].text, " Control table not showing record");
        EXPECT_EQ(fx.prompter.shown[0].title, "WARNIG");
    }
}

TEST_F(CounterTest, ACounterThatCannotBeHadIsAnErrorNotZero)
{
    s.control().failAfter(1);
    // NewID passes a database failure on as CounterError, so a caller cannot mistake it for an id.
    EXPECT_THROW(NewID(s, "ISDLTRANID"), CounterError);
}

TEST_F(CounterTest, ProcessesTakingIdsAtOnceNeverShareOne)
{
    // A counter that is there, and one that the first of them must make (under the lock of
    // the whole table, so that no two runs make it).
    struct Case {
        const char* name;
        int64_t preset;  // 0: no row
        int64_t first;
    } cases[] = {{"ISDLTRANID", 5000, 5000}, {"NEWSERIES", 0, 2001}};
    const int workers = 8, each = 150;
    for (const auto& c : cases) {
        // A "go" left by the case before would let the new workers start before all of them are
        // ready.
        std::filesystem::remove(fx.dir.path() / "go");
        if (c.preset)
            setCounter(c.name, c.preset);
        std::vector<pid_t> pids;
        for (int w = 0; w < workers; ++w) {
            std::string out = (fx.dir.path() / (c.name + std::to_string(w))).string();
            pid_t pid = fork();
            if (pid == 0) {
                std::string n = std::to_string(each);
                execl(NEWID_WORKER, NEWID_WORKER, fx.appFolder().c_str(), c.name, n.c_str(),
                      out.c_str(), fx.dir.path().c_str(), (char*)nullptr);
                // Reached only when execl fails. _exit ends the child without running the exit
                // handlers it copied from the test process, and the status 127 makes the checks
                // below fail.
                _exit(127);
            }
            pids.push_back(pid);
        }
        // all of them ready, then all at once
        for (int w = 0; w < workers; ++w) {
            auto ready = fx.dir.path() / (c.name + std::to_string(w) + ".ready");
            while (!std::filesystem::exists(ready)) {
                int status = 0;
                // With WNOHANG, 0 means that the worker is still running. Without this check, a
                // worker that died before writing its ready file would keep the loop waiting for
                // ever.
                ASSERT_EQ(waitpid(pids[size_t(w)], &status, WNOHANG), 0) << "worker ended early";
                std::this_thread::yield();
            }
        }
        std::ofstream(fx.dir.path() / "go") << "go\n";
        for (pid_t pid : pids) {
            int status = 0;
            // The output files are read only after every worker has ended, when all their ids are
            // written out.
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        }
        std::set<int64_t> ids;
        size_t total = 0;
        for (int w = 0; w < workers; ++w) {
            std::ifstream in(fx.dir.path() / (c.name + std::to_string(w)));
            for (int64_t id; in >> id; ++total)
                ids.insert(id);
        }
        EXPECT_EQ(total, size_t(workers * each)) << c.name;
        EXPECT_EQ(ids.size(), total) << c.name;  // all distinct
        // none lost: this run holds the company, so no upkeep ran in between
        EXPECT_EQ(*ids.begin(), c.first) << c.name;
        // With 8 workers taking 150 ids each, 1200 distinct ids from 5000 to 6199 leave no gap,
        // and the counter ends at 6200. For the new counter the range is 2001 to 3200.
        EXPECT_EQ(*ids.rbegin(), c.first + workers * each - 1) << c.name;
        EXPECT_EQ(counter(c.name), c.first + workers * each) << c.name;
    }
}
