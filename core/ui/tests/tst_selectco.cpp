/*
 * Drives SelectCompanyDialog against a session with two companies: the fixture's TEST SOCIETY,
 * open at the start, and a second one that SetUp adds with its own folder and year database. The
 * tests move the list's current row, then press a key or button, leave a box or call choose().
 * They check the dialog's result and also the session, whose dcmpname tells which company is open,
 * while messages are read back from the fixture's prompter.
 */
#include "schema/Record.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"
#include "ui/SelectCompanyDialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;

namespace {

struct SelectcoTest : ::testing::Test {
    testkit::CompanyFixture fx;
    // Members are built in the order they are declared, so fx must stay above this reference into
    // it.
    Session& s = *fx.session;
    void SetUp() override
    {
        std::filesystem::create_directories(fx.dir.path() / "CO2" / "0001");
        testkit::createYearDatabase(s, fx.dir.path() / "CO2" / "0001");
        // yrpath names the folder that has just received the year database; a choice of this
        // company fails once that database is gone.
        schema::insertRow(s.app(), *schema::Catalogue::instance().table("company"),
                          {{"cmpcode", 2}, {"cmpname", "SECOND SOCIETY"}, {"addorder", 2},
                           {"copath", (fx.dir.path() / "CO2").string()},
                           {"yrpath", (fx.dir.path() / "CO2" / "0001").string()},
                           {"yearstart", Date(2025, 4, 1)}, {"yearend", Date(2026, 3, 31)}});
    }
};

}  // namespace

TEST_F(SelectcoTest, ListPanelAndCaption)
{
    ui::SelectCompanyDialog d(s);
    EXPECT_EQ(d.windowTitle(), "COMPANY SELECTION");
    auto* model = d.list()->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Company Name");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), " Year Start");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), " Year End");
    EXPECT_EQ(d.box("cmpname")->text(), "TEST SOCIETY");
    // Moving the current row is enough to refill the panel; the stored 2025-04-01 is shown day
    // first.
    d.list()->setCurrentIndex(model->index(1, 0));
    EXPECT_EQ(d.box("cmpname")->text(), "SECOND SOCIETY");
    EXPECT_EQ(d.box("yearstart")->text(), "01/04/2025");
}

TEST_F(SelectcoTest, EscChoosesLikeOkAndRunsCoiniset)
{
    ui::SelectCompanyDialog d(s);
    d.list()->setCurrentIndex(d.list()->model()->index(1, 0));
    d.show();
    // A plain QDialog rejects on Escape; here the key must accept the current row and open its
    // company.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.chosenCode(), 2);
    EXPECT_EQ(s.text("dcmpname"), "SECOND SOCIETY");
    EXPECT_EQ(s.caption(), "SECOND SOCIETY  01/04/2025 TO 31/03/2026");
}

TEST_F(SelectcoTest, CancelChoosesNothing)
{
    ui::SelectCompanyDialog d(s);
    d.show();
    d.findChild<QPushButton*>("cancel")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // 0 is the code of no choice.
    EXPECT_EQ(d.chosenCode(), 0);
    EXPECT_EQ(s.text("dcmpname"), "TEST SOCIETY");
}

TEST_F(SelectcoTest, PanelValueIsStoredWhenTheBoxIsLeft)
{
    ui::SelectCompanyDialog d(s);
    auto* add1 = d.box("add1");
    add1->setText("MARKET ROAD");
    // setText clears the modified flag, so it is set afterwards, as typing would leave it; the
    // signal then stands for leaving the box.
    add1->setModified(true);
    emit add1->editingFinished();
    auto stored = s.app().scalar("SELECT add1 FROM company WHERE cmpcode = 1").toText();
    EXPECT_EQ(stored, "MARKET ROAD");
}

TEST_F(SelectcoTest, FoldersNeedTheManager)
{
    s.signIn({3, "CLERK", {}});
    ui::SelectCompanyDialog d(s);
    auto* yr = d.box("yrpath");
    std::string before = yr->text().toStdString();
    yr->setText("/tmp/other");
    yr->setModified(true);
    emit yr->editingFinished();
    ASSERT_FALSE(fx.prompter.shown.empty());
    EXPECT_EQ(fx.prompter.shown.back().text,
              "Only the manager may change the folders of a company.");
    // The refusal must hold in both places: the row keeps its old path and the box goes back to
    // it.
    EXPECT_EQ(s.app().scalar("SELECT yrpath FROM company WHERE cmpcode = 1").toText(), before);
    EXPECT_EQ(yr->text().toStdString(), before);
}

TEST_F(SelectcoTest, CompanyWithoutItsYearDatabaseIsNotChosen)
{
    testkit::removeYearDatabase(s, fx.dir.path() / "CO2" / "0001");
    ui::SelectCompanyDialog d(s);
    d.list()->setCurrentIndex(d.list()->model()->index(1, 0));
    d.choose();
    EXPECT_EQ(d.chosenCode(), 0);
    ASSERT_FALSE(fx.prompter.shown.empty());
    // rfind with position 0 tests the start only, since the rest of the message is not fixed here.
    EXPECT_EQ(fx.prompter.shown.back().text.rfind("The year's database was not found: ", 0), 0u);
}

TEST_F(SelectcoTest, AFaultOfTheCompanyListIsShownAndTheOpenCompanyStays)
{
    ui::SelectCompanyDialog d(s);
    d.list()->setCurrentIndex(d.list()->model()->index(1, 0));
    // Armed only after the dialog has been filled, so that the fault strikes inside choose().
    s.app().failAfter(1);  // "database is locked" or any other fault of the company list
    d.choose();
    EXPECT_EQ(d.chosenCode(), 0);
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "injected fault");
    EXPECT_EQ(fx.prompter.shown[0].type, mb::IconStop);
    EXPECT_TRUE(s.hasYear());
    EXPECT_EQ(s.text("dcmpname"), "TEST SOCIETY");
    // The same dialog must still work after a failed choice, with the row still current.
    d.choose();  // the fault has passed
    EXPECT_EQ(d.chosenCode(), 2);
}
