// Draws a layout with QPainter: onto any paged device (printer, preview, PDF writer) and
// onto images, one file per page. Glyph-code fields of Kannada layouts are decoded by the
// hook the program sets and drawn in the Unicode Kannada font.
#pragma once

#include "report/Paginator.h"

#include <QPagedPaintDevice>
#include <QString>

#include <filesystem>
#include <functional>

namespace vemora::report {

using GlyphDecoder = std::function<QString(const std::string&)>;
inline constexpr const char* kKannadaFamily = "Noto Sans Kannada";

// The program sets the decoder of the Kannada display font's glyph codes at start-up;
// without one, glyph codes are drawn as Latin-1 characters.
void setGlyphDecoder(GlyphDecoder decoder);
const GlyphDecoder& glyphDecoder();

// A value as drawn: text as UTF-8, glyph codes decoded in Kannada layouts, else Latin-1.
QString drawnText(const Layout& layout, const Value& v);

// Draws the report on `device`, whose page is `pageLength` tenths of a millimetre long
// and whose origin is the paper's corner. Returns the pages laid out.
int renderPages(const Layout& layout, const ReportData& data, const RenderOptions& options,
                QPagedPaintDevice& device, int pageLength);

// A PDF of the layout's paper size. Throws std::runtime_error when it cannot be written.
int writePdf(const Layout& layout, const ReportData& data, const RenderOptions& options,
             const std::filesystem::path& file);

// One image per page, "<base>_<page>.<format>" (format "png", "jpg", "bmp" ...), at `dpi`.
// Returns the files written.
std::vector<std::filesystem::path> writeImages(const Layout& layout, const ReportData& data,
                                               const RenderOptions& options,
                                               const std::filesystem::path& base,
                                               const std::string& format, int dpi = 150);

}  // namespace vemora::report
