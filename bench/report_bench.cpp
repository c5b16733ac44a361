// Rendering a 5,000-row layout to PDF and to a text draft; pages per second. Beside the PDF,
// the reference: Qt's own PDF writer drawing the same texts in the same boxes, fonts and
// alignments on the same pages, laid out and evaluated beforehand.
#include "report/PainterRender.h"
#include "report/TextDraft.h"
#include "testkit/Fixture.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <sstream>

using namespace vemora;
using namespace vemora::report;

namespace {

// Positions and sizes are in tenths of a millimetre: 2100 by 2970 is a 210 by 297 mm page. Header
// and footer bands take 150, so even with zero margins at most 2820 / 42 = 67 detail rows fit on a
// page.
const char* const kLayout = R"(setup PAPERWIDTH=2100
setup PAPERLENGTH=2970
band pageheader 100
  text 0 0 1000 50: dcmpname
  text 1000 0 900 50 right: "Page " + str(pageno)
band detail 42
  text 0 0 200 42 right: str(mno)
  text 250 0 900 42: trim(name)
  text 1200 0 600 42 right: nf(bal)
band pagefooter 50
  text 0 0 1900 50 right: nf(sum(bal))
band summary 50
  text 1200 0 600 50 right: nf(sum(bal))
)";

// Members are built in this order because the session needs the directory's path. They are
// destroyed in reverse, so the session is gone before its directory.
struct Data {
    testkit::TempDir dir;
    ScriptedPrompter prompter;
    Session session{prompter, dir.path()};
    db::Cursor cursor{{"mno", "name", "bal"}};
    Layout layout = parseLayout(kLayout, "bench");
    Data()
    {
        // The page header's first text evaluates this global, so it is set before any rendering.
        session.setGlobal("dcmpname", "TEST SOCIETY");
        for (int i = 0; i < 5000; ++i)
            cursor.append({i, "MEMBER " + std::to_string(i), Decimal::fromUnits(i * 137, 2)});
    }
};

void BM_Pdf(benchmark::State& state)
{
    Data d;
    // Built outside the timed loop, so the clock covers rendering and writing but not the making
    // of 5,000 rows.
    ReportData data{d.cursor, d.session, ReportData::allRows(d.cursor), {}};
    int pages = 0;
    for (auto _ : state)
        pages += writePdf(d.layout, data, {}, d.dir.path() / "bench.pdf");
    // A rate counter divides the total over all passes by the elapsed time, CPU time here since
    // UseRealTime is not asked for. 750 pages in 5 seconds show as 150.
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

// The texts of each page as the renderer draws them: box, alignment, font and text.
struct DrawnText {
    // In layout units with the margins already added; the painter's scale turns them into device
    // dots.
    QRectF box;
    int flags;
    int font;
    QString text;
};

// Stands in for a drawing sink under paginate and stores what would be drawn. It keeps a reference
// to the layout, which must outlive it.
class RecordingSink : public PageSink {
public:
    explicit RecordingSink(const Layout& layout) : m_layout(layout) {}
    // band() appends to the last page, so a page must have begun before its first band arrives.
    void beginPage(int) override { pages.emplace_back(); }
    void band(const Band& band, int y, const RowScope& scope) override
    {
        // Expressions are evaluated here, before the clock runs, which leaves the timed loop with
        // drawing alone.
        for (const auto& it : band.items) {
            int align = it.align == Align::Right ? Qt::AlignRight
                : it.align == Align::Center      ? Qt::AlignHCenter
                                                 : Qt::AlignLeft;
            pages.back().push_back(
                {QRectF(m_layout.margins[0] + it.x, m_layout.margins[1] + y + it.y, it.w, it.h),
                 align | Qt::AlignVCenter | Qt::TextSingleLine, it.font,
                 drawnText(m_layout, it.expr.evaluate(scope))});
        }
    }
    void endPage() override {}
    std::vector<std::vector<DrawnText>> pages;

private:
    const Layout& m_layout;
};

void BM_QtPdfOfTheSamePages(benchmark::State& state)
{
    Data d;
    ReportData data{d.cursor, d.session, ReportData::allRows(d.cursor), {}};
    RecordingSink recorded(d.layout);
    Measure m;
    // Top and bottom margins come off the height because the sink adds the top margin back to each
    // box.
    m.pageHeight = d.layout.paperLength() - d.layout.margins[1] - d.layout.margins[3];
    m.height = [](const Band& b) { return b.height; };
    paginate(d.layout, data, {}, m, recorded);
    std::vector<QFont> fonts;
    for (const auto& f : d.layout.fonts) {
        QFont font(QString::fromStdString(f.family));
        // There are 254 layout units and 72 points to the inch, so 10 points give 35.28, rounded
        // to 35. The floor of 1 is there because Qt refuses a pixel size of zero.
        font.setPixelSize(std::max(1, int(f.points * 254 / 72 + 0.5)));
        font.setBold(f.bold);
        font.setItalic(f.italic);
        fonts.push_back(font);
    }
    const QString file = QString::fromStdString((d.dir.path() / "qt.pdf").string());
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter pdf(file);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QSizeF(d.layout.paperWidth() / 10.0,
                                         d.layout.paperLength() / 10.0),
                                  QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        // At 600 dpi one layout unit becomes 600 / 254 = 2.36 dots, so boxes and font pixel sizes
        // can both stay in layout units.
        p.scale(pdf.logicalDpiX() / 254.0, pdf.logicalDpiY() / 254.0);
        // A new painter starts each pass, so no recorded font counts as set yet; later texts
        // change the font only when the index differs.
        int font = -1;
        for (size_t page = 0; page < recorded.pages.size(); ++page) {
            // The writer opens with its first page ready; calling newPage before it would leave a
            // blank page in front.
            if (page > 0)
                pdf.newPage();
            for (const auto& t : recorded.pages[page]) {
                if (t.font != font)
                    p.setFont(fonts[size_t(font = t.font)]);
                p.drawText(t.box, t.flags, t.text);
            }
        }
        // Ending the painter finishes the PDF, which keeps that work inside the timed pass.
        p.end();
        pages += int(recorded.pages.size());
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

void BM_Draft(benchmark::State& state)
{
    Data d;
    ReportData data{d.cursor, d.session, ReportData::allRows(d.cursor), {}};
    int pages = 0;
    for (auto _ : state) {
        // A fresh stream per pass keeps the text of earlier passes from piling up.
        std::ostringstream out;
        pages += writeDraft(d.layout, data, {}, out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPdfOfTheSamePages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draft)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while being
    // constructed; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv first, and the benchmark library then parses
    // what is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
