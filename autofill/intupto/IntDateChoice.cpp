/*
 * Sets the proposed date on each confirmation, from the received upto date or from the search
 * passed in.
 */
#include "intupto/IntDateChoice.h"

namespace vemora::intupto {

IntDateChoice::IntDateChoice(IntDateArgs args, Search search)
    : m_args(std::move(args)), m_search(std::move(search)),
      m_newInterest(Decimal::fromUnits(0, 2)), m_proposal(m_args.intUpto)
{
}

std::string IntDateChoice::confirm(const Decimal& newInterest)
{
    m_newInterest = newInterest;
    const bool uptoAhead = !m_args.intUpto.isEmpty() && !m_args.voucherDate.isEmpty()
        && m_args.intUpto > m_args.voucherDate;
    // With 500.00 current, 600.00 typed and an upto date after the voucher's, no search runs; the
    // assignment undoes an earlier proposal.
    if (newInterest > m_args.currentInterest && uptoAhead) {
        m_proposal = m_args.intUpto;
        return {};
    }
    IntUptoResult r = m_search({m_args.accode, newInterest, m_args.intFrom, m_args.intUpto,
                                m_args.voucherDate, m_args.lp, m_args.vctype});
    m_proposal = r.date;
    return r.message;
}

}  // namespace vemora::intupto
