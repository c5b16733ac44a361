// `dividenttransfer`: each member's unpaid dividend (the member's balance under the dividend
// head) pays the member's loans (other dues, interest, overdue principal); what is left goes
// to the member's first savings account, failing that the first compulsory deposit, and the
// dividend applied is debited.
#pragma once

#include "periodic/PreparedLines.h"

namespace vemora::periodic {

inline constexpr int64_t kMemberHead = 8;
inline constexpr int64_t kDividendHead = 400;

struct DividendRun {
    Date asOn;
    int64_t memberHead = kMemberHead;
    int64_t dividendHead = kDividendHead;
    Date voucherDate;
    int64_t plp = 0, pvctype = 0;  // the voucher being edited
};

// The question after every tenth member and the message when the clerk stops there.
std::string tenthMemberQuestion(int done, int total);
extern const char* const kSaveAndRunAgain;

// The lines, ordered by member (the dividend line first, then by head posted). The clerk is
// asked after every tenth member whether to go on; any answer but Yes ends the member loop
// and keeps the lines prepared so far. A stop through the progress callback writes nothing.
Prepared dividendTransfer(Session& s, const DividendRun& run, const Progress& progress = {});

}  // namespace vemora::periodic
