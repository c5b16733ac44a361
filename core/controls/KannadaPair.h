// `kannada`, the English-Kannada box pair: `modienglish` takes the Roman-letter text and
// `trnskannada` shows its Kannada form, recomputed from the whole English text at every
// change and written to the Kannada field beside the English one.
#pragma once

#include "controls/KannadaText.h"
#include "kanpad/kannada_box.h"
#include "session/Session.h"
#include "widgets/ThinControls.h"

namespace vemora::controls {

// A Kannada field shown in Unicode; it takes its value from the pair, not from typing.
class KannadaField : public kanpad::KannadaBox, public widgets::Bound {
    Q_OBJECT
public:
    explicit KannadaField(QWidget* parent = nullptr);
    Value value() const override { return Value(Bytes{glyphs()}); }
    void setValue(const Value& v) override { setGlyphs(v.toBytes().data); }
    void setEditable(bool) override {}
    QWidget* widget() override { return this; }
};

// A caption written in Kannada: the Roman-letter keys the transliterator reads (in its own
// scheme: "h" is the visarga, "H" the letter ha; "t" and "th", "d" and "dh", "l" and "L" are
// different letters), and the Unicode text they are meant to give, which tests hold them to.
struct KannadaCaption {
    const char* roman;
    const char* intended;  // UTF-8
};
// The caption drawn from its keys; the Roman text when the component cannot make it.
QWidget* kannadaCaption(const Transliterate& t, const KannadaCaption& c, QWidget* parent);
// What the keys of a caption give through `t`, as Unicode text (UTF-8).
std::string renderedCaption(const Transliterate& t, const KannadaCaption& c);

class KannadaPair : public QWidget {
    Q_OBJECT
public:
    // The screens pass the Kannada entry component's getbashe.
    KannadaPair(Session& s, Transliterate transliterate, QWidget* parent = nullptr);

    // Binds the English and the Kannada field of one buffer ("ename", "kname").
    void bind(forms::EditBuffer* buffer, const std::string& english, const std::string& kannada);

    widgets::TextBox* modienglish;
    KannadaField* trnskannada;

private:
    friend class KannadaFit;
    // The Kannada form of an English text, kept for the text last asked.
    const KannadaResult& kannadaFor(const QString& english);
    void refuse(const KannadaResult& r);
    void englishChanged();
    int kannadaWidth() const;

    Session& m_s;
    Transliterate m_transliterate;
    QString m_asked;
    KannadaResult m_result;
    bool m_refusing = false;
};

}  // namespace vemora::controls
