#include "library/NumberSeries.h"

#include <gtest/gtest.h>

using vemora::splitNumber;

TEST(NumberSplit, TypedTextsAndTheirParts)
{
    struct Case {
        const char* typed;
        const char* pfix;  // trimmed
        int64_t vcno;
        const char* sfix;
    } cases[] = {
        {"SB-0012", "SB-", 12, ""}, {"SB12", "SB-", 12, ""},    {"SB 12", "SB-", 12, ""},
        {"SB - 12", "SB-", 12, ""}, {"0012", "", 12, ""},       {"12A", "", 12, "A"},
        {"SB-12/A", "SB-", 12, "/A"}, {"SB-12-A", "SB-", 12, "-A"}, {"12-5", "12-", 5, ""},
        {"-5", "", 5, ""},          {"SB", "SB-", 0, ""},       {"SB-", "SB-", 0, ""},
        {"SB-0", "SB-", 0, ""},     {"S-B-7", "S-", 0, "B-7"},  {"000", "", 0, ""},
        {"", "", 0, ""},            {"SB--", "SB-", 0, "-"},    {"4711", "", 4711, ""},
    };
    for (const auto& c : cases) {
        auto p = splitNumber(c.typed, 20);
        std::string pfix = p.pfix;
        while (!pfix.empty() && pfix.back() == ' ')
            pfix.pop_back();
        EXPECT_EQ(pfix, c.pfix) << c.typed;
        EXPECT_EQ(p.vcno, c.vcno) << c.typed;
        EXPECT_EQ(p.sfix, c.sfix) << c.typed;
        EXPECT_FALSE(p.isPlain()) << c.typed;
    }
}

TEST(NumberSplit, PlainTextAndCanonicalForm)
{
    auto plain = splitNumber("ABCDEFGHIJKLMNOP-Q", 20);  // first "-" after the 15th character
    EXPECT_EQ(plain.pfix, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(plain.vcno, 0);
    EXPECT_EQ(plain.sfix, "P-Q");
    EXPECT_TRUE(plain.isPlain());

    auto p = splitNumber("SB-12/A", 20);
    EXPECT_EQ(p.pfix, "SB-");
    EXPECT_EQ(p.text(), "SB-                         12/A");
    EXPECT_EQ(splitNumber("SB", 20).text(), "SB-            ");
}
