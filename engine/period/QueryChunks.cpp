/*
 * Sorts and deduplicates a copy of the codes, then hands `run` one slice at a time with as many
 * question marks as bound values.
 */
#include "period/QueryChunks.h"

#include <algorithm>

namespace vemora::period {

void forChunks(const std::vector<int64_t>& codes,
               const std::function<void(const std::string&, const db::Params&)>& run,
               size_t chunk)
{
    std::vector<int64_t> distinct(codes);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (size_t i = 0; i < distinct.size(); i += chunk) {
        // The last slice takes the rest: 1100 distinct codes at 500 give 500, 500 and 100.
        size_t n = std::min(chunk, distinct.size() - i);
        std::string marks;
        db::Params params;
        for (size_t k = 0; k < n; ++k) {
            marks += k ? ", ?" : "?";
            params.push_back(distinct[i + k]);
        }
        run(marks, params);
    }
}

}  // namespace vemora::period
