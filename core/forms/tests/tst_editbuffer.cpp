/*
 * Checks an edit buffer directly against the year database, without clicking the toolbar. One test
 * shows that edits stay in the buffer until a save and that a revert undoes them; the other takes
 * a buffer over a view through load, save and reload to show which columns reach the base table.
 */
#include "FormFixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::forms;

TEST(EditBuffer, EditsStayInMemoryUntilSavedAndRevertRestores)
{
    test::FormFixture f;
    auto& d = f.ws.buffer("vdetail");
    schema::insertRow(f.s.year(), f.d, {{"code", 1}, {"name", "A"}});
    schema::insertRow(f.s.year(), f.d, {{"code", 1}, {"name", "B"}});
    d.load(f.s.year(), {{"code", 1}}, {"name"});
    ASSERT_EQ(d.rowCount(), 2);
    d.set(0, "name", "A2");
    d.removeRow(1);
    d.appendBlank();
    // The new row takes the place of the removed "B", so the count is 2 before and after the
    // revert; the name and hasChanges checks are what prove the undo.
    d.set("name", "C");
    EXPECT_TRUE(d.hasChanges());
    EXPECT_EQ(f.count("tdetail"), 2);
    d.revert();
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.get(0, "name").toText(), "A");
    EXPECT_FALSE(d.hasChanges());
    EXPECT_THROW(d.set(0, "nosuchfield", 1), std::invalid_argument);
}

TEST(EditBuffer, AViewCopyCarriesDisplayColumnsAndStoresOnlyItsTable)
{
    test::FormFixture f;
    auto& y = f.s.year();
    const auto& cat = schema::Catalogue::instance();
    schema::insertRow(y, *cat.table("acmast"),
                      {{"accode", 2001}, {"groupcode", 1}, {"type", 2}, {"account", "SALARIES"}});
    schema::insertRow(y, *cat.table("voucher"),
                      {{"lp", 7}, {"id", 1}, {"accode", 2001}, {"prefix", 211},
                       {"dr", Decimal::fromString("10.00")}, {"elink", 1}});
    auto& v = f.ws.openView("vvoucher", "vvoucher");
    EXPECT_EQ(v.table().name, "voucher");
    v.load(y, {{"lp", 7}});
    ASSERT_EQ(v.rowCount(), 1);
    EXPECT_EQ(v.get(0, "account").toText(), "SALARIES");
    EXPECT_EQ(v.get(0, "cprefix").toText(), "BY");
    v.set(0, "cprefix", "TO");  // shown only
    v.set(0, "dr", Decimal::fromString("12.50"));
    int row = v.appendBlank();
    EXPECT_EQ(v.get(row, "account").toText(), "");
    v.set(row, "lp", 7);
    v.set(row, "id", 2);
    v.set(row, "account", "ANY TEXT");
    {
        db::Transaction tx(y);
        v.save(y);
        tx.commit();
    }
    // Called after the commit, so the buffer takes its rows as stored only once they are.
    v.acceptSaved();
    v.load(y, {{"lp", 7}});
    ASSERT_EQ(v.rowCount(), 2);
    EXPECT_EQ(v.get(0, "dr").toDecimal(), Decimal::fromString("12.50"));
    // Neither typed display text was stored: prefix 211 reads "BY" again, and the second row,
    // given no accode, has no account name.
    EXPECT_EQ(v.get(0, "cprefix").toText(), "BY");
    EXPECT_EQ(v.get(1, "account").toText(), "");
    // The view loads by lp but refuses accode, although its base table has that column.
    EXPECT_THROW(v.load(y, {{"accode", 2001}}), std::invalid_argument);
}
