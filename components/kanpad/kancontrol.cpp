/*
 * Keeps the host form's appearance properties and hands Roman text to the transliteration engine.
 * The public setters store a value and emit propertyChanged with its name, while construction,
 * initNew and readProperties set the fields without a notice. Only the background colour goes
 * further, through applyBackColor into the widget's palette; the other values wait in their fields
 * for writeProperties. readProperties and writeProperties must agree on names and defaults,
 * because a store may leave out a value that equals its default.
 */
#include "kanpad/kancontrol.h"

#include "kanpad/roman_text.h"
#include "kanpad/transliterate.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kanpad {

KANCONTROL::KANCONTROL(QWidget* parent)
    : QWidget(parent), label_(new QLabel(QStringLiteral("kannada"), this)), font_(font())
{
    setObjectName(QStringLiteral("KANCONTROL"));
    label_->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(label_);
    // A child widget fills itself with its Window colour only when auto-fill is on; without this
    // line applyBackColor would not show on a control inside a form.
    setAutoFillBackground(true);
    applyBackColor(backColor_);
}

QColor KANCONTROL::toQColor(quint32 oleColor, const QPalette& palette)
{
    // The high bit marks a system colour, whose index is the low byte: 0x8000000F has index 15 and
    // takes the default branch, Button.
    if (oleColor & 0x80000000u) {
        switch (oleColor & 0xFFu) {
        case 5: return palette.color(QPalette::Base);           // window
        case 8: return palette.color(QPalette::Text);           // window text
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 18: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::Button);        // 15, button face
        }
    }
    // Red sits in the low byte, so 0x00FF0000 gives QColor(0, 0, 255), blue.
    return QColor(oleColor & 0xFF, (oleColor >> 8) & 0xFF, (oleColor >> 16) & 0xFF);
}

void KANCONTROL::applyBackColor(quint32 oleColor)
{
    backColor_ = oleColor;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(oleColor, p));
    setPalette(p);
}

void KANCONTROL::putBackColor(quint32 oleColor)
{
    applyBackColor(oleColor);
    emit propertyChanged(QStringLiteral("BackColor"));
}

void KANCONTROL::putForeColor(qint32 value)
{
    foreColor_ = value;
    emit propertyChanged(QStringLiteral("ForeColor"));
}

void KANCONTROL::putEnabled(bool value)
{
    // Changes the stored flag only; QWidget::setEnabled is not called, so the widget itself stays
    // enabled.
    enabled_ = value;
    emit propertyChanged(QStringLiteral("Enabled"));
}

void KANCONTROL::putFont(const QFont& value)
{
    font_ = value;
    emit propertyChanged(QStringLiteral("Font"));
}

void KANCONTROL::putBackStyle(qint16 value)
{
    backStyle_ = value;
    emit propertyChanged(QStringLiteral("BackStyle"));
}

void KANCONTROL::putBorderStyle(qint16 value)
{
    borderStyle_ = value;
    emit propertyChanged(QStringLiteral("BorderStyle"));
}

std::string KANCONTROL::getbashe(const std::string& romanCp1252) const
{
    return transliterateTrimmed(romanCp1252, kanpadRules());
}

std::string KANCONTROL::getbashe(const QString& roman) const
{
    return getbashe(romanFromQString(roman));
}

void KANCONTROL::initNew(const QFont& ambientFont)
{
    // backColor_ is left alone: it is still button face unless a colour was set before.
    foreColor_ = 0;
    enabled_ = false;
    font_ = ambientFont;
    backStyle_ = 0;
    borderStyle_ = 0;
}

void KANCONTROL::readProperties(const PropertyStore& store, const QFont& ambientFont)
{
    applyBackColor(store.read(QStringLiteral("BackColor"), kButtonFace).toUInt());
    foreColor_ = store.read(QStringLiteral("ForeColor"), 0).toInt();
    enabled_ = store.read(QStringLiteral("Enabled"), false).toBool();
    font_ = store.read(QStringLiteral("Font"), ambientFont).value<QFont>();
    backStyle_ = static_cast<qint16>(store.read(QStringLiteral("BackStyle"), 0).toInt());
    borderStyle_ = static_cast<qint16>(store.read(QStringLiteral("BorderStyle"), 0).toInt());
}

void KANCONTROL::writeProperties(PropertyStore& store, const QFont& ambientFont) const
{
    store.write(QStringLiteral("BackColor"), backColor_, kButtonFace);
    store.write(QStringLiteral("ForeColor"), foreColor_, 0);
    store.write(QStringLiteral("Enabled"), enabled_, false);
    store.write(QStringLiteral("Font"), font_, ambientFont);
    store.write(QStringLiteral("BackStyle"), static_cast<int>(backStyle_), 0);
    store.write(QStringLiteral("BorderStyle"), static_cast<int>(borderStyle_), 0);
}

}  // namespace kanpad
