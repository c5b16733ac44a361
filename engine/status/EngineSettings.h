// The values the engine reads of the settings and the masters: the settings of a loan or deposit
// supergroup (`depoctrlvalues`), the values of a master group, a loan head's switches
// (`getacheaddata`) and an account's terms (`getmasterdata`).
#pragma once

#include "status/AccountData.h"
#include "status/Context.h"

namespace vemora::status {

// Every setting the engine reads, in one query; a missing row reads as 0 or "".
struct EngineSettingRows {
    std::unordered_map<int64_t, Decimal> number;
    std::unordered_map<int64_t, std::string> text;
    Decimal n(int64_t id) const;
    const std::string& c(int64_t id) const;
};
EngineSettingRows readEngineSettings(Session& s);

LoanSettings depoctrlvaluesLoans(const EngineSettingRows& rows);
DepositSettings depoctrlvaluesDeposits(const EngineSettingRows& rows);

// The values of a master group; the daily-collection commission rate is read here.
MasterGroupValues masterGroupValues(Session& s, int64_t supergrp, int64_t mastergrp,
                                    const LoanSettings& loans);

LoanHeadValues getacheaddata(const AccountSource::HeadSwitches& head, int64_t mastergrp,
                             const LoanSettings& settings);

LoanTerms getmasterdata(const std::optional<LoanRow>& row, const CallValues& call,
                        const LoanSettings& settings);
DepositTerms getmasterdata(const std::optional<DepositRow>& row);

}  // namespace vemora::status
