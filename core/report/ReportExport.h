// A report laid out by its layout and written as a document: word-processor (ODF text),
// web page, rich text, spreadsheet, XML, PDF or images. Each band placed becomes one line
// of cells; a cell's column is the place of its item's left edge among all the layout's.
#pragma once

#include "report/Paginator.h"

#include <filesystem>
#include <vector>

namespace vemora::report {

enum class ExportKind { Word, Html, Rtf, Excel, Xml, Pdf, Image };

// The extension an export of that kind gets (".odt", ".html" ...); images: of the format.
std::string exportExtension(ExportKind kind, const std::string& imageFormat = "png");

// Writes `file` (images: "<file stem>_<page>.<format>" beside it); returns the files written.
// Throws ExportError or ExprError.
std::vector<std::filesystem::path> exportReport(ExportKind kind, const Layout& layout,
                                                const ReportData& data,
                                                const RenderOptions& options,
                                                const std::filesystem::path& file,
                                                const std::string& imageFormat = "png");

}  // namespace vemora::report
