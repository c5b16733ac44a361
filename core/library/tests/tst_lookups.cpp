/*
 * Tests of the code look-ups, the pick lists and the numbering of accounts and vouchers, run
 * against the year database of a test company. The tests put rows into acmast, allmast, popmast or
 * billmast and compare what the library makes of them. In the numbering tests JAUTONOVALID
 * proposes a number, numberTaken looks for a clash, takeNumber refuses a clash with NumberRefused,
 * and UPDATENOID records the last number in nomast. Proposing the next number needs an open save,
 * so those tests start a transaction first.
 */
#include "library/Lookups.h"
#include "library/NumberSeries.h"
#include "library/ShownNumber.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"
#include "testkit/Processes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace vemora;

namespace {

// GoogleTest builds a new fixture for each test. The session belongs to fx, so fx must stay
// declared before s, which refers into it.
struct LookupTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const schema::Catalogue& cat = schema::Catalogue::instance();
    void put(const char* table, schema::Row row) { schema::insertRow(s.year(), *cat.table(table), row); }
    void head(int64_t code, int64_t parent, int type, const char* name)
    {
        // Clears a row that may already hold this code, so that the test's own head is the only
        // one.
        s.year().execute("DELETE FROM acmast WHERE accode = ?", {code});
        put("acmast", {{"accode", code}, {"groupcode", parent}, {"type", type},
                       {"account", name}, {"pfix", "SB-"}});
    }
};

}  // namespace

TEST_F(LookupTest, CodeLookupsAndTheirEmptyValues)
{
    head(6001, 1, 2, "SAVINGS");
    EXPECT_EQ(GETAC(s, 6001).toText(), "SAVINGS");
    int width = cat.table("acmast")->field("account")->width;
    // An unknown code gives blanks to the full width of the field, not an empty text.
    EXPECT_EQ(GETAC(s, 999999).toText(), std::string(size_t(width), ' '));
    EXPECT_EQ(GETAC(s, 6001, "", "", "pfix").toText(), "SAVINGS");  // no table: account
    // GETITEM heeds the field name even without a table, where GETAC above falls back to account.
    EXPECT_EQ(GETITEM(s, 6001, "", "", "pfix").toText(), "SB-");
    EXPECT_EQ(GETAC(s, 6001, "acmast", "accode", "pfix").toText(), "SB-");

    // Code 12 is the id of one row and the ccode of the other, so the name returned shows which
    // field was searched.
    s.year().execute("DELETE FROM allmast WHERE id IN (12, 9012)");
    put("allmast", {{"id", 12}, {"mastergrp", 205}, {"ccode", 3}, {"name", "BY ID"}});
    put("allmast", {{"id", 9012}, {"mastergrp", 205}, {"ccode", 12}, {"name", "HOSUR"}});
    EXPECT_EQ(GETVILLAGE(s, 12).toText(), "HOSUR");  // by ccode within list 205, not by id
    EXPECT_EQ(GETALL(s, 12).toText(), "BY ID");
    EXPECT_EQ(ALLAC(s, 205, 12).toText(), "HOSUR");
    // Both calls must throw rather than pass off a wrong request as an empty value.
    EXPECT_THROW(GETAC(s, 1, "acmast", "accode", "nosuchfield"), std::invalid_argument);
    EXPECT_THROW(GETAC(s, 1, "depoctrl", "id", "nvalue"), std::invalid_argument);
}

TEST_F(LookupTest, PickListsWalkTheTree)
{
    // Type 1 is a group and type 2 a head. Group 7000 holds head 7001 and group 7002, which holds
    // head 7003; group 7100 holds head 7101.
    head(7000, 1, 1, "GROUP A");
    head(7001, 7000, 2, "HEAD A1");
    head(7002, 7000, 1, "GROUP A2");
    head(7003, 7002, 2, "HEAD A21");
    head(7100, 1, 1, "GROUP B");
    head(7101, 7100, 2, "HEAD B1");
    s.year().execute("DELETE FROM popmast WHERE popid IN (9901, 9902, 9903, 9904)");
    put("popmast", {{"popid", 9901}, {"exp_in", "7000,"}});
    put("popmast", {{"popid", 9902}, {"exp_in", "7000,7100,"}});
    put("popmast", {{"popid", 9903}, {"exp_in", "7000,"}, {"exp_out", "7002"}});
    put("popmast", {{"popid", 9904}, {"exp_in", "7000,"}, {"exp_out", "7003"}});
    auto codes = [&](int popid) {
        // A multiset, so that a head listed twice fails the comparison instead of vanishing.
        std::multiset<int64_t> c;
        auto cur = linklist(s, popid);
        for (int r = 0; r < cur.rowCount(); ++r) {
            c.insert(cur.at(r, "accode").toInt());
            EXPECT_EQ(cur.at(r, "REPFIELD").toText(), cur.at(r, "account").toText());
        }
        return c;
    };
    // Only heads are listed, at whatever depth: 7003 comes in through 7002, but the group 7002
    // itself does not.
    EXPECT_EQ(codes(9901), (std::multiset<int64_t>{7001, 7003}));
    EXPECT_EQ(codes(9902), (std::multiset<int64_t>{7001, 7003, 7101}));
    EXPECT_EQ(codes(9903), (std::multiset<int64_t>{7001}));  // its whole subtree goes
    EXPECT_EQ(codes(9904), (std::multiset<int64_t>{7001}));  // only that head goes
}

TEST_F(LookupTest, FeaturesOfAHead)
{
    s.year().execute("DELETE FROM popmast WHERE groupcode = 1800");
    put("popmast", {{"groupcode", 1800}, {"accode", 6001}, {"nvalue", Decimal(1)}});
    EXPECT_EQ(getchildfeatur(s, 6001, 1800), Decimal(1));
    // A head without a row for the feature gives zero.
    EXPECT_EQ(getchildfeatur(s, 6002, 1800), Decimal());
}

TEST_F(LookupTest, NextNumbersOfASeries)
{
    const auto& acmast = *cat.table("acmast");
    // Two accounts in series 55, SB-100 and SB-300, so the next number is 301.
    for (auto [code, no] : {std::pair{8001, 100}, std::pair{8002, 300}})
        schema::insertRow(s.year(), acmast, {{"accode", code}, {"groupcode", 6001}, {"type", 3},
                                             {"noid", 55}, {"pfix", "SB-"}, {"vcno", no},
                                             {"account", "SB-" + std::to_string(no)}});
    db::Transaction save(s.year());  // the next number is taken inside a save
    EXPECT_EQ(JAUTONOVALID(s, "", 55, 20, NumberedTable::Accounts).vcno, 301);
    // The prefix typed without its dash still finds the SB- accounts.
    auto sb = JAUTONOVALID(s, "SB", 55, 20, NumberedTable::Accounts);
    EXPECT_EQ(sb.vcno, 301);  // the highest of prefix SB-
    // A typed number comes back as it is, though it lies below the highest one.
    EXPECT_EQ(JAUTONOVALID(s, "SB-12", 55, 20, NumberedTable::Accounts).vcno, 12);

    // Vouchers start again in each financial year.
    const auto& billmast = *cat.table("billmast");
    // Forty numbers dated 1 June 2025. The expected 1, not 41, rests on that date lying outside
    // the fixture's financial year.
    for (int i = 1; i <= 40; ++i)
        schema::insertRow(s.year(), billmast, {{"lp", 9000 + i}, {"noid", 66}, {"pfix", "RC-"},
                                               {"vcno", i}, {"dt", Date(2025, 6, 1)}});
    EXPECT_EQ(JAUTONOVALID(s, "RC-", 66, 20, NumberedTable::Vouchers).vcno, 1);
    UPDATENOID(s, 66, "RC-", 1, "");
    UPDATENOID(s, 66, "RC-", 2, "");
    EXPECT_EQ(s.year().scalar("SELECT vcno FROM nomast WHERE noid = 66").toInt(), 2);
    save.commit();
}

TEST_F(LookupTest, TheNextNumberIsNeverReadOutsideASave)
{
    EXPECT_THROW(JAUTONOVALID(s, "", 55, 20, NumberedTable::Accounts), std::logic_error);
    EXPECT_THROW(JAUTONOVALID(s, "SB-", 55, 20, NumberedTable::Accounts), std::logic_error);
    {
        // A deferred transaction does not count as a save, so the look-up is refused here too.
        db::Transaction read(s.year(), db::TxMode::Deferred);
        EXPECT_THROW(JAUTONOVALID(s, "", 55, 20, NumberedTable::Accounts), std::logic_error);
    }
    // a typed number needs no look-up
    EXPECT_EQ(JAUTONOVALID(s, "SB-12", 55, 20, NumberedTable::Accounts).vcno, 12);
}

TEST_F(LookupTest, ANumberIsTakenOnceInItsSeriesAndTheLastNumberNeverGoesBack)
{
    const auto& acmast = *cat.table("acmast");
    // The account name is the canonical text of the same parts, so name and number fields agree.
    auto account = [&](int64_t code, int64_t head, const char* pfix, int64_t no) {
        schema::insertRow(s.year(), acmast,
                          {{"accode", code}, {"groupcode", head}, {"type", 3}, {"noid", 8},
                           {"pfix", pfix}, {"vcno", no},
                           {"account", NumberParts{pfix, no, ""}.text()}});
    };
    account(8101, 6001, "A-", 5);  // two heads sharing series 8
    account(8102, 6002, "", 7);
    // own is the code of the account being saved, which must not clash with itself; empty stands
    // for a new account.
    auto taken = [&](const char* typed, Value own = {}) {
        return numberTaken(s, NumberedTable::Accounts, 8, splitNumber(typed, 20), own);
    };
    EXPECT_TRUE(taken("A-5"));
    EXPECT_TRUE(taken("5"));    // a bare number beside A-5
    EXPECT_TRUE(taken("A-7"));  // a prefixed number beside the bare 7
    // Equal numbers clash under the same prefix or when one of them has none; two different
    // prefixes may share a number.
    EXPECT_FALSE(taken("B-5"));
    EXPECT_FALSE(taken("A-6"));
    EXPECT_FALSE(taken("5", 8101));  // the account's own number

    {
        db::Transaction save(s.year());
        try {
            takeNumber(s, "5", 8, 20, NumberedTable::Accounts, {});
            ADD_FAILURE() << "5 was given beside A-5";
        } catch (const NumberRefused& e) {
            EXPECT_STREQ(e.what(), kNumberTaken);
        }
        try {
            // This value would still fit in 64 bits, so it is the limit of 15 digits that refuses
            // it.
            takeNumber(s, "1234567890123456789", 8, 20, NumberedTable::Accounts, {});
            ADD_FAILURE() << "a number of 19 digits was taken";
        } catch (const NumberRefused& e) {
            EXPECT_STREQ(e.what(), "A number may have at most 15 digits.");
        }
        EXPECT_TRUE(splitNumber("A-12345678901234567", 20).tooManyDigits);
        EXPECT_FALSE(splitNumber("A-123456789012345", 20).tooManyDigits);
        // A blank entry counts the whole series, where 7 is the highest, and gives 8; "A-" counts
        // only its own prefix, where 5 is the highest, and gives 6.
        EXPECT_EQ(takeNumber(s, "", 8, 20, NumberedTable::Accounts, {}).vcno, 8);
        EXPECT_EQ(takeNumber(s, "A-", 8, 20, NumberedTable::Accounts, {}).vcno, 6);
    }

    auto recorded = [&] {
        auto r = s.year().query("SELECT cpfix, vcno, csfix FROM nomast WHERE noid = 8");
        return r.at(0, 0).toText() + "|" + r.at(0, 1).toText() + "|" + r.at(0, 2).toText();
    };
    UPDATENOID(s, 8, "A-", 10, "");
    UPDATENOID(s, 8, "", 11, "");  // a bare number keeps the prefix
    EXPECT_EQ(recorded(), "A-|11|");
    UPDATENOID(s, 8, "A-", 5, "");  // never back
    EXPECT_EQ(recorded(), "A-|11|");
    // The number 0 cannot lower the recorded 11, yet the prefix and suffix are replaced.
    UPDATENOID(s, 8, "ABCDEFGHIJKLMNO", 0, "P-Q");  // a plain text
    EXPECT_EQ(recorded(), "ABCDEFGHIJKLMNO|11|P-Q");
}

TEST_F(LookupTest, TwoProcessesNumberingOneSeriesNeverShareANumber)
{
    // Four processes of 40 vouchers each work on the same company folder, and each writes its
    // numbers to a file of its own, n0 to n3.
    const int workers = 4, each = 40;
    std::vector<std::vector<std::string>> runs;
    for (int w = 0; w < workers; ++w)
        runs.push_back({fx.appFolder().string(), std::to_string(each),
                        (fx.dir.path() / ("n" + std::to_string(w))).string()});
    ASSERT_TRUE(testkit::runTogether(NUMBERING_WORKER, runs));
    std::set<int64_t> numbers;
    for (int w = 0; w < workers; ++w) {
        std::ifstream in(fx.dir.path() / ("n" + std::to_string(w)));
        for (int64_t n; in >> n;)
            EXPECT_TRUE(numbers.insert(n).second) << n;
    }
    EXPECT_EQ(numbers.size(), size_t(workers * each));
    // 160 different numbers with 160 as the highest: numbering from 1, the workers left no gap. A
    // worker that wrote too few would fail the size check above.
    EXPECT_EQ(*numbers.rbegin(), workers * each);
}

TEST_F(LookupTest, ANewAccountUnderAHeadWithAPrefixKeepsThePrefix)
{
    const auto& acmast = *cat.table("acmast");
    auto headRow = [&](int64_t code, const char* name, const char* pfix) {
        s.year().execute("DELETE FROM acmast WHERE accode = ?", {code});
        put("acmast", {{"accode", code}, {"groupcode", 1}, {"type", 2}, {"noid", code - 6024},
                       {"account", name}, {"pfix", pfix}});
    };
    // The series is worked out from the head as in headRow, so an account always lands in its
    // head's series: 6101 - 6024 = 77.
    auto account = [&](int64_t code, int64_t head, const char* pfix, int64_t no) {
        schema::insertRow(s.year(), acmast,
                          {{"accode", code}, {"groupcode", head}, {"type", 3},
                           {"noid", head - 6024}, {"pfix", pfix}, {"vcno", no},
                           {"account", NumberParts{pfix, no, ""}.text()}});
    };
    // heads 6101 and 6102 number series 77 and 78
    headRow(6101, "FIXED DEPOSITS", "");  // the prefix only on its accounts
    headRow(6102, "EMERGENCY LOANS", "EM");  // the head's own prefix
    for (int i = 1; i <= 3; ++i)
        account(8200 + i, 6101, "FD-", i);
    account(8210, 6102, "", 4);  // stored without a prefix: it stays so
    // The first head has no prefix of its own, so it comes from its accounts; the second one's
    // "EM" gains the dash.
    EXPECT_EQ(headPrefix(s, 6101), "FD-");
    EXPECT_EQ(headPrefix(s, 6102), "EM-");

    // own and stored describe the account being changed, and both are empty for a new one; saved
    // is the number expected in its short shown form.
    struct Case {
        const char* typed;
        int64_t head;
        Value own;
        const char* stored;
        const char* saved;
    };
    const Case cases[] = {
        {"", 6101, {}, "", "FD-4"},          // blank: the prefix and the head's next number
        {"5", 6101, {}, "", "FD-5"},         // bare: the prefix
        {"7/A", 6101, {}, "", "FD-7/A"},
        {"SB-9", 6101, {}, "", "SB-9"},      // a prefix typed stays
        {"", 6102, {}, "", "EM-1"},          // EM-1 beside the bare 4, not 5
        {"4", 6102, Value(8210), "4", "4"},  // a stored number kept as it was stored
        {"6", 6102, Value(8210), "4", "EM-6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        db::Transaction save(s.year());
        // The stored number is passed in canonical form, so an unchanged entry can be recognised.
        // Retyping 4 on account 8210 keeps the bare 4, while changing it to 6 brings in the head's
        // prefix.
        std::string stored = c.stored[0] ? splitNumber(c.stored, 60).text() : "";
        NumberParts p = takeAccountNumber(s, c.typed, c.head, c.head - 6024, 60, c.own, stored);
        EXPECT_EQ(shownNumber(p.text()), c.saved);
    }
    {
        db::Transaction save(s.year());
        try {
            // The bare 3 takes the head's prefix first and so meets the stored FD-3.
            takeAccountNumber(s, "3", 6101, 77, 60, {}, "");
            ADD_FAILURE() << "3 was given beside FD-3";
        } catch (const NumberRefused& e) {
            EXPECT_STREQ(e.what(), kNumberTaken);
        }
    }
    // The head row is in series 78 too, but it carries EM, so the one row counted is account 8210.
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM acmast WHERE noid = 78 AND pfix = ''")
                  .toInt(),
              1);  // nothing stored is renumbered
}
