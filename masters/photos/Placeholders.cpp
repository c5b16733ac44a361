/*
 * Draws the two placeholder pictures in memory and saves them as JPEG files under `graphics`. A
 * file that already exists is left as it is, so writePlaceholders can run again without replacing
 * a picture put there by hand.
 */
#include "photos/Placeholders.h"

#include <QPainter>
#include <QPainterPath>

namespace vemora::photos {

namespace fs = std::filesystem;

namespace {

const QColor kPaper(236, 236, 236), kFigure(176, 176, 176), kInk(110, 110, 110);

void caption(QPainter& p, const QRect& where, const QString& text)
{
    QFont f("DejaVu Sans");
    // Half the height of the box: 20 pixels in the photograph's 40, 25 in the signature's 50.
    f.setPixelSize(where.height() / 2);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(where, Qt::AlignCenter, text);
}

// A head and shoulders in outline, as passport-photo forms show them.
QImage noPhoto()
{
    QImage img(300, 360, QImage::Format_RGB32);
    img.fill(kPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kFigure);
    p.drawEllipse(QPointF(150, 110), 58, 68);
    QPainterPath shoulders;
    shoulders.moveTo(40, 300);
    shoulders.cubicTo(48, 215, 105, 195, 150, 195);
    shoulders.cubicTo(195, 195, 252, 215, 260, 300);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setPen(QPen(kInk, 4));
    p.setBrush(Qt::NoBrush);
    // The pen is 4 wide and centred on the outline, so a start at 2 keeps the whole stroke in the
    // image: the right side covers 295 to 299 of 300.
    p.drawRect(2, 2, 295, 355);
    caption(p, QRect(0, 308, 300, 40), "NO PHOTO");
    return img;
}

// A signature line with nothing on it.
QImage noSign()
{
    QImage img(400, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFigure, 3, Qt::DashLine));
    p.drawLine(30, 100, 370, 100);
    p.setPen(QPen(kInk, 4));
    p.drawRect(2, 2, 395, 145);
    caption(p, QRect(0, 30, 400, 50), "NO SIGNATURE");
    return img;
}

}  // namespace

QImage placeholderImage(Picture p)
{
    return p == Picture::Photo ? noPhoto() : noSign();
}

bool writePlaceholders(const fs::path& folder)
{
    std::error_code ec;
    // Errors are not thrown here; a folder that could not be made shows up as a failed save below.
    fs::create_directories(folder / "graphics", ec);
    bool written = true;
    for (Picture p : {Picture::Photo, Picture::Sign}) {
        fs::path file = folder / "graphics" / (p == Picture::Photo ? "nophoto.jpg" : "noSign.jpg");
        if (fs::exists(file, ec))
            continue;
        // No short cut: after one failed save the other picture is still tried.
        written &= placeholderImage(p).save(QString::fromStdString(file.string()), "JPG", 90);
    }
    return written;
}

}  // namespace vemora::photos
