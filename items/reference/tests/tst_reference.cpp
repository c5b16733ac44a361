// The item reference screens as a clerk drives them: items with their rates, tax rates and the
// bill types with their terms, typed through the focus chain, several in one opening, saved by
// the access key with a cell still open; the checks, the rights and what was stored.
#include "reference/Imaster.h"
#include "reference/Skterm.h"
#include "reference/Vatmast.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "testkit/Clerk.h"
#include "testkit/Fixture.h"
#include "widgets/AccessKeys.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::items::reference;

namespace {

// The result is dereferenced unchecked, so the name must be one that the catalogue knows.
const schema::Table& table(const char* name) { return *schema::Catalogue::instance().table(name); }

// As s and year refer into fx, it has to be declared before them.
struct Reference : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();

    // Stores what the screens choose from: three plain heads, which have no sub-account flags set
    // and so are offered for terms, and one bill type of kind 3 for the rates and terms.
    Reference()
    {
        for (auto [code, name] : {std::pair{9101, "SALES OF GOODS"}, {9102, "VAT PAYABLE"},
                                  {9103, "FREIGHT"}})
            schema::insertRow(year, table("acmast"),
                              {{"accode", code}, {"groupcode", 9100}, {"type", 2},
                               {"account", name}, {"mastergrp", 519}, {"supergrp", 519}});
        schema::insertRow(year, table("skmast"),
                          {{"skid", 9201}, {"type", 2}, {"mastergrp", 3}, {"name", "CASH SALE"}});
        for (const char* counter : {"imaster", "vatmast", "skmast"})
            NewID(s, counter);  // the counters a society's first save finds
        // Drops messages from the setup, so that a test sees only its own.
        fx.prompter.shown.clear();
    }
    std::vector<std::string> shown() const { return testkit::shownTexts(fx.prompter); }
    // Goes to the widget that has the focus, so a window must be active first; the test using it
    // calls setActiveWindow for that.
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // The toolbar's Save, pressed as by its access key: the focus stays where it is.
    static void saveByKey(widgets::TxtBtns* t) { t->cmdAdd->click(); }
    // Signs in a user who may neither edit nor delete; adding is not held back.
    void asClerk() { s.signIn({2, "CLERK", {.allowEdit = false, .allowDelete = false}}); }
    int64_t count(const std::string& sql, std::vector<Value> params = {})
    {
        return year.scalar(sql, params).toInt();
    }
};

}  // namespace

TEST_F(Reference, ItemsTypedAndSavedByTheAccessKeyWithTheirRates)
{
    asClerk();
    Imaster screen(s);
    screen.show();
    QApplication::setActiveWindow(&screen);
    // Two items in one opening show that the form starts afresh after a save: the second must not
    // inherit the code, name or rate of the first.
    for (auto [code, name, rate] : {std::tuple{"RICE", "RICE 25 KG", "1250.5"},
                                    std::tuple{"SUGAR", "SUGAR 1 KG", "42"}}) {
        // The one button serves as Add and as Save: pressed outside edit mode it starts a record,
        // pressed within it saves.
        screen.toolbar()->cmdAdd->click();
        ASSERT_TRUE(screen.bar().addmode());
        // The toolbar puts the focus on the field named in setfocusnumberorname, here the item's
        // code.
        ASSERT_EQ(QApplication::focusWidget(), screen.txtCode);
        testkit::typeKeys(code);
        tab();
        testkit::typeKeys(name);
        // The first pair is the sales head, bound to sacc. writeToBuffer carries the choice into
        // the item's buffer, which is what gets saved.
        screen.heads[0].head->setValue(Value(9101));
        screen.heads[0].head->writeToBuffer();
        // a rate of the cash sale from 1 April, its rate still being typed at the Save
        auto& rates = screen.record().rates();
        // A new item starts with one unfilled rate row, so none has to be appended.
        ASSERT_EQ(rates.rowCount(), 1);
        rates.set(0, "bltype", 9201);
        rates.set(0, "dt", Date(2026, 4, 1));
        // The values went into the buffer without passing through the grid, so its model is
        // reloaded before a cell is opened.
        screen.grid->model().reload();
        // Column 2 is the rate. The cell is still open when Save is pressed, so the save itself
        // has to take in the typed text.
        testkit::openCell(screen.grid, 0, 2);
        testkit::typeKeys(rate);
        saveByKey(screen.toolbar());
        // Leaving edit mode is the sign that the save went through; if it did not, the messages
        // shown are printed.
        EXPECT_FALSE(screen.bar().editmode()) << ::testing::PrintToString(shown());
    }
    EXPECT_EQ(shown(), std::vector<std::string>{});
    auto items = year.query("SELECT citcode, itname, sacc FROM imaster ORDER BY itcode");
    ASSERT_EQ(items.rowCount(), 2);
    EXPECT_EQ(items.at(0, 0).toText(), "RICE");
    EXPECT_EQ(items.at(1, 1).toText(), "SUGAR 1 KG");
    EXPECT_EQ(items.at(1, 2).toInt(), 9101);
    auto rates = year.query("SELECT id, bltype, dt, rate FROM ratetran ORDER BY id");
    ASSERT_EQ(rates.rowCount(), 2);
    // The first save found no rates and began at 1; the second found 1 as the highest id and gave
    // 2.
    EXPECT_EQ(rates.at(0, 0).toInt(), 1);
    EXPECT_EQ(rates.at(1, 0).toInt(), 2);
    EXPECT_EQ(rates.at(0, 3).toInt(), 1250500);  // 1250.500
    EXPECT_EQ(rates.at(1, 3).toInt(), 42000);
    EXPECT_EQ(rates.at(0, 2).toDate(), Date(2026, 4, 1));

    // a clerk without the edit and delete rights may add, not change or remove
    screen.toolbar()->cmdEdit->click();
    EXPECT_FALSE(screen.bar().editmode());
    screen.toolbar()->cmdDelete->click();
    // Both refusals are listed in the order of the presses, and no question about deleting came
    // up.
    EXPECT_EQ(shown(), (std::vector<std::string>{forms::kNoEditRight, forms::kNoDeleteRight}));
}

TEST_F(Reference, ItemChecksAndDeletes)
{
    schema::insertRow(year, table("imaster"),
                      {{"itcode", 3001}, {"citcode", "RICE"}, {"itname", "RICE"}});
    schema::insertRow(year, table("imaster"),
                      {{"itcode", 3002}, {"citcode", "DAL"}, {"itname", "DAL"}});
    // Puts item 3002 on a bill line, so that it cannot be deleted later; 3001 has none.
    schema::insertRow(year, table("itemtran"), {{"lp", 1}, {"id", 1}, {"itcode", 3002}});
    Imaster screen(s);
    screen.show();
    QApplication::setActiveWindow(&screen);
    // Returns the messages that the press brought up, so an empty list means a save without
    // objection.
    auto save = [&] { return testkit::pressSave(screen.toolbar(), fx.prompter); };
    screen.toolbar()->cmdAdd->click();
    // The mistakes are mended one at a time, and each save gets one step further through the
    // checks. The new record stays open after a refusal.
    EXPECT_EQ(save(), std::vector<std::string>{"Give the item's code."});
    screen.txtCode->setText("rice");
    EXPECT_EQ(save(), std::vector<std::string>{"Give the item's name."});
    EXPECT_EQ(QApplication::focusWidget(), screen.txtName);
    screen.txtName->setText("SECOND RICE");
    // The clash with RICE comes up only now, because insave compares the stored codes after
    // checkBeforeSave has passed. The case is ignored, yet the message gives the code as typed.
    EXPECT_EQ(save(), std::vector<std::string>{"The item code rice is given to another item."});
    screen.txtCode->setText("RICE2");
    auto& rates = screen.record().rates();
    // With a bill type the row counts as a rate; until now it was passed over, which is why the
    // earlier saves said nothing about it.
    rates.set(0, "bltype", 9201);
    EXPECT_EQ(save(), std::vector<std::string>{"Give the date from which each rate applies."});
    EXPECT_EQ(QApplication::focusWidget(), screen.grid);  // the rates are at fault
    rates.set(0, "dt", Date(2026, 4, 1));
    EXPECT_EQ(save(), std::vector<std::string>{"A rate should be more than 0."});
    rates.set(0, "rate", Decimal::fromString("10"));
    // The same type and date with another rate: only the type and the date decide what is a
    // duplicate.
    int second = rates.appendBlank();
    rates.set(second, "bltype", 9201);
    rates.set(second, "dt", Date(2026, 4, 1));
    rates.set(second, "rate", Decimal::fromString("11"));
    EXPECT_EQ(save(),
              std::vector<std::string>{"Two rates of one bill type from the same date: keep one."});
    rates.removeRow(second);
    EXPECT_EQ(save(), std::vector<std::string>{});
    // Kept because the item gets its key from the program, and the later queries and the delete
    // need it.
    const Value added = screen.record().item().get("itcode");
    // The removed duplicate was not stored.
    EXPECT_EQ(count("SELECT count(*) FROM ratetran WHERE itcode = ?", {added}), 1);

    // edited: a second rate of a later date, the name changed
    screen.toolbar()->cmdEdit->click();
    ASSERT_TRUE(screen.bar().editmode());
    screen.txtName->setText("SECOND RICE 10 KG");
    int later = rates.appendBlank();
    rates.set(later, "bltype", 9201);
    // The later date makes a different pair with the same bill type, so both rates may stand.
    rates.set(later, "dt", Date(2026, 5, 1));
    rates.set(later, "rate", Decimal::fromString("12"));
    EXPECT_EQ(save(), std::vector<std::string>{});
    EXPECT_EQ(year.scalar("SELECT itname FROM imaster WHERE itcode = ?", {added}).toText(),
              "SECOND RICE 10 KG");
    // The edit added a row and left the first one in place.
    EXPECT_EQ(count("SELECT count(*) FROM ratetran WHERE itcode = ?", {added}), 2);

    // an item on bills stays; one without goes with its rates
    ASSERT_TRUE(screen.bar().seek(Value(3002)));
    screen.toolbar()->Refresh();
    fx.prompter.shown.clear();
    screen.toolbar()->cmdDelete->click();
    // The refusal comes alone: mayDelete is asked before the clerk is asked to confirm.
    EXPECT_EQ(shown(), std::vector<std::string>{"This item is on bills; it cannot be deleted."});
    ASSERT_TRUE(screen.bar().seek(added));
    screen.toolbar()->Refresh();
    // The answer is laid ready before the press, for the question that follows once mayDelete
    // agrees.
    fx.prompter.answers = {mb::ResultYes};
    fx.prompter.shown.clear();
    screen.toolbar()->cmdDelete->click();
    EXPECT_EQ(shown(), std::vector<std::string>{forms::kDeleteQuestion});
    EXPECT_EQ(count("SELECT count(*) FROM imaster WHERE itcode = ?", {added}), 0);
    // The whole table can be counted, as the deleted item's were the only rates stored in this
    // test.
    EXPECT_EQ(count("SELECT count(*) FROM ratetran"), 0);
}

TEST_F(Reference, TaxRatesNeedTheirHeads)
{
    Vatmast screen(s);
    screen.show();
    screen.toolbar()->cmdAdd->click();
    screen.txtTax->setText("5");
    fx.prompter.shown.clear();
    // The add is open, so this press is a save, and a rate of 5 % without heads is refused.
    screen.toolbar()->cmdAdd->click();
    // All four heads are empty, but only the first in the order of the check is reported.
    EXPECT_EQ(shown(), std::vector<std::string>{"Give the tax head of sales."});
    for (auto* box : {screen.cboSales, screen.cboSalesReturn, screen.cboPurchase,
                      screen.cboPurchaseReturn}) {
        box->setValue(Value(9102));
        box->writeToBuffer();
    }
    fx.prompter.shown.clear();
    screen.toolbar()->cmdAdd->click();
    EXPECT_EQ(shown(), std::vector<std::string>{});
    auto rate = year.query("SELECT id, tax, svtcode, prvtcode FROM vatmast");
    // One row shows that the refused save stored nothing.
    ASSERT_EQ(rate.rowCount(), 1);
    EXPECT_EQ(rate.at(0, 1).toInt(), 5000);  // 5.000 %
    EXPECT_EQ(rate.at(0, 3).toInt(), 9102);
    // a second rate of 0 % needs no heads; 120 % is refused
    screen.toolbar()->cmdAdd->click();
    screen.txtTax->setText("120");
    fx.prompter.shown.clear();
    screen.toolbar()->cmdAdd->click();
    EXPECT_EQ(shown(), std::vector<std::string>{"The tax percentage should be from 0 to 100."});
    // The refusal left the new rate open, so correcting the percentage is enough to save it.
    screen.txtTax->setText("0");
    screen.toolbar()->cmdAdd->click();
    // The rate of 5 % and the one of 0 %, which was saved with its heads left empty.
    EXPECT_EQ(count("SELECT count(*) FROM vatmast"), 2);
    // a rate that items carry stays
    schema::insertRow(year, table("imaster"),
                      {{"itcode", 3001}, {"citcode", "RICE"}, {"vatid", rate.at(0, 0)}});
    ASSERT_TRUE(screen.bar().seek(rate.at(0, 0)));
    screen.toolbar()->Refresh();
    fx.prompter.shown.clear();
    screen.toolbar()->cmdDelete->click();
    EXPECT_EQ(shown(),
              std::vector<std::string>{"Items carry this tax rate; it cannot be deleted."});
}

TEST_F(Reference, BillTypesWithTheirTerms)
{
    Skterm screen(s);
    screen.show();
    // the stored cash sale, given a freight term
    ASSERT_TRUE(screen.bar().seek(Value(9201)));
    screen.toolbar()->cmdEdit->click();
    ASSERT_TRUE(screen.bar().editmode());
    auto& terms = screen.record().terms();
    // No term is stored yet, but an edit opens with one unfilled row to type in.
    ASSERT_EQ(terms.rowCount(), 1);
    // Stands for a choice in the grid's head cell, which ends in the same call and fills in both
    // the code and the name.
    screen.record().setHead(0, 9103);
    terms.set(0, "percent", Decimal::fromString("2"));
    // Neither I, S nor blank, so the save must stop on it; the percentage of 2 passes.
    terms.set(0, "typeofterm", "X");
    fx.prompter.shown.clear();
    screen.toolbar()->cmdAdd->click();
    // Counts the messages without comparing the text.
    EXPECT_EQ(shown().size(), 1u);
    terms.set(0, "typeofterm", "I");
    screen.toolbar()->cmdAdd->click();
    auto stored = year.query("SELECT skid, accode, account, percent FROM skterm WHERE skid = 9201");
    ASSERT_EQ(stored.rowCount(), 1);
    // The test does not set skid on the term; the save fills it in from the bill type.
    EXPECT_EQ(stored.at(0, 0).toInt(), 9201);
    // The name was copied from the head by setHead and stored with the term.
    EXPECT_EQ(stored.at(0, 2).toText(), "FREIGHT");
    // a new bill type of purchases
    screen.toolbar()->cmdAdd->click();
    fx.prompter.shown.clear();
    screen.txtName->setText("CREDIT PURCHASE");
    screen.toolbar()->cmdAdd->click();
    // The name is checked before the kind, so with a name given the kind is the next thing asked
    // for.
    EXPECT_EQ(shown(), std::vector<std::string>{"Choose the kind of bill."});
    screen.cboKind->setValue(Value(4));
    screen.cboKind->writeToBuffer();
    screen.toolbar()->cmdAdd->click();
    // Nothing in the test sets the type: the 2 shows that addStarted ran when the add began.
    EXPECT_EQ(count("SELECT count(*) FROM skmast WHERE type = 2 AND mastergrp = 4 AND "
                    "name = 'CREDIT PURCHASE'"),
              1);
}
