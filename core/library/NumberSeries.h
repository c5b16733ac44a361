// Numbers that clerks read and type on accounts and vouchers: a prefix, a running number and
// a suffix (SB-12, 12/A). A typed text is split into its parts; an empty number becomes the
// next free number of its series; `nomast` records the last number given in each series.
#pragma once

#include "session/Session.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace vemora {

struct NumberParts {
    std::string pfix;  // "" or the prefix ending with "-" (at most 15 characters)
    int64_t vcno = 0;
    std::string sfix;
    bool tooManyDigits = false;  // the number typed has more than kMaxNumberDigits digits
    // The canonical text: the prefix in 15 characters, the number right-aligned in 15
    // (left out when 0), then the suffix.
    std::string text() const;
    // A plain text: prefix of 15 characters with a suffix longer than one character.
    bool isPlain() const;
};

// A number takes at most 15 digits (the width of `vcno` and of its place in the text).
constexpr int kMaxNumberDigits = 15;
inline constexpr const char* kTooManyDigits = "A number may have at most 15 digits.";
inline constexpr const char* kNumberTaken =
    "This number is already given to another account or voucher of its series.";

// Splits a typed number; `plen` is the length of the number field (0: the length of
// `typed` as passed). The number stays 0 when none was typed. A canonical text splits into
// the parts it was made from.
NumberParts splitNumber(const std::string& typed, int plen = 0);

// Where the numbers of a series are kept.
enum class NumberedTable { Vouchers, Accounts };

// JAUTONOVALID: splits the typed text and, when no number was typed, gives the highest
// number in use in the series (and prefix) plus one. For vouchers the numbering starts again
// in each financial year; for accounts an empty prefix continues after the whole series.
// The next number is read only inside the save's write transaction, under the series' lock
// (Connection::lockSubject "series"), so that it is still free when the record is written;
// elsewhere it throws std::logic_error. A typed number is taken as it is.
NumberParts JAUTONOVALID(Session& s, const std::string& typed, int64_t noid, int plen,
                         NumberedTable table);

// Whether another row of the series holds the number: the same number under the same prefix,
// or under any prefix when either is a bare number (5 beside A-5); a plain text by its
// prefix and suffix. `ownKey` is the key (`accode`, `lp`) of the row being numbered.
bool numberTaken(Session& s, NumberedTable table, int64_t noid, const NumberParts& p,
                 const Value& ownKey);

// A save's number refused, with the message for the clerk.
class NumberRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number of a record being saved, inside the save's write transaction: JAUTONOVALID
// under the series' lock, then refused (NumberRefused) when it has too many digits or is
// already taken.
NumberParts takeNumber(Session& s, const std::string& typed, int64_t noid, int plen,
                       NumberedTable table, const Value& ownKey);

// The prefix the numbers of accounts under `head` carry: the head's own `pfix`, else the
// prefix of the head's highest-numbered account that has one; empty when neither has one.
std::string headPrefix(Session& s, int64_t head);

// A number typed without a prefix (blank, or a bare number such as "5" or "5/A") under a head
// whose accounts carry the prefix `prefix`, with that prefix ("FD-", "FD-5", "FD-5/A"); any
// other number, and any number under a head without a prefix, as it was split.
NumberParts withHeadPrefix(const NumberParts& typed, const std::string& prefix);

// The number of an account being saved under `head` (series `noid`), inside the save's write
// transaction: a blank or bare number takes the head's prefix (a blank one the next number of
// that prefix), then takeNumber. `stored` is the number as the account was read: a number
// left as it was stored is kept as it is, so that nothing stored is renumbered.
NumberParts takeAccountNumber(Session& s, const std::string& typed, int64_t head, int64_t noid,
                              int plen, const Value& ownKey, const std::string& stored);

// UPDATENOID: records prefix, number and suffix as the last number of series `noid`. The
// recorded number never goes back (a lower number records nothing), a bare number keeps the
// recorded prefix, and a plain text (number 0) records its prefix and suffix only.
void UPDATENOID(Session& s, int64_t noid, const std::string& pfix, int64_t vcno,
                const std::string& sfix);

}  // namespace vemora
