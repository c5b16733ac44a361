// libFuzzer target: any text as a typed account or voucher number, split into prefix,
// number and suffix for a number field of the length the first byte gives. The parts must
// keep to their widths, and a number's canonical text must split back to the same parts.
#include "library/NumberSeries.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what, const vemora::NumberParts& p,
                        const vemora::NumberParts& again)
{
    std::fprintf(stderr, "%s: [%s|%lld|%s] reads back as [%s|%lld|%s]\n", what, p.pfix.c_str(),
                 static_cast<long long>(p.vcno), p.sfix.c_str(), again.pfix.c_str(),
                 static_cast<long long>(again.vcno), again.sfix.c_str());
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
    auto again = vemora::splitNumber(p.text());
    if (again.pfix != p.pfix || again.vcno != p.vcno || again.sfix != p.sfix)
        fault("the canonical text splits otherwise", p, again);
    (void)p.isPlain();
    return 0;
}
