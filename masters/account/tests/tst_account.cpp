/*
 * Checks how a deposit master finds its head, fills an account from a member, refuses edits,
 * completes a row at save, names its pictures and picks a head. Each test builds its own
 * AccountFixture, which seeds a small tree of group, head and member in the year database and
 * opens the edit buffers the record works on. Most tests then call adding for a blank account, set
 * fields in the buffer and read the results back from the same buffer. The HeadPicker test uses
 * the seeded rows only and drives the dialog with simulated keys.
 */
#include "account/AccountRecord.h"
#include "account/HeadPicker.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::account;

namespace {

// kDepositHead lies under kGroup and kMember under kMembersA; the rows inserted by the fixture tie
// them together through groupcode.
constexpr int64_t kMembersA = 8, kDepositHead = 6000, kGroup = 6100, kMember = 5001;

void insert(Session& s, const char* table, const schema::Row& row)
{
    schema::insertRow(s.year(), *schema::Catalogue::instance().table(table), row);
}

// The members depend on each other in declaration order: the session comes from fx, the workspace
// from the session and the record from the workspace. Reordering them would initialise one from
// another that does not exist yet.
struct AccountFixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};
    AccountRecord rec{ws, party::Master::Deposit};

    AccountFixture()
    {
        s.signIn({2, "CLERK", {}});
        s.setGlobal("today", Date(2026, 6, 15));
        insert(s, "acmast", {{"accode", kGroup}, {"groupcode", 50}, {"type", 1},
                             {"account", "TERM DEPOSITS"}});
        // The account name is stored with trailing blanks on purpose; the tests expect it back as
        // "FIXED DEPOSITS".
        insert(s, "acmast", {{"accode", kDepositHead}, {"groupcode", kGroup}, {"type", 2},
                             {"aclevel", 2}, {"mastergrp", 52}, {"supergrp", 50},
                             {"balsheet", 1}, {"noid", kDepositHead},
                             {"account", "FIXED DEPOSITS  "}});
        insert(s, "acmast", {{"accode", kMember}, {"groupcode", kMembersA}, {"type", 3},
                             {"supergrp", 2}, {"mastergrp", 3}, {"name", "SITA BAI"},
                             {"pname", "RAMA"}, {"houseno", "12"}, {"add", "MAIN ROAD"},
                             {"phone", "9448"}, {"sex", 121}, {"account", "A-7"}});
        insert(s, "kacmast", {{"accode", kMember}, {"kname", Bytes{"\xa1\xa2"}}});
        insert(s, "nominee", {{"accode", kMember}, {"name", "RAMA"}, {"relationid", 2010}});
        ws.open("eacmast", "acmast");
        ws.open("ekacmast", "kacmast");
        ws.open("vaddmember", "addmember");
        ws.open("vnominee", "nominee");
        // The head is read back from the database and the result dereferenced at once, so its row
        // has to be inserted before this.
        rec.setHead(*readAccountHead(s, kDepositHead));
    }
    // A new account being added under the head.
    forms::EditBuffer& adding()
    {
        auto& e = ws.buffer("eacmast");
        e.appendBlank();
        // The Kannada twin gets its blank row too, since the member's kname is later expected in
        // it.
        ws.buffer("ekacmast").appendBlank();
        return e;
    }
};

}  // namespace

TEST(AccountHead, AHeadOrAnAccountUnderOneOpensTheMaster)
{
    AccountFixture f;
    // 6001 is an account directly under the head, so opening by its code should yield both the
    // head and the account.
    insert(f.s, "acmast", {{"accode", 6001}, {"groupcode", kDepositHead}, {"type", 3}});
    auto byHead = resolveAccountOpening(f.s, Value(kDepositHead));
    ASSERT_TRUE(byHead);
    EXPECT_EQ(byHead->head.accode, kDepositHead);
    EXPECT_EQ(byHead->head.name, "FIXED DEPOSITS");
    EXPECT_EQ(byHead->account, 0);
    auto byAccount = resolveAccountOpening(f.s, Value(6001));
    ASSERT_TRUE(byAccount);
    EXPECT_EQ(byAccount->head.accode, kDepositHead);
    EXPECT_EQ(byAccount->account, 6001);
    // 6002 hangs under the group instead of a head, which makes it one of the refused values,
    // along with an empty value, zero, the group itself and an unknown code.
    insert(f.s, "acmast", {{"accode", 6002}, {"groupcode", kGroup}, {"type", 3}});
    for (Value refused : {Value(), Value(0), Value(kGroup), Value(6002), Value(99999)})
        EXPECT_FALSE(resolveAccountOpening(f.s, refused)) << refused.toInt();
}

TEST(AccountRecord, MemberNumberCopiesTheMembersBlockTwinAndNominees)
{
    AccountFixture f;
    storeSetting(f.s, party::setting::DepositNominees, 'N', Decimal(1));
    auto& e = f.adding();
    e.set("memhead", kMembersA);
    e.set("mno", kMember);
    f.ws.buffer("vaddmember").appendBlank();
    // The member is already among the joint members, so the call must give the note and still copy
    // the block.
    f.ws.buffer("vaddmember").set("mno", kMember);
    auto copied = f.rec.memberNumberTaken();
    EXPECT_TRUE(copied.inJointMembers);
    EXPECT_EQ(f.fx.prompter.notes.back(), kInJointMembers);
    EXPECT_TRUE(copied.block);
    EXPECT_EQ(copied.nominees, 1);
    EXPECT_EQ(e.get("name").toText(), "SITA BAI");
    EXPECT_EQ(e.get("phone").toText(), "9448");
    EXPECT_EQ(f.ws.buffer("ekacmast").get("kname").toBytes().data, "\xa1\xa2");
    EXPECT_EQ(f.ws.buffer("vnominee").get(0, "name").toText(), "RAMA");
    // again: the nominee is listed already
    EXPECT_EQ(f.rec.memberNumberTaken().nominees, 0);
    EXPECT_TRUE(f.rec.memberOpenable());
}

TEST(AccountRecord, TheNonMembersHeadWithABlankNumberClearsTheLink)
{
    AccountFixture f;
    insert(f.s, "acmast", {{"accode", 9501}, {"groupcode", 2}, {"type", 2}, {"supergrp", 2},
                           {"mastergrp", kNonMembers}, {"account", "NON MEMBERS"}});
    // Two blanks count as no number. The link stays when a number is typed or when the head is
    // another one, as the next two checks show.
    EXPECT_TRUE(f.rec.clearsLink(9501, "  "));
    EXPECT_FALSE(f.rec.clearsLink(9501, "7"));
    EXPECT_FALSE(f.rec.clearsLink(kMembersA, ""));
    auto heads = memberHeads(f.s);
    bool listed = false;
    // Account heads such as the deposit head must stay out of the member heads, while the new
    // non-members head must be in.
    for (const auto& c : heads) {
        listed = listed || c.code.toInt() == 9501;
        EXPECT_NE(c.code.toInt(), kDepositHead);
    }
    EXPECT_TRUE(listed);
}

TEST(AccountRecord, EditIsRefusedForAVerifiedAClosedAccountAndWithoutTheRight)
{
    AccountFixture f;
    // The user name is stored padded, yet the message must show "ASHA" without the blanks.
    f.s.app().execute("INSERT INTO \"user\" (userid, username) VALUES (?, ?)", {7, "ASHA  "});
    auto& e = f.adding();
    EXPECT_EQ(f.rec.editRefusal(), "");
    // The verifier is user 7 while user 2 is signed in, so the edit is refused; signed in as 7,
    // the same row may be edited.
    e.set("vuserid", 7);
    EXPECT_EQ(f.rec.editRefusal(), "Sorry ..! This entry authonticated by:ASHA you can't edit ");
    f.s.signIn({1, "MANAGER", {}});  // the manager is refused like anyone else
    EXPECT_EQ(f.rec.editRefusal(), "Sorry ..! This entry authonticated by:ASHA you can't edit ");
    f.s.signIn({7, "ASHA", {}});
    EXPECT_EQ(f.rec.editRefusal(), "");
    f.s.signIn({7, "ASHA", {.allowEdit = false}});
    EXPECT_EQ(f.rec.editRefusal(), "Sorry ..! You can't edit ");
    // The edit right is given back first, so the next refusal can come only from the closing
    // entry.
    f.s.signIn({7, "ASHA", {}});
    e.set("cllp", 900);
    EXPECT_EQ(f.rec.editRefusal(), kClosedAccount);
}

TEST(AccountRecord, TheSaveCompletesTheRowFromItsHeadAndSettlesTheLink)
{
    AccountFixture f;
    auto& e = f.adding();
    // The member is stored under head 8, so aligning has to replace this 9 with 8.
    e.set("memhead", 9);  // a head other than the member's own
    e.set("mno", kMember);
    f.rec.alignMemberHead();
    EXPECT_EQ(e.get("memhead").toInt(), kMembersA);
    // Without a member head the number has no meaning, so settling must reset mno from 5001 to 0.
    e.set("memhead", 0);
    f.rec.settleMemberLink();
    EXPECT_EQ(e.get("mno").toInt(), 0);
    f.rec.completeAccountRow(4);
    EXPECT_EQ(e.get("groupcode").toInt(), kDepositHead);
    EXPECT_EQ(e.get("mastergrp").toInt(), 52);
    EXPECT_EQ(e.get("supergrp").toInt(), 50);
    EXPECT_EQ(e.get("balsheet").toInt(), 1);
    // The new account sits one level below its head: the head's aclevel is 2, so 3 is expected.
    EXPECT_EQ(e.get("aclevel").toInt(), 3);
    EXPECT_EQ(e.get("type").toInt(), 3);
    EXPECT_EQ(e.get("noid").toInt(), kDepositHead);
    // This is the argument given to completeAccountRow, while the entry date below is the
    // session's "today" set by the fixture.
    EXPECT_EQ(e.get("source").toInt(), 4);
    EXPECT_EQ(e.get("entrydt").toDate(), Date(2026, 6, 15));
    EXPECT_EQ(e.get("location").toInt(), kHeadOffice);
}

TEST(AccountRecord, PicturesAreTheMembersWhenAMemberIsNamed)
{
    AccountFixture f;
    auto& e = f.adding();
    e.set("accode", 6001);
    // With no member number the account's own code is used, and the webcam name is "F" put before
    // the third argument.
    auto own = f.rec.pictureParty("MEMBERS CLASS A", "A-7", "FD-12");
    EXPECT_EQ(own.code, 6001);
    EXPECT_EQ(own.webcamName, "FFD-12");
    e.set("mno", kMember);
    // With a member named, the code is the member's and the name is "M" plus the second argument,
    // while sheetAccount still points to the account 6001.
    auto members = f.rec.pictureParty("MEMBERS CLASS A", "105", "FD-12");
    EXPECT_EQ(members.code, kMember);
    EXPECT_EQ(members.webcamName, "M105");
    EXPECT_EQ(members.sheetAccount, 6001);
}

TEST(HeadPicker, TypingNarrowsTheHeadsAndEnterTakesOne)
{
    AccountFixture f;
    // Belongs to the second supergroup asked for, so both entries of the list have to be searched.
    insert(f.s, "acmast", {{"accode", 6003}, {"groupcode", kGroup}, {"type", 2},
                           {"supergrp", 522}, {"account", "DEPOSITS WITH DCC BANK"}});
    HeadPicker p(f.s, {50, 522}, "Deposit heads");
    QStringList names;
    for (int r = 0; r < p.list->count(); ++r)
        names << p.list->item(r)->text();
    EXPECT_TRUE(names.contains("FIXED DEPOSITS"));
    EXPECT_TRUE(names.contains("DEPOSITS WITH DCC BANK"));
    // The member is of type 3 and supergroup 2, so she is not a head to offer.
    EXPECT_FALSE(names.contains("SITA BAI"));
    p.show();
    QTest::keyClicks(p.txtKey, "fix");
    // The lower-case "fix" leaves "FIXED DEPOSITS" as the first visible row, and that row becomes
    // the highlighted one.
    EXPECT_EQ(p.highlighted(), kDepositHead);
    QTest::keyClick(p.txtKey, Qt::Key_Return);
    EXPECT_EQ(p.rtvalue.toInt(), kDepositHead);
    EXPECT_EQ(p.result(), QDialog::Accepted);
}
