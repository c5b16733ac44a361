// Driving the grids of the detail dialogs as a clerk does: a cell opened for typing, the
// keys typed, and Enter to take it.
#pragma once

#include "controls/GridEntry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vemora::party::test {

// The cell's editor after opening it (null when the cell takes no input).
template <class Editor = QLineEdit>
Editor* openCell(controls::GridEntry* grid, int row, int column)
{
    // editors closed before are deleted first
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QModelIndex at = grid->model().index(row, column);
    grid->setCurrentIndex(at);
    grid->edit(at);
    return grid->viewport()->findChild<Editor*>();
}

inline void typeCell(controls::GridEntry* grid, int row, int column, const char* text)
{
    QLineEdit* editor = openCell(grid, row, column);
    ASSERT_NE(editor, nullptr) << "row " << row << " column " << column;
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace vemora::party::test
