// The progress dialog of a long run: the count of accounts done, and Cancel, which stops the
// run before anything is written. It feeds the runs' progress callback and is made at the
// run's first report, so that a dialog asked before the run keeps the screen to itself.
#pragma once

#include "periodic/PreparedLines.h"

#include <QProgressDialog>

#include <memory>

namespace vemora::periodic {

class RunProgress {
public:
    RunProgress(const QString& what, QWidget* parent);
    // The callback: shows "done of total" and answers false once Cancel was pressed.
    Progress callback();
    bool cancelled() const { return m_dialog && m_dialog->wasCanceled(); }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QString m_what;
    QWidget* m_parent;
};

}  // namespace vemora::periodic
