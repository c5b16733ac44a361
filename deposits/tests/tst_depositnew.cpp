#include "DepositFixture.h"

#include "controls/Lookups.h"

#include "deposits/DepositKinds.h"
#include "deposits/DepositScreens.h"
#include "deposits/Depositnew.h"
#include "ui/ScreenRegistry.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

struct Screen {
    DepositFixture f;
    Session& s = f.s;
    std::unique_ptr<Depositnew> m;

    Depositnew* tryOpen(const Value& code)
    {
        m.reset(openDepositnew(s, code));
        if (m) {
            m->show();
            QApplication::setActiveWindow(m.get());
        }
        return m.get();
    }
    Depositnew& open(const Value& code)
    {
        Depositnew* d = tryOpen(code);
        if (!d)
            throw std::runtime_error("not opened: " + f.lastMessage());
        return *d;
    }
    // What the clerk types into a box; the box writes its field.
    static void put(widgets::Bound* b, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(b->widget()))
            line->setText(text);
        b->writeToBuffer();
    }
    static void put(controls::CodeCombo* c, const Value& v)
    {
        c->setValue(v);
        c->writeToBuffer();
    }
    // Focus into a box and out again, as Tab does.
    void pass(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    forms::EditBuffer& e() { return m->record().eacmast(); }
    forms::EditBuffer& d() { return m->record().edeposit(); }
    schema::Row stored(const char* table, int64_t accode)
    {
        auto row = schema::readRow(s.year(), *schema::Catalogue::instance().table(table),
                                   {Value(accode)});
        return row ? *row : schema::Row();
    }
    bool saved() { return !m->bar().editmode(); }
    std::string last() { return f.lastMessage(); }
};

}  // namespace

TEST(Depositnew, EachKindIsAddedSavedAndReopenedExactly)
{
    struct Case {
        int64_t kind;
        std::function<void(Screen&)> fill;
        std::function<void(Screen&, const schema::Row&)> check;
    };
    auto amount = [](Screen& t, const char* a) { Screen::put(t.m->terms->intlamt, a); };
    const std::vector<Case> cases = {
        {51, [&](Screen& t) { amount(t, "2500.50"); },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("intlamt").toDecimal(), money("2500.50"));
             EXPECT_EQ(d.get("int2pr").toInt(), 1);  // copied from the head
             EXPECT_EQ(d.get("prdtype").toInt(), 1813);
         }},
        {52,
         [&](Screen& t) {
             amount(t, "10000.00");
             Screen::put(t.m->terms->intrate, "7.250");
             Screen::put(t.m->terms->prdy, "1");
             t.pass(t.m->terms->prdd);  // the period gives the maturity date
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("intrate").toDecimal(), money("7.250"));
             EXPECT_EQ(d.get("matdt").toDate(), Date(2027, 6, 15));
             EXPECT_EQ(d.get("intprdmm").toInt(), 3);
             EXPECT_EQ(d.get("intdecimal").toInt(), 2);
         }},
        {53,
         [&](Screen& t) {
             Screen::put(t.m->terms->mntpay, "500.00");
             t.pass(t.m->terms->mntpay);  // the instalment becomes the initial amount
             Screen::put(t.m->terms->intrate, "6.000");
             Screen::put(t.m->terms->prdy, "2");
             t.pass(t.m->terms->prdd);
             Screen::put(t.m->terms->matval, "13000.00");
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("intlamt").toDecimal(), money("500.00"));
             EXPECT_EQ(d.get("mntpay").toDecimal(), money("500.00"));
             EXPECT_EQ(d.get("matdt").toDate(), Date(2028, 6, 15));
             EXPECT_EQ(d.get("matval").toDecimal(), money("13000.00"));
         }},
        {54,
         [&](Screen& t) {
             Screen::put(t.m->terms->pigclid, Value(kCollector));
             Screen::put(t.m->terms->intrate, "3.000");
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("pigclid").toInt(), kCollector);
             EXPECT_EQ(d.get("intlamt").toDecimal(), Decimal());  // opened in these books
         }},
        {56,
         [&](Screen& t) {
             amount(t, "10000.00");
             Screen::put(t.m->terms->prdy, "1");
             t.pass(t.m->terms->prdd);
             Screen::put(t.m->terms->matval, "10824.32");
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("intrate").toDecimal(), money("8.000"));
             EXPECT_EQ(d.get("matval").toDecimal(), money("10824.32"));
         }},
        {1503,
         [&](Screen& t) {
             amount(t, "1000.00");
             Screen::put(t.m->terms->intrate, "5.000");
             EXPECT_FALSE(t.m->terms->pfd->isEnabled());
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("pfd").toInt(), 1);
             EXPECT_TRUE(d.get("matdt").toDate().isEmpty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Screen t;
        Depositnew& m = t.open(Value(headOf(c.kind)));
        EXPECT_TRUE(m.record().eacmast().empty());  // a head without accounts
        m.clickAdd();
        ASSERT_TRUE(m.bar().addmode());
        EXPECT_EQ(m.terms->acopndt->text(), "15/06/2026");
        t.pass(m.terms->acopndt);  // the interest date follows the open date
        EXPECT_EQ(m.terms->opcr->text(), "0.00");  // an amount shows its two decimals
        Screen::put(m.party->name, "RAMA BHAT");
        t.pass(m.party->name);
        c.fill(t);
        m.clickAdd();
        ASSERT_TRUE(t.saved()) << t.last();
        int64_t code = t.e().get("accode").toInt();
        schema::Row a = t.stored("acmast", code);
        EXPECT_EQ(a.get("name").toText(), "RAMA BHAT");
        EXPECT_EQ(a.get("groupcode").toInt(), headOf(c.kind));
        EXPECT_EQ(a.get("type").toInt(), 3);
        EXPECT_EQ(a.get("source").toInt(), 4);
        EXPECT_EQ(a.get("vcno").toInt(), 1);  // the first of the head's series
        EXPECT_EQ(a.get("noid").toInt(), headOf(c.kind));
        EXPECT_EQ(a.get("entrydt").toDate(), Date(2026, 6, 15));
        EXPECT_EQ(a.get("location").toInt(), 25);
        EXPECT_EQ(a.get("sex").toInt(), 120);
        schema::Row d = t.stored("deposit", code);
        EXPECT_EQ(d.get("acopndt").toDate(), Date(2026, 6, 15));
        EXPECT_EQ(d.get("intdt").toDate(), Date(2026, 6, 15));
        EXPECT_EQ(d.get("intpdid").toInt(), 116);
        EXPECT_EQ(d.get("intcalpdid").toInt(), 117);
        c.check(t, d);
        for (const char* child : {"kacmast", "parntadd"})
            EXPECT_EQ(t.f.count(std::string("SELECT count(*) FROM ") + child
                                    + " WHERE accode = ?",
                                {code}),
                      1)
                << child;
        EXPECT_EQ(t.f.count("SELECT vcno FROM nomast WHERE noid = ?", {headOf(c.kind)}), 1);

        // reopened with the account's code, the screen shows it as stored
        Depositnew& again = t.open(Value(code));
        EXPECT_EQ(again.windowTitle().toStdString(),
                  "Master entry for :DEPOSITS OF KIND " + std::to_string(c.kind));
        EXPECT_EQ(again.party->name->text(), "RAMA BHAT");
        EXPECT_EQ(again.terms->acopndt->text(), "15/06/2026");
        EXPECT_EQ(again.txtaccode->text().toLongLong(), code);
        EXPECT_EQ(Decimal::fromString(again.terms->intlamt->text().toStdString()),
                  d.get("intlamt").toDecimal());
        EXPECT_FALSE(again.bar().editmode());
    }
}

TEST(Depositnew, OpeningRefusesWhatIsNeitherAHeadNorAnAccountUnderOne)
{
    Screen t;
    insert(t.s, "acmast", {{"accode", 6900}, {"groupcode", 50}, {"type", 1},
                           {"account", "A GROUP"}});
    for (Value code : {Value(), Value(6900), Value(52), Value(424242)}) {
        t.f.fx.prompter.shown.clear();
        EXPECT_EQ(t.tryOpen(code), nullptr) << code.toInt();
        ASSERT_EQ(t.f.shown().size(), 1u);
        EXPECT_EQ(t.f.shown()[0].text, "Achead is not selected ! Press a key");
    }
}

TEST(Depositnew, AHeadOpensOnItsLastAccountAndAnAccountOnItself)
{
    Screen t;
    for (int64_t code : {6601, 6602, 6603})
        insert(t.s, "acmast", {{"accode", code}, {"groupcode", headOf(51)}, {"type", 3},
                               {"name", "HOLDER " + std::to_string(code)},
                               {"account", "SB-" + std::to_string(code)}});
    insert(t.s, "deposit", {{"accode", 6602}, {"intlamt", money("700.00")}});
    insert(t.s, "nominee", {{"accode", 6602}, {"name", "GOPI"}});
    insert(t.s, "acmast", {{"accode", 6604}, {"groupcode", headOf(52)}, {"type", 3},
                           {"name", "OTHER HEAD"}, {"account", "FD-1"}});
    Depositnew& m = t.open(Value(headOf(51)));
    EXPECT_EQ(t.e().get("accode").toInt(), 6603);
    Depositnew& one = t.open(Value(6602));
    EXPECT_EQ(t.e().get("accode").toInt(), 6602);
    EXPECT_EQ(one.terms->intlamt->text(), "700.00");
    EXPECT_EQ(one.record().vnominee().rowCount(), 1);
    EXPECT_TRUE(one.cmdNominee->font().bold());
    EXPECT_FALSE(one.cmdAddMember->font().bold());
    one.btns->cmdLast->click();  // the head's accounts only
    EXPECT_EQ(t.e().get("accode").toInt(), 6603);
    EXPECT_FALSE(one.cmdNominee->font().bold());
    (void)m;
}

TEST(Depositnew, TwoClerksAddingAtOnceGetTheNextNumbersOfTheSeries)
{
    Screen t;
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"noid", headOf(51)}, {"vcno", 4}, {"name", "OLDER"},
                           {"account", "4"}});
    ScriptedPrompter other;
    auto second = t.f.fx.newSession(other);
    for (const char* g : {"today", "dbookbfrm"})
        second->setGlobal(g, t.s.global(g));
    second->signIn({3, "SECOND CLERK", {}});
    Depositnew& first = t.open(Value(headOf(51)));
    std::unique_ptr<Depositnew> theirs(openDepositnew(*second, Value(headOf(51))));
    for (Depositnew* m : {&first, theirs.get()}) {
        m->clickAdd();
        Screen::put(m->party->name, "HOLDER");
        Screen::put(m->terms->intlamt, "100.00");
        EXPECT_EQ(m->numberAnswer(), "");  // no number typed: the save gives one
        EXPECT_EQ(m->record().eacmast().get("vcno").toInt(), 0);
    }
    first.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    theirs->clickAdd();
    ASSERT_FALSE(theirs->bar().editmode())
        << (other.shown.empty() ? "" : other.shown.back().text);
    EXPECT_EQ(first.record().eacmast().get("vcno").toInt(), 5);
    EXPECT_EQ(theirs->record().eacmast().get("vcno").toInt(), 6);
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE groupcode = ? AND vcno = 6",
                        {headOf(51)}),
              1);
    EXPECT_EQ(t.f.count("SELECT vcno FROM nomast WHERE noid = ?", {headOf(51)}), 6);
    // a number typed by hand that another clerk holds is refused with the box's reason
    theirs->clickAdd();
    Screen::put(theirs->party->name, "HOLDER");
    Screen::put(theirs->terms->intlamt, "100.00");
    Screen::put(theirs->txtaccount, "5");
    theirs->clickAdd();
    EXPECT_TRUE(theirs->bar().addmode());
    EXPECT_EQ(other.shown.back().text, std::string("!Error ") + controls::kNumberInUse + "  ");
}

TEST(Depositnew, ARefusedSaveKeepsTheModeAndFocusesTheBox)
{
    Screen t;
    Depositnew& m = t.open(Value(headOf(52)));
    m.clickAdd();
    Screen::put(m.terms->intlamt, "5000.00");
    m.clickAdd();
    EXPECT_TRUE(m.bar().addmode());
    EXPECT_EQ(t.last(), "!Error  Name.should not be blak ");
    EXPECT_EQ(m.focusWidget(), m.party->name);
    Screen::put(m.party->name, "RAMA");
    m.clickAdd();
    EXPECT_EQ(t.last(), "Interest rate should not be blank");
    EXPECT_EQ(m.focusWidget(), m.terms->intrate);
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE groupcode = ?", {headOf(52)}), 0);
    m.btns->cmdEdit->click();  // revert: nothing was written
    EXPECT_FALSE(m.bar().editmode());
    EXPECT_EQ(t.f.count("SELECT count(*) FROM deposit WHERE accode <> ?", {headOf(52)}), 1);
}

TEST(Depositnew, EditIsRefusedForVerifiedAndClosedAccounts)
{
    Screen t;
    t.s.app().execute("INSERT INTO \"user\" (userid, username) VALUES (?, ?)", {7, "ASHA"});
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "VERIFIED"}, {"account", "1"}, {"vuserid", 7}});
    insert(t.s, "acmast", {{"accode", 6602}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "CLOSED"}, {"account", "2"}, {"cllp", 99}});
    Depositnew& m = t.open(Value(6601));
    m.btns->cmdEdit->click();
    EXPECT_FALSE(m.bar().editmode());
    EXPECT_EQ(t.last(), "Sorry ..! This entry authonticated by:ASHA you can't edit ");
    EXPECT_EQ(t.f.shown().back().title, "Message...");
    m.btns->cmdNext->click();
    EXPECT_EQ(t.e().get("accode").toInt(), 6602);
    EXPECT_TRUE(m.lblClosed->isVisibleTo(&m));
    m.btns->cmdEdit->click();
    EXPECT_FALSE(m.bar().editmode());
    EXPECT_EQ(t.last(), account::kClosedAccount);
    m.btns->cmdPrevious->click();
    EXPECT_FALSE(m.lblClosed->isVisibleTo(&m));
}

TEST(Depositnew, AnotherClerksChangeIsReportedNeverOverwritten)
{
    Screen t;
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "RAMA"}, {"account", "1"}, {"sex", 120}});
    insert(t.s, "deposit", {{"accode", 6601}, {"acopndt", Date(2026, 5, 1)},
                            {"intdt", Date(2026, 5, 1)}, {"intlamt", money("100.00")}});
    Depositnew& m = t.open(Value(6601));
    m.btns->cmdEdit->click();
    ASSERT_TRUE(m.bar().editmode());
    Screen::put(m.party->name, "RAMA BHAT");
    t.s.year().execute("UPDATE acmast SET name = 'RAMA GOWDA' WHERE accode = 6601");
    m.clickAdd();
    EXPECT_TRUE(m.bar().editmode());
    EXPECT_EQ(t.last(), schema::kConflictMessage);
    EXPECT_EQ(t.stored("acmast", 6601).get("name").toText(), "RAMA GOWDA");
}

TEST(Depositnew, ADepositWithPostedLinesIsNotDeleted)
{
    Screen t;
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "RAMA"}, {"account", "1"}});
    insert(t.s, "deposit", {{"accode", 6601}});
    insert(t.s, "voucher", {{"lp", 1}, {"id", 1}, {"dt", Date(2026, 5, 1)},
                            {"accode", headOf(51)}, {"achead", headOf(51)}, {"acno", 6601},
                            {"cr", money("100.00")}, {"prefix", 212}});
    t.s.signIn({2, "CLERK", {.allowDelete = false}});
    Depositnew& m = t.open(Value(6601));
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.last(), forms::kNoDeleteRight);
    t.s.signIn({2, "CLERK", {}});
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.last(), "This deposit account has 1 voucher line and cannot be deleted.");
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE accode = 6601"), 1);
    t.s.year().execute("DELETE FROM voucher");
    t.f.fx.prompter.answers = {mb::ResultYes};
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE accode = 6601"), 0);
    EXPECT_EQ(t.f.count("SELECT count(*) FROM deposit WHERE accode = 6601"), 0);
}

TEST(Depositnew, ADepositPlacedWithAnotherInstitutionIsSaved)
{
    Screen t;
    Depositnew& m = t.open(Value(kPlacedHead));
    m.clickAdd();
    t.pass(m.terms->acopndt);
    Screen::put(m.party->name, "DCC BANK");
    Screen::put(m.terms->intlamt, "500000.00");
    Screen::put(m.terms->intrate, "6.500");
    Screen::put(m.terms->prdy, "3");
    t.pass(m.terms->prdd);
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    int64_t code = t.e().get("accode").toInt();
    EXPECT_EQ(t.stored("acmast", code).get("supergrp").toInt(), kPlaced);
    EXPECT_EQ(t.stored("deposit", code).get("matdt").toDate(), Date(2029, 6, 15));
    EXPECT_EQ(t.stored("deposit", code).get("intlamt").toDecimal(), money("500000.00"));
}

TEST(Depositnew, TheLienNoticeFollowsTheLoansBalance)
{
    Screen t;
    for (int64_t code : {6601, 6602})
        insert(t.s, "acmast", {{"accode", code}, {"groupcode", headOf(52)}, {"type", 3},
                               {"name", "RAMA"}, {"account", std::to_string(code)}});
    insert(t.s, "acmast", {{"accode", 6801}, {"groupcode", kLoanHead}, {"type", 3},
                           {"name", "RAMA"}, {"account", "SL-1"}});
    insert(t.s, "ccloan", {{"accode", 6801}, {"achead", headOf(52)}, {"acno", 6601}});
    Depositnew& m = t.open(Value(6601));
    EXPECT_FALSE(m.lblLien->isVisibleTo(&m));  // the loan has no balance
    insert(t.s, "voucher", {{"lp", 1}, {"id", 1}, {"dt", Date(2026, 5, 1)}, {"accode", kLoanHead},
                            {"achead", kLoanHead}, {"acno", 6801}, {"dr", money("900.00")},
                            {"prefix", 211}});
    m.btns->cmdNext->click();
    m.btns->cmdPrevious->click();
    EXPECT_TRUE(m.lblLien->isVisibleTo(&m));
    EXPECT_EQ(m.lblLien->text(), " Leaned (Withdrawal is Restricted)");
    EXPECT_TRUE(m.cmdLien->isVisibleTo(&m));
    m.btns->cmdNext->click();
    EXPECT_FALSE(m.lblLien->isVisibleTo(&m));
}

TEST(Depositnew, TheKindsLayoutAndTheTermsLockOnTheScreen)
{
    Screen t;
    Depositnew& sb = t.open(Value(headOf(51)));
    EXPECT_FALSE(sb.terms->intrate->isVisibleTo(&sb));
    EXPECT_FALSE(sb.terms->matdt->isVisibleTo(&sb));
    EXPECT_TRUE(sb.terms->chkisd->isVisibleTo(&sb));
    EXPECT_TRUE(sb.cmdLedger->isEnabled());
    Depositnew& placed = t.open(Value(kPlacedHead));
    EXPECT_FALSE(placed.pictures->isVisibleTo(&placed));
    EXPECT_FALSE(placed.cmdLedger->isEnabled());
    EXPECT_FALSE(placed.terms->inthd->isVisibleTo(&placed));
    EXPECT_EQ(placed.terms->lblOpint->text(), "Tot int Rvd upto (dt &Amt)");

    t.f.setting(setting::TermsLock, "0");
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(52)}, {"type", 3},
                           {"name", "RAMA"}, {"account", "1"}});
    insert(t.s, "deposit", {{"accode", 6601}, {"intrate", money("7.000")}});
    Depositnew& fd = t.open(Value(6601));
    fd.btns->cmdEdit->click();
    ASSERT_TRUE(fd.bar().editmode());
    EXPECT_TRUE(fd.terms->intrate->isReadOnly());
    EXPECT_TRUE(fd.terms->matdt->isReadOnly());
    EXPECT_FALSE(fd.terms->intlamt->isReadOnly());
    // Tab into the locked rate box passes it by
    fd.terms->intlamt->setFocus(Qt::OtherFocusReason);
    fd.terms->intrate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_NE(fd.focusWidget(), fd.terms->intrate);
    fd.btns->cmdEdit->click();
    fd.btns->cmdAdd->click();  // a new account is not locked
    EXPECT_FALSE(fd.terms->intrate->isReadOnly());
}

TEST(Depositnew, TheMemberNumberBringsTheMembersBlock)
{
    Screen t;
    Depositnew& m = t.open(Value(headOf(52)));
    m.clickAdd();
    Screen::put(m.cboMemHead, Value(kMembersA));
    m.memberHeadLeft();
    m.txtmno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(m.txtmno->actor, "A-7");
    QTest::keyClick(m.txtmno->actor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t.e().get("mno").toInt(), kMember);
    EXPECT_EQ(m.party->name->text(), "SITA BAI");
    EXPECT_EQ(m.txtmemcode->text().toLongLong(), kMember);
    EXPECT_TRUE(m.party->name->isReadOnly());
    EXPECT_EQ(m.party->name->focusPolicy(), Qt::ClickFocus);  // Enter passes it by
    EXPECT_EQ(m.party->expand->text(), "O&wn Address ");
    m.party->expand->click();  // own address frees the block
    EXPECT_FALSE(m.party->name->isReadOnly());
    EXPECT_EQ(m.party->name->focusPolicy(), Qt::StrongFocus);
}

TEST(Depositnew, IsOnTheScreenListAndTheMenu)
{
    Screen t;
    ui::ScreenRegistry r;
    registerDepositScreens(r);
    EXPECT_TRUE(r.has("depositnew"));
    bool onMenu = false;
    for (const auto& e : r.menuEntries())
        onMenu = onMenu || e.screen == "depositnew";
    EXPECT_TRUE(onMenu);
    std::unique_ptr<QWidget> w(r.open("depositnew", t.s, nullptr, {Value(headOf(52))}));
    auto* d = qobject_cast<Depositnew*>(w.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->record().head().accode, headOf(52));
    EXPECT_TRUE(static_cast<bool>(d->openMember));
    EXPECT_EQ(r.open("depositnew", t.s, nullptr, {Value(6900)}), nullptr);
}
