/*
 * Prepares the data that a pass book prints: the entry lines, the salutations and the front page.
 * The entry lines are made from a cursor the caller already has, while the other two are read from
 * the session's year database. The front page uses the salutation list to build the party's name,
 * and a session setting decides whether place names carry their captions.
 */
#include "ledger/PassBook.h"

#include "finders/FinderRows.h"
#include "library/Lookups.h"
#include "schema/Record.h"
#include "types/Text.h"

namespace vemora::ledger {

namespace {

// Counts UTF-8 characters, not bytes, so a cut never falls inside a multi-byte character. Text
// that is not longer than the limit comes back whole.
std::string cut(const std::string& text, size_t characters)
{
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (binary 10xxxxxx) fail the first test and are not counted. Cutting
        // "añb" to 2 counts a and ñ, then stops at b and returns the first 3 bytes.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == characters)
            return text.substr(0, i);
    }
    return text;
}

// The fallback serves only a column the cursor lacks; a null in an existing column is returned as
// it is.
Value columnOr(const db::Cursor& c, int row, const char* name, Value otherwise)
{
    int col = c.column(name);
    return col < 0 ? otherwise : c.at(row, col);
}

Bytes trimmedBytes(const Bytes& b)
{
    return Bytes{trim(b.data)};
}

}  // namespace

db::Cursor tempPbook(const db::Cursor& stpbook, int64_t startLine)
{
    db::Cursor out({"slno", "dt", "account", "remarks", "chkno", "dr", "cr", "balance"});
    const Decimal zero = Decimal::fromUnits(0, 2);
    for (int64_t i = 1; i < startLine; ++i)
        out.append({int64_t(0), Date(), std::string(), std::string(), int64_t(0), zero, zero,
                    zero});
    // A start line of 3 gives two blank rows numbered 0 and then entries 3, 4 and so on; 0 or less
    // gives no blank rows and starts at 1.
    int64_t slno = startLine > 0 ? startLine : 1;
    for (int r = 0; r < stpbook.rowCount(); ++r) {
        auto amount = [&](const char* name) {
            return Value(zero + columnOr(stpbook, r, name, zero).toDecimal());
        };
        out.append({slno++, stpbook.at(r, "dt").toDate(),
                    cut(columnOr(stpbook, r, "account", "").toText(), 40),
                    cut(columnOr(stpbook, r, "pbremarks", "").toText(), 40),
                    columnOr(stpbook, r, "chkno", int64_t(0)).toInt(), amount("dr"),
                    amount("cr"), amount("balance")});
    }
    return out;
}

db::Cursor tmpsalut(Session& s)
{
    db::Cursor out({"id", "salutename", "salutekname"});
    // The field's definition is needed to turn the stored `kname` back into its bytes before the
    // blanks are trimmed.
    const auto& kname = *schema::Catalogue::instance().table("allmast")->field("kname");
    auto rows = s.year().query("SELECT id, name, kname FROM allmast WHERE type = 2 AND "
                               "mastergrp = 1817 ORDER BY id");
    for (const auto& r : rows.rows())
        out.append({r[0].toInt(), trim(r[1].toText()),
                    trimmedBytes(schema::fromStored(kname, r[2]).toBytes())});
    return out;
}

FrontPage frontPage(Session& s, int64_t accode)
{
    static const char* const kFields[] = {"account", "groupcode", "salutid", "name",
                                          "pname",   "prelation", "add",     "add1",
                                          "vcode",   "pcode",     "tcode"};
    const auto& acmast = *schema::Catalogue::instance().table("acmast");
    std::optional<schema::Row> ac = schema::readRow(s.year(), acmast, {accode});
    schema::Row account = ac ? *ac : schema::Row{};
    // Without an account row each field takes its schema default, so the code below needs no
    // separate path for an unknown account.
    auto value = [&](const char* f) {
        return ac ? account.get(f) : schema::defaultFor(*acmast.field(f));
    };

    FrontPage page;
    std::vector<std::string> columns(std::begin(kFields), std::end(kFields));
    for (const char* c : {"acopndt", "nominame", "partyname"})
        columns.push_back(c);
    page.pbookadd = db::Cursor(columns);

    // With several deposits the first opening date in order is taken.
    Date opened = s.year()
                      .scalar("SELECT acopndt FROM deposit WHERE accode = ? ORDER BY acopndt "
                              "LIMIT 1",
                              {accode})
                      .toDate();
    const std::string shownAccount =
        value("type").toInt() == 3 ? finders::shownAccount(value("account").toText())
                                   : trim(value("account").toText());
    std::string name = trim(value("name").toText());
    std::string party = name;
    db::Cursor salutations = tmpsalut(s);
    // A salutation code of 0 means none; then, or when the code is not in the list, the party
    // stays the bare name.
    for (int r = 0; r < salutations.rowCount(); ++r)
        if (value("salutid").toInt() != 0
            && salutations.at(r, "id").toInt() == value("salutid").toInt())
            party = salutations.at(r, "salutename").toText() + " " + name;

    auto nominees = s.year().query("SELECT name FROM nominee WHERE accode = ? ORDER BY rid",
                                   {accode});
    std::vector<std::string> names;
    for (const auto& r : nominees.rows())
        names.push_back(r[0].toText());
    // One blank name stands in for no nominee, so that the loop below still makes one row.
    if (names.empty())
        names.emplace_back();
    for (const auto& nominee : names) {
        std::vector<Value> row;
        for (const char* f : kFields)
            row.push_back(value(f));
        // Relies on "account" being first in `kFields`; the three values added after it follow the
        // order of the columns appended above.
        row[0] = shownAccount;  // the number as clerks read it
        row.insert(row.end(), {opened, nominee, party});
        page.pbookadd.append(std::move(row));
    }

    const bool captions = s.integer("dprnaddcap") == 1;
    // An empty name gives an empty text, never a caption by itself. Otherwise the name ends in its
    // caption, or in one blank when captions are off.
    auto place = [&](const Value& name, const char* caption) {
        std::string n = trim(name.toText());
        if (n.empty())
            return std::string();
        return n + (captions ? caption : " ");
    };
    page.values["vlname"] =
        value("vcode").toInt() ? place(GETVILLAGE(s, value("vcode")), " Village ") : "";
    page.values["poname"] =
        value("pcode").toInt() ? place(GETPANCHAYATH(s, value("pcode")), " Post ") : "";
    page.values["tqname"] =
        value("tcode").toInt() ? place(GETTALUK(s, value("tcode")), " Tq. ") : "";
    // The prefix is that of the group, found by using the account's group code as an `accode`.
    Value pfix = s.year().scalar("SELECT pfix FROM acmast WHERE accode = ?", {value("groupcode")});
    page.values["grppfix"] = trim(pfix.toText());
    return page;
}

}  // namespace vemora::ledger
