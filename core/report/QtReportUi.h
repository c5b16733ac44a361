// The report output's meeting with the clerk in Qt: the preview window (maximised), the
// printer with or without its prompt, the report output dialog and the desktop's editor.
#pragma once

#include "report/ReportJob.h"

class QPrinter;

namespace vemora::report {

class QtReportUi : public ReportUi {
public:
    void preview(const ReportJob& job) override;
    bool print(const ReportJob& job, bool prompt) override;
    void outputDialog(Session& s, const ReportJob& job, const OutputDialogStart& v) override;
    void open(const std::filesystem::path& file) override;
};

// Sets the printer's name and paper for the job; the system's default printer is left alone.
void preparePrinter(QPrinter& printer, const ReportJob& job);
// Draws the job on a prepared printer.
void printJob(QPrinter& printer, const ReportJob& job);

}  // namespace vemora::report
