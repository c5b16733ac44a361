// The Kannada name of a new entry: what OK saves, and a save that meets another clerk's change.
#include "codelists/NewAlmst.h"

#include "CodeListFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vemora::codelists {
namespace {

struct NewAlmstTest : test::CodeListFixture, ::testing::Test {
    NewAlmstTest() { item(7301, 2, 205, 205, "HALLI"); }
    Value stored(const char* field)
    {
        return s.year().scalar(std::string("SELECT ") + field + " FROM allmast WHERE id = 7301");
    }
};

TEST_F(NewAlmstTest, OkStoresTheRomanTextAndItsKannada)
{
    NewAlmst d(s, 205, 7301, test::fakeKannada);
    d.show();
    EXPECT_EQ(d.windowTitle(), "WE ARE ADDING VILLAGE");
    EXPECT_EQ(d.txtName->text(), "HALLI");
    EXPECT_FALSE(d.txtName->isEnabled());
    EXPECT_TRUE(d.chkMinor->isHidden());
    QTest::keyClicks(d.kannada->modienglish, "halli");
    d.cmdOk->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(stored("ename").toText(), "halli");
    EXPECT_EQ(stored("kname").toBytes().data, "Khalli");
}

TEST_F(NewAlmstTest, AConflictingSaveIsReportedAndNothingIsLost)
{
    NewAlmst d(s, 205, 7301, test::fakeKannada);
    d.show();
    QTest::keyClicks(d.kannada->modienglish, "halli");
    // another clerk saves the same entry meanwhile
    s.year().execute("UPDATE allmast SET ename = ? WHERE id = 7301", {Value("hally")});
    d.cmdOk->click();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(stored("ename").toText(), "hally");
    EXPECT_EQ(d.kannada->modienglish->text(), "halli");
    d.cmdOk->click();  // the clerk, now told, saves again
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(stored("ename").toText(), "halli");
}

TEST_F(NewAlmstTest, NoEntryOpensNothing)
{
    newalmst(s, 0, 0, test::fakeKannada);  // returns at once
    NewAlmst d(s, 205, 999999, test::fakeKannada);
    EXPECT_FALSE(d.hasEntry());
}

}  // namespace
}  // namespace vemora::codelists
