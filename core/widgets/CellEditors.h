// The open cell editor of a grid, ended before a button acts: a button pressed by its access
// key leaves the keyboard where it was, so without this the text typed into the cell would
// never be taken.
#pragma once

class QWidget;

namespace vemora::widgets {

// A grid that takes (or refuses) the text of its open cell editor itself.
class EndsCellEditor {
public:
    virtual ~EndsCellEditor() = default;
    // Ends the open editor and takes its text; false when the cell refused it (it has said
    // why, and the keyboard stays in the grid).
    virtual bool endCellEditor() = 0;
};

// Ends the cell editor that holds the keyboard in `window`, if one does; false when the cell
// refused its text.
bool endOpenCellEditor(QWidget* window);

}  // namespace vemora::widgets
