/*
 * Lists the vouchers of a report filter by one of two queries: headers joined to their lines and
 * grouped per voucher, or headers alone. voucherList picks the query by kind; both take their
 * WHERE text and parameters from whereOf, turn raw columns into typed values through stored, and
 * sort the finished cursor in memory with order. The line query also looks up accounts once per
 * row, so its cost grows with the number of vouchers.
 */
#include "dialogs/VoucherList.h"

#include "controls/Choices.h"
#include "controls/Declared.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace vemora::dialogs {

namespace {

using controls::col;
using controls::declared;

// The field must be declared in the table, since the lookup result is dereferenced untested.
Value stored(const schema::Table& t, const char* field, const Value& v)
{
    return schema::fromStored(*t.field(field), v);
}

// Orders by dt, pfix, vcno and sfix.
void order(db::Cursor& c)
{
    // Column positions are resolved once here, because the comparison below runs many times.
    int dt = c.column("dt"), pfix = c.column("pfix"), vcno = c.column("vcno"),
        sfix = c.column("sfix");
    // Neither query has an ORDER BY, so this sort alone sets the order. vcno compares as a number,
    // so 2 comes before 10, while the prefix and suffix compare as text.
    std::stable_sort(c.rows().begin(), c.rows().end(), [&](const auto& a, const auto& b) {
        auto key = [&](const std::vector<Value>& r) {
            return std::make_tuple(r[size_t(dt)].toDate(), r[size_t(pfix)].toText(),
                                   r[size_t(vcno)].toInt(), r[size_t(sfix)].toText());
        };
        return key(a) < key(b);
    });
}

// The sub-account's number, name and Kannada name, and the head's prefix with that number.
void addSubAccount(Session& s, db::Cursor& c, int row)
{
    const auto& ac = declared("acmast");
    const auto& kac = declared("kacmast");
    int64_t acno = c.at(row, "acno").toInt(), achead = c.at(row, "achead").toInt();
    std::string account, name, headPfix;
    Bytes kname;
    // A line posted straight to a head has acno 0; the account, name and Kannada name then stay
    // empty, as they do when no row is found.
    if (acno != 0) {
        auto a = s.year().query(fmt::format("SELECT {}, {} FROM {} WHERE {} = ?", col(ac, "account"),
                                            col(ac, "name"), controls::tab(ac), col(ac, "accode")),
                                {acno});
        if (!a.empty()) {
            account = a.at(0, 0).toText();
            name = a.at(0, 1).toText();
        }
        auto k = s.year().query(fmt::format("SELECT {} FROM {} WHERE {} = ?", col(kac, "kname"),
                                            controls::tab(kac), col(kac, "accode")),
                                {acno});
        if (!k.empty())
            kname = schema::fromStored(*kac.field("kname"), k.at(0, 0)).toBytes();
    }
    if (achead != 0)
        headPfix = s.year()
                       .scalar(fmt::format("SELECT {} FROM {} WHERE {} = ?", col(ac, "pfix"),
                                           controls::tab(ac), col(ac, "accode")),
                               {achead})
                       .toText();
    c.set(row, "account", Value(account));
    c.set(row, "name", Value(name));
    c.set(row, "kname", Value(kname));
    // The trim drops the blank stored after the prefix: "SB " and "12" give "SB12".
    c.set(row, "acheadno", Value(trim(headPfix) + account));
}

db::Cursor linesList(Session& s, const ReportFilter& f, bool receipts)
{
    const auto& b = declared("billmast");
    const auto& v = declared("voucher");
    auto bc = [&](const char* n) { return "b." + col(b, n); };
    auto vc = [&](const char* n) { return "v." + col(v, n); };
    // The filter's columns need the b qualifier, since both joined tables have columns such as lp
    // and elink.
    BoundWhere w = whereOf(f, "b");
    std::string sql = fmt::format(
        "SELECT {uid}, {pfix}, {no}, {sfix}, {vctype}, {vcno}, {source}, {dt}, {lp}, "
        "max({hide}), max({achead}), max({acno}), max({desccode}), sum({amt}), max({remarks}) "
        "FROM {bt} b JOIN {vt} v ON {vlp} = {lp} "
        "WHERE {elink} = 0 AND coalesce({ck1}, 0) = 0 AND coalesce({ck2}, 0) = 0 AND {where} "
        "GROUP BY {lp}, {uid}, {pfix}, {no}, {sfix}, {vctype}, {vcno}, {source}, {dt}",
        fmt::arg("uid", bc("userid")), fmt::arg("pfix", bc("pfix")), fmt::arg("no", bc("no")),
        fmt::arg("sfix", bc("sfix")), fmt::arg("vctype", bc("vctype")),
        fmt::arg("vcno", bc("vcno")), fmt::arg("source", bc("source")), fmt::arg("dt", bc("dt")),
        fmt::arg("lp", bc("lp")), fmt::arg("hide", vc("hide")), fmt::arg("achead", vc("achead")),
        fmt::arg("acno", vc("acno")), fmt::arg("desccode", vc("desccode")),
        fmt::arg("amt", vc(receipts ? "cr" : "dr")), fmt::arg("remarks", vc("remarks")),
        fmt::arg("bt", controls::tab(b)), fmt::arg("vt", controls::tab(v)),
        fmt::arg("vlp", vc("lp")), fmt::arg("elink", vc("elink")), fmt::arg("ck1", vc("ck1")),
        fmt::arg("ck2", vc("ck2")), fmt::arg("where", w.sql));
    auto rows = s.year().query(sql, w.params);

    db::Cursor c({"userid", "pfix", "no", "sfix", "vctype", "vcno", "source", "dt", "lp",
                  "hide", "achead", "acno", "desccode", "amount", "remarks", "account", "name",
                  "kname", "acheadno"});
    // Must keep the order of the first eight selected columns and of the cursor's columns.
    const char* from[] = {"userid", "pfix", "no", "sfix", "vctype", "vcno", "source", "dt"};
    for (const auto& r : rows.rows()) {
        std::vector<Value> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(stored(b, from[i], r[size_t(i)]));
        out.push_back(Value(r[8].toInt()));
        out.push_back(stored(v, "hide", r[9]));
        out.push_back(Value(r[10].toInt()));
        out.push_back(Value(r[11].toInt()));
        out.push_back(Value(r[12].toInt()));
        // The sum comes back in the stored integer form; cr's declaration converts it for debits
        // too.
        out.push_back(stored(v, "cr", Value(r[13].toInt())));
        out.push_back(stored(v, "remarks", r[14]));
        // Fifteen values are filled so far; the four account columns start empty to match the
        // cursor's 19.
        out.resize(19);
        c.append(std::move(out));
        // The row has to be appended first, because the lookup reads acno and achead back from it.
        addSubAccount(s, c, c.rowCount() - 1);
    }
    order(c);
    return c;
}

db::Cursor headersList(Session& s, const ReportFilter& f)
{
    const auto& b = declared("billmast");
    BoundWhere w = whereOf(f, "");
    // The indexes r[0] to r[9] below follow this order.
    const char* fields[] = {"lp", "totdebit", "totcredit", "source", "vctype", "vcno", "dt",
                            "pfix", "no", "sfix"};
    std::string list;
    for (const char* n : fields)
        list += (list.empty() ? "" : ", ") + col(b, n);
    auto rows = s.year().query(
        fmt::format("SELECT {} FROM {} WHERE {}", list, controls::tab(b), w.sql), w.params);
    db::Cursor c({"lp", "amount", "source", "vctype", "vcno", "dt", "pfix", "no", "sfix", "name",
                  "kname", "account"});
    for (const auto& r : rows.rows()) {
        Value debit = stored(b, "totdebit", r[1]), credit = stored(b, "totcredit", r[2]);
        // Voucher 9003 of the test data has debit 0.00 and credit 40.00, so it shows 40.00.
        Value amount = debit.toDecimal().isZero() ? credit : debit;
        // No line is read here, so the name, Kannada name and account columns exist but stay
        // empty.
        c.append({Value(r[0].toInt()), amount, stored(b, "source", r[3]),
                  stored(b, "vctype", r[4]), stored(b, "vcno", r[5]), stored(b, "dt", r[6]),
                  stored(b, "pfix", r[7]), stored(b, "no", r[8]), stored(b, "sfix", r[9]),
                  Value(std::string()), Value(Bytes{}), Value(std::string())});
    }
    order(c);
    return c;
}

}  // namespace

db::Cursor voucherList(Session& s, const ReportFilter& dcondi, std::optional<int64_t> kind)
{
    // The kind only chooses the summed column; it adds no condition on the voucher type.
    if (kind && (*kind == 1 || *kind == 2))
        return linesList(s, dcondi, *kind == 1);
    return headersList(s, dcondi);
}

}  // namespace vemora::dialogs
