#include "schema/Declarations.h"

namespace vemora::schema {

const Catalogue& Catalogue::instance()
{
    static const Catalogue catalogue = [] {
        Catalogue c;
        declareFoundationTables(c);
        return c;
    }();
    return catalogue;
}

}  // namespace vemora::schema
