/*
 * Works out the next focus stop from the settings and how the box was left; it moves no focus
 * itself.
 */
#include "member/FocusChain.h"

namespace vemora::member {

namespace {

Stop toOpeningOrEnd(const MemberSettings& m)
{
    // Opening shares come before the Kannada button, and saving is the last resort.
    if (m.focustoop)
        return Stop::OpeningShares;
    return m.focustokan ? Stop::KannadaButton : Stop::SaveButton;
}

}  // namespace

Stop afterOccupation(const MemberSettings& m, bool occupationChosen, bool upArrow)
{
    // Tested first, so shown pay fields win over the occupation address.
    if (upArrow || m.payShown)  // the pay fields follow
        return Stop::Next;
    if (occupationChosen && m.ocupaddShown)
        return Stop::OccupationAddress;
    return toOpeningOrEnd(m);
}

Stop afterOccupationAddress(const MemberSettings& m)
{
    return toOpeningOrEnd(m);
}

Stop afterDividend(const MemberSettings& m, bool upArrow)
{
    if (upArrow)
        return Stop::Next;
    return m.focustokan ? Stop::KannadaButton : Stop::SaveButton;
}

}  // namespace vemora::member
