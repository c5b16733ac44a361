#include "schema/Record.h"
#include "testkit/Fixture.h"
#include "ui/HeadScreen.h"
#include "ui/KannadaComponent.h"
#include "ui/Navform.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;

namespace {

struct HeadsTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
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
    screen.toolbar()->add();
    ASSERT_TRUE(bar.addmode());
    screen.toolbar()->add();  // no name yet
    EXPECT_TRUE(bar.addmode());
    EXPECT_EQ(fx.prompter.shown.back().text, ui::kHeadNameMissing);
    screen.box("account")->setText("NEW HEAD");
    screen.box("groupcode")->setText("9500");
    QTest::keyClicks(screen.kannada()->modienglish, "rAma");
    screen.toolbar()->add();
    ASSERT_FALSE(bar.editmode());
    auto code = bar.keyvalue().toInt();
    EXPECT_EQ(s.year().scalar("SELECT groupcode FROM acmast WHERE accode = ?", {code}).toInt(),
              9500);
    EXPECT_EQ(s.year().scalar("SELECT type FROM acmast WHERE accode = ?", {code}).toInt(), 2);
    // the Kannada name: typed in Roman letters, kept with its twin and on the head
    std::string glyphs = ui::KannadaComponent::instance().getbashe("rAma");
    EXPECT_EQ(s.year().scalar("SELECT name FROM kacmast WHERE accode = ?", {code}).toText(),
              "rAma");
    EXPECT_EQ(s.year().scalar("SELECT accountk FROM acmast WHERE accode = ?", {code})
                  .toBytes().data,
              glyphs);
}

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
    s.year().execute("DELETE FROM source WHERE source IN (9200, 9201)");
    schema::insertRow(s.year(), source, {{"source", 9200}, {"fname", "nosuchscreen"}});
    schema::insertRow(s.year(), source, {{"source", 9201}, {"fname", "headmast"}});
    ui::ScreenRegistry screens;
    ui::registerCoreScreens(screens);
    EXPECT_FALSE(ui::NAVFORM(s, screens, nullptr, 9200, 1));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);  // a screen not built yet says so
    EXPECT_EQ(fx.prompter.shown[0].text, "The screen nosuchscreen is not available.");
    EXPECT_FALSE(ui::NAVFORM(s, screens, nullptr, 424242, 1));  // no source: nothing
    EXPECT_EQ(fx.prompter.shown.size(), 1u);
    widgets::OurForm ledger(s);
    EXPECT_TRUE(ui::NAVFORM(s, screens, nullptr, 9201, 1, &ledger));
    ui::HeadScreen* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<ui::HeadScreen*>(w))
            opened = f;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->CALLED_FORM_ID.data(), &ledger);
    opened->close();
}
