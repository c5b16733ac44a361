/*
 * Tests the return of an instrument: the dialog's checks, the cctrack rows a return writes, and
 * their removal when it is deleted. The helper Return drives the dialog through its toolbar as a
 * clerk would, and the tests compare the stored rows and the messages shown. A return is accepted
 * while the instrument is pending, and its rows carry the returnid of the ccreturn record, by
 * which they can be told from the entry and voucher rows.
 */
#include "CollectionFixture.h"
#include "collection/ReturnEntry.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

// The return dialog's toolbar over its own workspace, opened for an instrument.
struct Return {
    // The toolbar is built on the entry's config, so the entry has to exist first, and it is
    // attached before Init(0) opens the dialog. Members are destroyed in reverse order, so the
    // toolbar goes before the entry and the workspace it refers to.
    Return(Session& s, const ActionIds& ids) : ws(s), entry(ws, ids)
    {
        bar = std::make_unique<forms::RecordToolbar>(ws, entry.config, entry);
        entry.attach(*bar);
        entry.Init(0);
    }
    forms::Workspace ws;
    ReturnEntry entry;
    std::unique_ptr<forms::RecordToolbar> bar;
    // One button both starts and saves: the first clickAdd() opens a blank entry and the second
    // tries to store it, so the result tells whether the save went through.
    bool add(const char* reason)
    {
        EXPECT_TRUE(bar->clickAdd());
        entry.eccreturn().set("reason", reason);
        return bar->clickAdd();
    }
};

struct Returns : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    void SetUp() override { makeCollectionBooks(s); }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
    // Lists the instrument's rows in order of date and serial as action:ccin,ccout, with r added
    // where the row belongs to a return.
    std::string codes(int64_t id)
    {
        auto c = s.year().query("SELECT actionid, ccin, ccout, returnid FROM cctrack WHERE "
                                "ccmastid = ? ORDER BY dt, slno",
                                {id});
        std::string out;
        for (const auto& r : c.rows())
            out += fmt::format("{}:{},{}{} ", r[0].toInt(), r[1].toInt(), r[2].toInt(),
                               r[3].toInt() ? " r" : "");
        return out;
    }
};

}  // namespace

TEST_F(Returns, AnOwnBranchInstrumentReturnedIsClosedAndDeletingTheReturnReopensIt)
{
    instrument(s, 5, "OB-1", kOwnBranch, "1000");
    Return r(s, {5, 5, 0});
    ASSERT_TRUE(r.bar->clickAdd());
    EXPECT_EQ(r.entry.eccreturn().get("dt").toDate(), Date(2026, 6, 15));  // the working date
    EXPECT_FALSE(r.bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text, kReturnReasonBlank);
    EXPECT_EQ(fx.prompter.shown.back().title, "Message...");
    r.entry.eccreturn().set("dt", Date());
    r.entry.eccreturn().set("reason", "REFER TO DRAWER");
    EXPECT_FALSE(r.bar->clickAdd());
    EXPECT_EQ(fx.prompter.shown.back().text, kReturnDateBlank);
    EXPECT_EQ(fx.prompter.shown.back().title, "message...");
    r.entry.eccreturn().set("dt", Date(2026, 6, 15));
    ASSERT_TRUE(r.bar->clickAdd()) << lastMessage();

    // The return adds its 2 row after the entry row. Deleting the return takes that row away
    // again, so 0 becomes the latest action and the instrument is pending once more.
    EXPECT_EQ(codes(5), "0:0,0 2:0,1 r ");
    EXPECT_EQ(latestCode(s, 5), 2);
    int64_t returnid = r.entry.eccreturn().get("returnid").toInt();
    EXPECT_NE(returnid, 0);
    EXPECT_EQ(s.year().scalar("SELECT ccmastid FROM ccreturn").toInt(), 5);
    EXPECT_EQ(s.year().scalar("SELECT retreasn FROM cctrack WHERE returnid = ?", {returnid})
                  .toText(),
              "REFER TO DRAWER");

    fx.prompter.answers = {mb::ResultYes};
    ASSERT_TRUE(r.entry.clickDelete()) << lastMessage();
    EXPECT_EQ(codes(5), "0:0,0 ");
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM ccreturn").toInt(), 0);
}

TEST_F(Returns, AChildReturnedFromCollectionGoesBackToTheSender)
{
    instrument(s, 10, "IC-1", kInward, "5000");
    instrument(s, 11, "OC-9", kOutward, "5000", 10, 10);
    Return r(s, {11, 10, 10});
    ASSERT_TRUE(r.add("INSUFFICIENT FUNDS")) << lastMessage();
    // The child gets 8. The parent gets the same 8 without ccin, then 6 with ccout 1; as the later
    // serial, 6 is its latest action and is neither pending nor closed.
    EXPECT_EQ(codes(11), "0:0,0 8:1,0 r ");
    EXPECT_EQ(codes(10), "0:0,0 8:0,0 r 6:0,1 r ");
    EXPECT_FALSE(isPending(latestCode(s, 10)));
    EXPECT_FALSE(isClosed(latestCode(s, 10)));
}

TEST_F(Returns, OnlyAPendingInstrumentCanBeReturned)
{
    instrument(s, 1, "OC-1", kOutward, "100");
    CcForm f(s);
    f.pick(kOutward, 1);
    ASSERT_EQ(f.cc.realise(), std::nullopt);
    ASSERT_TRUE(f.save()) << lastMessage();

    Return r(s, {1, 1, 0});
    EXPECT_FALSE(r.add("LATE"));
    EXPECT_EQ(lastMessage(), "The instrument OC-1 is no longer pending: its latest action is "
                             "REALISED. Nothing was saved.");
    EXPECT_TRUE(r.bar->addmode());
    EXPECT_TRUE(r.entry.rows().empty());  // nothing half-written is kept for a second try
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM ccreturn").toInt(), 0);
    EXPECT_EQ(codes(1), "0:0,0 7:1,0 ");
}

TEST_F(Returns, DeletingAReturnNeedsTheRight)
{
    instrument(s, 1, "OC-1", kOutward, "100");
    Return r(s, {1, 1, 0});
    ASSERT_TRUE(r.add("STOPPED")) << lastMessage();
    User clerk{2, "CLERK", {}};
    clerk.rights.allowDelete = false;
    // The clerk signs in after the return was stored and its toolbar built, so the refusal depends
    // on who is signed in at the moment of deletion.
    s.signIn(clerk);
    EXPECT_FALSE(r.entry.clickDelete());
    EXPECT_EQ(lastMessage(), kNoDeletePermission);
    EXPECT_EQ(fx.prompter.shown.back().title, kDeleteTitle);
    EXPECT_EQ(codes(1), "0:0,0 8:1,0 r ");
}
