// Books for the periodic processes: the loan books of the engine's tests with members under
// the member head, their savings and compulsory deposits, a fixed-deposit head whose deposits
// name loans as transfer accounts, and a voucher form on its own workspace to write into.
#pragma once

#include "../../../engine/status/tests/LoanBooks.h"

#include "forms/RecordToolbar.h"
#include "periodic/PreparedLines.h"
#include "voucher/VoucherForm.h"

#include <memory>

namespace vemora::periodic::test {

using namespace vemora::testbooks;

constexpr int64_t kSavingsHead = 2040, kCompulsoryHead = 2041, kLasHead = 2042;
constexpr int64_t kMembers = 8, kDividend = 400;

struct PeriodicBooks : LoanBooks {
    PeriodicBooks()
    {
        head(kSavingsHead, 51, 50, "SAVINGS BANK");
        head(kCompulsoryHead, 333, 50, "COMPULSORY DEPOSITS");
        head(kLasHead, 52, 50, "FIXED DEPOSITS");
        s.setGlobal("today", d(2026, 7, 1));
    }
    void setMember(int64_t acno, int64_t member)
    {
        year.execute("UPDATE acmast SET mno = ? WHERE accode = ?", {member, acno});
    }
    void member(int64_t code) { account(code, kMembers, "A-" + std::to_string(code)); }
    // A dividend of `amount` declared for the member (a credit under the dividend head).
    void dividend(int64_t member, const char* amount)
    {
        voucher(nextLp++, d(2026, 4, 5), 3, {{kDividend, member, "0", amount}});
    }
    // A deposit account with its terms, credited `amount` in cash on `opened`.
    void deposit(int64_t code, int64_t headCode, Date opened, const char* amount,
                 int64_t transacno = 0, int64_t member = 0)
    {
        account(code, headCode, "DP-" + std::to_string(code));
        depositTerms(code, {{"acopndt", opened}, {"transacno", transacno}});
        if (member)
            setMember(code, member);
        if (money(amount).sign())
            voucher(nextLp++, opened, 1, {{kCashHead, 0, amount, "0"}, {headCode, code, "0", amount}});
    }
    // A surety loan at 12 % issued on 01/04/2026 with monthly instalments from 01/05/2026.
    void suretyLoan(int64_t code, const char* amount, const char* instalment, int64_t member = 0)
    {
        loan(code, kSuretyHead,
             {{"issuedt", d(2026, 4, 1)}, {"intrate", money("12.000")},
              {"sancamt", money(amount)}});
        issue(code, d(2026, 4, 1), amount);
        monthly(code, d(2026, 5, 1), 10, instalment);
        if (member)
            setMember(code, member);
    }

    // The lines as "accode|achead|acno|dr|cr|intdt|remarks".
    static std::vector<std::string> text(const Lines& lines)
    {
        std::vector<std::string> out;
        for (const auto& l : lines)
            out.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}", l.accode, l.achead, l.acno,
                                      l.dr.toString(2), l.cr.toString(2), l.intdt.toIso(),
                                      l.remarks));
        return out;
    }
    static Decimal sumDr(const Lines& lines)
    {
        Decimal t = zero();
        for (const auto& l : lines)
            t += l.dr;
        return t;
    }
    static Decimal sumCr(const Lines& lines)
    {
        Decimal t = zero();
        for (const auto& l : lines)
            t += l.cr;
        return t;
    }
};

// A voucher form in add mode on a workspace of its own.
struct OpenVoucher {
    explicit OpenVoucher(Session& s) : ws(s), form(ws)
    {
        bar = std::make_unique<forms::RecordToolbar>(ws, form.config, form);
        form.attach(*bar);
        form.Init();
        form.clickAdd();
        form.ebillmast().set("dt", Date(2026, 7, 1));
    }
    forms::Workspace ws;
    vouchers::VoucherForm form;
    std::unique_ptr<forms::RecordToolbar> bar;
};

}  // namespace vemora::periodic::test
