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
    d.set("name", "C");
    EXPECT_TRUE(d.hasChanges());
    EXPECT_EQ(f.count("tdetail"), 2);
    d.revert();
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.get(0, "name").toText(), "A");
    EXPECT_FALSE(d.hasChanges());
    EXPECT_THROW(d.set(0, "nosuchfield", 1), std::invalid_argument);
}
