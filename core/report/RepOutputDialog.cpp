/*
 * Builds the output form and turns its buttons into calls on the RepOutput member m_output. The
 * constructor creates and wires the widgets, and setStart fills in the path, folder and name. An
 * output button takes a snapshot of the widgets through values() and hands it to m_output, so
 * later edits count at the next click. Exports also pass askExportOptions along as a callback.
 * Print and Preview do not close the dialog themselves, whereas the export and row-data buttons
 * end it with accept().
 */
#include "report/RepOutputDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vemora::report {

RepOutputDialog::RepOutputDialog(Session& s, const ReportJob& job, ReportUi& ui,
                                 QWidget* parent)
    : QDialog(parent), m_output(s, job, ui)
{
    setWindowTitle("Report Output");
    auto* form = new QFormLayout;
    // Carries the layout path from setStart to values() without being shown; it is hidden and
    // never added to the form.
    m_reportPath = new QLineEdit(this);
    m_reportPath->hide();
    m_scope = new QComboBox(this);
    // The order matters: values() casts the index to ReportScope, and the handler below tests for
    // 1 ("Next") and 2 ("Record").
    m_scope->addItems({"All", "Next", "Record", "Rest"});
    m_next = new QSpinBox(this);
    m_record = new QSpinBox(this);
    // The combo box already stands at index 0 when the handler below is connected, so the handler
    // does not run for that first choice; disabling both boxes here matches it.
    for (QSpinBox* b : {m_next, m_record}) {
        b->setRange(0, 99999);
        b->setEnabled(false);
    }
    connect(m_scope, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_next->setEnabled(i == 1);
        m_record->setEnabled(i == 2);
    });
    m_for = new QLineEdit(this);
    m_heading = new QLineEdit(this);
    m_plain = new QCheckBox("Plain", this);
    m_summary = new QCheckBox("Summary", this);
    for (QCheckBox* b : {m_plain, m_summary})  // once chosen, it stays on
        connect(b, &QCheckBox::toggled, b, [b](bool on) { b->setEnabled(!on); });
    m_folder = new QLineEdit(this);
    auto* pick = new QPushButton("...", this);
    connect(pick, &QPushButton::clicked, this, [this] {
        m_folder->setText(QFileDialog::getExistingDirectory(this, QString(), m_folder->text()));
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(pick);
    m_name = new QLineEdit(this);
    m_fieldList = new QCheckBox("Report Field List", this);
    m_fields = new QListWidget(this);
    for (const auto& c : job.data.cursor.columns())
        m_fields->addItem(QString::fromStdString(c));
    m_fields->hide();
    connect(m_fieldList, &QCheckBox::toggled, m_fields, &QWidget::setVisible);

    form->addRow("Scope", m_scope);
    form->addRow("Next", m_next);
    form->addRow("Record", m_record);
    form->addRow("FOR expression", m_for);
    form->addRow("Heading", m_heading);
    auto* switches = new QHBoxLayout;
    switches->addWidget(m_plain);
    switches->addWidget(m_summary);
    form->addRow(switches);
    form->addRow("Output file path", folderRow);
    form->addRow("Output file name", m_name);
    form->addRow(m_fieldList);
    form->addRow(m_fields);

    auto* grid = new QGridLayout;
    int i = 0;
    // The running index i places the buttons, so the order of these calls is the order on screen:
    // twelve buttons, three rows of four.
    addButton(grid, i++, "Print", [this] { m_output.print(values(), false); });
    addButton(grid, i++, "Preview", [this] { m_output.print(values(), true); });
    const std::pair<const char*, ExportKind> exports[] = {
        {"Word", ExportKind::Word}, {"HTML", ExportKind::Html}, {"RTF", ExportKind::Rtf},
        {"Excel", ExportKind::Excel}, {"XML", ExportKind::Xml}, {"PDF", ExportKind::Pdf},
        {"IMG", ExportKind::Image}};
    // kind is copied into the lambda because the click comes long after the loop and its array are
    // gone.
    for (const auto& [caption, kind] : exports)
        addButton(grid, i++, caption, [this, k = kind] { exportAs(k); });
    addButton(grid, i++, "Row data to Excel", [this] {
        m_output.rowDataToExcel(values());
        accept();
    });
    addButton(grid, i++, "Dbf", [this] {
        m_output.rowDataToDbf(values());
        accept();
    });
    addButton(grid, i++, "Cancel", [this] { reject(); });

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(grid);
}

void RepOutputDialog::addButton(QGridLayout* grid, int index, const QString& caption,
                                std::function<void()> action)
{
    auto* b = new QPushButton(caption, this);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a text field
    // would press one of them.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(action));
    // Four buttons to a row: index 9 lands in row 2, column 1, counted from zero.
    grid->addWidget(b, index / 4, index % 4);
}

void RepOutputDialog::exportAs(ExportKind kind)
{
    // The field values are taken before the options are asked for. The lambda gives the options
    // prompt this dialog as its parent, so accept() must come after the export call.
    m_output.exportAs(values(), kind, [this](ExportKind k, ExportOptions& o) {
        return askExportOptions(this, k, o);
    });
    accept();
}

void RepOutputDialog::setStart(const OutputDialogStart& v)
{
    m_reportPath->setText(QString::fromStdString(v.reportPath.string()));
    m_folder->setText(QString::fromStdString(v.outputFolder));
    m_name->setText(QString::fromStdString(v.outputName));
}

// Reads the widgets at the moment of the call. next and record are filled in whatever the scope
// is, even while their boxes are disabled, so the scope decides whether they mean anything.
RepOutputValues RepOutputDialog::values() const
{
    RepOutputValues v;
    v.reportPath = m_reportPath->text().toStdString();
    v.outputFolder = m_folder->text().toStdString();
    v.outputName = m_name->text().toStdString();
    v.scope = ReportScope(m_scope->currentIndex());
    v.next = m_next->value();
    v.record = m_record->value();
    v.forExpr = m_for->text().toStdString();
    v.heading = m_heading->text().toStdString();
    v.plain = m_plain->isChecked();
    v.summary = m_summary->isChecked();
    return v;
}

// Leaves options untouched on cancel, since both fields are written after the dialog has been
// accepted. For kinds other than Image, imageFormat keeps the caller's value.
bool askExportOptions(QWidget* parent, ExportKind kind, ExportOptions& options)
{
    QDialog dlg(parent);
    dlg.setWindowTitle("Export Options");
    auto* form = new QFormLayout(&dlg);
    auto* open = new QCheckBox("Open the result", &dlg);
    form->addRow(open);
    // Stays null unless the kind is Image; the test after exec() relies on that.
    QComboBox* format = nullptr;
    if (kind == ExportKind::Image) {
        format = new QComboBox(&dlg);
        format->addItems({"png", "jpg", "bmp", "tif"});
        form->addRow("Image format", format);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    form->addRow(buttons);
    // exec() blocks until the dialog closes; Escape or the window's close button counts as a
    // rejection too.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    options.openResult = open->isChecked();
    if (format)
        options.imageFormat = format->currentText().toStdString();
    return true;
}

}  // namespace vemora::report
