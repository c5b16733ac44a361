// libFuzzer target: any text as a typed account or voucher number, split into prefix,
// number and suffix for a number field of the length the first byte gives. The parts must
// keep to their widths, and a number's canonical text must split back to the same parts.
#include "library/NumberSeries.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The text with its unprintable bytes as \xNN.
std::string shown(const std::string& s)
{
    std::string out;
    for (unsigned char c : s) {
        if (c >= 32 && c <= 126) {
            out += char(c);
            continue;
        }
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02x", c);
        out += b;
    }
    return out;
}

[[noreturn]] void fault(const char* what, const vemora::NumberParts& p,
                        const vemora::NumberParts& again)
{
    std::fprintf(stderr, "%s: [%s|%lld|%s] reads back as [%s|%lld|%s]\n", what,
                 shown(p.pfix).c_str(), static_cast<long long>(p.vcno), shown(p.sfix).c_str(),
                 shown(again.pfix).c_str(), static_cast<long long>(again.vcno),
                 shown(again.sfix).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    int plen = data[0] % 48;  // 0: the length of the text
    std::string typed(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto p = vemora::splitNumber(typed, plen);
    if (p.pfix.size() > 15 || p.vcno < 0)
        fault("parts beyond their widths", p, p);
    if (p.tooManyDigits)
        return 0;  // refused with its message: it is never stored or shown again
    auto again = vemora::splitNumber(p.text());
    if (again.pfix != p.pfix || again.vcno != p.vcno || again.sfix != p.sfix)
        fault("the canonical text splits otherwise", p, again);
    (void)p.isPlain();
    return 0;
}
