// The prompter of a small program's own window (the companion programs): message boxes
// over the window, notes in its status line, and long work shown in its progress bar while
// the window keeps painting but takes no input.
#pragma once

#include "session/Prompter.h"

#include <QElapsedTimer>
#include <QPointer>

class QLabel;
class QProgressBar;
class QWidget;

namespace vemora::ui {

class WindowPrompter : public Prompter {
public:
    WindowPrompter(QWidget* window, QProgressBar* bar, QLabel* status);

    int message(const std::string& text, int type, const std::string& title) override;
    void note(const std::string& text) override;
    int chooseRow(const std::string& title, const db::Cursor& rows, int start) override;
    void progress(const std::string& what, int64_t done, int64_t total) override;
    // The work has ended: the bar goes and the status line is cleared.
    void finished();

private:
    QPointer<QWidget> m_window;
    QPointer<QProgressBar> m_bar;
    QPointer<QLabel> m_status;
    QElapsedTimer m_painted;
};

}  // namespace vemora::ui
