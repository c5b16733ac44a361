/*
 * Carries a member's edited name and address into his linked accounts and serves the print, find,
 * ledger and photo actions of the member screen. The address update has two steps: addressupdate
 * fills edit copies in the workspace, and writeAddressUpdate saves them on the caller's
 * connection, so nothing reaches the database before the save. The member sheet is gathered by
 * memberSheet from stored rows, so unsaved edits do not show on it, and printMemberSheet turns it
 * into a report. The other actions pass their arguments on to a finder, a registered screen or the
 * photo sheet.
 */
#include "actions/MemberActions.h"

#include "finders/MastFind.h"
#include "photos/PhotoSheet.h"
#include "report/SendPrn.h"
#include "schema/Record.h"
#include "settings/Settings.h"

namespace vemora::actions {

namespace {

// Only the fields named here and in the Kannada list are copied; others, such as bmrno and
// caccode, keep the linked account's own value.
const char* const kEnglishFields[] = {
    "name",  "salutid", "pname",      "prelation", "phone",   "mobile",   "email",
    "add",   "add1",    "add2",       "add3",      "add4",    "add5",     "houseno",
    "sex",   "dob",     "ocuptionid", "age",       "mcastid", "mcastname", "mgroupid",
    "mgroupname", "vcode", "pcode",   "tcode"};
const char* const kKannadaFields[] = {
    "name",  "kname", "pname", "kpname", "houseno", "khouseno", "add",  "kadd",  "add1",
    "kadd1", "kadd2", "kadd3", "kadd4",  "add5",    "kadd5",    "vcode", "pcode", "tcode"};

const schema::Table& declared(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

// Gives an empty buffer under the alias, opening it on first use. Rows left from an earlier update
// would otherwise be saved again with old values.
forms::EditBuffer& reopened(forms::Workspace& ws, const char* alias, const char* table)
{
    forms::EditBuffer& b = ws.has(alias) ? ws.buffer(alias) : ws.open(alias, table);
    b.clear();
    return b;
}

}  // namespace

std::vector<int64_t> linkedAccounts(Session& s, int64_t member)
{
    std::vector<int64_t> out;
    // An mno of 0 means no member, so the query would return accounts that are linked to nobody.
    if (member == 0)
        return out;
    auto c = s.year().query("SELECT accode FROM acmast WHERE mno = ? AND expand = 0 "
                            "AND mastergrp <> 31 AND accode <> ? ORDER BY accode",
                            {member, member});
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(c.at(r, 0).toInt());
    return out;
}

int addressupdate(forms::Workspace& ws)
{
    Session& s = ws.session();
    forms::EditBuffer& e = ws.buffer("eacmast");
    forms::EditBuffer& links = reopened(ws, "linkacmast", "acmast");
    forms::EditBuffer& twins = reopened(ws, "linkkacmast", "kacmast");
    int updated = 0;
    for (int64_t code : linkedAccounts(s, e.get("accode").toInt())) {
        // A code whose row can't be read is skipped and not counted.
        if (auto row = schema::readRow(s.year(), declared("acmast"), {code})) {
            links.addStored(*row);
            // rowCount() - 1 is the row just added, so the values go into this account only.
            for (const char* f : kEnglishFields)
                links.set(links.rowCount() - 1, f, e.get(f));
            ++updated;
        }
        // Without a loaded Kannada row there is nothing to copy, and the stored twins stay as they
        // are.
        if (!ws.has("ekacmast") || ws.buffer("ekacmast").empty())
            continue;
        // A missing twin is not created, and the account still counts as updated through its
        // acmast row.
        if (auto twin = schema::readRow(s.year(), declared("kacmast"), {code})) {
            twins.addStored(*twin);
            for (const char* f : kKannadaFields)
                twins.set(twins.rowCount() - 1, f, ws.buffer("ekacmast").get(f));
        }
    }
    return updated;
}

void writeAddressUpdate(forms::Workspace& ws, db::Connection& conn)
{
    // Either alias may be absent when no update ran before the save. Clearing after the save keeps
    // a later call from writing the same rows again.
    for (const char* alias : {"linkacmast", "linkkacmast"})
        if (ws.has(alias)) {
            ws.buffer(alias).save(conn);
            ws.buffer(alias).clear();
        }
}

MemberSheet memberSheet(Session& s, int64_t member)
{
    MemberSheet out;
    // The plain join on kacmast drops a member without a twin, while the left join keeps one
    // without an occupation.
    out.sharemastrepo = s.year().query(
        "SELECT a.accode, a.houseno, a.\"add\", a.add1, a.add2, a.add3, a.add4, a.add5, a.name, "
        "a.memhead, a.mno, a.bmrno, a.account, k.kname, a.prelation, a.pname, k.kpname, a.age, "
        "a.ocuptionid, a.phone, a.mobile, "
        "coalesce(o.name, '') AS ocuption, o.kname AS ocuptionk "
        "FROM acmast a JOIN kacmast k ON k.accode = a.accode "
        "LEFT JOIN allmast o ON o.id = a.ocuptionid AND a.ocuptionid <> 0 WHERE a.accode = ?",
        {member});
    schema::Table types;
    for (const auto& f : declared("acmast").fields)
        types.fields.push_back(f);
    types.fields.push_back(*declared("kacmast").field("kname"));
    types.fields.push_back(*declared("kacmast").field("kpname"));
    // ocuptionk is a name made by the query and belongs to neither table, so its type is given
    // here.
    types.fields.push_back({"ocuptionk", schema::Type::K, 50, 0});
    out.sharemastrepo = schema::typed(std::move(out.sharemastrepo), types);

    out.NomineeName = db::Cursor({"name", "relation"});
    auto n = s.year().query("SELECT n.name, coalesce(r.name, '') FROM nominee n "
                            "LEFT JOIN allmast r ON r.id = n.relationid AND n.relationid <> 0 "
                            "WHERE n.accode = ?",
                            {member});
    for (int r = 0; r < n.rowCount(); ++r)
        out.NomineeName.append({n.at(r, 0).toText(), n.at(r, 1).toText()});
    // The sheet then still has a first nominee, with empty texts.
    if (out.NomineeName.empty())
        out.NomineeName.append({std::string(), std::string()});
    return out;
}

bool printMemberSheet(Session& s, int64_t member, int64_t mastergrp)
{
    if ((mastergrp != 3 && mastergrp != 4) || settingNumber(s, kMemberSheetSetting).isZero())
        return false;
    MemberSheet sheet = memberSheet(s, member);
    report::ReportVariables vars;
    for (int r = 0; r < sheet.NomineeName.rowCount(); ++r) {
        // Numbered from 1: the first nominee gives "nomineename1" and "nomineerelation1".
        vars["nomineename" + std::to_string(r + 1)] = sheet.NomineeName.at(r, "name");
        vars["nomineerelation" + std::to_string(r + 1)] = sheet.NomineeName.at(r, "relation");
    }
    s.setGlobal("towhere", Value(2));
    report::SENDPRN(s, sheet.sharemastrepo, "sharemastrepo", std::nullopt, vars);
    return true;
}

int64_t findMember(Session& s, int64_t head, QWidget* parent)
{
    return finders::mastfind(s, head, finders::kMembers, parent);
}

bool openLedger(Session& s, const ui::ScreenRegistry& screens, QWidget* parent, int64_t head,
                int64_t member, bool adding)
{
    if (adding)
        return false;
    QWidget* w = screens.open("subledger", s, parent, {Value(head), Value(member)});
    if (!w)
        return false;
    // No pointer is kept after this function returns, so the window has to free itself when
    // closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return true;
}

void photoSheet(Session& s, int64_t member) { photos::photo(s, member); }

}  // namespace vemora::actions
