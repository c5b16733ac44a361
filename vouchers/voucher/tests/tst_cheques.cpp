/*
 * Checks cheque numbers against issued books and stop payments, first through the lookup alone,
 * then through the check that talks to the clerk, and last through the save of a voucher. The
 * fixture's books and stopped leaf are shared by all the tests, while the answers queued in the
 * prompter stand for the clerk's clicks.
 */
#include "VoucherFixture.h"
#include "settings/Settings.h"
#include "voucher/Cheques.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct Cheques : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    void SetUp() override
    {
        makeBooks(s);
        s.setGlobal("today", Date(2026, 6, 15));
        auto& y = s.year();
        const auto& cat = schema::Catalogue::instance();
        // SB-1 holds two books with a gap between them, 101 to 125 and 501 to 510; SB-2 has none.
        // Leaf 110 is stopped yet lies inside the first book.
        schema::insertRow(y, *cat.table("chkbk"),
                          {{"id", 1}, {"achead", kSavings}, {"acno", kSb1}, {"stchkno", 101},
                           {"edchkno", 125}});
        schema::insertRow(y, *cat.table("chkbk"),
                          {{"id", 2}, {"achead", kSavings}, {"acno", kSb1}, {"stchkno", 501},
                           {"edchkno", 510}});
        schema::insertRow(y, *cat.table("stpment"), {{"acno", kSb1}, {"chkno", 110}});
    }
    // Empties the prompter's list as it reads it, so each comparison sees just the messages since
    // the last call.
    std::vector<std::string> shown()
    {
        std::vector<std::string> out;
        for (const auto& m : fx.prompter.shown)
            out.push_back(m.text + " (" + m.title + ")");
        fx.prompter.shown.clear();
        return out;
    }
};

}  // namespace

TEST_F(Cheques, ALeafOfAnIssuedBookVerifies)
{
    const struct {
        int64_t acno, chkno;
        bool hasBook, inBook, stopped;
    } cases[] = {
        {kSb1, 101, true, true, false},  // the first leaf
        {kSb1, 125, true, true, false},  // the last leaf
        {kSb1, 126, true, false, false}, // one beyond
        {kSb1, 505, true, true, false},  // the second book
        {kSb1, 110, true, true, true},
        {kSb2, 101, false, false, false},
        {0, 101, false, false, false},   // a line without a sub-account
    };
    // The three flags are independent: 110 is in a book and stopped at once, while 126 has a book
    // but lies outside both ranges.
    for (const auto& c : cases) {
        ChequeState st = chequeState(s.year(), c.acno, c.chkno);
        EXPECT_EQ(st.hasBook, c.hasBook) << c.acno << "/" << c.chkno;
        EXPECT_EQ(st.inBook, c.inBook) << c.acno << "/" << c.chkno;
        EXPECT_EQ(st.stopped, c.stopped) << c.acno << "/" << c.chkno;
    }
    EXPECT_EQ(verifyCheque(s, kSb1, 125), ChequeVerdict::Accepted);
    EXPECT_TRUE(shown().empty());
}

TEST_F(Cheques, AStoppedChequeIsRefusedUnderSetting1742AndMayBeAcceptedWithout)
{
    storeSetting(s, kStopRefusedSetting, 'N', 1);
    EXPECT_EQ(verifyCheque(s, kSb1, 110), ChequeVerdict::Refused);
    EXPECT_EQ(shown(), std::vector<std::string>{"THIS CHEQUE NO IS STOPPED (Stop Payment)"});

    storeSetting(s, kStopRefusedSetting, 'N', 0);
    // With the setting at 0 a stopped cheque becomes a question, so the verdict is whatever the
    // clerk answers.
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_EQ(verifyCheque(s, kSb1, 110), ChequeVerdict::Accepted);
    // The buttons must be looked at before shown() is called, since that clears the list.
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].type, mb::YesNo | mb::IconQuestion | mb::Default2);
    EXPECT_EQ(shown(), std::vector<std::string>{
                           "THIS CHEQUE NO IS STOPPED,DO YOU WANT TO CONTINUE (Message..)"});
    fx.prompter.answers = {mb::ResultNo};
    EXPECT_EQ(verifyCheque(s, kSb1, 110), ChequeVerdict::Refused);
}

TEST_F(Cheques, NoBookOrNoNumberIsSaid)
{
    // An account without any book brings two messages, the notice and then the question; 126
    // below, on an account with books, brings the question alone.
    fx.prompter.answers = {mb::ResultNo};
    EXPECT_EQ(verifyCheque(s, kSb2, 101), ChequeVerdict::Refused);
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "CHEQUE BOOK NOT ISSUED TO THIS DEPOSIT HOLDER (Message..)",
                           "THIS CHEQUE NO NOT FOUND,DO YOU WANT TO CONTINUE (Message..)"}));
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_EQ(verifyCheque(s, kSb1, 126), ChequeVerdict::Accepted);
    EXPECT_EQ(shown(), std::vector<std::string>{
                           "THIS CHEQUE NO NOT FOUND,DO YOU WANT TO CONTINUE (Message..)"});
    EXPECT_EQ(verifyCheque(s, kSb1, 0), ChequeVerdict::NoNumber);
    // titled with the main window's caption
    EXPECT_EQ(shown(), std::vector<std::string>{
                           "PLEASE ENTER THE CHEQUE NO (TEST SOCIETY  01/04/2026 TO 31/03/2027)"});
}

TEST_F(Cheques, TheSaveRefusesAStoppedChequeAgain)
{
    storeSetting(s, kStopRefusedSetting, 'N', 1);
    Form f(s);
    f.start(2, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "500", "0");
    f.line(kCash, 0, "0", "500");
    // The number goes straight into the buffer without verifyCheque being called here, so the
    // refusal has to come from the save.
    f.lines().set(0, "chkno", 110);
    EXPECT_FALSE(f.save());
    EXPECT_EQ(fx.prompter.shown.back().text, "Line 1: THIS CHEQUE NO IS STOPPED (110).");
    EXPECT_TRUE(f.form.addmode());
    // 111 is a leaf of the same book that is not stopped; the voucher is still open and needs no
    // retyping.
    f.lines().set(0, "chkno", 111);
    EXPECT_TRUE(f.save()) << fx.prompter.shown.back().text;
}
