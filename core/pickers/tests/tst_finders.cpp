// The number finders' tables and date-range rule, the opening-bill finder, the standing-
// instruction and cheque-book lists.
#include "pickers/Cheque.h"
#include "pickers/ChkDetail.h"
#include "pickers/ChkFind.h"
#include "pickers/OpFind.h"
#include "pickers/StandFind.h"

#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

namespace vemora::pickers {
namespace {

// Dereferenced without a check, so the name must be one the catalogue declares.
const schema::Table& tableOf(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

// GoogleTest builds this anew for each test, so rows and messages don't carry over. `s` refers
// into `fx`, which must therefore stay declared before it.
struct FindersTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    FindersTest()
    {
        auto& y = s.year();
        schema::insertRow(y, tableOf("intmast"), {{"intid", 3001}, {"ref", "R1"},
                                                  {"dt", Date(2026, 5, 1)}});
        // The trailing blank makes each search for "R2" depend on the column being trimmed, and
        // the August date puts the row outside the April to June range used below.
        schema::insertRow(y, tableOf("intmast"), {{"intid", 3002}, {"ref", "R2 "},
                                                  {"dt", Date(2026, 8, 1)}});
        const auto& ac = tableOf("acmast");
        schema::insertRow(y, ac, {{"accode", 5001}, {"type", 2}, {"account", "SAVINGS"},
                                  {"supergrp", 50}, {"pfix", "SB"}});
        // Both accounts belong to head 5001. Their texts "12" and "7" sort one way as text and the
        // other way as numbers, which the cheque-book test relies on.
        schema::insertRow(y, ac, {{"accode", 5002}, {"type", 3}, {"groupcode", 5001},
                                  {"account", "12"}, {"name", "RAMA"}, {"vcno", 12}});
        schema::insertRow(y, ac, {{"accode", 5003}, {"type", 3}, {"groupcode", 5001},
                                  {"account", "7"}, {"name", "SITA"}, {"vcno", 7}});
    }
    // Goes through the form's own widgets and its Ok button, so the reading of the form is tested
    // along with the search. The dates are set even when `range` is false.
    int64_t find(const std::string& table, const std::string& key, const char* number,
                 bool range, Date from = {}, Date to = {}, bool byRef = false)
    {
        ChkFind f(s, table, "", key, byRef);
        f.txtNo->setText(number);
        f.chkRange->setChecked(range);
        f.fromDate->setDate(from);
        f.toDate->setDate(to);
        f.cmdOk->click();
        return f.rtvalue.toInt();
    }
    // Counts over the whole test so far, so the expected numbers add up from one search to the
    // next.
    size_t notFound() const
    {
        size_t n = 0;
        for (const auto& m : fx.prompter.shown)
            n += m.text == kNoSuchNumber;
        return n;
    }
};

TEST_F(FindersTest, DateRangeRule)
{
    Date apr{2026, 4, 1}, jun{2026, 6, 30};
    // The mixed-case table name matches because names are lower-cased before the lookup.
    EXPECT_EQ(find("intMast", "intid", "R2", false), 3002);   // whatever its date
    // May lies within the range and the blanks are trimmed, so case alone makes this fail.
    EXPECT_EQ(find("intMast", "intid", " r1 ", true, apr, jun), 0);  // exact, case counts
    EXPECT_EQ(find("intMast", "intid", "R1", true, apr, jun), 3001);
    EXPECT_EQ(notFound(), 1u);
    // The number matches, but 1 August is after 30 June.
    EXPECT_EQ(find("intMast", "intid", "R2", true, apr, jun), 0);
    EXPECT_EQ(notFound(), 2u);
    // A range of one day finds the row, so both bounds are inclusive.
    EXPECT_EQ(find("intMast", "intid", "R2", true, Date(2026, 8, 1), Date(2026, 8, 1)), 3002);
}

TEST_F(FindersTest, OnlyTheListedTablesAreSearched)
{
    // the default table is not in the year's database
    EXPECT_EQ(find("", "", "R1", false), 0);
    EXPECT_EQ(fx.prompter.shown.back().text, kNoSuchNumber);
    // a declared table off the list, and a key field the table does not have
    EXPECT_EQ(find("billmast", "lp", "R1", false), 0);
    // "intmast" is on the list, but only together with the key "intid".
    EXPECT_EQ(find("intmast", "accode", "R1", false), 0);
    // Each of the three refusals showed the message once.
    EXPECT_EQ(notFound(), 3u);

    EXPECT_EQ(numberField({"intMast", "intid", "", false, false, {}, {}}), "ref");
    EXPECT_EQ(numberField({"consmast", "cid", "", false, false, {}, {}}), "no");
    // `byRef` overrides the table, which would give `no` by itself.
    EXPECT_EQ(numberField({"consmast", "cid", "", true, false, {}, {}}), "ref");
}

TEST_F(FindersTest, ReferenceFinderHasNoDates)
{
    ChkFind1 f(s, "intMast", "Fast Find", "intid");
    EXPECT_EQ(f.lblNo->text(), "Fast Find");
    // isHidden() reads the widget's own flag, so the form need not be shown for this check.
    EXPECT_TRUE(f.chkRange->isHidden());
    f.txtNo->setText("R2");
    f.cmdOk->click();
    EXPECT_EQ(f.rtvalue.toInt(), 3002);
}

TEST_F(FindersTest, OpeningBillOfTheAccount)
{
    schema::insertRow(s.year(), tableOf("billmast"),
                      {{"lp", 8001}, {"acno", 5002}, {"achead", 5001}, {"opbal", 1}});
    // This bill has no `opbal`, so account "7" has a bill but not an opening one.
    schema::insertRow(s.year(), tableOf("billmast"), {{"lp", 8002}, {"acno", 5003}});
    OpFind f(s, 5001);
    // Shown first, because the isVisible() checks below tell a refused Ok from one that closes the
    // form.
    f.show();
    f.txtAcno->setText("7");
    f.cmdOk->click();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kNoOpeningBill);
    EXPECT_EQ(fx.prompter.shown[0].title, "Message..");
    EXPECT_TRUE(f.isVisible());
    // The same form takes a second try, which the refusal has to leave possible.
    f.txtAcno->setText("12");
    f.cmdOk->click();
    EXPECT_EQ(f.rtvalue.toInt(), 8001);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FindersTest, StandingInstructionRegisters)
{
    auto& y = s.year();
    // The `lp` values run against the order of insertion, so 42 comes first only if the list is
    // sorted by `lp`.
    schema::insertRow(y, tableOf("stdinst"), {{"stdid", 41}, {"lp", 2}, {"source", 1504},
                                              {"achead", 5001}, {"acno", 5002},
                                              {"description", "TO RD"}});
    schema::insertRow(y, tableOf("stdinst"), {{"stdid", 42}, {"lp", 1}, {"source", 1504},
                                              {"achead", 5001}, {"acno", 5003}});
    // Source 9 keeps this row out of the list, which is why two rows are expected from three.
    schema::insertRow(y, tableOf("stdinst"), {{"stdid", 43}, {"lp", 3}, {"source", 9}});
    schema::insertRow(y, tableOf("billmast"), {{"lp", 7001}, {"source", 1504},
                                               {"achead", 5001}, {"acno", 5003}});
    // The old register's description comes from this row, tied to the bill by `lp` 7001.
    schema::insertRow(y, tableOf("nar"), {{"lp", 7001}, {"naration", "MONTHLY"}});

    db::Cursor all = newInstructions(s, {});
    ASSERT_EQ(all.rowCount(), 2);  // every instruction of the register, by lp
    EXPECT_EQ(all.at(0, "rowkey").toInt(), 42);
    EXPECT_EQ(all.at(1, "head").toText(), "SAVINGS");
    EXPECT_EQ(all.at(1, "account").toText(), "12");
    EXPECT_EQ(newInstructions(s, {5001, 5002}).rowCount(), 1);
    // Account 0 sets no limit, so the bill of account 5003 is found by its head alone.
    db::Cursor old = oldInstructions(s, {5001, 0});
    ASSERT_EQ(old.rowCount(), 1);
    EXPECT_EQ(old.at(0, "description").toText(), "MONTHLY");

    // Ok without moving takes the first row, the one with the lowest `lp`.
    ChkDetail d(s, {}, 3);
    d.cmdOk->click();
    EXPECT_EQ(d.rtvalue.toInt(), 42);
    // No bill has head 9999, so Ok on an empty list must give 0.
    ChkDetail none(s, {9999, 0}, 2);
    none.cmdOk->click();
    EXPECT_EQ(none.rtvalue.toInt(), 0);

    StandFind f(s, Value(3));
    int kind = 0;
    // Starts at -1 so that the zeros checked below can only come from the form's filter.
    CodeFilter asked{-1, -1};
    f.openDetail = [&](const CodeFilter& c, int k) {
        asked = c;
        kind = k;
        return Value(0);  // closed without a choice
    };
    f.cmdOk->click();
    EXPECT_EQ(f.rtvalue.toInt(), 0);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(asked.head, 0);
    EXPECT_EQ(asked.account, 0);
    // Without a kind the value is null, so the form asks for the old register, kind 2.
    StandFind old2(s);
    old2.openDetail = [&](const CodeFilter&, int k) { kind = k; return Value(7001); };
    old2.cmdOk->click();
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(old2.rtvalue.toInt(), 7001);
}

TEST_F(FindersTest, ChequeBooks)
{
    auto& y = s.year();
    schema::insertRow(y, tableOf("chkbk"), {{"id", 1}, {"achead", 5001}, {"acno", 5002},
                                            {"chkbkno", 10}, {"issdt", Date(2026, 6, 1)}});
    // Entered second but issued a month earlier than the first book, so the order by issue date
    // differs from the order of entry.
    schema::insertRow(y, tableOf("chkbk"), {{"id", 2}, {"achead", 5001}, {"acno", 5003},
                                            {"chkbkno", 11}, {"issdt", Date(2026, 5, 1)}});
    db::Cursor books = chequeBooks(s, {});
    ASSERT_EQ(books.rowCount(), 2);
    // As text "12" would come before "7"; by number 7 is first.
    EXPECT_EQ(books.at(0, "account").toText(), "7");  // by the account's number
    Cheque c(s, {5001, 5002});
    ASSERT_EQ(c.rows().rowCount(), 1);
    EXPECT_EQ(c.rows().at(0, "name").toText(), "RAMA");
    EXPECT_EQ(c.rows().at(0, "head").toText(), "SAVINGS");
    Cheque all(s);
    EXPECT_EQ(all.rows().rowCount(), 2);
    // Both books have the same head, so the date decides: May's book 11 comes before June's book
    // 10.
    EXPECT_EQ(all.rows().at(0, "chkbkno").toInt(), 11);  // by head, then issue date
    EXPECT_EQ(all.windowTitle(), "Cheque Book Issue Details");
}

}  // namespace
}  // namespace vemora::pickers
