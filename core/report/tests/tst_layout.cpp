/*
 * Checks how layout text becomes a Layout, and which faults it raises. Most tests parse short
 * texts written in place, while the last loads the sample layout from the source tree.
 * replaceSetup is tested apart, as it works on the text itself and returns text.
 */
#include "report/Layout.h"

#include <gtest/gtest.h>

using namespace vemora::report;

TEST(Layout, ReadsBandsFontsAndSetup)
{
    Layout l = parseLayout(R"(# members
setup PAPERSIZE=9
setup paperwidth = 2540
margins 50 60 70 80
font head "DejaVu Serif" 14 bold
group groupcode
band pageheader 100
  text 0 0 1000 50 font=head center: dcmpname
  line 0 90 2000 90 pen=5
band groupheader 1 50
  text 0 0 500 50: groupcode
band detail 45
  text 0 0 300 45 right: nf(bal)
  box 0 0 2000 45
band summary 50
  text 0 0 300 50 right: nf(sum(bal))
)", "members");
    // The text writes this key in small letters with blanks around the '='; it must still be found
    // under its name in capitals.
    EXPECT_EQ(l.setupNumber("PAPERWIDTH"), 2540);
    EXPECT_EQ(l.setupNumber("PAPERSIZE"), 9);
    // The set-up names no PAPERLENGTH, so the length has to be found without one.
    EXPECT_EQ(l.paperLength(), 2970);
    EXPECT_EQ(l.margins[3], 80);
    // The text declares one font, yet there are two: index 0 is taken already, so "head" becomes
    // font 1.
    ASSERT_EQ(l.fonts.size(), 2u);
    EXPECT_TRUE(l.fonts[1].bold);
    ASSERT_EQ(l.groups.size(), 1u);
    const Band* head = l.band(BandKind::PageHeader);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->items[0].font, 1);
    EXPECT_EQ(head->items[0].align, Align::Center);
    EXPECT_EQ(head->items[1].w, 2000);
    EXPECT_EQ(head->items[1].pen, 5);
    EXPECT_NE(l.band(BandKind::GroupHeader, 1), nullptr);
    // Only sum(bal) counts; the plain nf(bal) in the detail band is no aggregate.
    EXPECT_EQ(l.aggregates.items.size(), 1u);
    EXPECT_FALSE(l.kannada);
}

TEST(Layout, FaultsNameTheLayoutAndLine)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"band detail 45\n  text 0 0 100 45: bal +* 2\n",
         "ledger, line 2: unexpected '*'"},
        {"\n\nband detail 45\n  text 0 0 100: bal\n", "ledger, line 4: text takes x, y, width and height"},
        {"text 0 0 1 1: bal\n", "ledger, line 1: text stands outside a band"},
        {"band middle 10\n", "ledger, line 1: unknown band 'middle'"},
        {"band groupfooter 1 10\n", "ledger, line 1: there is no group 1"},
        {"band detail 10\n  text 0 0 10 10 font=big: bal\n", "ledger, line 2: there is no font 'big'"},
        {"band detail 4x\n", "ledger, line 1: a whole number was expected, not '4x'"},
        {"band detail 10\n  text 0 0 10 10\n", "ledger, line 2: text needs ':' and an expression"},
        {"print\n", "ledger, line 1: unknown directive 'print'"},
    };
    for (const auto& c : cases) {
        try {
            parseLayout(c.text, "ledger");
            ADD_FAILURE() << c.text;
        } catch (const LayoutError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Old set-up lines go even when the new set-up does not name their keys, and an empty list leaves
// none; the bands stay as they were.
TEST(Layout, CopyCarriesOnlyTheNewSetup)
{
    std::string text = "setup PAPERWIDTH=2100\nsetup PAPERLENGTH=2970\nband detail 45\n";
    EXPECT_EQ(replaceSetup(text, {"PAPERSIZE=258"}), "setup PAPERSIZE=258\nband detail 45\n");
    EXPECT_EQ(replaceSetup(text, {}), "band detail 45\n");
}

TEST(Layout, SampleLayoutReads)
{
    // Reads the real file, so a change to the sample's groups, bands or aggregates must be matched
    // in the counts below. The layout's name is the file name without its extension.
    Layout l = loadLayout(std::filesystem::path(VEMORA_SOURCE_DIR) / "reports" / "sample.vrl");
    EXPECT_EQ(l.name, "sample");
    EXPECT_EQ(l.groups.size(), 1u);
    EXPECT_EQ(l.bands.size(), 7u);
    EXPECT_EQ(l.aggregates.items.size(), 3u);  // two sums and a count
}
