// The interest-transfer template `template` (1825 members' deposits, 1826 deposits placed):
// for every fixed deposit or cash certificate of the chosen head whose interest falls due in
// the schedule period, the interest line on the interest head and its transfer line on the
// deposit's transfer target, from the status engine's deposit figures.
#pragma once

#include "periodic/PreparedLines.h"
#include "templates/FillerAnswers.h"

#include <functional>

namespace vemora::templates {

extern const char* const kTerminatedByUser;
extern const char* const kInvalidRefTitle;
extern const char* const kInvalidRefMessage;
extern const char* const kExistingLines;

struct InterestTransfer {
    periodic::Lines lines;
    std::vector<int64_t> invalid;  // deposits whose transfer account is not under its head
    bool cancelled = false;
};

// The lines for the answers of the filler dialog; line groups are numbered after `lastRowno`.
InterestTransfer interestTransferLines(Session& s, int64_t id, const FillerAnswers& a,
                                       int64_t lastRowno = 0,
                                       const periodic::Progress& progress = {});

// The filler dialog as the program asks it: the voucher date and the template id in, the
// answers out.
using AskFiller = std::function<FillerAnswers(const Date& voucherDate, int64_t id)>;

// `template`(id) on the open voucher: asks about lines already there, asks the filler dialog,
// prepares the lines and only then replaces or follows the voucher's lines, sets every line's
// side, stamps the header's `clscode`. Returns the schedule to-date (empty for another id).
Date templateProgram(vouchers::VoucherForm& f, int64_t id, const AskFiller& ask,
                     const periodic::Progress& progress = {});

}  // namespace vemora::templates
