// `vouchremark`: the modal viewer of a stored voucher's fill notes, one upper-case text box that
// is never stored, and a Close button (also Esc).
#pragma once

#include "session/Session.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vemora::autofill {

class RemarkViewer : public QDialog {
    Q_OBJECT
public:
    RemarkViewer(Session& s, int64_t lp, QWidget* parent = nullptr);
    QPlainTextEdit* text = nullptr;
    QPushButton* close = nullptr;
};

// Opens the viewer on the voucher `lp` and waits until it is closed.
void vouchremark(Session& s, int64_t lp);

}  // namespace vemora::autofill
