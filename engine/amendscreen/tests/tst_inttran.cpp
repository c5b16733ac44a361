// The amendment screen and the rate history window offscreen: the type and amendment they
// open on, the list filled and saved from the screen's controls, the fill choices' boxes, and
// the history's Enter and "EntryForm" opening the amendment screen.
#include "LoanBooks.h"

#include "amendscreen/AmendScreens.h"
#include "amendscreen/Inttran.h"
#include "amendscreen/Othqry.h"

#include <QApplication>
#include <QTest>

using namespace vemora;
using namespace vemora::testbooks;
using amendscreen::Inttran;
using amendscreen::Othqry;

namespace {

struct AmendScreens : LoanBooks {
    AmendScreens()
    {
        loan(3001, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")},
                                 {"pintrate", money("2.000")}});
        loan(3002, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("11.000")}});
        // Two stored amendments: normal (id 10) and penal (id 11).
        for (auto [id, type, ref] : {std::tuple{10, 0, "N-1"}, std::tuple{11, 1, "P-1"}})
            schema::insertRow(year, table("intmast"),
                              {{"intid", id}, {"ref", ref}, {"dt", d(2026, 6, 1)},
                               {"type", type}, {"accode", kSuretyHead},
                               {"entrydt", d(2026, 6, 1)}});
        schema::insertRow(year, table("inttran"),
                          {{"id", 1}, {"intid", 10}, {"accode", 3001}, {"type", 0},
                           {"dt", d(2026, 6, 1)}, {"intrate", money("13.000")}});
        schema::insertRow(year, table("inttran"),
                          {{"id", 2}, {"intid", 11}, {"accode", 3001}, {"type", 1},
                           {"dt", d(2026, 6, 1)}, {"intrate", money("3.000")}});
    }
    static void put(widgets::Bound* b, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(b->widget()))
            line->setText(text);
        b->writeToBuffer();
    }
};

}  // namespace

TEST_F(AmendScreens, OpensOnTheAmendmentOrTheLastOfItsType)
{
    // The amendment's own type wins over the first argument.
    Inttran penal(s, Value(int64_t(0)), Value(int64_t(11)));
    EXPECT_EQ(penal.record().type(), 1);
    EXPECT_EQ(penal.windowTitle().toStdString(),
              " Amendment in Penal Int.Rate for existing records ");
    EXPECT_EQ(penal.grid->model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Int.Rate(Penal)");
    EXPECT_EQ(penal.txtRef->text(), "P-1");
    EXPECT_EQ(penal.record().rows().rowCount(), 1);
    // An id not stored: the last amendment of the given type; none of the type: empty.
    Inttran normal(s, Value(), Value(int64_t(999)));
    EXPECT_EQ(normal.txtRef->text(), "N-1");
    Inttran rebate(s, Value("2"), Value());
    EXPECT_TRUE(rebate.record().header().empty());
    EXPECT_EQ(rebate.txtRef->text(), "");
}

TEST_F(AmendScreens, NewAmendmentFilledAndSavedFromTheControls)
{
    s.setGlobal("today", d(2026, 7, 1));
    Inttran screen(s, Value(), Value());
    screen.show();
    EXPECT_FALSE(screen.cmdFill->isEnabled());
    screen.toolbar()->cmdAdd->click();
    fx.prompter.shown.clear();
    ASSERT_TRUE(screen.bar().addmode());
    EXPECT_TRUE(screen.cmdFill->isEnabled());
    EXPECT_EQ(screen.txtRef->text().toStdString(),
              screen.record().header().get("intid").toText());
    EXPECT_EQ(screen.txtEntryDt->text(), "01/07/2026");
    put(screen.txtDt, "15/07/2026");
    screen.cboHead->setValue(Value(kSuretyHead));
    screen.cboHead->writeToBuffer();
    // Add 0.5 % to the current rates: 3001 has 13 % from 01/06, 3002 its own 11 %.
    screen.optAdd->click();
    EXPECT_EQ(screen.txtFixed->text(), "0.000");
    screen.txtAdd->setText("0.500");
    screen.cmdFill->click();
    auto& rows = screen.record().rows();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.get(0, "intrate").toDecimal(), money("13.500"));
    EXPECT_EQ(rows.get(1, "intrate").toDecimal(), money("11.500"));
    // A box left at 0 refuses the fill.
    screen.optFixed->click();
    screen.cmdFill->click();
    ASSERT_FALSE(fx.prompter.shown.empty());
    EXPECT_EQ(fx.prompter.shown.back().text,
              " Please fullfill the requirements then click Autofill");
    EXPECT_EQ(rows.rowCount(), 2);
    screen.toolbar()->cmdAdd->click();  // Save
    EXPECT_FALSE(screen.bar().editmode());
    EXPECT_EQ(year.scalar("SELECT count(*) FROM inttran WHERE dt = ?", {d(2026, 7, 15)}).toInt(),
              2);
    // Remove all leaves one blank row, only while editing.
    screen.cmdRemoveAll->click();
    EXPECT_EQ(rows.rowCount(), 2);
    screen.toolbar()->cmdEdit->click();
    screen.cmdRemoveAll->click();
    EXPECT_EQ(rows.rowCount(), 1);
    EXPECT_FALSE(screen.record().rowCounts(0));
}

TEST_F(AmendScreens, AccountTypedIntoTheList)
{
    Inttran screen(s, Value(), Value(int64_t(10)));
    screen.toolbar()->cmdEdit->click();
    ASSERT_TRUE(screen.bar().editmode());
    auto& rows = screen.record().rows();
    int row = rows.appendBlank();
    screen.chooseAccount(row, "LN-3002");
    EXPECT_EQ(rows.get(row, "accode").toInt(), 3002);
    // Not an account of the head: the head's accounts to choose from (the second chosen).
    fx.prompter.rowChoices = {1};
    screen.chooseAccount(row, "LN-9999");
    EXPECT_EQ(rows.get(row, "accode").toInt(), 3002);
    fx.prompter.rowChoices = {0};
    screen.chooseAccount(row, "");
    EXPECT_EQ(rows.get(row, "accode").toInt(), 3001);
}

TEST_F(AmendScreens, HistoryWindow)
{
    std::vector<std::pair<int, int64_t>> opened;
    auto open = [&](int type, int64_t intid) { opened.push_back({type, intid}); };
    Othqry history(s, 3001, Value(int64_t(1)), "Penal", open);
    EXPECT_EQ(history.windowTitle(), "Penal Int. changed");
    ASSERT_EQ(history.list->rowCount(), 1);
    EXPECT_EQ(history.list->item(0, 0)->text(), "01/06/2026");
    EXPECT_EQ(history.list->item(0, 1)->text(), "3.000");
    history.show();
    history.list->setFocus();
    QTest::keyClick(history.list, Qt::Key_Return);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int64_t>>{{1, 11}}));
    EXPECT_FALSE(history.isVisible());
    // No amendments of the type: an empty list; EntryForm opens the screen for the type.
    Othqry none(s, 3002, Value(), "Normal", open);
    EXPECT_EQ(none.list->rowCount(), 0);
    none.cmdEntryForm->click();
    EXPECT_EQ(opened.back(), (std::pair<int, int64_t>{0, 0}));
}

TEST_F(AmendScreens, RegisteredWithTheirMenuEntries)
{
    ui::ScreenRegistry r;
    amendscreen::registerAmendScreens(r);
    for (const char* name : {"inttran", "inttran1", "inttran2", "inttran3", "othqry"})
        EXPECT_TRUE(r.has(name)) << name;
    EXPECT_EQ(r.open("othqry", s, nullptr, {Value(int64_t(0)), Value(), Value("x")}), nullptr);
    std::unique_ptr<QWidget> w(r.open("inttran3", s, nullptr));
    ASSERT_TRUE(w);
    EXPECT_EQ(static_cast<Inttran*>(w.get())->record().type(), 3);
    EXPECT_EQ(r.menuEntries().size(), 4u);
}
