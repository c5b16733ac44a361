/*
 * Decides which band goes where on which page, in a single pass over the chosen rows, and hands
 * each band to a sink together with a scope that answers for the names and sums in its
 * expressions. For each row the pass finds the group breaks, closes and opens groups, adds the row
 * to the running sums and places the detail band; a band that does not fit first ends the page.
 * Pages outside the wanted range go through the same steps without reaching the sink. A dry run
 * with a sink that only evaluates uses the same path.
 */
#include "report/Paginator.h"

#include <algorithm>
#include <numeric>

namespace vemora::report {

std::vector<int> ReportData::allRows(const db::Cursor& c)
{
    std::vector<int> rows(c.rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Keeps a reference to the data and a pointer to live sums, so a sink must use the scope during
// the call and not store it.
RowScope::RowScope(const ReportData& data, int row, int page, const Totals* totals)
    : m_data(data), m_row(row), m_page(page), m_totals(totals)
{
}

// The first source that knows the name wins: column, variable, pageno, global. A variable called
// pageno therefore hides the page number. When nothing matches, `out` is left as it was.
bool RowScope::lookup(const std::string& name, Value& out) const
{
    if (m_row >= 0) {
        int col = m_data.cursor.column(name);
        if (col >= 0) {
            out = m_data.cursor.at(m_row, col);
            return true;
        }
    } else if (m_data.cursor.column(name) >= 0) {
        out = Value();  // a column read where there is no row
        return true;
    }
    if (auto it = m_data.variables.find(name); it != m_data.variables.end()) {
        out = it->second;
        return true;
    }
    if (name == "pageno") {
        out = Value(m_page);
        return true;
    }
    if (m_data.session.hasGlobal(name)) {
        out = m_data.session.global(name);
        return true;
    }
    return false;
}

Value RowScope::aggregate(int index) const
{
    // Group keys and aggregate arguments are evaluated without sums, so an aggregate inside them
    // reads as 0.
    if (!m_totals || index >= int(m_totals->sums.size()))
        return Value(0);
    return m_totals->sums[index];
}

std::string RowScope::picture(const std::string& name) const
{
    return m_data.session.text(name);
}

Band headingBand(const Layout& layout, const std::string& text)
{
    Band b;
    b.kind = BandKind::PageHeader;
    b.height = 50;
    Item it;
    // The width between the side margins: 2100 - 100 - 100 = 1900 with the default values.
    it.w = layout.paperWidth() - layout.margins[0] - layout.margins[2];
    it.h = 50;
    it.expr = Expression::literal(text);
    b.items.push_back(std::move(it));
    return b;
}

namespace {

// Running sums per scope: 0 the report, 1 the page, 1 + n group n.
class Paginator {
public:
    Paginator(const Layout& layout, const ReportData& data, const RenderOptions& options,
              const Measure& measure, PageSink& sink)
        : m_layout(layout), m_data(data), m_options(options), m_measure(measure), m_sink(sink),
          m_totals(2 + layout.groups.size()), m_heading(headingBand(layout, options.heading))
    {
        size_t n = layout.aggregates.items.size();
        for (auto& t : m_totals)
            t.sums.assign(n, Decimal());
        const Band* footer = layout.band(BandKind::PageFooter);
        // This height is kept free at the foot of every page, so bands above cannot run into the
        // page footer.
        m_footerHeight = footer ? measure.height(*footer) : 0;
    }

    int run()
    {
        const auto& rows = m_data.rows;
        std::vector<Value> keys(m_layout.groups.size());
        startPage();
        // The title comes before the first page header, which is why startPage() leaves the header
        // to its caller.
        emit(m_layout.band(BandKind::Title), -1, 0);
        pageHeader();
        for (size_t i = 0; i < rows.size() && !m_done; ++i) {
            int row = rows[i];
            int broken = int(keys.size());  // the outermost group that changes here
            for (size_t g = 0; g < keys.size(); ++g) {
                Value key = m_layout.groups[g].evaluate(RowScope(m_data, row, m_page));
                // Only the outermost change is noted, because all groups inside it break too; the
                // first row opens every group. With two groups, a change in the first gives broken
                // = 0, and footers 2 and 1 are followed by headers 1 and 2.
                if (broken == int(keys.size()) && (i == 0 || !(key == keys[g])))
                    broken = int(g);
                keys[g] = key;
            }
            // Footers run from the innermost group outwards, with the previous row and before the
            // reset below, so they show the group that has just ended.
            if (i > 0)
                for (int g = int(keys.size()) - 1; g >= broken; --g)
                    emit(m_layout.band(BandKind::GroupFooter, g + 1), rows[i - 1], 2 + g);
            for (int g = broken; g < int(keys.size()); ++g) {
                resetTotals(2 + g);
                emit(m_layout.band(BandKind::GroupHeader, g + 1), row, 2 + g);
            }
            const Band* detail = m_options.summary ? nullptr : m_layout.band(BandKind::Detail);
            // The page break must come before the row is added. Otherwise the footer of the old
            // page would count a row that is printed on the next one.
            if (detail)
                makeRoom(m_measure.height(*detail));
            // Runs without a detail band too, so a summary has the same sums; the detail band that
            // follows sees report sums that include its own row.
            accumulate(row);
            emit(detail, row, 0);
        }
        // Without rows the summary band is still printed, with row -1, while group footers are
        // skipped because no group was opened.
        int last = rows.empty() ? -1 : rows.back();
        for (int g = int(keys.size()) - 1; g >= 0 && !rows.empty(); --g)
            emit(m_layout.band(BandKind::GroupFooter, g + 1), last, 2 + g);
        emit(m_layout.band(BandKind::Summary), last, 0);
        if (!m_done)
            endPage();
        return m_page;
    }

private:
    // With pages 3 to 4 wanted, pages 1 and 2 are laid out silently to get sums and page numbers
    // right, and page 5 is never begun.
    bool drawn() const
    {
        return m_page >= m_options.firstPage
            && (m_options.lastPage <= 0 || m_page <= m_options.lastPage);
    }

    void startPage()
    {
        ++m_page;
        m_y = 0;
        resetTotals(1);
        if (drawn())
            m_sink.beginPage(m_page);
        // Uses place() and not emit(), since emit() could end the page that is just being started.
        if (!m_options.heading.empty())
            place(m_heading, -1, 1);
    }

    void pageHeader()
    {
        if (!m_options.plain || m_page == 1)
            if (const Band* h = m_layout.band(BandKind::PageHeader))
                place(*h, -1, 1);
    }

    void endPage()
    {
        if (const Band* f = m_layout.band(BandKind::PageFooter)) {
            // Jumps to the strip kept free at the bottom, however full the page is.
            m_y = m_measure.pageHeight - m_footerHeight;
            place(*f, m_lastRow, 1);
        }
        if (drawn())
            m_sink.endPage();
        if (m_options.lastPage > 0 && m_page >= m_options.lastPage)
            m_done = true;
    }

    // Starts a new page when a band of height h no longer fits above the page footer.
    void makeRoom(int h)
    {
        // With a page of 2770 and a footer of 50, a band of 40 at 2680 ends at 2720 and fits; at
        // 2690 it moves on. The test m_y > 0 lets a band taller than the page stay on an empty
        // one.
        if (m_y > 0 && m_y + h > m_measure.pageHeight - m_footerHeight && !m_done) {
            endPage();
            if (m_done)
                return;
            startPage();
            pageHeader();
        }
    }

    void emit(const Band* band, int row, int scope)
    {
        if (!band || m_done)
            return;
        makeRoom(m_measure.height(*band));
        if (!m_done)
            place(*band, row, scope);
    }

    void place(const Band& band, int row, int scope)
    {
        if (drawn())
            m_sink.band(band, m_y, RowScope(m_data, row, m_page, &m_totals[scope]));
        // Moves on for undrawn pages as well, so page breaks do not depend on the range.
        m_y += m_measure.height(band);
        if (row >= 0)
            m_lastRow = row;
    }

    void accumulate(int row)
    {
        const auto& items = m_layout.aggregates.items;
        RowScope scope(m_data, row, m_page);
        for (size_t a = 0; a < items.size(); ++a) {
            try {
                Decimal add =
                    items[a].isCount ? Decimal(1) : evaluateArgument(items[a], scope).toDecimal();
                // The amount goes into all scopes at once; they differ only in when they are
                // reset.
                for (auto& t : m_totals)
                    t.sums[a] += add;
            } catch (const std::overflow_error&) {  // the running total itself
                throw amountTooLarge(items[a].line, items[a].text);
            }
        }
    }

    void resetTotals(int scope)
    {
        auto& t = m_totals[scope];
        std::fill(t.sums.begin(), t.sums.end(), Decimal());
    }

    const Layout& m_layout;
    const ReportData& m_data;
    const RenderOptions& m_options;
    const Measure& m_measure;
    PageSink& m_sink;
    std::vector<Totals> m_totals;
    Band m_heading;
    int m_footerHeight = 0;
    int m_page = 0;
    int m_y = 0;
    // The row of the last band placed with one; the page footer reads its columns from it.
    int m_lastRow = -1;
    bool m_done = false;
};

}  // namespace

int paginate(const Layout& layout, const ReportData& data, const RenderOptions& options,
             const Measure& measure, PageSink& sink)
{
    try {
        // Expression faults leave here as a LayoutError carrying the layout's name and the line of
        // the expression.
        return Paginator(layout, data, options, measure, sink).run();
    } catch (const ExprError& e) {  // a fault of the layout: named with its line
        throw LayoutError(layout.name + ", line " + std::to_string(e.line()) + ": " + e.detail());
    }
}

namespace {

class CheckingSink : public PageSink {
public:
    void beginPage(int) override {}
    void band(const Band& band, int, const RowScope& scope) override
    {
        for (const auto& it : band.items)
            if (it.kind == Item::Text || it.kind == Item::Picture)
                (void)it.expr.evaluate(scope);
    }
    void endPage() override {}
};

}  // namespace

void checkReport(const Layout& layout, const ReportData& data, const RenderOptions& options)
{
    Measure m;
    m.pageHeight = layout.paperLength() - layout.margins[1] - layout.margins[3];
    m.height = [](const Band& b) { return b.height; };
    CheckingSink sink;
    RenderOptions all = options;  // every page, so that every row is evaluated
    // The sink is called only for pages in the range, so faults on other pages would go unseen.
    all.firstPage = 1;
    all.lastPage = 0;
    paginate(layout, data, all, m, sink);
}

}  // namespace vemora::report
