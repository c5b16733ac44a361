// Sample books for tests of whole databases: a few heads and accounts with Kannada twins
// and pictures, and vouchers with posted and memo lines; and the whole contents of a
// database, table by table, for exact comparisons.
#pragma once

#include "db/Connection.h"
#include "schema/Schema.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vemora {
// How a value reads in a test's failure report.
void PrintTo(const Value& v, std::ostream* os);
}  // namespace vemora

namespace vemora::testkit {

// Heads 5001 and 5002 with accounts 5101 to 5103 (Kannada names, a picture), and
// `vouchers` vouchers from lp 7001 on, each written whole in its own transaction.
void addSampleBooks(db::Connection& year, int vouchers = 3);
// One more voucher `lp` of two posted lines and a memo line, in one transaction.
void addSampleVoucher(db::Connection& year, int64_t lp);

// Every row of every declared table of `home`, rows in the order of all their fields.
using Contents = std::map<std::string, std::vector<std::vector<Value>>>;
Contents contentsOf(db::Connection& conn, schema::Home home);
// Where two contents differ first ("voucher row 3: ..."); empty when they are equal.
std::string firstDifference(const Contents& a, const Contents& b);

}  // namespace vemora::testkit
