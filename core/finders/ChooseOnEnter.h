// Enter (or the keypad's Enter) on a list chooses its current row, as the list's Ok does.
#pragma once

#include <QAbstractItemView>

#include <functional>

namespace vemora::finders {

void chooseOnEnter(QAbstractItemView* list, std::function<void()> choose);

}  // namespace vemora::finders
