// The master tables of the migration export: parties, deposits taken and placed, loans given,
// borrowings and the other accounts, read from the account register with the names of their
// codes. Each is a cursor whose columns are those of the output table.
#pragma once

#include "schema/Schema.h"
#include "session/Session.h"

#include <optional>
#include <string_view>

namespace vemora::migration {

enum class MasterTable { Party, Deposit, InvestmentDeposit, Loan, BorrowedLoan, OtherAccount };

// The table of a code ("#PARTY", "#DEPOSIT", "#INVESTMENTDP", "#LOAN", "#BRLOAN", "#OTHERAC").
std::optional<MasterTable> masterTableOf(std::string_view code);

db::Cursor masterTable(Session& s, MasterTable t);
// The source field of each of the table's columns, in order.
std::vector<schema::Field> masterFields(MasterTable t);

}  // namespace vemora::migration
