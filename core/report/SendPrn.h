// Report output: SENDPRN sends a layout over a cursor where `towhere` says (preview,
// printer with or without prompt, text draft to the printer device, or the layout opened
// for editing); changefrx makes the paper-form copy; rcontrol picks the Kannada layout.
#pragma once

#include "report/ReportJob.h"
#include "report/WorkFiles.h"

#include <optional>

namespace vemora::report {

// The interface the output uses; the program may set its own (tests set a recording one).
void setReportUi(ReportUi* ui);
ReportUi& reportUi();

// The layout file of a report name: as given when it has a folder or extension, else found
// on the session's search path with the layouts' extension. Empty when there is none.
std::filesystem::path findLayout(const Session& s, const std::string& report);

// The paper-form copy of a layout: a work file carrying only "PAPERSIZE=" and the chosen
// form's number as its set-up (none when no printer offers the size); removed with it.
struct PaperCopy {
    WorkFile file;
    PaperChoice choice;
};
PaperCopy changefrx(const std::filesystem::path& layout,
                    const std::vector<PrinterForms>& printers);

// True when the report went out as `towhere` asked (previewed, printed, drafted); false when
// it failed (the clerk has been told), the clerk cancelled, or the layout was only opened.
bool SENDPRN(Session& s, const db::Cursor& cursor, const std::string& report,
             std::optional<int> tearon = std::nullopt, const ReportVariables& vars = {});

// `copies` copies of a report sent to the printer without its prompt, each as SENDPRN sends
// it; a copy that does not go out (the clerk has been told once) ends the run. The number of
// copies that went out.
int sendCopies(Session& s, const db::Cursor& cursor, const std::string& report, int copies,
               const ReportVariables& vars = {});

// A layout printed by its caller apart from `towhere`: straight to the printer with the
// printer prompt, or to the preview when asked, for `rows` of the cursor (every row when
// empty). Under `st` the layout first opens in the editor. A missing or failing layout is
// reported and prints nothing. True when the report was printed or previewed.
bool printLayout(Session& s, const db::Cursor& cursor, const std::string& report, bool preview,
                 std::vector<int> rows = {}, const ReportVariables& vars = {});

// The calling report screen's values that rcontrol takes.
struct ReportForm {
    Date fdt, tdt;
    int dkannada = 0;
};
void rcontrol(Session& s, const db::Cursor& cursor, const std::string& report,
              const ReportForm* form = nullptr, int print = 1, const ReportVariables& vars = {});

}  // namespace vemora::report
