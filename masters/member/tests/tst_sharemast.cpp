/*
 * Drives the member master screen as a clerk would: a test opens a Sharemast on a fixture
 * database, fills its boxes, clicks its buttons and compares the edit buffer, the stored rows, the
 * messages and the focus. Screen holds the fixture and the open window, so a window can be
 * reopened over what earlier steps saved. clickAdd starts an entry while browsing and saves it
 * while editing, so an entry takes two calls with the filling between them.
 */
#include "MemberFixture.h"
#include "controls/Lookups.h"
#include "library/NumberSeries.h"
#include "member/MemberScreens.h"
#include "member/Sharemast.h"
#include "settings/Settings.h"
#include "testkit/QtPrint.h"
#include "testkit/TabWalk.h"
#include "widgets/AccessKeys.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::member;
using namespace vemora::member::test;

namespace {

// The order of the members matters: s refers into f, and m is destroyed before f because members
// go in reverse order, so the window is gone before its session.
struct Screen {
    MemberFixture f;
    Session& s = f.s;
    std::unique_ptr<Sharemast> m;

    // Takes a head's code, a member's code or an empty Value. show() rather than a modal run gives
    // control back to the test even for a modal screen. The new window is built before the
    // assignment destroys the previous one, and the returned reference lasts until the next call.
    Sharemast& open(const Value& code, bool returnFlag = false)
    {
        m = std::make_unique<Sharemast>(s, code, returnFlag, engine());
        m->show();
        QApplication::setActiveWindow(m.get());
        return *m;
    }
    // What a clerk types for a new member that passes the checks.
    void fill(const char* name)
    {
        m->party->name->setText(name);
        m->bmrdate->setText("01/03/2026");
        m->party->mcastid->setValue(Value(kCaste));
        m->party->mgroupid->setValue(Value(kGroup));
        m->party->vcode->setValue(Value(kKota));
        // The boxes are of different widget classes, so the list type is spelled out to bring them
        // to one base pointer, through which their values go into the edit buffer.
        for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
                 m->party->name, m->bmrdate, m->party->mcastid, m->party->mgroupid,
                 m->party->vcode})
            b->writeToBuffer();
    }
    forms::EditBuffer& e() { return m->record().eacmast(); }
    const std::vector<ScriptedPrompter::Shown>& shown() { return f.fx.prompter.shown; }
    // Asks the window, not the application, for its focus widget. A compound box counts as focused
    // when it has the focus itself, when a child has it, or when the focused widget names it as
    // focus proxy.
    bool focusOn(QWidget* w)
    {
        QWidget* at = m->focusWidget();
        return at && (at == w || w->isAncestorOf(at) || at->focusProxy() == w);
    }
};

}  // namespace

// Follows one member from Add to the database and back. SITA holds number 7, so RAMA BHAT, saved
// without a typed number, must get 8, and the series record has to move to 8 as well. The spaces
// around his name must not be stored.
TEST(Sharemast, AddSaveReopenAndFindAMember)
{
    Screen t;
    t.f.member(5001, kHeadA, "SITA", 7);
    Sharemast& m = t.open(Value(kHeadA));
    EXPECT_EQ(t.e().get("accode").toInt(), 5001);  // the head's last account
    m.clickAdd();
    ASSERT_TRUE(m.bar().addmode());
    t.fill("  RAMA BHAT ");
    // Not passed through writeToBuffer, unlike the boxes of fill: the save itself has to pick up
    // 150.75 from the box.
    m.opcr->setText("150.75");
    m.clickAdd();
    ASSERT_FALSE(m.bar().editmode()) << (t.shown().empty() ? "" : t.shown().back().text);
    int64_t code = t.e().get("accode").toInt();
    ASSERT_NE(code, 0);
    auto stored = t.s.year().query("SELECT name, groupcode, type, supergrp, mastergrp, vcno, "
                                   "noid, add2, entrydt, location, clscode FROM acmast "
                                   "WHERE accode = ?",
                                   {code});
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.at(0, 0).toText(), "RAMA BHAT");
    EXPECT_EQ(stored.at(0, 1).toInt(), kHeadA);
    EXPECT_EQ(stored.at(0, 2).toInt(), 3);
    EXPECT_EQ(stored.at(0, 3).toInt(), 2);
    EXPECT_EQ(stored.at(0, 4).toInt(), 3);
    EXPECT_EQ(stored.at(0, 5).toInt(), 8);  // after the series' highest number
    EXPECT_EQ(stored.at(0, 6).toInt(), kHeadA);
    EXPECT_EQ(stored.at(0, 7).toText(), "KOTA");
    EXPECT_EQ(stored.at(0, 8).toDate(), Date(2026, 6, 15));
    EXPECT_EQ(stored.at(0, 9).toInt(), kHeadOffice);
    EXPECT_EQ(stored.at(0, 10).toInt(), kNormalRemark);
    // One save writes the account row and one row in each of these tables under the same accode; a
    // count of 0 or 2 means the parts have come apart.
    for (const char* child : {"kacmast", "sharemast", "parntadd", "photos"})
        EXPECT_EQ(t.f.count(std::string("SELECT count(*) FROM ") + child + " WHERE accode = ?",
                            {code}),
                  1)
            << child;
    auto share = schema::readRow(t.s.year(), *schema::Catalogue::instance().table("sharemast"),
                                 {Value(code)});
    ASSERT_TRUE(share);
    EXPECT_EQ(share->get("opcr").toDecimal(), Decimal::fromString("150.75"));
    EXPECT_EQ(t.f.count("SELECT vcno FROM nomast WHERE noid = ?", {kHeadA}), 8);

    // reopened by a deposit master on the member: modal, on him, handing back nothing
    Sharemast& again = t.open(Value(code));
    EXPECT_TRUE(again.isModal());
    EXPECT_EQ(t.e().get("name").toText(), "RAMA BHAT");
    EXPECT_EQ(again.party->name->text(), "RAMA BHAT");
    again.bar().navigate(forms::Direction::First);
    EXPECT_EQ(t.e().get("accode").toInt(), 5001);
    again.btns->finder = [code] { return Value(code); };  // the account finder's choice
    again.btns->cmdFind->click();
    EXPECT_EQ(t.e().get("accode").toInt(), code);
}

// Each case starts from an entry that would pass and spoils one field, so message and focus can
// come from that check alone. A refused save has to keep add mode, show exactly one message and
// leave SITA as the head's one account.
TEST(Sharemast, EachSaveCheckStopsWithItsMessageAndFocus)
{
    struct Case {
        const char* what;
        std::function<void(Screen&)> spoil;
        std::string message;
        std::function<QWidget*(Sharemast&)> focus;
    };
    const std::vector<Case> cases = {
        {"number in use", [](Screen& t) { t.m->txtaccount->setText("7"); },
         std::string("!Error ") + controls::kNumberInUse + " Retry",
         [](Sharemast& m) { return m.txtaccount; }},
        {"blank name", [](Screen& t) { t.m->party->name->setText(" "); }, "Error !Blank name !",
         [](Sharemast& m) { return m.party->name; }},
        {"blank BMR date", [](Screen& t) { t.m->bmrdate->clear(); }, "Error !Blank Bmr Dt !",
         [](Sharemast& m) { return m.bmrdate; }},
        {"no sex",
         [](Screen& t) {
             t.m->party->sex->setEditText("");
             t.m->party->sex->commit();
         },
         "Error !Sex Should not be Blanck...!", [](Sharemast& m) { return m.party->sex; }},
        {"no caste", [](Screen& t) { t.m->party->mcastid->setValue(Value(0)); },
         "Error !Cast should not be Blanck...!", [](Sharemast& m) { return m.party->mcastid; }},
        {"no group", [](Screen& t) { t.m->party->mgroupid->setValue(Value(0)); },
         "Error !Group Should not be Blanck...!",
         [](Sharemast& m) { return m.party->mgroupid; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Screen t;
        t.f.member(5001, kHeadA, "SITA", 7);
        Sharemast& m = t.open(Value(kHeadA));
        m.clickAdd();
        t.fill("RAMA");
        c.spoil(t);
        size_t before = t.shown().size();
        m.clickAdd();
        EXPECT_TRUE(m.bar().addmode());
        ASSERT_EQ(t.shown().size(), before + 1);
        EXPECT_EQ(t.shown().back().text, c.message);
        EXPECT_TRUE(t.focusOn(c.focus(m)));
        EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE groupcode = ?", {kHeadA}), 1);
    }
}

// A series is named by noid and may be shared by several heads. The steps build on each other: 10
// is the highest number at the start, blank boxes then take 11 and 12, and the recorded 12 must
// survive the refused, lower and purely textual entries after them.
TEST(Sharemast, TheNumberIsGivenInsideTheSaveAndNeverTwiceInItsSeries)
{
    Screen t;
    auto prefixed = [&](int64_t code, int64_t no) {
        t.f.member(code, kHeadA, "SITA", no,
                   {{"pfix", "A-"}, {"account", splitNumber("A-" + std::to_string(no)).text()}});
    };
    prefixed(5001, 5);
    prefixed(5002, 10);
    UPDATENOID(t.s, kHeadA, "A-", 10, "");
    // head C shares head A's series
    t.s.year().execute("UPDATE acmast SET noid = ? WHERE accode = ?", {kHeadA, kHeadC});
    auto recorded = [&] {
        auto r = t.s.year().query("SELECT cpfix, vcno, csfix FROM nomast WHERE noid = ?",
                                  {kHeadA});
        return r.at(0, 0).toText() + "|" + r.at(0, 1).toText() + "|" + r.at(0, 2).toText();
    };
    // Makes one complete entry on a fresh screen; true means that the save left edit mode. The
    // screen stays open afterwards, so the checks can read its buffer and boxes.
    auto add = [&](int64_t head, const char* typed) {
        Sharemast& m = t.open(Value(head));
        m.clickAdd();
        t.fill("RAMA");
        m.txtaccount->setText(typed);
        m.clickAdd();
        return !m.bar().editmode();
    };

    ASSERT_TRUE(add(kHeadA, "")) << t.shown().back().text;
    EXPECT_EQ(t.e().get("vcno").toInt(), 11);  // the head's prefix and its next number
    EXPECT_EQ(t.m->txtaccount->text(), "A-11");  // as clerks read it
    EXPECT_EQ(t.e().get("account").toText(), splitNumber("A-11", 60).text());
    EXPECT_EQ(recorded(), "A-|11|");

    ASSERT_TRUE(add(kHeadC, "")) << t.shown().back().text;
    EXPECT_EQ(t.e().get("vcno").toInt(), 12);  // the other head of the series goes on
    EXPECT_EQ(recorded(), "A-|12|");

    size_t before = t.shown().size();
    // The bare 5 is read with the series' prefix, and head C meets the 5 given under head A,
    // because the check covers the series and not the single head.
    EXPECT_FALSE(add(kHeadC, "5"));  // A-5 is given in the series
    ASSERT_EQ(t.shown().size(), before + 1);
    EXPECT_EQ(t.shown().back().text, std::string("!Error ") + controls::kNumberInUse + " Retry");
    EXPECT_FALSE(add(kHeadA, "1234567890123456789"));
    EXPECT_EQ(t.shown().back().text, "!Error A number may have at most 15 digits. Retry");

    // 3 is free and may be given, but it lies below the recorded 12 and must not pull the next
    // number back to 4.
    ASSERT_TRUE(add(kHeadA, "A-3")) << t.shown().back().text;
    EXPECT_EQ(recorded(), "A-|12|");  // never back to 3
    // There are no digits here: the first 15 of the 18 characters go into cpfix, the other three
    // into csfix, and the number stays 12.
    ASSERT_TRUE(add(kHeadA, "ABCDEFGHIJKLMNOP-Q")) << t.shown().back().text;
    EXPECT_EQ(recorded(), "ABCDEFGHIJKLMNO|12|P-Q");  // a plain text is recorded too
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE noid = ? AND vcno = 12", {kHeadA}), 1);
}

// With the return flag the screen starts in add mode, so the single clickAdd is already the save.
// It then closes as accepted and leaves the new account code in rtvalue for whoever opened it.
TEST(Sharemast, ReturnFlagAddsAtOnceAndClosesWithTheNewCode)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadC), true);
    EXPECT_TRUE(m.isModal());
    ASSERT_TRUE(m.bar().addmode());
    t.fill("GOPALA");
    m.bmrdate->clear();  // head 9 is no class-A head: the date may stay empty
    m.clickAdd();
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(m.result(), QDialog::Accepted);
    int64_t code = m.rtvalue.toInt();
    ASSERT_NE(code, 0);
    EXPECT_EQ(t.s.year().scalar("SELECT name FROM acmast WHERE accode = ?", {code}).toText(),
              "GOPALA");
}

// The head decides the captions and whether the BMR boxes can be used. A non-member entry must
// save with an empty BMR date, though the same gap stops an entry under head A.
TEST(Sharemast, CaptionsAndBmrFieldsOfMembersAndNonMembers)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadA));
    EXPECT_EQ(m.lblNumber->text(), "MNO :");
    EXPECT_EQ(m.windowTitle(), "Members Master Information ");
    m.clickAdd();
    EXPECT_TRUE(m.bmrdate->isEnabled());
    EXPECT_FALSE(m.bmrdate->isReadOnly());

    Sharemast& n = t.open(Value(kNonMemberHead));
    EXPECT_EQ(n.lblNumber->text(), "SLNo");
    EXPECT_EQ(n.windowTitle(), "Non Members Master Information ");
    n.clickAdd();
    EXPECT_FALSE(n.bmrno->isEnabled());
    EXPECT_FALSE(n.bmrdate->isEnabled());
    t.fill("ANAND");
    n.bmrdate->clear();
    n.clickAdd();
    EXPECT_FALSE(n.bar().editmode()) << (t.shown().empty() ? "" : t.shown().back().text);
}

// An empty Value opens the screen without a head: it is not modal, and the account box stays
// hidden. chooseHead then loads the head's records and locks the head list against a second
// choice.
TEST(Sharemast, WithoutAHeadTheListAloneShowsUntilOneIsChosen)
{
    Screen t;
    t.f.member(5001, kHeadC, "SITA", 3);
    Sharemast& m = t.open(Value());
    EXPECT_FALSE(m.isModal());
    EXPECT_TRUE(m.lblHead->isVisible());
    EXPECT_EQ(m.lblHead->text(), "A/C Group :");
    EXPECT_FALSE(m.txtaccount->isVisible());
    EXPECT_EQ(m.acname(), "A");
    m.cboHead->hidePopup();
    EXPECT_TRUE(m.chooseHead(kHeadC));
    EXPECT_TRUE(m.txtaccount->isVisible());
    EXPECT_FALSE(m.cboHead->isEnabled());
    EXPECT_EQ(t.e().get("accode").toInt(), 5001);
    EXPECT_FALSE(m.record().chooseHead(7777).empty());
}

TEST(Sharemast, AddTakesTheBmrDateOfTheRecordShown)
{
    Screen t;
    t.f.member(5001, kHeadA, "SITA", 7, {{"bmrdate", Date(2026, 5, 20)}});
    Sharemast& m = t.open(Value(kHeadA));
    m.clickAdd();
    EXPECT_EQ(t.e().get("bmrdate").toDate(), Date(2026, 5, 20));
    EXPECT_EQ(m.bmrdate->text(), "20/05/2026");
}

// The record carries the id of the user who authenticated it in vuserid. The refusal shows that
// user's name from the app database, and once user 7 is signed in the same click goes through.
TEST(Sharemast, AuthenticatedRecordRefusesEditToAnotherUser)
{
    Screen t;
    t.s.app().execute("INSERT INTO \"user\" (userid, username) VALUES (?, ?)", {7, "MANAGER"});
    t.f.member(5001, kHeadA, "SITA", 7, {{"vuserid", 7}});
    Sharemast& m = t.open(Value(kHeadA));
    m.btns->cmdEdit->click();
    EXPECT_FALSE(m.bar().editmode());
    ASSERT_FALSE(t.shown().empty());
    EXPECT_EQ(t.shown().back().text,
              "Sorry ..! This entry authonticated by:MANAGER you can't edit ");
    EXPECT_EQ(t.shown().back().title, "Message...");
    t.s.signIn({7, "MANAGER", {}});
    m.btns->cmdEdit->click();
    EXPECT_TRUE(m.bar().editmode());
}

// The twin stores a text in two forms: the Roman letters as typed, in name, and their
// transliterated bytes, in kname. A change must convert the whole box afresh instead of adding to
// the old bytes: after rA and ma they are those of rAma, and Backspace leaves those of rAm.
TEST(Sharemast, KannadaTwinFollowsEveryChangeOfItsEnglishBoxes)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadA));
    m.clickAdd();
    t.fill("RAMA");
    m.party->name->writeToBuffer();
    m.showKannada();
    auto* name = m.kannada->pair("name");
    EXPECT_TRUE(name->modienglish->hasFocus() || m.focusWidget() == name->modienglish);
    EXPECT_TRUE(m.kannada->reference->isVisible());
    EXPECT_EQ(m.kannada->reference->text(), "RAMA");
    EXPECT_EQ(name->modienglish->text(), "");  // the English page never fills this page
    QTest::keyClicks(name->modienglish, "rA");
    EXPECT_EQ(m.record().ekacmast().get("kname").toBytes().data,
              kanpad::transliterateTrimmed("rA"));
    QTest::keyClicks(name->modienglish, "ma");
    EXPECT_EQ(m.record().ekacmast().get("kname").toBytes().data,
              kanpad::transliterateTrimmed("rAma"));
    QTest::keyClick(name->modienglish, Qt::Key_Backspace);
    EXPECT_EQ(m.record().ekacmast().get("kname").toBytes().data,
              kanpad::transliterateTrimmed("rAm"));
    QTest::keyClicks(m.kannada->pair("add")->modienglish, "kOTa");
    // the place names come from the village list when the page comes forward
    EXPECT_EQ(m.record().ekacmast().get("kadd2").toBytes().data, "\xa1\xa2");
    m.clickAdd();
    ASSERT_FALSE(m.bar().editmode()) << (t.shown().empty() ? "" : t.shown().back().text);
    int64_t code = t.e().get("accode").toInt();
    auto twin = schema::readRow(t.s.year(), *schema::Catalogue::instance().table("kacmast"),
                                {Value(code)});
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->get("name").toText(), "rAm");
    EXPECT_EQ(twin->get("kname").toBytes().data, kanpad::transliterateTrimmed("rAm"));
    EXPECT_EQ(twin->get("kadd").toBytes().data, kanpad::transliterateTrimmed("kOTa"));
    EXPECT_EQ(twin->get("vcode").toInt(), kKota);
}

// The Kannada page stays closed here, so the place names can come from the save alone. It must
// turn kKota, set by fill, and kUdupi, set in tcode, into the bytes of kadd2 and kadd4.
TEST(Sharemast, PlaceNamesOfTheTwinAreRenewedAtSaveWithoutThePage)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadA));
    m.clickAdd();
    t.fill("RAMA");
    m.party->tcode->setValue(Value(kUdupi));
    m.clickAdd();
    int64_t code = t.e().get("accode").toInt();
    auto twin = t.s.year().query("SELECT kadd2, kadd4, tcode FROM kacmast WHERE accode = ?",
                                 {code});
    ASSERT_EQ(twin.rowCount(), 1);
    EXPECT_EQ(twin.at(0, 0).toBytes().data, "\xa1\xa2");
    EXPECT_EQ(twin.at(0, 1).toBytes().data, "\xa6\xa7");
    EXPECT_EQ(twin.at(0, 2).toInt(), kUdupi);
}

// Makes three attempts and removes one obstacle after another: first the user lacks the right,
// then account 5002 points to the member through mno, and at last neither stands in the way and
// the scripted Yes lets the row go.
TEST(Sharemast, DeleteNeedsTheRightAndIsRefusedWhileTheMemberHoldsAccounts)
{
    Screen t;
    t.f.member(5001, kHeadA, "SITA", 7);
    // The refusal text is put together from these two rows: SAVINGS is the name of head 9601, and
    // SB-3 is the account under it.
    insert(t.s, "acmast", {{"accode", 9601}, {"groupcode", 2}, {"type", 2}, {"supergrp", 50},
                           {"mastergrp", 51}, {"account", "SAVINGS"}});
    insert(t.s, "acmast", {{"accode", 5002}, {"groupcode", 9601}, {"type", 3}, {"mno", 5001},
                           {"pfix", "SB-"}, {"vcno", 3}, {"account", "SB-3"}});
    Sharemast& m = t.open(Value(kHeadA));
    t.s.signIn({1, "MANAGER", {.allowDelete = false}});
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.shown().back().text, forms::kNoDeleteRight);
    t.s.signIn({1, "MANAGER", {}});
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.shown().back().text,
              "The member SITA cannot be deleted while there are the account SAVINGS SB-3 in "
              "his name.");
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE accode = 5001"), 1);

    t.s.year().execute("DELETE FROM acmast WHERE accode = 5002");
    t.f.fx.prompter.answers = {mb::ResultYes};
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE accode = 5001"), 0);
}

// Functions that note their name and read-only flag take the place of the dialogs. Browsing must
// pass true and editing false. The nominee button turns bold once a nominee row is in the
// workspace, and the save has to store that row.
TEST(Sharemast, NomineeAndLandDialogsAreReadOnlyWhileBrowsingAndMarkTheirButtons)
{
    Screen t;
    t.f.member(5001, kHeadA, "SITA", 7);
    Sharemast& m = t.open(Value(kHeadA));
    std::vector<std::pair<std::string, bool>> opened;
    m.openNominee = [&](forms::Workspace& ws, bool ro) {
        opened.push_back({"nominee", ro});
        if (!ro) {
            auto& rows = ws.buffer("vnominee");
            rows.appendBlank();
            rows.set("name", "LAKSHMI");
        }
    };
    m.openLand = [&](forms::Workspace&, bool ro) { opened.push_back({"land", ro}); };
    m.openLand1 = [&](forms::Workspace&, bool ro) { opened.push_back({"land1", ro}); };
    m.nomineeDetails();
    EXPECT_FALSE(m.cmdNominee->font().bold());
    m.btns->cmdEdit->click();
    m.nomineeDetails();
    EXPECT_TRUE(m.cmdNominee->font().bold());
    m.landDetails();
    m.clickAdd();
    EXPECT_EQ(t.f.count("SELECT count(*) FROM nominee WHERE accode = 5001"), 1);
    storeSetting(t.s, setting::LandBoundary, 'N', Value(1));
    Sharemast& b = t.open(Value(kHeadA));
    b.openLand1 = m.openLand1;
    b.landDetails();
    EXPECT_TRUE(b.cmdNominee->font().bold());
    const std::vector<std::pair<std::string, bool>> want = {
        {"nominee", true}, {"nominee", false}, {"land", false}, {"land1", true}};
    EXPECT_EQ(opened, want);
}

// The working date is 15 June 2026, so the first date is one day too late, and the second gives
// 2026 - 1990 = 36 because a birthday on the day itself counts. A refused date makes dobLeft
// return false and leaves the age at 0.
TEST(Sharemast, DateOfBirthAfterTheWorkingDateIsRefusedAndKeepsTheAge)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadA));
    m.clickAdd();
    m.party->dob->setText("16/06/2026");
    EXPECT_FALSE(m.dobLeft());
    EXPECT_EQ(t.shown().back().text, "INVALID DATE");
    EXPECT_EQ(t.shown().back().type, mb::IconQuestion);
    EXPECT_EQ(t.e().get("age").toInt(), 0);
    m.party->dob->setText("15/06/1990");
    EXPECT_TRUE(m.dobLeft());
    EXPECT_EQ(t.e().get("age").toInt(), 36);
}

// The setting is stored before the screen opens. With it on, Return in the occupation box goes to
// the opening figures, and Return in opdiv goes on to the save button.
TEST(Sharemast, OccupationLeadsToTheOpeningFiguresOrSaveBySettings)
{
    Screen t;
    storeSetting(t.s, setting::OpeningFigures, 'N', Value(1));
    Sharemast& m = t.open(Value(kHeadA));
    m.clickAdd();
    EXPECT_TRUE(m.opcr->isEnabled());
    m.party->ocuptionid->setFocus();
    QTest::keyClick(m.party->ocuptionid, Qt::Key_Return);
    EXPECT_TRUE(t.focusOn(m.opcr));
    m.opdiv->setFocus();
    QTest::keyClick(m.opdiv, Qt::Key_Return);
    EXPECT_TRUE(t.focusOn(m.btns->cmdAdd));
}

// The registry hands over plain Values: the first is the head, the second the return flag, hence a
// modal screen already in add mode. With no parent given, the unique_ptr owns the screen.
TEST(Sharemast, RegisteredOnTheMastersMenu)
{
    Screen t;
    ui::ScreenRegistry r;
    registerMemberScreens(r);
    ASSERT_TRUE(r.has("sharemast"));
    bool listed = false;
    for (const auto& e : r.menuEntries())
        listed |= e.screen == "sharemast" && e.menu == "&masters";
    EXPECT_TRUE(listed);
    std::unique_ptr<QWidget> w(r.open("sharemast", t.s, nullptr, {Value(kHeadA), Value(true)}));
    auto* screen = qobject_cast<Sharemast*>(w.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isModal());
    EXPECT_TRUE(screen->bar().addmode());
}

// Grid and record move together. The screen opens on 5002, the last account; making row 0 current
// has to load 5001 at once, and Return then changes just the page.
TEST(Sharemast, ListPageMovesTheRecordAndEnterReturnsToTheEnglishPage)
{
    Screen t;
    t.f.member(5001, kHeadA, "SITA", 7);
    t.f.member(5002, kHeadA, "GITA", 8);
    Sharemast& m = t.open(Value(kHeadA));
    EXPECT_EQ(t.e().get("accode").toInt(), 5002);
    m.showList();
    EXPECT_EQ(m.pf->activePageName(), "List");
    EXPECT_FALSE(m.cmdList->isEnabled());
    ASSERT_EQ(m.listGrid->model().rowCount(), 2);
    EXPECT_EQ(m.listGrid->model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "MNO");
    m.listGrid->setCurrentIndex(m.listGrid->model().index(0, 1));
    EXPECT_EQ(t.e().get("accode").toInt(), 5001);
    m.listGrid->setFocus();
    QTest::keyClick(m.listGrid, Qt::Key_Return);
    EXPECT_EQ(m.pf->activePageName(), "English");
    EXPECT_EQ(m.party->name->text(), "SITA");
    m.clickAdd();
    EXPECT_FALSE(m.cmdList->isEnabled());
    EXPECT_FALSE(m.cmdPhoto->isEnabled());
}

TEST(Sharemast, TabFollowsTheFieldsSkipsThePageButtonsAndPagesOpenAtTheirTop)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadA));
    m.clickAdd();
    ASSERT_TRUE(t.focusOn(m.txtaccount));
    QTest::keyClick(m.txtaccount, Qt::Key_Tab);
    EXPECT_TRUE(t.focusOn(m.caccode));
    m.clscode->setFocus();
    QTest::keyClick(m.clscode, Qt::Key_Tab);
    EXPECT_TRUE(t.focusOn(m.remarks));
    QTest::keyClick(m.remarks, Qt::Key_Tab);
    EXPECT_TRUE(t.focusOn(m.cmdNominee));
    QTest::keyClick(m.cmdNominee, Qt::Key_Tab);
    EXPECT_TRUE(t.focusOn(m.party->ocuptionid));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(t.focusOn(m.btns->cmdAdd));  // then the toolbar, never the page's frame

    m.btns->cmdEdit->click();  // revert: browse
    // QScrollArea puts its content inside a viewport, so the area is two parents up from pf; the
    // cast gives null if that nesting changes.
    auto* area = qobject_cast<QScrollArea*>(m.pf->parentWidget()->parentWidget());
    ASSERT_TRUE(area);
    // The low height makes the page longer than the window. Without the check for a value above 0,
    // the 0 at the end would prove nothing.
    m.resize(m.width(), 400);
    m.cmdNominee->setFocus();  // deep down the English page
    ASSERT_GT(area->verticalScrollBar()->value(), 0);
    m.showKannada();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

// A key that is free while browsing may clash during an entry, so both modes are checked.
// Comparing with an empty vector lets a failure print what was found.
TEST(Sharemast, AccessKeysAreUniqueInEveryMode)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadA));
    EXPECT_EQ(widgets::accessKeyClashes(&m), std::vector<QString>{});
    EXPECT_EQ(widgets::strayAmpersands(&m), std::vector<QString>{});
    EXPECT_EQ(m.cmdEnglish->text(), "&English");  // the screen's own keys stay
    EXPECT_EQ(m.cmdLand->text(), "&Land Details");
    m.clickAdd();
    EXPECT_EQ(widgets::accessKeyClashes(&m), std::vector<QString>{});
}

// The account is stored in the form NumberParts builds, yet the list must show the plain A-10, in
// a column at least as wide as that text in the grid's font.
TEST(Sharemast, TheListShowsNumbersAsClerksReadThem)
{
    Screen t;
    t.f.member(5003, kHeadA, "RAMA", 10, {{"account", NumberParts{"A-", 10, ""}.text()}});
    Sharemast& m = t.open(Value(kHeadA));
    m.showList();
    ASSERT_EQ(m.listGrid->model().rowCount(), 1);
    EXPECT_EQ(m.listGrid->model().index(0, 0).data().toString(), "A-10");
    EXPECT_GE(m.listGrid->columnWidth(0), m.listGrid->fontMetrics().horizontalAdvance("A-10"));
}

// A box left out of the Tab order could be refused by the save without a keyboard user having
// passed it. Blanks in the first five boxes listed are what the save refuses; the others are stops
// that must stay in the order too.
TEST(Sharemast, TabFromAddToSaveVisitsEveryBoxTheSaveChecks)
{
    Screen t;
    Sharemast& m = t.open(Value(kHeadA));
    m.clickAdd();
    ASSERT_TRUE(m.bar().addmode());
    std::vector<QWidget*> seen = testkit::tabWalk(m.window(), m.btns->cmdAdd);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), m.btns->cmdAdd);
    struct Box {
        const char* what;
        QWidget* box;
    };
    for (const Box& b : {Box{"name", m.party->name}, Box{"BMR date", m.bmrdate},
                         Box{"sex", m.party->sex}, Box{"caste", m.party->mcastid},
                         Box{"group", m.party->mgroupid}, Box{"BMR No.", m.bmrno},
                         Box{"remarks", m.remarks}, Box{"nominees", m.cmdNominee},
                         Box{"occupation", m.party->ocuptionid}}) {
        SCOPED_TRACE(b.what);
        EXPECT_TRUE(testkit::visited(seen, b.box));
    }
}
