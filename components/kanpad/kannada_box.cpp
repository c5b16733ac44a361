/*
 * Shows stored glyph codes as Unicode text: setGlyphs keeps the raw codes for glyphs() and gives
 * the widget their decoded form, so the two change together.
 */
#include "kanpad/kannada_box.h"

#include "kanpad/glyph_decoder.h"

namespace kanpad {

QFont kannadaDisplayFont(qreal pointSize)
{
    QFont f(QStringLiteral("Noto Sans Kannada"));
    // Zero, the default, leaves the size Qt chose.
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    return f;
}

QString kannadaDisplayText(const std::string& glyphs)
{
    return QString::fromStdString(glyphsToUnicode(glyphs));
}

KannadaBox::KannadaBox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    QFont f = kannadaDisplayFont();
    // Carries over the point size the widget already had.
    f.setPointSizeF(font().pointSizeF());
    setFont(f);
}

void KannadaBox::setGlyphs(const std::string& glyphs)
{
    glyphs_ = glyphs;
    setText(kannadaDisplayText(glyphs));
}

KannadaLabel::KannadaLabel(QWidget* parent) : QLabel(parent)
{
    QFont f = kannadaDisplayFont();
    f.setPointSizeF(font().pointSizeF());
    setFont(f);
}

void KannadaLabel::setGlyphs(const std::string& glyphs)
{
    glyphs_ = glyphs;
    setText(kannadaDisplayText(glyphs));
}

}  // namespace kanpad
