/*
 * Transliterates a whole text and returns either its glyphs or a refusal message, never both.
 */
#include "controls/KannadaText.h"

#include "db/Cursor.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vemora::controls {

std::string kannadaTooLong(const std::string& field)
{
    return fmt::format("The Kannada text is too long for the field {}.", db::upper(field));
}

KannadaResult kannadaOf(const Transliterate& t, const std::string& english, int width,
                        const std::string& field)
{
    KannadaResult r;
    // Only std::runtime_error and types derived from it become a refusal; other exceptions pass to
    // the caller.
    try {
        r.glyphs = t(english);
    } catch (const std::runtime_error&) {
        r.refusal = kannadaTooLong(field);
        r.glyphs.clear();
        return r;
    }
    // With width 10, 10 codes fit and 11 are refused.
    if (width > 0 && r.glyphs.size() > size_t(width)) {
        r.refusal = kannadaTooLong(field);
        r.glyphs.clear();
    }
    return r;
}

}  // namespace vemora::controls
