// Printer paper forms named by size ("10X12": width and length classes in inches), the
// registry of named forms that the backup companion installs, and the choice of the first
// printer that offers a form of a layout's size.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vemora::report {

// The size name of a paper of that width and length (tenths of a millimetre); "14X12"
// when either is zero.
std::string paperFormName(int width, int length);
// True when the form's upper-cased name begins with the size name or its "*" variant.
bool formMatches(const std::string& formName, const std::string& sizeName);

struct PaperForm {
    int number = 0;     // the paper number a layout's PAPERSIZE holds
    std::string name;   // up to 64 characters
    int width = 0;      // tenths of a millimetre; 0 when the printer knows the form itself
    int length = 0;
};

struct PrinterForms {
    std::string printer;
    int count = 0;  // forms the printer reports; a negative count skips the printer
    std::vector<PaperForm> forms;
};

struct PaperChoice {
    std::string printer;             // empty when no printer offers the size
    std::optional<PaperForm> form;
};

// The first printer in order, and its first form, that matches `sizeName`.
PaperChoice choosePaperForm(const std::vector<PrinterForms>& printers,
                            const std::string& sizeName);

// Named forms of our own per printer, kept in a small text file of the application folder.
class PaperFormRegistry {
public:
    static constexpr int kFirstNumber = 256;  // numbers below are the system's own sizes
    static std::filesystem::path defaultFile(const std::filesystem::path& appFolder);

    // A missing file is an empty registry; a damaged line is skipped.
    static PaperFormRegistry load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;

    // Adds or replaces the form of that name; a number of 0 gets the next free number.
    const PaperForm& add(const std::string& printer, PaperForm form);
    bool remove(const std::string& printer, const std::string& name);
    std::vector<PaperForm> forms(const std::string& printer) const;
    std::vector<std::string> printers() const;

private:
    struct Entry {
        std::string printer;
        PaperForm form;
    };
    std::vector<Entry> m_entries;
};

// The name of the computer's default printer; empty when no printer is installed.
std::string defaultPrinterName();

// The installed printers in the system's order, each with its own page sizes (numbered by
// their Qt page size id) followed by the registry's forms for it.
std::vector<PrinterForms> installedPrinters(const PaperFormRegistry& registry);

}  // namespace vemora::report
