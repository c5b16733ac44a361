/*
 * Exercises the rules for checking, completing, editing, deleting and opening a member without
 * building the screen. Tests that work on an entry put rows into a workspace through Record,
 * change a field or two, then ask MemberRecord for a refusal or let it complete the derived
 * values. Refusals are read from the returned text or focus, while questions to the clerk go
 * through the fixture's scripted prompter, whose answers must be queued before the call. Settings
 * and globals live in the fixture's session, so they carry over between cases that share a
 * fixture.
 */
#include "MemberFixture.h"
#include "member/FocusChain.h"
#include "member/MemberRules.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::member;
using namespace vemora::member::test;

namespace {

// The record's buffers as the screen opens them, with a new row in each.
struct Record {
    // `rec` is built on a workspace that has no buffers yet; they are opened in the body. The
    // alias names are therefore the contract: MemberRecord's accessors have to find rows under
    // exactly these names.
    explicit Record(Session& s) : ws(s), rec(ws)
    {
        // The first element is spelled std::pair so that the list's type can be deduced; the plain
        // braces after it convert to that type. Each buffer gets a blank row because the tests set
        // fields straight away.
        for (auto [alias, table] : {std::pair{"eacmast", "acmast"}, {"ekacmast", "kacmast"},
                                    {"esharemast", "sharemast"}})
            ws.open(alias, table).appendBlank();
    }
    // A row that passes every check under `head`.
    void complete(int64_t head)
    {
        // Head 0 means that no head is chosen, while the other fields are still filled, so the
        // missing head is the sole thing wrong with the row.
        if (head) {
            EXPECT_EQ(rec.chooseHead(head), "");
        }
        auto& e = rec.eacmast();
        e.set("name", "RAMA");
        e.set("bmrdate", Date(2026, 3, 1));
        e.set("sex", 120);
        e.set("mcastid", kCaste);
        e.set("mgroupid", kGroup);
    }
    // Must stay declared before `rec`: members are initialised in declaration order and destroyed
    // in reverse, so the workspace exists for the whole life of the record that uses it.
    forms::Workspace ws;
    MemberRecord rec;
};

}  // namespace

TEST(MemberChecks, FirstFailureInOrderWithItsTextAndFocus)
{
    // `number` is the argument handed to firstFailure, the text of a refusal from the account
    // number; empty means the number was accepted. The fields after it are the expected refusal.
    struct Case {
        const char* what;
        std::function<void(Record&)> spoil;
        std::string number;
        std::string message;
        int type;
        std::string title;
        std::string focus;
    };
    // Each row breaks one thing in an otherwise complete record. A name of three spaces counts as
    // blank, and -0.01 is just below the lowest opening figure allowed, 0. The number's refusal is
    // wrapped into the message, so "NUMBER TAKEN" becomes "!Error NUMBER TAKEN Retry", and it
    // alone carries an information icon and a capital M in the title.
    const std::vector<Case> cases = {
        {"no head", [](Record&) {}, "",
         "Error !Blank A/C Head !", 0, "message..", "groupcode"},
        {"number refused", [](Record&) {}, "NUMBER TAKEN", "!Error NUMBER TAKEN Retry",
         mb::IconInformation, "Message..", "account"},
        {"blank name", [](Record& r) { r.rec.eacmast().set("name", "   "); }, "",
         "Error !Blank name !", 0, "message..", "name"},
        {"blank BMR date", [](Record& r) { r.rec.eacmast().set("bmrdate", Date()); }, "",
         "Error !Blank Bmr Dt !", 0, "message..", "bmrdate"},
        {"no sex", [](Record& r) { r.rec.eacmast().set("sex", 0); }, "",
         "Error !Sex Should not be Blanck...!", 0, "message..", "sex"},
        {"no caste", [](Record& r) { r.rec.eacmast().set("mcastid", 0); }, "",
         "Error !Cast should not be Blanck...!", 0, "message..", "mcastid"},
        {"no group", [](Record& r) { r.rec.eacmast().set("mgroupid", 0); }, "",
         "Error !Group Should not be Blanck...!", 0, "message..", "mgroupid"},
        {"negative opening shares",
         [](Record& r) { r.rec.esharemast().set("opcr", Decimal::fromString("-0.01")); }, "",
         "The opening shares cannot be less than 0.", 0, "message..", "opcr"},
    };
    MemberFixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case keeps one case's spoiled field from reaching the next, though
        // the fixture is shared.
        Record r(f.s);
        // The case is recognised by its text: if "no head" were reworded in the table, head 8
        // would be chosen and nothing would be refused.
        r.complete(std::string(c.what) == "no head" ? 0 : kHeadA);
        c.spoil(r);
        auto refusal = r.rec.firstFailure(c.number);
        // ASSERT rather than EXPECT, because the lines below dereference the refusal.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->type, c.type);
        EXPECT_EQ(refusal->title, c.title);
        EXPECT_EQ(refusal->focus, c.focus);
    }
}

TEST(MemberChecks, OnlyTheFirstFailureIsReportedThenTheNext)
{
    MemberFixture f;
    Record r(f.s);
    r.complete(kHeadA);
    // Two faults at once: the name is reported first, and the missing sex shows up once the name
    // is filled.
    r.rec.eacmast().set("name", "");
    r.rec.eacmast().set("sex", 0);
    EXPECT_EQ(r.rec.firstFailure("")->focus, "name");
    r.rec.eacmast().set("name", "RAMA");
    EXPECT_EQ(r.rec.firstFailure("")->focus, "sex");
}

TEST(MemberChecks, BmrDateIsRequiredOnlyForClassAHeadsUnlessSetting1508)
{
    struct Case {
        int64_t head;
        bool setting1508;
        bool refused;
    };
    MemberFixture f;
    // a head of its own under class-A members, to show the master-group rule apart from head 8
    insert(f.s, "acmast", {{"accode", 9502}, {"groupcode", 2}, {"type", 2}, {"supergrp", 2},
                           {"mastergrp", 3}, {"account", "CLASS A SOUTH"}});
    // With the setting off, heads 8 and 9502 demand the date while 9 and 9501 do not; with it on,
    // the first two accept a blank date as well.
    const Case cases[] = {{kHeadA, false, true},         {9502, false, true},
                          {kHeadC, false, false},        {kNonMemberHead, false, false},
                          {kHeadA, true, false},         {9502, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "head " << c.head << " 1508 " << c.setting1508);
        // Written for every case, the 0 included, because the fixture is shared and an earlier
        // case's value would otherwise remain.
        storeSetting(f.s, setting::BmrDateMayBeBlank, 'N', Value(c.setting1508 ? 1 : 0));
        Record r(f.s);
        r.complete(c.head);
        r.rec.eacmast().set("bmrdate", Date());
        auto refusal = r.rec.firstFailure("");
        EXPECT_EQ(bool(refusal), c.refused);
    }
}

TEST(MemberChecks, AddressCheckRunsAfterTheOwnChecksWithSetting1795)
{
    MemberFixture f;
    Record r(f.s);
    r.complete(kHeadA);
    // The same record passes while setting 1795 is off, so the refusal below comes from the
    // setting and not from a gap in the member's own fields.
    EXPECT_FALSE(r.rec.saveRefusal(""));
    storeSetting(f.s, 1795, 'N', Value(1));
    auto refusal = r.rec.saveRefusal("");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->focus, "houseno");
    EXPECT_EQ(f.fx.prompter.shown.back().text, "Error !HouseNo Should not be Blanck...!");
}

TEST(MemberOpeningFigures, ClearedOnlyOnOrAfterTheBooksBeginDateAndOnlyWithConsent)
{
    struct Case {
        const char* what;
        Date books;
        Date bmr;
        std::vector<int> answers;
        bool asked;
        bool cleared;
    };
    const Date books(2026, 4, 1);
    // The boundary is inclusive: with books beginning on 1 April 2026, a BMR date of 1 April
    // brings the question and 31 March does not. If either date is blank nothing is asked and the
    // figures stay.
    const Case cases[] = {
        {"joined on the books-begin date", books, books, {mb::ResultYes}, true, true},
        {"joined later, clerk keeps them", books, Date(2026, 5, 2), {mb::ResultNo}, true, false},
        {"joined the day before", books, Date(2026, 3, 31), {}, false, false},
        {"no BMR date", books, Date(), {}, false, false},
        {"no books-begin date", Date(), Date(2026, 5, 2), {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixture per case, so that the count of prompts shown starts from zero.
        MemberFixture f;
        f.s.setGlobal("dbookbfrm", c.books);
        Record r(f.s);
        r.complete(kHeadA);
        r.rec.eacmast().set("bmrdate", c.bmr);
        r.rec.esharemast().set("opcr", Decimal::fromString("1250.50"));
        r.rec.esharemast().set("opdiv", Decimal::fromString("75.25"));
        f.fx.prompter.answers.assign(c.answers.begin(), c.answers.end());
        r.rec.completeDerived();
        EXPECT_EQ(f.fx.prompter.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(f.fx.prompter.shown[0].type, mb::YesNo | mb::IconQuestion);
            // The question quotes the figure with a thousands separator, so 1250.50 must appear as
            // 1,250.50.
            EXPECT_NE(f.fx.prompter.shown[0].text.find("1,250.50"), std::string::npos);
        }
        Decimal opcr = r.rec.esharemast().get("opcr").toDecimal();
        Decimal opdiv = r.rec.esharemast().get("opdiv").toDecimal();
        // Both figures share one fate: a Yes zeroes shares and dividend together, and a No leaves
        // both as typed.
        EXPECT_EQ(opcr, c.cleared ? Decimal() : Decimal::fromString("1250.50"));
        EXPECT_EQ(opdiv, c.cleared ? Decimal() : Decimal::fromString("75.25"));
    }
}

TEST(MemberOpeningFigures, ZeroFiguresAreSettledWithoutAQuestion)
{
    MemberFixture f;
    Record r(f.s);
    r.complete(kHeadA);
    r.rec.eacmast().set("bmrdate", Date(2026, 4, 1));
    r.rec.completeDerived();
    EXPECT_TRUE(f.fx.prompter.shown.empty());
}

TEST(MemberDerived, SaveCompletesLinkLevelHeadValuesDatesAndDefaults)
{
    MemberFixture f;
    // Changed on the head's row before the head is chosen; the expectations below find these three
    // values on the member's row.
    f.s.year().execute(
        "UPDATE acmast SET balsheet = 1, outstand = 1, userid = 4 WHERE accode = 8");
    Record r(f.s);
    r.complete(kHeadA);
    auto& e = r.rec.eacmast();
    e.set("name", "  RAMA  ");
    // These two fields are how another account names its member, as account 5002 does in the
    // delete test. A member's own row must not carry such a link, so both are expected back at 0.
    e.set("memhead", 9);
    e.set("mno", 77);
    e.set("vcode", kKota);
    e.set("pcode", 7199);  // not an item of the post list
    r.rec.completeDerived();
    EXPECT_EQ(e.get("memhead").toInt(), 0);
    EXPECT_EQ(e.get("mno").toInt(), 0);
    EXPECT_EQ(e.get("aclevel").toInt(), 3);
    EXPECT_EQ(e.get("type").toInt(), 3);
    EXPECT_EQ(e.get("balsheet").toInt(), 1);
    EXPECT_EQ(e.get("outstand").toInt(), 1);
    EXPECT_EQ(e.get("userid").toInt(), 4);
    EXPECT_EQ(e.get("noid").toInt(), kHeadA);
    EXPECT_EQ(e.get("entrydt").toDate(), Date(2026, 6, 15));
    EXPECT_EQ(e.get("name").toText(), "RAMA");
    EXPECT_EQ(e.get("location").toInt(), kHeadOffice);
    EXPECT_EQ(e.get("clscode").toInt(), kNormalRemark);
    auto& k = r.rec.ekacmast();
    // The Kannada place name comes from the list item whose `ccode` matches the code. 7001 is
    // found and gives its `kname`; 7199 is not, so the text stays empty although the code itself
    // is still carried over.
    EXPECT_EQ(k.get("kadd2").toBytes().data, "\xa1\xa2");
    EXPECT_EQ(k.get("vcode").toInt(), kKota);
    EXPECT_EQ(k.get("kadd3").toBytes().data, "");
    EXPECT_EQ(k.get("pcode").toInt(), 7199);
}

TEST(MemberEdit, AnAuthenticatedRecordIsRefusedToOtherUsers)
{
    MemberFixture f;
    // The user goes into the application database, not the year's; the refusal takes the name it
    // quotes from there. The table name is quoted because USER is a reserved word in SQL.
    f.s.app().execute("INSERT INTO \"user\" (userid, username) VALUES (?, ?)", {7, "MANAGER"});
    Record r(f.s);
    EXPECT_EQ(r.rec.editRefusal(), "");
    r.rec.eacmast().set("vuserid", 7);
    EXPECT_EQ(r.rec.editRefusal(),
              "Sorry ..! This entry authonticated by:MANAGER you can't edit ");
    // The user who authenticated the record may still edit it, so signing in as user 7 lifts the
    // refusal.
    f.s.signIn({7, "MANAGER", {}});
    EXPECT_EQ(r.rec.editRefusal(), "");
}

TEST(MemberDelete, RefusedWhileOtherAccountsOrLinesNameTheMember)
{
    MemberFixture f;
    f.member(5001, kHeadA, "RAMA", 12);
    insert(f.s, "acmast", {{"accode", 9601}, {"groupcode", 2}, {"type", 2}, {"supergrp", 50},
                           {"mastergrp", 51}, {"account", "SAVINGS"}});
    forms::Workspace ws(f.s);
    MemberRecord rec(ws);
    // Loaded once and not again: the accounts and lines inserted later are found by querying the
    // database at each call, not from this buffer.
    ws.open("eacmast", "acmast").load(f.s.year(), {{"accode", 5001}});
    EXPECT_EQ(rec.deleteRefusal(), "");
    insert(f.s, "acmast", {{"accode", 5002}, {"groupcode", 9601}, {"type", 3}, {"mno", 5001},
                           {"memhead", kHeadA}, {"pfix", "SB-"}, {"vcno", 3},
                           {"account", "SB-3"}, {"name", "RAMA"}});
    EXPECT_EQ(rec.deleteRefusal(),
              "The member RAMA cannot be deleted while there are the account SAVINGS SB-3 in "
              "his name.");
    // This line names the member through `acno` beside his head in `accode`. The line on account
    // 100 inserted next names no member, so the count in the message stays at 1.
    insert(f.s, "voucher",
           {{"lp", 1}, {"id", 1}, {"accode", kHeadA}, {"acno", 5001}, {"cr", Decimal(100)}});
    insert(f.s, "voucher", {{"lp", 1}, {"id", 2}, {"accode", 100}, {"dr", Decimal(100)}});
    EXPECT_EQ(rec.deleteRefusal(),
              "The member RAMA cannot be deleted while there are the account SAVINGS SB-3 and "
              "1 voucher line in his name.");
}

// A blank birth date and the working date itself are accepted; the day after is refused. ageOn
// takes the reference date first and the birth date second, and gives 0 for a blank birth date.
TEST(MemberDates, BirthAfterTheWorkingDateIsRefusedAndAgeIsWholeYears)
{
    const Date today(2026, 6, 15);
    EXPECT_TRUE(dobAccepted(Date(), today));
    EXPECT_TRUE(dobAccepted(today, today));
    EXPECT_FALSE(dobAccepted(today.addDays(1), today));
    EXPECT_EQ(ageOn(today, Date(1990, 6, 16)), 36);  // 13148 days / 365
    EXPECT_EQ(ageOn(today, Date(2026, 6, 15)), 0);
    EXPECT_EQ(ageOn(today, Date()), 0);
}

TEST(MemberOpening, ArgumentsGiveHeadMemberModalityAndName)
{
    MemberFixture f;
    f.member(5001, kHeadC, "RAMA", 12);
    struct Case {
        Value code;
        bool flag;
        int64_t head, acno;
        bool modal;
        std::string acname;
    };
    // A head alone opens non-modal unless the return flag is set, while a member's code makes it
    // modal without the flag. For member 5001 the head is taken from his row, and the name is that
    // of the head, not his own. An unknown code behaves like an empty one.
    const Case cases[] = {
        {Value(), false, 0, 0, false, "A"},
        {Value(kHeadA), false, kHeadA, 0, false, "MEMBERS CLASS A"},
        {Value(kHeadA), true, kHeadA, 0, true, "MEMBERS CLASS A"},
        {Value(5001), false, kHeadC, 5001, true, "MEMBERS CLASS C"},
        {Value(5999), false, 0, 0, false, "A"},  // no such account
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toText());
        Opening o = resolveOpening(f.s, c.code, c.flag);
        EXPECT_EQ(o.head, c.head);
        EXPECT_EQ(o.acno, c.acno);
        EXPECT_EQ(o.modal, c.modal);
        EXPECT_EQ(o.acname, c.acname);
    }
}

TEST(MemberFocusChain, LeavingOccupationAddressAndDividend)
{
    // Each object differs from the defaults in one flag, so every result below can be traced to
    // that flag. A true last argument overrides them and yields Next. After the dividend
    // `focustoop` no longer counts, so focus goes on to the save button instead of back to the
    // opening shares.
    MemberSettings plain, op, kan, pay, addr;
    op.focustoop = true;
    kan.focustokan = true;
    pay.payShown = true;
    addr.ocupaddShown = true;
    EXPECT_EQ(afterOccupation(plain, true, false), Stop::SaveButton);
    EXPECT_EQ(afterOccupation(addr, true, false), Stop::OccupationAddress);
    EXPECT_EQ(afterOccupation(addr, false, false), Stop::SaveButton);
    EXPECT_EQ(afterOccupation(op, true, false), Stop::OpeningShares);
    EXPECT_EQ(afterOccupation(kan, true, false), Stop::KannadaButton);
    EXPECT_EQ(afterOccupation(pay, true, false), Stop::Next);
    EXPECT_EQ(afterOccupation(op, true, true), Stop::Next);
    EXPECT_EQ(afterOccupationAddress(op), Stop::OpeningShares);
    EXPECT_EQ(afterOccupationAddress(kan), Stop::KannadaButton);
    EXPECT_EQ(afterDividend(kan, false), Stop::KannadaButton);
    EXPECT_EQ(afterDividend(op, false), Stop::SaveButton);
    EXPECT_EQ(afterDividend(kan, true), Stop::Next);
}
