// Windows that fit the desktop: a window opens at the size it asks for (the size its screen
// set, else its size hint) when that fits the available area of the desktop, and maximized
// when it does not; either way no part of it, frame included, lies off the desktop.
#pragma once

#include <QWidget>

namespace vemora::widgets {

void fitToDesktop(QWidget* window);

}  // namespace vemora::widgets
