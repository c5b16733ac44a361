/*
 * Shows, prints and opens reports for the clerk through Qt's dialogs. Preview and print both
 * prepare a high-resolution printer from the job and then draw through the same routine, so paper
 * and margins are set in one place. Printing loops until the job is drawn or the clerk gives up:
 * check the printer, draw, and on a failure ask what to do next. The replacement chosen after a
 * failure is kept in the object, so it lasts as long as the object does.
 */
#include "report/QtReportUi.h"

#include "report/PainterRender.h"
#include "report/RepOutputDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QUrl>

namespace vemora::report {

namespace {

// The window the clerk works in: the modal dialog on top, else the active window.
QWidget* clerksWindow()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    QWidget* f = QApplication::focusWidget();
    // Null when no window has the focus; the dialogs then open without a parent.
    return f ? f->window() : nullptr;
}

// Gives the keyboard back, when printing is over, to the box that had it when it began.
class KeyboardBack {
public:
    // The focus is noted on construction, so the object must exist before the first dialog opens.
    // The pointers are QPointers because a widget may be deleted while a dialog runs; they then
    // become null and are passed over.
    KeyboardBack() : m_had(QApplication::focusWidget()), m_window(clerksWindow()) {}
    ~KeyboardBack()
    {
        if (m_had && m_had->isVisible()) {
            m_had->window()->activateWindow();
            m_had->setFocus(Qt::OtherFocusReason);
        } else if (m_window && m_window->isVisible()) {
            m_window->activateWindow();
        }
    }
    QWidget* window() const { return m_window; }

private:
    QPointer<QWidget> m_had, m_window;
};

enum class AfterFailure { OtherPrinter, Preview, Cancel };

AfterFailure askAfterFailure(QWidget* owner, const std::string& why)
{
    QMessageBox box(QMessageBox::Warning, "Print", QString::fromStdString(printFailure(why)),
                    QMessageBox::NoButton, owner);
    QPushButton* other = box.addButton("&Printer or PDF file...", QMessageBox::AcceptRole);
    QPushButton* preview = box.addButton("Pre&view", QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(other);
    // Closing the box with Escape counts as its Cancel button, so whatever is neither of the two
    // compared buttons ends as Cancel.
    box.exec();
    if (box.clickedButton() == other)
        return AfterFailure::OtherPrinter;
    if (box.clickedButton() == preview)
        return AfterFailure::Preview;
    return AfterFailure::Cancel;
}

}  // namespace

std::string printerFault(const QPrinter& printer, const std::string& wanted)
{
    // a printer that is not there leaves the printer writing a PDF file with no name
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return {};
    // Checked after the named PDF file, which needs no installed printer.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return "No printer is installed on this computer.";
    if (printer.outputFormat() == QPrinter::PdfFormat
        || QPrinterInfo::printerInfo(printer.printerName()).isNull())
        return "The printer \"" + wanted + "\" is not installed.";
    return {};
}

std::string printFailure(const std::string& why)
{
    return why + "\n\nChoose another printer or a PDF file, or see the report in the preview.";
}

// Call this before printJob: renderPages measures from the paper's corner, which full-page mode
// with zero margins provides. An empty printer name in the job keeps the one QPrinter started
// with.
void preparePrinter(QPrinter& printer, const ReportJob& job)
{
    if (!job.printer.empty())
        printer.setPrinterName(QString::fromStdString(job.printer));
    printer.setFullPage(true);
    QPageSize size;
    // A form with a width carries its own measure: 2540 by 3048 becomes 254.0 by 304.8 mm, and
    // ExactMatch keeps Qt from taking a standard size that is merely close. A form without a width
    // is known by its Qt page size id, and with no form the layout's own paper is used.
    if (job.form && job.form->width > 0)
        size = QPageSize(QSizeF(job.form->width / 10.0, job.form->length / 10.0),
                         QPageSize::Millimeter, QString::fromStdString(job.form->name),
                         QPageSize::ExactMatch);
    else if (job.form)
        size = QPageSize(QPageSize::PageSizeId(job.form->number));
    else
        size = QPageSize(QSizeF(job.layout.paperWidth() / 10.0, job.layout.paperLength() / 10.0),
                         QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    printer.setPageSize(size);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setDocName(QString::fromStdString(job.layout.name));
}

void printJob(QPrinter& printer, const ReportJob& job)
{
    // Read from the printer and not from the job, since the print dialog may have changed the
    // paper. A height of 297 mm gives 2970.
    int length = int(printer.pageLayout().fullRect(QPageLayout::Millimeter).height() * 10);
    renderPages(job.layout, job.data, job.options, printer, length);
}

void QtReportUi::preview(const ReportJob& job)
{
    // Declared first and so destroyed last: the keyboard goes back after the dialog is gone.
    KeyboardBack back;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, job);
    QPrintPreviewDialog dlg(&printer, back.window());
    // Drawing happens inside Qt's preview: an error stops the drawing and is shown, and
    // never travels through Qt's own code.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, [&job, &dlg](QPrinter* p) {
        try {
            printJob(*p, job);
        } catch (const std::exception& e) {
            QMessageBox::critical(&dlg, "Error", QString::fromStdString(e.what()));
        }
    });
    dlg.setWindowState(Qt::WindowMaximized);
    dlg.exec();
}

bool QtReportUi::print(const ReportJob& job, bool prompt)
{
    KeyboardBack back;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, job);
    const QString meant = printer.printerName();
    const std::string wanted = job.printer.empty() ? QPrinterInfo::defaultPrinterName().toStdString()
                                                   : job.printer;
    if (!prompt && m_standIn && m_standIn->failed == meant) {
        if (m_standIn->outputFile.isEmpty())
            printer.setPrinterName(m_standIn->printer);
        else
            printer.setOutputFileName(m_standIn->outputFile);
    }
    bool ask = prompt;
    for (;;) {
        if (ask) {
            QPrintDialog dlg(&printer, back.window());
            if (dlg.exec() != QDialog::Accepted)
                return false;
        }
        std::string why = printerFault(printer, ask ? printer.printerName().toStdString() : wanted);
        if (why.empty()) {
            try {
                printJob(printer, job);
                // Recorded after the drawing has succeeded, so a replacement that fails too is not
                // remembered. A choice made in a prompt the caller asked for concerns that job
                // alone.
                if (ask && !prompt)  // chosen in place of the printer that failed
                    m_standIn = StandIn{meant, printer.printerName(),
                                        printer.outputFormat() == QPrinter::PdfFormat
                                            ? printer.outputFileName() : QString()};
                return true;
            } catch (const std::exception& e) {
                why = e.what();
            }
        }
        switch (askAfterFailure(back.window(), why)) {
        case AfterFailure::OtherPrinter: ask = true; break;
        // The result is false whatever the clerk does in the preview.
        case AfterFailure::Preview: preview(job); return false;
        case AfterFailure::Cancel: return false;
        }
    }
}

void QtReportUi::outputDialog(Session& s, const ReportJob& job, const OutputDialogStart& v)
{
    RepOutputDialog dlg(s, job, *this);
    dlg.setStart(v);
    dlg.exec();
}

void QtReportUi::open(const std::filesystem::path& file)
{
    // fromLocalFile keeps characters such as # or % in a file name from being read as parts of a
    // URL.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace vemora::report
