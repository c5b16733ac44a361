/*
 * Builds the schema catalogue once, on the first call, with tables first, then views, then seeds;
 * later calls get the same constant object.
 */
#include "schema/Declarations.h"

namespace vemora::schema {

const Catalogue& Catalogue::instance()
{
    static const Catalogue catalogue = [] {
        Catalogue c;
        declareFoundationTables(c);
        declareAccountTables(c);
        declareCodeTables(c);
        declareVoucherTables(c);
        declareDepositLoanTables(c);
        declareItemTables(c);
        declareViews(c);
        declareAccountSeeds(c);
        declareCodeSeeds(c);
        declareSettingSeeds(c);
        return c;
    }();
    return catalogue;
}

}  // namespace vemora::schema
