// Joint members: the member number rules (found, picked, not found, duplicate, no head),
// the dialog in the caller's workspace, and the viewer of members or land.
#include "joint/AddMember.h"
#include "joint/AddMembers.h"
#include "kanpad/transliterate.h"

#include "library/NumberSeries.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::joint;

namespace {

// The members are accounts under the first code; the second is the account whose joint members are
// edited.
constexpr int64_t kMemberHead = 9001, kDeposit = 9500;

struct Joint : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};
    forms::EditBuffer* rows = nullptr;
    std::vector<std::string> picked;  // what the picker was opened with
    int64_t pickAnswer = 0;
    // Logs each call as "head:typed", so a test can check both what was passed and that no picker
    // opened. The default answer 0 means nothing was picked.
    Picker picker = [this](int64_t head, const std::string& typed) {
        picked.push_back(std::to_string(head) + ":" + typed);
        return pickAnswer;
    };

    void insert(const char* t, const schema::Row& r)
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table(t), r);
    }
    void member(int64_t code, int64_t vcno, const char* name)
    {
        // The account text is built from vcno, so member 20001 is found by typing 15 and 20002 by
        // typing 16.
        insert("acmast", {{"accode", code}, {"groupcode", kMemberHead}, {"type", 3},
                          {"account", NumberParts{"", vcno, ""}.text()}, {"vcno", vcno},
                          {"name", name}, {"pname", "GOPAL"}, {"add", "MAIN ROAD"},
                          {"add2", "KOTA"}, {"add5", "576221"}});
    }
    void SetUp() override
    {
        insert("acmast", {{"accode", kMemberHead}, {"type", 2}, {"supergrp", 2},
                          {"mastergrp", 3}, {"account", "MEMBERS"}});
        member(20001, 15, "RAMA");
        member(20002, 16, "SITA");
        // Loads the head's record only to have a row in the buffer, then puts the deposit's code
        // over it. No acmast row exists for kDeposit; the rules read nothing but accode from this
        // buffer.
        ws.open("eacmast", "acmast").load(s.year(), {{"accode", kMemberHead}});
        ws.buffer("eacmast").set("accode", Value(kDeposit));
        rows = &ws.open("vaddmember", "addmember");
    }
    // Passing 0 gives a row without a head. The trailing space in the name lets a test see that
    // chooseHead trims it.
    int newRow(int64_t head = kMemberHead)
    {
        int r = rows->appendBlank();
        if (head)
            chooseHead(*rows, r, head, "MEMBERS ");
        return r;
    }
};

}  // namespace

TEST_F(Joint, AMemberFoundUnderTheHeadFillsTheRow)
{
    int r = newRow();
    EXPECT_EQ(rows->get(r, "memac").toText(), "MEMBERS");
    // The blanks around the number must be trimmed before the lookup, and a number that is found
    // must not open the picker.
    EXPECT_EQ(memberNumberLeft(ws, r, " 15 ", false, picker), NumberOutcome::Member);
    EXPECT_TRUE(picked.empty());
    // The owner's code, not the member's 20001, which goes into mno.
    EXPECT_EQ(rows->get(r, "accode").toInt(), kDeposit);
    EXPECT_EQ(rows->get(r, "mno").toInt(), 20001);
    EXPECT_EQ(rows->get(r, "account").toText(), "15");
    EXPECT_EQ(rows->get(r, "name").toText(), "RAMA");
    EXPECT_EQ(rows->get(r, "pname").toText(), "GOPAL");
    EXPECT_EQ(rows->get(r, "add2").toText(), "KOTA");
    EXPECT_EQ(rows->get(r, "add5").toText(), "576221");
}

TEST_F(Joint, ANumberNotFoundOpensThePickerUnderTheRowsHead)
{
    int r = newRow();
    pickAnswer = 20002;
    // No member has the number 1, so the picker opens. Its answer 20002 is turned into its number
    // 16 and looked up again, and the row ends with 16 in place of the typed 1.
    EXPECT_EQ(memberNumberLeft(ws, r, "1", false, picker), NumberOutcome::Member);
    EXPECT_EQ(picked, (std::vector<std::string>{"9001:1"}));
    EXPECT_EQ(rows->get(r, "mno").toInt(), 20002);
    EXPECT_EQ(rows->get(r, "account").toText(), "16");
}

TEST_F(Joint, ANumberNeitherFoundNorPickedIsReportedAsNotFound)
{
    // Both rows end with mno 0. The result must still be NotFound, as two rows without a member
    // are not duplicates of each other.
    int byName = newRow(0);
    rows->set(byName, "name", Value("OUTSIDER"));  // a non-member: mno 0
    int r = newRow();
    rows->set(r, "name", Value("OLD"));
    EXPECT_EQ(memberNumberLeft(ws, r, "99", false, picker), NumberOutcome::NotFound);
    EXPECT_EQ(fx.prompter.notes.back(), "MEMBER NO. NOT FOUND");
    EXPECT_EQ(rows->get(r, "mno").toInt(), 0);
    EXPECT_EQ(rows->get(r, "account").toText(), "99");
    // The old name is blanked, while the typed number 99 stays in the row.
    EXPECT_EQ(rows->get(r, "name").toText(), "");
    EXPECT_EQ(rows->get(byName, "name").toText(), "OUTSIDER");
}

TEST_F(Joint, TheSameMemberInASecondRowIsRefused)
{
    int first = newRow();
    ASSERT_EQ(memberNumberLeft(ws, first, "15", false, picker), NumberOutcome::Member);
    int second = newRow();
    // Filling the row puts RAMA over this text, so finding TYPED afterwards proves that the row
    // was restored.
    rows->set(second, "name", Value("TYPED"));
    EXPECT_EQ(memberNumberLeft(ws, second, "15", false, picker), NumberOutcome::Duplicate);
    EXPECT_EQ(fx.prompter.notes.back(), "DUPLICATE MNO IN ADDITIONAL MEMBER LIST ! RETRY");
    EXPECT_EQ(rows->get(second, "mno").toInt(), 0);  // the row as it was
    EXPECT_EQ(rows->get(second, "name").toText(), "TYPED");
    // The restored row still has its head, so another number can be entered without choosing the
    // head again.
    EXPECT_EQ(memberNumberLeft(ws, second, "16", false, picker), NumberOutcome::Member);
}

TEST_F(Joint, NoHeadReadOnlyAndEmptyNumbers)
{
    // This row carries a number and a member but no head, so both must be cleared.
    int r = newRow(0);
    rows->set(r, "account", Value("15"));
    rows->set(r, "mno", Value(20001));
    EXPECT_EQ(memberNumberLeft(ws, r, "15", false, picker), NumberOutcome::NoHead);
    EXPECT_EQ(rows->get(r, "mno").toInt(), 0);
    EXPECT_EQ(rows->get(r, "account").toText(), "");
    int m = newRow();
    // Number 15 exists under the head, so mno staying 0 shows that read-only stops the lookup's
    // effect.
    EXPECT_EQ(memberNumberLeft(ws, m, "15", true, picker), NumberOutcome::Unchanged);
    EXPECT_EQ(rows->get(m, "mno").toInt(), 0);
    // Blanks alone trim to an empty number, which must not open the picker either.
    EXPECT_EQ(memberNumberLeft(ws, m, "  ", false, picker), NumberOutcome::Unchanged);
    EXPECT_TRUE(picked.empty());
}

TEST_F(Joint, TheDialogWorksOnTheCallersRowsAndCanBeReadOnly)
{
    // The dialog needs a row with a head in place, since numberEntered looks up under the head
    // stored in row 0.
    newRow();
    AddMembers editing(ws, false);
    EXPECT_EQ(editing.windowTitle(), "Additional Members Details");
    EXPECT_EQ(&editing.workspace(), &ws);
    EXPECT_EQ(editing.grid->model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              "MNO");
    // Replaces the default picker so that no window could open during the test.
    editing.picker = picker;
    EXPECT_EQ(editing.numberEntered(0, "16"), NumberOutcome::Member);
    EXPECT_EQ(rows->get(0, "name").toText(), "SITA");

    // Opened over the same buffer, so it sees SITA in row 0; entering 15 must leave mno at 20002.
    AddMembers viewing(ws, true);
    EXPECT_TRUE(viewing.grid->readOnly());
    EXPECT_EQ(viewing.numberEntered(0, "15"), NumberOutcome::Unchanged);
    EXPECT_EQ(rows->get(0, "mno").toInt(), 20002);
    // An index of -1 on a read-only dialog returns early and leaves the head as it is.
    viewing.headChosen(0, -1);
    EXPECT_EQ(rows->get(0, "memhead").toInt(), kMemberHead);
}

TEST_F(Joint, AnEmptyListOpensWithARowToTypeIntoUnlessReadOnly)
{
    {
        // The read-only dialog must come first: the editing one adds a row to the shared buffer,
        // and that row outlives the dialog.
        AddMembers viewing(ws, true);
        EXPECT_EQ(rows->rowCount(), 0);
    }
    AddMembers editing(ws, false);
    EXPECT_EQ(rows->rowCount(), 1);
}

TEST_F(Joint, TheViewerShowsMembersOrLand)
{
    // The viewer reads the company's data through its views, not the workspace, so the rows are
    // inserted into the tables.
    insert("addmember", {{"accode", kDeposit}, {"mno", 20001}, {"account", "15"},
                         {"name", "RAMA"}});
    insert("lndmast", {{"accode", kDeposit}, {"sarveno", "12/a"}});
    auto roman = [](const std::string& t) { return t; };
    AddMember members(s, kDeposit, false, roman);
    EXPECT_EQ(members.windowTitle(), "Additional member's Information");
    // The dialog is not shown in this test, so isVisible would be false for both grids; isHidden
    // reports which one was hidden explicitly.
    EXPECT_FALSE(members.members->isHidden());
    EXPECT_TRUE(members.landGrid->isHidden());
    EXPECT_EQ(members.rows().rowCount(), 1);
    EXPECT_EQ(members.rows().at(0, "name").toText(), "RAMA");

    AddMember land(s, kDeposit, true, roman);
    EXPECT_EQ(land.windowTitle(), "Members Land Details");
    EXPECT_TRUE(land.members->isHidden());
    // Land texts are put in upper case for display, so the stored "12/a" reads "12/A" here.
    EXPECT_EQ(land.rows().at(0, "sarveno").toText(), "12/A");
}

TEST(KannadaCaptions, EachColumnCaptionsKeysGiveItsIntendedText)
{
    controls::Transliterate engine = [](const std::string& roman) {
        return kanpad::transliterateTrimmed(roman);
    };
    auto captions = joint::jointKannadaCaptions();
    // Four member columns and nine land columns; a column added to either table changes this
    // count.
    ASSERT_EQ(captions.size(), 13u);
    for (const auto& c : captions)
        EXPECT_EQ(controls::renderedCaption(engine, c), c.intended) << c.roman;
}
