// The account list `jac` of a call (`JACFILE`): the individual accounts of a supergroup, a master
// group, a head, one account, or the accounts of a list, ordered by supergroup, master group and
// head, each with the date of its closing voucher.
#pragma once

#include "status/Context.h"

namespace vemora::status {

// Within one head the accounts are in code order (list rows keep their order among equal
// codes); a code listed twice gives two rows.
std::vector<JacRow> JACFILE(Session& s, const StatusParams& p);

// The list field of parameter 9: "ACCODE" when empty.
std::string listField(const StatusParams& p);

}  // namespace vemora::status
