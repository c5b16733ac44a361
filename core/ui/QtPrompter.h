// The prompter of the running program: message boxes with the Windows type and result
// codes drawn as Qt message boxes, passing notes, and a list to move in. A box belongs to the
// window the clerk works in and gives the keyboard back to the field that had it.
#pragma once

#include "session/Prompter.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace vemora::ui {

class QtPrompter : public Prompter {
public:
    // The window of last resort (the main window) when no window of the program is active.
    void setParent(QWidget* parent) { m_parent = parent; }
    int message(const std::string& text, int type, const std::string& title) override;
    void note(const std::string& text) override;
    int chooseRow(const std::string& title, const db::Cursor& rows, int start) override;
    // The input window is a screen of the pickers, which sit above this layer: the program
    // hands it in.
    using InputWindow = std::function<Value(const Value& initial, const std::string& caption,
                                            const std::string& remark)>;
    void setInputWindow(InputWindow w) { m_input = std::move(w); }
    Value input(const Value& initial, const std::string& caption,
                const std::string& remark) override;

private:
    QPointer<QWidget> m_parent;
    InputWindow m_input;
};

}  // namespace vemora::ui
