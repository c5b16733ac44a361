/*
 * Tests of splitNumber alone, without a database. Typed texts are split into prefix, number and
 * suffix and compared with the expected parts; then the canonical text of the parts is split again
 * and must give the same parts. That second reading matters because stored numbers are kept in
 * canonical form.
 */
#include "library/NumberSeries.h"

#include <gtest/gtest.h>

#include <random>

using vemora::splitNumber;

TEST(NumberSplit, TypedTextsAndTheirParts)
{
    // The first dash ends the prefix, so "S-B-7" has the number 0 and leaves "B-7" as suffix,
    // while "12-5" takes its leading digits as prefix. Leading zeros are dropped.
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
    // With no dash in reach the first 15 characters become the prefix, the rest the suffix, and no
    // number is read.
    auto plain = splitNumber("ABCDEFGHIJKLMNOP-Q", 20);  // first "-" after the 15th character
    EXPECT_EQ(plain.pfix, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(plain.vcno, 0);
    EXPECT_EQ(plain.sfix, "P-Q");
    EXPECT_TRUE(plain.isPlain());

    auto p = splitNumber("SB-12/A", 20);
    EXPECT_EQ(p.pfix, "SB-");
    // The prefix is filled up to 15 places and the number stands right-aligned before the suffix;
    // a number of 0 is not written.
    EXPECT_EQ(p.text(), "SB-                         12/A");
    EXPECT_EQ(splitNumber("SB", 20).text(), "SB-            ");
}

TEST(NumberSplit, ACanonicalTextReadsAsThePartsItShows)
{
    auto same = [](const vemora::NumberParts& a, const vemora::NumberParts& b) {
        return a.pfix == b.pfix && a.vcno == b.vcno && a.sfix == b.sfix;
    };
    struct Case {
        const char* typed;
        const char* pfix;
        int64_t vcno;
        const char* sfix;
    } cases[] = {
        {"-5-A", "", 5, "-A"},                 // no prefix, a suffix with a "-"
        {"-8/9-5", "", 8, "/9-5"},
        {"-A", "", 0, "A"},
        {"-5", "", 5, ""},
        {"ABCDEFGHIJKLMN 8-/B", "ABCDEFGHIJKLMN-", 8, "-/B"},  // a plain text made a number
    };
    for (const auto& c : cases) {
        auto p = splitNumber(c.typed, 20);
        EXPECT_EQ(p.pfix, c.pfix) << c.typed;
        EXPECT_EQ(p.vcno, c.vcno) << c.typed;
        EXPECT_EQ(p.sfix, c.sfix) << c.typed;
        // Read without a field length, as a canonical text is longer than the 20 places typed
        // into.
        EXPECT_TRUE(same(splitNumber(p.text()), p)) << c.typed << " -> " << p.text();
    }
    // any text at all
    std::mt19937 rnd(15);
    const char letters[] = "0123456789-- AB/";
    for (int i = 0; i < 20000; ++i) {
        std::string typed;
        // Lengths run from 0 to 21, just past the field length of 20. The - 1 below keeps the
        // closing null out of the letters, and the doubled dash is drawn more often.
        for (int k = int(rnd() % 22); k > 0; --k)
            typed += letters[rnd() % (sizeof letters - 1)];
        auto p = splitNumber(typed, 20);
        auto again = splitNumber(p.text());
        ASSERT_TRUE(same(again, p)) << "[" << typed << "] -> [" << p.text() << "] -> ["
                                    << again.text() << "]";
    }
    // a long text of dashes and blanks settles only after many readings
    std::string runs;
    for (int dashes : {11, 14, 11, 14, 10, 14, 9})
        runs += std::string(size_t(dashes), '-') + std::string(6, ' ');
    runs += "----y\xea----     ----y\xea\xcb\xc6\xc6 ";
    auto p = splitNumber(runs);
    EXPECT_TRUE(same(splitNumber(p.text()), p)) << "[" << runs << "] -> [" << p.text() << "]";
}
