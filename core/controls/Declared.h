// Table and field names for the controls' queries, taken from the schema declarations only:
// a name that is not declared is a programming fault and throws.
#pragma once

#include "schema/Schema.h"

namespace vemora::controls {

const schema::Table& declared(std::string_view table);
// The quoted name of a declared field of the table.
std::string col(const schema::Table& t, std::string_view field);
std::string tab(const schema::Table& t);

}  // namespace vemora::controls
