/*
 * Checks small helpers for dates, texts, amounts and files, each on its own values. The file test
 * needs a Session, because fdelete reports an empty file through the prompter.
 */
#include "library/Utility.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vemora;

TEST(Utility, SmallTools)
{
    EXPECT_EQ(lastday(2008, 2), Date(2008, 2, 29));
    EXPECT_EQ(lastday(2026, 12), Date(2026, 12, 31));
    // Each control character becomes one blank, so "\r\n" turns into two and the length stays the
    // same.
    std::string note = "line one\r\nline two\nthree\b";
    auto flat = enterkeyremover(note);
    EXPECT_EQ(flat, "line one  line two three ");
    EXPECT_EQ(flat.size(), note.size());

    Decimal dr = Decimal::fromString("-10.50"), cr = Decimal::fromString("4.25");
    EXPECT_EQ(SWAPIT(dr, cr).toString(), "10.50");
    EXPECT_EQ(dr.toString(), "4.25");

    EXPECT_EQ(RETURNBLANK(Value("abc")).toText(), " ");
    EXPECT_TRUE(RETURNBLANK(Value(Date(2026, 1, 1))).toDate().isEmpty());
}

TEST(Utility, QuarterlyRateFromMaturityValue)
{
    // 8% a year is 2% a quarter, and 10000 * 1.02^4 is 10824.32 after rounding; that rounding is
    // why the rate is compared within a tolerance.
    Decimal rate = GETINTRATE(Decimal(10000), Decimal(12), Decimal::fromString("10824.32"));
    EXPECT_LT((rate - Decimal(8)).abs(), Decimal::fromString("0.001"));
    EXPECT_EQ(GETINTRATE(Decimal(0), Decimal(12), Decimal(100)), Decimal());
    EXPECT_EQ(GETINTRATE(Decimal(100), Decimal(-1), Decimal(100)), Decimal());
}

TEST(Utility, FdeleteTrimsInPlace)
{
    testkit::TempDir dir;
    ScriptedPrompter p;
    Session s(p, dir.path());
    auto file = dir.path() / "f.txt";
    std::ofstream(file) << "HEADERbodyTAIL";
    // Mode 0 cuts from the front and leaves "bodyTAIL"; mode 1 then cuts four bytes from the end.
    ASSERT_TRUE(fdelete(s, file, 6, 0));
    ASSERT_TRUE(fdelete(s, file, 4, 1));
    std::ifstream in(file);
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rest, "body");
    std::ofstream(dir.path() / "empty.txt").close();
    EXPECT_FALSE(fdelete(s, dir.path() / "empty.txt", 1, 0));
    EXPECT_EQ(p.notes.back(), "This file is empty!");
}
