// Grids that read well: each column as wide as its header and its contents, up to a maximum,
// the last column taking the room that is left, and a cell whose text is cut shows it whole
// as its tooltip. The columns follow the rows as they are shown, added or changed.
#pragma once

#include <QAbstractItemView>

namespace vemora::widgets {

inline constexpr int kMaxColumnWidth = 360;

// For a table or a tree view; call again after the view is given another model.
void fitColumns(QAbstractItemView* view, int maxWidth = kMaxColumnWidth);

}  // namespace vemora::widgets
