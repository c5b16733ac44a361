// The pick list: what it shows and returns by list, the template gating and its finder.
#include "codelists/Cnar.h"

#include "CodeListFixture.h"
#include "codelists/CodeLists.h"
#include "codelists/CodeListScreens.h"
#include "codelists/NonAcFind.h"
#include "kanpad/kannada_box.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

namespace vemora::codelists {
namespace {

struct CnarTest : test::CodeListFixture, ::testing::Test {
    // The two rows sort in opposite ways: by `name` AS INTEREST (7202) comes first, by `kname` BY
    // CASH (7201) does, as byte a4 is below b6. A test can thus tell which column ordered the
    // list.
    CnarTest()
    {
        item(7201, 2, 500, 500, "BY CASH", Bytes{"\xa4\xb5"});
        item(7202, 2, 500, 500, "AS INTEREST", Bytes{"\xb6"});
    }
    std::vector<std::string> shown(Cnar& c)
    {
        std::vector<std::string> n;
        for (const auto& r : c.lst->rows())
            n.push_back(r.display);
        return n;
    }
    // Runs one whole choice: opens the picker on the list, selects the row by position, presses OK
    // and returns the result.
    Value pick(int64_t list, int row)
    {
        Cnar c(s, list, false, test::fakeKannada);
        c.lst->setCurrentRow(row);
        c.cmdOk->click();
        return c.rtvalue;
    }
};

TEST_F(CnarTest, ReturnTypesByList)
{
    // List 500 hands back the name itself as text, while list 501 below hands back the row's
    // integer `id`.
    Value name = pick(500, 0);
    EXPECT_EQ(name.kind(), Value::Kind::Text);
    EXPECT_EQ(name.toText(), "AS INTEREST");

    Cnar k(s, 501, false, test::fakeKannada);
    // the Kannada names of the narrations, in the order of the Kannada name
    EXPECT_EQ(shown(k), (std::vector<std::string>{kanpad::kannadaDisplayText("\xa4\xb5")
                                                      .toStdString(),
                                                  kanpad::kannadaDisplayText("\xb6")
                                                      .toStdString()}));
    Value id = pick(501, 0);
    EXPECT_EQ(id.kind(), Value::Kind::Int);
    EXPECT_EQ(id.toInt(), 7201);

    Cnar c(s, 119, false, test::fakeKannada);
    c.cmdCancel->click();
    // Cancel in this picker gives true, unlike the finder's 0.
    EXPECT_EQ(c.rtvalue, Value(true));
    EXPECT_EQ(pick(119, 1).toInt(), 120);  // FEMALE, MALE by name

    // A list with no items: OK has no row to take and gives 0.
    Cnar empty(s, 925, false, test::fakeKannada);
    empty.cmdOk->click();
    EXPECT_EQ(empty.rtvalue, Value(0));
}

TEST_F(CnarTest, TemplateGating)
{
    // Queries afresh on each call, so a setting stored between two checks is seen by the second.
    auto ids = [&] {
        std::vector<int64_t> v;
        db::Cursor c = cnarRows(s, 1809, false);
        for (int r = 0; r < c.rowCount(); ++r)
            v.push_back(c.at(r, "id").toInt());
        return v;
    };
    auto has = [&](int64_t id) {
        auto v = ids();
        return std::find(v.begin(), v.end(), id) != v.end();
    };
    EXPECT_FALSE(has(kDividendTemplate));
    EXPECT_FALSE(has(kPayDemandTemplate));
    // An ordinary item of the same list stays visible, which shows that the gates remove just
    // their own two ids.
    EXPECT_TRUE(has(1810));
    // 1 is the lowest value that opens the gate, since the query hides the item while the setting
    // is below 1. The 2 stored for 1766 further down shows that higher values open it as well.
    storeSetting(s, 1706, 'N', Value(1));
    EXPECT_TRUE(has(kDividendTemplate));
    EXPECT_FALSE(has(kPayDemandTemplate));
    storeSetting(s, 1766, 'N', Value(2));
    EXPECT_TRUE(has(kPayDemandTemplate));
}

TEST_F(CnarTest, NeitherListNorFlagOpensNothing)
{
    EXPECT_EQ(cnar(s, Value(), false, test::fakeKannada), Value(true));
    ui::ScreenRegistry r;
    registerCodeListScreens(r, test::fakeKannada);
    // Without arguments there is neither a list nor the flag, so no widget is made.
    EXPECT_EQ(r.open("cnar", s, nullptr, {}), nullptr);
    QWidget* lists = r.open("cnar", s, nullptr, {Value(0), Value(true)});
    ASSERT_NE(lists, nullptr);
    // Opened without a parent, so the test has to delete it.
    delete lists;
}

TEST_F(CnarTest, ListOfListsAndTheFinder)
{
    // The list is 0 because the flag alone selects this mode. The villages are then recognised by
    // `mastergrp`, as these rows have no `id` column.
    db::Cursor lists = cnarRows(s, 0, true);
    bool villages = false;
    for (int r = 0; r < lists.rowCount(); ++r)
        villages = villages || lists.at(r, "mastergrp").toInt() == 205;
    EXPECT_TRUE(villages);

    NonAcFind f(s, 500);
    EXPECT_EQ(f.lblCaption->text(), "NARRATIONS :-");
    f.cmdCancel->click();
    EXPECT_EQ(f.rtvalue, Value(0));
    NonAcFind g(s, 500);
    // Row 1 in name order is BY CASH, after AS INTEREST.
    g.lst->setCurrentRow(1);
    g.cmdOk->click();
    EXPECT_EQ(g.rtvalue.toInt(), 7201);
}

}  // namespace
}  // namespace vemora::codelists
