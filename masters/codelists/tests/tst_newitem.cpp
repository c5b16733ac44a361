// The item editor: its ordered checks and messages, what a save stores, and the finder.
#include "codelists/NewItem.h"

#include "CodeListFixture.h"
#include "codelists/ItemChecks.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace vemora::codelists {
namespace {

struct NewItemTest : test::CodeListFixture, ::testing::Test {
    // 7002 belongs to list 205 by `idgroup` but has the sub-group 7100 as `mastergrp`, so it tests
    // the `idgroup` half of the name check. 7003 repeats a name in another list, where it must not
    // count against list 205.
    NewItemTest()
    {
        item(7001, 2, 205, 205, "ALUR");
        item(7002, 2, 205, 7100, "BELUR");  // behaves as a sub-group of the villages
        item(7100, 4, 205, 205, "HOBLI ONE");
        item(7003, 2, 206, 206, "ALUR");    // another list
    }
    // Opens the editor on the villages and starts adding an item with the name.
    std::unique_ptr<NewItem> adding(const char* name)
    {
        auto e = std::make_unique<NewItem>(s, 205, test::fakeKannada);
        e->show();
        // hasFocus() is true only in the active window, so the focus checks depend on this.
        QApplication::setActiveWindow(e.get());
        e->btns->cmdAdd->click();
        // setText() does not emit textEdited, so the name is not put in upper case here and
        // reaches the checks as given.
        e->txtName->setText(name);
        return e;
    }
    // A failed ASSERT leaves this helper only; the calling test goes on.
    void last(const char* message, int type, const char* title)
    {
        ASSERT_FALSE(fx.prompter.shown.empty());
        EXPECT_EQ(fx.prompter.shown.back().text, message);
        EXPECT_EQ(fx.prompter.shown.back().type, type);
        EXPECT_EQ(fx.prompter.shown.back().title, title);
    }
};

TEST_F(NewItemTest, BlankAndDuplicateNamesAreRefusedWithoutDrawingACode)
{
    int64_t before = counter();
    struct Case {
        const char* name;
        const char* message;
        int type;
        const char* title;
    };
    // In turn: blanks alone count as blank, case is ignored, and so is a trailing blank, this last
    // on the item held in a sub-group.
    const Case cases[] = {
        {"  ", kBlankName, 0, "MESSAGE..."},
        {"alur", kDuplicateName, 64, "Message..."},
        {"BELUR ", kDuplicateName, 64, "Message..."},
    };
    for (const auto& c : cases) {
        auto e = adding(c.name);
        // The first click, in adding(), began the new item; this second one on the same button
        // saves it.
        e->btns->cmdAdd->click();
        last(c.message, c.type, c.title);
        // The refusal leaves the editor adding, with the focus back on the name for correction.
        EXPECT_TRUE(e->btns->bar().addmode()) << c.name;
        EXPECT_TRUE(e->txtName->hasFocus());
    }
    EXPECT_EQ(counter(), before);
    EXPECT_EQ(items(205, "ALUR"), 1);

    // a save whose write fails draws the row's id (kept for the retry), but no code
    s.control().execute("DELETE FROM control WHERE key_name = 'ALLMAST'");
    // A known start makes the draws countable: the row's id takes 7200 and its code 7201.
    s.control().execute("INSERT INTO control (key_name, key_code) VALUES ('ALLMAST', 7200)");
    auto e = adding("HOSUR");
    s.year().failAfter(3);  // the row's write, once its id is drawn
    e->btns->cmdAdd->click();
    s.year().failAfter(0);
    EXPECT_TRUE(e->btns->bar().addmode());
    // One number has gone, the id 7200; the code would have been drawn after the write that
    // failed.
    EXPECT_EQ(counter(), 7201);
    EXPECT_EQ(items(205, "HOSUR"), 0);
    e->btns->cmdAdd->click();  // and again, now that it goes through
    EXPECT_FALSE(e->btns->bar().editmode());
    // The retry kept 7200 as its id and drew just the code, so the counter moved by one.
    EXPECT_EQ(counter(), 7202);
    // Finding the row by `mastergrp` 205 also shows that the group was filled in, as none was
    // chosen.
    auto row = s.year().query("SELECT id, ccode FROM allmast WHERE mastergrp = 205 AND name = ?",
                              {"HOSUR"});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.at(0, 0).toInt(), 7200);
    EXPECT_EQ(row.at(0, 1).toInt(), 7201);
}

TEST_F(NewItemTest, ASavedItemBehavesAsItsOwnListAndTakesItsCodes)
{
    auto e = adding("halli");
    QTest::keyClicks(e->kannada->modienglish, "halli");
    e->btns->cmdAdd->click();
    EXPECT_FALSE(e->btns->bar().editmode());
    // Looked up in upper case although "halli" was set: the save itself converts the name.
    auto row = s.year().query("SELECT id, type, idgroup, mastergrp, ccode, name, ename FROM "
                              "allmast WHERE name = ?", {Value("HALLI")});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.at(0, "type").toInt(), 2);
    EXPECT_EQ(row.at(0, "idgroup").toInt(), 205);
    EXPECT_EQ(row.at(0, "mastergrp").toInt(), 205);
    EXPECT_EQ(row.at(0, "ename").toText(), "halli");
    int64_t id = row.at(0, "id").toInt(), ccode = row.at(0, "ccode").toInt();
    // Id and code are separate draws, so they differ.
    EXPECT_NE(id, ccode);  // both drawn from the counter, the code only for this save
    EXPECT_GE(ccode, 2001);
}

TEST_F(NewItemTest, RenamingToAnotherItemsNameIsRefusedKeepingItsOwnIsNot)
{
    NewItem e(s, 205, test::fakeKannada);
    e.show();
    // Stands in for the modal finder, which would otherwise wait for a user.
    e.finder = [] { return Value(7001); };
    e.btns->cmdFind->click();
    ASSERT_EQ(e.txtName->text(), "ALUR");
    e.btns->cmdEdit->click();
    // BELUR belongs to 7002, so this is a real rename onto another item's name.
    e.txtName->setText("BELUR");
    e.btns->cmdAdd->click();
    last(kNameFound, 64, "Message..");
    EXPECT_TRUE(e.btns->bar().editmode());

    // The count is taken after the refusal, so an unchanged count means the second save raised no
    // message.
    size_t shown = fx.prompter.shown.size();
    e.txtName->setText("ALUR");
    e.btns->cmdAdd->click();
    EXPECT_EQ(fx.prompter.shown.size(), shown);
    EXPECT_FALSE(e.btns->bar().editmode());
}

TEST_F(NewItemTest, CancelledFinderStaysOnTheRowAndBehaveLikeOffersTheGroups)
{
    NewItem e(s, 205, test::fakeKannada);
    e.finder = [] { return Value(7002); };
    e.btns->cmdFind->click();
    EXPECT_EQ(e.txtName->text(), "BELUR");
    // 0 is what a cancelled finder returns; the row loaded before must stay.
    e.finder = [] { return Value(0); };
    e.btns->cmdFind->click();
    EXPECT_EQ(e.txtName->text(), "BELUR");
    EXPECT_TRUE(e.btns->cmdDelete->isHidden());

    std::vector<std::string> groups;
    for (const auto& r : e.cboBehave->rows())
        groups.push_back(r.display);
    // ALUR and BELUR are missing because they are type 2. What remains is the type 4 sub-group and
    // the list's own header, in name order.
    EXPECT_EQ(groups, (std::vector<std::string>{"HOBLI ONE", "VILLAGE"}));
    // For list 925 the group is fixed, so the box must be disabled once construction is over.
    NewItem fixed(s, 925, test::fakeKannada);
    EXPECT_FALSE(fixed.cboBehave->isEnabled());
}

}  // namespace
}  // namespace vemora::codelists
