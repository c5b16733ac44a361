// A screen's body that scrolls on a small desktop. The scroll area itself is never a stop of
// Tab or Enter; the base screen scrolls the field that takes the keyboard into view.
#pragma once

#include <QScrollArea>

namespace vemora::widgets {

QScrollArea* scrolling(QWidget* content, QWidget* parent);

}  // namespace vemora::widgets
