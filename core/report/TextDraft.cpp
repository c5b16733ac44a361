/*
 * Turns a paginated layout into plain text. writeDraft gives the paginator a measure in whole
 * lines, and the paginator hands the pages to DraftSink, which gathers each in a grid of strings
 * and writes it when the page ends. A page must begin before its bands are placed, since beginPage
 * makes the lines that put writes into.
 */
#include "report/TextDraft.h"

namespace vemora::report {

int draftWidth(const Layout& layout)
{
    // Rounds down so that a line does not run past the paper: 2100 gives 21000 / 254 = 82 columns.
    auto w = layout.setupNumber("PAPERWIDTH");
    return w && *w > 0 ? *w * 10 / 254 : 80;
}

int draftLines(int tenths)
{
    // Adding half of 254 rounds to the nearest line: 45 gives 397 / 254 = 1, but 21 gives 253 /
    // 254 = 0.
    return (tenths * 6 + 127) / 254;
}

namespace {

int column(int tenths)
{
    return (tenths * 10 + 127) / 254;
}

class DraftSink : public PageSink {
public:
    DraftSink(int width, std::ostream& out) : m_width(width), m_out(out) {}

    void beginPage(int) override { m_lines.assign(kDraftLinesPerPage, std::string()); }

    void band(const Band& band, int y, const RowScope& scope) override
    {
        for (const auto& it : band.items) {
            // y already counts lines, as the measure in writeDraft does; the item's own offset is
            // still in tenths of a millimetre.
            int line = y + draftLines(it.y);
            if (line < 0 || line >= kDraftLinesPerPage)
                continue;
            if (it.kind == Item::Text)
                putLines(line, column(it.x), column(it.w), it.align,
                         displayText(it.expr.evaluate(scope)));
            else if (it.kind == Item::Line && draftLines(it.h) == 0)
                put(line, column(it.x), column(it.w), Align::Left,
                    std::string(column(it.w), '-'));
            else if (it.kind == Item::Box) {
                std::string rule(column(it.w), '-');
                put(line, column(it.x), column(it.w), Align::Left, rule);
                // A box has top and bottom rules but no sides; a bottom off the page or on the top
                // rule is left out.
                int bottom = line + draftLines(it.h);
                if (bottom < kDraftLinesPerPage && bottom != line)
                    put(bottom, column(it.x), column(it.w), Align::Left, rule);
            }
        }
    }

    void endPage() override
    {
        for (auto& l : m_lines) {
            while (!l.empty() && l.back() == ' ')
                l.pop_back();
            m_out << l << "\r\n";
        }
    }

private:
    // A text of several lines (carriage returns or line feeds) goes on the lines below.
    void putLines(int line, int col, int width, Align align, const std::string& text)
    {
        size_t from = 0;
        while (line < kDraftLinesPerPage) {
            size_t end = text.find_first_of("\r\n", from);
            put(line++, col, width, align, text.substr(from, end - from));
            if (end == std::string::npos)
                return;
            // CR LF counts as one break, and a break at the very end adds no empty line.
            from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            if (from >= text.size())
                return;
        }
    }

    void put(int line, int col, int width, Align align, std::string text)
    {
        if (width <= 0 || col >= m_width)
            return;
        // Cut to the paper before aligning, so a right-aligned field that crosses the edge ends at
        // the last column.
        width = std::min(width, m_width - col);
        if (int(text.size()) > width)
            text.resize(width);
        int pad = width - int(text.size());
        int before = align == Align::Right ? pad : align == Align::Center ? pad / 2 : 0;
        std::string& l = m_lines[line];
        if (int(l.size()) < col + width)
            l.resize(col + width, ' ');
        // Replaces just the text's own length, so the padding leaves earlier items on the line
        // standing.
        l.replace(col + before, text.size(), text);
    }

    int m_width;
    std::ostream& m_out;
    std::vector<std::string> m_lines;
};

}  // namespace

int writeDraft(const Layout& layout, const ReportData& data, const RenderOptions& options,
               std::ostream& out)
{
    DraftSink sink(draftWidth(layout), out);
    Measure m;
    m.pageHeight = kDraftLinesPerPage;
    m.height = [](const Band& b) { return draftLines(b.height); };
    return paginate(layout, data, options, m, sink);
}

}  // namespace vemora::report
