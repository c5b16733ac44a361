// The rows of the account selection list: the account heads of the view `aclist` by their
// account text, with the Kannada alias as the second column.
#pragma once

#include "controls/Choices.h"
#include "session/Session.h"

namespace vemora::pickers {

// `withSubAccounts`: only heads that keep sub-accounts (`hassubac` 1).
controls::Choices headRows(Session& s, bool withSubAccounts);

}  // namespace vemora::pickers
