// What the loan master fixes when it opens for a head: the screen values read from the
// company settings, from the head's own terms row (its product switches) and from the head's
// features (which security details its accounts need). A changed setting takes effect when
// the screen is opened again.
#pragma once

#include "account/AccountHead.h"
#include "loanmast/LoanKinds.h"

#include <string>

namespace vemora::loans {

// The requirement of each security detail: None, Compulsory, Ask or Hidden.
struct Requirements {
    Need jldetails = Need::None;       // gold or product details
    Need suridetails = Need::None;     // sureties
    Need addmemdetails = Need::None;   // joint members
    Need nscdetails = Need::None;      // savings certificates
    Need depodetails = Need::None;     // deposits under lien
    Need othsecudetails = Need::None;  // other security and remarks
    Need nomineedetails = Need::None;  // nominees
    Need landdetails = Need::None;     // land
};

// A feature value as a requirement: 1, 2 and 3 are taken, any other value asks nothing.
Need needOf(int64_t featureValue);
// The head's requirements from the features stored against its own code.
Requirements readRequirements(Session& s, int64_t head);

struct LoanSettings {
    bool opdisable = false;        // 1511 present and not 1: rates locked on existing accounts
    int64_t allowlongterms = 0;    // 1507
    bool focustokan = false;       // 1512 = 1
    int64_t focustootherac = 0;    // 1501 when its row exists
    bool shgBoxes = false;         // 1502 = 1: SHG type and group sex shown
    int64_t shgDefault = item::NotAGroup;  // the SHG type shown while none is chosen
    bool rebate = false;           // the head's `rebate` 1: the rebate rate shown
    bool unused = false;           // the head's `unused` 1: the undrawn-limit rate shown
    bool flat = false;             // the head's `inttype` 1600: the flat-interest schedule
    bool landformat = false;       // 1680 = 1: `land1`, else `land`
    std::string goldbashe = "E";   // "K" when 1514 = 1
    Date duedt;                    // 1637 (MKCC) or 1638 (CCL) when the row exists
    bool limitSchedule = false;    // MKCC or CCL with 1652 = 1
    bool standingButton = false;   // 1735 = 1
    bool standinsnew = false;      // 1715 other than 0
    bool boats = false;            // 1749 = 1: boats in place of savings certificates
    bool crops = false;            // 1786 = 1
    Requirements need;

    static LoanSettings read(Session& s, const account::AccountHead& head);
};

// The SHG type a kind starts with: 1511 for master group 1521 and 1713 for any other master
// group whose node lies directly under group 1522; 1510 otherwise.
int64_t shgDefaultFor(Session& s, int64_t kind);

}  // namespace vemora::loans
