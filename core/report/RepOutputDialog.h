// The report output dialog `repoutput`: the widgets over RepOutput, opened modally by the
// report output in place of the printer prompt.
#pragma once

#include "report/RepOutput.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace vemora::report {

class RepOutputDialog : public QDialog {
    Q_OBJECT
public:
    RepOutputDialog(Session& s, const ReportJob& job, ReportUi& ui, QWidget* parent = nullptr);
    void setStart(const OutputDialogStart& v);
    RepOutputValues values() const;

private:
    void addButton(QGridLayout* grid, int index, const QString& caption,
                   std::function<void()> action);
    void exportAs(ExportKind kind);

    RepOutput m_output;
    QLineEdit* m_reportPath;
    QComboBox* m_scope;
    QSpinBox* m_next;
    QSpinBox* m_record;
    QLineEdit* m_for;
    QLineEdit* m_heading;
    QCheckBox* m_plain;
    QCheckBox* m_summary;
    QLineEdit* m_folder;
    QLineEdit* m_name;
    QCheckBox* m_fieldList;
    QListWidget* m_fields;
};

// The options of one export (open the result; the image format); false when cancelled.
bool askExportOptions(QWidget* parent, ExportKind kind, ExportOptions& options);

}  // namespace vemora::report
