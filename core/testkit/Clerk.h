// What the tests of an entry screen do as a clerk: typing into the widget that holds the focus,
// opening a grid's cell, pressing Save, and reading the messages the screen showed.
#pragma once

#include "controls/GridEntry.h"
#include "session/Prompter.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vemora::testkit {

// The texts of the messages shown, in order.
inline std::vector<std::string> shownTexts(const ScriptedPrompter& prompter)
{
    std::vector<std::string> out;
    for (const auto& m : prompter.shown)
        out.push_back(m.text);
    return out;
}

// Presses the toolbar's Add/Save and returns the messages that one press showed.
inline std::vector<std::string> pressSave(widgets::TxtBtns* btns, ScriptedPrompter& prompter)
{
    prompter.shown.clear();
    btns->cmdAdd->click();
    return shownTexts(prompter);
}

// Types into the widget that holds the focus.
inline void typeKeys(const QString& text)
{
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClicks(at, text);
}

// Opens the editor of a grid's cell, as a clerk who moves there and starts typing.
inline void openCell(controls::GridEntry* grid, int row, int column)
{
    grid->setFocus();
    QModelIndex at = grid->model().index(row, column);
    grid->setCurrentIndex(at);
    grid->edit(at);
}

}  // namespace vemora::testkit
