/*
 * Checks amounts spelled out in crores, lakhs, thousands and hundreds, with paise after them.
 * Blanks are compared exactly, including the trailing and doubled ones.
 */
#include "library/Words.h"

#include <gtest/gtest.h>

using vemora::Decimal;
using vemora::WORDS;

TEST(Words, IndianGroupingWithTheBlanksAtTheJoints)
{
    // TWENTY brings its own trailing blank, so 20000 has two before THOUSAND. 12345678 splits into
    // 1 crore, 23 lakhs, 45 thousand and 678. 12.999 is rounded to two places first and so gives
    // THIRTEEN without paise.
    struct Case {
        const char* amount;
        const char* words;
    } cases[] = {
        {"0", "ZERO"},
        {"10", "TEN"},
        {"15", "FIFTEEN"},
        {"20", "TWENTY "},
        {"21", "TWENTY ONE"},
        {"100", "ONE HUNDRED "},
        {"110", "ONE HUNDRED TEN"},
        {"1100", "ONE THOUSAND ONE HUNDRED "},
        {"20000", "TWENTY  THOUSAND "},
        {"100000", "ONE LAKHS "},
        {"12345678", "ONE CRORES TWENTY THREE LAKHS FORTY FIVE THOUSAND SIX HUNDRED SEVENTY EIGHT"},
        {"999999999", "NINETY NINE CRORES NINETY NINE LAKHS NINETY NINE THOUSAND NINE HUNDRED "
                      "NINETY NINE"},
        {"1234.50", "ONE THOUSAND TWO HUNDRED THIRTY FOUR and paise FIFTY "},
        {"1234.05", "ONE THOUSAND TWO HUNDRED THIRTY FOUR and paise FIVE"},
        {"-75", "MINUS  SEVENTY FIVE"},
        {"0.50", " and paise FIFTY "},
        {"1500000000", "ONE HUNDRED FIFTY CRORES "},
        {"12.999", "THIRTEEN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WORDS(Decimal::fromString(c.amount)), c.words) << c.amount;
}
