/*
 * Edits a fixture company through storeField, first as the manager and then as a clerk, and checks
 * which changes are refused and that an outdated list cannot overwrite a newer value.
 */
#include "startup/Companies.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;

TEST(Companies, PanelEditsNeedRightsForFoldersAndDetectConflicts)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    auto rows = companies::list(s);
    ASSERT_EQ(rows.rowCount(), 1);
    companies::storeField(s, rows, 0, "add1", "NEW ROAD");
    EXPECT_EQ(companies::list(s).at(0, "add1").toText(), "NEW ROAD");

    s.signIn({2, "CLERK", {}});
    rows = companies::list(s);
    try {
        companies::storeField(s, rows, 0, "yrpath", "/tmp/elsewhere");
        FAIL();
    } catch (const companies::EditRefused& e) {
        EXPECT_STREQ(e.what(), "Only the manager may change the folders of a company.");
    }
    EXPECT_THROW(companies::storeField(s, rows, 0, "cmpcode", 9), companies::EditRefused);

    // a second clerk's panel read before the first one's change
    auto stale = companies::list(s);
    companies::storeField(s, rows, 0, "phone", "123");
    // The stale list still carries the phone from before the previous store, so this fails as a
    // database conflict, not as EditRefused, and 123 stays.
    EXPECT_THROW(companies::storeField(s, stale, 0, "phone", "456"), db::DbError);
    EXPECT_EQ(companies::list(s).at(0, "phone").toText(), "123");
}
