/*
 * Checks the column widths that `fitColumns` gives a table view, and the tooltip of a cell too
 * narrow for its text. The widths are read after each row is added, first with a name that fits
 * and then with one that goes past the maximum.
 */
#include "widgets/Columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace vemora::widgets;

namespace {

QString longText()
{
    return "SURETY LOANS TO MEMBERS OF THE SOCIETY FOR AGRICULTURE AND ALLIED ACTIVITIES";
}

}  // namespace

TEST(Columns, ColumnsFitTheirContentsUpToAMaximumAndTheLastOneStretches)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({"No", "Name", "Note"});
    QTableView view;
    view.setModel(&model);
    // Called while the model has no rows, so the widths checked below must follow rows that arrive
    // later.
    fitColumns(&view, 300);
    view.resize(900, 300);
    view.show();
    model.appendRow({new QStandardItem("A-10"), new QStandardItem("BASAVARAJ HANUMANTHAPPA"),
                     new QStandardItem("")});
    QHeaderView* h = view.horizontalHeader();
    QFontMetrics fm = view.fontMetrics();
    EXPECT_GE(h->sectionSize(1), fm.horizontalAdvance("BASAVARAJ HANUMANTHAPPA"));
    EXPECT_LT(h->sectionSize(0), 150);
    EXPECT_TRUE(h->stretchLastSection());

    model.appendRow({new QStandardItem("A-11"), new QStandardItem(longText()),
                     new QStandardItem("")});
    EXPECT_EQ(h->sectionSize(1), 300);  // no wider than the maximum

    // the cut cell shows its whole text as the tooltip
    QModelIndex cut = model.index(1, 1);
    QPoint at = view.visualRect(cut).center();
    // The tooltip event is sent by hand to the viewport, with the point in its own coordinates and
    // on the screen, so no mouse has to rest there.
    QHelpEvent tip(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), longText());
}
