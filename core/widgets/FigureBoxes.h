// The typing rules of figure boxes, the boxes that take only a number or a date: such a box
// selects its whole text whenever it takes the focus (by Tab, by a click, when a message gives
// the focus back), and a figure it cannot hold is refused in the box with a message that
// belongs to the clerk's window, the box keeping what it held.
#pragma once

#include <QValidator>

#include <string>

class QLineEdit;
class QWidget;

namespace vemora::widgets {

extern const char* const kInvalidDate;  // "INVALID DATE"
// "This box takes at most N decimals." (N = 0: "This box takes whole numbers only.")
std::string tooManyDecimals(int decimals);

// Starts the rules for every figure box of the program; the base screen calls it, and calling
// it again does nothing.
void installFigureBoxRules();

// A box that takes only figures: one with a validator or an input mask.
bool isFigureBox(const QWidget* w);

// A message about what was typed in `box`, shown over the box's window (through the screen's
// prompter when the box lies on a screen); the focus goes back to the box, its text selected.
void sayInBox(QWidget* box, const std::string& text);

// Takes a number of at most `decimals` decimals (and a minus when `negative`); a keystroke
// that would give more is refused and said in the box.
class FigureValidator : public QValidator {
    Q_OBJECT
public:
    FigureValidator(int decimals, bool negative, QLineEdit* box);
    State validate(QString& input, int& pos) const override;
    int decimals() const { return m_decimals; }

private:
    int m_decimals;
    bool m_negative;
    QLineEdit* m_box;
    mutable bool m_saying = false;
};

// Makes `box` a number box of `decimals` decimals.
void makeFigureBox(QLineEdit* box, int decimals, bool negative = false);

}  // namespace vemora::widgets
