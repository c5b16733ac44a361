// The main window of a small program (the companion programs): its body, a progress bar and
// a status line under it, its buttons at the bottom right, and a prompter of its own. While
// its work runs the window cannot be closed.
#pragma once

#include "ui/WindowPrompter.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;

namespace vemora::ui {

class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgramWindow(QWidget* parent = nullptr);
    ~ProgramWindow() override;

    Prompter& prompter() { return *m_prompter; }
    // For tests: answers from a script.
    void setPrompter(Prompter& p) { m_prompter = &p; }
    bool busy() const { return m_busy; }

    QProgressBar* bar;
    QLabel* status;

protected:
    void setBody(QLayout* body, std::initializer_list<QPushButton*> buttons);
    // Runs `work` with the window busy; the bar and the status line are cleared after it.
    void runBusy(const std::function<void()>& work);
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<WindowPrompter> m_window;
    Prompter* m_prompter;
    bool m_busy = false;
};

}  // namespace vemora::ui
