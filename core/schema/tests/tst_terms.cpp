// Terms over a declared table: the rows they select with bound values, refused fields, and
// their text form carried between screens.
#include "schema/Record.h"
#include "schema/Terms.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schema;

namespace {

// Each test starts with its own database holding the four rows below. conn is declared after dir,
// so it is destroyed first, while dir still exists.
struct TermsTest : ::testing::Test {
    testkit::TempDir dir;
    std::unique_ptr<db::Connection> conn = testkit::scratchDatabase(dir, "t");
    Table t = table("line")
                  .f("code", N(15)).f("remarks", C(20)).f("amt", N(14, 2)).f("dt", D())
                  .key({"code"});
    void SetUp() override
    {
        createOrUpgrade(*conn, {&t});
        struct R {
            int code;
            const char* remarks;
            const char* amt;
            Date dt;
        };
        // The rows sit on the edges that the cases probe: 1 and 2 fall on the first and last day
        // of April, 3 has a quote and a semicolon in its text, and 4 has an empty text, a zero
        // amount and the empty date.
        for (const R& r : {R{1, "CHQ 1", "10.00", Date(2026, 4, 1)},
                           R{2, "CASH", "20.50", Date(2026, 4, 30)},
                           R{3, "CHQ'; DROP", "30.00", Date(2026, 5, 1)},
                           R{4, "", "0.00", Date()}})
            insertRow(*conn, t,
                      {{"code", r.code}, {"remarks", r.remarks},
                       {"amt", Decimal::fromString(r.amt)}, {"dt", r.dt}});
    }
    // Runs the terms as a real query and returns the codes found. What termsSql gives is appended
    // straight after "1 = 1", so it has to bring its own leading AND, or be empty when there are
    // no terms. The call also fills p, which must therefore reach query() together with this text.
    // The ordering lets the result be compared as a plain list.
    std::vector<int64_t> select(const Terms& terms)
    {
        db::Params p;
        std::string sql = "SELECT l.code FROM line l WHERE 1 = 1" + termsSql(t, "l", terms, p)
            + " ORDER BY l.code";
        std::vector<int64_t> out;
        db::Cursor rows = conn->query(sql, p);
        for (const auto& r : rows.rows())
            out.push_back(r[0].toInt());
        return out;
    }
};

}  // namespace

TEST_F(TermsTest, SelectRowsByBoundValues)
{
    using V = std::vector<int64_t>;
    struct Case {
        Terms terms;
        V want;
    };
    // BETWEEN takes in both bounds, so 1 to 30 April finds rows 1 and 2. Row 4 with its empty date
    // is found by Eq Date() but not by Le 30 April. Several terms must all hold: "CHQ" alone finds
    // 1 and 3, and an amount of at most 10 then drops 3 with its 30.00.
    const Case cases[] = {
        {{}, V{1, 2, 3, 4}},
        {{{"code", Op::Eq, 2}}, V{2}},
        {{{"code", Op::Ne, 2}}, V{1, 3, 4}},
        {{{"dt", Op::Between, Date(2026, 4, 1), Date(2026, 4, 30)}}, V{1, 2}},
        {{{"dt", Op::Le, Date(2026, 4, 30)}}, V{1, 2}},
        {{{"dt", Op::Ge, Date(2026, 4, 30)}}, V{2, 3}},
        {{{"dt", Op::Lt, Date()}}, V{}},  // no row lies before the empty date
        {{{"dt", Op::Eq, Date()}}, V{4}},
        {{{"dt", Op::Ne, Date()}}, V{1, 2, 3}},
        {{{"amt", Op::Gt, Decimal::fromString("10.00")}}, V{2, 3}},
        {{{"remarks", Op::BeginsWith, "CHQ"}}, V{1, 3}},
        {{{"remarks", Op::Eq, "CHQ'; DROP"}}, V{3}},  // a value, never text of the query
        {{{"remarks", Op::BeginsWith, "CHQ"}, {"amt", Op::Le, Decimal(10)}}, V{1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(select(c.terms), c.want) << encodeTerms(c.terms);
}

TEST_F(TermsTest, AFieldTheTableDoesNotDeclareIsRefused)
{
    db::Params p;
    // Nothing is run against the database here: the refusal has to come while the text is being
    // built, since a field name becomes part of the query and cannot be bound like a value.
    EXPECT_THROW(termsSql(t, "l", {{"code; DELETE FROM line", Op::Eq, 1}}, p),
                 std::invalid_argument);
    EXPECT_THROW(termsSql(t, "l", {{"nosuch", Op::Eq, 1}}, p), std::invalid_argument);
}

TEST_F(TermsTest, TheTextFormKeepsEveryTermAndValue)
{
    // Most of these fields are not in the table t, which does not matter because the text form is
    // written and read without a table.
    Terms terms = {{"accode", Op::Eq, 6001},
                   {"dt", Op::Between, Date(2026, 7, 1), Date(2026, 7, 31)},
                   {"remarks", Op::BeginsWith, "SAY \"HI\" \\ AND dt = 1"},
                   {"cr", Op::Ge, Decimal::fromString("-12.50")},
                   {"dr", Op::Lt, Decimal(5)},
                   {"intdt", Op::Eq, Date()},
                   {"ck1", Op::Ne, true},
                   {"location", Op::Le, Value()}};
    std::string text = encodeTerms(terms);
    EXPECT_EQ(text.substr(0, 50), "accode = 6001 AND dt BETWEEN {2026-07-01} {2026-07");
    Terms back = decodeTerms(text);
    // An ASSERT, because the loop below indexes back by the positions of terms.
    ASSERT_EQ(back.size(), terms.size());
    for (size_t i = 0; i < terms.size(); ++i) {
        EXPECT_EQ(back[i], terms[i]) << i;
        // Compared apart from the term itself, so that a value read back as another kind is
        // reported in its own right.
        EXPECT_EQ(back[i].value.kind(), terms[i].value.kind()) << i;
    }
    // Blank text means no terms at all and is not an error.
    EXPECT_TRUE(decodeTerms("").empty());
    EXPECT_TRUE(decodeTerms("   ").empty());
}

TEST_F(TermsTest, TextNotOfTheFormIsRefused)
{
    // Nearly each text breaks one rule of its own: no AND between two terms, an unknown operator,
    // a missing value, one bound where BETWEEN needs two, an unclosed quote, a thirteenth month, a
    // name starting with a digit, letters after a number, commas within a number.
    for (const char* bad :
         {"ACCODE=6001 AND BETWEEN(DT,MFDT,MTDT)", "accode = 6001 dt = 1", "accode LIKE 1",
          "accode = ", "dt BETWEEN {2026-07-01}", "remarks = \"open", "dt = {2026-13-01}",
          "1x = 5", "accode = 12abc", "amt = 1,234.00"})
        EXPECT_THROW(decodeTerms(bad), std::invalid_argument) << bad;
}
