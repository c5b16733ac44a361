/*
 * Spends each member's dividend balance on the member's loans, then puts the rest in one deposit
 * account. The amount still unspent is passed from step to step in `remaining`, and the member's
 * debit is worked out last from what was used. Each finished member is appended to the result at
 * once, which lets the clerk stop between members and keep complete blocks. A stop through the
 * progress callback discards them instead.
 */
#include "periodic/DividendTransfer.h"

#include "balances/Balances.h"
#include "library/ShownNumber.h"
#include "periodic/Accounts.h"
#include "voucher/Accounts.h"
#include "periodic/LoanRepayment.h"
#include "session/Prompter.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace vemora::periodic {

const char* const kSaveAndRunAgain = "Save this voucher then add and process the Template Again";

std::string tenthMemberQuestion(int done, int total)
{
    return fmt::format("{:>10}Records Processed  Out of {:>10} Records to process finalise. "
                       "do you want to continue ",
                       done, total);
}

namespace {

inline constexpr int64_t kLoanSupergroup = 101;
inline constexpr int64_t kDepositSupergroup = 50;
inline constexpr int64_t kSavingsGroup = 51;
inline constexpr int64_t kCompulsoryGroup = 333;

struct Member {
    int64_t accode = 0;
    Decimal dividend;
};

// Members whose balance under the dividend head is zero or negative are dropped here, so they
// count neither in the progress total nor towards the tenth-member question.
std::vector<Member> membersOwed(Session& s, const DividendRun& run)
{
    std::vector<Member> out;
    for (int64_t m : accountsUnder(s, run.memberHead)) {
        Decimal d = balances::clsubbal(s, m, run.asOn, run.dividendHead);
        if (d.sign() > 0)
            out.push_back({m, d});
    }
    return out;
}

// An unknown member gives an empty string, and the remarks then end after the colon.
std::string memberNumber(Session& s, int64_t member)
{
    auto c = s.year().query("SELECT account FROM acmast WHERE accode = ?", {member});
    return c.empty() ? std::string() : shownNumber(c.at(0, 0).toText());
}

}  // namespace

Prepared dividendTransfer(Session& s, const DividendRun& run, const Progress& progress)
{
    Prepared out;
    if (run.asOn.isEmpty() || run.dividendHead == 0)
        return out;
    auto members = membersOwed(s, run);
    int total = int(members.size());
    int done = 0;
    for (const auto& m : members) {
        if (progress && !progress(done, total)) {
            out.cancelled = true;
            // Lines are appended member by member, so those already prepared have to be removed on
            // a cancel.
            out.lines.clear();
            return out;
        }
        runningNote(s, done + 1, m.accode);
        std::string remarks = "Div. A :" + memberNumber(s, m.accode);
        Lines mine;
        Decimal remaining = m.dividend;
        // Loans are paid in code order, each from what the earlier ones left, so a lower code has
        // first call on the dividend.
        for (int64_t loan : memberAccounts(s, m.accode, kLoanSupergroup)) {
            if (remaining.sign() <= 0)
                break;
            if (balances::clsubbal(s, loan, run.asOn).isZero())
                continue;
            Repayment r{loan, run.voucherDate, run.plp, run.pvctype, PrincipalCap::Overdue,
                        remarks};
            remaining = repayLoan(s, r, remaining, mine);
        }
        // The order of the groups is the preference. The first group with an account takes the
        // whole remainder, and the zero left then ends the loop.
        for (int64_t group : {kSavingsGroup, kCompulsoryGroup}) {
            if (remaining.sign() <= 0)
                break;
            auto accounts = memberAccounts(s, m.accode, kDepositSupergroup, group);
            if (accounts.empty())
                continue;
            auto a = vouchers::readAccount(s, accounts.front());
            PreparedLine l;
            l.accode = l.achead = a->groupcode;
            l.acno = a->accode;
            l.cr = remaining;
            l.remarks = remarks;
            mine.push_back(l);
            remaining = zero();
        }
        // With a dividend of 500 and 300 taken by loans, a member with a savings account is
        // debited 500 and the savings account gets 200. With neither deposit account the debit is
        // 300 and 200 stays under the dividend head.
        Decimal applied = m.dividend - remaining;
        if (applied.sign() > 0) {
            PreparedLine d;
            d.accode = run.dividendHead;
            d.achead = run.memberHead;
            d.acno = m.accode;
            d.dr = applied;
            d.remarks = "Bal transferd";
            // Just the credits are sorted; the debit is pushed ahead of them and so heads the
            // member's block.
            std::stable_sort(mine.begin(), mine.end(),
                             [](const auto& a, const auto& b) { return a.accode < b.accode; });
            out.lines.push_back(d);
            out.lines.insert(out.lines.end(), mine.begin(), mine.end());
        }
        ++done;
        // The question is skipped when no members are left: with 20 members it comes after the
        // 10th but not after the 20th.
        if (done % 10 == 0 && done < total) {
            int answer = s.msgbox(tenthMemberQuestion(done, total),
                                  mb::YesNo | mb::Default2, "Message...");
            if (answer != mb::ResultYes) {
                s.msgbox(kSaveAndRunAgain);
                break;
            }
        }
    }
    if (progress)
        progress(done, total);
    return out;
}

}  // namespace vemora::periodic
