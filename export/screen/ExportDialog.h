// "Migration Export" of the utility menu: the export's table code, working folder, output
// table and cut-off date chosen in a dialog, the table written with a busy bar, and what was
// written (or why nothing was) shown in the dialog.
#pragma once

#include "session/Session.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vemora::ui {
class ScreenRegistry;
}

namespace vemora::migration {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(Session& s, QWidget* parent = nullptr);

    // The parameter text the fields make ("#PARTY,folder,table[,dd/mm/yyyy]").
    QString parameter() const;
    // Runs the export of the fields; the outcome is shown in the dialog.
    void run();
    QString outcome() const;

    QComboBox* code() const { return m_code; }
    QLineEdit* folder() const { return m_folder; }
    QLineEdit* output() const { return m_output; }
    QLineEdit* cutoff() const { return m_cutoff; }
    QPushButton* exportButton() const { return m_export; }

private:
    void codeChanged();

    Session& m_s;
    QComboBox* m_code;
    QLineEdit* m_folder;
    QLineEdit* m_output;
    QLineEdit* m_cutoff;
    QLabel* m_outcome;
    QProgressBar* m_busy;
    QPushButton* m_export;
};

// Registers "migrationexport" with its entry on the utility menu.
void registerExportScreen(ui::ScreenRegistry& r);

}  // namespace vemora::migration
