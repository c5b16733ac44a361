/*
 * Reads, writes and publishes the rows of `depoctrl` in the year's database. The single readers
 * fetch one row by id through settingRow at each call and pick a field from it, so they see what
 * storeSetting last committed. publishSettings reads the whole table instead and copies values
 * into the session's globals, which do not follow a later storeSetting until it runs again.
 */
#include "settings/Settings.h"

#include "schema/Record.h"
#include "types/Text.h"

namespace vemora {

namespace {

const schema::Table& depoctrl()
{
    return *schema::Catalogue::instance().table("depoctrl");
}

Value defaultOf(char type)
{
    switch (type) {
    case 'C': return Value(std::string());
    case 'D': return Value(Date());
    default: return Value(Decimal());
    }
}

std::optional<schema::Row> settingRow(Session& s, int64_t id)
{
    auto c = s.year().query("SELECT * FROM depoctrl WHERE id = ?", {id});
    if (c.empty())
        return std::nullopt;
    return schema::rowOf(c, 0, depoctrl());
}

}  // namespace

// `type` chooses only the default: a row of vtype "C" gives text even to a caller that passed 'N'.
Value getdepoctrlvalue(Session& s, int64_t id, char type)
{
    auto row = settingRow(s, id);
    if (!row)
        return defaultOf(type);
    std::string vtype = trim(row->get("vtype").toText());
    if (vtype == "N")
        return row->get("nvalue");
    if (vtype == "C")
        return row->get("cvalue");
    if (vtype == "D")
        return row->get("dvalue");
    return defaultOf(type);
}

Decimal settingNumber(Session& s, int64_t id)
{
    auto row = settingRow(s, id);
    return row ? row->get("nvalue").toDecimal() : Decimal();
}

std::string settingText(Session& s, int64_t id)
{
    auto row = settingRow(s, id);
    return row ? row->get("cvalue").toText() : std::string();
}

Date settingDate(Session& s, int64_t id)
{
    auto row = settingRow(s, id);
    return row ? row->get("dvalue").toDate() : Date();
}

bool settingOn(Session& s, int64_t id)
{
    return settingNumber(s, id) == Decimal(1);
}

std::optional<Decimal> settingIfPresent(Session& s, int64_t id)
{
    auto row = settingRow(s, id);
    if (!row)
        return std::nullopt;
    return row->get("nvalue").toDecimal();
}

void publishSettings(Session& s)
{
    // Read by id, so when two rows trim to the same name, the one with the higher id is set last
    // and stands.
    auto c = schema::typed(
        s.year().query("SELECT variable, vtype, nvalue, cvalue FROM depoctrl ORDER BY id"),
        depoctrl());
    for (const auto& r : c.rows()) {
        std::string name = trim(r[0].toText());
        if (name.empty() || Session::isIdentityName("d" + name))
            continue;  // the user and his rights come from the login only
        bool text = trim(r[1].toText()) == "C";
        // A date row takes the second branch too and publishes its nvalue; dvalue is not even
        // read.
        s.setGlobal("d" + name, text ? Value(trim(r[3].toText())) : r[2]);
    }
    s.setGlobal("menusuf", settingNumber(s, 1599) == Decimal(1) ? "k" : "");
}

void storeSetting(Session& s, int64_t id, char vtype, const Value& value)
{
    const auto& t = depoctrl();
    db::Transaction tx(s.year());
    auto row = settingRow(s, id);
    schema::Row changed = row ? *row : schema::Row{{"id", id}};
    changed.set("vtype", std::string(1, vtype));
    // Only the field of the new type is overwritten: a row turned from 'N' to 'C' keeps its old
    // nvalue, which settingNumber still returns.
    changed.set(vtype == 'C' ? "cvalue" : vtype == 'D' ? "dvalue" : "nvalue", value);
    if (row)
        schema::updateRow(s.year(), t, *row, changed);
    else
        schema::insertRow(s.year(), t, changed);
    tx.commit();
}

}  // namespace vemora
