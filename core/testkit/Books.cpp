/*
 * Fills a year database with small, predictable books and compares whole databases value by value.
 * The heads, accounts and picture are committed first, then each voucher in a transaction of its
 * own, with amounts, dates and accounts worked out from its number so that repeated runs write the
 * same rows. For a comparison, contentsOf reads the declared tables into a sorted map and
 * firstDifference walks two such maps, using PrintTo to show the rows that differ.
 */
#include "testkit/Books.h"

#include "schema/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace vemora {

void PrintTo(const Value& v, std::ostream* os)
{
    switch (v.kind()) {
    case Value::Kind::Null: *os << "NULL"; break;
    case Value::Kind::Bytes: {
        *os << "x'";
        // The byte is taken as unsigned because it indexes the digit string: 0xa4 gives 10 and 4,
        // printed as a4, where a negative char would index before the string.
        for (unsigned char c : v.toBytes().data)
            *os << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
        *os << "'";
        break;
    }
    case Value::Kind::Text: *os << '"' << v.toText() << '"'; break;
    default: *os << v.toText();
    }
}

}  // namespace vemora

namespace vemora::testkit {

namespace {

const schema::Table& table(const char* name)
{
    // The name must be one the catalogue declares, as the result is dereferenced at once.
    return *schema::Catalogue::instance().table(name);
}

Bytes glyphs(std::string s) { return Bytes{std::move(s)}; }

}  // namespace

void addSampleBooks(db::Connection& year, int vouchers)
{
    {
        // This transaction ends with its block, before addSampleVoucher opens its own on the same
        // connection.
        db::Transaction tx(year);
        const auto& ac = table("acmast");
        for (int64_t head : {5001, 5002})
            schema::insertRow(year, ac,
                              {{"accode", head}, {"groupcode", 1}, {"type", 2}, {"mastergrp", 7},
                               {"supergrp", 8}, {"account", "HEAD " + std::to_string(head)},
                               {"hassubac", 1}});
        // Accounts 5101 and 5102 go under head 5001, and 5103 under 5002. The remainder plus one
        // keeps the birthday between 1 and 28: 5101 % 28 is 5, so the 6th.
        for (int64_t a = 5101; a <= 5103; ++a) {
            schema::insertRow(year, ac,
                              {{"accode", a}, {"groupcode", a == 5103 ? 5002 : 5001},
                               {"type", 3}, {"account", "A" + std::to_string(a)},
                               {"name", "MEMBER " + std::to_string(a)},
                               {"accountk", glyphs(std::string("\xa4\x22\x2c\x60\xff", 5))},
                               {"dob", Date(1970, 1, int(a % 28) + 1)}});
            // The explicit length keeps the leading zero byte of the name, at which a plain C
            // string would already end.
            schema::insertRow(year, table("kacmast"),
                              {{"id", a}, {"accode", a}, {"name", "member"},
                               {"kname", glyphs(std::string("\x00\x8f\x22 \x01", 5))}});
        }
        schema::insertRow(year, table("photos"),
                          {{"accode", 5101}, {"photo", glyphs(std::string("BM\0\x01\x02", 5))},
                           {"photname", "5101.jpg"}});
        tx.commit();
    }
    for (int v = 0; v < vouchers; ++v)
        addSampleVoucher(year, 7001 + v);
}

void addSampleVoucher(db::Connection& year, int64_t lp)
{
    db::Transaction tx(year);
    // For lp 7001 the remainder is 17 and the amount 117.25. The date is 7001 % 300 = 101 days
    // after 1 April 2026, 11 July; at most 299 days are added, so it stays within the year to 31
    // March 2027.
    Decimal amount = *Decimal::parse(std::to_string(100 + lp % 97) + ".25");
    Date dt = Date(2026, 4, 1).addDays(long(lp % 300));
    schema::insertRow(year, table("billmast"),
                      {{"lp", lp}, {"dt", dt}, {"vctype", 1}, {"no", std::to_string(lp)},
                       {"totdebit", amount}, {"totcredit", amount}, {"source", 8}});
    const auto& line = table("voucher");
    schema::insertRow(year, line,
                      {{"lp", lp}, {"id", 1}, {"dt", dt}, {"accode", 100}, {"dr", amount},
                       {"prefix", 211}});
    schema::insertRow(year, line,
                      {{"lp", lp}, {"id", 2}, {"dt", dt}, {"accode", 5001}, {"achead", 5001},
                       {"acno", 5101 + lp % 3}, {"cr", amount}, {"prefix", 212},
                       {"kremarks", Bytes{std::string("\xa1\x22", 2)}}});
    // The memo line repeats the amount as a debit without a matching credit; the bill's totals
    // leave it out.
    schema::insertRow(year, line,
                      {{"lp", lp}, {"id", 3}, {"dt", dt}, {"accode", 606}, {"dr", amount},
                       {"elink", 1}});
    schema::insertRow(year, table("nar"),
                      {{"lp", lp}, {"naration", "BY CASH 'QUOTED' \"TEXT\""},
                       {"knaration", Bytes{std::string("\x22\x2c\x60", 3)}}});
    tx.commit();
}

Contents contentsOf(db::Connection& conn, schema::Home home)
{
    Contents out;
    for (const schema::Table* t : schema::Catalogue::instance().tablesOf(home)) {
        if (!conn.tableExists(t->name))
            continue;
        // Sorting by all the columns makes the result independent of storage order, and rows that
        // tie are equal anyway. A missing table gets no entry, while an empty one gets an empty
        // list, so the two compare as different.
        std::vector<std::string> cols;
        for (const auto& f : t->fields)
            cols.push_back(schema::ident(f.name));
        auto c = conn.query(fmt::format("SELECT {0} FROM {1} ORDER BY {0}", fmt::join(cols, ", "),
                                        schema::ident(t->name)));
        out[t->name] = c.rows();
    }
    return out;
}

std::string firstDifference(const Contents& a, const Contents& b)
{
    auto row = [](const std::vector<Value>& r) {
        std::ostringstream os;
        for (const auto& v : r) {
            PrintTo(v, &os);
            os << ' ';
        }
        return os.str();
    };
    for (const auto& [table, rows] : a) {
        auto it = b.find(table);
        if (it == b.end())
            return table + ": only in the first";
        // Rows are compared before the counts: with 2 rows against 3, a difference in row 0 or 1
        // is reported first, and the counts only at index 2.
        for (size_t i = 0; i < std::max(rows.size(), it->second.size()); ++i) {
            if (i >= rows.size() || i >= it->second.size())
                return table + ": " + std::to_string(rows.size()) + " rows against "
                    + std::to_string(it->second.size());
            if (rows[i] != it->second[i])
                return table + " row " + std::to_string(i) + ": " + row(rows[i]) + "| "
                    + row(it->second[i]);
        }
    }
    for (const auto& [table, rows] : b)
        if (!a.count(table))
            return table + ": only in the second";
    return {};
}

}  // namespace vemora::testkit
