// Books for the export's tests: the balance tests' heads, accounts and lines, with the kinds
// (master group, supergroup) of the heads and the deposit, loan and Kannada rows of accounts.
#pragma once

#include "Books.h"

#include "settings/Settings.h"

namespace vemora {
inline void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString(); }
}  // namespace vemora

namespace vemora::testbooks {

struct ExportBooks : Books {
    int64_t nextLp = 1;

    // A head of a kind: its master group and supergroup, which its accounts inherit.
    void kindOfHead(int64_t code, int64_t parent, const char* name, int64_t mastergrp,
                    int64_t supergrp)
    {
        head(code, parent, name, 1);
        year.execute("UPDATE acmast SET mastergrp = ?, supergrp = ? WHERE accode = ?",
                     {mastergrp, supergrp, code});
    }
    // A field of an account's row set, for the party block and the links.
    void set(int64_t code, const std::string& field, const Value& v)
    {
        year.execute("UPDATE acmast SET " + schema::ident(field) + " = ? WHERE accode = ?",
                     {v, code});
    }
    void insert(const char* table, const schema::Row& row)
    {
        schema::insertRow(year, *schema::Catalogue::instance().table(table), row);
    }
    // One posted line of `amount` (credit when positive) on a sub-account, a voucher each.
    void line(int64_t head, int64_t acno, const Date& dt, const char* cr, const char* dr = "0",
              int elink = 0)
    {
        post({.lp = nextLp++, .id = 1, .dt = dt, .accode = head, .acno = acno, .dr = dr,
              .cr = cr, .elink = elink});
    }
    void setting(int64_t id, const Value& v) { storeSetting(s, id, 'N', v); }
};

}  // namespace vemora::testbooks
