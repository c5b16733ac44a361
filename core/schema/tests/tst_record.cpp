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
    std::string glyphs("\xa1\xe9\x20\xf1", 4);
    insertRow(*conn, t,
              {{"code", 2001}, {"name", "RAMA"}, {"kname", Bytes{glyphs}},
               {"bal", Decimal::fromString("1234567.89")}, {"rate", Decimal::fromString("9.125")},
               {"since", Date(2026, 4, 1)}, {"active", true}});
    auto r = readRow(*conn, t, {2001});
    ASSERT_TRUE(r);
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
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::DbError::Kind::TooLong);
        EXPECT_STREQ(e.what(), "The text for name (party) is longer than its 8 characters.");
    }
    EXPECT_THROW(insertRow(*conn, t, {{"code", 1}, {"kname", Bytes{"12345"}}}), db::DbError);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM party").toInt(), 0);
    insertRow(*conn, t, {{"code", 1}, {"name", "ಕನ್ನಡ"}});  // counted in characters
}

TEST_F(RecordTest, AnAmountBeyondItsFieldIsRefusedNamingTheField)
{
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
    updateRow(*conn, t, first, mine);

    auto theirs = second;
    theirs.set("name", "THEIRS");
    try {
        updateRow(*conn, t, second, theirs);
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::DbError::Kind::Conflict);
        EXPECT_STREQ(e.what(), kConflictMessage);
    }
    EXPECT_EQ(readRow(*conn, t, {5})->get("name").toText(), "MINE");
    EXPECT_THROW(deleteRow(*conn, t, second), db::DbError);
    deleteRow(*conn, t, mine);
    EXPECT_FALSE(readRow(*conn, t, {5}));
}
