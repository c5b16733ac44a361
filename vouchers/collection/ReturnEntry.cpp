/*
 * Takes a return through the toolbar's phases and turns it into `cctrack` rows. A blank date or
 * reason is refused before the save; within the save's transaction `insave` builds the rows of a
 * new return from the kinds of its chain, or carries a changed date and reason to those of an
 * edited one. The toolbar must be attached before the other methods run, since `m_bar` is null
 * until then.
 */
#include "collection/ReturnEntry.h"

#include "types/Text.h"
#include "voucher/VoucherForm.h"


namespace vemora::vouchers {

const char* const kReturnDateBlank = "Error ! Date Should Not  be blank";
const char* const kReturnReasonBlank = "Error  ! Return Reason should not be blank ";

ReturnEntry::ReturnEntry(forms::Workspace& ws, const ActionIds& ids)
    : CCMASTID(ids.mast), CCBASEID(ids.base), CCPARNTID(ids.parent), m_ws(ws)
{
    ws.open("eccreturn", "ccreturn");
    ws.open("ccreturnrows", "cctrack");
    config.masterAlias = "eccreturn";
    config.keyField = "returnid";
    config.source = kReturnSource;
    config.masterOrder = {"dt", "returnid"};
    config.children = {{"ccreturnrows", true, "", "returnid"}};
}

void ReturnEntry::Init(int64_t returnid)
{
    m_bar->Init();
    if (returnid != 0)
        m_bar->seek(Value(returnid));
}

bool ReturnEntry::clickDelete()
{
    Session& s = m_ws.session();
    if (m_bar->editmode() || eccreturn().empty())
        return false;
    if (!s.isManager() && !s.mayDelete()) {
        s.msgbox(kNoDeletePermission, 0, kDeleteTitle);
        return false;
    }
    return m_bar->clickDelete();
}

void ReturnEntry::addorsave(const std::string& phase)
{
    Session& s = m_ws.session();
    auto& r = eccreturn();
    if (phase == "ADDORSAVEBEFORE") {
        if (!m_bar->editmode())
            return;
        if (r.get("dt").toDate().isEmpty()) {
            s.msgbox(kReturnDateBlank, 0, "message...");
            m_bar->mdodefaultok = false;
            focusField("dt");
            return;
        }
        // Trimmed first, so a reason made only of spaces counts as blank.
        if (trim(r.get("reason").toText()).empty()) {
            s.msgbox(kReturnReasonBlank, 0, "Message...");
            m_bar->mdodefaultok = false;
            focusField("reason");
        }
        return;
    }
    if (phase == "ADDORSAVEAFTER" && m_bar->addmode()) {
        r.set("dt", s.today());
        r.set("ccmastid", CCMASTID);
    }
}

// `dt` and `slno` stay unset here: `dateActionRows` gives them to the new rows once the whole
// chain is appended.
void ReturnEntry::fillcctrack(const ActionStep& step)
{
    auto& r = eccreturn();
    auto& out = rows();
    int row = out.appendBlank();
    out.set(row, "ccmastid", step.ccmastid);
    out.set(row, "ccbaseid", CCBASEID);
    out.set(row, "ccparnid", CCPARNTID);
    out.set(row, "lp", 0);
    out.set(row, "actionid", step.actionid);
    out.set(row, "ccin", step.ccin);
    out.set(row, "ccout", step.ccout);
    out.set(row, "returnid", r.get("returnid"));
    out.set(row, "retreasn", r.get("reason"));
}

void ReturnEntry::postreturndetail(db::Connection& conn)
{
    ActionIds ids{CCMASTID, CCBASEID, CCPARNTID};
    auto steps = returnSteps(chainKinds(conn, CCBASEID), ids);
    if (steps.empty())
        throw std::runtime_error(
            "There is no instrument to return: choose it on the collection screen and press "
            "Find first.");
    std::vector<int64_t> touched;
    for (const auto& st : steps)
        touched.push_back(st.ccmastid);
    const Date dt = eccreturn().get("dt").toDate();
    // Checked before any row is appended, so a refusal leaves the buffer as it was. The
    // instruments go in twice: as new rows they must still be pending, as dated rows they must not
    // precede the entry.
    requireActionable(conn, touched, touched, dt);
    for (const auto& st : steps)
        fillcctrack(st);
    dateActionRows(conn, rows(), dt);
}

void ReturnEntry::insave(db::Connection& conn)
{
    auto& r = eccreturn();
    if (m_bar->addmode()) {
        r.set("ccmastid", CCMASTID);
        postreturndetail(conn);
        return;
    }
    // an edited return: its rows follow its date and reason
    auto& out = rows();
    const Date dt = r.get("dt").toDate();
    std::vector<int64_t> moved;
    for (int row = 0; row < out.rowCount(); ++row) {
        out.set(row, "retreasn", r.get("reason"));
        if (out.get(row, "dt").toDate() != dt)
            moved.push_back(out.get(row, "ccmastid").toInt());
    }
    // No instrument is passed as fresh: this return has itself ended their pending state, so that
    // test would refuse the edit. With an entry of 01/06, moving the return from 15/06 to 20/05 is
    // refused, while a new reason alone leaves `moved` empty.
    requireActionable(conn, {}, moved, dt);
    dateActionRows(conn, out, dt);
}

void ReturnEntry::saveFailed()
{
    auto& out = rows();
    // Unsaved rows are dropped, or the next try would append the chain a second time. Counting
    // down keeps a removal from shifting rows still to be visited.
    for (int row = out.rowCount() - 1; row >= 0; --row)
        if (out.isNew(row))
            out.removeRow(row);
}

void ReturnEntry::focusField(const std::string& field)
{
    if (onFocus)
        onFocus(field);
}

}  // namespace vemora::vouchers
