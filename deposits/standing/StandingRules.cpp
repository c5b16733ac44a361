/*
 * Maps the two registers of standing instructions onto one set of rules. Each register has a
 * constant Layout that says which edit copy and field hold a value, and the toolbar set-up, the
 * defaults and the save checks go through it instead of naming columns. The buffers must be open
 * before defaults, checks or header completion run, since these work on the workspace's edit
 * copies. The remaining functions query the year database for the account label and the list of
 * heads.
 */
#include "deposits/standing/StandingRules.h"

#include "settings/Settings.h"
#include "types/Text.h"
#include "voucher/VoucherOrder.h"

namespace vemora::standing {

namespace {

// The values are positional and must follow the member order of Layout. The text sits in a second
// edit copy, enar, and several values use billmast columns whose names do not tell their use, such
// as roundof for the count and noid for the unit.
const Layout kOld{"standinst", "ebillmast", "billmast", "lp",
                  {"ebillmast", "achead"}, {"ebillmast", "acno"}, {"enar", "naration"},
                  {"ebillmast", "fromdt"}, {"ebillmast", "todt"}, {"ebillmast", "roundof"},
                  {"ebillmast", "noid"}, {"ebillmast", "od"}, {"ebillmast", "objid"}};
const Layout kNew{"standinsnew", "estdinst", "stdinst", "stdid",
                  {"estdinst", "achead"}, {"estdinst", "acno"}, {"estdinst", "description"},
                  {"estdinst", "fromdt"}, {"estdinst", "todt"}, {"estdinst", "intno"},
                  {"estdinst", "intmonth"}, {"estdinst", "pause"}, {"estdinst", "endofmth"}};

const Value& valueAt(forms::Workspace& ws, const Place& p)
{
    return ws.buffer(p.alias).get(p.field);
}

// Null counts as 0, so the checks below refuse an unset code and a zero code alike.
int64_t number(const Value& v)
{
    return v.isNull() ? 0 : v.toInt();
}

}  // namespace

std::optional<std::string> openRefusal(Session& s, Register r)
{
    // A value other than 0 and 1, say 2, refuses neither register, while chosenRegister() then
    // picks the newer one.
    const Decimal v = settingNumber(s, kRegisterSetting);
    if (r == Register::Old && v == Decimal(1))
        return std::string(kRunNew);
    if (r == Register::New && v.isZero())
        return std::string(kRunOld);
    return std::nullopt;
}

Register chosenRegister(Session& s)
{
    return settingNumber(s, kRegisterSetting).isZero() ? Register::Old : Register::New;
}

const Layout& layoutOf(Register r)
{
    return r == Register::Old ? kOld : kNew;
}

forms::ToolbarConfig toolbarConfig(Register r)
{
    const Layout& l = layoutOf(r);
    forms::ToolbarConfig c;
    c.masterAlias = l.master;
    c.keyField = l.key;
    c.source = kSource;
    c.masterTerms = {{"source", Value(kSource)}};
    c.masterOrder = {l.key};
    // Only the older register keeps its text in a separate row; the newer one has it in the master
    // row and needs no child.
    if (r == Register::Old)
        c.children = {{"enar", false, "naration", "lp"}};
    return c;
}

void openBuffers(forms::Workspace& ws, Register r)
{
    const Layout& l = layoutOf(r);
    ws.open(l.master, l.table);
    if (r == Register::Old)
        ws.open("enar", "nar");
}

std::optional<Refusal> checkSave(forms::Workspace& ws, Register r)
{
    const Layout& l = layoutOf(r);
    if (number(valueAt(ws, l.achead)) == 0)
        return Refusal{kNoHead, l.achead.field};
    if (number(valueAt(ws, l.acno)) == 0)
        return Refusal{kNoAccount, l.acno.field};
    const Value& text = valueAt(ws, l.text);
    // A text of blanks only is refused like an empty one.
    if (text.isNull() || trim(text.toText()).empty())
        return Refusal{kNoText, l.text.field};
    const Value& count = valueAt(ws, l.count);
    // The count may be fractional but not below one: 0.5 is refused, 1 passes.
    if (count.isNull() || count.toDecimal() < Decimal(1))
        return Refusal{kNoCount, l.count.field};
    const int64_t unit = number(valueAt(ws, l.unit));
    if (unit != kYear && unit != kMonth && unit != kDay)
        return Refusal{kNoUnit, l.unit.field};
    const Value& from = valueAt(ws, l.fromdt);
    if (from.isNull() || from.toDate().isEmpty())
        return Refusal{kNoStart, l.fromdt.field};
    const Value& to = valueAt(ws, l.todt);
    // The end date is optional, and an end on the starting day passes. The start was checked just
    // above, so the comparison has a real date to work with.
    if (!to.isNull() && !to.toDate().isEmpty() && to.toDate() < from.toDate())
        return Refusal{kEndBeforeStart, l.todt.field};
    return std::nullopt;
}

void newDefaults(forms::Workspace& ws, Register r)
{
    const Layout& l = layoutOf(r);
    // These values already satisfy the count and unit checks of checkSave().
    ws.buffer(l.unit.alias).set(l.unit.field, Value(kMonth));
    ws.buffer(l.count.alias).set(l.count.field, Value(int64_t(1)));
    ws.buffer(l.master).set("source", Value(kSource));
}

void completeHeader(forms::Workspace& ws, Register r, db::Connection& conn, bool adding)
{
    // An edited header keeps the aclp it has; only a new one draws the next number for its date.
    if (r != Register::Old || !adding)
        return;
    auto& h = ws.buffer(layoutOf(r).master);
    h.set("aclp", Value(vouchers::nextAclp(conn, h.get("dt").toDate())));
}

std::string accountLabel(Session& s, int64_t account)
{
    db::Cursor c = s.year().query(
        "SELECT name, pname, add1, add2 FROM acmast WHERE accode = ?", {Value(account)});
    // Account 0 gets the placeholder whatever the query returned. A row that exists but has four
    // blank fields gives an empty text instead.
    if (account == 0 || c.empty())
        return kNameAndAddress;
    std::string out;
    for (const char* f : {"name", "pname", "add1", "add2"}) {
        std::string part = trim(c.at(0, f).toText());
        if (part.empty())
            continue;
        out += (out.empty() ? "" : " ") + part;
    }
    return out;
}

std::vector<Head> instructionHeads(Session& s)
{
    // The code is the second sort key, so heads of the same name keep a fixed order.
    db::Cursor c = s.year().query(
        "SELECT accode, account FROM acmast WHERE type = 2 AND supergrp IN "
        "(50, 101, 522, 1702, 777, 351, 514) ORDER BY account, accode");
    std::vector<Head> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({c.at(r, 0).toInt(), trim(c.at(r, 1).toText())});
    return out;
}

}  // namespace vemora::standing
