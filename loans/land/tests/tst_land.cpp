/*
 * Runs the land dialog under a caller form on a test company's data, from typing in the grid to
 * the stored `lndmast` rows or the previewed report. The dialog only changes the caller's `vland`
 * buffer, so the first two tests save through the caller and then query the table; the third opens
 * it read-only and records the report instead of showing it.
 */
#include "DialogHelpers.h"
#include "PartyFixture.h"
#include "kanpad/kannada_box.h"
#include "land/Land.h"
#include "report/SendPrn.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::land;
using namespace vemora::party::test;

namespace {

// Records the reports sent to preview with the rows they were given.
struct RecordingUi : report::ReportUi {
    std::vector<std::string> previews;
    std::vector<std::string> sarvenos;
    int columns = 0;
    // Walks job.data.rows rather than the whole cursor, so the list holds just the rows given for
    // the report, in their order.
    void preview(const report::ReportJob& job) override
    {
        previews.push_back(job.layout.name);
        columns = job.data.cursor.columnCount();
        for (int r : job.data.rows)
            sarvenos.push_back(job.data.cursor.at(r, "sarveno").toText());
    }
    bool print(const report::ReportJob&, bool) override { return true; }
    void outputDialog(Session&, const report::ReportJob&, const report::OutputDialogStart&) override
    {
    }
    void open(const std::filesystem::path&) override {}
};

// Returns the caption unchanged; the header still passes through kannadaDisplayText, which is why
// the boundary test compares with that function's output.
std::string roman(const std::string& r)
{
    return r;  // captions stay readable in the tests
}

// The same `east`, `hno` and `value` go into each row, so a test can look for fields that a layout
// does not show.
void landOf(PartyFixture& f, int64_t accode, const char* sarveno, const char* village)
{
    insert(f.s, "lndmast", {{"accode", accode}, {"sarveno", sarveno}, {"village", village},
                            {"east", "TEMPLE"}, {"hno", "4-12"},
                            {"value", Decimal::fromString("125000.50")}});
}

}  // namespace

TEST(Land, ARowCountsOnlyWithASurveyNumber)
{
    PartyFixture f;
    Caller c(f.s);
    c.start();
    c.startAdd();
    c.buffer("eacmast").set("name", "RAMA");
    Land dlg(c.workspace(), false, LandLayout::Survey, roman, &c);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(dlg.windowTitle(), "LAND DETAILS");
    EXPECT_FALSE(dlg.cmdPreview->isVisible());
    // The new account has no land rows yet, hence appendRow before typing.
    ASSERT_TRUE(dlg.grid->appendRow());
    typeCell(dlg.grid, 0, 0, "Kota");
    // `sarveno` is an upper-case column of the survey layout, so 12/1a comes back as 12/1A;
    // `village` is not, and Kota stays as typed.
    typeCell(dlg.grid, 0, 1, "12/1a");
    // The table holds this amount as 125000.50 x 100 = 12500050.
    typeCell(dlg.grid, 0, 10, "125000.50");
    ASSERT_TRUE(dlg.grid->appendRow());
    typeCell(dlg.grid, 1, 0, "Kota");
    typeCell(dlg.grid, 1, 6, "2.5");  // acres, but no survey number
    dlg.accept();
    auto& rows = c.buffer("vland");
    EXPECT_EQ(rows.get(0, "village").toText(), "Kota");
    EXPECT_EQ(rows.get(0, "sarveno").toText(), "12/1A");
    EXPECT_EQ(f.count("lndmast", 0), 0);  // the dialog wrote nothing
    c.save();
    ASSERT_FALSE(c.btns->bar().editmode());
    // Read after the save, as the stored rows are looked up by the code the account then has.
    int64_t code = c.buffer("eacmast").get("accode").toInt();
    EXPECT_EQ(f.count("lndmast", code), 1);
    EXPECT_EQ(f.s.year().scalar("SELECT value FROM lndmast WHERE accode = ?", {code}).toInt(),
              12500050);  // paise
}

TEST(Land, BoundaryLayoutKeepsTheFieldsOfTheOther)
{
    PartyFixture f;
    f.party(kDeposit, kDepositHead, "RAMA");
    landOf(f, kDeposit, "44", "KOTA");
    Caller c(f.s);
    c.start();
    c.btns->bar().seek(Value(kDeposit));
    c.btns->edit();
    Land dlg(c.workspace(), false, LandLayout::Boundary, roman, &c);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_EQ(dlg.grid->model().columnCount(), 14);
    EXPECT_EQ(dlg.grid->model().headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
              kanpad::kannadaDisplayText("pUrva"));
    // The row stored by landOf is already in the buffer, so none is appended first; `south` is an
    // upper-case column and road is stored as ROAD.
    typeCell(dlg.grid, 0, 8, "road");  // south
    dlg.accept();
    c.save();
    auto stored = f.s.year().query("SELECT south, east, hno FROM lndmast WHERE accode = ?",
                                   {kDeposit});
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.at(0, "south").toText(), "ROAD");
    EXPECT_EQ(stored.at(0, "east").toText(), "TEMPLE");
}

TEST(Land, ReadOnlySurveyLayoutPreviewsTheRowsOfTheView)
{
    PartyFixture f;
    f.party(kDeposit, kDepositHead, "RAMA");
    landOf(f, kDeposit, "44", "KOTA");
    landOf(f, kDeposit, "45/2", "KOTA");
    f.s.searchPath().push_back(std::filesystem::path(VEMORA_SOURCE_DIR) / "reports");
    RecordingUi ui;
    // Points at a local object, so it is cleared below before `ui` goes away.
    report::setReportUi(&ui);
    Caller c(f.s);
    c.start();
    c.btns->bar().seek(Value(kDeposit));
    c.btns->Refresh();
    c.buffer("vland").set(1, "sarveno", "45/3");  // as the view stands, not as stored
    {
        // The button needs both read-only and the survey layout; each of these two dialogs lacks
        // one of them.
        Land editable(c.workspace(), false, LandLayout::Survey, roman, &c);
        editable.show();
        EXPECT_FALSE(editable.cmdPreview->isVisible());
        Land boundary(c.workspace(), true, LandLayout::Boundary, roman, &c);
        boundary.show();
        EXPECT_FALSE(boundary.cmdPreview->isVisible());
    }
    Land dlg(c.workspace(), true, LandLayout::Survey, roman, &c);
    dlg.show();
    ASSERT_TRUE(dlg.cmdPreview->isVisible());
    EXPECT_EQ(dlg.cmdPreview->focusPolicy(), Qt::ClickFocus);
    // The grid has allowAdding set, yet read-only wins.
    EXPECT_FALSE(dlg.grid->appendRow());
    dlg.cmdPreview->click();
    report::setReportUi(nullptr);

    EXPECT_EQ(ui.previews, std::vector<std::string>{"landrep"});
    EXPECT_EQ(ui.sarvenos, (std::vector<std::string>{"44", "45/3"}));
    EXPECT_EQ(f.s.integer("towhere"), 1);
    const db::Cursor& copy = c.workspace().cursor("Templandstp");
    const auto* t = schema::Catalogue::instance().table("lndmast");
    // All fields of the table are copied, not just the 11 columns shown.
    EXPECT_EQ(copy.columnCount(), int(t->fields.size()));
    EXPECT_EQ(ui.columns, copy.columnCount());
    EXPECT_EQ(copy.at(0, "east").toText(), "TEMPLE");  // not shown in this layout
    EXPECT_EQ(copy.at(1, "hno").toText(), "4-12");
    EXPECT_TRUE(f.fx.prompter.shown.empty());
}
