/*
 * Sends the Kannada columns of a table through an outside font converter and takes the result back
 * as rows. The conversions() list says for each code what to read and which work files to use.
 * convertKannada writes the rows with handOverLine, runs the program in the work folder and reads
 * its output with readConvertedLine. The field count of each line and the number of rows must
 * match what was handed over, otherwise a ConversionError ends the run before rows are returned.
 * kannadaFields gives the matching layout from the same column list.
 */
#include "KannadaConversion.h"

#include "Layout.h"

#include "report/RowData.h"
#include "session/Process.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace vemora::migration {

namespace fs = std::filesystem;

namespace {

// One code's conversion. Rows are handled by position, so `columns` must name the fields of
// `source` in the same order, with the numbers first. The last three are file names within the
// work folder.
struct Conversion {
    const char* code;
    KannadaTable table;
    const char* source;  // the rows, their columns in order
    std::vector<std::string> columns;
    size_t numbers;      // the first columns that are numbers; the others are Kannada text
    const char* workTable;
    const char* handOver;
    const char* converted;
};

const std::vector<Conversion>& conversions()
{
    static const std::vector<Conversion> c = {
        {"#KANNADAPARTY", KannadaTable::Party,
         "SELECT id, accode, kname, kpname, khouseno, kadd, kadd1, kadd2, kadd3, kadd4, kadd5 "
         "FROM kacmast ORDER BY name, accode",
         {"id", "accode", "kname", "kpname", "khouseno", "kadd", "kadd1", "kadd2", "kadd3",
          "kadd4", "kadd5"},
         2, "xkacmast.dbf", "AccountKTextFile.txt", "brhAccountKTxtFile"},
        {"#KANNDAGOLD", KannadaTable::Gold, "SELECT id, accode, goldk FROM gldloan ORDER BY rid",
         {"id", "accode", "goldk"}, 2, "xGldLoanK.dbf", "GldKTextFile.txt", "brhGldKTextFile"},
        {"#KANNADAALLAMST", KannadaTable::GeneralMaster,
         "SELECT id, kname FROM allmast ORDER BY id", {"id", "kname"}, 1, "xallmast.dbf",
         "allmastKTextFile.txt", "brhAllmastKTxtFile"},
    };
    return c;
}

// A KannadaTable value needs an entry in conversions(); without one this throws a logic error.
const Conversion& conversion(KannadaTable t)
{
    for (const auto& c : conversions())
        if (c.table == t)
            return c;
    throw std::logic_error("no such Kannada table");
}

// A text field read from its opening quote at `at`; `at` ends after the closing quote.
std::string quoted(std::string_view line, size_t& at, char quote)
{
    std::string out;
    // Steps over the opening quote. From here on a quote closes the field when a comma or the
    // line's end follows it.
    ++at;
    while (at < line.size()) {
        char c = line[at++];
        if (c != quote) {
            out += c;
        } else if (quote == '"' && at < line.size() && line[at] == '"') {
            // A doubled double quote stands for one, as handOverLine writes it: "a""b" reads as
            // a"b. Backquotes have no such doubling.
            out += '"';
            ++at;
        } else if (at >= line.size() || line[at] == ',') {
            return out;
        } else {
            out += c;  // a quote inside the text, not followed by a comma
        }
    }
    // Reached when no closing quote was found: the rest of the line is the field.
    return out;
}

void writeText(const fs::path& file, const std::string& text)
{
    // Binary mode keeps the "\r\n" line ends as they were put together, whatever the platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the test brings out an error that would otherwise stay in the buffer, such
    // as a full disk, before the converter is started on half a file.
    if (!out.flush())
        throw ConversionError(fmt::format("The file {} cannot be written.", file.string()));
}

}  // namespace

std::optional<KannadaTable> kannadaTableOf(std::string_view code)
{
    for (const auto& c : conversions())
        if (code == c.code)
            return c.table;
    return std::nullopt;
}

std::string converterProgram(Session& s)
{
    std::string p = trim(settingText(s, 1951));
    return p.empty() ? "brhfc" : p;
}

std::string handOverLine(const std::vector<Value>& row, const std::vector<bool>& isText)
{
    // The row 7, 12, Ra"m with trailing blanks, its third field text, becomes 7,12,"Ra""m".
    // `isText` needs an entry for each value of the row.
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            line += ',';
        if (!isText[i]) {
            line += std::to_string(row[i].toInt());
            continue;
        }
        line += '"';
        for (char c : rtrim(row[i].toText()))
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line;
}

std::vector<std::string> readConvertedLine(std::string_view line)
{
    // A comma at the end of the line still opens a last, empty field: 7,"a,b", gives the three
    // fields 7, a,b and an empty one. An empty line gives one empty field.
    std::vector<std::string> fields;
    size_t at = 0;
    for (;;) {
        if (at < line.size() && (line[at] == '"' || line[at] == '`')) {
            char q = line[at];
            std::string f = quoted(line, at, q);
            // Blanks are taken off backquoted text here; double-quoted and bare fields keep
            // theirs.
            fields.push_back(q == '`' ? trim(f) : f);
        } else {
            size_t comma = line.find(',', at);
            fields.emplace_back(line.substr(at, comma == std::string_view::npos
                                                    ? std::string_view::npos
                                                    : comma - at));
            at = comma == std::string_view::npos ? line.size() : comma;
        }
        if (at >= line.size())
            return fields;
        ++at;  // the comma
    }
}

db::Cursor convertKannada(Session& s, KannadaTable t, const fs::path& workFolder,
                          const std::string& converter,
                          const std::function<void()>& whileWaiting)
{
    const Conversion& c = conversion(t);
    db::Cursor rows = s.year().query(c.source);
    // The first `numbers` columns stay false. For the party table that is id and accode, and the
    // nine after them are text.
    std::vector<bool> isText(c.columns.size());
    for (size_t i = c.numbers; i < isText.size(); ++i)
        isText[i] = true;

    db::Cursor work(c.columns);
    report::writeRowsDbf(work, workFolder / c.workTable);  // empty until the rows come back
    // One line for each row, ended by "\r\n"; the count of rows read back is held against this.
    std::string text;
    for (const auto& r : rows.rows())
        text += handOverLine(r, isText) + "\r\n";
    writeText(workFolder / c.handOver, text);
    fs::path output = workFolder / c.converted;
    std::error_code ec;
    fs::remove(output, ec);  // an output of an earlier run is never taken for this one's

    // The files are named without a folder, as the work folder is passed along with them.
    auto run = platform::runAndWait(converter, {c.handOver, c.converted, "KN-TTUma",
                                                "BRH Kannada"},
                                    workFolder, whileWaiting);
    if (!run.started)
        throw ConversionError(fmt::format("The Kannada font converter \"{}\" cannot be "
                                          "started: {}. Nothing was written.",
                                          converter, run.why));
    if (run.exitCode != 0)
        throw ConversionError(fmt::format("The Kannada font converter \"{}\" failed (exit "
                                          "status {}). Nothing was written.",
                                          converter, run.exitCode));
    std::ifstream in(output, std::ios::binary);
    if (!in)
        throw ConversionError(fmt::format("The Kannada font converter \"{}\" wrote no file {}. "
                                          "Nothing was written.",
                                          converter, c.converted));
    std::string line;
    // The stream is binary, so the carriage return of a "\r\n" line end is still there and is
    // taken off. Blank lines are passed over and do not count as rows.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        auto fields = readConvertedLine(line);
        // A stray comma or quote shows up as a wrong number of fields, and the run stops here
        // before values land in the wrong columns. The number in the message counts rows, not
        // blank lines.
        if (fields.size() != c.columns.size())
            throw ConversionError(fmt::format("The Kannada font converter's line {} has {} "
                                              "fields where {} were handed over. Nothing was "
                                              "written.",
                                              work.rowCount() + 1, fields.size(),
                                              c.columns.size()));
        std::vector<Value> row;
        // The numbers come from the converter's line too, not from the rows read before, so each
        // converted text keeps the id that stands beside it.
        for (size_t i = 0; i < fields.size(); ++i)
            row.push_back(isText[i] ? Value(fields[i]) : Value(std::stoll(trim(fields[i]))));
        work.append(std::move(row));
    }
    // Catches output that breaks off at a line's end: 499 rows back for 500 handed over is a
    // failure.
    if (work.rowCount() != rows.rowCount())
        throw ConversionError(fmt::format("The Kannada font converter gave back {} rows of {}. "
                                          "Nothing was written.",
                                          work.rowCount(), rows.rowCount()));
    // The work table is filled once all checks have passed; a run that fails before this leaves
    // the empty one.
    report::writeRowsDbf(work, workFolder / c.workTable);
    return work;
}

std::vector<schema::Field> kannadaFields(KannadaTable t)
{
    const char* table = t == KannadaTable::Party ? "kacmast"
        : t == KannadaTable::Gold                ? "gldloan"
                                                 : "allmast";
    // All columns of one conversion come from a single table, so its name is put before each. The
    // order is that of the converted rows, which dbfLayout relies on.
    std::vector<schema::Field> out;
    for (const auto& column : conversion(t).columns)
        out.push_back(sourceField(std::string(table) + "." + column));
    return out;
}

}  // namespace vemora::migration
