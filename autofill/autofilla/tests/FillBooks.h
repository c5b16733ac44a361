// Books for the older auto-fill's tests: the older dues routine's loan books (a scheduled loan
// of 10,000 at 12 % with 1,000 due monthly from 01/05/2026) and a fixed deposit with a maturity
// date, a savings deposit and an interest head.
#pragma once

#include "../../../engine/older/tests/LoanDuesBooks.h"
#include "autofilla/OlderDues.h"

namespace vemora::testbooks {

constexpr int64_t kSavingsHead = 2051, kPermanentHead = 2055, kDepositInterestHead = 650;

struct FillBooks : LoanDues {
    FillBooks()
    {
        head(kSavingsHead, 51, 50, "SAVINGS DEPOSITS");
        head(kPermanentHead, 1503, 50, "PERMANENT DEPOSITS");
    }
    // 10,000 at 9 % from 01/04/2026, maturing on `matdt`, paid in against cash.
    void fixedDeposit(int64_t code, Date matdt, int64_t headCode = kDepositHead)
    {
        account(code, headCode, "FD-" + std::to_string(code));
        depositTerms(code, {{"intlamt", money("10000.00")}, {"intdt", d(2026, 4, 1)},
                            {"acopndt", d(2026, 4, 1)}, {"intrate", money("9.000")},
                            {"matdt", matdt}, {"matval", money("10900.00")}});
        voucher(nextLp++, d(2026, 4, 1), 1,
                {{headCode, code, "0", "10000.00"}, {kCashHead, 0, "10000.00", "0"}});
    }
    autofilla::Party party(int64_t acno, int64_t headPosted = 0)
    {
        int64_t h = headOf(acno);
        return {headPosted ? headPosted : h, h, acno};
    }
    // The grid as "id|accode|ac|amt|dr|cr".
    static std::vector<std::string> grid(const std::vector<autofilla::StatusRow>& rows)
    {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(std::to_string(r.id) + "|" + std::to_string(r.accode) + "|" + r.ac
                          + "|" + r.amt.toString(2) + "|" + r.dr.toString(2) + "|"
                          + r.cr.toString(2));
        return out;
    }
};

}  // namespace vemora::testbooks
