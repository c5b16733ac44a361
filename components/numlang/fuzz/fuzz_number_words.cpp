// libFuzzer target: the number words. The first four bytes as a whole number for the
// numlang component's English and Kannada words; the rest as typed amount text for WORDS,
// which vouchers and bills print. Only an amount beyond what WORDS can say may be refused.
#include "library/Words.h"
#include "numlang/num_to_words.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int32_t n = 0;
    std::memcpy(&n, data, std::min(size, sizeof n));
    numlang::clsNumToWords words;
    (void)words.ReadToEng(n);
    (void)words.ReadToKan(n);
    if (size <= sizeof n)
        return 0;
    std::string_view typed(reinterpret_cast<const char*>(data) + sizeof n, size - sizeof n);
    if (auto amount = vemora::Decimal::parse(typed)) {
        try {
            (void)vemora::WORDS(*amount);
        } catch (const std::overflow_error&) {
        }
    }
    return 0;
}
