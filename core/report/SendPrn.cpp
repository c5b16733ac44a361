/*
 * Finds the layout of a report, checks it against the data and sends it to a destination. SENDPRN
 * is the centre: it reads the destination from the session global towhere, which sendCopies and
 * rcontrol set before they call it. printLayout covers plain preview or prompted printing without
 * that global. Both report exceptions from loading or output in a message box and return false.
 * Contact with the clerk, apart from messages and notes, goes through the ReportUi that reportUi()
 * returns.
 */
#include "report/SendPrn.h"

#include "report/QtReportUi.h"
#include "report/RawOutput.h"
#include "report/RowData.h"
#include "report/TextDraft.h"
#include "session/Platform.h"
#include "settings/Settings.h"

#include <fstream>
#include <sstream>

namespace vemora::report {

namespace {

// Not owned: an object set here must live until it is replaced. Null selects the built-in Qt
// interface.
ReportUi* g_ui = nullptr;

// Binary mode keeps printer codes byte for byte. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// STPG and ENDPG count only once they hold numbers.
std::optional<int> pageNumber(const Session& s, const char* name)
{
    auto k = s.global(name).kind();
    if (k != Value::Kind::Int && k != Value::Kind::Decimal)
        return std::nullopt;
    return int(s.integer(name));
}

// SENDPRN calls this in pairs around printing, back before and forward after. Without a tear-off
// distance above zero nothing is sent.
void feed(Session& s, bool back, std::optional<int> tearon, const std::string& printer)
{
    if (tearon && *tearon > 0)
        sendRaw(s, feedCodes(back, *tearon), printer);
}

void textDraft(Session& s, const ReportJob& job, const std::filesystem::path& original)
{
    // The width comes from the layout itself, not from a paper-form copy.
    Layout layout = original == job.layout.file ? job.layout : loadLayout(original);
    RenderOptions o = job.options;
    // ENDPG is looked at only when STPG holds a number. STPG 3 without a numeric ENDPG gives
    // firstPage 3 and lastPage 0. The change is made to a copy, so the job keeps its own options.
    if (auto first = pageNumber(s, "stpg")) {
        o.firstPage = *first;
        o.lastPage = pageNumber(s, "endpg").value_or(0);
    }
    WorkFile draft(uniqueWorkFile("reptxt", ".txt"));
    {
        // The inner block closes the stream and so flushes it before readFile reads the draft
        // back.
        std::ofstream out(draft.path(), std::ios::binary);
        writeDraft(layout, job.data, o, out);
    }
    sendRaw(s, readFile(draft.path()), job.printer);
}

// Turns an ExportError into a note, so that the printing which follows in SENDPRN goes ahead even
// if the spreadsheet is held open elsewhere.
void spreadsheetCopy(Session& s, const db::Cursor& cursor)
{
    auto file = exportFolder() / "output.xlsx";
    try {
        writeRowsXlsx(cursor, file);
    } catch (const ExportError&) {
        s.note(file.string() + " Already opened ");
    }
}

}  // namespace

// The layout of a report name; the clerk is told when there is none.
void setReportUi(ReportUi* ui)
{
    g_ui = ui;
}

ReportUi& reportUi()
{
    // Created on the first call, even when another interface is set, and kept until the program
    // ends.
    static QtReportUi qt;
    return g_ui ? *g_ui : qt;
}

// A name with a folder is used as given and only checked for existence; a bare name goes through
// the session's search. The layout extension is added when the name has none.
std::filesystem::path findLayout(const Session& s, const std::string& report)
{
    std::filesystem::path p(report);
    if (!p.has_extension())
        p += kLayoutExtension;
    if (p.has_parent_path())
        return std::filesystem::exists(p) ? p : std::filesystem::path();
    return s.find(p.string());
}

// Writes a copy of the layout with its printer setup replaced, leaving the original file alone. A
// missing paper width or length counts as 0 when the form is looked up. The work file travels
// inside the returned PaperCopy.
PaperCopy changefrx(const std::filesystem::path& layout,
                    const std::vector<PrinterForms>& printers)
{
    Layout original = loadLayout(layout);
    PaperCopy copy;
    copy.choice = choosePaperForm(
        printers, paperFormName(original.setupNumber("PAPERWIDTH").value_or(0),
                                original.setupNumber("PAPERLENGTH").value_or(0)));
    // Stays empty when no form was chosen; otherwise it holds the single PAPERSIZE entry.
    std::vector<std::string> setup;
    if (copy.choice.form)
        setup.push_back("PAPERSIZE=" + std::to_string(copy.choice.form->number));
    copy.file = WorkFile(uniqueWorkFile(db::upper(original.name), kLayoutExtension));
    std::ofstream out(copy.file.path(), std::ios::binary);
    out << replaceSetup(readFile(layout), setup);
    // The flush matters because SENDPRN loads the copy from disk straight afterwards.
    if (!out.flush())
        throw LayoutError("The copy of the report layout " + original.name
                          + " cannot be written.");
    return copy;
}

namespace {

// The layout's file; empty after the message when there is none.
std::filesystem::path layoutOrMessage(Session& s, const std::string& report)
{
    std::filesystem::path file = findLayout(s, report);
    if (file.empty())
        s.msgbox("The report layout " + report + " does not exist.", mb::IconStop, "Error");
    return file;
}

}  // namespace

bool printLayout(Session& s, const db::Cursor& cursor, const std::string& report, bool preview,
                 std::vector<int> rows, const ReportVariables& vars)
{
    ReportUi& ui = reportUi();
    std::filesystem::path file = layoutOrMessage(s, report);
    if (file.empty())
        return false;
    if (s.flag("st"))
        ui.open(file);
    try {
        // An empty list stands for all rows, so a caller cannot ask for a report without rows this
        // way.
        if (rows.empty())
            rows = ReportData::allRows(cursor);
        ReportJob job{loadLayout(file), ReportData{cursor, s, std::move(rows), vars}, {}, {}, {}};
        checkReport(job.layout, job.data, job.options);  // a failing report prints nothing
        if (preview) {
            ui.preview(job);
            return true;
        }
        return ui.print(job, true);
    } catch (const std::exception& e) {  // layout, expression, printer and file faults
        s.msgbox(e.what(), mb::IconStop, "Error");
        return false;
    }
}

bool SENDPRN(Session& s, const db::Cursor& cursor, const std::string& report,
             std::optional<int> tearon, const ReportVariables& vars)
{
    ReportUi& ui = reportUi();
    std::filesystem::path file = layoutOrMessage(s, report);
    if (file.empty())
        return false;
    if (s.flag("st"))
        ui.open(file);
    int64_t towhere = s.integer("towhere");
    // Any other value produces no output: the layout itself is opened and the result is false.
    if (towhere < 1 || towhere > 4) {
        ui.open(file);
        return false;
    }
    try {
        ReportJob job{loadLayout(file), ReportData{cursor, s, ReportData::allRows(cursor), vars},
                      {}, {}, {}};
        // Declared outside the condition because its path is needed again for used, and its work
        // file must last through the output.
        PaperCopy copy;
        if (settingOn(s, 1648) && platform::osMajorVersion() != 4) {
            copy = changefrx(file, installedPrinters(PaperFormRegistry::load(
                                       PaperFormRegistry::defaultFile(s.appFolder()))));
            // From here on the job carries the copy's layout, printer and form; textDraft still
            // gets the original file, whose width it needs.
            job.layout = loadLayout(copy.file.path());
            job.printer = copy.choice.printer;
            job.form = copy.choice.form;
            if (s.flag("st"))
                ui.open(copy.file.path());
        }
        std::filesystem::path used = copy.file.empty() ? file : copy.file.path();
        checkReport(job.layout, job.data, job.options);  // a failing report prints nothing
        // Only ui.print can turn this false, when the clerk cancels; preview, dialog and draft
        // count as done.
        bool done = true;
        switch (towhere) {
        case 1: ui.preview(job); break;
        case 2:
            // The paper is drawn back before printing and moved forward afterwards, also when the
            // clerk has cancelled, so the two feeds balance.
            feed(s, true, tearon, job.printer);
            if (settingOn(s, 1692))
                spreadsheetCopy(s, cursor);
            // The value 1 puts the output dialog in place of the printer prompt.
            if (getdepoctrlvalue(s, 1734).toInt() == 1)
                ui.outputDialog(s, job,
                                {used, exportFolder().string() + "/", used.stem().string()});
            else
                done = ui.print(job, true);
            feed(s, false, tearon, job.printer);
            break;
        case 3: textDraft(s, job, file); break;
        case 4:
            feed(s, true, tearon, job.printer);
            done = ui.print(job, false);
            feed(s, false, tearon, job.printer);
            break;
        }
        return done;
    } catch (const std::exception& e) {  // layout, expression, printer and file faults
        s.msgbox(e.what(), mb::IconStop, "Error");
        return false;
    }
}

// Returns how many copies went out and stops at the first that fails: with three wanted and the
// second failing, the result is 1. Zero or fewer copies send nothing.
int sendCopies(Session& s, const db::Cursor& cursor, const std::string& report, int copies,
               const ReportVariables& vars)
{
    constexpr int kPrinterWithoutPrompt = 4;
    int sent = 0;
    for (; sent < copies; ++sent) {
        // SENDPRN takes its destination from this global, which keeps the value after the last
        // copy.
        s.setGlobal("towhere", kPrinterWithoutPrompt);
        if (!SENDPRN(s, cursor, report, std::nullopt, vars))
            break;
    }
    return sent;
}

// With a form, its two dates go into the session and its dkannada replaces the session's; without
// one, mfdt and mtdt stay as they are.
void rcontrol(Session& s, const db::Cursor& cursor, const std::string& report,
              const ReportForm* form, int print, const ReportVariables& vars)
{
    int64_t kannada = s.integer("dkannada");
    if (form) {
        s.setGlobal("mfdt", form->fdt);
        s.setGlobal("mtdt", form->tdt);
        kannada = form->dkannada;
    }
    s.setGlobal("towhere", 1);
    std::string name = report;
    // Prefers a variant of the layout with a suffix: for "sales" it tries "salesK", then "salesk",
    // and keeps "sales" if neither is found.
    if (kannada == 2) {
        for (const char* k : {"K", "k"})
            if (!findLayout(s, report + k).empty()) {
                name = report + k;
                break;
            }
    }
    // Only the value 2 leads to the printer branch; any other keeps the preview set above.
    if (print == 2)
        s.setGlobal("towhere", 2);
    SENDPRN(s, cursor, name, std::nullopt, vars);
}

}  // namespace vemora::report
