/*
 * Runs the check on the interface thread and keeps the window alive by handling events from the
 * check's own callback. One button serves as Cancel while m_running is set and as Close
 * afterwards.
 */
#include "ui/DataCheckDialog.h"

#include "startup/DataCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora::ui {

DataCheckDialog::DataCheckDialog(Session& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setWindowTitle("Check the Data");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel("Checking the year's database ...", this);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_busy = new QProgressBar(this);
    // An empty range makes Qt show a moving busy bar, as no share of the work is known.
    m_busy->setRange(0, 0);
    m_button = new QPushButton("&Cancel", this);
    layout->addWidget(m_text);
    layout->addWidget(m_busy);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_running)
            m_cancelled = true;
        else
            accept();
    });
    resize(560, 180);
    // Waits for the event loop, so the constructor finishes first. The flags stop a second check
    // when run() was called directly, even if this timer fires from processEvents() in the middle
    // of it.
    QTimer::singleShot(0, this, [this] {
        if (!m_done && !m_running)
            run();
    });
}

void DataCheckDialog::run()
{
    m_running = true;
    QElapsedTimer shown;
    shown.start();
    QString text = QString::fromStdString(checkOpenYear(m_s, [&] {
        if (shown.elapsed() > 50) {  // the bar moves and Cancel answers while it runs
            QApplication::processEvents();
            shown.restart();
        }
        // A Cancel click handled by processEvents() just above is already seen in this same call.
        return !m_cancelled;
    }));
    m_running = false;
    m_done = true;
    m_busy->hide();
    m_text->setText(text);
    m_button->setText("&Close");
    m_button->setFocus();
}

QString DataCheckDialog::outcome() const
{
    return m_done ? m_text->text() : QString();
}

}  // namespace vemora::ui
