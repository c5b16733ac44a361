// The interest payable on a deposit account on a date (`intpaybl`): the interest earned by its
// kind's rule (fixed and permanent deposits simple, cumulative deposits and cash certificates
// compounded each quarter, with an after-maturity rate) less the interest already paid.
#pragma once

#include "session/Session.h"

namespace vemora::period {

struct IntPayblArgs {
    int64_t paccode = 0;
    Date pdate;                        // empty: the working date
    int64_t pmastergrp = 0;            // the kind, used as it comes when `pallok`
    bool pallok = false;               // the caller vouches for the account and its kind
    Decimal pnormalint;                // rate after maturity
    bool sameintaftermaturity = false; // after maturity at the contract rate
    Decimal mfixedint;                 // above 0: replaces the deposit's rate
    bool pint4enddt = false;           // interest runs to the day after the date
};

// Rounded to the rupee, never below 0. Shows one message (and gives 0) for a fixed deposit,
// cumulative deposit or cash certificate whose rate or interest-from date is blank.
Decimal intpaybl(Session& s, const IntPayblArgs& args);

// The text of that message for an account number and the blank fields.
std::string blankTermsMessage(const std::string& accountNumber, bool rateBlank, bool dateBlank);

}  // namespace vemora::period
