/*
 * Keeps a Kannada text in step with the English text typed beside it. A validator transliterates
 * the proposed English text first and turns the edit down, with a message, when its Kannada form
 * is refused. An accepted edit then reaches englishChanged, which takes the same kept result,
 * shows its glyphs and writes both boxes to the buffer. The caption functions at the end run fixed
 * Roman text through a transliterator in the same way.
 */
#include "controls/KannadaPair.h"

#include <QLabel>

#include "controls/FormState.h"
#include "kanpad/glyph_decoder.h"

#include <QHBoxLayout>
#include <QValidator>

namespace vemora::controls {

// Refuses a keystroke whose English text would give a Kannada text too long for its field.
class KannadaFit : public QValidator {
public:
    explicit KannadaFit(KannadaPair& pair) : QValidator(&pair), m_pair(pair) {}
    State validate(QString& input, int&) const override
    {
        if (!mayAct(&m_pair))
            return Acceptable;
        const KannadaResult& r = m_pair.kannadaFor(input);
        if (r.refusal.empty())
            return Acceptable;
        // Invalid makes QLineEdit drop the edit, so the box keeps its former text.
        m_pair.refuse(r);
        return Invalid;
    }

private:
    KannadaPair& m_pair;
};

KannadaField::KannadaField(QWidget* parent) : kanpad::KannadaBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

KannadaPair::KannadaPair(Session& s, Transliterate transliterate, QWidget* parent)
    : QWidget(parent), modienglish(new widgets::TextBox(this)),
      trnskannada(new KannadaField(this)), m_s(s), m_transliterate(std::move(transliterate))
{
    modienglish->setObjectName("modienglish");
    trnskannada->setObjectName("trnskannada");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(modienglish);
    row->addWidget(trnskannada);
    setFocusProxy(modienglish);
    connect(modienglish, &QLineEdit::textChanged, this, &KannadaPair::englishChanged);
}

void KannadaPair::bind(forms::EditBuffer* buffer, const std::string& english,
                       const std::string& kannada)
{
    modienglish->bind(buffer, english);
    trnskannada->bind(buffer, kannada);
    modienglish->setValidator(new KannadaFit(*this));  // binding sets the box's own
    const schema::Field* f = buffer ? buffer->table().field(english) : nullptr;
    if (f && f->type == schema::Type::C && f->width > 0)
        modienglish->setMaxLength(f->width);
}

int KannadaPair::kannadaWidth() const
{
    auto* b = trnskannada->buffer();
    const schema::Field* f = b ? b->table().field(trnskannada->field()) : nullptr;
    // An unbound box or an unknown field gives 0, which kannadaOf takes as no limit.
    return f ? f->width : 0;
}

const KannadaResult& KannadaPair::kannadaFor(const QString& english)
{
    // A null QString compares equal to an empty one, so the null test is what makes a first
    // request for empty text run the transliterator. Storing "" instead of null then lets a
    // repeated empty request use the kept result.
    if (english != m_asked || m_asked.isNull()) {
        std::string field = trnskannada->field().empty() ? "kname" : trnskannada->field();
        m_result = kannadaOf(m_transliterate, english.toStdString(), kannadaWidth(), field);
        m_asked = english.isNull() ? QString("") : english;
    }
    return m_result;
}

void KannadaPair::refuse(const KannadaResult& r)
{
    // A refusal that arrives while the message is still open is dropped, so boxes do not stack up.
    if (m_refusing)
        return;
    m_refusing = true;
    m_s.msgbox(r.refusal);
    m_refusing = false;
}

void KannadaPair::englishChanged()
{
    // A text put in by the screen (a row shown) is taken as it is.
    if (!modienglish->isModified() || !mayAct(this))
        return;
    const KannadaResult& r = kannadaFor(modienglish->text());
    if (!r.refusal.empty())
        return;
    // The glyphs go in before the writes, because the Kannada box's value is taken from the glyphs
    // it holds.
    trnskannada->setGlyphs(r.glyphs);
    modienglish->writeToBuffer();
    trnskannada->writeToBuffer();
}

QWidget* kannadaCaption(const Transliterate& t, const KannadaCaption& c, QWidget* parent)
{
    try {
        auto* l = new kanpad::KannadaLabel(parent);
        l->setGlyphs(t(c.roman));
        return l;
    } catch (const std::exception&) {
        return new QLabel(c.roman, parent);
    }
}

std::string renderedCaption(const Transliterate& t, const KannadaCaption& c)
{
    // Unlike kannadaCaption, this has no fallback: an exception from the transliterator reaches
    // the caller.
    return kanpad::glyphsToUnicode(t(c.roman));
}

}  // namespace vemora::controls
