/*
 * Turns a typed number into the key of a matching row. Table and key names are trimmed,
 * lower-cased and defaulted, then matched against a fixed list, and the SQL takes its names from
 * the catalogue while number and dates are bound. findNumber() calls searchable() before it
 * dereferences the table and its fields.
 */
#include "pickers/NumberSearch.h"

#include "controls/Choices.h"
#include "library/Utility.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::pickers {

const char* const kNoSuchNumber = "Such no is not found ";

namespace {

// The tables a number finder may search, with the key each hands back.
struct FinderTable {
    const char* table;
    const char* key;
};
constexpr FinderTable kFinderTables[] = {
    {"consmast", "cid"},  // the cheque-return entry's default
    {"intmast", "intid"},  // the interest-rate change register
};

std::string nameOr(const std::string& given, const char* fallback)
{
    std::string t = db::lower(trim(given));
    return t.empty() ? fallback : t;
}

// Table and key must match as a pair: "intmast" with an empty key becomes "intmast" with "cid" and
// gives null.
const schema::Table* tableFor(const NumberQuery& q)
{
    std::string table = nameOr(q.table, "consmast"), key = nameOr(q.keyField, "cid");
    for (const auto& f : kFinderTables)
        if (table == f.table && key == f.key)
            return schema::Catalogue::instance().table(table);
    return nullptr;
}

}  // namespace

std::string numberField(const NumberQuery& q)
{
    return q.byRef || nameOr(q.table, "consmast") == "intmast" ? "ref" : "no";
}

bool searchable(Session& s, const NumberQuery& q)
{
    const schema::Table* t = tableFor(q);
    if (!t || !t->hasField(numberField(q)) || !t->hasField(nameOr(q.keyField, "cid")))
        return false;
    if (q.dateRange && !t->hasField("dt"))
        return false;
    // The catalogue can declare a table that this year's database lacks, and the query would then
    // have nothing to run on.
    return s.year().tableExists(t->name);
}

int64_t findNumber(Session& s, const NumberQuery& q)
{
    int64_t found = 0;
    if (searchable(s, q)) {
        const schema::Table& t = *tableFor(q);
        const schema::Field& key = *t.field(nameOr(q.keyField, "cid"));
        // The column is trimmed like the typed number, so a stored "R2 " is found by "R2".
        std::string sql = fmt::format("SELECT {0} FROM {1} WHERE trim({2}) = ?",
                                      schema::ident(key.name), schema::ident(t.name),
                                      schema::ident(numberField(q)));
        db::Params params{Value(trim(q.number))};
        if (q.dateRange) {
            const schema::Field& dt = *t.field("dt");
            if (!q.from.isEmpty()) {
                sql += " AND " + schema::ident("dt") + " >= ?";
                // The bound is put into the field's stored form, so that like is compared with
                // like.
                params.push_back(schema::toStored(t, dt, Value(q.from)));
            }
            if (!q.to.isEmpty()) {
                sql += " AND " + schema::ident("dt") + " <= ?";
                params.push_back(schema::toStored(t, dt, Value(q.to)));
            }
        }
        // The scalar takes one row, so with duplicate numbers the lowest key wins.
        sql += " ORDER BY " + schema::ident(key.name);
        found = s.year().scalar(sql, params).toInt();
    }
    if (found == 0)
        MSGBOX(s, kNoSuchNumber);
    return found;
}

}  // namespace vemora::pickers
