#pragma once
// Widgets that show stored Kannada glyph codes as Unicode Kannada in the Noto Sans Kannada
// font: KannadaBox, a read-only field for screens, and KannadaLabel for captions. The glyph
// codes stay as they are; only the drawing is Unicode.

#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <string>

namespace kanpad {

// The Unicode font that draws Kannada fields on screens and in reports.
QFont kannadaDisplayFont(qreal pointSize = 0);

// Unicode Kannada of stored glyph codes, for QPainter and Qt widgets.
QString kannadaDisplayText(const std::string& glyphs);

class KannadaBox : public QLineEdit {
    Q_OBJECT
public:
    explicit KannadaBox(QWidget* parent = nullptr);
    void setGlyphs(const std::string& glyphs);
    const std::string& glyphs() const { return glyphs_; }

private:
    std::string glyphs_;
};

class KannadaLabel : public QLabel {
    Q_OBJECT
public:
    explicit KannadaLabel(QWidget* parent = nullptr);
    void setGlyphs(const std::string& glyphs);
    const std::string& glyphs() const { return glyphs_; }

private:
    std::string glyphs_;
};

}  // namespace kanpad
