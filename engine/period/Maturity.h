// The maturity date of a deposit counting its renewals (`getdpmatdt`), for one account or for
// a list of accounts at once.
#pragma once

#include "session/Session.h"

#include <map>
#include <vector>

namespace vemora::period {

// The later of the deposit's own `matdt` and the latest `matdt` of its renewals made on or
// before `date` (every renewal when `date` is empty); empty when neither has one.
Date getdpmatdt(Session& s, int64_t account, const Date& date = {});

// For each account of the list: the latest `matdt` of its renewals made on or before `date`
// (every renewal when `date` is empty) when it has any, else the deposit's own `matdt`, else
// the empty date. Read with a few queries whatever the length of the list.
std::map<int64_t, Date> getdpmatdt(Session& s, const std::vector<int64_t>& accounts,
                                   const Date& date = {});

// The list form as a cursor: the list's key field (`keyField`) and the date (`resultField`),
// one row per row of `list`.
db::Cursor getdpmatdt(Session& s, const db::Cursor& list, const std::string& keyField,
                      const Date& date, const std::string& resultField);

}  // namespace vemora::period
