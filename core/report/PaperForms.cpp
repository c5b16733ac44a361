/*
 * Turns a paper size in tenths of a millimetre into a size name, finds the first printer with a
 * form of that name, and keeps extra forms per printer in a tab-separated text file. A registry is
 * loaded, changed in memory by adding and removing, and reaches the disk when it is saved. The
 * list of installed printers merges the registry's forms into what Qt reports, in the shape that
 * the search for a form takes.
 */
#include "report/PaperForms.h"

#include "db/Cursor.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vemora::report {

std::string paperFormName(int width, int length)
{
    if (width <= 0 || length <= 0)
        return "14X12";
    // Tenths of a millimetre to inches with the fraction kept: compare x against n x 254.
    auto upTo = [](int tenths, int inches) { return tenths <= inches * 254; };
    // The smallest class that holds the paper wins, and a paper of exactly n inches still belongs
    // to class n. A4, 2100 by 2970, is wider than 8 x 254 = 2032 but within 2540, and longer than
    // 8 inches, so it becomes "10X12". Anything wider than 10 inches falls to 14, anything longer
    // than 8 to 12.
    int w = upTo(width, 8) ? 8 : upTo(width, 10) ? 10 : 14;
    int l = 12;
    for (int c : {4, 6, 7, 8})
        if (upTo(length, c)) {
            l = c;
            break;
        }
    return std::to_string(w) + "X" + std::to_string(l);
}

bool formMatches(const std::string& formName, const std::string& sizeName)
{
    std::string name = db::upper(formName), star = sizeName;
    std::replace(star.begin(), star.end(), 'X', '*');
    return name.starts_with(sizeName) || name.starts_with(star);
}

PaperChoice choosePaperForm(const std::vector<PrinterForms>& printers,
                            const std::string& sizeName)
{
    for (const auto& p : printers) {
        if (p.count < 0)
            continue;
        for (const auto& f : p.forms)
            if (formMatches(f.name, sizeName))
                return {p.printer, f};
    }
    return {};
}

std::filesystem::path PaperFormRegistry::defaultFile(const std::filesystem::path& appFolder)
{
    return appFolder / "paperforms.txt";
}

PaperFormRegistry PaperFormRegistry::load(const std::filesystem::path& file)
{
    PaperFormRegistry r;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // printer TAB number TAB name TAB width TAB length
        std::vector<std::string> f;
        std::istringstream fields(line);
        std::string part;
        while (std::getline(fields, part, '\t'))
            f.push_back(part);
        if (f.size() != 5 || f[0].empty() || f[2].empty())
            continue;
        // std::stoi throws on text that starts with no number and on overflow; the line is then
        // dropped and reading goes on.
        try {
            r.m_entries.push_back(
                {f[0], {std::stoi(f[1]), f[2], std::stoi(f[3]), std::stoi(f[4])}});
        } catch (const std::exception&) {
        }
    }
    return r;
}

void PaperFormRegistry::save(const std::filesystem::path& file) const
{
    // The text goes to a file beside the old one, and the inner block closes it before the rename.
    // A failed write throws before the rename, so the former file stays as it was.
    auto tmp = file;
    tmp += ".new";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (const auto& e : m_entries)
            out << e.printer << '\t' << e.form.number << '\t' << e.form.name << '\t'
                << e.form.width << '\t' << e.form.length << '\n';
        if (!out.flush())
            throw std::runtime_error("The paper forms cannot be saved to " + file.string() + ".");
    }
    std::filesystem::rename(tmp, file);
}

const PaperForm& PaperFormRegistry::add(const std::string& printer, PaperForm form)
{
    form.name = form.name.substr(0, 64);
    // The name is cut first, so an old entry stored under the cut name is found and replaced. The
    // replaced entry's number no longer counts below.
    remove(printer, form.name);
    // Numbers run on across all printers: with 256 and 258 taken, the next is 259.
    if (form.number == 0) {
        form.number = kFirstNumber;
        for (const auto& e : m_entries)
            form.number = std::max(form.number, e.form.number + 1);
    }
    m_entries.push_back({printer, std::move(form)});
    // The reference points into the vector and holds until the next add or remove.
    return m_entries.back().form;
}

bool PaperFormRegistry::remove(const std::string& printer, const std::string& name)
{
    auto gone = std::remove_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.printer == printer && db::upper(e.form.name) == db::upper(name);
    });
    bool removed = gone != m_entries.end();
    m_entries.erase(gone, m_entries.end());
    return removed;
}

std::vector<PaperForm> PaperFormRegistry::forms(const std::string& printer) const
{
    std::vector<PaperForm> out;
    for (const auto& e : m_entries)
        if (e.printer == printer)
            out.push_back(e.form);
    return out;
}

std::vector<std::string> PaperFormRegistry::printers() const
{
    std::vector<std::string> out;
    for (const auto& e : m_entries)
        if (std::find(out.begin(), out.end(), e.printer) == out.end())
            out.push_back(e.printer);
    return out;
}

std::string defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName().toStdString();
}

std::vector<PrinterForms> installedPrinters(const PaperFormRegistry& registry)
{
    std::vector<PrinterForms> out;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        PrinterForms p;
        p.printer = info.printerName().toStdString();
        // Width and length 0 tell preparePrinter to use the number as a Qt page size id.
        for (const QPageSize& size : info.supportedPageSizes())
            p.forms.push_back({int(size.id()), size.name().toStdString(), 0, 0});
        for (const auto& f : registry.forms(p.printer))
            p.forms.push_back(f);
        p.count = int(p.forms.size());
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace vemora::report
