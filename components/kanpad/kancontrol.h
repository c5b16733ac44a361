#pragma once
// KANCONTROL ("Project1.KANCONTROL"): the Kannada entry control that screens place beside their
// English boxes. getbashe hands Roman-letter text to the transliteration engine; the six
// appearance properties are kept for the host form's property store and, apart from the
// background colour, change nothing on screen.

#include "kanpad/export.h"
#include "kanpad/property_store.h"

#include <QFont>
#include <QWidget>

#include <string>

class QLabel;

namespace kanpad {

class VEMORA_EXPORT KANCONTROL : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE putBackColor)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE putForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE putEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE putFont)
    Q_PROPERTY(qint16 BackStyle READ BackStyle WRITE putBackStyle)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE putBorderStyle)

public:
    static constexpr quint32 kButtonFace = 0x8000000F;  // OLE system colour of button faces

    explicit KANCONTROL(QWidget* parent = nullptr);

    QLabel* Label1() const { return label_; }

    quint32 BackColor() const { return backColor_; }
    void putBackColor(quint32 oleColor);
    qint32 ForeColor() const { return foreColor_; }
    void putForeColor(qint32 value);
    bool Enabled() const { return enabled_; }
    void putEnabled(bool value);
    QFont Font() const { return font_; }
    void putFont(const QFont& value);
    qint16 BackStyle() const { return backStyle_; }
    void putBackStyle(qint16 value);
    qint16 BorderStyle() const { return borderStyle_; }
    void putBorderStyle(qint16 value);

    // Does nothing.
    void Refresh() {}

    // Kannada glyph codes for the Roman text, without blanks at both ends. Throws the
    // engine's errors (kanpad::OutputTooLong, kanpad::TextTooLong) unchanged.
    std::string getbashe(const std::string& romanCp1252) const;
    std::string getbashe(const QString& roman) const;

    // A control newly placed on a form.
    void initNew(const QFont& ambientFont);
    // Loading and saving with the host form, in the order BackColor, ForeColor, Enabled,
    // Font, BackStyle, BorderStyle.
    void readProperties(const PropertyStore& store, const QFont& ambientFont);
    void writeProperties(PropertyStore& store, const QFont& ambientFont) const;

    // The colour an OLE colour value stands for (system colours come from the palette).
    static QColor toQColor(quint32 oleColor, const QPalette& palette);

signals:
    void propertyChanged(const QString& name);

private:
    void applyBackColor(quint32 oleColor);

    QLabel* label_ = nullptr;
    quint32 backColor_ = kButtonFace;
    qint32 foreColor_ = 0;
    bool enabled_ = false;
    QFont font_;
    qint16 backStyle_ = 0;
    qint16 borderStyle_ = 0;
};

}  // namespace kanpad
