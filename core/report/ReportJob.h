// One report to output: the layout, the data, the options and the printer and paper form
// chosen for it, and the interface through which the output meets the clerk (preview,
// printer prompt, report output dialog, editor), kept apart from the logic.
#pragma once

#include "report/PaperForms.h"
#include "report/Paginator.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vemora::report {

using ReportVariables = std::map<std::string, Value>;  // the caller's own, lower-case names

struct ReportJob {
    Layout layout;
    ReportData data;
    RenderOptions options;
    std::string printer;              // empty: the system's default printer
    std::optional<PaperForm> form;    // the paper form of a paper-form copy
};

// Three values the report output dialog opens with.
struct OutputDialogStart {
    std::filesystem::path reportPath;  // the layout (or its paper-form copy)
    std::string outputFolder;
    std::string outputName;
};

class ReportUi {
public:
    virtual ~ReportUi() = default;
    virtual void preview(const ReportJob& job) = 0;
    // Prints with or without the printer prompt; false when the clerk cancels.
    virtual bool print(const ReportJob& job, bool prompt) = 0;
    // Shows the report output dialog modally over the job's cursor.
    virtual void outputDialog(Session& s, const ReportJob& job, const OutputDialogStart& v) = 0;
    // Opens a file with the desktop's program for it (the editor for a layout).
    virtual void open(const std::filesystem::path& file) = 0;
};

}  // namespace vemora::report
