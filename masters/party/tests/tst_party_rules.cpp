/*
 * Checks the party rules of an account being edited: address defaults, address checks, same-name
 * search, copying another party's data and linking to a member. Most tests store accounts through
 * the fixture, put values in the blank rows of the workspace buffers, call one rule, and then
 * compare its result with the buffer rows or the prompts shown. Rows, settings and prompts last as
 * long as their fixture, so tables whose cases would disturb each other build a new one for each
 * case.
 */
#include "PartyFixture.h"
#include "party/AddressRules.h"
#include "party/MemberLink.h"
#include "party/PartyCopy.h"
#include "party/SameName.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::party;
using namespace vemora::party::test;

namespace {

// A workspace with one new account row being edited.
struct Edited : PartyFixture {
    // Members are initialised in the order declared, so the workspace has to stand before the
    // buffers it opens.
    forms::Workspace ws{s};
    forms::EditBuffer& e = ws.open("eacmast", "acmast");
    forms::EditBuffer& k = ws.open("ekacmast", "kacmast");
    forms::EditBuffer& n = ws.open("vnominee", "nominee");
    // The account and its twin each begin with one blank row, whose untouched state, original(0),
    // later serves as the measure for "nothing was copied". The nominee buffer stays empty, so
    // tests can count its rows from zero.
    Edited()
    {
        e.appendBlank();
        k.appendBlank();
    }
};

}  // namespace

TEST(AddressDefaults, VillageAndPostTakeTheFirstStoredAccountsPlaces)
{
    Edited f;
    // 9201 is stored before 9200 on purpose: a rule that took the first row in storage order would
    // answer with Saligrama's post instead of Kota's.
    f.party(9201, kDepositHead, "B", {{"vcode", kKota}, {"pcode", kPostSaligrama},
                                      {"tcode", 0}, {"add5", " "}});
    f.party(9200, kDepositHead, "A", {{"vcode", kKota}, {"pcode", kPostKota},
                                      {"tcode", kTalukUdupi}, {"add5", ""}});
    f.party(9202, kDepositHead, "C", {{"pcode", kPostKota}, {"add5", "576221"}});

    f.e.set("vcode", kKota);
    // True reports that the post was filled in. It happens here because the row's post is still
    // blank.
    EXPECT_TRUE(villageChosen(f.s, f.e));
    EXPECT_EQ(f.e.get("pcode").toInt(), kPostKota);  // the first in code order
    f.e.set("pcode", kPostSaligrama);
    EXPECT_FALSE(villageChosen(f.s, f.e));  // a chosen post stays
    EXPECT_EQ(f.e.get("pcode").toInt(), kPostSaligrama);
    // No stored account has village 7999, so there is nothing to propose and the post stays 0.
    f.e.set("vcode", 7999);
    f.e.set("pcode", 0);
    EXPECT_FALSE(villageChosen(f.s, f.e));
    EXPECT_EQ(f.e.get("pcode").toInt(), 0);

    // the first account of the post has a blank pin: so is the pin, although a later has one
    EXPECT_EQ(getpincode(f.s, kPostKota), "");
    EXPECT_EQ(getpincode(f.s, 7998), "");
    f.e.set("pcode", kPostKota);
    EXPECT_TRUE(postChosen(f.s, f.e));
    EXPECT_EQ(f.e.get("tcode").toInt(), kTalukUdupi);

    // An empty pin and one beginning with a blank are replaced, while "5761" and "x" stay although
    // they are too short for a full pin. What the clerk typed is not judged by its length.
    struct Case {
        const char* pin;
        const char* after;
    } cases[] = {{"", "576221"}, {" 12", "576221"}, {"5761", "5761"}, {"x", "x"}};
    // Account 9200 is the one the pin is read from, and its pin was blank until now. Without this
    // update the first two cases would have nothing to receive.
    f.s.year().execute("UPDATE acmast SET add5 = '576221' WHERE accode = 9200");
    for (const auto& c : cases) {
        f.e.set("add5", c.pin);
        postChosen(f.s, f.e);
        EXPECT_EQ(f.e.get("add5").toText(), c.after) << "pin '" << c.pin << "'";
    }
}

TEST(AddressDefaults, RelationSetsTheSexAndCaptionsComeFromTheSettings)
{
    Edited f;
    struct Case {
        int64_t relation, sex;
    } cases[] = {{551, 120}, {556, 120}, {557, 120}, {552, 121}, {553, 121}, {559, 121},
                 {554, 999}, {0, 999}};
    // The sex is put back to 999 before each relation, so a value left by the case before cannot
    // pass for a result. Relations 554 and 0 show that some choices leave it alone.
    for (const auto& c : cases) {
        f.e.set("sex", 999);
        f.e.set("prelation", c.relation);
        relationChosen(f.e);
        EXPECT_EQ(f.e.get("sex").toInt(), c.sex) << c.relation;
    }

    // A stored caption is trimmed and each word capitalised, whatever its spelling. Setting 1531
    // is not stored in this test, and the caption passed in comes back.
    storeSetting(f.s, 1532, 'C', Value("  gram PANCHAYATH "));
    EXPECT_EQ(placeCaption(f.s, 1532, "Panchayath:"), "Gram Panchayath");
    EXPECT_EQ(placeCaption(f.s, 1531, "Village:"), "Village:");

    // Place names go into the address lines trimmed and in capitals: "kota " becomes "KOTA".
    storePlaceNames(f.e, "kota ", "Kota Post", "");
    EXPECT_EQ(f.e.get("add2").toText(), "KOTA");
    EXPECT_EQ(f.e.get("add3").toText(), "KOTA POST");
    EXPECT_EQ(f.e.get("add4").toText(), "");
}

TEST(ValidateAddress, ChecksInOrderWithTheHeadsExemptions)
{
    // The first row fails all three checks and gets 1, which fixes the order: house number,
    // address, post. The second shows that a filled second line does not make up for a blank first
    // one. Each exemption lifts its own check alone: with 1801 a blank house number passes, but
    // the blank address still gives 2.
    struct Case {
        const char* houseno;
        const char* add;
        const char* add1;
        int64_t pcode;
        int64_t exempt;  // the feature the head carries (0: none)
        int result;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "", "", 0, 0, 1, kHouseNoBlank, "houseno"},
        {"12", "", "LINE 2", 0, 0, 2, kAddressBlank, "add"},
        {"12", "MAIN ROAD", "", 0, 0, 3, kPostBlank, "pcode"},
        {"12", "MAIN ROAD", "", kPostKota, 0, 0, nullptr, ""},
        {"", "MAIN ROAD", "", kPostKota, 1801, 0, nullptr, ""},
        {"  ", "", "", kPostKota, 1801, 2, kAddressBlank, "add"},
        {"1", "", "", 0, 1802, 3, kPostBlank, "pcode"},
        {"1", "A", "", 0, 1803, 0, nullptr, ""},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps the prompter's list to this case's message, as the
        // size check of 1 below needs.
        Edited f;
        if (c.exempt)
            insert(f.s, "popmast", {{"groupcode", c.exempt}, {"accode", kDepositHead},
                                    {"nvalue", Decimal::fromString("2")}});
        f.e.set("houseno", c.houseno);
        f.e.set("add", c.add);
        f.e.set("add1", c.add1);
        f.e.set("pcode", c.pcode);
        f.e.set("add3", "KOTA POST");  // a shown post name does not count
        EXPECT_EQ(validateaddress(f.ws, kDepositHead), c.result) << c.houseno << "/" << c.add;
        EXPECT_EQ(addressFocus(c.result), c.focus);
        if (c.message) {
            ASSERT_EQ(f.fx.prompter.shown.size(), 1u);
            EXPECT_EQ(f.fx.prompter.shown[0].text, c.message);
            EXPECT_EQ(f.fx.prompter.shown[0].title, "message..");
            EXPECT_EQ(f.fx.prompter.shown[0].type, 0);
        } else {
            EXPECT_TRUE(f.fx.prompter.shown.empty());
        }
    }
}

// The same blank row is accepted without a prompt before setting 1795 is stored and refused after
// it, so the setting alone makes the difference.
TEST(ValidateAddress, RunsAtSaveOnlyWithItsSetting)
{
    Edited f;
    std::string focus;
    EXPECT_TRUE(addressAccepted(f.ws, kDepositHead, focus));
    EXPECT_TRUE(f.fx.prompter.shown.empty());
    storeSetting(f.s, 1795, 'N', Value(1));
    EXPECT_FALSE(addressAccepted(f.ws, kDepositHead, focus));
    EXPECT_EQ(focus, "houseno");
    // With the house number given, the next check fails. The prompter now holds two messages,
    // hence the look at the last one.
    f.e.set("houseno", "4");
    EXPECT_FALSE(addressAccepted(f.ws, kDepositHead, focus));
    EXPECT_EQ(focus, "add");
    EXPECT_EQ(f.fx.prompter.shown.back().text, kAddressBlank);
}

TEST(SameName, CandidatesAreOwnAccountsAndUnlinkedOnesBeginningWithTheName)
{
    PartyFixture f;
    // Each account tests one reason to be offered or left out: the member and the unlinked deposit
    // are offered, the account linked to a member is not, ANAND has another name, and BHIMA RAMA
    // holds the name but does not begin with it.
    f.party(kMember, kMemberHead, "RAMA", {{"account", "M-1"}, {"pname", "KRISHNA"}});
    f.party(kDeposit, kDepositHead, "RAMAPPA", {{"account", "SB-7"}});
    f.party(kLinked, kDepositHead, "RAMA", {{"mno", kMember}, {"memhead", kMemberHead}});
    f.party(kOtherMember, kMemberHead, "ANAND");
    f.party(9105, kDepositHead, "BHIMA RAMA");
    insert(f.s, "acmast", {{"accode", 9106}, {"type", 2}, {"name", "RAMA HEAD"}});

    // The search text is trimmed and its case ignored: "  rama " finds RAMA and RAMAPPA.
    db::Cursor c = addlistCandidates(f.s, "  rama ");
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.at(0, "accode").toInt(), kMember);
    EXPECT_EQ(c.at(0, "pfix").toText(), "M");
    EXPECT_EQ(c.at(0, "pname").toText(), "KRISHNA");
    EXPECT_EQ(c.at(1, "accode").toInt(), kDeposit);
    EXPECT_EQ(c.at(1, "account").toText(), "SB-7");
    EXPECT_EQ(c.at(1, "pfix").toText(), "SB");

    // An empty search does not list everybody: of the accounts stored here it brings ANAND alone.
    db::Cursor a = addlistCandidates(f.s, "");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.at(0, "name").toText(), "ANAND");
    // The match runs one way. The stored name must begin with the search text, so RAMAPPA is not
    // found by a longer one.
    EXPECT_EQ(addlistCandidates(f.s, "RAMAPPAS").rowCount(), 0);
}

TEST(AddRepla, CopiesTheBlockOrTheTwinAndNothingElse)
{
    Edited f;
    // The last fields, from the phone on, are filled so that copying them by mistake would show:
    // the edited row has to keep its own values there.
    schema::Row src{{"name", "RAMA"}, {"salutid", 5}, {"pname", "KRISHNA"}, {"prelation", 551},
                    {"houseno", "12"}, {"add", "MAIN ROAD"}, {"add1", "NEAR TEMPLE"},
                    {"add2", "KOTA"}, {"add3", "KOTA POST"}, {"add4", "UDUPI"},
                    {"add5", "576221"}, {"sex", 120}, {"mgroupid", 7}, {"mgroupname", "G"},
                    {"mcastid", 8}, {"mcastname", "C"}, {"dob", *Date::fromDmy("01/02/1980")},
                    {"ocuptionid", 9}, {"age", 46}, {"vcode", kKota}, {"pcode", kPostKota},
                    {"tcode", kTalukUdupi}, {"phone", "111"}, {"mobile", "222"},
                    {"email", "a@b"}, {"memhead", 1}, {"mno", 2}, {"expand", 1},
                    {"accode", 77}, {"account", "X-1"}};
    // A table name that is nearly right, or empty, copies nothing. The names are compared whole,
    // not by their beginning.
    for (const char* other : {"", "acmastx", "KACMAS"}) {
        addrepla(f.ws, other, src);
        EXPECT_EQ(f.e.row(0), f.e.original(0)) << other;
    }
    addrepla(f.ws, "acmast", src);
    // The loop follows the rule's own field list, so a field added there is compared here too and
    // should get a value in src.
    for (const auto& field : acmastCopyFields())
        EXPECT_EQ(f.e.get(field), src.get(field)) << field;
    for (const char* kept : {"phone", "mobile", "email", "memhead", "mno", "expand", "accode",
                             "account"})
        EXPECT_EQ(f.e.get(kept), f.e.original(0).get(kept)) << kept;

    schema::Row twin{{"kname", Bytes{"\xb1"}}, {"kpname", Bytes{"\xb2"}},
                     {"kadd5", Bytes{"\xb3"}}, {"name", "rAma"}, {"add5", "576221"},
                     {"tcode", kTalukUdupi}, {"accode", 77}};
    // The table name is accepted in capitals as well, and this one directs the copy to the twin's
    // buffer instead of the account's.
    addrepla(f.ws, "KACMAST", twin);
    EXPECT_EQ(f.k.get("kname"), Value(Bytes{"\xb1"}));
    EXPECT_EQ(f.k.get("kadd5"), Value(Bytes{"\xb3"}));
    EXPECT_EQ(f.k.get("name").toText(), "rAma");  // the English copies come too
    EXPECT_EQ(f.k.get("tcode").toInt(), kTalukUdupi);
    // The twin's source has account code 77. Copying it would tie the edited twin to another
    // account, so it must stay 0.
    EXPECT_EQ(f.k.get("accode").toInt(), 0);
}

TEST(SameNameCopy, ChosenMemberLinksTheAccountOtherPartiesLeaveItUnlinked)
{
    // Choosing a member stores its head and code as the link. Choosing a deposit account copies
    // the party but leaves both at 0.
    struct Case {
        int64_t chosen;
        int64_t memhead, mno;
    } cases[] = {{kMember, kMemberHead, kMember}, {kDeposit, 0, 0}};
    for (const auto& c : cases) {
        Edited f;
        f.party(kMember, kMemberHead, "RAMA", {{"houseno", "12"}, {"phone", "9845"},
                                               {"mobile", "777"}});
        f.party(kDeposit, kDepositHead, "RAMAPPA", {{"add", "MARKET"}, {"phone", "2525"}});
        // The member alone gets a twin row, so after choosing the deposit the edited twin's name
        // is expected to be blank.
        insert(f.s, "kacmast", {{"accode", kMember}, {"kname", Bytes{"\xc1"}}, {"name", "rAma"}});
        EXPECT_TRUE(copyChosenParty(f.ws, c.chosen));
        EXPECT_EQ(f.e.get("memhead").toInt(), c.memhead);
        EXPECT_EQ(f.e.get("mno").toInt(), c.mno);
        // The phone comes along here although addrepla leaves it out, while the mobile stays
        // behind even when the member has one.
        EXPECT_EQ(f.e.get("phone").toText(), c.chosen == kMember ? "9845" : "2525");
        EXPECT_EQ(f.e.get("mobile").toText(), "");
        EXPECT_EQ(f.e.get("name").toText(), c.chosen == kMember ? "RAMA" : "RAMAPPA");
        EXPECT_EQ(f.k.get("kname"), Value(Bytes{c.chosen == kMember ? "\xc1" : ""}));
    }
    // For a code without an account the answer is false and the edited row is unchanged.
    Edited f;
    EXPECT_FALSE(copyChosenParty(f.ws, 4242));
    EXPECT_EQ(f.e.row(0), f.e.original(0));
}

TEST(MemberLink, ExpandFreesThePartyFieldsOfALinkedAccount)
{
    // The fields are open when the form is being edited and the account either has no member or is
    // expanded. Outside editing they stay closed even with expand at 1.
    struct Case {
        bool editing;
        int64_t mno, expand;
        bool enabled;
    } cases[] = {{true, 0, 0, true},   {true, kMember, 0, false}, {true, kMember, 1, true},
                 {false, 0, 0, false}, {false, kMember, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(partyFieldsEnabled(c.editing, c.mno, c.expand), c.enabled)
            << c.editing << " " << c.mno << " " << c.expand;
}

TEST(MemberLink, MemberCopySkippedOnlyForAnOwnAddressAlreadyStoredWithThatMember)
{
    // The copy is skipped when three things hold together: expand is 1, the stored account already
    // has this member, and a name is entered. Each later row breaks one of them, and the member's
    // data is copied.
    struct Case {
        int64_t expand;
        int64_t storedMno;
        const char* name;
        bool copied;
    } cases[] = {{1, kMember, "OWN NAME", false}, {0, kMember, "OWN NAME", true},
                 {1, 0, "OWN NAME", true},        {1, kMember, "", true}};
    for (const auto& c : cases) {
        Edited f;
        f.party(kMember, kMemberHead, "RAMA", {{"add", "MAIN ROAD"}, {"phone", "9845"}});
        // The stored link varies while the edited row names kMember throughout, so the case with 0
        // is an account being linked just now.
        f.party(kLinked, kDepositHead, "OWN NAME", {{"mno", c.storedMno}, {"add", "OWN"}});
        insert(f.s, "kacmast", {{"accode", kMember}, {"kname", Bytes{"\xc1"}}});
        f.e.set("accode", kLinked);
        f.e.set("mno", kMember);
        f.e.set("expand", c.expand);
        f.e.set("name", c.name);
        EXPECT_EQ(copyFromMember(f.ws), c.copied) << c.expand << c.storedMno << c.name;
        // After a skipped copy the address is still blank: the rule does not load the stored "OWN"
        // either.
        EXPECT_EQ(f.e.get("add").toText(), c.copied ? "MAIN ROAD" : "");
        EXPECT_EQ(f.e.get("phone").toText(), c.copied ? "9845" : "");
        EXPECT_EQ(f.k.get("kname"), Value(Bytes{c.copied ? "\xc1" : ""}));
    }
}

TEST(MemberNominees, CopiedOnceByNameWithTheirSettings)
{
    Edited f;
    f.party(kMember, kMemberHead, "RAMA");
    insert(f.s, "nominee", {{"accode", kMember}, {"name", "SITA"}, {"relationid", 80006},
                            {"relation", "DAUGHTER"}, {"namee", "sItA"},
                            {"namek", Bytes{"\xd1"}}, {"add", "KOTA"}});
    insert(f.s, "nominee", {{"accode", kMember}, {"name", "LAVA"}, {"relationid", 80005}});
    // LAVA is already listed, without a relation. The name by itself marks a duplicate, so of the
    // member's two nominees SITA alone is added.
    int listed = f.n.appendBlank();
    f.n.set(listed, "name", "LAVA");

    // The result is the number of rows added. The second call finds both names listed and adds
    // none.
    EXPECT_EQ(copyMemberNominees(f.ws, kMember), 1);
    EXPECT_EQ(copyMemberNominees(f.ws, kMember), 0);  // however often the member is entered
    ASSERT_EQ(f.n.rowCount(), 2);
    EXPECT_EQ(f.n.get(1, "name").toText(), "SITA");
    EXPECT_EQ(f.n.get(1, "relationid").toInt(), 80006);
    EXPECT_EQ(f.n.get(1, "namee").toText(), "sItA");
    EXPECT_EQ(f.n.get(1, "namek"), Value(Bytes{"\xd1"}));
    EXPECT_EQ(f.n.get(1, "relation").toText(), "");  // chosen again in the dialog
    EXPECT_EQ(f.n.get(1, "add").toText(), "");

    // A deposit goes by setting 1722 and needs a member; the first row shows that it does not need
    // the copied block. A loan goes by setting 1698 and does need it. The other master's setting
    // has no effect on either.
    struct Case {
        Master master;
        int64_t s1722, s1698, mno;
        bool blockCopied, wanted;
    } cases[] = {{Master::Deposit, 1, 0, kMember, false, true},
                 {Master::Deposit, 0, 1, kMember, true, false},
                 {Master::Deposit, 1, 0, 0, true, false},
                 {Master::Loan, 0, 1, kMember, true, true},
                 {Master::Loan, 0, 1, kMember, false, false},
                 {Master::Loan, 1, 0, kMember, true, false}};
    for (const auto& c : cases) {
        // Both settings are written for every case, zeros included, because the values of the case
        // before are still stored.
        storeSetting(f.s, 1722, 'N', Value(c.s1722));
        storeSetting(f.s, 1698, 'N', Value(c.s1698));
        EXPECT_EQ(memberNomineesWanted(f.s, c.master, c.mno, c.blockCopied), c.wanted);
    }
}
