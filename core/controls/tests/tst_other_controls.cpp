/*
 * Exercises the entry grid, the text boxes, the Kannada pair, the date boxes, the page frame, the
 * report buttons, the picture button and the list. Controls that depend on the form's mode or on
 * moving focus are placed on a started `Screen`; the others are driven on their own. Stored rows
 * come from `addDetails`, which writes them to the tables and then loads the buffer the grid
 * reads. Hooks such as `send`, `chooser` and the transliteration engine are replaced by lambdas,
 * so the tests can see what was asked and decide the answer.
 */
#include "ControlsFixture.h"
#include "controls/ChangePict.h"
#include "controls/DateControls.h"
#include "controls/GridEntry.h"
#include "controls/KannadaPair.h"
#include "controls/Lst.h"
#include "controls/NavButtons.h"
#include "controls/PageFrame.h"
#include "kanpad/transliterate.h"
#include "library/NumberSeries.h"
#include "widgets/Scrolling.h"
#include "widgets/ThinControls.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::controls;
using forms::test::FormFixture;

namespace {

// Master 1 with its detail rows: the grid's record source.
void addDetails(FormFixture& f, std::vector<std::pair<const char*, const char*>> rows)
{
    // The master row is added only if it is missing, so calling this again adds details without a
    // duplicate key.
    if (!schema::readRow(f.s.year(), f.m, {Value(1)}))
        schema::insertRow(f.s.year(), f.m, {{"code", 1}, {"name", "M"}});
    for (auto [name, amt] : rows)
        schema::insertRow(f.s.year(), f.d,
                          {{"code", 1}, {"name", name}, {"amt", Decimal::fromString(amt)}});
    // The buffer is loaded after the inserts, as it does not see rows written straight to the
    // table.
    f.ws.buffer("vdetail").load(f.s.year(), {{"code", 1}});
}

}  // namespace

TEST(GridEntry, TotalsAreExactAndZeroOverNoRows)
{
    FormFixture f;
    GridEntry grid;
    grid.setColumns({{"name", "Name"}, {"amt", "Amount"}});
    grid.setRecordSource(&f.ws.buffer("vdetail"));
    EXPECT_EQ(grid.sumcolumn("amt"), Decimal::fromString("0.00"));
    // The text is checked too: a sum over no rows still has two decimals.
    EXPECT_EQ(grid.sumcolumn("amt").toString(), "0.00");

    addDetails(f, {{"A", "0.10"}, {"B", "0.20"}, {"C", "1234567.05"}});
    grid.refresh();
    // 0.10 + 0.20 + 1234567.05 is 1234567.35 to the last paisa, which sums in binary fractions do
    // not promise. Removing the first row takes off exactly 0.10.
    EXPECT_EQ(grid.sumcolumn("amt").toString(), "1234567.35");
    f.ws.buffer("vdetail").removeRow(0);  // a deleted row does not count
    EXPECT_EQ(grid.sumcolumn("amt").toString(), "1234567.25");
    // Summing a text column is a programming error and throws; it does not count as zero.
    EXPECT_THROW(grid.sumcolumn("name"), std::invalid_argument);
}

TEST(GridEntry, CalcRunsAfterEditsAndTheDesignedColumnsOutliveASourceChange)
{
    FormFixture f;
    addDetails(f, {{"A", "5.00"}});
    GridEntry grid;
    Decimal total;
    grid.calc = [&] { total = grid.sumcolumn("amt"); };
    grid.setColumns({{"amt", "Amount"}, {"name", "Name"}});
    // A grid may lose its source for a while. The two designed columns must come back in their own
    // order, amount first, and not in the order of the table's fields.
    grid.setRecordSource(nullptr);
    grid.setRecordSource(&f.ws.buffer("vdetail"));
    grid.oldfill();
    ASSERT_EQ(grid.model().columnCount(), 2);
    EXPECT_EQ(grid.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Amount");
    EXPECT_EQ(grid.model().index(0, 1).data().toString(), "A");
    EXPECT_EQ(total.toString(), "5.00");

    // An accepted edit runs `calc` at once, so the total follows without a refresh.
    EXPECT_TRUE(grid.model().setData(grid.model().index(0, 0), "7.25", Qt::EditRole));
    EXPECT_EQ(total.toString(), "7.25");
    // more decimals than the field keeps, or text too wide, is refused rather than cut
    EXPECT_FALSE(grid.model().setData(grid.model().index(0, 0), "7.255", Qt::EditRole));
    EXPECT_FALSE(grid.model().setData(grid.model().index(0, 1), QString(21, 'X'), Qt::EditRole));
    // so is an amount beyond what the field can hold
    EXPECT_FALSE(grid.model().setData(grid.model().index(0, 0), "9223372036854775807",
                                      Qt::EditRole));
    // None of the refused edits left a trace: the total and the name are as before. The last
    // amount tried is the largest signed 64-bit integer, which no longer fits once multiplied by
    // 100 for two decimals.
    EXPECT_EQ(total.toString(), "7.25");
    EXPECT_EQ(f.ws.buffer("vdetail").get(0, "name").toText(), "A");
}

TEST(GridEntry, DateCellsTakeWhatADateBoxTakes)
{
    const schema::Field dt{"dt", schema::Type::D};
    const std::pair<const char*, const char*> cases[] = {
        {"15/06/2023", "2023-06-15"}, {"15062023", "2023-06-15"}, {"150623", "2023-06-15"},
        {"", ""}};
    for (const auto& [typed, stored] : cases) {
        // The conversion is tested without a grid. An empty text is accepted and gives an empty
        // date, while a refusal gives no value at all, so callers can tell the two apart.
        auto v = cellValue(dt, typed);
        ASSERT_TRUE(v) << typed;
        EXPECT_EQ(v->toDate().toIso(), stored) << typed;
    }
    // In turn: a day February does not have, seven digits, a stray letter at the end, and ten
    // digits.
    for (const char* refused : {"31022023", "1506202", "15-06-2023x", "1506202300"})
        EXPECT_FALSE(cellValue(dt, refused)) << refused;
}

TEST(GridEntry, MovingBelowTheLastRowAppendsOnlyWhenAllowedAndFilled)
{
    FormFixture f;
    addDetails(f, {{"A", "1.00"}});
    test::Screen screen(f);
    auto* grid = screen.place(new GridEntry);
    grid->setColumns({{"name", {}}, {"amt", {}}});
    grid->setRecordSource(&f.ws.buffer("vdetail"));
    grid->allowAdding = true;
    grid->requiredcolumnindex = 1;
    screen.start();
    // The toolbar goes to master 1 and into edit mode, so that the grid stands on a screen being
    // edited.
    screen.btns->cmdNext->click();
    screen.btns->cmdEdit->click();
    ASSERT_TRUE(screen.editmode);
    auto& rows = f.ws.buffer("vdetail");
    grid->refresh();
    ASSERT_EQ(rows.rowCount(), 1);

    grid->setFocus();
    grid->setCurrentIndex(grid->model().index(0, 0));
    // The only row is filled, so Down appends a second one and moves to it.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Down);  // the new row has no name yet
    EXPECT_EQ(rows.rowCount(), 2);

    // Only the name is given here, and the amount stays untyped. That is enough for the next
    // append, so the name is the column that must be filled.
    EXPECT_TRUE(grid->model().setData(grid->model().index(1, 0), "B", Qt::EditRole));
    QTest::keyClick(grid, Qt::Key_Return);  // name -> amount
    EXPECT_EQ(grid->currentIndex().column(), 1);
    QTest::keyClick(grid, Qt::Key_Return);  // past the last input column of the last row
    EXPECT_EQ(rows.rowCount(), 3);
}

TEST(GridEntry, ReadOnlyNeitherAppendsNorEdits)
{
    FormFixture f;
    addDetails(f, {{"A", "1.00"}});
    // Both rounds must refuse, because being read-only outweighs the screen's edit mode and
    // `allowAdding`.
    for (bool editing : {false, true}) {
        test::Screen screen(f);
        auto* grid = screen.place(new GridEntry);
        grid->setRecordSource(&f.ws.buffer("vdetail"));
        grid->allowAdding = true;
        grid->setReadOnly(true);
        screen.start();
        screen.btns->cmdNext->click();
        grid->refresh();
        if (editing) {
            screen.btns->cmdEdit->click();
            ASSERT_TRUE(screen.editmode);
        }
        grid->setFocus();
        grid->setCurrentIndex(grid->model().index(0, 0));
        QTest::keyClick(grid, Qt::Key_Down);
        // Appending is also tried directly, without the key, so the refusal has to sit in
        // `appendRow` as well.
        EXPECT_FALSE(grid->appendRow());
        EXPECT_EQ(f.ws.buffer("vdetail").rowCount(), 1);
        // No columns were designed, so the grid shows the table's own fields and the name is the
        // second.
        QModelIndex name = grid->model().index(0, 1);
        EXPECT_FALSE(grid->model().flags(name) & Qt::ItemIsEditable);
        // A view asks the flags before editing, but code can call `setData` directly; both have to
        // refuse.
        EXPECT_FALSE(grid->model().setData(name, "Z", Qt::EditRole));
        EXPECT_EQ(f.ws.buffer("vdetail").get(0, "name").toText(), "A");
        screen.btns->cmdEdit->click();  // revert
    }
}

TEST(EditBox, EnterBreaksTheLineOnlyWithAllowenter)
{
    FormFixture f;
    test::Screen screen(f);
    auto* narration = screen.place(new widgets::EditBox);
    auto* remarks = screen.place(new widgets::EditBox);
    auto* next = screen.place(new widgets::TextBox);
    narration->allowenter = true;
    screen.start();
    narration->setFocus();
    QTest::keyClicks(narration, "ONE");
    // With `allowenter` the key belongs to the text: the line breaks and the focus stays.
    QTest::keyClick(narration, Qt::Key_Return);
    QTest::keyClicks(narration, "TWO");
    EXPECT_EQ(narration->toPlainText(), "ONE\nTWO");
    EXPECT_TRUE(narration->hasFocus());

    remarks->setFocus();
    QTest::keyClicks(remarks, "R");
    // Without it, Return adds nothing to the text and moves on to the box placed next.
    QTest::keyClick(remarks, Qt::Key_Return);
    EXPECT_EQ(remarks->toPlainText(), "R");
    EXPECT_TRUE(next->hasFocus());
}

namespace {

schema::Table namesTable()
{
    // `kname` holds 12 codes; the test of text that is too long depends on this width.
    return schema::table("tnames").f("code", schema::N(15)).f("ename", schema::C(20))
        .f("kname", schema::K(12)).key({"code"});
}

}  // namespace

TEST(KannadaPair, EveryChangeRecomputesFromTheWholeEnglishText)
{
    FormFixture f;
    schema::Table t = namesTable();
    schema::createOrUpgrade(f.s.year(), {&t});
    auto& names = f.ws.open("enames", t);
    names.appendBlank();
    std::vector<std::string> asked;
    // The engine notes each text it is given, which shows whether it gets the whole text or only
    // the new letter.
    auto engine = [&](const std::string& roman) {
        asked.push_back(roman);
        return kanpad::transliterateTrimmed(roman);
    };
    auto* pair = new KannadaPair(f.s, engine);
    pair->bind(&names, "ename", "kname");
    pair->modienglish->setFocus();
    QTest::keyClicks(pair->modienglish, "mA");
    // With the cursor at the start, `r` makes `rmA` and `A` makes `rAmA`. Adding only the new
    // letters to the end of the Kannada would give the text for `mArA`.
    pair->modienglish->setCursorPosition(0);
    QTest::keyClicks(pair->modienglish, "rA");  // typed before the text already there
    EXPECT_EQ(asked, (std::vector<std::string>{"m", "mA", "rmA", "rAmA"}));
    std::string whole = kanpad::transliterateTrimmed("rAmA");
    EXPECT_EQ(names.get("kname").toBytes().data, whole);
    EXPECT_EQ(names.get("ename").toText(), "rAmA");
    EXPECT_EQ(pair->trnskannada->glyphs(), whole);
    // The pair has no parent, so the test deletes it, and does so while the buffer it is bound to
    // still exists.
    delete pair;
}

TEST(KannadaPair, KannadaLongerThanItsFieldIsRefusedNotCut)
{
    FormFixture f;
    schema::Table t = namesTable();
    schema::createOrUpgrade(f.s.year(), {&t});
    auto& names = f.ws.open("enames", t);
    names.appendBlank();
    // The engine doubles its input, so each letter typed needs two codes: `abcdef` fills the field
    // and `g` would need 14.
    KannadaPair pair(f.s, [](const std::string& roman) { return roman + roman; });
    pair.bind(&names, "ename", "kname");
    QTest::keyClicks(pair.modienglish, "abcdefg");  // 12 codes fit, 14 do not
    // The letter that does not fit is taken out of the English text as well, so the two fields
    // keep saying the same. The message comes once, as only the seventh key fails.
    EXPECT_EQ(pair.modienglish->text(), "abcdef");
    EXPECT_EQ(names.get("kname").toBytes().data, "abcdefabcdef");
    EXPECT_EQ(names.get("ename").toText(), "abcdef");
    ASSERT_EQ(f.fx.prompter.shown.size(), 1u);
    EXPECT_EQ(f.fx.prompter.shown[0].text, "The Kannada text is too long for the field KNAME.");
}

TEST(DateControls, RangeBoxesAreTheScreensDatesTypedDayMonthYear)
{
    FormFixture f;
    test::Screen screen(f);
    auto* from = screen.place(new Frdt);
    auto* to = screen.place(new Todt);
    auto* single = screen.place(new DateControl);
    screen.start();
    from->txtdt->setFocus();
    // Eight digits without separators, day first: 5 April 2026, not 4 May.
    QTest::keyClicks(from->txtdt, "05042026");
    QTest::keyClick(from->txtdt, Qt::Key_Return);
    EXPECT_EQ(screen.fdt, *Date::fromDmy("05/04/2026"));
    // A date set from code reaches the screen's range just as a typed one does.
    to->setDate(*Date::fromDmy("31/03/2027"));
    EXPECT_EQ(screen.tdt, *Date::fromDmy("31/03/2027"));
    // A plain date box belongs to no range, so the screen's two dates stay.
    single->setDate(*Date::fromDmy("01/01/2027"));
    EXPECT_EQ(screen.fdt, *Date::fromDmy("05/04/2026"));
    EXPECT_EQ(screen.tdt, *Date::fromDmy("31/03/2027"));
}

TEST(PageFrame, BringsNamedPagesForward)
{
    PageFrame pf;
    pf.addPage("lines", new QWidget);
    pf.addPage("terms", new QWidget);
    EXPECT_EQ(pf.pageNames(), (QStringList{"lines", "terms"}));
    // Page names are matched without regard to case, but reported as they were given.
    EXPECT_TRUE(pf.setActivePage("TERMS"));
    EXPECT_EQ(pf.activePageName(), "terms");
    // An unknown name is refused and the page in front stays there.
    EXPECT_FALSE(pf.setActivePage("nominees"));
    EXPECT_EQ(pf.activePageName(), "terms");
}

TEST(PageFrame, APageOpensAtItsTopAndItsButtonsAreNoTabStops)
{
    QWidget screen;
    auto* box = new QVBoxLayout(&screen);
    QPushButton* english = pageButton("\\<English", &screen);
    auto* field = new QLineEdit(&screen);
    auto* pf = new PageFrame;
    auto* tall = new QWidget;
    // The page must be much taller than the 300 pixel window. A scroll bar limits its value to its
    // range, so with a short page the 500 set below would not hold and the test would show
    // nothing.
    tall->setMinimumHeight(2000);
    pf->addPage("English", tall);
    pf->addPage("Kannada", new QWidget);
    auto* area = widgets::scrolling(pf, &screen);
    box->addWidget(english);
    box->addWidget(field);
    box->addWidget(area);
    screen.resize(400, 300);
    screen.show();
    // The hot-key mark in the caption becomes Qt's `&`.
    EXPECT_EQ(english->text(), "&English");
    // Tab goes from field to field and passes over the page button, and with `autoDefault` off the
    // Return key in a dialog does not press it.
    EXPECT_FALSE(english->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(english->autoDefault());
    EXPECT_FALSE(area->focusPolicy() & Qt::TabFocus);

    area->verticalScrollBar()->setValue(500);
    // Bringing another page forward scrolls back to the top; the old position would open it
    // somewhere in the middle.
    pf->setActivePage("Kannada");
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    pf->setActivePage("English");
    area->verticalScrollBar()->setValue(500);
    pf->setActivePage("English");  // already in front: stays where the clerk is
    EXPECT_EQ(area->verticalScrollBar()->value(), 500);
}

TEST(NavButtons, EachButtonSendsThePreparedReportWhereItsValueSays)
{
    FormFixture f;
    NavButtons nav(f.s);
    std::vector<std::pair<int64_t, std::string>> sent;
    // `prepare` fills in the report's name and its cursor. `send` runs only if it returns true.
    nav.prepare = [](NavButtons& n) {
        n.repname = "ledger";
        n.cursor = db::Cursor({"dr"});
        return true;
    };
    nav.send = [&](Session& s, const db::Cursor& c, const std::string& rep) {
        EXPECT_EQ(c.columnCount(), 1);
        // `towhere` is read from the session at the moment of sending, so the button has to set it
        // beforehand.
        sent.emplace_back(s.integer("towhere"), rep);
    };
    nav.Command4->click();
    nav.Command1->click();
    // Clicking the group itself acts as the button that `value` names: 4 sends to 1, just as
    // `Command4` did. `Command1` sends to 2.
    nav.value = 4;
    nav.click();
    using Sent = std::vector<std::pair<int64_t, std::string>>;
    EXPECT_EQ(sent, (Sent{{1, "ledger"}, {2, "ledger"}, {1, "ledger"}}));
    nav.prepare = [](NavButtons&) { return false; };
    nav.Command1->click();
    // A `prepare` that returns false stops the report, so the count stays at three.
    EXPECT_EQ(sent.size(), 3u);
}

TEST(ChangePict, LeavesTheChosenFileOrNothing)
{
    ChangePict button("\\<Photo");
    EXPECT_EQ(button.text(), "&Photo");
    // The chooser takes the place of the file dialog and has one answer for each of the two
    // clicks; a third click would find the list empty.
    QStringList answers{"/photos/1001.jpg", ""};
    button.chooser = [&](QWidget*) { return answers.takeFirst(); };
    button.click();
    EXPECT_EQ(button.FILENAME, "/photos/1001.jpg");
    // An empty answer clears the file chosen before instead of keeping it.
    button.click();
    EXPECT_EQ(button.FILENAME, "");
}

TEST(Lst, EnterHandsTheRowToTheScreen)
{
    FormFixture f;
    test::Screen screen(f);
    auto* list = screen.place(new Lst);
    list->setRows({{"CASH", Value(100), ""}, {"BANK", Value(200), ""}});
    screen.start();
    QSignalSpy entered(list, &Lst::entered);
    list->setFocus();
    // The list starts on its first row, so Down leads to row 1, counted from zero, and `entered`
    // carries that index.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered[0][0].toInt(), 1);
    EXPECT_EQ(list->value().toInt(), 200);
    // Return leaves the focus in the list; moving on is left to the screen.
    EXPECT_TRUE(list->hasFocus());
}

TEST(GridEntry, NumbersReadInTheirDisplayFormAndColumnsFitThem)
{
    FormFixture f;
    schema::Table t = schema::table("tnumbers").f("account", schema::C(60)).f("name",
                                                                             schema::C(40));
    schema::createOrUpgrade(f.s.year(), {&t});
    auto& rows = f.ws.open("enumbers", t);
    // The number is kept in its stored form, and the grid has to shorten it for display without
    // changing the row.
    std::string stored = NumberParts{"A-", 10, ""}.text();
    rows.appendBlank();
    rows.set("account", stored);
    rows.set("name", "BASAVARAJ HANUMANTHAPPA");
    GridEntry grid;
    grid.setColumns({{"account", "MNO"}, {"name", "Name"}});
    grid.setRecordSource(&rows);
    grid.resize(600, 200);
    grid.show();
    EXPECT_EQ(grid.model().index(0, 0).data(Qt::DisplayRole).toString(), "A-10");
    // An editor is given the stored text, not the shortened one that is shown.
    EXPECT_EQ(grid.model().index(0, 0).data(Qt::EditRole).toString().toStdString(), stored);
    // The column is at least as wide as the number it shows, and the last column takes the rest of
    // the width.
    EXPECT_GE(grid.horizontalHeader()->sectionSize(0),
              grid.fontMetrics().horizontalAdvance("A-10"));
    EXPECT_TRUE(grid.horizontalHeader()->stretchLastSection());
}

TEST(PageFrame, TheFrameIsAsTallAsThePageInFrontWithItsRowsAtTheTop)
{
    PageFrame pf;
    auto* tall = new QWidget;
    auto* tallRows = new QGridLayout(tall);
    for (int r = 0; r < 30; ++r)
        tallRows->addWidget(new QLineEdit(tall), r, 0);
    auto* shortPage = new QWidget;
    auto* shortRows = new QGridLayout(shortPage);
    auto* first = new QLineEdit(shortPage);
    auto* second = new QLineEdit(shortPage);
    shortRows->addWidget(first, 0, 0);
    shortRows->addWidget(second, 1, 0);
    pf.addPage("English", tall);
    pf.addPage("Kannada", shortPage);
    // Taken while the page of 30 rows is in front, to compare with the page of two rows.
    int tallHint = pf.sizeHint().height();
    pf.setActivePage("Kannada");
    // A stack of pages in Qt normally asks for room for its largest page. The frame has to go by
    // the page in front, or short pages would scroll over empty space.
    EXPECT_LT(pf.minimumSizeHint().height(), tallHint / 4);
    // Much taller than two rows need, so that there is spare height which could wrongly be shared
    // out between them.
    pf.resize(400, 600);
    pf.show();
    // the rows stand one under the other as the layout spaces them, not spread over the page
    EXPECT_LT(second->geometry().top() - first->geometry().bottom(), 20);
}

TEST(GridEntry, AFilteredGridShowsAndEditsOnlyTheRowsItTakes)
{
    FormFixture f;
    addDetails(f, {{"A", "1.00"}, {"B", "2.00"}, {"AB", "3.00"}});
    auto& rows = f.ws.buffer("vdetail");
    GridEntry grid;
    // The third value, true, makes the amount column read-only, as the flags checked below show.
    grid.setColumns({{"name", "Name"}, {"amt", "Amount", true}});
    grid.model().setRowFilter(
        [](const schema::Row& r) { return r.get("name").toText().starts_with("A"); });
    grid.setRecordSource(&rows);
    ASSERT_EQ(grid.model().rowCount(), 2);
    // The filter takes A and AB and skips B, so the grid's row 1 is the buffer's row 2. Edits and
    // the current row have to be translated the same way.
    EXPECT_EQ(grid.model().index(1, 0).data().toString(), "AB");
    EXPECT_FALSE(grid.model().flags(grid.model().index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.model().setData(grid.model().index(1, 0), "AC", Qt::EditRole));
    EXPECT_EQ(rows.get(2, "name").toText(), "AC");
    grid.setCurrentIndex(grid.model().index(1, 0));
    EXPECT_EQ(rows.current(), 2);

    // a row appended through the grid stays shown until the next reload
    grid.model().newRow = [](forms::EditBuffer& b, int row) { b.set(row, "name", Value("Z")); };
    grid.allowAdding = true;
    // The new row is named Z, which the filter does not take, yet it has to stay visible so that
    // the clerk can go on filling it.
    ASSERT_TRUE(grid.appendRow());
    EXPECT_EQ(grid.model().rowCount(), 3);
    EXPECT_EQ(rows.get(3, "name").toText(), "Z");
    // A refresh applies the filter again: A and AC remain, and Z drops out of view.
    grid.refresh();
    EXPECT_EQ(grid.model().rowCount(), 2);
}
