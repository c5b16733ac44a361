/*
 * Puts the standard paper sizes into a printer's list in the paper-form registry of a data folder.
 * The printer is settled first, then write access is checked, and after that the registry is
 * loaded, changed in memory and saved once. Each early stop tells the clerk why and returns
 * Failed.
 */
#include "backup/StandardPapers.h"

#include "report/PaperForms.h"

#include <unistd.h>

namespace vemora::backup {

namespace fs = std::filesystem;

const std::vector<StandardPaper> kStandardPapers = {
    {"10X12", 10, 12}, {"8X12", 8, 12}, {"10X8", 10, 8}, {"8X8", 8, 8},
    {"10X4", 10, 4},   {"8X4", 8, 4},   {"10X6", 10, 6}, {"8X6", 8, 6},
    {"14X12", 14, 12}, {"14X6", 14, 6}, {"14X7", 14, 7}, {"8X7", 8, 7},
};

namespace {

// Form sizes are handed over in tenths of a millimetre: 10X12 becomes 2540 by 3048.
constexpr int kTenthsOfMmPerInch = 254;

// Whether the registry file (or, before it exists, its folder) may be written.
bool mayWrite(const fs::path& file)
{
    std::error_code ec;
    // With no registry file yet, its folder decides, since the file would have to be created
    // there. The reference keeps the chosen path alive to the end of the function.
    const fs::path& which = fs::exists(file, ec) ? file : file.parent_path();
    return ::access(which.c_str(), W_OK) == 0;
}

}  // namespace

Outcome installStandardPapers(const fs::path& data, const std::string& given, Prompter& p)
{
    const std::string printer = given.empty() ? report::defaultPrinterName() : given;
    if (printer.empty()) {
        p.message("There is no default printer, so the paper forms were not installed. Set up "
                  "a printer and try again.",
                  mb::IconStop, kTitle);
        return Outcome::Failed;
    }
    const fs::path file = report::PaperFormRegistry::defaultFile(data);
    if (!mayWrite(file)) {
        p.message("You do not have permissions to add a form to " + printer,
                  mb::IconExclamation, "Access Denied!");
        return Outcome::Failed;
    }
    auto registry = report::PaperFormRegistry::load(file);
    // Taken before the first add, so the numbers looked up below are those the registry held when
    // it was loaded.
    auto before = registry.forms(printer);
    for (const auto& paper : kStandardPapers) {
        // Names are compared in capitals, so a form "8x12" hands its number to "8X12". The number
        // stays 0 for a name not found.
        int number = 0;  // a form replaced keeps its number
        for (const auto& f : before)
            if (db::upper(f.name) == paper.name)
                number = f.number;
        registry.add(printer, {number, paper.name, paper.width * kTenthsOfMmPerInch,
                               paper.length * kTenthsOfMmPerInch});
    }
    try {
        registry.save(file);
    } catch (const std::exception& e) {
        p.message("cannot create form\n" + std::string(e.what()), mb::Ok, kTitle);
        return Outcome::Failed;
    }
    p.message("Papersize is Created Successfully", mb::Ok, kTitle);
    return Outcome::Done;
}

}  // namespace vemora::backup
