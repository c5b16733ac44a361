/*
 * Writes, reads, edits and deletes rows through insertRow, readRow, updateRow and deleteRow on a
 * scratch database, and checks both the stored result and the exact refusal. An edit passes two
 * rows, the one as read and the changed copy, and goes through only while the stored row still
 * matches the first; a delete passes the row as read and is held to the same check. Refusals
 * arrive as DbError, whose kind and message the tests compare. Tables with a declared key, with a
 * row id and with a version are covered.
 */
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schema;

namespace {

struct RecordTest : ::testing::Test {
    testkit::TempDir dir;
    std::unique_ptr<db::Connection> conn = testkit::scratchDatabase(dir, "r");
    Table t = table("party")
                  .f("code", N(15)).f("name", C(8)).f("kname", K(4)).f("bal", N(14, 2))
                  .f("rate", N(6, 3)).f("since", D()).f("active", L())
                  .key({"code"});
    void SetUp() override { createOrUpgrade(*conn, {&t}); }
};

}  // namespace

TEST_F(RecordTest, ValuesComeBackAsTheyWereWritten)
{
    // These bytes are not valid UTF-8, so they survive only if kname is carried as bytes and not
    // as text. They also fill its width of 4 exactly.
    std::string glyphs("\xa1\xe9\x20\xf1", 4);
    insertRow(*conn, t,
              {{"code", 2001}, {"name", "RAMA"}, {"kname", Bytes{glyphs}},
               {"bal", Decimal::fromString("1234567.89")}, {"rate", Decimal::fromString("9.125")},
               {"since", Date(2026, 4, 1)}, {"active", true}});
    auto r = readRow(*conn, t, {2001});
    ASSERT_TRUE(r);
    // The column holds a plain integer; the two decimals come back from the field's declaration.
    EXPECT_EQ(r->get("bal").toDecimal().toString(), "1234567.89");
    EXPECT_EQ(r->get("rate").toDecimal().toString(), "9.125");
    EXPECT_EQ(r->get("kname").toBytes().data, glyphs);
    EXPECT_EQ(r->get("since").toDate(), Date(2026, 4, 1));
    EXPECT_TRUE(r->get("active").toBool());
    // stored in paise
    EXPECT_EQ(conn->scalar("SELECT bal FROM party").toInt(), 123456789);
}

TEST_F(RecordTest, TooLongTextIsRefusedNamingTheField)
{
    try {
        insertRow(*conn, t, {{"code", 1}, {"name", "NINECHARS"}});
        // FAIL records the failure and returns from the test, so the catch below sees only what
        // insertRow throws.
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::DbError::Kind::TooLong);
        EXPECT_STREQ(e.what(), "The text for name (party) is longer than its 8 characters.");
    }
    // Five bytes against a width of 4: the limit holds for byte fields as well as for text.
    EXPECT_THROW(insertRow(*conn, t, {{"code", 1}, {"kname", Bytes{"12345"}}}), db::DbError);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM party").toInt(), 0);
    // The name is 5 code points but 15 bytes in UTF-8, so a limit counted in bytes would refuse
    // it. Code 1 is still free because the refused inserts stored nothing.
    insertRow(*conn, t, {{"code", 1}, {"name", "ಕನ್ನಡ"}});  // counted in characters
}

TEST_F(RecordTest, AnAmountBeyondItsFieldIsRefusedNamingTheField)
{
    // Both amounts fit in 64 bits until they are scaled to the field's decimals. About 9.2e17
    // times 100 for bal, and 9.2e16 times 1000 for rate, both give 9.2e19, past the limit of
    // 9.2e18. The refusal must come instead of a wrapped number.
    struct Case {
        const char* field;
        Value value;
        const char* message;
    } cases[] = {
        {"bal", Decimal(INT64_MAX / 10), "The amount for bal (party) is too large."},
        {"rate", Decimal(INT64_MAX / 100), "The amount for rate (party) is too large."},
    };
    for (const auto& c : cases) {
        try {
            insertRow(*conn, t, {{"code", 1}, {c.field, c.value}});
            // Unlike FAIL, this does not leave the test, so the second case still runs.
            ADD_FAILURE() << c.field;
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.kind(), db::DbError::Kind::TooLong);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM party").toInt(), 0);
}

TEST_F(RecordTest, SecondEditOfTheSameRowIsRefused)
{
    insertRow(*conn, t, {{"code", 5}, {"name", "OLD"}});
    auto first = *readRow(*conn, t, {5});
    auto second = first;  // another clerk read the same row

    auto mine = first;
    mine.set("name", "MINE");
    // This passes because the stored row still equals first.
    updateRow(*conn, t, first, mine);

    auto theirs = second;
    theirs.set("name", "THEIRS");
    try {
        // The row as read still says OLD while the table now says MINE, so the write is refused
        // and the first clerk's change stays.
        updateRow(*conn, t, second, theirs);
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::DbError::Kind::Conflict);
        EXPECT_STREQ(e.what(), kConflictMessage);
    }
    EXPECT_EQ(readRow(*conn, t, {5})->get("name").toText(), "MINE");
    // A delete over a stale copy is refused too. The next one succeeds because mine equals what is
    // stored.
    EXPECT_THROW(deleteRow(*conn, t, second), db::DbError);
    deleteRow(*conn, t, mine);
    EXPECT_FALSE(readRow(*conn, t, {5}));
}

// A table declared without a key numbers its rows: two rows alike in every field are still
// two rows, and an edit or delete of one touches that one only.
TEST_F(RecordTest, RowsWithoutAKeyOfTheirOwnAreNamedByTheirRowId)
{
    Table lines = table("lines").f("code", N(15)).f("name", C(8));
    ASSERT_EQ(lines.primaryKey, std::vector<std::string>{kRowId});
    createOrUpgrade(*conn, {&lines});
    int64_t a = insertRow(*conn, lines, {{"code", 7}, {"name", "SAME"}});
    // Had the given id been used, this row would share the id of the first one.
    int64_t b = insertRow(*conn, lines, {{"code", 7}, {"name", "SAME"}, {kRowId, a}});
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);  // a row id given by the caller is not taken
    auto rowOfId = [&](int64_t id) { return *readRow(*conn, lines, {id}); };
    auto changed = rowOfId(a);
    changed.set("name", "OTHER");
    updateRow(*conn, lines, rowOfId(a), changed);
    EXPECT_EQ(rowOfId(b).get("name").toText(), "SAME");
    // The row with the highest id is deleted on purpose: numbering from the highest id left in the
    // table could hand out b again, and the last check would fail.
    deleteRow(*conn, lines, rowOfId(b));
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM lines").toInt(), 1);
    EXPECT_EQ(rowOfId(a).get("name").toText(), "OTHER");
    int64_t c = insertRow(*conn, lines, {{"code", 7}});
    EXPECT_GT(c, b);  // a deleted row's id is never given again
}

// A write over the row as read that would touch more than that row is an error, and inside
// its transaction nothing stays written.
TEST_F(RecordTest, AWriteThatTouchesMoreThanOneRowIsRefused)
{
    // Two rows with one id, as a damaged table could hold them.
    Table lines = table("lines").f("code", N(15)).f("name", C(8));
    // The table is made by hand, with no key or unique constraint on rid, so that it accepts the
    // same id twice.
    conn->script("CREATE TABLE lines (code BIGINT NOT NULL DEFAULT 0, "
                 "name TEXT NOT NULL DEFAULT '', rid BIGINT)");
    conn->execute("INSERT INTO lines (code, name, rid) VALUES (7, 'SAME', 1), (7, 'SAME', 1)");
    Row read{{"code", 7}, {"name", "SAME"}, {kRowId, 1}};
    Row changed = read;
    changed.set("name", "OTHER");
    const std::string refusal =
        "The save would have changed 2 rows of lines where one was meant; nothing was saved.";
    for (int write = 0; write < 2; ++write) {
        try {
            // The transaction lives inside the try block, so it is already destroyed, uncommitted,
            // when the catch runs. The count after it therefore sees what was really kept.
            db::Transaction tx(*conn);
            if (write == 0)
                updateRow(*conn, lines, read, changed);
            else
                deleteRow(*conn, lines, read);
            tx.commit();
            FAIL() << "a write over two rows went through";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.kind(), db::DbError::Kind::Conflict);
            EXPECT_EQ(e.what(), refusal);
        }
        // Both rows still carry the old name, so neither the edit nor the delete left a trace, and
        // the second pass starts from the same state.
        EXPECT_EQ(conn->scalar("SELECT count(*) FROM lines WHERE name = 'SAME'").toInt(), 2);
    }
}

// A versioned row's version goes up with every change written over it; an edit or delete
// of a row deleted since it was read says so.
TEST_F(RecordTest, VersionsAdvanceAndADeletedRowIsNamedAsSuch)
{
    Table m = table("mast").f("code", N(15)).f("name", C(8)).versioned().key({"code"});
    createOrUpgrade(*conn, {&m});
    insertRow(*conn, m, {{"code", 1}, {"name", "A"}});
    auto read = *readRow(*conn, m, {1});
    EXPECT_EQ(read.get(kVersion).toInt(), 0);
    auto changed = read;
    changed.set("name", "B");
    // The returned row carries the new version. Later writes must start from it, since read still
    // says version 0.
    auto stored = updateRow(*conn, m, read, changed);
    EXPECT_EQ(stored.get(kVersion).toInt(), 1);
    EXPECT_EQ(*readRow(*conn, m, {1}), stored);
    EXPECT_EQ(updateRow(*conn, m, stored, stored), stored);  // no change: nothing written
    EXPECT_EQ(readRow(*conn, m, {1})->get(kVersion).toInt(), 1);
    deleteRow(*conn, m, stored);
    // The version in read is out of date as well, yet the message must say that the row is
    // deleted, not that it was changed.
    for (int write = 0; write < 2; ++write) {
        try {
            if (write == 0)
                updateRow(*conn, m, read, changed);
            else
                deleteRow(*conn, m, stored);
            FAIL();
        } catch (const db::DbError& e) {
            EXPECT_STREQ(e.what(), kDeletedMessage);
        }
    }
}
