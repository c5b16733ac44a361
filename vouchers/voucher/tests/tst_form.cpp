/*
 * Types vouchers into the form as a clerk would and checks both the form's buffers and the rows
 * stored in the year's tables. The buttons depend on the mode: Add starts a voucher and, pressed
 * again, saves it, while Edit opens one and, pressed again, reverts it. A refused save leaves the
 * voucher open, so many tests correct one field and save again. Messages and answers pass through
 * the scripted prompter, and an answer has to be queued before the click that asks for it.
 */
#include "VoucherFixture.h"

#include "balances/Balances.h"
#include "settings/Settings.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct Vouchers : ::testing::Test {
    // Must stay above `s`, which is bound to this fixture's session: members are initialised in
    // the order they are declared.
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    Vouchers()
    {
        makeBooks(s);
        // A fixed today keeps the default date of new vouchers the same on whatever day the tests
        // run.
        s.setGlobal("today", Date(2026, 6, 15));
    }
    const std::vector<ScriptedPrompter::Shown>& shown() { return fx.prompter.shown; }
    // The tests here do not clear the list, so after a step that shows nothing this still returns
    // the message of an earlier step. It is empty before the first message, which lets it be
    // streamed into any assertion.
    std::string lastMessage() { return shown().empty() ? "" : shown().back().text; }
    // Reads the first cell as an integer, so it serves for single columns such as `vcno` as well
    // as for counts.
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
    // A receipt of 500 into SB-1: cash debit, savings credit.
    int64_t receipt(Form& f, const Date& dt, const char* amount = "500.00")
    {
        // The form must be in browse mode here, since Add on an open voucher would save it instead
        // of starting another.
        f.start(1, dt);
        // Savings becomes row 0 and cash row 1; tests that edit the receipt later address the
        // lines by these indexes.
        f.line(kSavings, kSb1, "0", amount);
        f.line(kCash, 0, amount, "0");
        EXPECT_TRUE(f.save()) << lastMessage();
        return f.lp();
    }
};

}  // namespace

TEST_F(Vouchers, AReceiptIsSavedWholeAndReopenedExactly)
{
    Form f(s);
    f.start(1, Date(2026, 6, 15));
    EXPECT_FALSE(f.form.billTypeShown());  // the receipt kind has one bill type
    EXPECT_EQ(f.header().get("billtype").toInt(), 11);
    f.line(kSavings, kSb1, "0", "450.00");
    f.line(kLoanInterest, 0, "0", "50.25");
    // The interest is booked to its own head, while the sub-head and account tell which loan it
    // belongs to. They are read back below as `achead` and `acno` beside `accode` 606.
    setSubHead(s, f.lines(), 1, kLoans);
    setAccount(s, f.lines(), 1, kLoan1);
    // The cash debit covers both credits: 450.00 + 50.25 = 500.25.
    f.line(kCash, 0, "500.25", "0");
    f.lines().set(0, "remarks", "DEPOSIT");
    f.form.enar().set("naration", "BEING CASH RECEIVED");
    f.form.enar().set("enaration", "nagadu");
    f.form.ebilladd().set("pname", "CANARA BANK");
    f.header().set("partybill", "123456");
    ASSERT_TRUE(f.save()) << lastMessage();
    int64_t lp = f.lp();
    // makeBooks sets the BILLMAST counter to 5001, and the first voucher takes that value as its
    // `lp`.
    EXPECT_EQ(lp, 5001);
    EXPECT_EQ(f.form.shownNumber(), "1");
    EXPECT_EQ(f.bar->mode(), forms::Mode::Browse);

    // A second form loads the voucher by its `lp`, so the checks below see what was stored and not
    // what the first form still holds in its buffers.
    Form again(s);
    again.form.Init(Value(lp));
    auto& h = again.header();
    ASSERT_EQ(h.get("lp").toInt(), lp);
    EXPECT_EQ(h.get("dt").toDate(), Date(2026, 6, 15));
    EXPECT_EQ(h.get("vctype").toInt(), 1);
    EXPECT_EQ(h.get("billtype").toInt(), 11);
    EXPECT_EQ(h.get("noid").toInt(), 11);
    EXPECT_EQ(h.get("vcno").toInt(), 1);
    EXPECT_EQ(h.get("source").toInt(), 100);
    EXPECT_EQ(h.get("elink").toInt(), 0);
    EXPECT_EQ(h.get("totdebit").toDecimal(), money("500.25"));
    EXPECT_EQ(h.get("totcredit").toDecimal(), money("500.25"));
    EXPECT_EQ(h.get("userid").toInt(), 1);
    EXPECT_EQ(h.get("aclp").toInt(), 1);
    EXPECT_EQ(h.get("location").toInt(), 25);
    EXPECT_EQ(h.get("partybill").toText(), "123456");
    EXPECT_EQ(again.form.VMASTERGRP, 1);
    auto& l = again.lines();
    ASSERT_EQ(l.rowCount(), 3);  // the empty row was not stored
    // The header's date, number, kind and branch are repeated on each line, and the ids run from 1
    // in the order of typing.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(l.get(r, "id").toInt(), r + 1);
        EXPECT_EQ(l.get(r, "dt").toDate(), Date(2026, 6, 15));
        EXPECT_EQ(l.get(r, "no").toText(), h.get("no").toText());
        EXPECT_EQ(l.get(r, "vctype").toInt(), 1);
        EXPECT_EQ(l.get(r, "location").toInt(), 25);
    }
    EXPECT_EQ(l.get(0, "remarks").toText(), "DEPOSIT");
    EXPECT_EQ(l.get(0, "cprefix").toText(), "TO");
    EXPECT_EQ(l.get(1, "accode").toInt(), kLoanInterest);
    EXPECT_EQ(l.get(1, "achead").toInt(), kLoans);
    EXPECT_EQ(l.get(1, "acno").toInt(), kLoan1);
    EXPECT_EQ(l.get(1, "cr").toDecimal(), money("50.25"));
    EXPECT_EQ(l.get(2, "dr").toDecimal(), money("500.25"));
    EXPECT_EQ(l.get(2, "cprefix").toText(), "BY");
    // each line's particular is the other side's head, as the ledgers show it
    auto contras = s.year().query("SELECT desccode FROM voucher WHERE lp = ? ORDER BY id", {lp});
    ASSERT_EQ(contras.rowCount(), 3);
    EXPECT_EQ(contras.at(0, 0).toInt(), kCash);
    EXPECT_EQ(contras.at(1, 0).toInt(), kCash);
    // The cash line faces two heads and can show one: savings, which is both the first line and
    // the larger amount.
    EXPECT_EQ(contras.at(2, 0).toInt(), kSavings);
    EXPECT_EQ(again.form.enar().get("naration").toText(), "BEING CASH RECEIVED");
    EXPECT_EQ(again.form.enar().get("enaration").toText(), "nagadu");
    EXPECT_EQ(again.form.ebilladd().get("pname").toText(), "CANARA BANK");
    EXPECT_EQ(count("SELECT vcno FROM nomast WHERE noid = 11"), 1);
    // the balance rows follow the lines: a head row each, a sub-account row for two
    EXPECT_EQ(count("SELECT count(*) FROM mwise WHERE lp = ?", {lp}), 5);
}

TEST_F(Vouchers, AReceiptThatDoesNotBalanceIsRefusedAMemoIsSaved)
{
    Form f(s);
    f.start(1, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "0", "1200.00");
    f.line(kCash, 0, "200.00", "0");
    // The difference is 1200.00 - 200.00 = 1000.00. Nothing is stored, and the form stays in add
    // mode with the lines as typed.
    EXPECT_FALSE(f.save());
    EXPECT_TRUE(f.bar->addmode());
    EXPECT_EQ(lastMessage(), "The debits (200.00) and the credits (1,200.00) of the voucher "
                             "differ by 1,000.00: they must agree.");
    EXPECT_EQ(count("SELECT count(*) FROM billmast"), 0);

    // Setting this to true lets an unbalanced voucher through: the same lines that were just
    // refused are now saved.
    f.form.validatedrcr = true;  // as the memo and item bill screens
    EXPECT_TRUE(f.save()) << lastMessage();
    EXPECT_EQ(count("SELECT count(*) FROM billmast"), 1);
}

TEST_F(Vouchers, AnEmptyNumberIsTheHighestOfTheYearPlusOne)
{
    const auto& billmast = *schema::Catalogue::instance().table("billmast");
    // Puts a bare header into `billmast` without going through the form. The small `lp` values
    // keep clear of the counter, which starts at 5001.
    auto stored = [&](int64_t lp, const Date& dt, int64_t vcno) {
        schema::insertRow(s.year(), billmast,
                          {{"lp", lp}, {"dt", dt}, {"vctype", 1}, {"billtype", 11},
                           {"noid", 11}, {"vcno", vcno}, {"source", 151}});
    };
    // The books run from 01/04/2026 to 31/03/2027, so the other two dates miss the year by one day
    // on either side. The next number is 41 + 1 = 42; counting the strays would give 100.
    stored(101, Date(2026, 5, 1), 41);
    stored(102, Date(2026, 3, 31), 99);  // the year before
    stored(103, Date(2027, 4, 1), 98);   // the year after
    Form f(s);
    receipt(f, Date(2026, 6, 15));
    EXPECT_EQ(f.header().get("vcno").toInt(), 42);
    // The number text is 30 characters wide: 15 for the prefix, blank in this series, then the
    // number set right in another 15, so 42 follows 13 more blanks. The lines carry the same text.
    EXPECT_EQ(f.header().get("no").toText(), fmt::format("{:15}{:>15}", "", 42));
    EXPECT_EQ(f.lines().get(0, "no").toText(), f.header().get("no").toText());
    EXPECT_EQ(count("SELECT vcno FROM nomast WHERE noid = 11"), 42);

    // a typed number is kept; one in use is refused
    f.start(1, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "0", "1.00");
    f.line(kCash, 0, "1.00", "0");
    f.form.number = "41";
    EXPECT_FALSE(f.save());
    EXPECT_EQ(lastMessage(), kNumberTaken);
    EXPECT_EQ(f.header().get("vcno").toInt(), 0);  // nothing of the refused save stays
    // A typed number only has to be free; 7 is accepted although the series has already reached
    // 42.
    f.form.number = "7";
    ASSERT_TRUE(f.save()) << lastMessage();
    EXPECT_EQ(f.header().get("vcno").toInt(), 7);

    // an edited voucher keeps its number
    int64_t lp = f.lp();
    ASSERT_TRUE(f.form.clickEdit());
    f.lines().set(0, "remarks", "EDITED");
    ASSERT_TRUE(f.save()) << lastMessage();
    // Saving an edit must not number the voucher again, or 7 would turn into the next free number
    // of the series.
    EXPECT_EQ(count("SELECT vcno FROM billmast WHERE lp = ?", {lp}), 7);
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ? AND remarks = 'EDITED'", {lp}), 1);
}

TEST_F(Vouchers, HoldDownStoresSevenAndPostsNothingUntilReleased)
{
    Form f(s);
    f.start(1, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "0", "300.00");
    f.line(kCash, 0, "300.00", "0");
    f.form.hold = true;
    ASSERT_TRUE(f.save()) << lastMessage();
    int64_t lp = f.lp();
    // A held voucher is marked with 7 on its header and on both lines, and it has no rows in
    // `mwise`, so it does not count in the balances.
    EXPECT_EQ(count("SELECT elink FROM billmast WHERE lp = ?", {lp}), 7);
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ? AND elink = 7", {lp}), 2);
    EXPECT_EQ(count("SELECT count(*) FROM mwise WHERE lp = ?", {lp}), 0);
    EXPECT_TRUE(f.form.hold);  // reopened as held

    // Release is an ordinary edit: clearing the flag and saving puts 0 on header and lines and
    // posts the balances.
    ASSERT_TRUE(f.form.clickEdit());
    f.form.hold = false;
    ASSERT_TRUE(f.save()) << lastMessage();
    EXPECT_EQ(count("SELECT elink FROM billmast WHERE lp = ?", {lp}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ? AND elink = 0", {lp}), 2);
    // Three rows: the savings head, the cash head and the account SB-1.
    EXPECT_EQ(count("SELECT count(*) FROM mwise WHERE lp = ?", {lp}), 3);
    EXPECT_EQ(balances::clsubbal(s, kSb1, Date(2026, 6, 15)), money("300.00"));
}

TEST_F(Vouchers, AFillersLineWithoutDateOrBranchTakesTheHeaders)
{
    Form f(s);
    f.start(7, Date(2026, 7, 1));
    f.header().set("subbranch", 55);
    auto& l = f.lines();
    // as a filler writes it: codes, texts and an amount, nothing of the header
    int row = l.rowCount() - 1;
    // The fields are set directly, without setHead or setAmount, so whatever those would fill in
    // is absent and the save has to complete the line.
    l.set(row, "accode", kSalaries);
    l.set(row, "dr", money("75.00"));
    l.set(row, "pt", 1);
    row = l.appendBlank();
    l.set(row, "accode", kCash);
    l.set(row, "cr", money("75.00"));
    l.set(row, "dt", Date(2026, 7, 1));
    l.set(row, "location", 55);  // a line's own branch stays
    ASSERT_TRUE(f.save()) << lastMessage();
    auto c = s.year().query("SELECT dt, location, subbranch, vctype FROM voucher WHERE lp = ? "
                            "ORDER BY id",
                            {f.lp()});
    ASSERT_EQ(c.rowCount(), 2);
    EXPECT_EQ(c.at(0, 0).toText(), "2026-07-01");
    // The line without a branch takes the header's `location` 25, not its `subbranch` 55, which is
    // stored in a column of its own. The second line keeps the 55 it was given.
    EXPECT_EQ(c.at(0, 1).toInt(), 25);
    EXPECT_EQ(c.at(0, 2).toInt(), 55);
    EXPECT_EQ(c.at(0, 3).toInt(), 7);
    EXPECT_EQ(c.at(1, 1).toInt(), 55);

    // moving the voucher's date moves its lines
    ASSERT_TRUE(f.form.clickEdit());
    // The header's date wins on every save, also for the second line, which was given a date of
    // its own when it was typed.
    f.header().set("dt", Date(2026, 7, 3));
    ASSERT_TRUE(f.save()) << lastMessage();
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ? AND dt = '2026-07-03'", {f.lp()}),
              2);
}

TEST_F(Vouchers, TheLockDateRefusesNewEditedAndMovedVouchers)
{
    Form early(s);
    // These two are saved while no lock is set, one on each side of the later lock date, to be
    // reopened below.
    int64_t before = receipt(early, Date(2026, 6, 9));
    int64_t after = receipt(early, Date(2026, 6, 20));
    // Set before `f` is built, because a screen reads its settings when it opens.
    s.setGlobal("daddlockdt", Date(2026, 6, 10));
    const std::string locked = "Entry Restricted for dt lesser than or equal to 10/06/2026";

    Form f(s);
    // The lock date itself is still locked: the 10th is refused and the 11th goes through.
    f.start(1, Date(2026, 6, 10));
    f.line(kSavings, kSb1, "0", "5.00");
    f.line(kCash, 0, "5.00", "0");
    EXPECT_FALSE(f.save());
    EXPECT_EQ(lastMessage(), locked);
    EXPECT_TRUE(f.bar->addmode());
    f.header().set("dt", Date(2026, 6, 11));
    EXPECT_TRUE(f.save()) << lastMessage();

    // A voucher already in the locked period is refused at the click, before it can be changed or
    // deleted.
    f.form.Init(Value(before));
    EXPECT_FALSE(f.form.clickEdit());
    EXPECT_EQ(lastMessage(), locked);
    EXPECT_FALSE(f.form.clickDelete());
    EXPECT_EQ(lastMessage(), locked);

    f.form.Init(Value(after));
    ASSERT_TRUE(f.form.clickEdit());
    // This voucher may be opened, since its stored date is after the lock. The new date is tested
    // at the save, and the stored row keeps 20/06.
    f.header().set("dt", Date(2026, 6, 1));
    EXPECT_FALSE(f.save());
    EXPECT_EQ(lastMessage(), locked);
    EXPECT_EQ(s.year().scalar("SELECT dt FROM billmast WHERE lp = ?", {after}).toText(),
              "2026-06-20");

    // the lock also comes from its setting
    s.setGlobal("daddlockdt", Value());
    storeSetting(s, setting::kAddLockDate, 'D', Date(2026, 6, 30));
    Form g(s);
    g.start(1, Date(2026, 6, 30));
    g.line(kSavings, kSb1, "0", "5.00");
    g.line(kCash, 0, "5.00", "0");
    EXPECT_FALSE(g.save());
    EXPECT_EQ(lastMessage(), "Entry Restricted for dt lesser than or equal to 30/06/2026");
}

TEST_F(Vouchers, RightsToEditAndDelete)
{
    Form f(s);
    int64_t lp = receipt(f, Date(2026, 6, 15));
    // The form was opened under another user, so the clicks have to go by who is signed in at that
    // moment.
    s.signIn({4, "CLERK", {.allowEdit = false, .allowDelete = false}});
    EXPECT_FALSE(f.form.clickEdit());
    EXPECT_EQ(shown().back().text, kManagerOnlyEdit);
    EXPECT_EQ(shown().back().title, kEditTitle);
    EXPECT_FALSE(f.form.clickDelete());
    EXPECT_EQ(shown().back().text, kNoDeletePermission);
    EXPECT_EQ(shown().back().title, kDeleteTitle);

    // with the rights, a voucher locked by another user is his and the manager's alone
    s.signIn({4, "CLERK", {}});
    // The owner of the lock is written straight into the table, and Init then loads the voucher
    // again with it.
    s.year().execute("UPDATE billmast SET vuserid = 9 WHERE lp = ?", {lp});
    f.form.Init(Value(lp));
    EXPECT_FALSE(f.form.clickEdit());
    EXPECT_EQ(lastMessage(), "This record is locked by user 9; only that user may edit it.");
    EXPECT_FALSE(f.form.clickDelete());
    EXPECT_EQ(lastMessage(), "This record is locked by user 9; only that user may delete it.");
    s.signIn({9, "OWNER", {}});
    EXPECT_TRUE(f.form.clickEdit());
    // Back to browse mode, so that the next user's click opens the voucher and does not revert it.
    EXPECT_TRUE(f.form.clickEdit());  // reverted
    // User 1 is let through twice over: the missing rights do not stop him, nor does the lock held
    // by user 9.
    s.signIn({1, "MANAGER", {.allowEdit = false, .allowDelete = false}});
    EXPECT_TRUE(f.form.clickEdit());
    EXPECT_TRUE(f.form.clickEdit());
    // The deletion asks first; this Yes is what lets it go on.
    fx.prompter.answers.push_back(mb::ResultYes);
    EXPECT_TRUE(f.form.clickDelete());
    // Header, lines, narration and balance rows must go together, or the tables would keep parts
    // of a voucher without a header.
    EXPECT_EQ(count("SELECT count(*) FROM billmast WHERE lp = ?", {lp}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM voucher WHERE lp = ?", {lp}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM nar WHERE lp = ?", {lp}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM mwise WHERE lp = ?", {lp}), 0);
}

TEST_F(Vouchers, BalancesFollowASavedEditedAndDeletedVoucher)
{
    Form f(s);
    Date dt(2026, 6, 15);
    int64_t lp = receipt(f, dt, "500.00");
    EXPECT_EQ(balances::clsubbal(s, kSb1, dt), money("500.00"));
    // Credits count as positive and debits as negative, so cash received shows as -500.00. The
    // opening balance of the 16th is the closing one of the 15th.
    EXPECT_EQ(balances::opbal(s, kCash, dt.addDays(1)), money("-500.00"));
    auto head = balances::bal(s, kSavings).BAL;
    ASSERT_EQ(head.rowCount(), 1);
    EXPECT_EQ(head.at(0, "bal").toDecimal(), money("500.00"));

    ASSERT_TRUE(f.form.clickEdit());
    setAccount(s, f.lines(), 0, kSb2);
    // Both sides change to 650.00, as the voucher still has to balance when it is saved.
    setAmount(f.lines(), 0, false, money("650.00"));
    setAmount(f.lines(), 1, true, money("650.00"));
    ASSERT_TRUE(f.save()) << lastMessage();
    // The old posting must be taken back as well as the new one made: SB-1 returns to zero while
    // SB-2 receives the 650.00.
    EXPECT_EQ(balances::clsubbal(s, kSb1, dt), money("0.00"));
    EXPECT_EQ(balances::clsubbal(s, kSb2, dt), money("650.00"));
    EXPECT_EQ(balances::opbal(s, kCash, dt.addDays(1)), money("-650.00"));

    fx.prompter.answers.push_back(mb::ResultYes);
    ASSERT_TRUE(f.form.clickDelete());
    EXPECT_EQ(balances::clsubbal(s, kSb2, dt), money("0.00"));
    // Once its only voucher is gone the savings head has no row at all, rather than a row of zero.
    EXPECT_TRUE(balances::bal(s, kSavings).BAL.empty());
    EXPECT_EQ(count("SELECT count(*) FROM billmast WHERE lp = ?", {lp}), 0);
}

TEST_F(Vouchers, AFaultHalfWayThroughTheSaveLeavesNothing)
{
    Form f(s);
    f.start(1, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "0", "500.00");
    f.line(kCash, 0, "500.00", "0");
    f.form.enar().set("naration", "BEING CASH RECEIVED");
    // the n-th statement of the save fails, for every n until the save gets through
    int failures = 0;
    // Each round makes a later statement fail and tries the same open voucher again. The loop ends
    // at the first header found in the table, and the limit of 100 stops it if no save ever
    // succeeds.
    for (int n = 1; n < 100; ++n) {
        s.year().failAfter(n);
        bool saved = false;
        try {
            // If the fault strikes during the reading back, `saved` stays false although the
            // voucher is stored; that is why the loop goes by the table and not by this flag.
            saved = f.save();
        } catch (const db::DbError&) {
            // a fault while the saved voucher is read back: it was stored whole
        }
        // The fault is switched off before the tables are read, or the test's own queries could be
        // the ones to fail.
        s.year().failAfter(0);
        if (count("SELECT count(*) FROM billmast") > 0)
            break;
        EXPECT_FALSE(saved);
        ++failures;
        EXPECT_TRUE(f.bar->addmode());
        for (const char* t : {"billmast", "voucher", "nar", "billadd", "mwise", "nomast"})
            EXPECT_EQ(count(std::string("SELECT count(*) FROM ") + t), 0) << t << " " << n;
        // The buffers must be restored too: a number or line id left from a failed try would be
        // carried into the next one.
        EXPECT_EQ(f.header().get("vcno").toInt(), 0);
        EXPECT_EQ(f.lines().get(0, "id").toInt(), 0);
    }
    // A lower count would mean that the faults did not reach all the steps of the save.
    EXPECT_GE(failures, 9);  // numbering, placing, the series, header, lines, narration
    // The failed tries use up no number, so the voucher that gets through is still number 1.
    EXPECT_EQ(count("SELECT vcno FROM billmast"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM voucher"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM nar"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM mwise"), 3);
}

TEST_F(Vouchers, KindsAndBillTypes)
{
    Form f(s);
    f.start(7, Date(2026, 6, 15));
    EXPECT_TRUE(f.form.billTypeShown());  // adjustments and the clearing bill type
    ASSERT_EQ(f.form.billTypes().size(), 2u);
    // With several bill types to choose from, the first one is preset.
    EXPECT_EQ(f.header().get("billtype").toInt(), f.form.billTypes().front().skid);
    f.form.chooseBillType(30);
    EXPECT_EQ(f.header().get("noid").toInt(), 30);
    // Changing the kind replaces the bill type: 30 belonged to the adjustment and gives way to 12,
    // the one type of kind 2.
    f.form.chooseKind(2);
    EXPECT_EQ(f.form.VMASTERGRP, 2);
    EXPECT_EQ(f.header().get("billtype").toInt(), 12);
    EXPECT_EQ(f.form.workspace().cursor("VCHTYPE").rowCount(), 1);
    auto kinds = f.form.kinds();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[2].second, "ADJUSTMENT");
    EXPECT_TRUE(f.form.kindEnabled());

    f.line(kSalaries, 0, "10.00", "0");
    f.line(kCash, 0, "0", "10.00");
    ASSERT_TRUE(f.save());
    ASSERT_TRUE(f.form.clickEdit());
    EXPECT_FALSE(f.form.kindEnabled());  // setting 1927 is 0
    // Reverts the open edit, so that Init and the next click on Edit start from browse mode.
    f.bar->clickEdit();
    storeSetting(s, setting::kKindWhileEdit, 'N', Decimal(1));
    f.form.Init(Value(f.lp()));
    ASSERT_TRUE(f.form.clickEdit());
    EXPECT_TRUE(f.form.kindEnabled());
}

TEST_F(Vouchers, TemplatesGoToWhatWasRegistered)
{
    std::vector<std::string> ran;
    VoucherHandoffs h;
    h.clubauto = [&](VoucherForm& form, const Date& dt, int64_t id) {
        ran.push_back(fmt::format("clubauto {} {}", dt.toDmy(), id));
        form.vvoucher().set(0, "accode", kSalaries);
        return 1;
    };
    h.templateProgram = [&](VoucherForm&, int64_t id) {
        ran.push_back(fmt::format("template {}", id));
        // This date does not reach the templates run after it: they are still given the header's
        // 15/06.
        return Date(2026, 6, 30);
    };
    h.lastoloan = [&](VoucherForm&, const Date& dt) {
        ran.push_back("lastoloan " + dt.toDmy());
    };
    h.sbminbalpenal = [&](VoucherForm&, const Date& dt) {
        ran.push_back("sbminbalpenal " + dt.toDmy());
    };
    // `h` is passed by value, so the functions have to be in it before the form is built.
    Form f(s, h);
    f.form.runTemplate(1829);  // browse mode: nothing
    EXPECT_TRUE(ran.empty());
    f.start(1, Date(2026, 6, 15));
    f.form.runTemplate(1829);
    f.form.runTemplate(1826);
    f.form.runTemplate(kDepositToLoanItem);
    f.form.runTemplate(kMinimumBalanceItem);
    // This item reaches none of the four functions: it leaves no entry in `ran`, only the message.
    f.form.runTemplate(1830);
    EXPECT_EQ(ran, (std::vector<std::string>{"clubauto 15/06/2026 1829", "template 1826",
                                             "lastoloan 15/06/2026",
                                             "sbminbalpenal 15/06/2026"}));
    EXPECT_EQ(lastMessage(), "The template 1830 is not available yet.");
    // Drops the unsaved voucher; otherwise the Add inside receipt() would try to save it.
    f.bar->clickEdit();
    f.form.Init();
    receipt(f, Date(2026, 6, 15));
    f.form.print();
    EXPECT_EQ(lastMessage(), "The slip printing is not available yet.");
}

TEST_F(Vouchers, TheNextNewVoucherTakesTheLastDateAndKindWithSpeedEntry)
{
    Form f(s);
    f.form.speedentry = true;
    f.form.para2 = 1;
    f.start(2, Date(2026, 6, 20));
    f.header().set("subbranch", 55);
    f.line(kSalaries, 0, "10.00", "0");
    f.line(kCash, 0, "0", "10.00");
    ASSERT_TRUE(f.save()) << lastMessage();
    int64_t first = f.lp();
    // Date, kind and branch carry over from the voucher just saved, while its place in the day and
    // its lines do not: `aclp` is 0 again and there is one empty row.
    ASSERT_TRUE(f.form.clickAdd());
    EXPECT_EQ(f.header().get("dt").toDate(), Date(2026, 6, 20));
    EXPECT_EQ(f.header().get("vctype").toInt(), 2);
    EXPECT_EQ(f.header().get("subbranch").toInt(), 55);
    EXPECT_EQ(f.header().get("aclp").toInt(), 0);
    EXPECT_EQ(f.lines().rowCount(), 1);
    // the bill type kept from the last voucher brings its number series
    EXPECT_EQ(f.header().get("billtype").toInt(), 12);
    // Without the series the second voucher could not be numbered after the first; the stored rows
    // below confirm that it gets the next number.
    EXPECT_EQ(f.header().get("noid").toInt(), 12);
    f.line(kSalaries, 0, "20.00", "0");
    f.line(kCash, 0, "0", "20.00");
    ASSERT_TRUE(f.save()) << lastMessage();
    auto stored = s.year().query("SELECT noid, vcno FROM billmast WHERE lp IN (?, ?) ORDER BY lp",
                                 {first, f.lp()});
    ASSERT_EQ(stored.rowCount(), 2);
    EXPECT_EQ(stored.at(1, 0).toInt(), 12);
    EXPECT_EQ(stored.at(1, 1).toInt(), stored.at(0, 1).toInt() + 1);
    ASSERT_TRUE(f.form.clickAdd());
    // Leaves add mode, so that the Add after the switch is turned off starts a fresh voucher.
    f.bar->clickEdit();
    f.form.speedentry = false;
    ASSERT_TRUE(f.form.clickAdd());
    // Without speed entry the date goes back to the fixed today and the kind to 1, though the last
    // voucher was a payment of the 20th.
    EXPECT_EQ(f.header().get("dt").toDate(), Date(2026, 6, 15));  // today
    EXPECT_EQ(f.header().get("vctype").toInt(), 1);
}
