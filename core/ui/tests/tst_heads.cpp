/*
 * Tests the account heads against a fixture company: adding, reclassifying and refusing to delete
 * through HeadScreen, opening screens by source number, the ordered list with its search, and the
 * printed chart. Each test first plants its own small tree in acmast, with codes from 9500 up, and
 * then drives the screen through its toolbar. Results are read back from the database or from the
 * messages the fixture's prompter has recorded.
 */
#include "report/SendPrn.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"
#include "ui/HeadFind.h"
#include "ui/HeadRows.h"
#include "ui/HeadScreen.h"
#include "ui/KannadaComponent.h"
#include "ui/Navform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vemora;

namespace {

struct HeadsTest : ::testing::Test {
    // Must be declared before s, which is bound to this fixture's session.
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // Plants one row of the tree, first removing a row with the same code so that the insert can't
    // collide. In these tests type 1 is a group, 2 a head and 3 an account; super goes into both
    // classification columns.
    void row(int64_t code, int64_t parent, int type, const char* name, int64_t super = 0)
    {
        s.year().execute("DELETE FROM acmast WHERE accode = ?", {code});
        schema::insertRow(s.year(), *schema::Catalogue::instance().table("acmast"),
                          {{"accode", code}, {"groupcode", parent}, {"type", type},
                           {"account", name}, {"mastergrp", super}, {"supergrp", super}});
    }
    int64_t super(int64_t code)
    {
        return s.year().scalar("SELECT supergrp FROM acmast WHERE accode = ?", {code}).toInt();
    }
};

}  // namespace

TEST_F(HeadsTest, AddAHeadUnderAGroup)
{
    row(9500, 1, 1, "TEST GROUP");
    ui::HeadScreen screen(s);
    auto& bar = screen.toolbar()->bar();
    ASSERT_TRUE(bar.seek(Value(9500)));
    // The toolbar's add does two jobs: the first call opens a new record, and a call in add mode
    // tries to save it.
    screen.toolbar()->add();
    ASSERT_TRUE(bar.addmode());
    screen.toolbar()->add();  // no name yet
    EXPECT_TRUE(bar.addmode());
    // The refused save leaves the record open, so the test can fill in the name and go on with the
    // same one.
    EXPECT_EQ(fx.prompter.shown.back().text, ui::kHeadNameMissing);
    screen.box("account")->setText("NEW HEAD");
    screen.box("groupcode")->setText("9500");
    QTest::keyClicks(screen.kannada()->modienglish, "rAma");
    screen.toolbar()->add();
    // Leaving edit mode is the sign that the save went through; only then is the key that of a
    // stored head.
    ASSERT_FALSE(bar.editmode());
    auto code = bar.keyvalue().toInt();
    EXPECT_EQ(s.year().scalar("SELECT groupcode FROM acmast WHERE accode = ?", {code}).toInt(),
              9500);
    // The test never sets a type: a new record placed under the group is saved as type 2, a head.
    EXPECT_EQ(s.year().scalar("SELECT type FROM acmast WHERE accode = ?", {code}).toInt(), 2);
    // the Kannada name: typed in Roman letters, kept with its twin and on the head
    std::string glyphs = ui::KannadaComponent::instance().getbashe("rAma");
    EXPECT_EQ(s.year().scalar("SELECT name FROM kacmast WHERE accode = ?", {code}).toText(),
              "rAma");
    EXPECT_EQ(s.year().scalar("SELECT accountk FROM acmast WHERE accode = ?", {code})
                  .toBytes().data,
              glyphs);
}

// Changes the classification on the top group alone and expects it on all four rows. The chain
// 9600, 9601, 9602, 9603 goes through group, subgroup, head and account, so an update that reached
// only the direct children would fail at 9602.
TEST_F(HeadsTest, ClassificationGoesDownTheWholeSubtree)
{
    row(9600, 1, 1, "LOANS GROUP", 101);
    row(9601, 9600, 1, "SUB GROUP", 101);
    row(9602, 9601, 2, "A HEAD", 101);
    row(9603, 9602, 3, "AN ACCOUNT", 101);
    ui::HeadScreen screen(s);
    auto& bar = screen.toolbar()->bar();
    ASSERT_TRUE(bar.seek(Value(9600)));
    screen.toolbar()->edit();
    screen.box("supergrp")->setText("515");
    screen.box("mastergrp")->setText("515");
    screen.toolbar()->add();
    ASSERT_FALSE(bar.editmode());
    for (int64_t code : {9600, 9601, 9602, 9603})
        EXPECT_EQ(super(code), 515) << code;
}

// Head 9701 has account 9702 below it, so the delete must be refused with a message and the row
// must remain.
TEST_F(HeadsTest, AHeadInUseIsKept)
{
    row(9700, 1, 1, "GROUP");
    row(9701, 9700, 2, "HEAD WITH ACCOUNT");
    row(9702, 9701, 3, "ACCOUNT");
    ui::HeadScreen screen(s);
    auto& bar = screen.toolbar()->bar();
    ASSERT_TRUE(bar.seek(Value(9701)));
    screen.toolbar()->remove();
    EXPECT_EQ(fx.prompter.shown.back().text, ui::kHeadInUse);
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM acmast WHERE accode = 9701").toInt(), 1);
}

TEST_F(HeadsTest, NavformOpensOnlyRegisteredScreens)
{
    const auto& source = *schema::Catalogue::instance().table("source");
    // Clears both numbers first, since the fixture's own data may already use them.
    s.year().execute("DELETE FROM source WHERE source IN (9200, 9201)");
    schema::insertRow(s.year(), source, {{"source", 9200}, {"fname", "nosuchscreen"}});
    schema::insertRow(s.year(), source, {{"source", 9201}, {"fname", "headmast"}});
    ui::ScreenRegistry screens;
    ui::registerCoreScreens(screens);
    // Source 9200 exists but names a screen that isn't registered, which gives a message. Number
    // 424242 has no source row, which fails silently.
    EXPECT_FALSE(ui::NAVFORM(s, screens, nullptr, 9200, 1));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);  // a screen not built yet says so
    EXPECT_EQ(fx.prompter.shown[0].text, "The screen nosuchscreen is not available.");
    EXPECT_FALSE(ui::NAVFORM(s, screens, nullptr, 424242, 1));  // no source: nothing
    EXPECT_EQ(fx.prompter.shown.size(), 1u);
    widgets::OurForm ledger(s);
    EXPECT_TRUE(ui::NAVFORM(s, screens, nullptr, 9201, 1, &ledger));
    ui::HeadScreen* opened = nullptr;
    // NAVFORM returns only whether it opened something, so the new window is looked up among the
    // application's top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<ui::HeadScreen*>(w))
            opened = f;
    ASSERT_NE(opened, nullptr);
    // The last argument of NAVFORM must reach the opened screen as the form that called it.
    EXPECT_EQ(opened->CALLED_FORM_ID.data(), &ledger);
    opened->close();
}

namespace {

// Takes the place of the real report output and keeps each job passed to preview or print, so the
// test can look at it without a window or a printer.
struct Recorder : report::ReportUi {
    std::vector<report::ReportJob> shown;
    void preview(const report::ReportJob& j) override { shown.push_back(j); }
    bool print(const report::ReportJob& j, bool) override
    {
        shown.push_back(j);
        return true;
    }
    void outputDialog(Session&, const report::ReportJob&,
                      const report::OutputDialogStart&) override
    {
    }
    void open(const std::filesystem::path&) override {}
};

}  // namespace

// Checks the order, the shown columns and the search of the head list on a tree with a group, a
// subgroup and two heads.
TEST_F(HeadsTest, TheListOfHeadsFollowsTheTreeAndFindsByCodeOrName)
{
    row(9800, 1, 1, "ZETA GROUP");
    row(9801, 9800, 2, "BETA HEAD");
    row(9802, 9800, 1, "ALPHA SUBGROUP");
    row(9803, 9802, 2, "GAMMA HEAD");
    db::Cursor heads = ui::headList(s);
    std::vector<int64_t> order;
    for (int r = 0; r < heads.rowCount(); ++r)
        if (heads.at(r, "accode").toInt() >= 9800)
            order.push_back(heads.at(r, "accode").toInt());
    // Each parent comes before its children, and a subtree is finished before the next sibling:
    // subgroup 9802 brings its head 9803 ahead of 9801. Order by code alone would put 9801 second.
    EXPECT_EQ(order, (std::vector<int64_t>{9800, 9802, 9803, 9801}));
    // Gives the list row of a code, or -1 when the code is absent.
    auto at = [&](int64_t code) {
        for (int r = 0; r < heads.rowCount(); ++r)
            if (heads.at(r, "accode").toInt() == code)
                return r;
        return -1;
    };
    EXPECT_EQ(heads.at(at(9803), "parent").toText(), "ALPHA SUBGROUP");
    EXPECT_EQ(heads.at(at(9803), "kind").toText(), "Head");
    // The shown name is indented four spaces a level, so a head at level 2 would start after
    // eight.
    EXPECT_EQ(heads.at(at(9803), "shown").toText(),
              std::string(size_t(heads.at(at(9803), "level").toInt()) * 4, ' ') + "GAMMA HEAD");

    auto found = [&](const std::string& typed) {
        std::vector<int64_t> codes;
        for (int r : ui::matchingHeads(heads, typed))
            codes.push_back(heads.at(r, "accode").toInt());
        return codes;
    };
    // Blanks around a typed code are ignored.
    EXPECT_EQ(found(" 9801 "), std::vector<int64_t>{9801});
    // A name is found by part of it, whatever its case.
    EXPECT_EQ(found("gamma"), std::vector<int64_t>{9803});
    EXPECT_EQ(found("% HEAD"), std::vector<int64_t>{});  // typed text is text, not a pattern
    // With nothing typed the search keeps the whole list.
    EXPECT_EQ(found("").size(), size_t(heads.rowCount()));
}

TEST_F(HeadsTest, FindShowsTheHeadFoundAndPrintPrintsTheChart)
{
    row(9900, 1, 1, "FIND GROUP");
    row(9901, 9900, 2, "FIND ME HEAD");
    ui::HeadScreen screen(s);
    screen.show();
    EXPECT_TRUE(screen.toolbar()->cmdFind->isVisibleTo(&screen));
    EXPECT_TRUE(screen.toolbar()->cmdPrint->isVisibleTo(&screen));
    // The click on cmdFind below doesn't return until the modal finder closes. The timer is
    // therefore set beforehand and fires inside the finder's own event loop, where it types the
    // key and presses Enter.
    QTimer::singleShot(0, [] {
        auto* finder = qobject_cast<ui::HeadFind*>(QApplication::activeModalWidget());
        ASSERT_TRUE(finder);
        QTest::keyClicks(finder->txtKey, "find me");
        QTest::keyClick(finder->txtKey, Qt::Key_Return);
    });
    screen.toolbar()->cmdFind->click();
    EXPECT_EQ(screen.toolbar()->bar().keyvalue().toInt(), 9901);
    EXPECT_EQ(screen.box("account")->text(), "FIND ME HEAD");
    // The tree has to follow the record found: its current item carries the code in column 1.
    ASSERT_TRUE(screen.tree()->currentItem());
    EXPECT_EQ(screen.tree()->currentItem()->text(1), "9901");

    Recorder ui;
    report::setReportUi(&ui);
    // The layout comes from the source tree's reports folder, so the search path is rebuilt once
    // that folder is set.
    s.setApplicationFolders({std::filesystem::path(VEMORA_SOURCE_DIR) / "reports"});
    s.resetSearchPath();
    screen.toolbar()->cmdPrint->click();
    // Recorder is a local object, so the pointer to it is taken back before the test ends.
    report::setReportUi(nullptr);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].layout.name, "headlist");
    EXPECT_EQ(s.integer("towhere"), 1);  // previewed
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(HeadsTest, BrowsingShowsTheFieldsReadOnly)
{
    ui::HeadScreen screen(s);
    screen.show();
    ASSERT_TRUE(screen.toolbar()->bar().seek(Value(8)));
    screen.toolbar()->Refresh();
    EXPECT_FALSE(screen.typeBox()->isEnabled());
    EXPECT_TRUE(screen.box("account")->isReadOnly());
    // A read-only box takes the window's colour as its background; in edit mode it goes back to
    // the normal base colour.
    EXPECT_EQ(screen.box("account")->palette().color(QPalette::Base),
              QGuiApplication::palette().color(QPalette::Window));
    screen.toolbar()->edit();
    EXPECT_TRUE(screen.typeBox()->isEnabled());
    EXPECT_FALSE(screen.box("account")->isReadOnly());
    EXPECT_EQ(screen.box("account")->palette().color(QPalette::Base),
              QGuiApplication::palette().color(QPalette::Base));
}
