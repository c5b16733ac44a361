/*
 * Reads single fields of master rows by a listed key, and works out which heads a `popmast` row
 * allows. The one-line look-ups only choose a table, a tag, the key values and a field; `seek`
 * checks those names through `keyOf` and the catalogue, binds the values and turns the result back
 * from its stored form. `linklist` and `getchildfeatur` run their own SQL instead, on the same
 * `s.year()` connection. The code only selects, and the fixed key list is all it keeps between
 * calls.
 */
#include "library/Lookups.h"

#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace vemora {

namespace {

struct Key {
    const char* table;
    const char* tag;
    std::vector<const char*> fields;  // the key the tag orders by
};

// The tags the look-ups may seek by: a fixed list, so no table or field name comes from
// outside the schema.
const std::vector<Key>& keys()
{
    // Names here must be lower case, as `keyOf` lowers only what the caller passes.
    static const std::vector<Key> k = {
        {"acmast", "accode", {"accode"}},      {"skmast", "skid", {"skid"}},
        {"skmast", "masterac", {"mastergrp", "skid"}},
        {"allmast", "id", {"id"}},            {"allmast", "mastccode", {"mastergrp", "ccode"}},
        {"popmast", "popid", {"popid"}},      {"coumast", "destid", {"destid"}},
    };
    return k;
}

// Throws for a pair that is not listed, so `seek` stops before any SQL is built.
const Key& keyOf(const std::string& table, const std::string& tag)
{
    for (const auto& k : keys())
        if (k.table == db::lower(table) && k.tag == db::lower(tag))
            return k;
    throw std::invalid_argument("no look-up by " + tag + " in " + table);
}

// The field of the first row whose key is `values`, or the field's empty value.
Value seek(Session& s, const std::string& table, const std::string& tag,
           const std::vector<Value>& values, const std::string& field)
{
    const Key& key = keyOf(table, tag);
    const auto* t = schema::Catalogue::instance().table(table);
    const auto* f = t ? t->field(field) : nullptr;
    if (!f)
        throw std::invalid_argument(table + " has no field " + field);
    std::string where;
    db::Params params;
    // Fields and values are paired by position: "masterac" gives "mastergrp = ? AND skid = ?" and
    // takes the group first. With fewer values than fields `at` throws std::out_of_range, so a tag
    // of two fields cannot be sought with one code.
    for (size_t i = 0; i < key.fields.size(); ++i) {
        where += std::string(i ? " AND " : "") + key.fields[i] + " = ?";
        params.push_back(schema::toStored(*t, *t->field(key.fields[i]), values.at(i)));
    }
    auto st = s.year().prepare(fmt::format("SELECT {} FROM {} WHERE {} LIMIT 1",
                                           schema::ident(f->name), schema::ident(t->name), where));
    st.bindAll(params);
    if (st.next())
        return schema::fromStored(*f, st.value(0));
    // Blanks of the field's width for text, as the callers trim.
    if (f->type == schema::Type::C)
        return Value(std::string(size_t(f->width), ' '));
    return schema::defaultFor(*f);
}

// Only a zero-length text takes the default; a blank one counts as given.
Value orDefault(const std::string& v, const char* def)
{
    return Value(v.empty() ? std::string(def) : v);
}

// Keeps order and duplicates, and skips items that do not parse: "12,x,15" gives 12 and 15.
std::vector<int64_t> codeList(const std::string& text, char sep)
{
    std::vector<int64_t> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, sep);) {
        auto d = Decimal::parse(item);
        if (d)
            out.push_back(d->wholePart());
    }
    return out;
}

}  // namespace

Value GETAC(Session& s, const Value& code, const std::string& table, const std::string& tag,
            const std::string& field)
{
    // Without a table, `tag` and `field` are ignored even when given. With one, the tag must be
    // given too, since no listed key has an empty tag.
    if (table.empty())
        return seek(s, "acmast", "accode", {code}, "account");
    return seek(s, table, tag, {code}, field);
}

Value GETITEM(Session& s, const Value& code, const std::string& table, const std::string& tag,
              const std::string& field)
{
    // The defaults do not depend on each other: table "skmast" alone still gets the tag "accode",
    // which is not listed for it, so `keyOf` throws.
    return seek(s, orDefault(table, "acmast").toText(), orDefault(tag, "accode").toText(), {code},
                orDefault(field, "account").toText());
}

Value GETSK(Session& s, const Value& skid)
{
    return seek(s, "skmast", "skid", {skid}, "name");
}

Value GETSKK(Session& s, const Value& skid)
{
    return seek(s, "skmast", "skid", {skid}, "kname");
}

Value GETNO(Session& s, const Value& skid)
{
    return seek(s, "skmast", "skid", {skid}, "abrv");
}

Value GETSKCODE(Session& s, const Value& mastergrp, const Value& skid)
{
    // The values stand in the order of the fields of "masterac".
    return seek(s, "skmast", "masterac", {mastergrp, skid}, "name");
}

Value GETALL(Session& s, const Value& id, const std::string& field)
{
    // The header's default covers an omitted field, this test one passed as empty.
    return seek(s, "allmast", "id", {id}, field.empty() ? "name" : field);
}

Value GETALLK(Session& s, const Value& id, const std::string& field)
{
    return seek(s, "allmast", "id", {id}, field.empty() ? "kname" : field);
}

Value GETVILLAGE(Session& s, const Value& ccode, const std::string& field)
{
    // The list number goes first because "mastccode" orders by `mastergrp` and then `ccode`; it
    // limits the search to the items of that list.
    return seek(s, "allmast", "mastccode", {Value(205), ccode}, field.empty() ? "name" : field);
}

Value GETPANCHAYATH(Session& s, const Value& ccode, const std::string& field)
{
    return seek(s, "allmast", "mastccode", {Value(206), ccode}, field.empty() ? "name" : field);
}

Value GETTALUK(Session& s, const Value& ccode, const std::string& field)
{
    return seek(s, "allmast", "mastccode", {Value(207), ccode}, field.empty() ? "name" : field);
}

Value ALLAC(Session& s, const Value& list, const Value& ccode)
{
    return seek(s, "allmast", "mastccode", {list, ccode}, "name");
}

Value GETpop(Session& s, const Value& popid)
{
    return seek(s, "popmast", "popid", {popid}, "filterstring");
}

Value GETFILTER(Session& s, const Value& popid)
{
    return GETpop(s, popid);
}

Value getfor(Session& s, const Value& destid)
{
    return seek(s, "coumast", "destid", {destid}, "pname");
}

// Walks the group tree down from the codes in `exp_in` and leaves out those in `exp_out`. The
// entry codes themselves are not collected, only what lies below them.
db::Cursor linklist(Session& s, const Value& popid)
{
    auto& conn = s.year();
    db::Cursor out({"accode", "account", "REPFIELD"});
    auto row = conn.query("SELECT exp_in, exp_out FROM popmast WHERE popid = ? LIMIT 1",
                          {popid.toInt()});
    // An unknown `popid` reads as two empty lists, and so gives the same result as a row without
    // limits.
    std::string in = row.empty() ? "" : row.at(0, 0).toText();
    std::string ex = row.empty() ? "" : row.at(0, 1).toText();
    in = trim(in);
    ex = trim(ex);
    // With no limits the tree is not walked: every named head comes back, sorted by account. The
    // walk below returns its heads in the order it meets them.
    if (in.empty() && ex.empty()) {
        auto heads = conn.query("SELECT accode, account FROM acmast WHERE type = 2 AND "
                                "trim(account) <> '' ORDER BY account");
        for (auto& r : heads.rows())
            out.append({r[0], r[1], r[1]});
        return out;
    }
    // With only exclusions the walk starts at code 1. Without a comma the codes stand one to a
    // line. With commas the text is cut at the last one, so "12,15," gives 12 and 15, but "12,15"
    // gives only 12.
    std::vector<int64_t> entries;
    if (in.empty())
        entries = {1};
    else if (in.find(',') == std::string::npos)
        entries = codeList(in, '\n');
    else  // every code that a comma follows
        entries = codeList(in.substr(0, in.find_last_of(',')), ',');
    auto excluded = codeList(ex, ',');
    // Used twice. An excluded code directly below an entry is dropped before the walk, and its
    // branch with it; one found deeper is still walked through, and only its own row is left out
    // at the end.
    std::set<int64_t> out_(excluded.begin(), excluded.end());

    std::vector<int64_t> collected;
    // One statement serves the whole walk, which works because each result is read to its end
    // before the next code is bound.
    auto children = conn.prepare("SELECT accode FROM acmast WHERE groupcode = ? AND type IN (1, 2)");
    for (int64_t entry : entries) {
        std::vector<int64_t> level;
        children.bindAll({entry});
        while (children.next())
            if (!out_.count(children.value(0).toInt()))
                level.push_back(children.value(0).toInt());
        // Starts afresh for each entry, so a head below two entries is collected once for each.
        std::set<int64_t> seen;  // a tree that loops back would never end
        while (!level.empty()) {
            std::vector<int64_t> next;
            for (int64_t code : level) {
                if (!seen.insert(code).second)
                    continue;
                collected.push_back(code);
                children.bindAll({code});
                while (children.next())
                    next.push_back(children.value(0).toInt());
            }
            level = std::move(next);
        }
    }
    // Groups of type 1 are collected so that the walk can pass through them; this query lets only
    // heads of type 2 into the result.
    auto head = conn.prepare("SELECT account FROM acmast WHERE accode = ? AND type = 2");
    for (int64_t code : collected) {
        if (out_.count(code))
            continue;
        head.bindAll({code});
        if (head.next())
            out.append({Value(code), head.value(0), head.value(0)});
    }
    return out;
}

Decimal getchildfeatur(Session& s, const Value& achead, const Value& popid)
{
    const auto& t = *schema::Catalogue::instance().table("popmast");
    auto v = s.year().scalar(
        "SELECT nvalue FROM popmast WHERE groupcode = ? AND accode = ? LIMIT 1",
        {popid.toInt(), achead.toInt()});
    // Null, from a missing row or an empty value, gives a default `Decimal`; anything else is
    // converted by the catalogue's definition of `nvalue`, as the query returns the stored form.
    return v.isNull() ? Decimal() : schema::fromStored(*t.field("nvalue"), v).toDecimal();
}

}  // namespace vemora
