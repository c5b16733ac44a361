#include "report/QtReportUi.h"

#include "report/PainterRender.h"
#include "report/RepOutputDialog.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

namespace vemora::report {

void preparePrinter(QPrinter& printer, const ReportJob& job)
{
    if (!job.printer.empty())
        printer.setPrinterName(QString::fromStdString(job.printer));
    printer.setFullPage(true);
    QPageSize size;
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
    int length = int(printer.pageLayout().fullRect(QPageLayout::Millimeter).height() * 10);
    renderPages(job.layout, job.data, job.options, printer, length);
}

void QtReportUi::preview(const ReportJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, job);
    QPrintPreviewDialog dlg(&printer);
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
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, job);
    if (prompt) {
        QPrintDialog dlg(&printer);
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    printJob(printer, job);
    return true;
}

void QtReportUi::outputDialog(Session& s, const ReportJob& job, const OutputDialogStart& v)
{
    RepOutputDialog dlg(s, job, *this);
    dlg.setStart(v);
    dlg.exec();
}

void QtReportUi::open(const std::filesystem::path& file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace vemora::report
