// What the dialog `getintdtbyamt` decides, without its widgets: the values it was handed, the
// date it proposes when a new interest is confirmed, and the date it returns on Ok or Cancel.
#pragma once

#include "intupto/IntUpto.h"

namespace vemora::intupto {

struct IntDateArgs {
    int64_t accode = 0;
    Decimal currentInterest;
    Date intFrom, intUpto, voucherDate;
    int64_t lp = 0, vctype = 0;
};

class IntDateChoice {
public:
    using Search = std::function<IntUptoResult(const IntUptoArgs&)>;
    IntDateChoice(IntDateArgs args, Search search);

    const IntDateArgs& args() const { return m_args; }
    // A new interest confirmed: above the current one with an upto date after the voucher
    // date keeps that date; otherwise the search proposes one. Gives the message of a search
    // that found no date bringing the dues to it (empty otherwise).
    std::string confirm(const Decimal& newInterest);
    const Date& proposal() const { return m_proposal; }
    const Decimal& newInterest() const { return m_newInterest; }
    // Ok returns the proposal; Cancel and the close box the upto date as received.
    Date ok() const { return m_proposal; }
    Date cancel() const { return m_args.intUpto; }

private:
    IntDateArgs m_args;
    Search m_search;
    Decimal m_newInterest;
    Date m_proposal;  // starts as the upto date received
};

}  // namespace vemora::intupto
