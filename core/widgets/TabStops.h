// Where Tab and Enter may land on a screen: fields and buttons only, never a frame, a page
// or a scroll area that takes the keyboard and shows nothing of it.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace vemora::widgets {

// The widgets of the screen that Tab reaches now, in the order it reaches them.
std::vector<QWidget*> tabStops(QWidget* screen);
// Those of them that are no field or button, by class and object name.
std::vector<QString> tabStopsThatAreNoFields(QWidget* screen);

}  // namespace vemora::widgets
