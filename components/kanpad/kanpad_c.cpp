/*
 * Wraps the engine and the control for C callers: a null input or a std::exception from the engine
 * becomes vemora_c::fail's result instead of crossing the boundary.
 */
#include "kanpad/kanpad_c.h"

#include "kanpad/c_buffer.h"
#include "kanpad/kancontrol.h"
#include "kanpad/transliterate.h"

int kanpad_getbashe(const char* roman, char* out, int outsize)
{
    if (!roman)
        return vemora_c::fail(out, outsize);
    try {
        return vemora_c::copyResult(kanpad::transliterateTrimmed(roman), out, outsize);
    } catch (const std::exception&) {
        return vemora_c::fail(out, outsize);
    }
}

QWidget* kanpad_create_control(QWidget* parent)
{
    return new kanpad::KANCONTROL(parent);
}
