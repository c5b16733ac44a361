// The registers of standing instructions: which one opens under setting 1715, the save checks
// and their messages in order, what each register stores, and editing a saved instruction.
#include "deposits/standing/Standinst.h"

#include "schema/Record.h"
#include "settings/Counters.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::standing;

namespace {

// kRama is an account under kHead: its groupcode is 6051.
constexpr int64_t kHead = 6051, kLoanHead = 6324, kRama = 7001;

// GoogleTest builds a new fixture for each test, so rows and settings of one test do not reach the
// next.
struct Standing : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    // The pointer is dereferenced unchecked, so the name must be a table of the catalogue.
    static const schema::Table& table(const char* name)
    {
        return *schema::Catalogue::instance().table(name);
    }
    Standing()
    {
        schema::insertRow(s.year(), table("acmast"),
                          {{"accode", kHead}, {"groupcode", 50}, {"type", 2}, {"supergrp", 50},
                           {"mastergrp", 51}, {"hassubac", 1},
                           {"account", "SAVINGS DEPOSITS (TEST)"}});
        schema::insertRow(s.year(), table("acmast"),
                          {{"accode", kLoanHead}, {"groupcode", 101}, {"type", 2},
                           {"supergrp", 101}, {"hassubac", 1}, {"account", "JEWEL LOANS (TEST)"}});
        // Has another supergroup and no sub-accounts. It is here to be left out of the head box,
        // which the test of the older register checks.
        schema::insertRow(s.year(), table("acmast"),
                          {{"accode", 6999}, {"groupcode", 1}, {"type", 2}, {"supergrp", 1},
                           {"account", "STATIONERY (TEST)"}});
        // The blanks around the name are deliberate: the label is expected as "RAMA KRISHNA MAIN
        // ROAD", without them.
        schema::insertRow(s.year(), table("acmast"),
                          {{"accode", kRama}, {"groupcode", kHead}, {"type", 3},
                           {"account", "SB-12"}, {"name", " RAMA "}, {"pname", "KRISHNA"},
                           {"add1", "MAIN ROAD"}});
        // the counters of the keys exist (the first number of a company is told apart)
        NewID(s, "billmast");
        NewID(s, "stdinst");
        // Drops whatever the two NewID calls made the prompter show, so that a test sees only
        // messages of its own.
        fx.prompter.shown.clear();
    }
    // Can be called again within a test; the value stored last is the one that counts.
    void setting(const char* v)
    {
        storeSetting(s, kRegisterSetting, 'N', Value(Decimal::fromString(v)));
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& m : fx.prompter.shown)
            out.push_back(m.text);
        return out;
    }
    // What a clerk types for a whole instruction.
    static void fill(Standinst& w)
    {
        // The count and the unit are not touched, so a saved instruction carries their defaults, 1
        // and kMonth.
        w.cboHead->setValue(Value(kHead));
        // Set by hand so that the search for the number does not depend on the signal of the head
        // box.
        w.txtAcno->searchprefix = kHead;
        w.txtAcno->setText("SB-12");
        // Called directly in place of a real change of focus; the typed "SB-12" is resolved to
        // kRama here.
        w.txtAcno->lostFocus();
        w.txtText->setPlainText("TRANSFER 500 TO RD");
        w.txtFrom->setText("01/07/2026");
        w.txtTo->setText("");
    }
};

}  // namespace

TEST_F(Standing, TheSettingChoosesTheRegister)
{
    struct Case {
        const char* setting;  // nullptr: no row
        bool oldOpens, newOpens;
        Register button;
    };
    // A missing row behaves like 0. With 2 both registers open, and chosenRegister then answers
    // the newer one.
    for (Case c : {Case{nullptr, true, false, Register::Old}, {"0", true, false, Register::Old},
                   {"1", false, true, Register::New}, {"2", true, true, Register::New}}) {
        SCOPED_TRACE(c.setting ? c.setting : "no row");
        // Removes what the pass before stored, and makes sure that the nullptr case really has no
        // row.
        s.year().execute("DELETE FROM depoctrl WHERE id = ?", {kRegisterSetting});
        if (c.setting)
            setting(c.setting);
        EXPECT_EQ(openRefusal(s, Register::Old).has_value(), !c.oldOpens);
        EXPECT_EQ(openRefusal(s, Register::New).has_value(), !c.newOpens);
        EXPECT_EQ(chosenRegister(s), c.button);
    }
    setting("1");
    fx.prompter.shown.clear();
    // The refusal comes before the form is built, so the caller gets nullptr and one message.
    EXPECT_EQ(openStanding(s, Register::Old, Value()), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{kRunNew});
    setting("0");
    EXPECT_EQ(openStanding(s, Register::New, Value()), nullptr);
    // The messages were not cleared in between, so the list still begins with kRunNew and only its
    // last entry belongs to this call.
    EXPECT_EQ(messages().back(), kRunOld);
}

// Walks one new instruction through each refusal, saves it, reads the stored rows and opens it
// again by its key.
TEST_F(Standing, TheOlderRegisterChecksAndStoresAHeaderWithItsNarration)
{
    Standinst w(s, Register::Old, Value());
    w.show();
    // the heads of the instruction's supergroups, by name
    std::vector<std::string> heads;
    // Only the heads planted by this fixture carry "(TEST)"; other heads of the company are passed
    // over. The loan head was inserted second but comes first, which shows the sorting by name.
    for (const auto& c : w.cboHead->rows())
        if (c.display.find("(TEST)") != std::string::npos)
            heads.push_back(c.display);
    EXPECT_EQ(heads, (std::vector<std::string>{"JEWEL LOANS (TEST)", "SAVINGS DEPOSITS (TEST)"}));
    // The same button begins a record and, once in add mode, saves it.
    w.toolbar()->cmdAdd->click();
    ASSERT_TRUE(w.bar().addmode());
    EXPECT_EQ(w.cboUnit->value().toInt(), kMonth);  // before anything is typed
    EXPECT_EQ(w.txtCount->text(), "1.00");
    EXPECT_EQ(w.lblName->text(), "Name & Address ");

    // the checks in order, each keeping what was typed
    struct Step {
        std::function<void()> type;
        const char* message;
    };
    // Each step mends the fault named by the step before and leaves the next one, so the order of
    // the list is the order of the checks.
    std::vector<Step> steps = {
        {[] {}, kNoHead},
        {[&] { w.cboHead->setValue(Value(kHead)); }, kNoAccount},
        {[&] {
             w.txtAcno->searchprefix = kHead;
             w.txtAcno->setText("SB-12");
             w.txtAcno->lostFocus();
         },
         kNoText},
        {[&] {
             // The text is now good, and the count goes from its default 1 to 0 to bring up the
             // next refusal.
             w.txtText->setPlainText("TRANSFER 500 TO RD");
             w.txtCount->setText("0");
         },
         kNoCount},
        {[&] { w.txtCount->setText("3"); }, kNoStart},
        {[&] {
             // The end is one day before the start: 30/06/2026 against 01/07/2026.
             w.txtFrom->setText("01/07/2026");
             w.txtTo->setText("30/06/2026");
         },
         kEndBeforeStart},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.message);
        st.type();
        // Cleared before the click, so the comparison below also proves that a single check
        // answered.
        fx.prompter.shown.clear();
        w.toolbar()->cmdAdd->click();
        // An assertion that ends the test on failure, because the next line reads the first
        // message.
        ASSERT_EQ(messages(), std::vector<std::string>{st.message});
        EXPECT_EQ(fx.prompter.shown[0].title, "Message..");
        EXPECT_TRUE(w.bar().addmode());
    }
    // The account was looked up three steps earlier, and the refusals since then have not
    // disturbed its label.
    EXPECT_EQ(w.lblName->text(), "RAMA KRISHNA MAIN ROAD");
    // a unit that is none of list 115 (the box offers only its items)
    auto& h0 = w.workspace().buffer("ebillmast");
    // Written straight to the buffer, past the box. The end date is emptied as well, so that it
    // cannot be the reason for the refusal.
    h0.set("noid", Value(int64_t(0)));
    h0.set("todt", Value(Date()));
    EXPECT_EQ(checkSave(w.workspace(), Register::Old)->message, kNoUnit);
    h0.set("noid", Value(kYear));
    EXPECT_FALSE(checkSave(w.workspace(), Register::Old));
    // Chosen through the box this time, so that box and buffer agree again before the save.
    w.cboUnit->setValue(Value(kMonth));
    w.txtTo->setText("");  // a blank last date is taken
    w.chkEndOfMonth->setChecked(true);
    fx.prompter.shown.clear();
    w.toolbar()->cmdAdd->click();
    ASSERT_TRUE(messages().empty()) << messages()[0];
    ASSERT_FALSE(w.bar().editmode());
    db::Cursor h = s.year().query("SELECT lp, source, achead, acno, fromdt, todt, roundof, noid, "
                                  "od, objid, dt, aclp FROM billmast");
    ASSERT_EQ(h.rowCount(), 1);
    // Converts the raw columns to the types of the table, which the date and decimal comparisons
    // below rely on.
    h = schema::typed(std::move(h), table("billmast"));
    EXPECT_EQ(h.at(0, "source").toInt(), kSource);
    EXPECT_EQ(h.at(0, "achead").toInt(), kHead);
    EXPECT_EQ(h.at(0, "acno").toInt(), kRama);
    EXPECT_EQ(h.at(0, "fromdt").toDate(), Date(2026, 7, 1));
    // A blank end date may be stored as null or as an empty date; both are accepted.
    EXPECT_TRUE(h.at(0, "todt").isNull() || h.at(0, "todt").toDate().isEmpty());
    // The interval is split over two columns: the typed 3 is in roundof as 3.00 and the unit in
    // noid.
    EXPECT_EQ(h.at(0, "roundof").toDecimal().toString(), "3.00");
    EXPECT_EQ(h.at(0, "noid").toInt(), kMonth);
    EXPECT_EQ(h.at(0, "objid").toInt(), 1);
    EXPECT_EQ(h.at(0, "aclp").toInt(), 1);
    const int64_t lp = h.at(0, "lp").toInt();
    EXPECT_EQ(s.year().scalar("SELECT naration FROM nar WHERE lp = ?", {lp}).toText(),
              "TRANSFER 500 TO RD");
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM voucher").toInt(), 0);  // posts nothing

    // opened on the header: its instruction with its text
    Standinst again(s, Register::Old, Value(lp));
    again.show();
    EXPECT_EQ(again.txtText->toPlainText(), "TRANSFER 500 TO RD");
    EXPECT_EQ(again.txtAcno->text(), "SB-12");
    // Nothing was typed in this form, so the label comes from the account that the constructor
    // loaded by its key.
    EXPECT_EQ(again.lblName->text(), "RAMA KRISHNA MAIN ROAD");
}

TEST_F(Standing, TheNewerRegisterStoresItsOwnRow)
{
    setting("1");
    // Built directly, without openStanding and its question whether the register may open.
    Standinst w(s, Register::New, Value());
    w.show();
    w.toolbar()->cmdAdd->click();
    fill(w);
    w.chkPause->setChecked(true);
    fx.prompter.shown.clear();
    w.toolbar()->cmdAdd->click();
    ASSERT_TRUE(messages().empty()) << messages()[0];
    // Here the text and the interval are columns of the one row, with no narration kept elsewhere.
    db::Cursor r = s.year().query("SELECT stdid, source, achead, acno, description, intno, "
                                  "intmonth, pause, endofmth, lp FROM stdinst");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.at(0, "source").toInt(), kSource);
    EXPECT_EQ(r.at(0, "acno").toInt(), kRama);
    EXPECT_EQ(r.at(0, "description").toText(), "TRANSFER 500 TO RD");
    EXPECT_EQ(r.at(0, "intno").toInt(), 1);
    EXPECT_EQ(r.at(0, "intmonth").toInt(), kMonth);
    EXPECT_EQ(r.at(0, "pause").toInt(), 1);
    // The end of month box was left alone and is stored as 0, not as null.
    EXPECT_EQ(r.at(0, "endofmth").toInt(), 0);
    EXPECT_EQ(r.at(0, "lp").toInt(), 0);
    // Saving in this register leaves the table of the older one empty.
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM billmast").toInt(), 0);
}

TEST_F(Standing, EditingKeepsTheAccountAndNeedsTheRights)
{
    Standinst w(s, Register::Old, Value());
    w.show();
    w.toolbar()->cmdAdd->click();
    fill(w);
    w.toolbar()->cmdAdd->click();
    ASSERT_FALSE(w.bar().editmode());
    // Kept now, since the narration is looked up by this key after the edit.
    const int64_t lp = w.bar().keyvalue().toInt();

    // without the rights: neither edit nor delete
    s.signIn({2, "CLERK", {false, false}});
    fx.prompter.shown.clear();
    w.toolbar()->cmdEdit->click();
    EXPECT_FALSE(w.bar().editmode());
    w.toolbar()->cmdDelete->click();
    // One message for each click, in the order of the clicks: first edit, then delete.
    EXPECT_EQ(messages(), (std::vector<std::string>{forms::kNoEditRight, forms::kNoDeleteRight}));
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM billmast").toInt(), 1);

    // The same open form is used on, so the rights are asked at the click and not when the form is
    // built.
    s.signIn(testkit::CompanyFixture::manager());
    w.toolbar()->cmdEdit->click();
    ASSERT_TRUE(w.bar().editmode());
    EXPECT_TRUE(w.txtAcno->isReadOnly());  // the account of a saved instruction stays
    EXPECT_EQ(w.txtAcno->focusPolicy(), Qt::NoFocus);
    w.txtText->setPlainText("TRANSFER 700 TO RD");
    w.txtTo->setText("31/03/2027");
    w.txtCount->setText("2");
    fx.prompter.shown.clear();
    // During an edit the Add button saves, just as it does for a new record.
    w.toolbar()->cmdAdd->click();
    ASSERT_TRUE(messages().empty()) << messages()[0];
    EXPECT_EQ(s.year().scalar("SELECT naration FROM nar WHERE lp = ?", {lp}).toText(),
              "TRANSFER 700 TO RD");
    // The narration was changed in place; a second row under the same key would make this 2.
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM nar").toInt(), 1);
    db::Cursor h = schema::typed(s.year().query("SELECT todt, roundof FROM billmast"),
                                 table("billmast"));
    EXPECT_EQ(h.at(0, "todt").toDate(), Date(2027, 3, 31));
    EXPECT_EQ(h.at(0, "roundof").toDecimal().toString(), "2.00");
}
