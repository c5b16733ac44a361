/*
 * Fills the open Eacmast, Ekacmast and vnominee buffers from stored rows, without writing to the
 * database. Both party copies read their rows through storedParty and hand them to addrepla, which
 * moves the fields named in the field lists; phone and the member link are outside those lists and
 * are set separately. A copy starts only once the acmast row is found, so a failed lookup leaves
 * the buffers untouched.
 */
#include "party/PartyCopy.h"

#include "settings/Settings.h"
#include "types/Text.h"

namespace vemora::party {

namespace {

void copyFields(forms::EditBuffer& into, const schema::Row& from,
                const std::vector<std::string>& fields)
{
    for (const auto& f : fields)
        into.set(f, from.get(f));
}

}  // namespace

std::optional<schema::Row> storedParty(Session& s, const std::string& table, int64_t accode)
{
    const auto* t = schema::Catalogue::instance().table(table);
    // Code 0 and a table the catalogue does not know give no row, without a query.
    if (!t || accode == 0)
        return std::nullopt;
    auto c = s.year().query("SELECT * FROM " + schema::ident(t->name) + " WHERE accode = ?",
                            {accode});
    if (c.empty())
        return std::nullopt;
    return schema::rowOf(c, 0, *t);
}

void addrepla(forms::Workspace& ws, const std::string& which, const schema::Row& source)
{
    // The argument is compared in upper case, so "acmast" works as well as "ACMAST".
    std::string w = db::upper(which);
    if (w == "ACMAST")
        copyFields(ws.buffer("eacmast"), source, acmastCopyFields());
    else if (w == "KACMAST")
        copyFields(ws.buffer("ekacmast"), source, kacmastCopyFields());
}

bool copyChosenParty(forms::Workspace& ws, int64_t chosen)
{
    Session& s = ws.session();
    auto party = storedParty(s, "acmast", chosen);
    if (!party)
        return false;
    auto& e = ws.buffer("eacmast");
    addrepla(ws, "ACMAST", *party);
    if (party->get("supergrp").toInt() == kMembers) {
        e.set("memhead", party->get("groupcode"));
        e.set("mno", party->get("accode"));
    } else {
        e.set("memhead", party->get("memhead"));
        e.set("mno", party->get("mno"));
    }
    // phone is not among acmastCopyFields, so addrepla has not brought it.
    e.set("phone", party->get("phone"));
    // Without a stored twin Ekacmast keeps what it held, and the copy still counts as done.
    if (auto twin = storedParty(s, "kacmast", chosen))
        addrepla(ws, "KACMAST", *twin);
    return true;
}

bool copyFromMember(forms::Workspace& ws)
{
    Session& s = ws.session();
    auto& e = ws.buffer("eacmast");
    int64_t mno = e.get("mno").toInt();
    if (mno <= 0)
        return false;
    bool ownAddress = e.get("expand").toInt() == 1;
    bool named = !rtrim(e.get("name").toText()).empty();
    bool sameMember = false;
    // An account with code 0 has no stored row, so sameMember stays false and the member is copied
    // even with own address ticked. The same holds when 9102 is stored and 9101 has been entered.
    if (auto stored = storedParty(s, "acmast", e.get("accode").toInt()))
        sameMember = stored->get("mno").toInt() == mno;
    if (ownAddress && sameMember && named)
        return false;
    auto member = storedParty(s, "acmast", mno);
    if (!member)
        return false;
    addrepla(ws, "ACMAST", *member);
    e.set("phone", member->get("phone"));
    if (auto twin = storedParty(s, "kacmast", mno))
        addrepla(ws, "KACMAST", *twin);
    return true;
}

bool memberNomineesWanted(Session& s, Master m, int64_t mno, bool blockCopied)
{
    if (mno == 0)
        return false;
    switch (m) {
    case Master::Deposit: return settingOn(s, setting::DepositNominees);
    case Master::Loan: return blockCopied && settingOn(s, setting::LoanNominees);
    case Master::Member: return false;
    }
    return false;
}

int copyMemberNominees(forms::Workspace& ws, int64_t mno)
{
    auto& rows = ws.buffer("vnominee");
    const auto& t = rows.table();
    auto c = ws.year().query("SELECT * FROM " + schema::ident(t.name)
                                 + " WHERE accode = ? ORDER BY name",
                             {mno});
    int appended = 0;
    for (int r = 0; r < c.rowCount(); ++r) {
        schema::Row n = schema::rowOf(c, r, t);
        std::string name = rtrim(n.get("name").toText());
        bool listed = false;
        // The scan takes in rows appended earlier in this loop, so a name stored twice for the
        // member is added once. Names that differ only in trailing blanks count as the same.
        for (int i = 0; i < rows.rowCount() && !listed; ++i)
            listed = rtrim(rows.get(i, "name").toText()) == name;
        if (listed)
            continue;
        int at = rows.appendBlank();
        for (const char* f : {"name", "relationid", "namee", "namek"})
            rows.set(at, f, n.get(f));
        ++appended;
    }
    return appended;
}

}  // namespace vemora::party
