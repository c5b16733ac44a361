// The sixteen parameters of `status`, the switches that the figures asked for set, and the
// parameters set by their names (the command line and scripts pass them that way).
#pragma once

#include "db/Cursor.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vemora::status {

// Every parameter is optional; a missing one is empty (0, "", the empty date, false).
struct StatusParams {
    int64_t paccode = 0;               // 1: supergroup, master group, head or account; 0: list
    Date pdt;                          // 2: as-on date; empty: the working date
    std::string pfind;                 // 3: the figures asked ("", "*", "LRS", "5", "I", "3", "M")
    int64_t plp = 0;                   // 4: the voucher in hand
    int64_t pvctype = 0;               // 5: its voucher kind
    bool pendday = false;              // 6: any value but an empty one (0, false) counts as 1
    std::string palldata;              // 7: accepted, changes nothing
    const db::Cursor* pfile = nullptr; // 8: a list of accounts, used when parameter 1 is 0
    std::string pfilefld;              // 9: its field of account codes; empty: "ACCODE"
    Date pdcbfdt;                      // 10: DCB from-date (with "LRS": the LRS month)
    int64_t podprdid = 0;              // 11: overdue slab set
    bool potrduedetail = false;        // 12: other dues detail rows in LFO
    bool prbtdetail = false;           // 13: rebate detail rows in LFRBT
    Date pcalintupto;                  // 14: interest-upto date
    Date pcalintfrom;                  // 15: accepted, changes no figure
    Date pignoretranfdt;               // 16: lines dated on or after it are left out

    // Not passed by name: false for a caller that reads the typed figures (StatusResult's
    // loans, deposits, otherDues, rebates and the last accounts' work sets); the result
    // cursors are then left empty.
    bool cursors = true;
};

// What parameter 3 (and 10) switch on.
struct Switches {
    bool mcalint = false;       // interest
    bool mcalother = false;     // other dues
    bool mcalmaturity = false;  // maturity figures
    bool mcallrs = false;       // LRS figures
    bool mcaldcb = false;       // DCB figures: a DCB from-date without "LRS"
};
Switches switchesOf(std::string_view pfind, const Date& pdcbfdt);

// A parameter named or valued wrongly; the message says which and why.
class ParamError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Sets one parameter from text by its name (`pdt`, `pfind`, ...; case-insensitive): codes and
// numbers as whole numbers, dates as YYYY-MM-DD or dd/mm/yyyy ("" the empty date), logical
// values true as 1 (also "true", "y", ".T."). `pfile` names a list, which the caller loads.
void setParam(StatusParams& p, std::string_view name, std::string_view value);

// The names of the sixteen parameters in their order.
const std::vector<std::string>& paramNames();

}  // namespace vemora::status
