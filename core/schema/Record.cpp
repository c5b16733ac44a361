/*
 * Moves rows between their typed form in memory and their stored form in the database. Reads pass
 * each declared column through fromStored; writes pass declared values through toStored, which
 * also rejects text and amounts that do not fit. An update or delete puts the row as it was read
 * into its WHERE clause, so a row changed in the meantime matches nothing, and requireOneRow turns
 * a count other than one into a conflict. No transaction is opened here: undoing a write that ends
 * in an error is up to the caller.
 */
#include "schema/Record.h"
#include "types/Text.h"

#include <stdexcept>

#include <fmt/format.h>

#include <stdexcept>

namespace vemora::schema {

const char* const kConflictMessage =
    "This record was changed by another user after you opened it. Your changes were not saved: "
    "reload the record to see the stored values.";
const char* const kDeletedMessage =
    "This record was deleted by another user after you opened it. Your changes were not saved.";

namespace {

// One shared object lets Row::get return a reference even for an absent name.
const Value kEmpty;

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

// With a plain = a NULL matches nothing, not even another NULL, so a row with an empty date could
// not be saved over or deleted.
std::string nullSafeEq(db::Engine e)
{
    return e == db::Engine::Postgres ? " IS NOT DISTINCT FROM ?" : " IS ?";
}

}  // namespace

// Goes through set, so names are lowered and the last value of a repeated name wins.
Row::Row(std::initializer_list<std::pair<std::string, Value>> init)
{
    for (auto& [k, v] : init)
        set(k, v);
}

namespace {

// A name as asked for against a stored (lower-case) name, without making a copy: rows are
// read field by field in every save, so this runs very often.
bool sameName(std::string_view asked, const std::string& stored)
{
    if (asked.size() != stored.size())
        return false;
    for (size_t i = 0; i < asked.size(); ++i) {
        char c = asked[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != stored[i])
            return false;
    }
    return true;
}

}  // namespace

// The reference points into m_items, so a later set that appends a field can leave it dangling. An
// absent field and one that holds an empty value look alike here; has tells them apart.
const Value& Row::get(std::string_view name) const
{
    for (const auto& [k, v] : m_items)
        if (sameName(name, k))
            return v;
    return kEmpty;
}

bool Row::has(std::string_view name) const
{
    for (const auto& item : m_items)
        if (sameName(name, item.first))
            return true;
    return false;
}

// A known name keeps its position and a new one goes last. The order matters to operator==: two
// rows with the same values in a different order are unequal.
void Row::set(std::string_view name, Value v)
{
    for (auto& [k, val] : m_items)
        if (sameName(name, k)) {
            val = std::move(v);
            return;
        }
    m_items.emplace_back(db::lower(name), std::move(v));
}

// These are typed values, not stored ones: insertRow still passes them through toStored, where an
// empty date becomes NULL.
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

// An amount of 12.34 in a field with 2 decimals is stored as 1234, and fromStored turns 1234 back
// into 12.34. A width of 0 sets no limit for C and K; for N the width is not checked, only
// overflow is reported.
Value toStored(const Table& t, const Field& f, const Value& v)
{
    switch (f.type) {
    case Type::C: {
        std::string s = v.toText();
        if (f.width > 0 && characterCount(s) > size_t(f.width))
            throw tooLong(t, f);
        return Value(std::move(s));
    }
    case Type::M: return Value(v.toText());
    case Type::N:
        try {
            if (f.decimals > 0)
                return Value(v.toDecimal().toUnits(f.decimals));
            // A decimal given to a whole-number field is rounded with halves away from zero: 2.5
            // becomes 3 and -2.5 becomes -3.
            return Value(v.kind() == Value::Kind::Decimal
                             ? v.toDecimal().toUnits(0, Rounding::HalfAwayFromZero)
                             : v.toInt());
        } catch (const std::overflow_error&) {
            throw tooLarge(t, f);
        }
    case Type::L: return Value(int64_t(v.toBool() ? 1 : 0));
    case Type::D: {
        Date d = v.toDate();
        // NULL stands for no date, which is why sqlType gives D a column without NOT NULL.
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
    // Fields are looked up once per column rather than once per cell. A column the table does not
    // declare gets a null pointer here and keeps its raw value.
    std::vector<const Field*> fields;
    for (int i = 0; i < c.columnCount(); ++i)
        fields.push_back(t.field(c.columnName(i)));
    for (auto& r : c.rows())
        for (size_t i = 0; i < r.size(); ++i)
            if (fields[i])
                r[i] = fromStored(*fields[i], r[i]);
    return c;
}

// Undeclared columns are kept unconverted, and of two columns with the same name the later value
// stays.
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

// Appends the key values to params in the order of the ? marks. The key must follow the order of
// t.primaryKey: a shorter one throws std::out_of_range from at(), and extra values are ignored.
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
        // Undeclared names have no column to test. Pictures are not compared, so a difference in a
        // picture alone causes no conflict.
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

// Names in the row that the table does not declare are ignored without an error.
int64_t insertRow(db::Connection& conn, const Table& t, const Row& row)
{
    std::vector<std::string> names;
    std::vector<std::string> marks;
    db::Params params;
    for (const auto& f : t.fields) {
        if (t.rowIds && f.name == kRowId)
            continue;  // the database numbers the row
        names.push_back(ident(f.name));
        marks.push_back("?");
        params.push_back(toStored(t, f, row.has(f.name) ? row.get(f.name) : defaultFor(f)));
    }
    std::string sql = fmt::format("INSERT INTO {} ({}) VALUES ({})", ident(t.name),
                                  fmt::join(names, ", "), fmt::join(marks, ", "));
    if (!t.rowIds) {
        conn.execute(sql, params);
        return 0;
    }
    return conn.scalar(sql + " RETURNING " + ident(kRowId), params).toInt();
}

namespace {

// After a write over the row as read: exactly that row, else nothing may stay written. When
// no row matched, the message tells a changed record from a deleted one.
void requireOneRow(db::Connection& conn, const Table& t, const Row& original, int64_t touched)
{
    if (touched == 1)
        return;
    if (touched > 1)
        throw db::DbError(db::DbError::Kind::Conflict,
                          fmt::format("The save would have changed {} rows of {} where one was "
                                      "meant; nothing was saved.",
                                      touched, t.name));
    // The row is looked up again by its key alone: if it is found, some other field must have
    // changed, and if not, it is gone. An original without its full key cannot be looked up and
    // gets the conflict message.
    std::string where;
    db::Params params;
    for (const auto& k : t.primaryKey) {
        if (!original.has(k))
            throw db::DbError(db::DbError::Kind::Conflict, kConflictMessage);
        where += (where.empty() ? "" : " AND ") + ident(k) + " = ?";
        params.push_back(toStored(t, *t.field(k), original.get(k)));
    }
    bool gone = !where.empty()
                && conn.query(fmt::format("SELECT 1 FROM {} WHERE {}", ident(t.name), where),
                              params)
                       .empty();
    throw db::DbError(db::DbError::Kind::Conflict, gone ? kDeletedMessage : kConflictMessage);
}

}  // namespace

Row updateRow(db::Connection& conn, const Table& t, const Row& original, const Row& changed)
{
    std::vector<std::string> sets;
    db::Params params;
    for (const auto& [name, value] : changed.items()) {
        const Field* f = t.field(name);
        if (!f)
            continue;
        // Only changed fields go into SET; a field that the original lacks counts as changed.
        if (original.has(name) && original.get(name) == value)
            continue;
        if (t.rowIds && f->name == kRowId)
            throw std::logic_error("The row id of " + t.name + " is never changed.");
        sets.push_back(ident(f->name) + " = ?");
        params.push_back(toStored(t, *f, value));
    }
    // No statement is run in this case, so an unchanged row is not compared with the stored one.
    if (sets.empty())
        return original;
    Row stored = changed;
    // With version 4 read, SET writes 5 while WHERE still asks for 4, so a second user who also
    // read 4 matches no row afterwards. A different version in the changed row was already added
    // to SET by the loop and is not advanced again.
    if (t.versioned() && original.has(kVersion)
        && changed.get(kVersion) == original.get(kVersion)) {
        stored.set(kVersion, Value(original.get(kVersion).toInt() + 1));
        sets.push_back(ident(kVersion) + " = ?");
        params.push_back(stored.get(kVersion));
    }
    // The ? marks of SET come before those of WHERE, so this may add its values only once SET is
    // complete.
    std::string where = originalWhere(conn, t, original, params);
    auto n = conn.execute(
        fmt::format("UPDATE {} SET {} WHERE {}", ident(t.name), fmt::join(sets, ", "), where), params);
    requireOneRow(conn, t, original, n);
    return stored;
}

void deleteRow(db::Connection& conn, const Table& t, const Row& original)
{
    db::Params params;
    std::string where = originalWhere(conn, t, original, params);
    auto n = conn.execute(fmt::format("DELETE FROM {} WHERE {}", ident(t.name), where), params);
    requireOneRow(conn, t, original, n);
}

}  // namespace vemora::schema
