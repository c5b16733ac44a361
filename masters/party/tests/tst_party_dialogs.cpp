/*
 * Drives the detail dialogs, the same-name picker and the party block with real keys and clicks,
 * then checks the caller's buffers and the stored rows. The detail dialogs edit the buffers of the
 * caller's workspace, and what they change reaches the tables only when the caller saves, or is
 * dropped when it reverts. Tests that enter an account therefore run in a fixed order: start the
 * caller, begin or seek a record, open the dialog, type, and only then save or revert. Tests that
 * need stored rows build their own fixture, so none depends on rows left by another.
 */
#include "DialogHelpers.h"
#include "testkit/AccessKey.h"
#include "PartyFixture.h"
#include "controls/FormState.h"
#include "kanpad/transliterate.h"
#include "party/AddList.h"
#include "party/KAddress.h"
#include "party/KannadaTwin.h"
#include "party/Nominee.h"
#include "party/PartyBlock.h"
#include "party/PartyCopy.h"

#include <QCloseEvent>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::party;
using namespace vemora::party::test;

namespace {

// The Kannada entry engine, remembering the texts it was given.
struct Engine {
    std::vector<std::string> asked;
    // Notes each text before converting it, which lets a test tell whether the whole text was
    // converted again or only the new keys.
    controls::Transliterate fn()
    {
        return [this](const std::string& roman) {
            asked.push_back(roman);
            return kanpad::transliterateTrimmed(roman);
        };
    }
};

// The expected bytes come from the same transliterator that the dialogs are given, so comparisons
// with them check which text was converted and where it went, not the glyph codes themselves.
std::string kannada(const char* roman)
{
    return kanpad::transliterateTrimmed(roman);
}

// A stored account under the deposit head with its twin and one nominee.
void storedAccount(PartyFixture& f)
{
    f.party(kDeposit, kDepositHead, "RAMA", {{"vcode", kKota}, {"pcode", kPostKota}});
    // The twin's Roman name is in mixed case while acmast holds RAMA, so a check can tell which of
    // the two rows a value came from.
    insert(f.s, "kacmast", {{"accode", kDeposit}, {"name", "rAma"}, {"kname", Bytes{"\xe1"}}});
    insert(f.s, "nominee", {{"accode", kDeposit}, {"name", "SITA"}, {"relationid", 80006}});
}

}  // namespace

TEST(KAddress, CaptionTwinRecomputedFromTheWholeTextAndPlacesFromTheLists)
{
    PartyFixture f;
    Caller c(f.s);
    c.start();
    c.startAdd();
    c.buffer("eacmast").set("vcode", kKota);
    c.buffer("eacmast").set("pcode", kPostKota);
    c.buffer("eacmast").set("tcode", 7299);  // not in its list
    Engine engine;
    // An empty caption falls back to "Other subsidiary" in the title.
    KAddress other(c.workspace(), "", engine.fn(), &c);
    EXPECT_EQ(other.windowTitle(), "Kannada Address entry for :Other subsidiary ");
    KAddress dlg(c.workspace(), "SAVINGS", engine.fn(), &c);
    EXPECT_EQ(dlg.windowTitle(), "Kannada Address entry for :SAVINGS");
    auto& twin = c.buffer("ekacmast");
    // The place names are in the twin as soon as the dialog has been built, before it is shown or
    // typed in: 7001 and 7101 lead to the kname of their list items.
    EXPECT_EQ(twin.get("kadd2"), Value(Bytes{"\xa1\xa2"}));
    EXPECT_EQ(twin.get("kadd3"), Value(Bytes{"\xa3\xa4"}));
    // 7299 matches no taluk item, so the Kannada name is empty, yet the code itself still goes to
    // the twin.
    EXPECT_EQ(twin.get("kadd4"), Value(Bytes{""}));
    EXPECT_EQ(twin.get("tcode").toInt(), 7299);

    dlg.show();
    // Conversions made while the dialogs were opening are dropped, so that the list below holds
    // the typed keys alone.
    engine.asked.clear();
    auto* name = dlg.pairs[0]->modienglish;
    name->setFocus();
    QTest::keyClicks(name, "mA");
    // Typing in front of existing text is what shows the difference: converting only the new keys
    // would ask for "r" and "rA", while the whole text gives "rmA" and "rAmA".
    name->setCursorPosition(0);
    QTest::keyClicks(name, "rA");
    EXPECT_EQ(engine.asked, (std::vector<std::string>{"m", "mA", "rmA", "rAmA"}));
    EXPECT_EQ(twin.get("name").toText(), "rAmA");  // not forced to upper case
    EXPECT_EQ(twin.get("kname").toBytes().data, kannada("rAmA"));
    QTest::keyClicks(dlg.pairs[3]->modienglish, "mukhya rasTe");
    EXPECT_EQ(twin.get("kadd").toBytes().data, kannada("mukhya rasTe"));
    EXPECT_TRUE(f.fx.prompter.shown.empty());
}

TEST(KAddress, KannadaLongerThanItsFieldIsRefusedAtEntryNotCutAtSave)
{
    PartyFixture f;
    Caller c(f.s);
    c.start();
    c.startAdd();
    KAddress dlg(c.workspace(), "SAVINGS",
                 [](const std::string& r) { return r + r; }, &c);  // two codes a letter
    dlg.show();
    auto* add = dlg.pairs[3]->modienglish;  // kadd takes 30 codes
    QTest::keyClicks(add, "abcdefghijklmnop");
    EXPECT_EQ(add->text(), "abcdefghijklmno");
    auto& twin = c.buffer("ekacmast");
    EXPECT_EQ(twin.get("add").toText(), "abcdefghijklmno");
    EXPECT_EQ(twin.get("kadd").toBytes().data, "abcdefghijklmnoabcdefghijklmno");
    // One key was refused, so there is one message.
    ASSERT_EQ(f.fx.prompter.shown.size(), 1u);
    EXPECT_EQ(f.fx.prompter.shown[0].text, "The Kannada text is too long for the field KADD.");
    dlg.accept();
    c.buffer("eacmast").set("name", "RAMA");
    c.save();
    EXPECT_FALSE(c.btns->bar().editmode());
    int64_t code = c.buffer("eacmast").get("accode").toInt();
    // Reading the row back shows that the save kept all 30 codes.
    auto stored = storedParty(f.s, "kacmast", code);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->get("kadd").toBytes().data, "abcdefghijklmnoabcdefghijklmno");
}

TEST(Nominee, RowsWithoutANameAreNotSavedAndTheKannadaNameFollowsTheWholeText)
{
    PartyFixture f;
    Caller c(f.s);
    c.start();
    c.startAdd();
    c.buffer("eacmast").set("name", "RAMA");
    Engine engine;
    Nominee dlg(c.workspace(), false, engine.fn(), &c);
    dlg.show();
    // The dialog is made the active window so that focus and keys go to its cells instead of the
    // caller's.
    QApplication::setActiveWindow(&dlg);
    auto& rows = c.buffer("vnominee");
    ASSERT_EQ(rows.rowCount(), 1);  // an empty list opens with a row to type into
    // Typed in small letters and read back below as SITA: the name column takes upper case, while
    // the Roman name in column 2 keeps the case typed, because case matters to the
    // transliteration.
    typeCell(dlg.grid, 0, 0, "sita");
    auto* box = openCell<QComboBox>(dlg.grid, 0, 1);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(box->findText("DAUGHTER"));
    QTest::keyClick(box, Qt::Key_Return);
    QLineEdit* roman = openCell(dlg.grid, 0, 2);
    ASSERT_NE(roman, nullptr);
    QTest::keyClicks(roman, "tA");
    // As in the address dialog, "sI" goes in front of "tA", so the last text converted must be the
    // whole "sItA".
    roman->setCursorPosition(0);
    engine.asked.clear();
    QTest::keyClicks(roman, "sI");
    ASSERT_FALSE(engine.asked.empty());
    EXPECT_EQ(engine.asked.back(), "sItA");
    EXPECT_EQ(rows.get(0, "namek").toBytes().data, kannada("sItA"));  // before the cell is left
    QTest::keyClick(roman, Qt::Key_Return);
    typeCell(dlg.grid, 0, 4, "kota");

    ASSERT_TRUE(dlg.grid->appendRow());
    // This row gets a Roman name but no name, so the buffer holds two rows and the save is
    // expected to store one.
    typeCell(dlg.grid, 1, 2, "lava");  // no name
    dlg.accept();

    EXPECT_EQ(rows.get(0, "name").toText(), "SITA");
    EXPECT_EQ(rows.get(0, "relation").toText(), "DAUGHTER");
    EXPECT_EQ(rows.get(0, "relationid").toInt(), 80006);
    EXPECT_EQ(rows.get(0, "namee").toText(), "sItA");
    EXPECT_EQ(rows.get(0, "add").toText(), "KOTA");
    EXPECT_EQ(f.count("nominee", 0), 0);  // the dialog wrote nothing
    c.save();
    ASSERT_FALSE(c.btns->bar().editmode());
    int64_t code = c.buffer("eacmast").get("accode").toInt();
    EXPECT_EQ(f.count("nominee", code), 1);
    EXPECT_EQ(f.s.year().scalar("SELECT name FROM nominee WHERE accode = ?", {code}).toText(),
              "SITA");
}

// No Enter is pressed here: the cell editor is still open when the dialog closes, so the name
// reaches the buffer only if closing commits the editor first.
TEST(Nominee, CloseByItsAccessKeyTakesTheNameStillBeingTyped)
{
    PartyFixture f;
    Caller c(f.s);
    c.start();
    c.startAdd();
    c.buffer("eacmast").set("name", "RAMA");
    Engine engine;
    Nominee dlg(c.workspace(), false, engine.fn(), &c);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QLineEdit* name = openCell(dlg.grid, 0, 0);
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "sita");
    testkit::pressAccessKey(dlg.cmdClose);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(c.buffer("vnominee").get(0, "name").toText(), "SITA");
    c.save();
    ASSERT_FALSE(c.btns->bar().editmode());
    int64_t code = c.buffer("eacmast").get("accode").toInt();
    EXPECT_EQ(f.s.year().scalar("SELECT name FROM nominee WHERE accode = ?", {code}).toText(),
              "SITA");
}

// Tries each way in separately: adding a row, opening an editor, writing through the model,
// choosing a relation and typing a Roman name. Blocking the editor alone would leave the other
// calls able to change the buffer.
TEST(Nominee, ReadOnlyChangesNoCellAndNoRelationId)
{
    PartyFixture f;
    storedAccount(f);
    Caller c(f.s);
    c.start();
    c.btns->bar().seek(Value(kDeposit));
    c.btns->Refresh();
    Nominee dlg(c.workspace(), true, Engine().fn(), &c);
    dlg.show();
    auto& rows = c.buffer("vnominee");
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(dlg.grid->currentIndex().row(), 0);
    EXPECT_FALSE(dlg.grid->appendRow());
    EXPECT_EQ(openCell(dlg.grid, 0, 0), nullptr);
    EXPECT_FALSE(dlg.grid->model().setData(dlg.grid->model().index(0, 0), "LAVA", Qt::EditRole));
    // 80005 is a valid relation that differs from the stored 80006, so a change that slipped
    // through would show.
    dlg.chooseRelation(0, 80005, "SON");
    EXPECT_EQ(rows.get(0, "relationid").toInt(), 80006);
    EXPECT_FALSE(dlg.typeRomanName(0, "lava"));
    EXPECT_EQ(rows.get(0, "name").toText(), "SITA");
}

// The dialogs have no undo of their own; reverting the caller has to restore the twin and the
// nominee list together.
TEST(DetailDialogs, ARevertedCallerDiscardsWhatTheyChanged)
{
    PartyFixture f;
    storedAccount(f);
    Caller c(f.s);
    c.start();
    c.btns->bar().seek(Value(kDeposit));
    c.btns->edit();
    ASSERT_TRUE(c.btns->bar().editmode());
    {
        KAddress k(c.workspace(), "SAVINGS", Engine().fn(), &c);
        k.show();
        // The keys are added behind the stored "rAma", which gives "rAmaBa".
        QTest::keyClicks(k.pairs[0]->modienglish, "Ba");
        Nominee n(c.workspace(), false, Engine().fn(), &c);
        n.show();
        ASSERT_TRUE(n.grid->appendRow());
        typeCell(n.grid, 1, 0, "lava");
    }
    // Both dialogs are gone by now, and their changes live on in the caller's buffers.
    EXPECT_EQ(c.buffer("ekacmast").get("name").toText(), "rAmaBa");
    EXPECT_EQ(c.buffer("vnominee").rowCount(), 2);
    c.revert();
    EXPECT_FALSE(c.btns->bar().editmode());
    EXPECT_EQ(c.buffer("ekacmast").get("name").toText(), "rAma");
    EXPECT_EQ(c.buffer("ekacmast").get("kname"), Value(Bytes{"\xe1"}));
    // Opening the address dialog fills kadd2 from the village list, since the account has village
    // 7001. The revert must take back that value too, although nobody typed it.
    EXPECT_EQ(c.buffer("ekacmast").get("kadd2"), Value(Bytes{""}));
    ASSERT_EQ(c.buffer("vnominee").rowCount(), 1);
    EXPECT_EQ(c.buffer("vnominee").get(0, "name").toText(), "SITA");
    // The stored rows are checked as well as the buffers, to show that neither dialog wrote before
    // the caller saved.
    EXPECT_EQ(f.count("nominee", kDeposit), 1);
    EXPECT_EQ(storedParty(f.s, "kacmast", kDeposit)->get("name").toText(), "rAma");
}

// The five ways out run against the same two candidates, each with a new list, because leaving
// hides the dialog and sets rtvalue. A result of 0 means that no party was taken.
TEST(AddList, OkEnterAndTheCloseBoxTakeTheHighlightedPartyCancelTakesNone)
{
    PartyFixture f;
    f.party(kMember, kMemberHead, "RAMA");
    f.party(kDeposit, kDepositHead, "RAMAPPA");
    struct Case {
        const char* how;
        int64_t result;
    } cases[] = {{"ok", kDeposit}, {"enter", kDeposit}, {"close", kDeposit}, {"cancel", 0},
                 {"esc", 0}};
    for (const auto& c : cases) {
        // The leading blank and small letters are part of the check: the key becomes RAMA and
        // finds both RAMA and RAMAPPA.
        AddList list(f.s, " rama");
        EXPECT_EQ(list.windowTitle(), "ADDLIST");
        list.show();
        ASSERT_EQ(list.candidates().rowCount(), 2);
        EXPECT_EQ(list.grid->model()->headerData(2, Qt::Horizontal).toString(), "Address");
        // Row 1 is RAMAPPA, as the candidates are in name order. Highlighting the second row tells
        // a real choice from a default to the first.
        list.grid->setCurrentIndex(list.grid->model()->index(1, 4));
        EXPECT_EQ(list.grid->currentIndex().column(), 1);  // only name and parent take it
        std::string how = c.how;
        if (how == "ok")
            list.cmdOk->click();
        else if (how == "enter")
            QTest::keyClick(list.grid, Qt::Key_Return);
        else if (how == "close")
            list.close();
        else if (how == "cancel")
            list.cmdCancel->click();
        else
            QTest::keyClick(list.grid, Qt::Key_Escape);
        EXPECT_FALSE(list.isVisible()) << how;
        EXPECT_EQ(list.rtvalue.toInt(), c.result) << how;
    }
    // With no candidate there is no highlighted row, and even OK returns 0.
    AddList none(f.s, "ZZ");
    none.show();
    none.cmdOk->click();
    EXPECT_EQ(none.rtvalue.toInt(), 0);
}

TEST(PartyBlock, DefaultsOwnAddressAndTheSameNameCopyOnTheScreen)
{
    PartyFixture f;
    // This account is the source of the defaults below: as the first one stored with village 7001
    // it supplies the post, and as the first with post 7101 it supplies the taluk and add5.
    f.party(9200, kDepositHead, "A", {{"vcode", kKota}, {"pcode", kPostKota}, {"add5", "576221"},
                                      {"tcode", kTalukUdupi}});
    f.party(kMember, kMemberHead, "RAMA", {{"houseno", "12"}, {"add", "MAIN ROAD"}});
    // The settings are stored before the block is built, because the captions are checked right
    // after its construction. Only the village caption is set, so the post label shows its
    // default.
    storeSetting(f.s, 1575, 'N', Value(1));
    storeSetting(f.s, 1531, 'C', Value("grama"));
    Caller c(f.s);
    auto* block = new PartyBlock(c, c.buffer("eacmast"), Master::Deposit, &c);
    c.box->addWidget(block);
    EXPECT_EQ(block->villageLabel->text(), "Grama");
    EXPECT_EQ(block->postLabel->text(), "Panchayath:");
    std::vector<std::string> asked;
    block->offerSameName = true;
    // Takes the place of the picker dialog: it notes the name it is asked for and answers with the
    // member, so no modal window opens.
    block->picker = [&](const std::string& name) {
        asked.push_back(name);
        return kMember;
    };
    c.start();
    c.startAdd();
    c.btns->Refresh();
    block->applyLinkRule();

    block->vcode->setFocus();
    block->vcode->setEditText("KOTA");
    ASSERT_TRUE(block->vcode->commit());
    EXPECT_EQ(c.buffer("eacmast").get("pcode").toInt(), kPostKota);
    EXPECT_EQ(block->pcode->displayvalue(), "KOTA POST");
    // The village has already put 7101 here. With SALIGRAMA taken in between, KOTA POST is a
    // changed post when it is committed again, and the taluk and add5 follow from it.
    block->pcode->setFocus();
    block->pcode->setEditText("SALIGRAMA");
    ASSERT_TRUE(block->pcode->commit());
    block->pcode->takeOvalue();  // left and entered again
    block->pcode->setEditText("KOTA POST");
    ASSERT_TRUE(block->pcode->commit());
    EXPECT_EQ(c.buffer("eacmast").get("tcode").toInt(), kTalukUdupi);
    EXPECT_EQ(block->add5->text(), "576221");
    // The codes alone do not fill the address lines; this call writes the names of village, post
    // and taluk to add2, add3 and add4.
    block->storePlaceNames();
    EXPECT_EQ(c.buffer("eacmast").get("add2").toText(), "KOTA");
    EXPECT_EQ(c.buffer("eacmast").get("add3").toText(), "KOTA POST");
    EXPECT_EQ(c.buffer("eacmast").get("add4").toText(), "UDUPI");

    block->name->setFocus();
    QTest::keyClicks(block->name, "rama");
    EXPECT_EQ(block->name->text(), "RAMA");
    // Leaving the box by Tab starts the same-name copy. The picker is asked once, with the name
    // already in upper case.
    QTest::keyClick(block->name, Qt::Key_Tab);
    ASSERT_EQ(asked, std::vector<std::string>{"RAMA"});
    auto& e = c.buffer("eacmast");
    // A member's own account becomes the link itself: mno is its code and memhead its head.
    EXPECT_EQ(e.get("mno").toInt(), kMember);
    EXPECT_EQ(e.get("memhead").toInt(), kMemberHead);
    EXPECT_EQ(block->houseno->text(), "12");
    EXPECT_EQ(block->add->text(), "MAIN ROAD");
    // the copied block belongs to the member: locked until own address is ticked
    EXPECT_TRUE(block->name->isReadOnly());
    EXPECT_FALSE(block->vcode->isEnabled());
    block->expand->click();
    EXPECT_EQ(e.get("expand").toInt(), 1);
    EXPECT_FALSE(block->name->isReadOnly());
    // The birth date is among the linked fields on the deposit master only, so it must unlock and
    // lock together with the name.
    EXPECT_TRUE(block->dob->isEnabled() && !block->dob->isReadOnly());
    block->expand->click();
    EXPECT_EQ(e.get("expand").toInt(), 0);
    EXPECT_TRUE(block->name->isReadOnly());
    EXPECT_TRUE(block->dob->isReadOnly());

}

// The default sex depends on the master: a new member starts with 120, while deposit and loan
// accounts start with 0 and an empty box.
TEST(PartyBlock, OnlyANewMemberStartsAsMale)
{
    struct Case {
        Master master;
        int64_t sex;
        const char* shown;
    } cases[] = {{Master::Member, kMale, "MALE"}, {Master::Deposit, 0, ""}, {Master::Loan, 0, ""}};
    for (const auto& c : cases) {
        // Names the master in a failure message, since the checks are shared by all three cases.
        SCOPED_TRACE(int(c.master));
        PartyFixture f;
        Caller caller(f.s);
        auto* block = new PartyBlock(caller, caller.buffer("eacmast"), c.master, &caller);
        caller.box->addWidget(block);
        caller.start();
        caller.startAdd();
        // The new record is shown and the link rule applied before the checks, in the order the
        // deposit test uses too.
        caller.btns->Refresh();
        block->applyLinkRule();
        EXPECT_EQ(caller.buffer("eacmast").get("sex").toInt(), c.sex);
        EXPECT_EQ(block->sex->currentText().toStdString(), c.shown);
    }
}

TEST(KannadaCaptions, EachCaptionsKeysGiveItsIntendedText)
{
    controls::Transliterate engine = [](const std::string& roman) {
        return kanpad::transliterateTrimmed(roman);
    };
    auto captions = party::partyKannadaCaptions();
    // An empty list would let the loop below pass without checking anything, so the count comes
    // first and stops the test when it is wrong.
    ASSERT_EQ(captions.size(), 9u);
    for (const auto& c : captions)
        EXPECT_EQ(controls::renderedCaption(engine, c), c.intended) << c.roman;
}
