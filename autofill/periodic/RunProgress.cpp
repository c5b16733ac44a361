/*
 * Turns a run's progress reports into a modal dialog and passes the clerk's Cancel back as the
 * callback's return value.
 */
#include "periodic/RunProgress.h"

#include <QCoreApplication>

namespace vemora::periodic {

RunProgress::RunProgress(const QString& what, QWidget* parent) : m_what(what), m_parent(parent)
{
}

Progress RunProgress::callback()
{
    // Captures `this`, so the RunProgress must outlive the callback and stay where it is.
    return [this](int64_t done, int64_t total) {
        if (!m_dialog) {
            m_dialog = std::make_unique<QProgressDialog>(m_what, QObject::tr("Cancel"), 0,
                                                         int(total), m_parent);
            m_dialog->setWindowModality(Qt::WindowModal);
            m_dialog->setMinimumDuration(400);
            m_dialog->setAutoClose(false);
            // Reaching the maximum would otherwise reset the dialog and clear its cancelled state.
            m_dialog->setAutoReset(false);
        }
        if (m_dialog->maximum() != int(total))
            m_dialog->setMaximum(int(total));
        m_dialog->setLabelText(
            QStringLiteral("%1\n%2 of %3 done").arg(m_what).arg(done).arg(total));
        m_dialog->setValue(int(done));
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    };
}

}  // namespace vemora::periodic
