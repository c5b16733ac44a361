// Derived rows declared as data: the emitted triggers keep the target rows exactly the rows
// that the rules yield, refuse other writes, reconcile when installed, are installed again
// only when their declaration changes; and the PostgreSQL text comes from the same place.
#include "schema/Derived.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schema;

namespace {

struct Followed : ::testing::Test {
    testkit::TempDir dir;
    std::unique_ptr<db::Connection> conn = testkit::scratchDatabase(dir, "d");
    Table line = table("line")
                     .f("doc", N(9)).f("no", N(9)).f("kind", N(1)).f("head", N(9))
                     .f("sub", N(9)).f("amt", N(12, 2)).f("dt", D())
                     .key({"doc", "no"});
    Table posting = table("posting")
                    .f("doc", N(9)).f("no", N(9)).f("code", N(9)).f("parent", N(9))
                    .f("amt", N(12, 2)).f("dt", D())
                    .key({"doc", "no", "code", "parent"});
    // A line of kind 0 yields a head row under parent 0, and a second row under its head when sub
    // is not 0. Line (1, 2, 0, 20, 7, 300) gives 1.2:20/0=300 and 1.2:7/20=300. Both rows share
    // doc and no, so the key of posting needs code and parent as well.
    Follow rule{"posting",
                "line",
                {{"doc", "doc"}, {"no", "no"}},
                {{"head",
                  {{"kind", "=", 0}},
                  {{"code", "head"}, {"parent", "", 0}, {"amt", "amt"}, {"dt", "dt"}}},
                 {"sub",
                  {{"kind", "=", 0}, {"sub", "<>", 0}},
                  {{"code", "sub"}, {"parent", "head"}, {"amt", "amt"}, {"dt", "dt"}}}},
                "rows follow lines"};

    // Only the tables are made here. Each test installs the triggers itself, so it can put rows in
    // place before they exist.
    void SetUp() override { createOrUpgrade(*conn, {&line, &posting}); }
    // The amount goes in as the stored integer: for a field with two decimals, 500 means 5.00.
    // rows() prints the same raw integer back.
    void add(int doc, int no, int kind, int head, int sub, int paise)
    {
        conn->execute("INSERT INTO line VALUES (?, ?, ?, ?, ?, ?, '2026-05-01')",
                      {doc, no, kind, head, sub, paise});
    }
    // Sorting by the four key columns makes the text the same on every run. Each row ends in a
    // space, so the expected strings do too.
    std::string rows()
    {
        std::string out;
        auto c = conn->query("SELECT doc, no, code, parent, amt FROM posting ORDER BY 1, 2, 3, 4");
        for (const auto& r : c.rows())
            out += r[0].toText() + "." + r[1].toText() + ":" + r[2].toText() + "/" + r[3].toText()
                + "=" + r[4].toText() + " ";
        return out;
    }
};

}  // namespace

TEST_F(Followed, TheTargetRowsAreTheRowsTheRulesYield)
{
    EXPECT_TRUE(install(*conn, emit(rule, conn->engine())));
    add(1, 1, 0, 10, 0, 500);
    add(1, 2, 0, 20, 7, 300);
    add(1, 3, 1, 20, 7, 999);  // kind 1 yields nothing
    // Within one line the sub row comes first here because code 7 sorts before code 20.
    EXPECT_EQ(rows(), "1.1:10/0=500 1.2:7/20=300 1.2:20/0=300 ");
    // The code is part of the target key, so the row 7/20 has to go and 8/20 take its place, while
    // the head row stays.
    conn->execute("UPDATE line SET sub = 8 WHERE no = 2");
    EXPECT_EQ(rows(), "1.1:10/0=500 1.2:8/20=300 1.2:20/0=300 ");
    conn->execute("UPDATE line SET kind = 0, amt = 1 WHERE no = 3");
    EXPECT_EQ(rows(), "1.1:10/0=500 1.2:8/20=300 1.2:20/0=300 1.3:7/20=1 1.3:20/0=1 ");
    // A change to the line's own key must clear the rows under the old key as well as write the
    // new ones: 1.1 becomes 1.9.
    conn->execute("UPDATE line SET no = 9 WHERE no = 1");
    EXPECT_EQ(rows(), "1.2:8/20=300 1.2:20/0=300 1.3:7/20=1 1.3:20/0=1 1.9:10/0=500 ");
    conn->execute("DELETE FROM line WHERE no <> 9");
    EXPECT_EQ(rows(), "1.9:10/0=500 ");
}

TEST_F(Followed, TheTargetRefusesOtherWrites)
{
    install(*conn, emit(rule, conn->engine()));
    add(1, 1, 0, 10, 0, 500);
    // Code 11 is not yet in posting, so no duplicate key can be the cause of this refusal.
    EXPECT_THROW(conn->execute("INSERT INTO posting VALUES (1, 1, 11, 0, 500, '2026-05-01')"),
                 db::DbError);
    EXPECT_THROW(conn->execute("UPDATE posting SET amt = 1"), db::DbError);
    EXPECT_THROW(conn->execute("DELETE FROM posting"), db::DbError);
    // The check above already proves that the delete throws; this block looks at the kind of error
    // and at the rule's own message in its text.
    try {
        conn->execute("DELETE FROM posting");
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::DbError::Kind::Constraint);
        EXPECT_NE(std::string(e.what()).find("rows follow lines"), std::string::npos);
    }
    EXPECT_EQ(rows(), "1.1:10/0=500 ");
}

TEST_F(Followed, InstallingBringsExistingRowsIntoLineAndHappensOnce)
{
    add(1, 1, 0, 10, 3, 500);                                         // lines without rows
    // This has to come before install: afterwards the guard on posting would refuse it.
    conn->execute("INSERT INTO posting VALUES (9, 9, 1, 0, 1, NULL)");  // a row without a line
    EXPECT_TRUE(install(*conn, emit(rule, conn->engine())));
    EXPECT_EQ(rows(), "1.1:3/10=500 1.1:10/0=500 ");
    EXPECT_FALSE(install(*conn, emit(rule, conn->engine())));  // unchanged: nothing to do

    Follow headsOnly = rule;
    headsOnly.rules.pop_back();  // a changed declaration is installed again
    EXPECT_TRUE(install(*conn, emit(headsOnly, conn->engine())));
    // The line still has sub 3, but no rule yields 3/10 any more, so reinstalling removed that
    // row.
    EXPECT_EQ(rows(), "1.1:10/0=500 ");
    auto e = emit(headsOnly, conn->engine());  // and so is a missing trigger
    // PostgreSQL needs the table name to drop a trigger, while SQLite's DROP TRIGGER does not
    // accept one.
    conn->script("DROP TRIGGER " + ident(e.triggers[0])
                 + (conn->engine() == db::Engine::Postgres ? " ON line" : ""));
    EXPECT_TRUE(install(*conn, e));
    // The new line gets its row, which shows that the dropped trigger works again and was not
    // merely reported as installed.
    add(2, 1, 0, 30, 0, 1);
    EXPECT_EQ(rows(), "1.1:10/0=500 2.1:30/0=1 ");
}

TEST(Inherited, ChildrenKeepTheirParentsFields)
{
    testkit::TempDir dir;
    auto conn = testkit::scratchDatabase(dir, "i");
    Table node = table("node")
                     .f("code", N(9)).f("parent", N(9)).f("kind", N(1)).f("cls", N(9))
                     .f("top", N(9))
                     .key({"code"});
    createOrUpgrade(*conn, {&node});
    // Node 2 hangs under node 1, and node 3 names a parent 9 that does not exist yet. Node 1 is of
    // kind 2, so the rule leaves its own fields alone.
    conn->execute("INSERT INTO node VALUES (1, 0, 2, 51, 50), (2, 1, 3, 0, 0), (3, 9, 3, 7, 7)");
    // A row of kind 3 takes cls and top from the row whose code equals its parent.
    Inherit inherit{"node", {"kind", "=", 3}, "parent", "code", {"cls", "top"}};
    install(*conn, emit(inherit, conn->engine()));  // reconciles the rows already there
    auto of = [&](int code) {
        auto r = conn->query("SELECT cls, top FROM node WHERE code = ?", {code});
        return r.at(0, 0).toText() + "/" + r.at(0, 1).toText();
    };
    EXPECT_EQ(of(2), "51/50");
    EXPECT_EQ(of(3), "7/7");  // no parent row: kept as it is
    conn->execute("INSERT INTO node VALUES (4, 1, 3, 0, 0)");
    EXPECT_EQ(of(4), "51/50");
    // One write to the parent has to reach both children: the one reconciled at install and the
    // one inserted later.
    conn->execute("UPDATE node SET cls = 52 WHERE code = 1");
    EXPECT_EQ(of(2), "52/50");
    EXPECT_EQ(of(4), "52/50");
    // The insert of a parent must also look for children already waiting for it, so node 3 goes
    // from 7/7 to 60/61.
    conn->execute("INSERT INTO node VALUES (9, 0, 2, 60, 61)");  // the missing parent arrives
    EXPECT_EQ(of(3), "60/61");
}

// Only the emitted text is examined and none of it is run, so this passes whichever engine the
// scratch database uses.
TEST_F(Followed, PostgresTriggersComeFromTheSameDeclaration)
{
    auto pg = emit(rule, db::Engine::Postgres);
    std::string all;
    for (const auto& s : pg.create)
        all += s + ";\n";
    EXPECT_NE(all.find("LANGUAGE plpgsql"), std::string::npos);
    // The trigger names just the columns the rule reads: the key first, then the others in the
    // order the rules first use them, which puts sub last.
    EXPECT_NE(all.find("AFTER INSERT OR DELETE OR UPDATE OF \"doc\", \"no\", \"kind\", "
                       "\"head\", \"amt\", \"dt\", \"sub\" ON \"line\""),
              std::string::npos);
    // Plain equality with NULL is never true, so a row with an empty date would not match itself.
    // This form treats two NULLs as equal.
    EXPECT_NE(all.find("IS NOT DISTINCT FROM"), std::string::npos);
    EXPECT_NE(all.find("BEFORE INSERT OR UPDATE OR DELETE ON \"posting\""), std::string::npos);
    EXPECT_NE(all.find("'rows follow lines'"), std::string::npos);
    EXPECT_EQ(all.find(" IS NEW."), std::string::npos);  // no SQLite-only comparison
    // TRUNCATE does not fire PostgreSQL's row triggers, so the source and the target each need a
    // statement trigger of their own.
    EXPECT_NE(all.find("AFTER TRUNCATE ON \"line\" FOR EACH STATEMENT"), std::string::npos);
    EXPECT_NE(all.find("BEFORE TRUNCATE ON \"posting\" FOR EACH STATEMENT"), std::string::npos);
    EXPECT_EQ(pg.triggers, (std::vector<std::string>{"line_posting_follow", "posting_guard",
                                                     "line_posting_truncate",
                                                     "posting_guard_truncate"}));
    // the reconcile statements are the same rule in the engine's words
    EXPECT_EQ(pg.reconcile.size(), 3u);
}
