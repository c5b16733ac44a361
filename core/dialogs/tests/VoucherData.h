// A few vouchers of the test year: a receipt and a payment on a savings account, a memo and
// a held voucher, and one voucher outside the period.
#pragma once

#include "schema/Record.h"
#include "testkit/Fixture.h"

namespace vemora::dialogs::test {

inline const schema::Table& tableOf(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

inline Decimal dec(const char* s)
{
    return Decimal::fromString(s);
}

struct VoucherData {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    void header(int64_t lp, Date dt, int64_t vctype, int64_t billtype, int elink, const char* no,
                int64_t vcno, const char* debit, const char* credit)
    {
        schema::insertRow(s.year(), tableOf("billmast"),
                          {{"lp", lp}, {"dt", dt}, {"vctype", vctype}, {"billtype", billtype},
                           {"elink", elink}, {"no", no}, {"pfix", "V"}, {"vcno", vcno},
                           {"sfix", ""}, {"userid", 1}, {"source", 100},
                           {"totdebit", dec(debit)}, {"totcredit", dec(credit)}});
    }
    // A line posted to a head, or to a sub-account under it.
    void line(int64_t lp, int64_t id, int64_t achead, int64_t acno, const char* dr,
              const char* cr, int elink = 0, int ck1 = 0)
    {
        schema::insertRow(s.year(), tableOf("voucher"),
                          {{"lp", lp}, {"id", id}, {"accode", acno ? acno : achead},
                           {"achead", acno ? achead : 0}, {"acno", acno}, {"dr", dec(dr)}, {"cr", dec(cr)},
                           {"elink", elink}, {"ck1", ck1}, {"remarks", "LINE"}});
    }

    VoucherData()
    {
        // a savings head "SB" with account SB 12, and cash
        schema::insertRow(s.year(), tableOf("acmast"),
                          {{"accode", 5001}, {"type", 2}, {"account", "SAVINGS"},
                           {"pfix", "SB "}, {"hassubac", 1}});
        schema::insertRow(s.year(), tableOf("acmast"),
                          {{"accode", 5002}, {"type", 3}, {"groupcode", 5001},
                           {"account", "12"}, {"name", "RAMA"}});
        schema::insertRow(s.year(), tableOf("kacmast"),
                          {{"id", 1}, {"accode", 5002}, {"kname", Bytes{"\xb0\xc4"}}});
        schema::insertRow(s.year(), tableOf("acmast"),
                          {{"accode", 5010}, {"type", 2}, {"account", "CASH"}, {"pfix", "C"}});
        header(9001, Date(2026, 5, 2), 1, 11, 0, "V2", 2, "0.00", "150.50");
        line(9001, 1, 5010, 0, "150.50", "0.00");
        line(9001, 2, 5001, 5002, "0.00", "100.25");
        line(9001, 3, 5001, 5002, "0.00", "50.25");
        line(9001, 4, 5001, 5002, "0.00", "7.00", 0, 1);  // checked off: not counted
        header(9002, Date(2026, 5, 1), 2, 12, 0, "V1", 1, "80.00", "0.00");
        line(9002, 1, 5001, 5002, "80.00", "0.00");
        line(9002, 2, 5010, 0, "0.00", "80.00");
        header(9003, Date(2026, 5, 3), 102, 107, 1, "M1", 1, "0.00", "40.00");  // memo
        line(9003, 1, 5001, 5002, "0.00", "40.00", 1);
        header(9004, Date(2026, 5, 3), 1, 11, 7, "V3", 3, "25.00", "25.00");  // held
        header(9005, Date(2026, 7, 1), 1, 11, 0, "V9", 9, "0.00", "99.00");   // outside
    }
};

}  // namespace vemora::dialogs::test
