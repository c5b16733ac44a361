// Numbers that clerks read and type on accounts and vouchers: a prefix, a running number and
// a suffix (SB-12, 12/A). A typed text is split into its parts; an empty number becomes the
// next free number of its series; `nomast` records the last number given in each series.
#pragma once

#include "session/Session.h"

#include <functional>
#include <optional>

namespace vemora {

struct NumberParts {
    std::string pfix;  // "" or the prefix ending with "-" (at most 15 characters)
    int64_t vcno = 0;
    std::string sfix;
    // The canonical text: the prefix in 15 characters, the number right-aligned in 15
    // (left out when 0), then the suffix.
    std::string text() const;
    // A plain text: prefix of 15 characters with a suffix longer than one character.
    bool isPlain() const;
};

// Splits a typed number; `plen` is the length of the number field (0: the length of
// `typed` as passed). The number stays 0 when none was typed.
NumberParts splitNumber(const std::string& typed, int plen = 0);

// Where the numbers of a series are kept.
enum class NumberedTable { Vouchers, Accounts };

// JAUTONOVALID: splits the typed text and, when no number was typed, gives the highest
// number in use in the series (and prefix) plus one. For vouchers the numbering starts again
// in each financial year; for accounts an empty prefix continues after the whole series.
NumberParts JAUTONOVALID(Session& s, const std::string& typed, int64_t noid, int plen,
                         NumberedTable table);

// UPDATENOID: records prefix, number and suffix as the last number of series `noid`.
void UPDATENOID(Session& s, int64_t noid, const std::string& pfix, int64_t vcno,
                const std::string& sfix);

}  // namespace vemora
