// What the engine reads of the stored books for the accounts it computes, a batch of accounts at a
// time with a few queries per batch (not per account): their voucher lines and repayment-schedule
// rows, their `loan` or `deposit` row, rate amendments, limit sanctions, opening loan bills and
// renewals; and the name and master group of each head the lines are posted to.
#pragma once

#include "session/Session.h"
#include "status/Context.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vemora::status {

struct StoredLine {
    int64_t lp = 0, id = 0, accode = 0, elink = 0;
    Date dt, intdt;
    Decimal dr, cr, roundints, vrbtdue, vrbtadj;
    int64_t vctype = 0;  // of the line's header; read only when asked for
};

struct Amendment {  // inttran
    int64_t id = 0, type = 0;
    Date dt;
    Decimal rate;
};

struct LimitSanction {  // rshdlccl
    Date sancdt;
    Decimal amt;
    Date duedt;
};

struct OpeningBill {  // billmast, source 501
    int64_t lp = 0;
    Date dt, todt;
};

struct LoanRow {
    Date sancdt, issuedt, opintupto, arbdt, decreedt, epdt;
    Decimal intrate, pintrate, rintrate, uintrate, emiamt, subamt, sancamt;
    int64_t inttype = 0;
    std::string arbno, decreeno, epno;
};

struct DepositRow {
    Decimal intrate, intlamt, opproduct, opintpaid, matval;
    Date intdt, opintdt, acopndt, matdt;
    int64_t inttype = 0, intdecimal = 0, prdtype = 0, isdltranid = 0;
};

struct Renewal {  // drenewal
    int64_t id = 0;
    Date renewaldt, intdt, matdt;
    Decimal amt, intrate, matval;
    int64_t isdltranid = 0;
};

struct AccountRecords {
    std::vector<StoredLine> lines;     // elink 0 and 1, by date, voucher id, line id
    std::vector<StoredLine> schedule;  // elink 3, by date, voucher id, line id
    std::optional<LoanRow> loan;
    std::optional<DepositRow> deposit;
    std::vector<Amendment> amendments;  // by dt, id
    std::vector<LimitSanction> limits;  // by sancdt
    std::vector<OpeningBill> openingBills;
    std::vector<Renewal> renewals;      // by renewaldt, id
    Decimal goldValue;                  // the sum of `rupees` of the gold pledged
};

// What a batch needs beyond the lines and the terms row.
struct BatchNeeds {
    bool loans = true;           // else deposits
    bool voucherKinds = false;   // the header's vctype of each line (cheque-discount loans)
    bool amendments = false;
    bool limits = false;
    bool openingBills = false;
    bool renewals = false;
    bool goldPledges = false;
};

struct HeadInfo {
    std::string account;  // blanks when the head is not in acmast
    int64_t mastergrp = 0;
};

class AccountSource {
public:
    explicit AccountSource(Session& s) : m_s(s) {}

    // Reads the records of these accounts, replacing the batch read before.
    void load(const std::vector<int64_t>& accounts, const BatchNeeds& needs);
    // The records of an account of the batch (empty records for one not in it).
    const AccountRecords& records(int64_t accode) const;
    // The name and master group of a head posted, read once per call.
    const HeadInfo& head(int64_t code);

    // The switches of a loan head's own `loan` row; all 0 when it has none.
    struct HeadSwitches {
        bool nood = false, rebate = false;
        Decimal rintrate, minint;
        int64_t minintd = 0;
    };
    HeadSwitches headSwitches(int64_t head);

    // Whether a loan head bears insurance (its feature row 1672 in popmast) and whether it is
    // a balance-sheet head.
    struct HeadInsurance {
        bool insured = false;
        bool balanceSheet = false;
    };
    HeadInsurance headInsurance(int64_t head);
    // The insurance head: a head in acmast with linksub 1, else none.
    std::optional<InsuranceHead> insuranceHead(int64_t code);

private:
    void readHeads(const std::vector<int64_t>& codes);

    Session& m_s;
    std::unordered_map<int64_t, AccountRecords> m_batch;
    std::unordered_map<int64_t, HeadInfo> m_heads;
    AccountRecords m_none;
};

}  // namespace vemora::status
