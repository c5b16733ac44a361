#include "settings/Counters.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

using namespace vemora;

namespace {

struct CounterTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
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
    EXPECT_EQ(NewID(s, "isdltranid"), 2500);
    EXPECT_EQ(counter("ISDLTRANID"), 2501);
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(CounterTest, UpkeepRaisesByTwoWhenNoOtherRunHasTheCompany)
{
    setCounter("ISDLTRANID", 2500);
    EXPECT_EQ(NewID(s, "ISDLTRANID"), 2500);
    s.closeCompany();  // this run ends
    ScriptedPrompter p;
    auto next = fx.newSession(p);  // a start that finds the counters free
    EXPECT_EQ(std::count(p.notes.begin(), p.notes.end(), "Checking Data..."), 1);
    EXPECT_EQ(NewID(*next, "ISDLTRANID"), 2503);

    ScriptedPrompter q;
    auto third = fx.newSession(q);  // `next` is still running: no upkeep
    EXPECT_EQ(std::count(q.notes.begin(), q.notes.end(), "LOADING "), 1);
    EXPECT_EQ(NewID(*third, "ISDLTRANID"), 2504);
}

TEST_F(CounterTest, MissingCounterStartsAboveTheHighestKey)
{
    // A table of the year's database with a numeric key stands in for any keyed table.
    struct Case {
        int64_t highest;
        int64_t first;
    } cases[] = {{0, 2001}, {1900, 2001}, {2000, 2001}, {2500, 2501}};
    for (const auto& c : cases) {
        s.control().execute("DELETE FROM control WHERE key_name = 'DEPOCTRL'");
        s.year().execute("DELETE FROM depoctrl");
        if (c.highest)
            s.year().execute("INSERT INTO depoctrl (id, vtype) VALUES (?, 'N')", {c.highest});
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
    EXPECT_THROW(NewID(s, "ISDLTRANID"), CounterError);
}

TEST_F(CounterTest, ProcessesTakingIdsAtOnceNeverShareOne)
{
    setCounter("ISDLTRANID", 5000);
    const int workers = 8, each = 150;
    std::vector<pid_t> pids;
    for (int w = 0; w < workers; ++w) {
        std::string out = (fx.dir.path() / ("ids" + std::to_string(w))).string();
        pid_t pid = fork();
        if (pid == 0) {
            std::string n = std::to_string(each);
            execl(NEWID_WORKER, NEWID_WORKER, fx.appFolder().c_str(), "ISDLTRANID", n.c_str(),
                  out.c_str(), (char*)nullptr);
            _exit(127);
        }
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<int64_t> ids;
    size_t total = 0;
    for (int w = 0; w < workers; ++w) {
        std::ifstream in(fx.dir.path() / ("ids" + std::to_string(w)));
        for (int64_t id; in >> id; ++total)
            ids.insert(id);
    }
    EXPECT_EQ(total, size_t(workers * each));
    EXPECT_EQ(ids.size(), total);  // all distinct
    // none lost: this run holds the company, so no upkeep ran in between
    EXPECT_EQ(*ids.begin(), 5000);
    EXPECT_EQ(*ids.rbegin(), 5000 + workers * each - 1);
    EXPECT_EQ(counter("ISDLTRANID"), 5000 + workers * each);
}
