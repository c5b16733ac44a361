// Loan books for the tests of the calculation pass and the LF row: loan heads of several master
// groups (surety, jewel, cash credit, rebate, issue date for the balance, a borrowing head),
// with helpers that post a disbursement, a repayment with its interest and penal, an
// instalment schedule and a charge, each as one voucher of its own.
#pragma once

#include "Books.h"

#include <deque>

namespace vemora::testbooks {

constexpr int64_t kCashHead = 100, kPenalHead = 605, kInterestHead = 606, kNoticeHead = 608,
                  kBorrowingInterestHead = 1100, kRegisteredNoticeHead = 1510,
                  kOpeningChargesHead = 1514;
constexpr int64_t kSuretyHead = 2020, kCashCreditHead = 2022, kRebateHead = 2023,
                  kSubsidyHead = 2024, kJewelHead = 2026, kBalanceDateHead = 2027,
                  kBorrowingHead = 2030;

struct LoanBooks : EngineBooks {
    int64_t nextLp = 100;
    std::deque<std::string> texts;  // amounts the postings point to

    LoanBooks()
    {
        head(kSuretyHead, 324, 101, "SURETY LOANS");
        head(kCashCreditHead, 319, 101, "MKCC LOANS");
        head(kRebateHead, 325, 101, "CROP LOANS");
        head(kSubsidyHead, 499, 101, "LOAN SUBSIDY");
        head(kJewelHead, 320, 101, "JEWEL LOANS");
        head(kBalanceDateHead, 700, 101, "OVERDRAFTS");
        schema::insertRow(year, table("acmast"),
                          {{"accode", 5151}, {"groupcode", 515}, {"type", 4},
                           {"account", "BANK BORROWINGS"}, {"mastergrp", 5151},
                           {"supergrp", 515}});
        head(kBorrowingHead, 5151, 515, "DCC BANK LOANS");
    }

    // A loan account under `head` with its terms; the code names it.
    void loan(int64_t code, int64_t headCode, schema::Row terms)
    {
        account(code, headCode, "LN-" + std::to_string(code));
        loanTerms(code, std::move(terms));
    }
    int64_t headOf(int64_t acno)
    {
        return schema::readRow(year, table("acmast"), {acno})->get("groupcode").toInt();
    }
    // The loan's own head debited (a disbursement), against cash.
    int64_t issue(int64_t acno, Date dt, const char* amount)
    {
        int64_t lp = nextLp++;
        voucher(lp, dt, 2, {{headOf(acno), acno, amount, "0"}, {kCashHead, 0, "0", amount}});
        return lp;
    }
    // A receipt: principal, interest (with its interest-upto date) and penal, each when not 0.
    int64_t repay(int64_t acno, Date dt, const char* principal, const char* interest = "0",
                  Date intdt = {}, const char* penal = "0", int vctype = 1)
    {
        int64_t lp = nextLp++;
        texts.push_back((money(principal) + money(interest) + money(penal)).toString(2));
        std::vector<Posting> lines = {{kCashHead, 0, texts.back().c_str(), "0"}};
        if (money(principal).sign())
            lines.push_back({headOf(acno), acno, "0", principal});
        if (money(interest).sign())
            lines.push_back({kInterestHead, acno, "0", interest, 0, intdt});
        if (money(penal).sign())
            lines.push_back({kPenalHead, acno, "0", penal});
        voucher(lp, dt, vctype, lines);
        return lp;
    }
    // A line on another head of the account (a charge, debit or credit).
    int64_t charge(int64_t acno, int64_t headCode, Date dt, const char* dr, const char* cr = "0",
                   int elink = 0)
    {
        int64_t lp = nextLp++;
        voucher(lp, dt, 3, {{headCode, acno, dr, cr, elink}});
        return lp;
    }
    // `count` monthly instalments of `amount` from `first`.
    void monthly(int64_t acno, Date first, int count, const char* amount)
    {
        for (int m = 0; m < count; ++m)
            instalment(1, headOf(acno), acno, first.addMonths(m), amount);
    }

    // The LF row of the last call for the account, as "column=value" for the columns named.
    static std::vector<std::string> lf(const status::StatusResult& r, int64_t acno,
                                       const std::vector<std::string>& cols)
    {
        for (int k = 0; k < r.LF.rowCount(); ++k)
            if (r.LF.at(k, "accode").toInt() == acno) {
                std::vector<std::string> out;
                for (const auto& c : cols) {
                    const Value& v = r.LF.at(k, c);
                    out.push_back(c + "="
                                  + (v.kind() == Value::Kind::Date ? v.toDate().toIso()
                                                                   : v.toText()));
                }
                return out;
            }
        return {"no row for " + std::to_string(acno)};
    }
};

}  // namespace vemora::testbooks
