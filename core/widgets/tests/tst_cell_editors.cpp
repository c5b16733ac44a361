/*
 * Checks that pressing a button by its access key first ends the open cell editor, so that the
 * click handler finds the typed text in the model. A plain QTableView shows the normal case;
 * `FiguresGrid` can refuse the text through `endCellEditor`, and then the button must not be
 * pressed. The fixture opens either grid on a `GridScreen`, makes one cell current and types into
 * whatever has the focus.
 */
#include "FormFixture.h"
#include "testkit/AccessKey.h"
#include "widgets/CellEditors.h"
#include "widgets/OurForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::widgets;

namespace {

// A grid that refuses any text but figures, as a grid with its own cell rules does.
class FiguresGrid : public QTableView, public EndsCellEditor {
public:
    using QTableView::QTableView;
    // Returns false to keep the editor open and hold back whatever was to follow, true when there
    // is no editor or its text was taken.
    bool endCellEditor() override
    {
        auto* editor = QApplication::focusWidget();
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (!box)
            return true;
        // "ABC" converts to 0 and is refused, as are an empty text and "0"; "75" is written to the
        // current cell.
        bool figures = !box->text().isEmpty() && box->text().toLongLong() != 0;
        if (!figures)
            return false;  // the editor stays open: the clerk types again
        model()->setData(currentIndex(), box->text());
        QTableView::closeEditor(box, QAbstractItemDelegate::NoHint);
        return true;
    }
};

// A screen with a grid and a button with an access key that records what the grid held
// when it was pressed.
class GridScreen : public OurForm {
public:
    GridScreen(forms::test::FormFixture& f, QTableView* view) : OurForm(f.ws), grid(view)
    {
        auto* layout = new QVBoxLayout(this);
        model.setRowCount(2);
        model.setColumnCount(2);
        // The screen becomes the owner of the grid the test made with `new`.
        grid->setParent(this);
        grid->setModel(&model);
        layout->addWidget(grid);
        button = new QPushButton("&Save", this);
        layout->addWidget(button);
        // Reads the model and not the editor, so the typed text is seen here only if the editor
        // was ended before the click.
        connect(button, &QPushButton::clicked, this,
                [this] { pressedWith = model.index(0, 1).data().toString(); });
    }
    QStandardItemModel model;
    QTableView* grid;
    QPushButton* button;
    QString pressedWith = "not pressed";
};

struct CellEditors : ::testing::Test {
    // Declared before the screen, which is built from it and must be destroyed first.
    forms::test::FormFixture f;
    std::unique_ptr<GridScreen> screen;

    void open(QTableView* view)
    {
        screen = std::make_unique<GridScreen>(f, view);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        QApplication::processEvents();
        screen->grid->setFocus();
        // The same cell that the button's handler reads.
        screen->grid->setCurrentIndex(screen->model.index(0, 1));
    }
    void type(const char* text)
    {
        // The focus is asked for again at each key: the first goes to the grid and opens the
        // editor, the rest go to that editor.
        for (const char* c = text; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
    }
};

}  // namespace

TEST_F(CellEditors, AnAccessKeyTakesTheCellBeingTypedBeforeTheButtonActs)
{
    open(new QTableView);
    type("1250");
    ASSERT_NE(QApplication::focusWidget(), screen->grid);  // the cell's editor
    testkit::pressAccessKey(screen->button);
    EXPECT_EQ(screen->pressedWith, "1250");
    EXPECT_EQ(screen->model.index(0, 1).data().toString(), "1250");
}

TEST_F(CellEditors, ACellThatRefusesItsTextKeepsTheKeyboardAndTheButtonIsNotPressed)
{
    open(new FiguresGrid);
    type("ABC");
    QWidget* editor = QApplication::focusWidget();
    testkit::pressAccessKey(screen->button);
    EXPECT_EQ(screen->pressedWith, "not pressed");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // Selects the refused text so that 75 replaces it; "ABC75" would convert to 0 and be refused
    // again.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    type("75");
    testkit::pressAccessKey(screen->button);
    EXPECT_EQ(screen->pressedWith, "75");
}
