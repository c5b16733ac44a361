// A society for the auto-fill tests: the engine's loan books (heads, terms, vouchers written
// through the schema layer) with the voucher books of the voucher tests, a receipt form on its
// own workspace, and readers of the status grid and the voucher's lines.
#pragma once

#include "LoanBooks.h"
#include "VoucherFixture.h"

#include "autofillnew/AutoFillNew.h"
#include "receipt/ReceiptRules.h"

namespace vemora::autofill::test {

using testbooks::d;
using testbooks::money;

constexpr int64_t kLoan = 4001, kFixedHead = 2060, kFd = 4201, kRecurringHead = 2061,
                  kRd = 4301, kSavingsHead = 2062, kSb = 4401;

struct FillBooks : testbooks::LoanBooks {
    std::unique_ptr<vouchers::test::Form> f;

    explicit FillBooks(vouchers::VoucherHandoffs h = {})
    {
        vouchers::test::makeBooks(s);
        s.setGlobal("today", d(2026, 6, 15));
        s.setGlobal("dintcalsys", 1);
        f = std::make_unique<vouchers::test::Form>(s, std::move(h));
        vouchers::createFillCursors(f->ws);
    }
    virtual forms::EditBuffer& lines() { return f->lines(); }
    // Another voucher form on a workspace of its own.
    void restart(vouchers::VoucherHandoffs h = {})
    {
        f = std::make_unique<vouchers::test::Form>(s, std::move(h));
        vouchers::createFillCursors(f->ws);
    }

    // 10,000 lent on 01/04 at 12 %, penal 2 %, 1,000 due on the first of each month from 01/05,
    // nothing repaid; notice charges of 50 and registered-notice charges of 20 raised. As on
    // 15/06: interest 246.58, penal 3.23, 2,000 overdue.
    void suretyLoan()
    {
        loan(kLoan, testbooks::kSuretyHead,
             {{"issuedt", d(2026, 4, 1)}, {"intrate", money("12.000")},
              {"pintrate", money("2.000")}});
        issue(kLoan, d(2026, 4, 1), "10000.00");
        monthly(kLoan, d(2026, 5, 1), 10, "1000.00");
        charge(kLoan, testbooks::kNoticeHead, d(2026, 4, 20), "50.00");
        charge(kLoan, testbooks::kRegisteredNoticeHead, d(2026, 4, 25), "20.00");
    }
    // A receipt dated 15/06 with a credit line typed on the loan.
    int receiptOnLoan(const char* amount = "0.00")
    {
        f->start(1, d(2026, 6, 15));
        f->line(testbooks::kSuretyHead, kLoan, "0", amount);
        vouchers::setSide(lines(), 0, vouchers::kTo);
        return 0;
    }
    std::unique_ptr<AutoFillNew> open(int row)
    {
        auto call = vouchers::fillCall(f->form, row);
        EXPECT_TRUE(call.has_value());
        return std::make_unique<AutoFillNew>(f->form, *call);
    }

    // The grid as "id|accode|caption|amt|to fill|round".
    static std::vector<std::string> grid(const AutoFillNew& m)
    {
        std::vector<std::string> out;
        for (const GridRow& r : m.grid())
            out.push_back(fmt::format("{}|{}|{}|{}|{}|{}", r.id, r.accode, r.ac,
                                      r.amt.toString(2), r.dr.toString(2),
                                      r.roundints.toString(2)));
        return out;
    }
    // The lines with a head as "head|dr|cr|fill|remarks|intdt|round|rebate".
    std::vector<std::string> shown()
    {
        std::vector<std::string> out;
        auto& l = lines();
        for (int r = 0; r < l.rowCount(); ++r)
            if (l.get(r, "accode").toInt() != 0)
                out.push_back(fmt::format(
                    "{}|{}|{}|{}|{}|{}|{}|{}", l.get(r, "accode").toInt(),
                    l.get(r, "dr").toDecimal().toString(2), l.get(r, "cr").toDecimal().toString(2),
                    l.get(r, "afillid").toInt(), l.get(r, "remarks").toText(),
                    l.get(r, "intdt").toDate().toIso(),
                    l.get(r, "roundints").toDecimal().toString(2),
                    l.get(r, "vrbtadj").toDecimal().toString(2)));
        return out;
    }
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const auto& m : fx.prompter.shown)
            out.push_back(m.text);
        fx.prompter.shown.clear();
        return out;
    }
};

}  // namespace vemora::autofill::test
