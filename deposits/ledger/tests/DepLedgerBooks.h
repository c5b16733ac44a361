// Books for the deposit ledger's tests: a fixed-deposit head and a savings head, a fixed
// deposit of RAMA (member A-7) opened on 01/04/2026, and the lines of its first months:
// interest paid before and on 01/06, a memo interest line, the renewal of 30/06 that adds the
// interest to the deposit, a withdrawal by cheque and a credit after the period.
#pragma once

#include "Books.h"

namespace vemora::depledger::test {

using testbooks::d;
using testbooks::money;

constexpr int64_t kFixed = 2011, kSavings = 2010, kCash = 100, kInterestPaid = 650;
constexpr int64_t kMembersA = 8, kMember = 5001, kRama = 3002;

struct DepLedgerBooks : testbooks::EngineBooks {
    DepLedgerBooks()
    {
        head(kFixed, 52, 50, "FIXED DEPOSITS");
        head(kSavings, 51, 50, "SAVINGS");
        s.setGlobal("today", d(2026, 8, 15));
        s.setGlobal("dyearstart", d(2026, 4, 1));
    }
    void nar(int64_t lp, const char* text, std::string kannada = {})
    {
        schema::insertRow(year, table("nar"),
                          {{"lp", lp}, {"naration", text}, {"knaration", Bytes{kannada}}});
    }
    // RAMA's fixed deposit and its lines.
    void ramaBooks()
    {
        schema::insertRow(year, table("acmast"),
                          {{"accode", kMember}, {"groupcode", kMembersA}, {"type", 3},
                           {"account", "A-7"}, {"name", "RAMA"}});
        schema::insertRow(year, table("acmast"),
                          {{"accode", kRama}, {"groupcode", kFixed}, {"type", 3},
                           {"account", "FD-2"}, {"name", " RAMA BHAT "}, {"memhead", kMembersA},
                           {"mno", kMember}, {"prelation", 551}, {"pname", "KRISHNA"},
                           {"add", "MAIN ROAD"}, {"caccode", "F12"}});
        depositTerms(kRama, {{"intrate", money("9.000")}, {"intdt", d(2026, 4, 1)},
                             {"acopndt", d(2026, 4, 1)}, {"intlamt", money("10000.00")},
                             {"matdt", d(2027, 4, 1)}, {"matval", money("10900.00")},
                             {"chkisd", 1}, {"staff", 1}, {"prdy", 1},
                             {"prdtype", 1814}, {"inttype", 1502}});
        voucher(11, d(2026, 4, 1), 1, {{kFixed, kRama, "0", "10000.00"}, {kCash, 0, "10000.00"}});
        voucher(12, d(2026, 5, 30), 2,
                {{kInterestPaid, kRama, "150.00"}, {kCash, 0, "0", "150.00"}});
        voucher(13, d(2026, 6, 1), 2,
                {{kInterestPaid, kRama, "100.00"}, {kCash, 0, "0", "100.00"}});
        voucher(14, d(2026, 6, 1), 2, {{kInterestPaid, kRama, "999.00", "0", 1}});
        voucher(15, d(2026, 6, 30), 3, {{kInterestPaid, kRama, "600.00"},
                                        {kFixed, kRama, "0", "600.00"}});
        nar(15, "RENEWED FOR ONE YEAR", "\xa1\xa2");
        schema::insertRow(year, table("drenewal"),
                          {{"id", 1}, {"accode", kRama}, {"renewaldt", d(2026, 6, 30)},
                           {"amt", money("10600.00")}, {"intrate", money("9.000")},
                           {"intdt", d(2026, 6, 30)}, {"matdt", d(2027, 6, 30)}});
        voucher(16, d(2026, 7, 10), 2, {{kFixed, kRama, "2000.00"}, {kCash, 0, "0", "2000.00"}});
        year.execute("UPDATE voucher SET remarks = 'BY CHQ', chkno = 123 WHERE lp = 16 "
                     "AND accode = ?", {kFixed});
        voucher(17, d(2026, 8, 20), 1, {{kFixed, kRama, "0", "50.00"}, {kCash, 0, "50.00"}});
    }
};

}  // namespace vemora::depledger::test
