// What the loan opening-balance entry knows while it runs: its branch and that branch's
// books-begin date, the loan head chosen with its switches, the buffered opening bill with its
// lines and schedule rows, and the loan terms of the bill's account. Shared by the entry and
// its schedule panel.
#pragma once

#include "forms/RecordToolbar.h"

#include <optional>
#include <string>

namespace vemora::opening {

inline constexpr int64_t kOpeningSource = 501;  // `billmast.source` of an opening bill
inline constexpr int64_t kHeadOffice = 25;
inline constexpr int64_t kEntrySetting = 1511;        // 0: no opening balances
inline constexpr int64_t kAutoInterestSetting = 1576;  // 1: single-payment interest proposed
inline constexpr int64_t kLimitSetting = 1652;         // 1: limit-schedule row for cash credit
inline constexpr int64_t kCashCredit = 319, kCcl = 326, kChequeDiscount = 347;

// Aliases of the workspace.
inline constexpr const char* kBill = "ebillmast";
inline constexpr const char* kLines = "voptran";
inline constexpr const char* kSchedule = "vrepaylp";

// The six fixed lines of the bill, by `objid`.
enum FixedLine { Balance = 1, Interest, Penal, NoticeCharges, RegisteredNotice, OtherCharges };
// The head a fixed line posts to: the loan head for the balance, else 606, 605, 608, 1510, 1514.
int64_t fixedHead(int objid, int64_t loanHead);

// A refusal or warning as the clerk sees it, and where the focus goes ("acno", "grid", "bal",
// "penal", "first", "firstdue", "instalment", "unit", "tofill"; empty: stays).
struct Notice {
    std::string text;
    std::string focus;
    bool passing = false;  // a passing note; else a message box
};

struct LoanTerms {
    bool present = false;
    Date sancdt, issuedt;
    Decimal intrate, pintrate, sancamt;
};

struct OpeningState {
    explicit OpeningState(forms::Workspace& w) : ws(w) {}
    forms::Workspace& ws;
    forms::RecordToolbar* bar = nullptr;

    Date bookbfrmlocation;
    int64_t locationId = kHeadOffice;
    int64_t accode = 0, mastergrp = 0, drcr = 0;
    std::string headName;
    bool headHasLoanRow = false;
    // The head's switches.
    int64_t autorshdl = 0, autolnprd = 0, autolnprdid = 0, nood = 0, autoint = 0;
    bool newcclrshdl = false;
    // The loan terms of the bill's account, read when the account is shown.
    LoanTerms loan;

    Session& session() { return ws.session(); }
    forms::EditBuffer& bill() { return ws.buffer(kBill); }
    forms::EditBuffer& lines() { return ws.buffer(kLines); }
    forms::EditBuffer& schedule() { return ws.buffer(kSchedule); }
    bool adding() const { return bar && bar->addmode(); }
    bool editing() const { return bar && bar->editmode(); }  // adding too
    Date billDate() const { return bookbfrmlocation.addDays(-1); }
    int64_t account() { return bill().empty() ? 0 : bill().get("acno").toInt(); }
    Decimal fixedAmount(int objid);
    int fixedRow(int objid);  // -1 without one
    // A fixed line set from its box: found by its `objid` (the balance also by head and
    // account, or as the line prepared without them), else appended.
    void writeFixed(int objid, const Decimal& amount);
    // The bill's voucher id, taken now when it has none (the schedule rows made for it carry it).
    int64_t ensureLp();
};

LoanTerms readLoanTerms(Session& s, int64_t account);

}  // namespace vemora::opening
