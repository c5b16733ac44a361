/*
 * Drives the renewal dialog through its grid and buttons, typing cells through the model and
 * reading messages back from the fixture. The first test edits one row until closing is accepted:
 * the maturity date is derived from the typed start and period, and a blank rate holds the dialog
 * open. The second opens the dialog read-only, where no row is added and closing passes at once.
 */
#include "ScheduleFixture.h"

#include "deposits/Drenewal.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

void type(Drenewal& d, int row, int column, const char* text)
{
    auto& m = d.grid->model();
    // ASSERT_TRUE returns only from this helper, so the calling test runs on after a refused cell.
    ASSERT_TRUE(m.setData(m.index(row, column), QString(text), Qt::EditRole)) << text;
}

}  // namespace

TEST(DrenewalScreen, WorksOutTheMaturityAsTheClerkMovesAndClosesOnlyWhenTheRowsPass)
{
    ScheduleFixture t;
    Drenewal d(t.ws, false, kind::Fixed);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);  // Close is the way out
    ASSERT_EQ(d.grid->model().rowCount(), 1);  // the row to type into
    EXPECT_EQ(d.grid->model().headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "   ");
    EXPECT_FALSE(d.grid->model().flags(d.grid->model().index(0, 8)) & Qt::ItemIsEditable);
    // The dialog is never shown here, so isVisible() would be false whatever the button's state;
    // isVisibleTo asks relative to the dialog.
    EXPECT_TRUE(d.cmdSchedule->isVisibleTo(&d));
    type(d, 0, 0, "01/04/2026");
    type(d, 0, 1, "5000");
    type(d, 0, 3, "31/01/2026");
    auto bold = [&](int column) {
        return d.grid->model().index(0, column).data(Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_FALSE(bold(7));
    type(d, 0, 5, "13");
    d.grid->setCurrentIndex(d.grid->model().index(0, 6));
    // Thirteen months from 31/01/2026 would be 31/02/2027, so the day drops to the month's last,
    // 28.
    EXPECT_EQ(d.grid->model().index(0, 7).data().toString(), "28/02/2027");
    EXPECT_TRUE(bold(7));  // the maturity changed: its columns stand out
    EXPECT_TRUE(bold(8));
    EXPECT_FALSE(bold(6));

    d.reject();  // Esc: no rate yet
    ASSERT_EQ(t.shown().size(), 1u);
    EXPECT_EQ(t.shown()[0].text, " Interest rate found blank ");
    EXPECT_EQ(d.grid->currentIndex().column(), 2);
    EXPECT_EQ(d.result(), 0);

    type(d, 0, 2, "7.5");
    d.cmdClose->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.ws.buffer("vdrenewal").rowCount(), 1);
}

TEST(DrenewalScreen, ReadOnlyAddsNothingAndFromALedgerShowsNoScheduleButton)
{
    testkit::CompanyFixture fx;
    forms::Workspace ws(*fx.session);
    ws.open("vdrenewal", "drenewal");
    Drenewal d(ws, true, kind::CashCertificate);
    EXPECT_EQ(d.grid->model().rowCount(), 0);
    EXPECT_TRUE(d.grid->readOnly());
    EXPECT_FALSE(d.cmdSchedule->isVisibleTo(&d));
    EXPECT_EQ(d.grid->model().headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(),
              "MatValue  ");
    d.cmdClose->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}
