// The declaration files of the schema, each adding its group of tables and views to the
// catalogue. A new group is one more function here and one line in Catalogue::instance().
#pragma once

#include "schema/Schema.h"

namespace vemora::schema {

void declareFoundationTables(Catalogue& c);
void declareAccountTables(Catalogue& c);
void declareCodeTables(Catalogue& c);
void declareVoucherTables(Catalogue& c);
void declareDepositLoanTables(Catalogue& c);
void declareItemTables(Catalogue& c);
void declareViews(Catalogue& c);
void declareAccountSeeds(Catalogue& c);
void declareCodeSeeds(Catalogue& c);
void declareSettingSeeds(Catalogue& c);

}  // namespace vemora::schema
