/*
 * Turns the balances of one deposit head into loan repayments. Deposits with a transfer account
 * and a positive balance are read once; repayLoan then spends each balance on its loan, and a
 * debit on the deposit matches what was spent. The map of earlier payments is carried from deposit
 * to deposit, so the order of the loop affects the amounts. Lines reach the result only after the
 * whole loop, sorted by loan.
 */
#include "periodic/DepositToLoan.h"

#include "balances/Balances.h"
#include "periodic/Accounts.h"
#include "voucher/Accounts.h"
#include "periodic/LoanRepayment.h"

#include <algorithm>
#include <map>

namespace vemora::periodic {

namespace {

inline constexpr int64_t kLoanSupergroup = 101;

// `loan` is the stored transfer account, which may be any kind of account until isLoanWithBalance
// has checked it.
struct Deposit {
    int64_t accode = 0, loan = 0;
    Decimal balance;
};

std::vector<Deposit> depositsWithTransfer(Session& s, const DepositToLoanRun& run)
{
    std::vector<Deposit> out;
    auto c = s.year().query("SELECT a.accode, d.transacno FROM acmast a "
                            "JOIN deposit d ON d.accode = a.accode "
                            "WHERE a.groupcode = ? AND a.type = 3 AND d.transacno <> 0 "
                            "ORDER BY a.accode",
                            {run.depositHead});
    for (int r = 0; r < c.rowCount(); ++r) {
        int64_t accode = c.at(r, 0).toInt();
        Decimal b = balances::clsubbal(s, accode, run.asOn);
        if (b.sign() > 0)
            out.push_back({accode, c.at(r, 1).toInt(), b});
    }
    return out;
}

bool isLoanWithBalance(Session& s, int64_t loan, const Date& asOn)
{
    auto a = vouchers::readAccount(s, loan);
    if (!a || a->type != 3 || headClass(s, a->groupcode).supergrp != kLoanSupergroup)
        return false;
    return !balances::clsubbal(s, loan, asOn).isZero();
}

}  // namespace

Prepared depositToLoan(Session& s, const DepositToLoanRun& run, const Progress& progress)
{
    Prepared out;
    if (run.asOn.isEmpty() || run.depositHead == 0)
        return out;
    auto deposits = depositsWithTransfer(s, run);
    int total = int(deposits.size());
    struct Group {
        int64_t loan;
        Lines lines;
    };
    std::vector<Group> groups;
    // With two deposits of 1000 and 800 on a loan owing 1500 of principal alone, the first pays
    // 1000, the second finds 500 left and is debited 500.
    std::map<int64_t, Lines> paid;  // what this run's deposits have paid each loan
    for (int done = 0; done < total; ++done) {
        const auto& d = deposits[size_t(done)];
        if (progress && !progress(done, total)) {
            // Nothing has been copied to `out.lines` yet, so a cancelled run returns no lines.
            out.cancelled = true;
            return out;
        }
        runningNote(s, done + 1, d.accode);
        if (!isLoanWithBalance(s, d.loan, run.asOn))
            continue;
        Lines mine;
        Lines& before = paid[d.loan];
        Repayment r{d.loan, run.voucherDate, run.plp, run.pvctype, PrincipalCap::Balance, "",
                    &before};
        Decimal left = repayLoan(s, r, d.balance, mine);
        // Add the credits after repayLoan has returned, since it reads `before` as the payments of
        // earlier deposits.
        before.insert(before.end(), mine.begin(), mine.end());
        // The debit equals the sum of the credits: a balance of 5000 with 1200 left over gives a
        // debit of 3800.
        Decimal applied = d.balance - left;
        if (applied.sign() <= 0)
            continue;
        PreparedLine l;
        l.accode = l.achead = run.depositHead;
        l.acno = d.accode;
        l.dr = applied;
        mine.push_back(l);
        groups.push_back({d.loan, std::move(mine)});
    }
    if (progress)
        progress(total, total);
    // The stable sort keeps deposits that pay the same loan in the order they were worked.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.loan < b.loan; });
    for (auto& g : groups) {
        std::stable_sort(g.lines.begin(), g.lines.end(),
                         [](const auto& a, const auto& b) { return a.accode < b.accode; });
        out.lines.insert(out.lines.end(), g.lines.begin(), g.lines.end());
    }
    return out;
}

}  // namespace vemora::periodic
