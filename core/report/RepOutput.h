// What the report output dialog does, apart from its widgets: print or preview the report
// with a scope, a row condition, a heading and the plain and summary switches; export it
// as a document; or write the cursor's rows as they are to a spreadsheet or a table file.
#pragma once

#include "report/ReportExport.h"
#include "report/ReportJob.h"

#include <functional>
#include <optional>

namespace vemora::report {

enum class ReportScope { All, Next, Record, Rest };

struct RepOutputValues {
    std::filesystem::path reportPath;
    std::string outputFolder;
    std::string outputName;
    ReportScope scope = ReportScope::All;
    int next = 0;    // records for "Next"
    int record = 0;  // record number for "Record", from 1
    std::string forExpr;
    std::string heading;
    bool plain = false;
    bool summary = false;
};

// Sets the report path, and from it the output name (no folder, no extension) and folder.
void setReportPath(RepOutputValues& v, const std::filesystem::path& report);

// The rows in scope from row `current` that meet the condition. The condition sees the
// cursor's fields only. Throws ExprError.
std::vector<int> selectRows(const db::Cursor& c, int current, const RepOutputValues& v);

struct ExportOptions {
    bool openResult = false;           // open the file with the desktop's program
    std::string imageFormat = "png";   // png, jpg, bmp, tif
};

class RepOutput {
public:
    // Asks the export options for a kind; false when the clerk cancels.
    using OptionsAsker = std::function<bool(ExportKind, ExportOptions&)>;

    RepOutput(Session& s, const ReportJob& job, ReportUi& ui) : m_s(s), m_job(job), m_ui(ui) {}

    int current = 0;  // the cursor's current row, where "Next" and "Rest" start

    // Print (with the prompt) or preview; nothing when the layout is not found.
    void print(const RepOutputValues& v, bool preview);
    // Writes the export; returns its main file, or nothing when it did not write.
    std::optional<std::filesystem::path> exportAs(const RepOutputValues& v, ExportKind kind,
                                                  const OptionsAsker& ask);
    // "Row data to Excel" (then opened) and "Dbf": the cursor's rows as they are.
    std::optional<std::filesystem::path> rowDataToExcel(const RepOutputValues& v);
    std::optional<std::filesystem::path> rowDataToDbf(const RepOutputValues& v);

private:
    std::filesystem::path layoutFile(const RepOutputValues& v) const;
    std::optional<ReportJob> jobFor(const RepOutputValues& v, const std::filesystem::path& file);
    std::filesystem::path rowDataFile(const RepOutputValues& v, const char* extension) const;

    Session& m_s;
    const ReportJob& m_job;
    ReportUi& m_ui;
};

}  // namespace vemora::report
