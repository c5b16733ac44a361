/*
 * Each function converts through a temporary clsNumToWords and passes the text to the shared copy
 * helper; a std::exception becomes the shared failure result, so it does not cross the C boundary.
 */
#include "numlang/numlang_c.h"

#include "kanpad/c_buffer.h"
#include "numlang/num_to_words.h"

#include <exception>

int numlang_readtoeng(int32_t n, char* out, int outsize)
{
    try {
        return vemora_c::copyResult(numlang::clsNumToWords().ReadToEng(n), out, outsize);
    } catch (const std::exception&) {
        return vemora_c::fail(out, outsize);
    }
}

int numlang_readtokan(int32_t n, char* out, int outsize)
{
    try {
        return vemora_c::copyResult(numlang::clsNumToWords().ReadToKan(n), out, outsize);
    } catch (const std::exception&) {
        return vemora_c::fail(out, outsize);
    }
}
