#include "lien/Lien.h"

#include "balances/Balances.h"

namespace vemora::lien {

int64_t isleaned(Session& s, int64_t deposit)
{
    if (deposit == 0)
        return 0;
    auto rows = s.year().query("SELECT accode FROM ccloan WHERE acno = ?", {deposit});
    for (int r = 0; r < rows.rowCount(); ++r) {
        int64_t loan = rows.at(r, 0).toInt();
        if (!balances::subbal(s, loan).isZero())
            return loan;
    }
    return 0;
}

}  // namespace vemora::lien
