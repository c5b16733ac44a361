// One run of the report launcher: the catalogue row of a report code, the checks and the
// report values a run publishes (`dtowhere`, `drtitle`, `drepname`, `mfdt`, `mtdt`), and which
// program it runs with which filter. Programs named in the catalogue run only through the
// screen registry; what they receive travels as their arguments.
#pragma once

#include "dialogs/ReportFilter.h"

#include <optional>

namespace vemora::dialogs {

struct CatalogueRow {
    bool found = false;
    std::string title, layout, program;  // `rtitle`, `rpname`, `prgname`
};
// The `rsource` row of a report code; not found for an empty code or one without a row.
CatalogueRow catalogueRow(Session& s, const std::string& code);

enum class Program { None, Named, Multiday, VoucherList };

// What the launcher hands the program it runs: `DRCODE` and `DCONDI`.
struct ReportContext {
    Value drcode;
    ReportFilter dcondi;
};
// The arguments of a named program: DRCODE, the from-date, the to-date, then the bill types.
std::vector<Value> programArgs(const ReportContext& c);
ReportContext contextFromArgs(const std::vector<Value>& args);

struct ReportRun {
    std::string code;
    Value account;  // `para1`
    Date from, to;
    CatalogueRow row;
};

struct PreparedRun {
    Program program = Program::None;
    std::string name;  // the registry name of a named program
    ReportContext context;
};

// Checks the dates ("From & To Date should not be blank") and publishes the run's values,
// `dtowhere` from the current `towhere`. Nullopt after a refusal.
std::optional<PreparedRun> prepareRun(Session& s, const ReportRun& run);

extern const char* const kBlankDates;
// Shown when a catalogue row names a program the registry does not know.
std::string unknownProgram(const std::string& name);

}  // namespace vemora::dialogs
