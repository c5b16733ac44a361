// Walks a screen's Tab order as a clerk does, from the box that has the focus until `end`
// takes it: each Tab is a key click on the focused widget. Gives the widgets that had the
// focus on the way, in order (`end` last when it was reached).
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

namespace vemora::testkit {

inline std::vector<QWidget*> tabWalk(QWidget* window, QWidget* end, int most = 120)
{
    std::vector<QWidget*> seen;
    for (int i = 0; i < most; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != window)
            break;  // a message or a dialog took the keyboard
        seen.push_back(at);
        if (at == end || at->focusProxy() == end)
            break;
        QTest::keyClick(at, Qt::Key_Tab);
    }
    return seen;
}

// Whether `box` (or a widget inside it, or one whose focus it takes) was visited.
inline bool visited(const std::vector<QWidget*>& seen, QWidget* box)
{
    for (QWidget* w : seen)
        if (w == box || box->isAncestorOf(w) || w->focusProxy() == box)
            return true;
    return false;
}

}  // namespace vemora::testkit
