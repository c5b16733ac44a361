/*
 * Applies the deposit master's rules to the edit buffers of one account. The constructor opens the
 * buffers under the aliases that toolbarConfig and the accessors use, and start must run before
 * anything that depends on the head, its settings or the layout. addStarted, editStarted and
 * saveEnded each follow a step of the toolbar; lastintrate carries the rate from a save to the
 * next new account. Methods that need an account or terms row test for it first and otherwise do
 * nothing or return a neutral result.
 */
#include "deposits/DepositRecord.h"

#include "deposits/DepositKinds.h"
#include "deposits/Renewals.h"
#include "lien/Lien.h"
#include "settings/Counters.h"
#include "settings/Settings.h"

namespace vemora::deposits {

const char* const kValueBelowAmount = " Maturity value should not be lesser than Initial amt ";

namespace {

// Null, text or bytes of spaces only, an empty date and a zero number all count as blank.
bool blank(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return true;
    case Value::Kind::Text: return v.toText().find_first_not_of(' ') == std::string::npos;
    case Value::Kind::Date: return v.toDate().isEmpty();
    case Value::Kind::Bytes: return v.toBytes().data.find_first_not_of(' ') == std::string::npos;
    default: return v.toDecimal().isZero();
    }
}

}  // namespace

DepositRecord::DepositRecord(forms::Workspace& ws) : AccountRecord(ws, party::Master::Deposit)
{
    ws.open("eacmast", "acmast");
    ws.open("eparntadd", "parntadd");
    ws.open("edeposit", "deposit");
    ws.open("ekacmast", "kacmast");
    ws.open("vaddmember", "addmember");
    ws.open("vnominee", "nominee");
    ws.open("vdrenewal", "drenewal");
    ws.open("vintshdl", "intshdl");
}

forms::ToolbarConfig DepositRecord::toolbarConfig()
{
    forms::ToolbarConfig c;
    c.masterAlias = "eacmast";
    c.keyField = "accode";
    // The fields name, renewaldt and dt are the ones detailFilled tests to see whether a view
    // holds anything.
    c.children = {{"vaddmember", true, "name", ""}, {"vnominee", true, "name", ""},
                  {"eparntadd", false, "", ""},     {"edeposit", false, "", ""},
                  {"ekacmast", false, "", ""},      {"vdrenewal", true, "renewaldt", "", "id"},
                  {"vintshdl", true, "dt", ""}};
    return c;
}

void DepositRecord::start(const account::AccountHead& h)
{
    setHead(h);
    m_set = DepositSettings::read(session(), h.accode, h.mastergrp);
    // Needs m_set, so the settings are read first.
    m_layout = termsLayout(h.mastergrp, h.supergrp, m_set);
    // A rate saved under the previous head must not be offered under this one.
    lastintrate = Decimal();
    fldsprvsr = false;
}

void DepositRecord::setTerm(const char* field, Value v)
{
    // Without a terms row the value is dropped silently, so callers need no test of their own.
    if (hasTerms())
        edeposit().set(field, std::move(v));
}

std::optional<schema::Row> DepositRecord::headTerms()
{
    // The head's defaults lie in the same deposit table, under the head's own accode.
    return schema::readRow(session().year(), edeposit().table(), {Value(head().accode)});
}

std::optional<bool> DepositRecord::detailFilled(const std::string& view)
{
    for (const auto& c : toolbarConfig().children) {
        // The view name matches in any case. Children that are not views or have no counting field
        // are passed over, so asking for "edeposit" gives nullopt, not false.
        if (!c.isView || db::lower(c.alias) != db::lower(view) || c.nonblankField.empty())
            continue;
        auto& rows = workspace().buffer(c.alias);
        for (int r = 0; r < rows.rowCount(); ++r)
            if (!blank(rows.get(r, c.nonblankField)))
                return true;
        return false;
    }
    return std::nullopt;
}

bool DepositRecord::closed()
{
    return hasRow() && eacmast().get("cllp").toInt() != 0;
}

bool DepositRecord::scheduleMayOpen(bool edit)
{
    if (!hasTerms())
        return false;
    // Checked first, so a refused certificate does not use up a schedule number. Equal amounts
    // pass.
    if (kind() == kind::CashCertificate
        && term("intlamt").toDecimal() > term("matval").toDecimal()) {
        session().msgbox(std::string(kValueBelowAmount) + "\n"
                         + " Please enter valid maturity value or initial amt then retry ");
        return false;
    }
    if (!edit)
        return true;
    if (term("isdltranid").toInt() == 0) {
        // Drawn only while the deposit has no number; if none can be had, the dialog stays closed.
        auto id = takeScheduleId(session());
        if (!id)
            return false;
        setTerm("isdltranid", *id);
    }
    int64_t id = term("isdltranid").toInt();
    auto& rows = vintshdl();
    // Rows that already carry a number keep it.
    for (int i = 0; i < rows.rowCount(); ++i)
        if (rows.get(i, "isdltranid").toInt() == 0)
            rows.set(i, "isdltranid", id);
    return true;
}

int64_t DepositRecord::certificateFormat()
{
    // 0 means not known yet, so a format entered in the settings later is picked up at the next
    // call; any other number is kept.
    if (m_set.fdcertificateformat == 0)
        m_set.fdcertificateformat =
            settingNumber(session(), setting::CertificateFormat).wholePart();
    return m_set.fdcertificateformat;
}

int64_t DepositRecord::lien()
{
    if (!hasRow())
        return 0;
    auto loans = lien::leanedLoans(session(), eacmast().get("accode").toInt());
    return loans.empty() ? 0 : loans.front().loan;
}

void DepositRecord::addStarted(int64_t collector)
{
    if (!hasRow())
        return;
    auto& e = eacmast();
    e.set("groupcode", head().accode);
    e.set("type", 3);
    e.set("noid", head().noid);
    e.set("operate", item::OperatedDefault);
    e.set("userid", session().userId());  // entered by
    setTerm("acopndt", session().today());
    setTerm("openedby", item::OpenedByDefault);
    setTerm("sbtype", item::OrdinaryAccount);
    if (m_layout.collector)
        setTerm("pigclid", collector);
    // The last rate fills in only when it is positive and the new account has none, so a rate
    // already in the row stays.
    if (lastintrate.sign() > 0 && term("intrate").toDecimal().isZero())
        setTerm("intrate", lastintrate);
    if (kind() == kind::Permanent)
        setTerm("pfd", 1);
    // Copies the interest interval and the other schedule fields from the head; without a head row
    // they stay as they are.
    if (auto own = headTerms())
        for (const char* f : {"intprdyy", "intprdmm", "intprddd", "intdecimal", "prdtype",
                              "inttype", "int2pr"})
            setTerm(f, own->get(f));
}

bool DepositRecord::editStarted()
{
    if (!hasRow() || !hasTerms())
        return false;
    auto& e = eacmast();
    Date due = term("duedt").toDate();
    // A birth date already present wins, and the due date then stays where it is.
    if (!e.get("dob").toDate().isEmpty() || due.isEmpty())
        return false;
    e.set("dob", due);
    // Emptied once moved, so the next Edit finds nothing to move.
    setTerm("duedt", Date());
    return true;
}

void DepositRecord::saveEnded()
{
    // A saved rate of 0 is kept too, and addStarted then offers nothing.
    if (hasTerms())
        lastintrate = term("intrate").toDecimal();
}

std::string DepositRecord::deleteRefusal()
{
    return linesRefusal("deposit");
}

}  // namespace vemora::deposits
