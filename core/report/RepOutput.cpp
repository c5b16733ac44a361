/*
 * Carries out the choices of the report output dialog. For a print, preview or export it finds the
 * layout, selects the rows, builds a fresh job and checks it before anything is drawn or written.
 * The row data exports skip all that and write straight from the cursor. Failures while building a
 * job or exporting a report end in a message box and an empty result.
 */
#include "report/RepOutput.h"

#include "report/RowData.h"
#include "report/SendPrn.h"
#include "types/Text.h"

namespace vemora::report {

namespace {

// The clerk's condition sees the cursor's fields and nothing else.
class FieldScope : public Scope {
public:
    // Keeps a reference to the cursor, so the scope must not outlive it; selectRows makes one for
    // each row tested.
    FieldScope(const db::Cursor& c, int row) : m_c(c), m_row(row) {}
    bool lookup(const std::string& name, Value& out) const override
    {
        int col = m_c.column(name);
        if (col < 0)
            return false;
        out = m_c.at(m_row, col);
        return true;
    }

private:
    const db::Cursor& m_c;
    int m_row;
};

}  // namespace

// Overwrites the output name and folder, so values the clerk typed must be set after this call.
void setReportPath(RepOutputValues& v, const std::filesystem::path& report)
{
    v.reportPath = report;
    v.outputName = report.stem().string();
    v.outputFolder = report.parent_path().string();
}

std::vector<int> selectRows(const db::Cursor& c, int current, const RepOutputValues& v)
{
    int first = 0, end = c.rowCount();
    switch (v.scope) {
    case ReportScope::Next:
        // The count is cut at the last row: with 10 rows, current 7 and next 5, rows 7, 8 and 9
        // are taken. A negative count takes none.
        first = current;
        end = std::min(c.rowCount(), current + std::max(0, v.next));
        break;
    case ReportScope::Record:
        // Records count from 1 and rows from 0: record 3 becomes first 2, end 3, which is row 2. A
        // number out of range makes the end equal to the start, so no row is taken.
        first = v.record - 1;
        end = v.record >= 1 && v.record <= c.rowCount() ? v.record : first;
        break;
    case ReportScope::Rest: first = current; break;
    case ReportScope::All: break;
    }
    std::optional<Expression> cond;
    // Parsed once, ahead of the loop, so a faulty condition throws even when no row is in scope. A
    // blank one lets every row in scope through.
    if (!trim(v.forExpr, " \t").empty())
        cond = Expression::parse(trim(v.forExpr, " \t"));
    std::vector<int> rows;
    for (int r = std::max(0, first); r < end; ++r)
        if (!cond || cond->evaluate(FieldScope(c, r)).toBool())
            rows.push_back(r);
    return rows;
}

std::filesystem::path RepOutput::layoutFile(const RepOutputValues& v) const
{
    auto p = v.reportPath;
    p.replace_extension(kLayoutExtension);
    return findLayout(m_s, p.string());
}

std::optional<ReportJob> RepOutput::jobFor(const RepOutputValues& v,
                                           const std::filesystem::path& file)
{
    try {
        // The layout comes from the file, while cursor, variables, printer and form are taken over
        // from the job the dialog was opened with. The rows are filled in next, since a bad
        // condition must be caught here as well.
        ReportJob job{loadLayout(file),
                      ReportData{m_job.data.cursor, m_s, {}, m_job.data.variables},
                      {}, m_job.printer, m_job.form};
        job.data.rows = selectRows(m_job.data.cursor, current, v);
        job.options.heading = trim(v.heading, " \t");
        job.options.plain = v.plain;
        job.options.summary = v.summary;
        checkReport(job.layout, job.data, job.options);  // a failing report prints nothing
        return job;
    } catch (const std::exception& e) {
        m_s.msgbox(e.what(), mb::IconStop, "Error");
        return std::nullopt;
    }
}

void RepOutput::print(const RepOutputValues& v, bool preview)
{
    auto file = layoutFile(v);
    if (file.empty())
        return;
    if (auto job = jobFor(v, file)) {
        // A layout that is not found ends silently here, whereas exportAs reports it.
        if (preview)
            m_ui.preview(*job);
        else
            m_ui.print(*job, true);
    }
}

std::optional<std::filesystem::path> RepOutput::exportAs(const RepOutputValues& v,
                                                         ExportKind kind,
                                                         const OptionsAsker& ask)
{
    auto file = layoutFile(v);
    if (file.empty()) {
        auto shown = v.reportPath;
        shown.replace_extension(kLayoutExtension);
        m_s.msgbox("File " + shown.string() + " does not exist.", mb::IconStop, "Error");
        return std::nullopt;
    }
    ExportOptions options;
    // Asked before the output path is built, because the file's extension depends on the chosen
    // image format.
    if (ask && !ask(kind, options))
        return std::nullopt;
    // A typed extension is dropped, so that the kind decides it: "sales.txt" becomes "sales" plus
    // the kind's own. A blank name or folder falls back to that of the layout file found.
    std::string name = trim(v.outputName, " \t").empty() ? file.stem().string()
                                                  : std::filesystem::path(trim(v.outputName, " \t"))
                                                        .replace_extension().string();
    std::filesystem::path folder = trim(v.outputFolder, " \t").empty()
        ? file.parent_path() : std::filesystem::path(trim(v.outputFolder, " \t"));
    auto out = folder / (name + exportExtension(kind, options.imageFormat));
    auto job = jobFor(v, file);
    if (!job)
        return std::nullopt;
    try {
        auto files = exportReport(kind, job->layout, job->data, job->options, out,
                                  options.imageFormat);
        if (options.openResult && !files.empty())
            m_ui.open(files.front());
        // An export of several images returns the first, the same one that is opened.
        return files.empty() ? std::nullopt : std::optional(files.front());
    } catch (const std::exception& e) {
        m_s.msgbox(e.what(), mb::IconStop, "Error");
        return std::nullopt;
    }
}

std::filesystem::path RepOutput::rowDataFile(const RepOutputValues& v,
                                             const char* extension) const
{
    std::filesystem::path p = trim(v.outputFolder, " \t");
    p /= trim(v.outputName, " \t");
    // Unlike exportAs, this keeps a typed extension: "sales" becomes "sales.xlsx", but "sales.dat"
    // stays.
    if (!p.has_extension())
        p += extension;
    return p;
}

std::optional<std::filesystem::path> RepOutput::rowDataToExcel(const RepOutputValues& v)
{
    auto file = rowDataFile(v, ".xlsx");
    try {
        // The scope and condition in the values are not applied; they supply just the file's name
        // and folder. Exceptions other than ExportError pass on to the caller.
        writeRowsXlsx(m_job.data.cursor, file);
    } catch (const ExportError& e) {
        m_s.msgbox(e.what(), mb::IconStop, "Error");
        return std::nullopt;
    }
    m_ui.open(file);
    return file;
}

std::optional<std::filesystem::path> RepOutput::rowDataToDbf(const RepOutputValues& v)
{
    auto file = rowDataFile(v, ".dbf");
    try {
        writeRowsDbf(m_job.data.cursor, file);
    } catch (const ExportError& e) {
        m_s.msgbox(e.what(), mb::IconStop, "Error");
        return std::nullopt;
    }
    return file;
}

}  // namespace vemora::report
