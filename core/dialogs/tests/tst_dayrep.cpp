// The report launcher: the runs of Show and Print, the values a run publishes, and the
// programs it runs only through the screen registry.
#include "dialogs/DayRep.h"

#include "VoucherData.h"
#include "controls/Declared.h"

#include <gtest/gtest.h>

namespace vemora::dialogs {
namespace {

// VoucherData supplies the company, the session and the vouchers; the registry is a member so that
// it outlives the dialogs built on it in each test.
struct DayRepTest : test::VoucherData, ::testing::Test {
    ui::ScreenRegistry screens;

    // The catalogue lives in the application database, not in the year's database that holds the
    // vouchers.
    void catalogue(const char* code, const char* title, const char* layout, const char* program)
    {
        schema::insertRow(s.app(), test::tableOf("rsource"),
                          {{"repcode", code}, {"rtitle", title}, {"rpname", layout},
                           {"prgname", program}});
    }
    // Text codes such as DAYFEE need a repcode column that is not numeric; the test that inserts
    // them skips itself otherwise.
    static bool textCodes()
    {
        return test::tableOf("rsource").field("repcode")->type != schema::Type::N;
    }
    // May covers vouchers 9001 to 9004 and leaves out 9005, dated 1 July.
    void period(DayRep& d)
    {
        d.fromDate->setDate(Date(2026, 5, 1));
        d.toDate->setDate(Date(2026, 5, 31));
    }
};

TEST_F(DayRepTest, ShowRunsTheVoucherListOverThePeriod)
{
    // Starts from 4 so that the 1 expected after Show can only come from the run.
    s.setGlobal("dtowhere", Value(4));
    DayRep d(s, screens, Value("VOUCHER"));
    period(d);
    d.cmdShow->click();
    EXPECT_EQ(s.integer("towhere"), 1);
    EXPECT_EQ(s.integer("dtowhere"), 1);
    EXPECT_EQ(s.mfdt(), Date(2026, 5, 1));
    EXPECT_EQ(s.mtdt(), Date(2026, 5, 31));
    // Four rows mean that the memo 9003 and the held 9004 are included, so the list ran without a
    // receipt or payment kind.
    EXPECT_EQ(d.stpoint().rowCount(), 4);
    EXPECT_EQ(s.text("drtitle"), "");  // no catalogue row: empty title and layout
}

TEST_F(DayRepTest, PrintCancelledInSendToRunsNothing)
{
    s.setGlobal("dtowhere", Value(1));
    DayRep d(s, screens, Value("VOUCHER"));
    period(d);
    // Replaces the "SEND TO" question; 0 is its cancel result.
    d.askTarget = [] { return 0; };
    d.cmdPrint->click();
    EXPECT_EQ(s.integer("dtowhere"), 1);
    EXPECT_EQ(d.stpoint().rowCount(), 0);

    // The same dialog prints after a cancel, and the answer 3 now reaches `dtowhere`.
    d.askTarget = [] { return 3; };
    d.cmdPrint->click();
    EXPECT_EQ(s.integer("dtowhere"), 3);
    EXPECT_EQ(d.stpoint().rowCount(), 4);
}

TEST_F(DayRepTest, BlankDateStopsTheRun)
{
    DayRep d(s, screens, Value("VOUCHER"));
    d.fromDate->setDate(Date());
    d.cmdShow->click();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kBlankDates);
    EXPECT_EQ(fx.prompter.shown[0].title, "Message..");
    EXPECT_EQ(d.stpoint().rowCount(), 0);
}

TEST_F(DayRepTest, NamedProgramRunsThroughTheRegistryWithItsFilter)
{
    if (!textCodes())
        GTEST_SKIP() << "the report catalogue's repcode is declared as a number";
    catalogue("DAYFEE", "DAY FEES", "dayfee", "feelist");
    catalogue("PENDFEE", "PENDING FEES", "pendfee", "nosuchprogram");
    std::vector<Value> received;
    screens.add("feelist", [&](Session&, QWidget*, const std::vector<Value>& a) -> QWidget* {
        received = a;
        // A program that opens no window returns null; the check of the prompter below shows that
        // this is not reported as an unknown program.
        return nullptr;
    });
    DayRep d(s, screens, Value("DAYFEE"), Value(5001));
    period(d);
    d.cmdShow->click();
    ReportContext c = contextFromArgs(received);
    EXPECT_EQ(c.drcode.toInt(), 5001);
    // The inserted catalogue row holds no bill types, so 12 and 13 must come from the launcher's
    // handling of the code.
    EXPECT_EQ(c.dcondi.billtypes, (std::vector<int64_t>{12, 13}));
    EXPECT_EQ(c.dcondi.from, Date(2026, 5, 1));
    EXPECT_EQ(c.dcondi.to, Date(2026, 5, 31));
    EXPECT_EQ(s.text("drtitle"), "DAY FEES");
    EXPECT_EQ(s.text("drepname"), "dayfee");
    EXPECT_TRUE(fx.prompter.shown.empty());

    // This code has a row, but its program was never registered. One message is expected in total,
    // because the first run showed none.
    DayRep p(s, screens, Value("PENDFEE"));
    period(p);
    p.cmdShow->click();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, unknownProgram("nosuchprogram"));
}

TEST_F(DayRepTest, CashBookAsksForTheAccount)
{
    // Plays the account chooser and answers 5001. The dialog asks while it is being constructed,
    // so the screen must be registered first.
    screens.add("replist", [](Session& ses, QWidget* p, const std::vector<Value>&) -> QWidget* {
        auto* f = new widgets::OurForm(ses, p);
        f->rtvalue = Value(5001);
        // Queued so that the form is accepted from the event loop, after this function has handed
        // it back.
        QMetaObject::invokeMethod(f, [f] { f->accept(); }, Qt::QueuedConnection);
        return f;
    });
    DayRep d(s, screens, Value("CASHBOOK"));
    EXPECT_EQ(d.para1.toInt(), 5001);
    // The title is the name of the chosen account, not a catalogue title.
    EXPECT_EQ(d.row.title, "SAVINGS");
    period(d);
    d.cmdShow->click();  // runs no program
    EXPECT_EQ(s.text("drtitle"), "SAVINGS");
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST(ReportArgs, RoundTrip)
{
    // The bill types come last in the arguments and can vary in number, so a shifted position
    // would show in the dates or the types.
    ReportContext c{Value(7), {{15}, Date(2026, 4, 1), Date(2026, 4, 30)}};
    ReportContext back = contextFromArgs(programArgs(c));
    EXPECT_EQ(back.drcode.toInt(), 7);
    EXPECT_EQ(back.dcondi.billtypes, (std::vector<int64_t>{15}));
    EXPECT_EQ(back.dcondi.to, Date(2026, 4, 30));
}

}  // namespace
}  // namespace vemora::dialogs
