#include "schema/Record.h"

#include <stdexcept>

#include <fmt/format.h>

namespace vemora::schema {

const char* const kConflictMessage =
    "This record was changed by another user after you opened it. Your changes were not saved: "
    "reload the record to see the stored values.";

namespace {

const Value kEmpty;

size_t utf8Length(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

db::DbError tooLong(const Table& t, const Field& f)
{
    return db::DbError(db::DbError::Kind::TooLong,
                       fmt::format("The text for {} ({}) is longer than its {} characters.", f.name,
                                   t.name, f.width));
}

db::DbError tooLarge(const Table& t, const Field& f)
{
    return db::DbError(db::DbError::Kind::TooLong,
                       fmt::format("The amount for {} ({}) is too large.", f.name, t.name));
}

std::string nullSafeEq(db::Engine e)
{
    return e == db::Engine::Postgres ? " IS NOT DISTINCT FROM ?" : " IS ?";
}

}  // namespace

Row::Row(std::initializer_list<std::pair<std::string, Value>> init)
{
    for (auto& [k, v] : init)
        set(k, v);
}

const Value& Row::get(std::string_view name) const
{
    std::string n = db::lower(name);
    for (const auto& [k, v] : m_items)
        if (k == n)
            return v;
    return kEmpty;
}

bool Row::has(std::string_view name) const
{
    std::string n = db::lower(name);
    for (const auto& item : m_items)
        if (item.first == n)
            return true;
    return false;
}

void Row::set(std::string_view name, Value v)
{
    std::string n = db::lower(name);
    for (auto& [k, val] : m_items)
        if (k == n) {
            val = std::move(v);
            return;
        }
    m_items.emplace_back(std::move(n), std::move(v));
}

Value defaultFor(const Field& f)
{
    switch (f.type) {
    case Type::C:
    case Type::M: return Value(std::string());
    case Type::N: return f.decimals > 0 ? Value(Decimal::fromUnits(0, f.decimals)) : Value(0);
    case Type::L: return Value(false);
    case Type::D: return Value(Date());
    case Type::K: return Value(Bytes{});
    case Type::G: return Value();
    }
    return {};
}

Value toStored(const Table& t, const Field& f, const Value& v)
{
    switch (f.type) {
    case Type::C: {
        std::string s = v.toText();
        if (f.width > 0 && utf8Length(s) > size_t(f.width))
            throw tooLong(t, f);
        return Value(std::move(s));
    }
    case Type::M: return Value(v.toText());
    case Type::N:
        try {
            if (f.decimals > 0)
                return Value(v.toDecimal().toUnits(f.decimals));
            return Value(v.kind() == Value::Kind::Decimal
                             ? v.toDecimal().toUnits(0, Rounding::HalfAwayFromZero)
                             : v.toInt());
        } catch (const std::overflow_error&) {
            throw tooLarge(t, f);
        }
    case Type::L: return Value(int64_t(v.toBool() ? 1 : 0));
    case Type::D: {
        Date d = v.toDate();
        return d.isEmpty() ? Value() : Value(d.toIso());
    }
    case Type::K: {
        Bytes b = v.toBytes();
        if (f.width > 0 && b.data.size() > size_t(f.width))
            throw tooLong(t, f);
        return Value(std::move(b));
    }
    case Type::G: return v.isNull() ? Value() : Value(v.toBytes());
    }
    return v;
}

Value fromStored(const Field& f, const Value& v)
{
    switch (f.type) {
    case Type::C:
    case Type::M: return Value(v.toText());
    case Type::N:
        if (f.decimals > 0)
            return Value(Decimal::fromUnits(v.toInt(), f.decimals));
        return Value(v.toInt());
    case Type::L: return Value(v.toBool());
    case Type::D: return Value(v.toDate());
    case Type::K: return Value(v.toBytes());
    case Type::G: return v.isNull() ? Value() : Value(v.toBytes());
    }
    return v;
}

db::Cursor typed(db::Cursor c, const Table& t)
{
    std::vector<const Field*> fields;
    for (int i = 0; i < c.columnCount(); ++i)
        fields.push_back(t.field(c.columnName(i)));
    for (auto& r : c.rows())
        for (size_t i = 0; i < r.size(); ++i)
            if (fields[i])
                r[i] = fromStored(*fields[i], r[i]);
    return c;
}

Row rowOf(const db::Cursor& c, int row, const Table& t)
{
    Row r;
    for (int i = 0; i < c.columnCount(); ++i) {
        const Field* f = t.field(c.columnName(i));
        r.set(c.columnName(i), f ? fromStored(*f, c.at(row, i)) : c.at(row, i));
    }
    return r;
}

namespace {

std::string keyWhere(const Table& t, db::Params& params, const std::vector<Value>& key)
{
    std::string where;
    for (size_t i = 0; i < t.primaryKey.size(); ++i) {
        const Field* f = t.field(t.primaryKey[i]);
        where += (i ? " AND " : "") + ident(t.primaryKey[i]) + " = ?";
        params.push_back(toStored(t, *f, key.at(i)));
    }
    return where;
}

// WHERE over every field of `original` so that only the row as it was read matches.
std::string originalWhere(db::Connection& conn, const Table& t, const Row& original,
                          db::Params& params)
{
    std::string where;
    for (const auto& [name, value] : original.items()) {
        const Field* f = t.field(name);
        if (!f || f->type == Type::G)
            continue;
        where += (where.empty() ? "" : " AND ") + ident(f->name) + nullSafeEq(conn.engine());
        params.push_back(toStored(t, *f, value));
    }
    return where.empty() ? "1 = 1" : where;
}

}  // namespace

std::optional<Row> readRow(db::Connection& conn, const Table& t, const std::vector<Value>& key)
{
    db::Params params;
    std::string where = keyWhere(t, params, key);
    auto c = conn.query(fmt::format("SELECT * FROM {} WHERE {}", ident(t.name), where), params);
    if (c.empty())
        return std::nullopt;
    return rowOf(c, 0, t);
}

void insertRow(db::Connection& conn, const Table& t, const Row& row)
{
    std::vector<std::string> names;
    std::vector<std::string> marks;
    db::Params params;
    for (const auto& f : t.fields) {
        names.push_back(ident(f.name));
        marks.push_back("?");
        params.push_back(toStored(t, f, row.has(f.name) ? row.get(f.name) : defaultFor(f)));
    }
    conn.execute(fmt::format("INSERT INTO {} ({}) VALUES ({})", ident(t.name), fmt::join(names, ", "),
                             fmt::join(marks, ", ")),
                 params);
}

void updateRow(db::Connection& conn, const Table& t, const Row& original, const Row& changed)
{
    std::vector<std::string> sets;
    db::Params params;
    for (const auto& [name, value] : changed.items()) {
        const Field* f = t.field(name);
        if (!f)
            continue;
        if (original.has(name) && original.get(name) == value)
            continue;
        sets.push_back(ident(f->name) + " = ?");
        params.push_back(toStored(t, *f, value));
    }
    if (sets.empty())
        return;
    std::string where = originalWhere(conn, t, original, params);
    auto n = conn.execute(
        fmt::format("UPDATE {} SET {} WHERE {}", ident(t.name), fmt::join(sets, ", "), where), params);
    if (n == 0)
        throw db::DbError(db::DbError::Kind::Conflict, kConflictMessage);
}

void deleteRow(db::Connection& conn, const Table& t, const Row& original)
{
    db::Params params;
    std::string where = originalWhere(conn, t, original, params);
    auto n = conn.execute(fmt::format("DELETE FROM {} WHERE {}", ident(t.name), where), params);
    if (n == 0)
        throw db::DbError(db::DbError::Kind::Conflict, kConflictMessage);
}

}  // namespace vemora::schema
