/*
 * Holds a loan account and its details as buffers in the screen's workspace and supplies the
 * loan's own rules to the shared account handling. The constructor opens the buffers, start sets
 * the head and reads its settings, and addStarted then fills a new account from that head. counted
 * and detailFilled tell how far a detail is filled, and prepareDetail readies three of them for
 * their dialogs. Schedule work is handed on to the schedules code, with the header's account codes
 * set first.
 */
#include "loanmast/LoanRecord.h"

#include "schedules/ScheduleStore.h"
#include "types/Text.h"

namespace vemora::loans {

namespace {

// What counts as not filled in: null, text or bytes of spaces only, an empty date, and for the
// other kinds a value of zero. A member number of 0 is therefore blank.
bool blank(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return true;
    case Value::Kind::Text: return trim(v.toText()).empty();
    case Value::Kind::Date: return v.toDate().isEmpty();
    case Value::Kind::Bytes: return v.toBytes().data.find_first_not_of(' ') == std::string::npos;
    default: return v.toDecimal().isZero();
    }
}

// The rows of a view whose test holds.
template <class Test>
int countRows(forms::EditBuffer& rows, Test test)
{
    int n = 0;
    for (int r = 0; r < rows.rowCount(); ++r)
        if (test(r))
            ++n;
    return n;
}

}  // namespace

LoanRecord::LoanRecord(forms::Workspace& ws) : AccountRecord(ws, party::Master::Loan)
{
    // The buffers are opened under fixed aliases, which the rest of the class and the dialogs look
    // up. Repayments and flat interest are both over `voucher`, so the alias alone tells them
    // apart.
    const std::pair<const char*, const char*> buffers[] = {
        {"eacmast", "acmast"},        {"eloan", "loan"},
        {"ekacmast", "kacmast"},      {view::Header, "billmast"},
        {view::JointMembers, "addmember"}, {view::Sureties, "surity"},
        {view::Gold, "gldloan"},
        {view::Certificates, "nsc"},  {view::Nominees, "nominee"},
        {view::Land, "lndmast"},      {view::Repayments, "voucher"},
        {view::Limits, "rshdlccl"},   {view::Boats, "boatdet"},
        {view::FlatInterest, "voucher"}, {view::Crops, "cropdet"}};
    for (const auto& [alias, table] : buffers)
        ws.open(alias, table);
    ws.openView(view::Liens, "vcloan");  // with the pledged deposits' names and terms
}

forms::ToolbarConfig LoanRecord::toolbarConfig(const std::string& goldbashe)
{
    forms::ToolbarConfig c;
    c.masterAlias = "eacmast";
    c.keyField = "accode";
    // Each entry gives the alias, whether it is a view, the field that must be filled for a row to
    // count, and a key field where one is named. detailFilled reads this same list, so a change
    // here changes its answers too.
    c.children = {{view::JointMembers, true, "name", ""},
                  {"eloan", false, "", ""},
                  {view::Sureties, true, "name", ""},
                  {"ekacmast", false, "", ""},
                  {view::Gold, true, goldbashe == "K" ? "golde" : "gl_detai", ""},
                  {view::Liens, true, "acno", ""},
                  {view::Certificates, true, "nscno", ""},
                  {view::Nominees, true, "name", ""},
                  {view::Land, true, "sarveno", ""},
                  {view::Header, false, "", "opaccode"},
                  {view::Repayments, true, "dt", "acno"},
                  {view::Limits, true, "sancdt", ""},
                  {view::Boats, true, "name", ""},
                  {view::FlatInterest, true, "dt", "acno"},
                  {view::Crops, true, "cropid", ""}};
    return c;
}

// Must come before addStarted and detailFilled, which use the head and the settings kept here.
void LoanRecord::start(const account::AccountHead& h)
{
    setHead(h);
    m_set = LoanSettings::read(session(), h);
}

// Does nothing when the account has no terms row, so callers need not test for one.
void LoanRecord::setTerm(const char* field, Value v)
{
    if (hasTerms())
        eloan().set(field, std::move(v));
}

// The head's own row in the loan table, found by the head's code; nullopt when it has none.
std::optional<schema::Row> LoanRecord::headTerms()
{
    return schema::readRow(session().year(), eloan().table(), {Value(head().accode)});
}

void LoanRecord::addStarted()
{
    if (!hasRow())
        return;
    auto& e = eacmast();
    e.set("groupcode", head().accode);
    e.set("noid", head().noid);
    e.set("memhead", 0);
    e.set("mno", 0);
    e.set("type", 3);
    e.set("userid", session().userId());  // entered by
    setTerm("sancdt", session().today());
    // A head without terms of its own leaves the fields below as they were; the sanction date
    // above is set either way.
    if (auto own = headTerms()) {
        for (const char* f : {"intrate", "pintrate", "lnterms", "emi"})
            setTerm(f, own->get(f));
        // The rebate rate is carried over only when the head's `rebate` flag is 1, otherwise 0 is
        // entered even if the head holds a rate. The next line does the same with `unused`.
        setTerm("rintrate", own->get("rebate").toInt() == 1 ? own->get("rintrate") : Value(0));
        setTerm("uintrate", own->get("unused").toInt() == 1 ? own->get("uintrate") : Value(0));
        // An interest type of 0 on the head becomes item::Simple.
        int64_t type = own->get("inttype").toInt();
        setTerm("inttype", type != 0 ? type : item::Simple);
    }
    int64_t purpose = session()
                          .year()
                          .scalar("SELECT purposeid FROM acmast WHERE accode = ?",
                                  {head().accode})
                          .toInt();
    if (purpose > 0)
        e.set("purposeid", purpose);
}

// Index of the first surety row that names the borrower, or -1 when there is none. Without a
// member number it stops early, since rows with `mno` 0 would otherwise match.
int LoanRecord::ownSuretyRow()
{
    int64_t borrower = eacmast().get("mno").toInt();
    if (borrower <= 0)
        return -1;
    auto& rows = workspace().buffer(view::Sureties);
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.get(r, "mno").toInt() == borrower)
            return r;
    return -1;
}

int LoanRecord::counted(const std::string& detail)
{
    // The name is compared in lower case, so an alias must be written in lower case to match.
    const std::string d = db::lower(detail);
    if (d == view::Remarks)
        return hasTerms() && !blank(term("remarks")) ? 1 : 0;
    auto& rows = workspace().buffer(d);
    auto filled = [&](const char* field) {
        return countRows(rows, [&](int r) { return !blank(rows.get(r, field)); });
    };
    // A gold row counts when either of its two description fields is filled.
    if (d == view::Gold)
        return countRows(rows, [&](int r) {
            return !blank(rows.get(r, "gl_detai")) || !blank(rows.get(r, "goldk"));
        });
    if (d == view::Sureties) {  // the borrower is no surety of his own loan
        // With borrower 12 and rows for 12, 15 and 0 the count is 1: 12 is the borrower and 0 is
        // blank. Without a borrower number every filled row counts.
        int64_t own = eacmast().get("mno").toInt();
        return countRows(rows, [&](int r) {
            return !blank(rows.get(r, "mno")) && (own <= 0 || rows.get(r, "mno").toInt() != own);
        });
    }
    if (d == view::Liens)
        return filled("acno");
    if (d == view::Certificates)
        return filled("nscno");
    if (d == view::Land)
        return filled("sarveno");
    if (d == view::Repayments || d == view::FlatInterest)
        return filled("dt");
    // A limit needs both its sanction date and its due date; a row with one of them is not
    // counted.
    if (d == view::Limits)
        return countRows(rows, [&](int r) {
            return !blank(rows.get(r, "sancdt")) && !blank(rows.get(r, "duedt"));
        });
    if (d == view::Crops)
        return filled("cropid");
    return filled("name");  // joint members, nominees, boats
}

std::optional<bool> LoanRecord::detailFilled(const std::string& detail)
{
    const std::string d = db::lower(detail);
    if (d == view::Remarks)
        return hasTerms() && !blank(term("remarks"));
    for (const auto& c : toolbarConfig(m_set.goldbashe).children) {
        // Entries that are not views or name no field cannot be judged, so they end in nullopt
        // below, as an unknown name does. That keeps "cannot tell" apart from "empty".
        if (!c.isView || c.alias != d || c.nonblankField.empty())
            continue;
        auto& rows = workspace().buffer(c.alias);
        return countRows(rows, [&](int r) { return !blank(rows.get(r, c.nonblankField)); }) > 0;
    }
    return std::nullopt;
}

// Adds a blank row of the right `memtype` for sureties, boats and crops; any other detail is left
// alone.
void LoanRecord::prepareDetail(const std::string& detail, bool editing)
{
    const std::string d = db::lower(detail);
    int64_t memtype = 0;
    if (d == view::Sureties)
        memtype = 2;
    else if (d == view::Boats)
        memtype = 31;
    else if (d == view::Crops)
        memtype = 1;
    else
        return;
    auto& b = rows(d.c_str());
    // Crop rows are exempt because their own `memtype` is 1 and they would all be removed. The
    // loop runs from the end so that a removal does not shift the rows still to be tested.
    if (editing && d != view::Crops)
        for (int r = b.rowCount() - 1; r >= 0; --r)
            if (b.get(r, "memtype").toInt() == 1)
                b.removeRow(r);
    int r = b.appendBlank();
    b.set(r, "memtype", memtype);
}

void LoanRecord::stampSchedules()
{
    if (hasRow())
        schedules::stampSchedules(workspace());
}

bool LoanRecord::requery(const forms::ChildSpec& child, forms::EditBuffer& b, const Value& key)
{
    return schedules::requerySchedule(workspace(), child, b, key);
}

void LoanRecord::settleSchedules(db::Connection& conn)
{
    auto& header = rows(view::Header);
    // The header must carry the account code before the schedules are settled. With an empty
    // header this step is skipped and the schedules are still settled.
    if (!header.empty())  // a new account has its code now
        for (const char* f : {"accode", "opaccode"})
            header.set(0, f, eacmast().get("accode"));
    schedules::settleSchedules(conn, workspace());
}

// A closed account is one whose `cllp` is not zero; with no row loaded the answer is false.
bool LoanRecord::closed()
{
    return hasRow() && eacmast().get("cllp").toInt() != 0;
}

std::string LoanRecord::deleteRefusal()
{
    auto& header = rows(view::Header);
    // Passes on the `lp` of the loan's header entry, or 0 when there is no header row.
    return linesRefusal("loan", header.empty() ? 0 : header.get(0, "lp").toInt());
}

}  // namespace vemora::loans
