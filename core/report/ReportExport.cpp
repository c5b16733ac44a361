/*
 * Turns a report into one document file, or into a set of files for images. PDF and images go
 * straight to their own writers. For the other kinds, paginate() drives a CollectSink that keeps
 * the pages as lines of text cells, and a writer for the format then serialises them. The cells
 * share one column grid, the sorted distinct left edges of the layout's text items, so a column
 * number means the same on every page. A file that cannot be written raises ExportError.
 */
#include "report/ReportExport.h"

#include "report/PainterRender.h"
#include "report/RowData.h"

#include <QFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace vemora::report {

namespace {

// One text item as placed on a line. column is a zero-based index into the shared column grid, not
// a position on paper.
struct Cell {
    int column;
    Align align;
    bool bold;
    QString text;
};
struct Line {
    BandKind kind;
    std::vector<Cell> cells;
};
using Page = std::vector<Line>;

// Indexed by the enum's value, so the order of the names must follow BandKind; a kind beyond the
// last entry would read past the table.
const char* bandName(BandKind k)
{
    static const char* const names[] = {"title", "pageheader", "groupheader", "detail",
                                        "groupfooter", "pagefooter", "summary"};
    return names[int(k)];
}

// Takes the paginator's callbacks and stores text instead of painting it. It keeps references to
// the layout and the column list, so both must outlive it. band() appends to the last page, so
// beginPage() has to come first.
class CollectSink : public PageSink {
public:
    CollectSink(const Layout& layout, const std::vector<int>& columns)
        : m_layout(layout), m_columns(columns) {}

    void beginPage(int) override { pages.emplace_back(); }
    void band(const Band& band, int, const RowScope& scope) override
    {
        Line line{band.kind, {}};
        for (const auto& it : band.items) {
            // Items other than text have no place in a cell grid and are dropped.
            if (it.kind != Item::Text)
                continue;
            // The search finds an exact match because exportReport put the x of every text item
            // into the sorted list. With edges 0, 50 and 120, an item at 120 gets column 2.
            int col = int(std::lower_bound(m_columns.begin(), m_columns.end(), it.x)
                          - m_columns.begin());
            line.cells.push_back({col, it.align, m_layout.fonts[it.font].bold,
                                  drawnText(m_layout, it.expr.evaluate(scope))});
        }
        // A band may list its items in any order, but rtf() can only tab forwards, so the cells
        // must ascend. The stable sort keeps the listed order within a column.
        std::stable_sort(line.cells.begin(), line.cells.end(),
                         [](const Cell& a, const Cell& b) { return a.column < b.column; });
        pages.back().push_back(std::move(line));
    }
    void endPage() override {}

    std::vector<Page> pages;

private:
    const Layout& m_layout;
    const std::vector<int>& m_columns;
};

std::string html(const std::vector<Page>& pages, int columns, const std::string& title)
{
    QString out = "<html><head><meta charset=\"utf-8\"><title>"
        + QString::fromStdString(title).toHtmlEscaped() + "</title></head><body>\n";
    for (const auto& page : pages) {
        out += "<table>\n";
        for (const auto& line : page) {
            // One slot per grid column, null where the line has no cell, so that rows stay
            // aligned. Cells in columns 0 and 2 of three give a text, an empty td and a text.
            std::vector<const Cell*> at(columns, nullptr);
            for (const auto& c : line.cells)
                at[c.column] = &c;
            out += "<tr>";
            for (const Cell* c : at) {
                if (!c) {
                    out += "<td></td>";
                    continue;
                }
                QString align = c->align == Align::Right ? "right"
                    : c->align == Align::Center ? "center" : "left";
                QString text = c->text.toHtmlEscaped();
                out += "<td align=\"" + align + "\">" + (c->bold ? "<b>" + text + "</b>" : text)
                    + "</td>";
            }
            out += "</tr>\n";
        }
        out += "</table>\n";
    }
    return (out + "</body></html>\n").toStdString();
}

// RTF escapes: the specials, and every character above 127 as \uN?.
std::string rtfText(const QString& s)
{
    std::string out;
    for (QChar ch : s) {
        ushort u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}')
            out += std::string("\\") + char(u);
        else if (u < 128)
            out += char(u);
        else
            out += "\\u" + std::to_string(short(u)) + "?";
    }
    return out;
}

std::string rtf(const std::vector<Page>& pages, const std::vector<int>& columns)
{
    // Column 0 starts at the margin and needs no tab stop. \tx counts in twips, 1440 to the inch,
    // so 254 layout units make an inch: an edge at 508 gives \tx2880. Multiplying before dividing
    // keeps the integer result precise.
    std::string tabs;
    for (size_t i = 1; i < columns.size(); ++i)
        tabs += "\\tx" + std::to_string(columns[i] * 1440 / 254);
    std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs20\n";
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out += "\\page\n";
        for (const auto& line : pages[p]) {
            out += "\\pard" + tabs + " ";
            // Counts the tabs already written on this line. Cells in columns 0 and 3 give a text,
            // three tabs and a text; a second cell in the same column follows without a tab.
            int col = 0;
            for (const auto& c : line.cells) {
                for (; col < c.column; ++col)
                    out += "\\tab ";
                out += c.bold ? "{\\b " + rtfText(c.text) + "}" : rtfText(c.text);
            }
            out += "\\par\n";
        }
    }
    return out + "}\n";
}

void writeText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open, a failed write and a failed flush all leave the stream in an error state, so
    // this one test covers them.
    if (!out.flush())
        throw ExportError("The file " + file.string() + " cannot be written.");
}

void xlsx(const std::vector<Page>& pages, const std::filesystem::path& file)
{
    std::string name = file.string();
    lxw_workbook* wb = workbook_new(name.c_str());
    if (!wb)
        throw ExportError("The file " + name + " cannot be written.");
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    // Keeps counting across pages, so the pages follow one another on a single sheet.
    lxw_row_t row = 0;
    for (const auto& page : pages)
        for (const auto& line : page) {
            for (const auto& c : line.cells)
                worksheet_write_string(ws, row, lxw_col_t(c.column),
                                       c.text.toStdString().c_str(), nullptr);
            ++row;
        }
    // The library assembles the file on closing, so a path that is locked or not writable shows up
    // here rather than at workbook_new.
    if (workbook_close(wb) != LXW_NO_ERROR)
        throw ExportError("The file " + name + " cannot be written.");
}

void xml(const std::vector<Page>& pages, const std::string& name,
         const std::filesystem::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ExportError("The file " + file.string() + " cannot be written.");
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement("report");
    x.writeAttribute("name", QString::fromStdString(name));
    for (size_t p = 0; p < pages.size(); ++p) {
        x.writeStartElement("page");
        x.writeAttribute("number", QString::number(p + 1));
        for (const auto& line : pages[p]) {
            x.writeStartElement("band");
            x.writeAttribute("kind", bandName(line.kind));
            for (const auto& c : line.cells) {
                x.writeStartElement("field");
                // Numbered from 1 in the file, like the pages, while Cell::column counts from 0.
                x.writeAttribute("column", QString::number(c.column + 1));
                x.writeCharacters(c.text);
                x.writeEndElement();
            }
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndDocument();
    // hasError() reports writes that failed along the way; flush() catches those still waiting in
    // the file's buffer.
    if (x.hasError() || !f.flush())
        throw ExportError("The file " + file.string() + " cannot be written.");
}

}  // namespace

// imageFormat comes without its dot and matters for Image alone: "tif" gives ".tif".
std::string exportExtension(ExportKind kind, const std::string& imageFormat)
{
    switch (kind) {
    case ExportKind::Word: return ".odt";
    case ExportKind::Html: return ".html";
    case ExportKind::Rtf: return ".rtf";
    case ExportKind::Excel: return ".xlsx";
    case ExportKind::Xml: return ".xml";
    case ExportKind::Pdf: return ".pdf";
    case ExportKind::Image: return "." + imageFormat;
    }
    return {};
}

std::vector<std::filesystem::path> exportReport(ExportKind kind, const Layout& layout,
                                                const ReportData& data,
                                                const RenderOptions& options,
                                                const std::filesystem::path& file,
                                                const std::string& imageFormat)
{
    if (kind == ExportKind::Pdf) {
        writePdf(layout, data, options, file);
        return {file};
    }
    if (kind == ExportKind::Image) {
        // Drops the extension, so out/sales.png becomes out/sales, the base for the names of the
        // page images.
        auto base = file.parent_path() / file.stem();
        return writeImages(layout, data, options, base, imageFormat);
    }
    // The set sorts the edges and removes duplicates, which the binary search in CollectSink
    // depends on.
    std::set<int> xs;
    for (const auto& b : layout.bands)
        for (const auto& it : b.items)
            if (it.kind == Item::Text)
                xs.insert(it.x);
    // Makes the left edge a column of its own even when no item starts there: items at 30 and 80
    // get columns 1 and 2, and column 0 stays empty.
    xs.insert(0);
    std::vector<int> columns(xs.begin(), xs.end());
    CollectSink sink(layout, columns);
    Measure m;
    // Bands count with their height from the layout, whatever text they hold, and the page is the
    // paper length less margins 1 and 3.
    m.pageHeight = layout.paperLength() - layout.margins[1] - layout.margins[3];
    m.height = [](const Band& b) { return b.height; };
    paginate(layout, data, options, m, sink);
    switch (kind) {
    case ExportKind::Html: writeText(file, html(sink.pages, int(columns.size()), layout.name)); break;
    case ExportKind::Rtf: writeText(file, rtf(sink.pages, columns)); break;
    case ExportKind::Excel: xlsx(sink.pages, file); break;
    case ExportKind::Xml: xml(sink.pages, layout.name, file); break;
    // Word is the one kind left, as Pdf and Image have returned above. The HTML form is parsed
    // into a text document and written as ODF, which fits the .odt extension.
    default: {
        QTextDocument doc;
        doc.setHtml(QString::fromStdString(html(sink.pages, int(columns.size()), layout.name)));
        QTextDocumentWriter writer(QString::fromStdString(file.string()), "odf");
        if (!writer.write(&doc))
            throw ExportError("The file " + file.string() + " cannot be written.");
    }
    }
    return {file};
}

}  // namespace vemora::report
