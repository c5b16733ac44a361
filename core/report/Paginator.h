// Lays the bands of a layout out on pages over the chosen rows of a cursor, one page at a
// time, keeping group breaks and running sums; the drawing itself is left to a PageSink,
// so the painter and the text draft share one pagination and memory stays one page deep.
#pragma once

#include "db/Cursor.h"
#include "report/Layout.h"
#include "session/Session.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vemora::report {

// The data of one run: the cursor, the rows to print in their order, the caller's own
// variables, and the session whose globals the expressions may read.
struct ReportData {
    const db::Cursor& cursor;
    const Session& session;
    std::vector<int> rows;                   // cursor rows to print
    std::map<std::string, Value> variables;  // lower-case names
    // All rows of the cursor in their order.
    static std::vector<int> allRows(const db::Cursor& c);
};

struct RenderOptions {
    std::string heading;   // an extra heading printed at the top of each page
    bool plain = false;    // the page header only on the first page
    bool summary = false;  // leave the detail lines out
    int firstPage = 1;     // pages outside the range are laid out but not drawn
    int lastPage = 0;      // 0: to the end
};

// Running sums of one scope (the report, the page, a group).
struct Totals {
    std::vector<Decimal> sums;  // by aggregate number
};

// The names an expression sees for one row: the cursor's columns, then the caller's
// variables, then the session's globals; `pageno` is the page being laid out.
class RowScope : public Scope {
public:
    RowScope(const ReportData& data, int row, int page, const Totals* totals = nullptr);
    bool lookup(const std::string& name, Value& out) const override;
    Value aggregate(int index) const override;
    std::string picture(const std::string& name) const override;

private:
    const ReportData& m_data;
    int m_row;
    int m_page;
    const Totals* m_totals;
};

class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void beginPage(int page) = 0;
    // One band at `y` (units of the measure) for `row` (-1 when there is no row).
    virtual void band(const Band& band, int y, const RowScope& scope) = 0;
    virtual void endPage() = 0;
};

// How tall a band is in the sink's units, and how tall a page.
struct Measure {
    int pageHeight = 0;
    std::function<int(const Band&)> height;
};

// The band that carries an extra heading: one line of the default font across the page.
Band headingBand(const Layout& layout, const std::string& text);

// Lays out the report; returns the number of pages laid out. Throws ExprError.
int paginate(const Layout& layout, const ReportData& data, const RenderOptions& options,
             const Measure& measure, PageSink& sink);

// Lays the report out on the layout's own paper and evaluates every expression it would
// draw, drawing nothing: a report that fails throws here (ExprError), before any page
// reaches a printer, a preview or a file.
void checkReport(const Layout& layout, const ReportData& data, const RenderOptions& options);

}  // namespace vemora::report
