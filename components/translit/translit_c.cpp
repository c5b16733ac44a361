/*
 * Offers BASHE to C callers by copying its result into their buffer.
 */
#include "translit/translit_c.h"

#include "kanpad/c_buffer.h"
#include "translit/bashe.h"

#include <exception>

int translit_getbashe(const char* roman, char* out, int outsize)
{
    if (!roman)
        return vemora_c::fail(out, outsize);
    // No exception may cross the C interface, so engine errors become -1 here.
    try {
        return vemora_c::copyResult(varnika::BASHE().GETBASHE(roman), out, outsize);
    } catch (const std::exception&) {
        return vemora_c::fail(out, outsize);
    }
}
