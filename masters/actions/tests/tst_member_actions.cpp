// The member master's actions: the linked-account update touching exactly the linked rows,
// the member sheet's data and its conditions, and the ledger opened through the registry.
#include "actions/MemberActions.h"

#include "report/Layout.h"
#include "report/SendPrn.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::actions;

namespace {

constexpr int64_t kMember = 20001, kOtherMember = 20002, kBoatHead = 9031;
constexpr int64_t kLinked = 20011, kOwnAddress = 20012, kBoat = 20013, kOthers = 20014,
                  kNoTwin = 20015;

// Remembers what was printed.
struct Recorder : report::ReportUi {
    // Previews and prints both add the layout's name here, so the size tells how many jobs were
    // sent by either way.
    std::vector<std::string> printed;
    void preview(const report::ReportJob& j) override { printed.push_back(j.layout.name); }
    bool print(const report::ReportJob& j, bool) override
    {
        printed.push_back(j.layout.name);
        return true;
    }
    void outputDialog(Session&, const report::ReportJob&,
                      const report::OutputDialogStart&) override
    {
    }
    void open(const std::filesystem::path&) override {}
};

// Each test starts with two members and five accounts, and with the first member loaded into the
// workspace as if his master were open.
struct Actions : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};

    void insert(const char* t, const schema::Row& r)
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table(t), r);
    }
    void account(int64_t code, int64_t mno, int expand, int64_t mastergrp, bool twin = true)
    {
        int64_t head = mastergrp == 31 ? kBoatHead : 8;  // accounts take their head's group
        // bmrno and caccode get known values because the tests check that the address update
        // leaves them alone.
        insert("acmast", {{"accode", code}, {"groupcode", head}, {"type", 3},
                          {"account", std::to_string(code)}, {"name", "OLD NAME"},
                          {"add", "OLD ROAD"}, {"bmrno", "B-1"}, {"caccode", "LF9"},
                          {"mno", mno}, {"expand", expand}, {"mastergrp", mastergrp}});
        if (twin)
            insert("kacmast", {{"id", code}, {"accode", code}, {"name", "OLD NAME"},
                               {"kname", Bytes{"\xa1"}}});
    }
    // Reads the database and not the edit buffers, so it shows what was really saved. The field
    // name goes through schema::ident because "add" is an SQL keyword. A missing row reads as an
    // empty text.
    std::string stored(const char* table, int64_t code, const char* field)
    {
        return s.year()
            .scalar(std::string("SELECT ") + schema::ident(field) + " FROM " + table
                        + " WHERE accode = ?",
                    {code})
            .toText();
    }
    void SetUp() override
    {
        insert("acmast", {{"accode", kBoatHead}, {"type", 2}, {"supergrp", 101},
                          {"mastergrp", 31}, {"account", "BOATS"}});
        account(kMember, 0, 0, 3);
        account(kOtherMember, 0, 0, 3);
        // Of the accounts from here on, only kLinked and kNoTwin meet the conditions for a link.
        // kOwnAddress fails by expand 1, kBoat by master group 31 and kOthers by belonging to the
        // other member.
        account(kLinked, kMember, 0, 51);
        account(kOwnAddress, kMember, 1, 51);
        account(kBoat, kMember, 0, 31);
        account(kOthers, kOtherMember, 0, 51);
        account(kNoTwin, kMember, 0, 101, false);
        // Loading comes after the inserts, since the buffers take the rows as stored at this
        // moment.
        ws.open("eacmast", "acmast").load(s.year(), {{"accode", kMember}});
        ws.open("ekacmast", "kacmast").load(s.year(), {{"accode", kMember}});
    }
};

}  // namespace

TEST_F(Actions, TheMembersAddressGoesToExactlyTheLinkedAccounts)
{
    EXPECT_EQ(linkedAccounts(s, kMember), (std::vector<int64_t>{kLinked, kNoTwin}));
    auto& e = ws.buffer("eacmast");
    e.set("name", Value("NEW NAME"));
    e.set("add", Value("NEW ROAD"));
    // Changed in the member's buffer so that the later checks can tell a field that is not copied
    // from one that did not change.
    e.set("bmrno", Value("B-2"));
    e.set("caccode", Value("LF1"));
    ws.buffer("ekacmast").set("kname", Value(Bytes{"\xb2\xb3"}));
    // Both linked accounts count, including the one without a Kannada twin.
    EXPECT_EQ(addressupdate(ws), 2);
    EXPECT_EQ(stored("acmast", kLinked, "name"), "OLD NAME");  // written only with the save
    {
        // The block ends the transaction before the stored values are compared.
        db::Transaction tx(s.year());
        writeAddressUpdate(ws, s.year());
        tx.commit();
    }
    EXPECT_EQ(stored("acmast", kLinked, "name"), "NEW NAME");
    EXPECT_EQ(stored("acmast", kLinked, "add"), "NEW ROAD");
    EXPECT_EQ(stored("acmast", kLinked, "bmrno"), "B-1");  // never copied
    EXPECT_EQ(stored("acmast", kLinked, "caccode"), "LF9");
    EXPECT_EQ(stored("kacmast", kLinked, "kname"), "\xb2\xb3");
    EXPECT_EQ(stored("acmast", kNoTwin, "name"), "NEW NAME");
    // The update must not create the twin that was missing, so there is no row to read.
    EXPECT_EQ(stored("kacmast", kNoTwin, "name"), "");
    // The member's own row is among them: his edits are in "eacmast", which this save does not
    // write.
    for (int64_t untouched : {kOwnAddress, kBoat, kOthers, kMember}) {
        EXPECT_EQ(stored("acmast", untouched, "name"), "OLD NAME") << untouched;
        EXPECT_EQ(stored("kacmast", untouched, "kname"), "\xa1") << untouched;
    }
    // a second save starts again from the stored rows
    e.set("name", Value("NEWER NAME"));
    // Again 2 and not 4, because the edit copies are emptied before they are filled.
    EXPECT_EQ(addressupdate(ws), 2);
    writeAddressUpdate(ws, s.year());
    EXPECT_EQ(stored("acmast", kLinked, "name"), "NEWER NAME");
}

TEST_F(Actions, MemberSheetDataAndItsConditions)
{
    // The relation the nominee below points to; the sheet must show its name, "SON", in place of
    // the id.
    insert("allmast", {{"id", 80001}, {"type", 2}, {"mastergrp", 129}, {"name", "SON"}});
    MemberSheet none = memberSheet(s, kMember);
    ASSERT_EQ(none.sharemastrepo.rowCount(), 1);
    EXPECT_EQ(none.sharemastrepo.at(0, "kname").toBytes().data, "\xa1");
    // The member has no occupation, and the query turns the missing name into an empty text.
    EXPECT_EQ(none.sharemastrepo.at(0, "ocuption").toText(), "");
    ASSERT_EQ(none.NomineeName.rowCount(), 1);  // one empty row
    EXPECT_EQ(none.NomineeName.at(0, "name").toText(), "");
    insert("nominee", {{"accode", kMember}, {"name", "RAVI"}, {"relationid", 80001}});
    MemberSheet one = memberSheet(s, kMember);
    ASSERT_EQ(one.NomineeName.rowCount(), 1);
    EXPECT_EQ(one.NomineeName.at(0, "relation").toText(), "SON");
    // An account without a kacmast row gives no sheet row at all.
    EXPECT_TRUE(memberSheet(s, kNoTwin).sharemastrepo.empty());

    Recorder ui;
    // The report code now holds a pointer to this local object, so it is reset at the end of the
    // test, before the object is destroyed.
    report::setReportUi(&ui);
    s.setApplicationFolders({std::filesystem::path(VEMORA_SOURCE_DIR) / "reports"});
    s.resetSearchPath();
    // Group 3 is allowed, so this refusal comes from the setting alone; two lines on the setting
    // is 1 and only group 1501 stands in the way.
    EXPECT_FALSE(printMemberSheet(s, kMember, 3));  // setting 1773 is 0
    storeSetting(s, kMemberSheetSetting, 'N', Value(1));
    EXPECT_FALSE(printMemberSheet(s, kMember, 1501));
    EXPECT_TRUE(ui.printed.empty());
    EXPECT_TRUE(printMemberSheet(s, kMember, 4));
    // printMemberSheet leaves this global set in the session after printing.
    EXPECT_EQ(s.integer("towhere"), 2);
    EXPECT_EQ(ui.printed.size(), 1u);
    report::setReportUi(nullptr);
}

TEST_F(Actions, LedgerOpensThroughTheRegistryUnlessAdding)
{
    ui::ScreenRegistry screens;
    // No screen is registered yet, so there is no window to show and the answer is false.
    EXPECT_FALSE(openLedger(s, screens, nullptr, 8, kMember, false));
    std::vector<Value> args;
    screens.add("subledger", [&](Session&, QWidget* p, const std::vector<Value>& a) -> QWidget* {
        args = a;
        return new QWidget(p);
    });
    EXPECT_FALSE(openLedger(s, screens, nullptr, 8, kMember, true));
    // Still empty, so adding is refused before the registry is asked.
    EXPECT_TRUE(args.empty());
    // Owns the window opened below, which is deleted with it when the test ends.
    QWidget parent;
    EXPECT_TRUE(openLedger(s, screens, &parent, 8, kMember, false));
    ASSERT_EQ(args.size(), 2u);
    // The head comes first and the member second; a ledger screen has to read them in this order.
    EXPECT_EQ(args[0].toInt(), 8);
    EXPECT_EQ(args[1].toInt(), kMember);
}
