/*
 * Shows messages, notes and progress on widgets owned by a window elsewhere. The widgets are held
 * through QPointer, so a bar or label that is missing or already destroyed is skipped. Work
 * running on the window's own thread calls note and progress, which let pending events through to
 * repaint.
 */
#include "ui/WindowPrompter.h"

#include "ui/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace vemora::ui {

WindowPrompter::WindowPrompter(QWidget* window, QProgressBar* bar, QLabel* status)
    : m_window(window), m_bar(bar), m_status(status)
{
}

int WindowPrompter::message(const std::string& text, int type, const std::string& title)
{
    finished();  // what the message tells is where the work stands now
    return showMessageBox(m_window, text, type, title);
}

void WindowPrompter::note(const std::string& text)
{
    if (m_status)
        m_status->setText(QString::fromStdString(text));
    // Lets the label repaint while the caller is still working; clicks and keys are held back so
    // they can't start anything in between.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int WindowPrompter::chooseRow(const std::string&, const db::Cursor& rows, int start)
{
    // Nobody is asked: the suggested row is taken, or -1 when there are no rows.
    return rows.empty() ? -1 : start;
}

void WindowPrompter::progress(const std::string& what, int64_t done, int64_t total)
{
    if (m_bar) {
        m_bar->setVisible(true);
        // A bar counts in int: large totals are shown in thousandths.
        if (total <= 0) {
            // An empty range makes Qt show a busy bar, for work whose total is unknown.
            m_bar->setRange(0, 0);
        } else {
            m_bar->setRange(0, 1000);
            // For example 250 of 2000 gives 125 of 1000. A done beyond the total is cut to it, so
            // the bar stops at full.
            m_bar->setValue(int(std::min<int64_t>(done, total) * 1000 / total));
        }
    }
    if (m_status)
        m_status->setText(QString::fromStdString(what));
    // Repaints at most about every 40 ms, so that frequent calls don't slow the work; the first
    // call and the final one, where done equals total, get through regardless.
    if (!m_painted.isValid() || m_painted.elapsed() >= 40 || done == total) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_painted.restart();
    }
}

void WindowPrompter::finished()
{
    if (m_bar)
        m_bar->setVisible(false);
    if (m_status)
        m_status->clear();
}

}  // namespace vemora::ui
