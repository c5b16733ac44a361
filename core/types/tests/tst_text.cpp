/*
 * Checks trimming with different sets of blanks and the counting of characters in UTF-8 text.
 */
#include "types/Text.h"

#include <gtest/gtest.h>

using namespace vemora;

TEST(Text, TrimsTheBlanksItIsGiven)
{
    struct Case {
        const char* text;
        const char* blanks;
        const char* trimmed;
        const char* right;
    } cases[] = {
        {"  RAMA BHAT  ", " ", "RAMA BHAT", "  RAMA BHAT"},
        {"", " ", "", ""},
        {"     ", " ", "", ""},
        {"x", " ", "x", "x"},
        {"\t key = v \r", " ", "\t key = v \r", "\t key = v \r"},
        {"\t key = v \r", " \t\r", "key = v", "\t key = v"},
    };
    // With only a space as blank the tab and carriage return at the ends stop the trimming; spaces
    // inside the text stay in either case.
    for (const auto& c : cases) {
        EXPECT_EQ(trim(c.text, c.blanks), c.trimmed) << c.text;
        EXPECT_EQ(rtrim(c.text, c.blanks), c.right) << c.text;
    }
}

TEST(Text, CountsCharactersNotBytes)
{
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterCount("RAMA"), 4u);
    // The second is a vowel sign, shown joined to the first letter but counted separately.
    EXPECT_EQ(characterCount("\xe0\xb2\x95\xe0\xb2\xbe"), 2u);  // two Kannada letters
    EXPECT_EQ(characterCount("R\xc3\xa9sum\xc3\xa9"), 6u);
}
