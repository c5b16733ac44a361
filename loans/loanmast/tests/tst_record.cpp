/*
 * Checks with GoogleTest how a loan account record takes its defaults, settings and detail rows
 * from the database, and when it may be deleted. Each test builds its own LoanFixture and calls
 * the code under test through that fixture's session. Where an Account is used, its rows are first
 * filled by add() or load(), because the record methods are then called on those buffers. Expected
 * values depend on the rows and settings stored so far, so statement order inside a test matters:
 * several tests check a result, store one more row or setting, and check again.
 */
#include "LoanFixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::loans;
using namespace vemora::loans::test;

TEST(LoanRecord, ANewAccountTakesTheHeadsDefaults)
{
    LoanFixture f;
    Account a(f, headOf(324));
    // add() fills two rows at once: e() with the account's codes, type, user and purpose, and l()
    // with the loan's terms. Both groupcode and noid carry the code of the head itself.
    a.add();
    EXPECT_EQ(a.e().get("groupcode").toInt(), headOf(324));
    EXPECT_EQ(a.e().get("noid").toInt(), headOf(324));
    EXPECT_EQ(a.e().get("type").toInt(), 3);
    EXPECT_EQ(a.e().get("userid").toInt(), 2);
    EXPECT_EQ(a.e().get("purposeid").toInt(), kPurpose);
    EXPECT_EQ(a.l().get("sancdt").toDate(), Date(2026, 6, 15));
    EXPECT_EQ(a.l().get("intrate").toDecimal(), money("12.000"));
    EXPECT_EQ(a.l().get("pintrate").toDecimal(), money("2.000"));
    EXPECT_EQ(a.l().get("lnterms").toInt(), 1520);
    EXPECT_EQ(a.l().get("emi").toInt(), 1);
    EXPECT_EQ(a.l().get("inttype").toInt(), 1502);
    EXPECT_TRUE(a.l().get("rintrate").toDecimal().isZero());  // the head gives no rebate
    EXPECT_EQ(a.l().get("uintrate").toDecimal(), money("4.000"));

    // a head without its own terms row gives nothing; a head's type 0 becomes simple
    Account none(f, headOf(320));
    none.add();
    EXPECT_TRUE(none.l().get("intrate").toDecimal().isZero());
    EXPECT_EQ(none.l().get("inttype").toInt(), 0);
    EXPECT_EQ(none.l().get("emi").toInt(), 0);
    EXPECT_EQ(none.e().get("purposeid").toInt(), 0);
    // The same Account is used again, so the second add() must look up the head's terms afresh.
    // The new row names no inttype, yet 1502 is expected, whereas without any row the field stayed
    // 0.
    insert(f.s, "loan", {{"accode", headOf(320)}, {"intrate", money("10.500")},
                         {"rintrate", money("1.500")}, {"rebate", 1}});
    none.add();
    EXPECT_EQ(none.l().get("inttype").toInt(), 1502);
    EXPECT_EQ(none.l().get("rintrate").toDecimal(), money("1.500"));
}

TEST(LoanRecord, TheSettingsAndTheHeadFixTheScreenAtStart)
{
    LoanFixture f;
    // Reads the head and the settings anew on every call, so a setting stored between two checks
    // shows in the second.
    auto read = [&](int64_t head) {
        return LoanSettings::read(f.s, *account::readAccountHead(f.s, head));
    };
    EXPECT_FALSE(read(headOf(324)).opdisable);  // setting 1511 missing: rates open to all
    // A missing setting and a stored 0 differ: missing leaves opdisable false, while 0 and 2 both
    // set it. Of the three values tried only 1 clears it.
    for (auto [value, locked] : {std::pair{"0", true}, {"2", true}, {"1", false}}) {
        f.setting(setting::TermsLock, value);
        EXPECT_EQ(read(headOf(324)).opdisable, locked) << value;
    }
    EXPECT_EQ(read(headOf(324)).shgDefault, item::NotAGroup);
    EXPECT_EQ(read(headOf(1521)).shgDefault, item::SelfHelpGroup);
    insert(f.s, "acmast", {{"accode", 1530}, {"groupcode", 1522}, {"type", 4},
                           {"mastergrp", 1530}, {"supergrp", 101}, {"account", "JLG"}});
    // The default follows the groupcode of the head's row: 1530 sits under 1522 and gives
    // OtherGroup, while headOf(1521) gives SelfHelpGroup above.
    EXPECT_EQ(shgDefaultFor(f.s, 1530), item::OtherGroup);
    EXPECT_TRUE(read(headOf(324)).unused);
    EXPECT_FALSE(read(headOf(324)).rebate);
    EXPECT_FALSE(read(headOf(324)).flat);
    EXPECT_EQ(read(headOf(324)).goldbashe, "E");
    f.setting(setting::GoldInKannada, "1");
    EXPECT_EQ(read(headOf(324)).goldbashe, "K");
    // The language letter picks the field that the fifth toolbar child watches. The index is fixed
    // here, so a child inserted before it breaks both checks.
    EXPECT_EQ(LoanRecord::toolbarConfig("K").children[4].nonblankField, "golde");
    EXPECT_EQ(LoanRecord::toolbarConfig("E").children[4].nonblankField, "gl_detai");

    // the limit schedule of MKCC and CCL, with the due date of their settings
    storeSetting(f.s, setting::MkccDueDate, 'D', Value(Date(2027, 3, 31)));
    f.setting(setting::LimitSchedule, "1");
    EXPECT_TRUE(read(headOf(319)).limitSchedule);
    EXPECT_EQ(read(headOf(319)).duedt, Date(2027, 3, 31));
    // The schedule does not depend on a due date: head 326 has it switched on with an empty duedt,
    // while 324 stays off under the same setting.
    EXPECT_TRUE(read(headOf(326)).limitSchedule);
    EXPECT_TRUE(read(headOf(326)).duedt.isEmpty());  // no row of setting 1638
    EXPECT_FALSE(read(headOf(324)).limitSchedule);
}

TEST(LoanRecord, OnlyTheHeadsOwnFeaturesCountAndOnlyOneToThree)
{
    LoanFixture f;
    f.feature(headOf(324), feature::Sureties, 1);
    f.feature(headOf(324), feature::Gold, 2);
    f.feature(headOf(324), feature::Land, 3);
    f.feature(headOf(324), feature::Nominees, 5);
    f.feature(324, feature::JointMembers, 1);  // the master group's: no effect
    f.feature(101, feature::OtherSecurity, 1);  // the supergroup's: no effect
    // Codes 1, 2 and 3 give Compulsory, Ask and Hidden. The stored 5 falls outside that range and
    // gives None, the same result as a head with no row for the feature.
    Requirements r = readRequirements(f.s, headOf(324));
    EXPECT_EQ(r.suridetails, Need::Compulsory);
    EXPECT_EQ(r.jldetails, Need::Ask);
    EXPECT_EQ(r.landdetails, Need::Hidden);
    EXPECT_EQ(r.nomineedetails, Need::None);
    EXPECT_EQ(r.addmemdetails, Need::None);
    EXPECT_EQ(r.othsecudetails, Need::None);
}

TEST(LoanRecord, DetailsCountByTheirOwnFields)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    auto& sureties = a.v(view::Sureties);
    int r = sureties.appendBlank();
    sureties.set(r, "name", "GOPAL");  // a name without a member account
    // Counting and filling are separate tests. A surety with only a name counts 0 but is filled;
    // setting mno then raises the count to 1.
    EXPECT_EQ(a.r.counted(view::Sureties), 0);
    EXPECT_EQ(a.r.detailFilled(view::Sureties), std::optional<bool>(true));  // kept, bold
    sureties.set(r, "mno", kMemberB);
    EXPECT_EQ(a.r.counted(view::Sureties), 1);
    auto& gold = a.v(view::Gold);
    r = gold.appendBlank();
    gold.set(r, "goldk", Bytes{"\xa1"});
    // Gold shows the opposite case: goldk alone makes the row count, yet the button's check looks
    // at gl_detai, which is still blank.
    EXPECT_EQ(a.r.counted(view::Gold), 1);
    EXPECT_EQ(a.r.detailFilled("VGLDLOAN"), std::optional<bool>(false));  // by gl_detai
    EXPECT_EQ(a.r.counted(view::Remarks), 0);
    // Remarks are a field of the loan row, not rows of their own, so text in that field makes the
    // count 1.
    a.l().set("remarks", "TWO GOLD RINGS");
    EXPECT_EQ(a.r.counted(view::Remarks), 1);
    EXPECT_EQ(a.r.detailFilled("REMARKS"), std::optional<bool>(true));
    // An unknown view name gives nullopt, distinct from false for a known but unfilled one. That
    // is why the other expectations are wrapped in std::optional<bool>.
    EXPECT_EQ(a.r.detailFilled("VNOTHING"), std::nullopt);
    a.limitRow(Date(2026, 6, 1), Date(), "1000.00");
    EXPECT_EQ(a.r.counted(view::Limits), 0);
}

TEST(LoanRecord, PostedLinesHoldTheAccountButItsOwnScheduleDoesNot)
{
    LoanFixture f;
    insert(f.s, "acmast", {{"accode", 6901}, {"groupcode", headOf(324)}, {"type", 3},
                           {"name", "RAMA"}, {"account", "1"}});
    // This bill and the voucher below share lp 40 and elink 3, which marks the line as the
    // account's own schedule. The voucher added later has lp 41 and no bill.
    insert(f.s, "billmast", {{"lp", 40}, {"source", 3}, {"elink", 3}, {"accode", 6901},
                             {"opaccode", 6901}});
    insert(f.s, "voucher", {{"lp", 40}, {"id", 1}, {"dt", Date(2026, 7, 1)}, {"elink", 3},
                            {"accode", headOf(324)}, {"achead", headOf(324)}, {"acno", 6901},
                            {"dr", money("1000.00")}});
    Account a(f, 6901);
    a.e().load(f.s.year(), {{"accode", Value(6901)}});
    a.v(view::Header).load(f.s.year(), {{"opaccode", Value(6901)}});
    EXPECT_EQ(a.r.deleteRefusal(), "");
    insert(f.s, "voucher", {{"lp", 41}, {"id", 1}, {"dt", Date(2026, 6, 2)},
                            {"accode", headOf(324)}, {"achead", headOf(324)}, {"acno", 6901},
                            {"dr", money("50000.00")}, {"prefix", 211}});
    // The buffers are not loaded again, so the refusal must come from the stored vouchers. Two
    // lines now name account 6901, but the message says 1 because the schedule line is left out.
    EXPECT_EQ(a.r.deleteRefusal(),
              "This loan account has 1 voucher line and cannot be deleted.");
}

// The member number taken: the party block is copied unless the account keeps its own address
// for this same member under a name; the member's nominees come once, under setting 1698.
TEST(LoanRecord, TheMembersBlockAndNomineesAreCopiedAsTheLinkAllows)
{
    LoanFixture f;
    insert(f.s, "nominee", {{"accode", kMember}, {"name", "RAMA"}, {"relationid", 2010}});
    insert(f.s, "acmast", {{"accode", 6901}, {"groupcode", headOf(324)}, {"type", 3},
                           {"memhead", kMembersA}, {"mno", kMember}, {"expand", 1},
                           {"name", "OWN NAME"}, {"add", "OWN STREET"}, {"account", "1"}});
    struct Case {
        const char* what;
        int64_t mno;
        int expand;
        const char* name;
        bool copied;
        const char* nameAfter;
    };
    // The first case meets all three conditions for keeping the block: expand 1, the stored
    // member, and a name. Each later case breaks exactly one of them, and that is enough for the
    // member's name to replace the account's.
    const Case cases[] = {
        {"own address, same member, named", kMember, 1, "OWN NAME", false, "OWN NAME"},
        {"own address, another member", kMemberB, 1, "OWN NAME", true, "GOPAL"},
        {"own address, same member, no name", kMember, 1, "", true, "SITA BAI"},
        {"no own address, same member", kMember, 0, "OWN NAME", true, "SITA BAI"},
    };
    for (const Case& c : cases) {
        Account a(f, 6901);
        // Each case loads the stored account again and then changes only the buffer, so edits from
        // one case do not reach the next.
        a.e().load(f.s.year(), {{"accode", Value(6901)}});
        a.ws.buffer("ekacmast").load(f.s.year(), {{"accode", Value(6901)}});
        a.e().set("mno", c.mno);
        a.e().set("expand", c.expand);
        a.e().set("name", c.name);
        auto taken = a.r.memberNumberTaken();
        EXPECT_EQ(taken.block, c.copied) << c.what;
        EXPECT_EQ(a.e().get("name").toText(), c.nameAfter) << c.what;
        EXPECT_EQ(taken.nominees, 0) << c.what;  // setting 1698 is off
    }

    f.setting(party::setting::LoanNominees, "1");
    Account a(f, headOf(324));
    a.add();
    // memberNumberTaken() has no arguments, so memhead and mno must be in the row before the call.
    a.e().set("memhead", kMembersA);
    a.e().set("mno", kMember);
    EXPECT_EQ(a.r.memberNumberTaken().nominees, 1);
    EXPECT_EQ(a.r.memberNumberTaken().nominees, 0);  // entered again: listed already
    // The assertion stops the test if the nominee is absent or doubled, before row 0 is read.
    ASSERT_EQ(a.v("vnominee").rowCount(), 1);
    EXPECT_EQ(a.v("vnominee").get(0, "name").toText(), "RAMA");
    EXPECT_EQ(a.v("vnominee").get(0, "relationid").toInt(), 2010);
    EXPECT_EQ(a.e().get("add").toText(), "MAIN ROAD");
    EXPECT_EQ(a.ws.buffer("ekacmast").rowCount(), 1);
}
