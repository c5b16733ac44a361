// "SEND TO": the result by choice, and the page range it sets.
#include "dialogs/PDialog.h"

#include "testkit/Fixture.h"

#include <gtest/gtest.h>

namespace vemora::dialogs {
namespace {

struct PDialogTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
};

// Ok writes the page range even while the boxes are disabled, so their starting values 1 and 9999
// cover the whole report.
TEST_F(PDialogTest, GraphicalStillSetsThePagesOfTheDisabledBoxes)
{
    PDialog d(s);
    EXPECT_TRUE(d.optGraphical->isChecked());
    EXPECT_FALSE(d.txtFrom->isEnabled());
    EXPECT_FALSE(d.txtTo->isEnabled());
    d.cmdOk->click();
    EXPECT_EQ(d.rtvalue.toInt(), 2);
    EXPECT_EQ(s.integer("STPG"), 1);
    EXPECT_EQ(s.integer("ENDPG"), 9999);
}

TEST_F(PDialogTest, DraftPageRange)
{
    PDialog d(s);
    // Draft is the choice that opens the page boxes; its result is 3, against 2 for graphical.
    d.optDraft->setChecked(true);
    EXPECT_TRUE(d.txtFrom->isEnabled());
    d.txtFrom->setText("3");
    d.txtTo->setText("5");
    d.cmdOk->click();
    EXPECT_EQ(d.rtvalue.toInt(), 3);
    EXPECT_EQ(s.integer("STPG"), 3);
    EXPECT_EQ(s.integer("ENDPG"), 5);
}

TEST_F(PDialogTest, CancelKeepsTheEarlierPages)
{
    // Earlier pages 2 and 4 differ from the typed 7, so a write on Cancel would be seen. The
    // result 0 is what the launcher's tests treat as cancelled.
    s.setGlobal("STPG", Value(2));
    s.setGlobal("ENDPG", Value(4));
    PDialog d(s);
    d.optDraft->setChecked(true);
    d.txtFrom->setText("7");
    d.cmdCancel->click();
    EXPECT_EQ(d.rtvalue.toInt(), 0);
    EXPECT_EQ(s.integer("STPG"), 2);
    EXPECT_EQ(s.integer("ENDPG"), 4);
}

}  // namespace
}  // namespace vemora::dialogs
