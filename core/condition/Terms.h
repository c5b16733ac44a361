// Conditions as data: a condition is a list of terms that must all hold, each naming a
// table, a field, a comparison from a fixed set and its typed values. Whoever applies a
// condition binds the values as parameters; no value is ever part of a query's text.
#pragma once

#include "types/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemora::condition {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Between, BeginsWith };

struct Term {
    std::string table;  // "acmast", "deposit", "loan"; empty for the account's balance
    std::string field;
    Op op = Op::Eq;
    Value value;
    Value to;               // the upper bound of Between
    bool absolute = false;  // compares the absolute value of the field
    bool operator==(const Term&) const = default;
};

// Terms that must all hold; no terms accepts every account.
using Condition = std::vector<Term>;

// The comparison a symbol spells ("=", "<>", "<", "<=", ">", ">=", "BETWEEN" in any case,
// blanks at either end ignored); nullopt for anything else.
std::optional<Op> comparisonOf(std::string_view symbol);

// "vcno <= 500", "abs(bal) between 100 and 201": for messages and test output.
std::string describe(const Term& t);

}  // namespace vemora::condition
