// Loan books for the tests of the older loan dues routine: the status engine's loan books with
// a deposit head, a scheduled loan and the rows of AUTOVAL as text.
#pragma once

#include "../../status/tests/LoanBooks.h"
#include "older/LoanDues.h"


namespace vemora::testbooks {

constexpr int64_t kChargesHead = kNoticeHead, kLegalHead = kRegisteredNoticeHead,
                  kDepositHead = 2050;

struct LoanDues : LoanBooks {
    using AutoVal = older::AutoVal;
    LoanDues()
    {
        head(kDepositHead, 52, 50, "FIXED DEPOSITS");
    }
    // 10,000 on 01/04/2026 at 12 %, penal 2 %, 1,000 due on the first of each month from 01/05.
    void scheduledLoan(int64_t code, int64_t headCode = kSuretyHead, const char* penal = "2.000")
    {
        loan(code, headCode, {{"issuedt", d(2026, 4, 1)}, {"intrate", money("12.000")},
                              {"pintrate", money(penal)}});
        issue(code, d(2026, 4, 1), "10000.00");
        monthly(code, d(2026, 5, 1), 10, "1000.00");
    }
    AutoVal run(const char* codes, int64_t acno, Date asOn, Date cfrom = {}, Date cto = {})
    {
        return older::lautofill(s, {codes, acno, asOn, cfrom, cto});
    }
    // The rows as "subcode|accode|ac|amt|dr|dt", the remarks row left out.
    static std::vector<std::string> rows(const AutoVal& a)
    {
        std::vector<std::string> out;
        for (const auto& r : a.rows)
            if (r.subcode != "Z")
                out.push_back(r.subcode + "|" + std::to_string(r.accode) + "|" + r.ac + "|"
                              + r.amt.toString(2) + "|" + r.dr.toString(2) + "|"
                              + r.dt.toIso());
        return out;
    }
};

}  // namespace vemora::testbooks
