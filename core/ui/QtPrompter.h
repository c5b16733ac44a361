// The prompter of the running program: message boxes with the Windows type and result
// codes drawn as Qt message boxes, passing notes in the status bar, and a list to move in.
#pragma once

#include "session/Prompter.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace vemora::ui {

class QtPrompter : public Prompter {
public:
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
