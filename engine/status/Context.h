// The engine context of one call of `status`: the values of the call, of each supergroup, master
// group and head reached, and of each account, each reset at its level before the steps of that
// level run. The steps of the loan and deposit Parts read and set them here.
#pragma once

#include "period/Slabs.h"
#include "session/Session.h"
#include "status/Parameters.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::status {

// Supergroups whose accounts the engine computes.
inline constexpr int64_t kLoansGiven = 101, kBorrowings = 515, kDepositsTaken = 50,
                         kDepositsPlaced = 522;
inline bool isLoanSupergroup(int64_t sg) { return sg == kLoansGiven || sg == kBorrowings; }
inline bool isDepositSupergroup(int64_t sg)
{
    return sg == kDepositsTaken || sg == kDepositsPlaced;
}

// Master groups and heads the steps test.
inline constexpr int64_t kMkcc = 319, kCcl = 326, kJewelLoans = 320, kChequeDiscount = 347,
                         kSubsidy = 499, kIssueDateForBalance = 700;
inline constexpr int64_t kFixedDeposits = 52, kDailyCollection = 54, kCashCertificates = 56;
inline constexpr int64_t kPenalInterestHead = 605, kLoanInterestHead = 606,
                         kBorrowingInterestHead = 1100;
inline constexpr int64_t kCompoundInterest = 1503;
inline constexpr int64_t kOpeningLoanBill = 501;  // billmast source

// Per call.
struct CallValues {
    Date mvdt;             // as-on date
    int64_t mlp = 0;       // voucher in hand
    bool mediting = false; // its header is stored: its stored lines are left out of JL
    int64_t mvctype = 0;
    Switches sw;
    bool mendday = false;
    int64_t modprdid = 0;  // overdue slab set; 0 once a set without slabs is met
    std::vector<period::Slab> overdueSlabs;  // its slabs, read once
    Date pcalintupto, pignoretranfdt, pdcbfdt;
    bool potrduedetail = false;  // other-dues rows in LFO
    bool prbtdetail = false;     // rebate rows in LFRBT
    // company values as they stand
    Date dbookbfrm, dyearstart, today;
    bool dintdtwise = false;
    int64_t dfullodfrom = 0;

    // Business before the books is carried on the day before them. An empty date is not before
    // the books: it names no day.
    bool beforeBooks(const Date& d) const
    {
        return !dbookbfrm.isEmpty() && !d.isEmpty() && d < dbookbfrm;
    }
    Date booksEve() const { return dbookbfrm.addDays(-1); }
    Date onBooks(const Date& d) const { return beforeBooks(d) ? booksEve() : d; }
};

// The head an insurance charge is raised on.
struct InsuranceHead {
    int64_t code = 0;
    std::string account;
};

// Per loan supergroup, from the settings.
struct LoanSettings {
    Decimal mintonehead;           // 1536
    Decimal msintdepoctrl;         // 1651
    int64_t msintgracedays = 0;    // 120 with 1651, else the days of 1763
    bool setting1763 = false;      // 1763 above 0: penal on interest due for jewel loans
    Decimal mminintdctrl;          // 1504
    int64_t mminintddctrl = 0;     // 1505
    Decimal mintpint1headnewsys;   // 1674
    int64_t mcalrbtasperachead = 0;  // 1686
    int64_t mjlminintslabsys = 0;  // 1678
    std::vector<int64_t> mintsubcodelist2004;  // 1697 cvalue
    bool mrateremark = false;      // 1697 is not empty: LF gets its rate remark
    int64_t minsurenceaccode = 0;  // 1719
    Decimal minsurencemin;         // 1716 least charge
    Decimal minsurencepct;         // 1717 percentage
    Decimal minsurenceadd;         // 1718 amount added
    bool minsurencegold = false;   // 1720 = 1: on the value of the gold pledged
    // The head of 1719 when it is in acmast with linksub 1 (read only for a voucher in hand).
    std::optional<InsuranceHead> insuranceHead;
    int64_t mcdlintgracedays = 12;
    Decimal setting1707;
};

// Per deposit supergroup, from the settings.
struct DepositSettings {
    int64_t mpigmyintsys = 0;           // 1687
    int64_t mccprematureintcalsys = 0;  // 1696
    bool askDailyInterestUpto = false;  // 1658 = 1
};

// Per master group.
struct MasterGroupValues {
    Decimal msintenable;       // jewel loans: the 1651 value
    bool maddpint4intdue = false;
    bool misissuedt4bal = false;
    Decimal mcommirate;        // daily collection: prdtran row 1002 when enabled
    std::optional<period::Slab> interestPeriod;  // daily collection: row 1003
};

// Per loan head (`getacheaddata`): the head's own `loan` row, 0 when it has none.
struct LoanHeadValues {
    bool mnood = false;
    bool mrebate = false;
    Decimal macheadrintrate;
    Decimal mminint;
    int64_t mminintd = 0;
    // read only for a voucher in hand with an insurance head set
    bool minsured = false;  // feature 1672: the head's loans bear insurance
    bool mbalsheet = true;  // a balance-sheet head: its balances run from before the year
};

// One row of the account list `jac`.
struct JacRow {
    int64_t accode = 0, groupcode = 0, mastergrp = 0, supergrp = 0, cllp = 0;
    Date cldt;
    int64_t isdltranid = 0;  // fixed deposits and cash certificates
    Date matdt;              // the same, when maturity figures are asked
};

// A loan account's terms (`getmasterdata`): zeros and empty dates without its `loan` row.
struct LoanTerms {
    Date msancdt, missuedt;
    Decimal mintrate, mpintrate, muintrate, mrintrate;  // mrintrate: 0 unless 1686 is 0
    int64_t minttype = 0;
    Date mfullodfromdt;
    Date marbdt, mdecreedt, mepdt;
    std::string marbno, mdecreeno, mepno;
    Decimal memiamt, msubamt;
    Date mopintupto;
};

// What the day ledger sets for the later steps.
struct LedgerValues {
    Decimal mfirstrshdl;
    Date mcursancrenewaldt;
    bool mopintentryfound = false;
    Decimal mopint, moppint;   // unrounded
    Date mopintupto;
    Date mlastintdt;
    // set by the calculation pass
    Decimal mprrptneed4rbt;  // principal still to be repaid for the rebate; 1 when repaid
};

// A deposit account's terms (`getmasterdata`): zeros and empty dates without its row.
struct DepositTerms {
    Decimal mintrate;
    Date mintdt, mopintdt, macopndt;
    Decimal mintlamt, mopproduct, mopintpaid;
    int64_t minttype = 0, mintdecimal = 0, mprdtype = 0;
    Date mlastfdmatdt;
    Decimal mlastmatval;
    int64_t misdltranid = 0;
};

}  // namespace vemora::status
