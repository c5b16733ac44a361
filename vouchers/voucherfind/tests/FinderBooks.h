// The books of the finder tests: the society's heads and accounts, a voucher form, and
// receipts numbered and dated as a test needs them.
#pragma once

#include "VoucherFixture.h"

namespace vemora::vouchers::test {

struct FinderBooks {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    std::unique_ptr<Form> f;

    FinderBooks()
    {
        makeBooks(s);
        s.setGlobal("today", Date(2026, 6, 15));
        f = std::make_unique<Form>(s);
    }
    // A receipt numbered `no` of `amount` on `dt`.
    int64_t receipt(const char* no, const char* amount, const Date& dt)
    {
        f->start(1, dt);
        f->form.number = no;
        f->line(kSavings, kSb1, "0", amount);
        f->line(kCash, 0, amount, "0");
        EXPECT_TRUE(f->save()) << no << ": " << lastMessage();
        return f->lp();
    }
    std::string lastMessage()
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
};

}  // namespace vemora::vouchers::test
