// The figures a dues routine of the older interest system leaves for its callers: the rows of
// `AUTOVAL` (the remarks row "Z" first), the caller's values it sets, the passing notices and
// messages it gave and the questions it asked.
#pragma once

#include "types/Date.h"
#include "types/Decimal.h"
#include "types/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::older {

inline constexpr std::size_t kCaptionWidth = 50;

struct AutoValRow {
    std::string subcode;  // one character; "Z" remarks, blank informs
    int64_t accode = 0;
    std::string ac;       // cut at kCaptionWidth characters
    Date dt;
    Decimal cr, dr, amt;
    std::string rem;      // row "Z" only
};

// A question put to the clerk and the answer taken (empty when none was given).
struct Question {
    std::string caption, remark;
    Value initial, answer;
};

struct AutoVal {
    bool made = false;  // false on the exit before the cursor is made (empty codes)
    std::vector<AutoValRow> rows;
    // Set by the routine; nullopt where it leaves the caller's value as it was.
    std::optional<bool> autofillok;
    std::optional<int64_t> autofillintaccode, autofillpintaccode;
    std::vector<std::string> notices;   // passing notices
    std::vector<std::string> messages;  // message boxes
    std::vector<Question> questions;
    Value result;  // what the routine returns

    // Makes the cursor afresh with its remarks row.
    void start();
    void remark(const std::string& text);
    const std::string& remarks() const;
    // Appends a row; the caption is cut to its width.
    AutoValRow& add(std::string subcode, int64_t accode, const std::string& ac,
                    const Decimal& amt, const Decimal& dr = {}, const Date& dt = {},
                    const Decimal& cr = {});
    // The first row of `subcode` (exact case), or null.
    const AutoValRow* find(const std::string& subcode) const;
    AutoValRow* find(const std::string& subcode);
};

// A figure written into a caption: a whole number (rounded half away from zero).
std::string whole(const Decimal& v);
// The same, right-aligned in `width` characters.
std::string wholeRight(const Decimal& v, int width);
// A date written into a caption, day/month/four-digit year.
inline std::string dmy(const Date& d) { return d.toDmy(); }

// Whether the codes text asks for `code` (letters in either case).
bool asks(const std::string& codes, char code);

// Debits less credits of the lines that pass `keep`.
template <typename Lines, typename Keep>
Decimal netDebit(const Lines& lines, Keep keep)
{
    Decimal sum;
    for (const auto& l : lines)
        if (keep(l))
            sum += l.dr - l.cr;
    return sum;
}

}  // namespace vemora::older
