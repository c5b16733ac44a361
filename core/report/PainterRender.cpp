/*
 * Draws paginated reports with Qt, either on a paged device such as a PDF or as one image file per
 * page. The paginator calls a sink for each page and band; both sinks scale their painter to
 * tenths of a millimetre and leave the items to a shared band painter, which adds the margins.
 * Layout coordinates therefore hold at any resolution. Byte values pass through one decoder kept
 * for the whole process, which is used only in Kannada layouts.
 */
#include "report/PainterRender.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace vemora::report {

namespace {

GlyphDecoder& decoderSlot()
{
    static GlyphDecoder decoder;
    return decoder;
}

// Draws the items of placed bands with a painter whose unit is a tenth of a millimetre.
class BandPainter {
public:
    explicit BandPainter(const Layout& layout) : m_layout(layout)
    {
        for (const auto& f : layout.fonts) {
            QFont font(QString::fromStdString(f.family));
            // The painter's unit makes 254 units an inch, so a size in points becomes points * 254
            // / 72 units: 12 points give 42. Qt accepts only pixel sizes above zero, hence the
            // lower bound.
            font.setPixelSize(std::max(1, int(f.points * 254 / 72 + 0.5)));
            font.setBold(f.bold);
            font.setItalic(f.italic);
            m_fonts.push_back(font);
            QFont kannada = font;
            kannada.setFamily(kKannadaFamily);
            // Both lists follow the order of layout.fonts, so Item::font is an index into either.
            m_kannadaFonts.push_back(kannada);
        }
    }

    void draw(QPainter& p, const Band& band, int y, const RowScope& scope) const
    {
        // The y of the paginator starts at 0 below the top margin, so the margin is added here.
        int left = m_layout.margins[0], top = m_layout.margins[1] + y;
        for (const auto& it : band.items) {
            QRectF r(left + it.x, top + it.y, it.w, it.h);
            switch (it.kind) {
            case Item::Text: text(p, it, r, it.expr.evaluate(scope)); break;
            case Item::Line:
                pen(p, it.pen);
                // Computed from the extents, which may be zero or negative for a line.
                p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left() + it.w, r.top() + it.h));
                break;
            case Item::Box:
                pen(p, it.pen);
                // Items are drawn in the order of the layout, so a filled box would cover those
                // before it.
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                break;
            case Item::Picture: picture(p, r, it.expr.evaluate(scope).toText()); break;
            }
        }
    }

    // A painter begun afresh: the font and pen it has are not known.
    void reset()
    {
        m_font = nullptr;
        m_pen = kNoPen;
    }

private:
    // Markers held in m_pen beside real widths: the state of the painter is unknown, or the pen
    // for text is set.
    static constexpr int kNoPen = -2, kTextPen = -1;

    // The painter's font and pen are set only when they change: setting them costs more than
    // drawing a short text.
    void pen(QPainter& p, int width) const
    {
        if (m_pen == width)
            return;
        p.setPen(width == kTextPen ? QPen(Qt::black) : QPen(Qt::black, width));
        m_pen = width;
    }

    void text(QPainter& p, const Item& it, const QRectF& r, const Value& v) const
    {
        QString s = drawnText(m_layout, v);
        // Only byte values get the Kannada font; other values in the same layout keep the font
        // they name.
        bool kannada = v.kind() == Value::Kind::Bytes && m_layout.kannada;
        const QFont& font = kannada ? m_kannadaFonts[it.font] : m_fonts[it.font];
        // Comparing addresses is enough because the font lists do not change after the
        // constructor.
        if (m_font != &font) {
            p.setFont(font);
            m_font = &font;
        }
        pen(p, kTextPen);
        int flags = it.align == Align::Right ? Qt::AlignRight
            : it.align == Align::Center      ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
        // a text of several lines (carriage returns or line feeds) runs down from the top
        if (s.contains('\r') || s.contains('\n')) {
            // CR LF has to be replaced first: the other way round, "a\r\nb" would get an empty
            // line in the middle.
            s.replace("\r\n", "\n").replace('\r', '\n');
            flags |= Qt::AlignTop;
        } else {
            flags |= Qt::AlignVCenter | Qt::TextSingleLine;
        }
        p.drawText(r, flags, s);
    }

    void picture(QPainter& p, const QRectF& r, const std::string& name) const
    {
        std::filesystem::path file(name);
        // A relative name is looked up beside the layout file. A layout parsed from text has no
        // file, and the name then depends on the working directory.
        if (file.is_relative() && !m_layout.file.empty())
            file = m_layout.file.parent_path() / file;
        QImage img(QString::fromStdString(file.string()));
        // A picture that cannot be loaded is left out without an error; one that loads is
        // stretched to the rectangle, whatever its proportions.
        if (!img.isNull())
            p.drawImage(r, img);
    }

    const Layout& m_layout;
    std::vector<QFont> m_fonts, m_kannadaFonts;
    // Mutable because draw() is const: these two only remember what the painter was last given.
    mutable const QFont* m_font = nullptr;
    mutable int m_pen = kNoPen;
};

// One painter lasts for the whole document, so its font and pen carry over from page to page. Its
// destructor ends the painting, which happens when the sink goes out of scope.
class DeviceSink : public PageSink {
public:
    DeviceSink(const Layout& layout, QPagedPaintDevice& device)
        : m_device(device), m_painter(&device), m_bands(layout)
    {
        if (!m_painter.isActive())
            throw std::runtime_error("The report cannot be drawn on this device.");
        // Device dots per unit: at 600 dpi this is about 2.36, so 254 units make 600 dots.
        double scale = device.logicalDpiX() / 254.0;
        m_painter.scale(scale, device.logicalDpiY() / 254.0);
    }

    void beginPage(int) override
    {
        // Starting the painter already opened the first page. A range beginning at page 3 thus
        // puts page 3 on the device's first sheet.
        if (m_started)
            m_device.newPage();
        m_started = true;
    }
    void band(const Band& band, int y, const RowScope& scope) override
    {
        m_bands.draw(m_painter, band, y, scope);
    }
    void endPage() override {}

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    BandPainter m_bands;
    bool m_started = false;
};

class ImageSink : public PageSink {
public:
    ImageSink(const Layout& layout, std::filesystem::path base, std::string format, int dpi)
        : m_layout(layout), m_bands(layout), m_base(std::move(base)),
          m_format(std::move(format)), m_dpi(dpi)
    {
    }

    void beginPage(int page) override
    {
        m_page = page;
        // At 150 dpi, a paper of 2100 by 2970 gives an image of 1240 by 1753 pixels.
        int w = int(m_layout.paperWidth() * m_dpi / 254.0), h =
            int(m_layout.paperLength() * m_dpi / 254.0);
        m_image = QImage(w, h, QImage::Format_RGB32);
        // A new QImage has undefined contents, so the paper has to be painted white first.
        m_image.fill(Qt::white);
        m_image.setDotsPerMeterX(int(m_dpi / 0.0254));
        m_image.setDotsPerMeterY(int(m_dpi / 0.0254));
        m_painter.begin(&m_image);
        // begin() puts the painter back to its defaults, so the remembered font and pen no longer
        // apply.
        m_bands.reset();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.scale(m_dpi / 254.0, m_dpi / 254.0);
    }
    void band(const Band& band, int y, const RowScope& scope) override
    {
        m_bands.draw(m_painter, band, y, scope);
    }
    void endPage() override
    {
        // Painting must be finished before the image is saved and, on the next page, replaced.
        m_painter.end();
        auto file = m_base;
        // Named after the report page and not a running count: base "list", page 3 and format
        // "png" give "list_3.png".
        file += "_" + std::to_string(m_page) + "." + m_format;
        if (!m_image.save(QString::fromStdString(file.string()), m_format.c_str()))
            throw std::runtime_error("The image " + file.string() + " cannot be written.");
        files.push_back(file);
    }

    std::vector<std::filesystem::path> files;

private:
    const Layout& m_layout;
    BandPainter m_bands;
    std::filesystem::path m_base;
    std::string m_format;
    int m_dpi;
    int m_page = 0;
    // Declared before the painter so that it is destroyed after it; an exception in the middle of
    // a page leaves the painter active on this image.
    QImage m_image;
    QPainter m_painter;
};

// Heights are taken from the layout unchanged, as checkReport() does, so both break pages alike
// when the page length is the same.
Measure measureFor(const Layout& layout, int pageLength)
{
    Measure m;
    m.pageHeight = pageLength - layout.margins[1] - layout.margins[3];
    m.height = [](const Band& b) { return b.height; };
    return m;
}

}  // namespace

QString drawnText(const Layout& layout, const Value& v)
{
    if (v.kind() != Value::Kind::Bytes)
        return QString::fromStdString(displayText(v));
    const std::string& bytes = std::get<Bytes>(v.storage()).data;
    // Without a decoder, or outside a Kannada layout, each byte becomes the Latin-1 character of
    // the same number.
    if (!layout.kannada || !glyphDecoder())
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    // line ends between glyph codes stay line ends: each line is decoded by itself
    QString out;
    size_t from = 0;
    for (;;) {
        size_t end = bytes.find_first_of("\r\n", from);
        out += glyphDecoder()(bytes.substr(from, end - from));
        if (end == std::string::npos)
            return out;
        out += '\n';
        // "ab\r\ncd" is decoded as "ab" and "cd" with a single line feed between them; a lone \r
        // or \n counts as one line end too.
        from = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

void setGlyphDecoder(GlyphDecoder decoder)
{
    decoderSlot() = std::move(decoder);
}

const GlyphDecoder& glyphDecoder()
{
    return decoderSlot();
}

// The page length comes from the caller because the paper in the device may differ from the
// layout's. The result also counts pages laid out before the range.
int renderPages(const Layout& layout, const ReportData& data, const RenderOptions& options,
                QPagedPaintDevice& device, int pageLength)
{
    DeviceSink sink(layout, device);
    return paginate(layout, data, options, measureFor(layout, pageLength), sink);
}

int writePdf(const Layout& layout, const ReportData& data, const RenderOptions& options,
             const std::filesystem::path& file)
{
    QPdfWriter pdf(QString::fromStdString(file.string()));
    pdf.setResolution(600);
    pdf.setTitle(QString::fromStdString(layout.name));
    // Page setup has to be complete before renderPages() starts painting. QPageSize takes
    // millimetres, so 2100 becomes 210, and ExactMatch keeps an unusual size from being turned
    // into a similar standard one.
    pdf.setPageSize(QPageSize(QSizeF(layout.paperWidth() / 10.0, layout.paperLength() / 10.0),
                              QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    // The band painter adds the layout's margins itself; margins of the device would shift
    // everything a second time.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    return renderPages(layout, data, options, pdf, layout.paperLength());
}

std::vector<std::filesystem::path> writeImages(const Layout& layout, const ReportData& data,
                                               const RenderOptions& options,
                                               const std::filesystem::path& base,
                                               const std::string& format, int dpi)
{
    ImageSink sink(layout, base, format, dpi);
    // Pages are written as they are laid out, so an expression failing on page 3 throws after two
    // files exist; checkReport() finds such a fault beforehand.
    paginate(layout, data, options, measureFor(layout, layout.paperLength()), sink);
    return sink.files;
}

}  // namespace vemora::report
