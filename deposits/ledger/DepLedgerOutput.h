// What the deposit ledger hands to its reports: the lines of the account for the ledger
// preview ("depoledger") and its agent collections (the list and "PmcPrint"), with the text
// values the layouts print.
#pragma once

#include "deposits/ledger/DepLedgerRows.h"
#include "report/ReportJob.h"

namespace vemora::depledger {

inline constexpr const char* kSelectFirst =
    "Select 'Account Number' and Click 'Find Now' Button";

struct Output {
    db::Cursor temp;
    report::ReportVariables values;
};

// The preview of the ledger: every line of the account (any head, link or date) with
// `principal` (its debit under the chosen head) and `interest` (its debit under head 650),
// and `xnominee`, `xrelation`, `tempadd` and `tempacno`.
Output ledgerPreview(Session& s, const Choice& c);

// The agent collections of the account in the period, with their voucher headers, by the
// header's date; `withAccount` adds `acno` and the text value `PartyName` for the print.
Output agentCollections(Session& s, const Choice& c, bool withAccount);

// Previews a layout over the output: `towhere` is 1 for it and 0 again afterwards.
void preview(Session& s, const Output& out, const std::string& layout);

}  // namespace vemora::depledger
