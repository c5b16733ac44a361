// Deposits under lien: the test by which the deposit screens and the auto-fill tell that a
// deposit stands pledged to a loan that is still running (its current balance not zero).
#pragma once

#include "session/Session.h"

namespace vemora::lien {

// `isleaned`: the loan of the first lien row of the deposit (in stored order) whose current
// balance is not zero, in either direction; 0 when there is none.
int64_t isleaned(Session& s, int64_t deposit);

}  // namespace vemora::lien
