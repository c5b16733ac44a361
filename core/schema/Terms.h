// Conditions over the fields of a declared table, as data: each term names a field, one
// comparison of a fixed set and its values. The SQL made of them names only declared fields
// and binds every value; their text form carries them between screens, never into a query.
#pragma once

#include "schema/Schema.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vemora::schema {

// BeginsWith: the stored text begins with the value. Between includes both ends.
enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Between, BeginsWith };

struct Term {
    Term() = default;
    Term(std::string f, Op o, Value v, Value upper = {})
        : field(std::move(f)), op(o), value(std::move(v)), to(std::move(upper))
    {
    }
    std::string field;
    Op op = Op::Eq;
    Value value;
    Value to;  // the upper end of Between
    bool operator==(const Term&) const = default;
};
using Terms = std::vector<Term>;

// " AND alias.field op ?" for each term (empty for none), the values converted to the field's
// stored form and appended to `params`. An empty date compares as the empty stored date: = and
// <> test for it, every other comparison with it holds for no row. Throws
// std::invalid_argument for a field that the table does not declare.
std::string termsSql(const Table& t, std::string_view alias, const Terms& terms,
                     db::Params& params);

// The terms as one line of text and back, e.g.
//   accode = 6001 AND dt BETWEEN {2026-07-01} {2026-07-31} AND remarks BEGINS "CHQ"
// Values keep their kind: whole numbers, decimals with a point, dates in braces ({} is the
// empty date), texts in double quotes (\" and \\ inside), .T. and .F., .NULL.
std::string encodeTerms(const Terms& terms);
// Empty text is no term. Throws std::invalid_argument for text that is not of that form.
Terms decodeTerms(std::string_view text);

}  // namespace vemora::schema
