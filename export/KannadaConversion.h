// The Kannada columns of the migration export passed through an outside font converter: the
// rows are handed over as a comma-separated text file, the converter is run with an argument
// list and waited for, and its output is read back as the converted rows. The source tables
// are only read.
#pragma once

#include "schema/Schema.h"
#include "session/Session.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vemora::migration {

enum class KannadaTable { Party, Gold, GeneralMaster };

// The table of a code ("#KANNADAPARTY", "#KANNDAGOLD", "#KANNADAALLAMST").
std::optional<KannadaTable> kannadaTableOf(std::string_view code);

// The converter's program: setting 1951, else "brhfc".
std::string converterProgram(Session& s);

// A conversion that did not go through; the message says why.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts the table's Kannada columns with `converter`, working in `workFolder` (the text
// file handed over, the converter's output and the work table stay there), and returns the
// converted rows. `whileWaiting` is called while the converter runs.
// The source field of each column of the table's converted rows, in order.
std::vector<schema::Field> kannadaFields(KannadaTable t);

db::Cursor convertKannada(Session& s, KannadaTable t, const std::filesystem::path& workFolder,
                          const std::string& converter,
                          const std::function<void()>& whileWaiting = {});

// The line of the text file handed over: text fields in double quotes (a quote inside doubled)
// with their trailing blanks dropped, numbers as digits, separated by commas.
std::string handOverLine(const std::vector<Value>& row, const std::vector<bool>& isText);

// A line of the converter's output: fields separated by commas, text fields in double quotes
// (a doubled quote inside is one quote) or in backquotes, which are dropped with the blanks
// around the text between them.
std::vector<std::string> readConvertedLine(std::string_view line);

}  // namespace vemora::migration
