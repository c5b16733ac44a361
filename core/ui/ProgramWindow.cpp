/*
 * Lays out the window and guards its work with one busy flag, which closeEvent and runBusy both
 * test.
 */
#include "ui/ProgramWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora::ui {

ProgramWindow::ProgramWindow(QWidget* parent) : QWidget(parent)
{
    bar = new QProgressBar(this);
    bar->setVisible(false);
    status = new QLabel(this);
    m_window = std::make_unique<WindowPrompter>(this, bar, status);
    m_prompter = m_window.get();
}

ProgramWindow::~ProgramWindow() = default;

// Call it once per window: Qt does not replace a layout that a widget already has.
void ProgramWindow::setBody(QLayout* body, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto* b : buttons)
        row->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(bar);
    layout->addWidget(status);
    layout->addLayout(row);
}

void ProgramWindow::runBusy(const std::function<void()>& work)
{
    // A second call while work runs is dropped, not queued.
    if (m_busy)
        return;
    m_busy = true;
    try {
        work();
    } catch (...) {
        // The flag is cleared before the exception goes on, or the window could not be closed
        // again.
        m_busy = false;
        m_window->finished();
        throw;
    }
    m_busy = false;
    m_window->finished();
}

void ProgramWindow::closeEvent(QCloseEvent* e)
{
    if (m_busy)
        e->ignore();  // the window stays until its work has ended
    else
        QWidget::closeEvent(e);
}

}  // namespace vemora::ui
