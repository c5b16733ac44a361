// Books for the templates: the periodic processes' books with numbered accounts, fixed
// deposits with their interest schedules and transfer references, and a filler's answers.
#pragma once

#include "../../periodic/tests/PeriodicBooks.h"

#include "templates/FillerAnswers.h"

namespace vemora::templates::test {

using namespace vemora::periodic::test;

constexpr int64_t kCertificateHead = 2043, kInvestmentHead = 2044;

struct TemplateBooks : PeriodicBooks {
    TemplateBooks()
    {
        head(kCertificateHead, 56, 50, "CASH CERTIFICATES");
        head(kInvestmentHead, 52, 522, "DEPOSITS WITH BANKS");
        prefix(kSavingsHead, "SB");
        prefix(kLasHead, "FD");
        prefix(kCertificateHead, "CC");
        prefix(kInvestmentHead, "IB");
    }
    void prefix(int64_t head, const char* pfix)
    {
        year.execute("UPDATE acmast SET pfix = ? WHERE accode = ?", {pfix, head});
    }
    void numbered(int64_t acno, int64_t vcno)
    {
        year.execute("UPDATE acmast SET vcno = ? WHERE accode = ?", {vcno, acno});
    }
    // A fixed deposit of 10,000 at 12 % opened on `opened` with schedule amounts on 30/06 and
    // 30/09 and its transfer reference.
    void fixedDeposit(int64_t code, int64_t vcno, int64_t headCode, Date opened,
                      int64_t transhead, int64_t transacno, const char* quarter = "300.00")
    {
        account(code, headCode, "FD-" + std::to_string(vcno));
        numbered(code, vcno);
        depositTerms(code, {{"intrate", money("12.000")}, {"intdt", opened}, {"acopndt", opened},
                            {"intlamt", money("10000.00")}, {"matdt", d(2027, 12, 31)},
                            {"prdtype", 1814}, {"inttype", 1502}, {"transhead", transhead},
                            {"transacno", transacno}});
        if (headCode == kInvestmentHead)  // placed with a bank: paid out
            voucher(nextLp++, opened, 2,
                    {{headCode, code, "10000.00", "0"}, {kCashHead, 0, "0", "10000.00"}});
        else
            voucher(nextLp++, opened, 1,
                    {{headCode, code, "0", "10000.00"}, {kCashHead, 0, "10000.00", "0"}});
        for (Date dt : {d(2026, 6, 30), d(2026, 9, 30)})
            schema::insertRow(year, table("intshdl"),
                              {{"accode", code}, {"dt", dt}, {"amt", money(quarter)}});
    }
    // The answers of the filler dialog for an interest transfer to 15/08.
    static FillerAnswers transferAnswers(int64_t depositHead)
    {
        FillerAnswers a;
        a.rtvalue = 2;
        a.accode = 650;
        a.achead = depositHead;
        a.intsheduletdt = d(2026, 8, 15);
        return a;
    }
};

}  // namespace vemora::templates::test
