// The declaration files of the schema, each adding its group of tables and views to the
// catalogue. A new group is one more function here and one line in Catalogue::instance().
#pragma once

#include "schema/Schema.h"

namespace vemora::schema {

void declareFoundationTables(Catalogue& c);

}  // namespace vemora::schema
