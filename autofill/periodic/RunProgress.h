// The progress dialog of a long run: the count of accounts done, and Cancel, which stops the
// run before anything is written. It feeds the runs' progress callback.
#pragma once

#include "periodic/PreparedLines.h"

#include <QProgressDialog>

namespace vemora::periodic {

class RunProgress {
public:
    RunProgress(const QString& what, QWidget* parent);
    // The callback: shows "done of total" and answers false once Cancel was pressed.
    Progress callback();
    bool cancelled() const { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
    QString m_what;
};

}  // namespace vemora::periodic
