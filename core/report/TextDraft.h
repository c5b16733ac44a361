// The text draft of a layout: the same bands laid out on a fixed grid of ten characters
// to the inch and six lines to the inch, 72 lines to a page, for printers that print text.
#pragma once

#include "report/Paginator.h"

#include <ostream>

namespace vemora::report {

inline constexpr int kDraftLinesPerPage = 72;

// Characters per line: the layout's PAPERWIDTH / 254 x 10; 80 when it records no width.
int draftWidth(const Layout& layout);
// Lines a band takes: its height at six lines to the inch, rounded.
int draftLines(int tenthsOfMm);

// Writes pages options.firstPage to options.lastPage, each exactly 72 lines ending CR LF,
// trailing blanks cut. Glyph-code fields are written as their bytes. Returns pages laid out.
int writeDraft(const Layout& layout, const ReportData& data, const RenderOptions& options,
               std::ostream& out);

}  // namespace vemora::report
