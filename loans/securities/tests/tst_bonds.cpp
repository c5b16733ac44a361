// The bond papers' particulars: the cursor of one row per surety and gold pair, the surety and
// nominee tables, the papers a kind prints, and every bond layout run over the particulars.
#include "securities/Bonds.h"

#include "report/Layout.h"
#include "library/NumberSeries.h"
#include "report/Paginator.h"
#include "report/TextDraft.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vemora;
using namespace vemora::securities;

namespace {

// Codes for the rows the tests insert themselves; the expectations refer back to them.
constexpr int64_t kLoanHead = 95100, kLoan = 95101, kMember = 95201;
constexpr int64_t kFather = 95501, kVillage = 95601, kPost = 95602;

// A number as the masters store it: the prefix in 15 characters, the number in 15.
std::string stored(const std::string& number)
{
    return splitNumber(number).text();
}

struct Bonds : ::testing::Test {
    // Must stay declared before `s`, which is bound to the fixture's session when the members are
    // initialised in order. GoogleTest builds a new fixture for each test, so rows from one do not
    // reach the next.
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    void insert(const char* t, const schema::Row& r)
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table(t), r);
    }
    // Sets up one loan with its head, its member and the list items for relation, village and
    // post. Village and post carry `ccode` 71 and 72, apart from their ids, and those are the
    // codes surety() uses by default. No taluk, surety, gold or nominee is inserted, so each test
    // adds what it needs.
    void SetUp() override
    {
        insert("allmast", {{"id", kFather}, {"type", 2}, {"mastergrp", 550}, {"ccode", kFather},
                           {"name", "S/O"}});
        insert("allmast", {{"id", kVillage}, {"type", 2}, {"mastergrp", 205}, {"ccode", 71},
                           {"name", "KOTA"}});
        insert("allmast", {{"id", kPost}, {"type", 2}, {"mastergrp", 206}, {"ccode", 72},
                           {"name", "SALIGRAMA"}});
        insert("acmast", {{"accode", kLoanHead}, {"type", 2}, {"supergrp", 101},
                          {"mastergrp", 324}, {"account", "SURETY LOANS"}});
        insert("acmast", {{"accode", kMember}, {"groupcode", 8}, {"type", 3},
                          {"account", stored("M-15")},
                          {"name", "RAMA"}});
        insert("acmast", {{"accode", kLoan}, {"groupcode", kLoanHead}, {"type", 3},
                          {"account", stored("SL-7")}, {"name", "RAMA"}, {"pname", "KRISHNA"},
                          {"prelation", kFather}, {"mno", kMember}, {"age", 40},
                          {"houseno", "12"}, {"add", "MAIN ROAD"}});
        // Raw bytes rather than readable text, to check that the name reaches the cursor
        // unchanged.
        insert("kacmast", {{"accode", kLoan}, {"kname", Value(Bytes{"\xae\xdb"})}});
        insert("loan", {{"id", 1}, {"accode", kLoan}, {"sancamt", Decimal(50000)},
                        {"sancdt", Date(2026, 6, 1)}, {"intrate", Decimal::fromString("12.5")}});
    }
    // Inserts both the member's account and the `surity` row that points to it through `mno`. The
    // house number is padded on purpose: the particulars are expected to show "4".
    void surety(int64_t code, const char* name, int64_t vcode = 71, int64_t pcode = 72)
    {
        insert("acmast", {{"accode", code}, {"groupcode", 8}, {"type", 3},
                          {"account", stored("M-" + std::to_string(code))}, {"name", name},
                          {"pname", "GOPAL"}, {"prelation", kFather}, {"age", 35},
                          {"houseno", " 4 "}, {"add", "TEMPLE ST"}, {"add1", "WARD 2"},
                          {"vcode", vcode}, {"pcode", pcode}});
        insert("surity", {{"accode", kLoan}, {"memtype", 2}, {"mno", code}, {"name", name}});
    }
    void gold(const char* what, const char* value)
    {
        insert("gldloan", {{"accode", kLoan}, {"gl_detai", what},
                           {"rupees", Decimal::fromString(value)}});
    }
};

}  // namespace

// Two sureties and three gold rows give 2 x 3 = 6 cursor rows, with the surety changing slowest.
// Row 2 is SITA with BANGLE, row 3 starts GITA with CHAIN, and row 5 is GITA with BANGLE.
TEST_F(Bonds, EverySuretyMeetsEveryGoldRow)
{
    surety(95301, "SITA");
    surety(95302, "GITA");
    gold("CHAIN", "25000.00");
    gold("RING", "5000.00");
    gold("BANGLE", "12000.50");
    BondData d = bondData(s, kLoan);
    const db::Cursor& c = d.loanbond;
    ASSERT_EQ(c.rowCount(), 6);
    EXPECT_EQ(c.at(0, "SNAME").toText(), "SITA");
    EXPECT_EQ(c.at(2, "gl_detai").toText(), "BANGLE");
    EXPECT_EQ(c.at(3, "SNAME").toText(), "GITA");
    EXPECT_EQ(c.at(3, "gl_detai").toText(), "CHAIN");
    EXPECT_EQ(c.at(5, "rupees").toDecimal(), Decimal::fromString("12000.50"));
    EXPECT_EQ(c.at(0, "cmno").toText(), stored("M-15"));  // the cursor holds it as stored
    EXPECT_EQ(c.at(0, "xrelation").toText(), "S/O");
    EXPECT_EQ(c.at(0, "Houseno").toText(), "12");
    EXPECT_EQ(c.at(0, "Mage").toInt(), 40);
    EXPECT_EQ(c.at(0, "sancamt").toDecimal(), Decimal::fromString("50000.00"));
    EXPECT_EQ(c.at(0, "kname").toBytes().data, "\xae\xdb");
    // The loan account was inserted without a village code; the surety rows carry 71, the code of
    // KOTA.
    EXPECT_EQ(c.at(0, "VILLAGE").toText(), "KOTA");
    EXPECT_EQ(c.at(0, "THALUK").toText(), "");
    EXPECT_EQ(c.at(0, "purpose").toText(), "");

    ASSERT_TRUE(d.surity[0]);
    const auto& first = *d.surity[0];
    // The surety table has the number in its short form, while the cursor above keeps the padded
    // one.
    EXPECT_EQ(first[0], "M-95301");
    EXPECT_EQ(first[1], "SITA");
    EXPECT_EQ(first[2], "S/O GOPAL");
    EXPECT_EQ(first[3], "35");
    EXPECT_EQ(first[4], "4");
    EXPECT_EQ(first[5], "TEMPLE ST , WARD 2");
    EXPECT_EQ(first[6], "KOTA VILLAGE ");
    EXPECT_EQ(first[7], "SALIGRAMA POST");
    EXPECT_EQ(first[8], " ");  // no taluk name
    ASSERT_TRUE(d.surity[1]);
    EXPECT_EQ((*d.surity[1])[1], "GITA");
    // Slots beyond the last surety hold no value at all, which differs from a slot of empty
    // strings.
    EXPECT_FALSE(d.surity[2]);
}

// Covers both ends of the surety table: none at all, and more than a handful. The gold row alone
// must still give one cursor row, with an empty surety name.
TEST_F(Bonds, ALoanWithoutSuretiesOrNomineesAndTwelveSureties)
{
    gold("CHAIN", "25000.00");
    BondData none = bondData(s, kLoan);
    EXPECT_EQ(none.loanbond.rowCount(), 1);
    EXPECT_EQ(none.loanbond.at(0, "SNAME").toText(), "");
    ASSERT_TRUE(none.surity[0]);
    // With no surety the first slot exists but its nine cells are empty; the later slots are
    // unset. Nominees likewise come back as one blank pair.
    EXPECT_EQ(*none.surity[0], (std::array<std::string, 9>{}));
    for (int r = 1; r < kSuretyRows; ++r)
        EXPECT_FALSE(none.surity[size_t(r)]);
    EXPECT_EQ(none.nominees, (std::vector<std::array<std::string, 2>>{{"", ""}}));

    for (int i = 0; i < 12; ++i)
        surety(95301 + i, "SURETY", 999);  // a village code without an item
    insert("nominee", {{"accode", kLoan}, {"name", "LAKSHMI"}, {"relationid", kFather}});
    BondData twelve = bondData(s, kLoan);
    // 12 sureties x 1 gold row; the cursor carries them all, whatever the number of slots in the
    // table.
    EXPECT_EQ(twelve.loanbond.rowCount(), 12);
    for (int r = 0; r < kSuretyRows; ++r)
        ASSERT_TRUE(twelve.surity[size_t(r)]);
    // Without a village name the cell is a single space, not the word VILLAGE standing alone.
    EXPECT_EQ((*twelve.surity[9])[6], " ");
    EXPECT_EQ(twelve.nominees, (std::vector<std::array<std::string, 2>>{{"LAKSHMI", "S/O"}}));
    auto vars = bondVariables(twelve, kLoan, "15");
    // Variable names count from 1 while the arrays count from 0: surity10_2 is slot 9, cell 1.
    EXPECT_EQ(vars.at("surity10_2").toText(), "SURETY");
    EXPECT_EQ(vars.at("hmno").toText(), "15");
    EXPECT_EQ(vars.at("hsancamt").toDecimal(), Decimal(50000));
    EXPECT_EQ(vars.at("nomineename1_1").toText(), "LAKSHMI");
}

// Two ways to have nothing to print: a code with no account, and an account whose `loan` row is
// gone. Both must give zero rows instead of an error.
TEST_F(Bonds, AnAccountNotSavedGivesAnEmptyCursor)
{
    EXPECT_EQ(bondData(s, 95999).loanbond.rowCount(), 0);
    s.year().execute("DELETE FROM loan WHERE accode = ?", {kLoan});
    EXPECT_EQ(bondData(s, kLoan).loanbond.rowCount(), 0);
}

TEST_F(Bonds, ThePapersAKindPrints)
{
    using Names = std::vector<std::string>;
    // These two checks must run before the setting is stored, as they cover the state in which it
    // is absent.
    EXPECT_EQ(bondLayouts(s, kJewelLoan, true, true), Names{});  // setting 1748 missing
    EXPECT_FALSE(bondChoicesShown(s, kSuretyLoan));
    storeSetting(s, 1748, 'N', Value(Decimal(1)));
    EXPECT_TRUE(bondChoicesShown(s, kSuretyLoan));
    EXPECT_FALSE(bondChoicesShown(s, kJewelLoan));
    EXPECT_EQ(bondLayouts(s, kJewelLoan, false, false), Names{"jlbond"});
    // For a surety loan the first flag asks for the bond and the second for the pronote, in that
    // printing order. With both off nothing is printed, whereas the jewel loan above gives its
    // bond with both flags off.
    EXPECT_EQ(bondLayouts(s, kSuretyLoan, true, true), (Names{"suritybond", "pronote"}));
    EXPECT_EQ(bondLayouts(s, kSuretyLoan, true, false), Names{"suritybond"});
    EXPECT_EQ(bondLayouts(s, kSuretyLoan, false, false), Names{});
    // A kind that is neither jewel nor surety has no papers, even with both flags on.
    EXPECT_EQ(bondLayouts(s, 321, true, true), Names{});
}

TEST_F(Bonds, EveryBondLayoutRunsOverTheParticulars)
{
    // Builds the particulars afresh on each call, so the second call sees the rows inserted after
    // the first.
    auto check = [&](const char* what) {
        BondData d = bondData(s, kLoan);
        auto vars = bondVariables(d, kLoan, "15");
        for (const char* name : {"jlbond", "jlbondK", "suritybond", "suritybondK", "pronote",
                                 "pronoteK"}) {
            // Names the data state and the layout in a failure message, since one loop covers six
            // layouts.
            SCOPED_TRACE(std::string(what) + " " + name);
            // The layouts are read from the source tree, so a field renamed in the cursor but not
            // in a layout can show up here.
            const auto file = std::filesystem::path(VEMORA_SOURCE_DIR) / "reports"
                / (std::string(name) + ".vrl");
            report::Layout layout = report::loadLayout(file);
            report::ReportData data{d.loanbond, s, report::ReportData::allRows(d.loanbond), vars};
            EXPECT_NO_THROW(report::checkReport(layout, data, {}));
        }
    };
    check("no sureties, no gold");
    surety(95301, "SITA");
    gold("CHAIN", "25000.00");
    check("a surety and a gold row");
}

// Looks at the printed draft itself, because a number may be right in the variables and still be
// printed in its padded form from the cursor.
TEST_F(Bonds, TheSuretyBondPrintsTheNumbersAsClerksReadThem)
{
    surety(95301, "SITA");
    surety(95302, "GITA");
    BondData d = bondData(s, kLoan);
    // The member number goes in as stored and must come out as "M-15".
    auto vars = bondVariables(d, kLoan, stored("M-15"));
    EXPECT_EQ(vars.at("surity1_1").toText(), "M-95301");
    EXPECT_EQ(vars.at("hmno").toText(), "M-15");
    const auto file = std::filesystem::path(VEMORA_SOURCE_DIR) / "reports" / "suritybond.vrl";
    report::Layout layout = report::loadLayout(file);
    report::ReportData data{d.loanbond, s, report::ReportData::allRows(d.loanbond), vars};
    std::ostringstream out;
    report::writeDraft(layout, data, {}, out);
    const std::string sheet = out.str();
    for (const char* seen : {"SL-7", "(Member No. M-15)", "1.", "M-95301", "2.", "M-95302"}) {
        SCOPED_TRACE(seen);
        EXPECT_NE(sheet.find(seen), std::string::npos) << sheet;
    }
    // A stored number pads its prefix to 15 characters, so "M-" followed by several blanks would
    // mean that the padded form reached the paper.
    EXPECT_EQ(sheet.find("M-     "), std::string::npos) << sheet;
}
