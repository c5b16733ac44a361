// The report output's meeting with the clerk in Qt: the preview window (maximised), the
// printer with or without its prompt, the report output dialog and the desktop's editor.
#pragma once

#include "report/ReportJob.h"

#include <QString>

#include <optional>

class QPrinter;

namespace vemora::report {

// A print that fails (no printer, a printer that cannot be reached or refuses the job) is said
// once and offers the print dialog (another printer, a PDF file) or the preview; a printer the
// clerk chose there stands in for the failed one for the rest of the run. Every dialog belongs
// to the window the clerk works in, and the keyboard goes back to the box that had it.
class QtReportUi : public ReportUi {
public:
    void preview(const ReportJob& job) override;
    bool print(const ReportJob& job, bool prompt) override;
    void outputDialog(Session& s, const ReportJob& job, const OutputDialogStart& v) override;
    void open(const std::filesystem::path& file) override;

private:
    struct StandIn {
        QString failed;      // the printer that failed ("" for the default)
        QString printer;     // the one chosen in its place
        QString outputFile;  // or the PDF file chosen
    };
    std::optional<StandIn> m_standIn;
};

// Why `printer`, set up for the printer `wanted`, cannot take a job ("" when it can): no
// printer at all, or one that is not installed. A named PDF file can always be written.
std::string printerFault(const QPrinter& printer, const std::string& wanted);
// The message of a print that failed: why, and the choices that follow.
std::string printFailure(const std::string& why);

// Sets the printer's name and paper for the job; the system's default printer is left alone.
void preparePrinter(QPrinter& printer, const ReportJob& job);
// Draws the job on a prepared printer.
void printJob(QPrinter& printer, const ReportJob& job);

}  // namespace vemora::report
