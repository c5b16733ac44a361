/*
 * Checks the functions that walk the account tree and the one that turns a source row into a
 * screen call. The fixture adds three accounts in a chain to the year database before each test,
 * and the tests then read the result code together with the messages the prompter has collected.
 * The results are 1 for an ancestor, 2 for none and 0 for a failed call, so a refused call can be
 * told from a plain "no".
 */
#include "forms/EditBuffer.h"
#include "library/Tree.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;

namespace {

struct TreeTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const schema::Table& acmast = *schema::Catalogue::instance().table("acmast");
    // Deletes the code first, so that a row the company fixture may already hold under it does not
    // clash with the new one.
    void account(int64_t code, int64_t parent, int type = 2)
    {
        s.year().execute("DELETE FROM acmast WHERE accode = ?", {code});
        schema::insertRow(s.year(), acmast,
                          {{"accode", code}, {"groupcode", parent}, {"type", type},
                           {"account", "A" + std::to_string(code)}});
    }
    // Builds the chain 5003 -> 5002 -> 5001 -> 1, with each row's groupcode naming its parent.
    void SetUp() override
    {
        account(5001, 1, 1);     // group under the top
        account(5002, 5001, 1);  // group
        account(5003, 5002, 2);  // head
    }
};

}  // namespace

TEST_F(TreeTest, BelongsWalksUpTheTree)
{
    // An ancestor counts at any depth: 5003 reaches 1 in three steps. The direction matters, as
    // 5001 is not below 5003, and an account does not belong to itself, so 5003 with 5003 gives 2.
    struct Case {
        int64_t child, parent;
        int result;
    } cases[] = {{5003, 5002, 1}, {5003, 5001, 1}, {5003, 1, 1},    {5001, 5003, 2},
                 {5003, 5003, 2}, {5002, 7777, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(isbelongsto(s, c.child, c.parent), c.result) << c.child << " " << c.parent;
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(TreeTest, WrongCallsAndMissingCodesGiveZeroWithTheirMessage)
{
    struct Case {
        Value child, parent;
        const char* file;
        std::string message;
    } cases[] = {
        {Value(0), Value(1), "ACMAST", "jchild parameter missing in function : ISBELONGSTO()"},
        {Value(5003), Value(), "ACMAST", "jPARENT parameter missing in function : ISBELONGSTO()"},
        {Value(5003), Value(1), "SKMAST", "THIS FUNCTION IS NOT AVAILABE FOR SKMAST FILE "},
        {Value(5003), Value(1), "VOUCHER",
         "ISBELONGSTO() IS FOR ACMAST/ALLMAST, FOR OTHER PARAMETERS ARE REQUIRE OF "
         "CHILDFIELD,PARENTFIELD NAME "},
        {Value(99999), Value(1), "ACMAST",
         "ERROR IN ISBELONGSTO() :SEARCH VALUE :           99999 IS NOT FOUND IN "
             + (fx.yearFolder() / "acmast").string()},
    };
    for (const auto& c : cases) {
        // The prompter keeps adding to its list, so it is emptied to make the count of one hold
        // for this case alone.
        fx.prompter.shown.clear();
        EXPECT_EQ(isbelongsto(s, c.child, c.parent, c.file), 0) << c.message;
        ASSERT_EQ(fx.prompter.shown.size(), 1u);
        EXPECT_EQ(fx.prompter.shown[0].text, c.message);
    }
}

TEST_F(TreeTest, ACyclicTreeEndsWithZero)
{
    // Closes the loop 5001 -> 5003 -> 5002 -> 5001. The parent asked for, 4242, is not on it, so
    // neither a match nor the top can end the walk.
    s.year().execute("UPDATE acmast SET groupcode = 5003 WHERE accode = 5001");
    EXPECT_EQ(isbelongsto(s, 5003, 4242), 0);
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text.rfind("ERROR IN ISBELONGSTO() : THE TREE OF ACMAST", 0),
              0u);
}

TEST_F(TreeTest, ChainupdGivesTheChildrenTheGroupsClasses)
{
    forms::EditBuffer e("eacmast", acmast);
    e.load(s.year(), {}, {"accode"});
    int before = e.rowCount();
    EXPECT_EQ(CHAINUPD(s, e, 5001, 101, 101), 1);
    for (int r = 0; r < before; ++r) {
        if (e.get(r, "accode").toInt() == 5002) {
            EXPECT_EQ(e.get(r, "supergrp").toInt(), 101);
        }
    }
    // The new class is in the edit buffer alone: the stored row still reads 0 after CHAINUPD has
    // given 5002 the value 101.
    EXPECT_EQ(s.year().scalar("SELECT supergrp FROM acmast WHERE accode = 5002").toInt(), 0);
    // A zero class is refused with 0 and a message.
    EXPECT_EQ(CHAINUPD(s, e, 5001, 0, 101), 0);
    EXPECT_EQ(fx.prompter.shown.back().text, "EMPTY CODE FIND IN CHAINUPD ");
}

TEST_F(TreeTest, NavformTargetsFromTheSourceRows)
{
    const auto& source = *schema::Catalogue::instance().table("source");
    s.year().execute("DELETE FROM source WHERE source IN (9100, 9101, 9102, 9103)");
    schema::insertRow(s.year(), source, {{"source", 9100}, {"fname", "memovou"},
                                         {"parameter", "7,,'ARB', 552"}});
    schema::insertRow(s.year(), source, {{"source", 9101}, {"fname", "itemsalesk"},
                                         {"parameter", "3"}});
    schema::insertRow(s.year(), source, {{"source", 9102}, {"fname", ""}});
    schema::insertRow(s.year(), source, {{"source", 9103}, {"fname", "receipt"},
                                         {"parameter", "DELETE FROM acmast"}});
    auto t = navformTarget(s, 9100, 2042);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->screen, "memovou");
    ASSERT_EQ(t->args.size(), 5u);
    // The third argument of the call comes first, followed by the row's parameters: "7,,'ARB',
    // 552" gives 7, a null for the empty place, ARB without its quotes, and 552 without its
    // leading blank.
    EXPECT_EQ(t->args[0].toInt(), 2042);
    EXPECT_EQ(t->args[1].toInt(), 7);
    EXPECT_TRUE(t->args[2].isNull());
    EXPECT_EQ(t->args[3].toText(), "ARB");
    EXPECT_EQ(t->args[4].toInt(), 552);

    // The last letter of "itemsalesk" gives way to the menusuf global: "k" yields ITEMSALESk and
    // an empty one ITEMSALES.
    s.setGlobal("menusuf", "k");
    EXPECT_EQ(navformTarget(s, 9101, 1)->screen, "ITEMSALESk");
    s.setGlobal("menusuf", "");
    EXPECT_EQ(navformTarget(s, 9101, 1)->screen, "ITEMSALES");
    // A blank fname and an unknown source both give no target.
    EXPECT_FALSE(navformTarget(s, 9102, 1));
    EXPECT_FALSE(navformTarget(s, 424242, 1));
    auto text = navformTarget(s, 9103, 1);  // a word is a literal, never run
    EXPECT_EQ(text->args.at(1).toText(), "DELETE FROM acmast");
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM acmast").toInt() > 0, true);
}
