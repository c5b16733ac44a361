/*
 * Turns the parameter text into a request and carries it out. parseParameter splits and checks the
 * text, runExport picks the builder that the code belongs to, and writeTable puts the result into
 * the year folder. The codes form three groups (master tables, Kannada tables, opening balances),
 * and isExportCode accepts their union. Opening and converted tables are shown to the clerk before
 * they are written, master tables are written straight away. A failed conversion or a failed write
 * reaches the caller as an ExportError.
 */
#include "ExportRun.h"

#include "KannadaConversion.h"
#include "Layout.h"
#include "MasterTables.h"
#include "OpeningBalances.h"
#include "report/RowData.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::migration {

namespace fs = std::filesystem;

namespace {

// A code added here must get its own branch in runExport too: the last branch there takes whatever
// is left and would build it with loanbrbal.
const std::vector<std::string_view> kOpeningCodes = {
    "#OPSHARE", "#OPINVSHARE", "#OPDEPOSIT", "#OPINVDEPOSIT", "#OPLOAN", "#OPBRLOAN",
    "#OPOTHERS"};

bool isOpening(std::string_view code)
{
    return std::find(kOpeningCodes.begin(), kOpeningCodes.end(), code) != kOpeningCodes.end();
}

// The output table's file: a plain name in the year folder, ".dbf" when it has no extension.
fs::path outputFile(Session& s, const std::string& name, const std::string& suffix = {})
{
    // The name is joined to the year folder below, so one with a separator, a drive colon or a
    // step upwards is refused, as it could lead out of that folder.
    fs::path p(name);
    if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name == "." ||
        name == "..")
        throw ParameterError(fmt::format("The output table \"{}\" must be a file name in the "
                                      "year folder, without a folder.",
                                      name));
    // The suffix goes between stem and extension: "loan.dbf" with "Other" gives "loanOther.dbf",
    // and plain "loan" gives the same.
    std::string stem = p.has_extension() ? p.stem().string() : name;
    std::string ext = p.has_extension() ? p.extension().string() : ".dbf";
    return s.yearFolder() / (stem + suffix + ext);
}

// A column name of at most 10 characters, as the table format holds it; a name that would
// read like an earlier one ends in a digit instead ("LNPRIORITY", then "LNPRIORIT1").
void tableColumnNames(db::Cursor& c)
{
    std::vector<std::string> taken;
    for (const auto& n : c.columns()) {
        // Names are compared in capitals and after the cut, so two that differ in case or beyond
        // the tenth character count as the same.
        const std::string base = db::upper(n).substr(0, 10);
        std::string cut = base;
        for (int k = 1; std::find(taken.begin(), taken.end(), cut) != taken.end(); ++k) {
            std::string digits = std::to_string(k);
            // The digits take the place of the last characters, so the name stays within 10: one
            // digit keeps 9 letters, and from the tenth repeat on two digits keep 8.
            cut = base.substr(0, 10 - digits.size()) + digits;
        }
        taken.push_back(cut);
    }
    // The rows are moved out of `c`, which is of no use until the renamed cursor replaces it at
    // the end.
    db::Cursor renamed(taken);
    for (auto& r : c.rows())
        renamed.append(std::move(r));
    c = std::move(renamed);
}

// Written beside the table's place and moved there, so that a failed write leaves no table;
// each column laid out as its source field in `fields`.
void writeTable(db::Cursor c, const fs::path& file, const std::vector<schema::Field>& fields)
{
    // `c` is this function's own copy, so the caller's cursor keeps its long names. `fields` goes
    // by position and still fits after the renaming.
    tableColumnNames(c);
    // The part file lies in the same folder, so the rename is a move within one file system and
    // replaces a table of an earlier run in one step.
    fs::path part = file;
    part += ".part";
    try {
        report::writeRowsDbf(c, part, dbfLayout(c, fields));
        fs::rename(part, file);
    } catch (const std::exception& e) {
        // The error code keeps a failed removal from throwing, which would hide the reason
        // reported below.
        std::error_code ec;
        fs::remove(part, ec);
        throw ExportError(fmt::format("The table {} cannot be written: {}", file.string(),
                                      e.what()));
    }
}

// Asks until it has a date. A date value is taken as it is, an empty answer gives `initial`, and
// text that does not read as a date brings the question back.
Date askDate(Session& s, const std::string& caption, const Date& initial)
{
    for (;;) {
        Value v = s.prompter().input(initial, caption, "");
        if (v.kind() == Value::Kind::Date)
            return v.toDate().isEmpty() ? initial : v.toDate();
        std::string t = trim(v.toText());
        if (t.empty())
            return initial;
        if (auto d = Date::fromDmy(t, s.today()))
            return *d;
        s.msgbox("Please enter a valid date (dd/mm/yyyy).", mb::IconExclamation, "Export");
    }
}

// The preset answer is 0, and a number other than 1 counts as no.
bool askYes(Session& s, const std::string& caption)
{
    return s.prompter().input(int64_t(0), caption, "").toInt() == 1;
}

// Both dates are offered with the cut-off date as preset. The day-wise or month-wise question is
// put for shares alone; for deposits the type stays as ProductPeriod sets it.
ProductPeriod askProduct(Session& s, const Date& cutoff, bool share)
{
    ProductPeriod p;
    p.wanted = askYes(s, share ? "Calculate Share product for Dividend calc purpose(1=Yes,0=NO) : "
                               : "Calculate SB product for SB int calc purpose(1=Yes,0=NO) : ");
    if (!p.wanted)
        return p;
    p.from = askDate(s, "Enter Product from date : ", cutoff);
    p.to = askDate(s, "Enter Product to date : ", cutoff);
    if (share)
        p.type = s.prompter()
                             .input(int64_t(0),
                                    "Enter Product Calculation type(0=daywise 1=monthwise) : ",
                                    "")
                             .toInt() == 1
                     ? ProductType::MonthWise
                     : ProductType::DayWise;
    return p;
}

// The result shown before it is written; a clerk who closes it without a row chosen still
// writes it, as closing the window writes it.
void show(Session& s, const std::string& title, const db::Cursor& c)
{
    s.prompter().chooseRow(title, c, 0);
}

}  // namespace

bool isExportCode(std::string_view code)
{
    return masterTableOf(code) || kannadaTableOf(code) || isOpening(code);
}

ExportRequest parseParameter(std::string_view text)
{
    std::vector<std::string> fields;
    size_t at = 0;
    // Three cuts give at most four fields, so a further comma stays in the last one.
    // "#OPLOAN,work,loan,31/03/2024" gives four fields, "#PARTY,work,party" three.
    for (int i = 0; i < 3; ++i) {
        size_t comma = text.find(',', at);
        if (comma == std::string_view::npos)
            break;
        fields.emplace_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    fields.emplace_back(text.substr(at));
    if (fields.size() < 3)
        throw ParameterError("The export's parameter needs a table code, a working folder and an "
                          "output table, separated by commas.");
    ExportRequest r;
    r.code = fields[0];
    r.workFolder = fields[1];
    r.outputName = fields[2];
    if (fields.size() == 4 && !fields[3].empty()) {
        // At least 10 characters are asked for, so that day, month and year are written in full:
        // "01/04/2024" passes the length test, "1/4/24" is refused.
        auto d = Date::fromDmy(trim(fields[3]));
        if (!d || trim(fields[3]).size() < 10)
            throw ParameterError(fmt::format("The cut-off date \"{}\" is not a date "
                                          "(dd/mm/yyyy).",
                                          fields[3]));
        r.cutoff = *d;
    }
    // runExport takes the cut-off date of these codes without testing for it, so a request put
    // together in another way must carry one too.
    if (isOpening(r.code) && !r.cutoff)
        throw ParameterError(fmt::format("The code {} needs the cut-off date (dd/mm/yyyy) as the "
                                      "parameter's fourth field.",
                                      r.code));
    return r;
}

ExportResult runExport(Session& s, const ExportRequest& r,
                       const std::function<void()>& whileWaiting)
{
    ExportResult result;
    if (!isExportCode(r.code))
        return result;  // other codes write nothing
    if (!s.signedIn() || !s.isManager())
        throw ParameterError("The migration export is for the manager: please log in as the "
                          "manager.");
    // With the error code a path that cannot be examined counts as no folder, and the clerk gets
    // the message below instead of a file system exception.
    std::error_code ec;
    if (r.workFolder.empty())
        throw ParameterError("Please name the working folder.");
    if (!fs::is_directory(r.workFolder, ec))
        throw ParameterError(fmt::format("The working folder {} was not found.",
                                      r.workFolder.string()));
    // Worked out before the questions and the reading, so that a bad name is refused at once.
    fs::path file = outputFile(s, r.outputName);
    // The file is listed after writeTable has returned, so `written` names finished tables and not
    // attempted ones.
    auto write = [&](const db::Cursor& c, const fs::path& f, const std::string& title,
                     const std::vector<schema::Field>& fields) {
        show(s, title, c);
        s.prompter().progress("Writing " + f.filename().string(), 0, 0);
        writeTable(c, f, fields);
        result.written.push_back(f);
    };
    // The layout is found from the cursor's column names, so it is taken here, before writeTable
    // shortens them in its copy.
    auto opening = [&](const db::Cursor& c, const fs::path& f) {
        write(c, f, r.code, openingFields(c));
    };
    s.prompter().progress("Exporting " + r.code, 0, 0);
    if (auto t = masterTableOf(r.code)) {
        writeTable(masterTable(s, *t), file, masterFields(*t));
        result.written.push_back(file);
    } else if (auto k = kannadaTableOf(r.code)) {
        // ConversionError is not an ExportError, so it is turned into one here. An ExportError
        // from writeTable passes this catch unchanged.
        try {
            auto c = convertKannada(s, *k, r.workFolder, converterProgram(s), whileWaiting);
            write(c, file, r.code, kannadaFields(*k));
        } catch (const ConversionError& e) {
            throw ExportError(e.what());
        }
    } else {
        const Date cutoff = *r.cutoff;
        if (r.code == "#OPSHARE")
            opening(sharedivbal(s, cutoff, askProduct(s, cutoff, true)), file);
        else if (r.code == "#OPDEPOSIT")
            opening(depositbal(s, cutoff, askProduct(s, cutoff, false)), file);
        else if (r.code == "#OPINVSHARE")
            opening(shareinvbal(s, cutoff), file);
        else if (r.code == "#OPINVDEPOSIT")
            opening(depositinvbal(s, cutoff), file);
        else if (r.code == "#OPOTHERS")
            opening(othersubacopbal(s, cutoff), file);
        else {
            // Both loan kinds come back as the same pair of tables, but the second one is written
            // for "#OPLOAN" alone, after the first is in place.
            LoanOpening l = r.code == "#OPLOAN" ? loanbal(s, cutoff) : loanbrbal(s, cutoff);
            opening(l.stpoint, file);
            if (r.code == "#OPLOAN")
                write(l.stpoint1, outputFile(s, r.outputName, "Other"), r.code + " Other",
                      openingFields(l.stpoint1));
        }
    }
    s.prompter().progress("Exporting " + r.code, 1, 1);
    return result;
}

}  // namespace vemora::migration
