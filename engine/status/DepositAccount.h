// The deposit account being computed: its terms, its lines (`jsubv`) and the answers the clerk
// gave to the engine's questions for it; and the steps of a deposit that this part of the engine
// takes: BASEFILE, Voucher2jsubv and the questions of the deposit calculation.
#pragma once

#include "status/LoanAccount.h"
#include "status/OutputRows.h"
#include "status/Questions.h"

#include <optional>

namespace vemora::status {

struct DepositScope {
    const CallValues& call;
    const DepositSettings& settings;
    const MasterGroupValues& group;
};

struct DepositAccount {
    JacRow jac;
    DepositTerms terms;
    const AccountRecords* records = nullptr;  // while the account is computed
    std::vector<Line> jsubv;
    std::vector<DepositLedgerRow> JD;
    std::optional<Decimal> prematurityRate;  // the rate the clerk gave
    std::optional<Date> interestUpto;        // the date the clerk gave
};

// Every line of the account on any head, without those dated on or after the ignore-from date;
// deposits placed read reversed, so that a credit adds to the deposit.
void Voucher2jsubv(DepositAccount& d, const DepositScope& c, AccountSource& source);

// The last term of a fixed deposit or cash certificate on the as-on date: the latest renewal
// made on or before it, else the deposit itself.
struct Term {
    Decimal rate;
    Date matdt;
};
Term lastTerm(const DepositAccount& d, const Date& asOn);

// The start and rate of a daily-collection deposit: its opening date (or interest-from date)
// and rate, or the latest renewal made before the as-on date.
struct DailyStart {
    Date start;
    Decimal rate;
};
DailyStart dailyStart(const DepositAccount& d, const Date& asOn);
// Whether a daily-collection deposit with this balance earns interest on the as-on date.
bool earnsInterest(const DailyStart& start, const Decimal& balance, const Date& asOn,
                   const MasterGroupValues& group);

// The questions of the deposit calculation, asked for this account when their conditions hold.
void askQuestions(Session& s, DepositAccount& d, const DepositScope& c,
                  std::vector<Prompt>& asked);

}  // namespace vemora::status
