// An instrument is acted on once, whatever the dates of its rows: an action dated before the
// instrument's entry is refused, new or moved there by an edit, and a row of an earlier date
// that closed it keeps it from being realised or returned again.
#include "CollectionFixture.h"
#include "collection/ReturnEntry.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

enum class Act { Realise, Return };

struct ActionDates : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    void SetUp() override
    {
        makeCollectionBooks(s);
        instrument(s, 1, "OC-1", kOutward, "10000");  // entered on 01/06/2026
    }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
    int64_t rows() { return s.year().scalar("SELECT count(*) FROM cctrack").toInt(); }

    // A realisation saved on a voucher dated `dt`; the save's answer.
    bool realise(const Date& dt)
    {
        CcForm f(s);
        f.pick(kOutward, 1, dt);
        if (auto refused = f.cc.realise()) {
            button = *refused;
            return false;
        }
        return f.save();
    }
    // A return of the instrument dated `dt`; the save's answer.
    bool giveBack(const Date& dt)
    {
        forms::Workspace ws(s);
        ReturnEntry entry(ws, {1, 1, 0});
        forms::RecordToolbar bar(ws, entry.config, entry);
        entry.attach(bar);
        entry.Init(0);
        EXPECT_TRUE(bar.clickAdd());
        entry.eccreturn().set("dt", dt);
        entry.eccreturn().set("reason", "REFER TO DRAWER");
        return bar.clickAdd();
    }
    bool act(Act a, const Date& dt) { return a == Act::Realise ? realise(dt) : giveBack(dt); }
    std::string button;  // the Realisation button's refusal
};

const std::string kRefusedBeforeEntry =
    "The instrument OC-1 was entered on 01/06/2026: an action on it cannot be dated "
    "20/05/2026, before its entry. Nothing was saved.";

}  // namespace

TEST_F(ActionDates, AnActionDatedBeforeTheEntryIsRefused)
{
    const struct {
        Act act;
        const char* what;
    } cases[] = {{Act::Realise, "a realisation"}, {Act::Return, "a return"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        button.clear();
        fx.prompter.shown.clear();
        EXPECT_FALSE(act(c.act, Date(2026, 5, 20)));
        EXPECT_EQ(c.act == Act::Realise ? button : lastMessage(), kRefusedBeforeEntry);
        EXPECT_EQ(rows(), 1);  // the entry alone
        EXPECT_EQ(latestCode(s, 1), 0);
        EXPECT_EQ(pendingInstruments(s.year(), kOutward + 10).size(), 1u);
    }
    // on the entry's own date it goes through
    ASSERT_TRUE(realise(Date(2026, 6, 1))) << button << lastMessage();
    EXPECT_EQ(latestCode(s, 1), 7);
}

TEST_F(ActionDates, ARowOfAnEarlierDateThatClosedTheInstrumentStillCounts)
{
    // a realisation of 10,000 stored on a voucher dated 20/05, before the entry of 01/06: the
    // entry is the latest row by date, yet the instrument has been realised
    schema::insertRow(s.year(), *schema::Catalogue::instance().table("cctrack"),
                      {{"ccmastid", 1}, {"ccbaseid", 1}, {"dt", Date(2026, 5, 20)},
                       {"slno", 1}, {"lp", 77}, {"actionid", 7}, {"ccin", 1},
                       {"amt", money("10000")}, {"netamt", money("10000")}});
    EXPECT_TRUE(pendingInstruments(s.year(), kOutward + 10).empty());
    const std::string refused =
        "The instrument OC-1 is no longer pending: its latest action is REALISED. Nothing was "
        "saved.";
    const struct {
        Act act;
        const char* what;
    } cases[] = {{Act::Realise, "realised again"}, {Act::Return, "returned"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        button.clear();
        fx.prompter.shown.clear();
        EXPECT_FALSE(act(c.act, Date(2026, 6, 15)));
        EXPECT_EQ(c.act == Act::Realise ? button : lastMessage(), refused);
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(s.year().scalar("SELECT count(*) FROM voucher").toInt(), 0);
    }
}

TEST_F(ActionDates, AnEditThatMovesTheActionBeforeTheEntryIsRefused)
{
    // a realisation saved on 15/06, then its voucher's date moved to 20/05
    CcForm f(s);
    f.pick(kOutward, 1, Date(2026, 6, 15));
    ASSERT_EQ(f.cc.realise(), std::nullopt);
    ASSERT_TRUE(f.save()) << lastMessage();
    ASSERT_TRUE(f.form.clickEdit());
    f.form.ebillmast().set("dt", Date(2026, 5, 20));
    EXPECT_FALSE(f.save());
    EXPECT_EQ(lastMessage(), kRefusedBeforeEntry);
    EXPECT_EQ(s.year().scalar("SELECT dt FROM cctrack WHERE actionid = 7").toDate(),
              Date(2026, 6, 15));
    EXPECT_EQ(s.year().scalar("SELECT dt FROM billmast").toDate(), Date(2026, 6, 15));

    // a return saved on 15/06 of another instrument, then moved to 20/05
    instrument(s, 2, "OC-2", kOutward, "500");
    forms::Workspace ws(s);
    ReturnEntry entry(ws, {2, 2, 0});
    forms::RecordToolbar bar(ws, entry.config, entry);
    entry.attach(bar);
    entry.Init(0);
    ASSERT_TRUE(bar.clickAdd());
    entry.eccreturn().set("reason", "REFER TO DRAWER");
    ASSERT_TRUE(bar.clickAdd()) << lastMessage();
    ASSERT_TRUE(bar.clickEdit());
    entry.eccreturn().set("dt", Date(2026, 5, 20));
    EXPECT_FALSE(bar.clickAdd());
    EXPECT_EQ(lastMessage(),
              "The instrument OC-2 was entered on 01/06/2026: an action on it cannot be dated "
              "20/05/2026, before its entry. Nothing was saved.");
    EXPECT_EQ(s.year().scalar("SELECT dt FROM cctrack WHERE actionid = 8").toDate(),
              Date(2026, 6, 15));
}
