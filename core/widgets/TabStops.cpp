/*
 * Walks Qt's focus chain once round from the screen, keeps the widgets Tab can land on, and can
 * name those that are no known kind of input.
 */
#include "widgets/TabStops.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <set>

namespace vemora::widgets {

namespace {

bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

}  // namespace

std::vector<QWidget*> tabStops(QWidget* screen)
{
    std::vector<QWidget*> out;
    std::set<QWidget*> seen;
    // The chain is a ring that normally ends back at the screen; `seen` ends the walk if it closes
    // without passing there.
    for (QWidget* w = screen->nextInFocusChain(); w && w != screen && !seen.count(w);
         w = w->nextInFocusChain()) {
        seen.insert(w);
        // isVisibleTo also counts widgets of a screen not shown yet. The screen must be a window
        // itself, or no widget matches; one with a focus proxy passes the focus on and is left
        // out.
        if (w->window() == screen && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(screen) && !w->focusProxy())
            out.push_back(w);
    }
    return out;
}

std::vector<QString> tabStopsThatAreNoFields(QWidget* screen)
{
    std::vector<QString> out;
    for (QWidget* w : tabStops(screen))
        if (!isField(w))
            out.push_back(QString(w->metaObject()->className()) + " " + w->objectName());
    return out;
}

}  // namespace vemora::widgets
