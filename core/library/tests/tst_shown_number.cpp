/*
 * Checks how a stored number text turns into the text a user sees, and when typed text counts as
 * the beginning of such a number. The first table builds its input through NumberParts::text(), so
 * the padding need not be spelled out there.
 */
#include "library/NumberSeries.h"
#include "library/ShownNumber.h"

#include <gtest/gtest.h>

using namespace vemora;

TEST(ShownNumber, TheStoredFormReadsWithoutItsPadding)
{
    struct Case {
        NumberParts parts;
        const char* shown;
    };
    const Case cases[] = {
        {{"A-", 10, ""}, "A-10"},
        {{"", 12, ""}, "12"},
        {{"SB-", 7, "/A"}, "SB-7/A"},
        {{"ABCDEFGHIJKLMNO", 123456789012345, ""}, "ABCDEFGHIJKLMNO123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(shownNumber(c.parts.text()), c.shown);
    }
}

TEST(ShownNumber, OtherTextsStayAsTheyAre)
{
    for (const char* text : {"BORROWINGS FROM DISTRICT CENTRAL BANK", "12", "", "A-",
                             "MEMBERS CLASS A       OF 2026  2026",
                             "A-             X2"})
        EXPECT_EQ(shownNumber(text), text);
}

TEST(ShownNumber, ATypedNumberWithoutItsPrefixBeginsTheNumber)
{
    struct Case {
        const char* shown;
        const char* typed;
        bool begins;
    };
    // The typed text may match from the start of the whole number or from just after the prefix:
    // "1" begins "A-12" but not "A-21", and "A-2" fails on "A-12".
    const Case cases[] = {
        {"A-1", "1", true},   {"A-12", "1", true}, {"A-21", "1", false}, {"A-1", "A-", true},
        {"A-1", "", true},    {"12", "1", true},   {"A-1", "B", false},  {"RAMA", "1", false},
        {"A-12", "A-2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " / " + c.typed);
        EXPECT_EQ(shownBegins(c.shown, c.typed), c.begins);
    }
}
