// The twelve paper forms named by size in whole inches ("10X12": 10 inches wide, 12 long)
// that the report output asks for, installed for the default printer in the paper-form
// registry of the data folder; each form of such a name is replaced, whatever its size.
#pragma once

#include "backup/DataBackup.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vemora::backup {

struct StandardPaper {
    std::string name;
    int width = 0, length = 0;  // inches
};
// In the order they are installed.
extern const std::vector<StandardPaper> kStandardPapers;

// Installs the forms for `printer` (the default printer when empty) in the registry of
// `data`, and says so ("Papersize is Created Successfully") once they are saved.
Outcome installStandardPapers(const std::filesystem::path& data, const std::string& printer,
                              Prompter& prompter);

}  // namespace vemora::backup
