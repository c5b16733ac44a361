/*
 * Puts the export's parameter together from a dialog's fields and runs it on the calling thread. A
 * change of table code goes through codeChanged(), which opens or closes the cut-off field, and
 * parameter() later reads that enabled state to decide whether a date is sent. run() hands the
 * text to parseParameter and runExport and turns either the written files or the exception's
 * message into the outcome label. registerExportScreen makes the dialog reachable by name and from
 * the menu.
 */
#include "screen/ExportDialog.h"

#include "ExportRun.h"
#include "ui/ScreenRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora::migration {

namespace {

// The code is stored as the item's data and goes into the parameter unchanged, while the second
// text is only shown. A code beginning with "#OP" also opens the cut-off field, so a new entry's
// prefix matters.
const std::pair<const char*, const char*> kCodes[] = {
    {"#PARTY", "parties"},
    {"#KANNADAPARTY", "Kannada names and addresses, converted"},
    {"#KANNDAGOLD", "Kannada gold descriptions, converted"},
    {"#KANNADAALLAMST", "Kannada names of the general master, converted"},
    {"#DEPOSIT", "deposits taken"},
    {"#INVESTMENTDP", "deposits placed"},
    {"#LOAN", "loans given"},
    {"#BRLOAN", "borrowings"},
    {"#OTHERAC", "other accounts"},
    {"#OPSHARE", "opening: shares and dividend"},
    {"#OPINVSHARE", "opening: shares held"},
    {"#OPDEPOSIT", "opening: deposits with interest and product"},
    {"#OPINVDEPOSIT", "opening: deposits placed"},
    {"#OPLOAN", "opening: loans with their dues"},
    {"#OPBRLOAN", "opening: borrowings"},
    {"#OPOTHERS", "opening: every other sub-account"},
};

}  // namespace

ExportDialog::ExportDialog(Session& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setWindowTitle("Migration Export");
    auto* form = new QFormLayout;
    m_code = new QComboBox(this);
    for (const auto& [code, what] : kCodes)
        m_code->addItem(QString("%1  %2").arg(code, what), QString(code));
    m_folder = new QLineEdit(this);
    auto* browse = new QPushButton("&Browse...", this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    m_output = new QLineEdit(this);
    m_output->setMaxLength(60);
    m_cutoff = new QLineEdit(QString::fromStdString(s.today().toDmy()), this);
    // The mask's slashes belong to the text, so a cleared field still gives "//" and not an empty
    // string.
    m_cutoff->setInputMask("99/99/9999");
    m_cutoff->setFixedWidth(m_cutoff->fontMetrics().horizontalAdvance("00/00/00000") + 16);
    form->addRow("&Table", m_code);
    auto* folderLabel = new QLabel("&Working folder", this);
    // A row whose field is a layout gets no buddy from QFormLayout, so without this Alt+W would
    // not reach the folder field.
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);
    form->addRow("&Output table", m_output);
    form->addRow("Cut-o&ff date", m_cutoff);

    m_outcome = new QLabel(this);
    m_outcome->setWordWrap(true);
    m_outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_busy = new QProgressBar(this);
    m_busy->setRange(0, 0);
    m_busy->hide();
    auto* buttons = new QDialogButtonBox(this);
    m_export = buttons->addButton("&Export", QDialogButtonBox::AcceptRole);
    auto* close = buttons->addButton("&Close", QDialogButtonBox::RejectRole);
    m_export->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_outcome);
    layout->addWidget(m_busy);
    layout->addWidget(buttons);

    connect(m_code, &QComboBox::currentIndexChanged, this, [this] { codeChanged(); });
    connect(browse, &QPushButton::clicked, this, [this] {
        QString d = QFileDialog::getExistingDirectory(this, "Working folder", m_folder->text());
        if (!d.isEmpty())
            m_folder->setText(d);
    });
    // Connected to run() and not to accept(), so the dialog stays open and the outcome can be
    // read.
    connect(m_export, &QPushButton::clicked, this, [this] { run(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The first item became current before the signal was connected, so the cut-off field's state
    // has to be set once by hand.
    codeChanged();
    resize(640, sizeHint().height());
}

void ExportDialog::codeChanged()
{
    // "#OPLOAN" opens the field; "#OTHERAC" does not. The old outcome is cleared because it
    // belonged to another table.
    m_cutoff->setEnabled(m_code->currentData().toString().startsWith("#OP"));
    m_outcome->clear();
}

QString ExportDialog::parameter() const
{
    QString p = m_code->currentData().toString() + "," + m_folder->text() + "," +
                m_output->text().trimmed();
    // A closed field adds no fourth part: "#PARTY,/tmp/w,PARTY" against
    // "#OPLOAN,/tmp/w,LOANS,31/03/2027".
    if (m_cutoff->isEnabled())
        p += "," + m_cutoff->text();
    return p;
}

void ExportDialog::run()
{
    // Disabled before events are processed, since a second click delivered by processEvents would
    // otherwise start another export inside this one.
    m_export->setEnabled(false);
    m_busy->show();
    QApplication::processEvents();
    QElapsedTimer shown;
    shown.start();
    // Called back by the running export; it lets events through only when more than 50 ms have
    // passed, so frequent calls cost little.
    auto keepPainting = [&] {
        if (shown.elapsed() > 50) {
            QApplication::processEvents();
            shown.restart();
        }
    };
    QString text;
    try {
        // Parsing happens inside the try as well, so a refused parameter ends as a message in the
        // dialog.
        auto r = runExport(m_s, parseParameter(parameter().toStdString()), keepPainting);
        QStringList files;
        for (const auto& f : r.written)
            files << QString::fromStdString(f.string());
        text = files.isEmpty() ? "Nothing was written." : "Written: " + files.join(", ");
    } catch (const std::exception& e) {
        text = QString::fromStdString(e.what());
    }
    m_busy->hide();
    m_outcome->setText(text);
    m_export->setEnabled(true);
    m_export->setFocus();
}

QString ExportDialog::outcome() const
{
    return m_outcome->text();
}

void registerExportScreen(ui::ScreenRegistry& r)
{
    r.add("migrationexport", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new ExportDialog(s, p);
    });
    r.addMenuEntry({"&utility", "&Migration Export", "migrationexport"});
}

}  // namespace vemora::migration
