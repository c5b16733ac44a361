// "Check the Data" of the utility menu: the full check of the open year's database, with a
// busy bar and Cancel while it runs, then its outcome. Damage found leaves the year open
// for reading only.
#pragma once

#include "session/Session.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vemora::ui {

class DataCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit DataCheckDialog(Session& s, QWidget* parent = nullptr);

    // Runs the check (the dialog starts it itself once shown).
    void run();
    QString outcome() const;
    QPushButton* button() const { return m_button; }

private:
    Session& m_s;
    QLabel* m_text;
    QProgressBar* m_busy;
    QPushButton* m_button;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_done = false;
};

}  // namespace vemora::ui
