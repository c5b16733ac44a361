/*
 * Edits and checks a salary-deduction demand held in two buffers of a workspace. The constructor
 * opens both there, and the setters and the save check work on them directly, so no second copy
 * needs keeping in step. Within a deduction the head comes before the account, because setAccount
 * looks the typed number up under the row's head and setHead overwrites the account.
 */
#include "paydemand/PayDemandRecord.h"

#include "controls/Lookups.h"
#include "controls/RowSources.h"
#include "forms/Refuse.h"
#include "types/Text.h"

namespace vemora::paydemand {

namespace {

// The query must select the code first and the name second: column 1, trimmed, becomes the text
// shown and column 0 the value.
controls::Choices choices(Session& s, const std::string& sql, const db::Params& params = {})
{
    auto c = s.year().query(sql, params);
    controls::Choices out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({trim(c.at(r, 1).toText()), Value(c.at(r, 0).toInt()), {}});
    return out;
}

}  // namespace

PayDemandRecord::PayDemandRecord(forms::Workspace& ws) : m_ws(ws)
{
    ws.open("epaydmd", "paydmd");
    ws.open("epaydmdet", "paydmdet");
}

forms::ToolbarConfig PayDemandRecord::toolbarConfig()
{
    forms::ToolbarConfig c;
    c.masterAlias = "epaydmd";
    c.keyField = "paydmdid";
    c.children = {{"epaydmdet", false, "mno", "paydmdid"}};
    c.masterOrder = {"paydmdid"};
    return c;
}

controls::Choices PayDemandRecord::memberHeads(Session& s)
{
    return choices(s, "SELECT accode, account FROM acmast WHERE type = 2 AND supergrp = 2 "
                      "ORDER BY account, accode");
}

controls::Choices PayDemandRecord::companies(Session& s)
{
    return choices(s, "SELECT paycmpid, name FROM paycmp ORDER BY name, paycmpid");
}

controls::Choices PayDemandRecord::offices(Session& s, int64_t company)
{
    return choices(s, "SELECT paydspid, name FROM paydisp WHERE paycmpid = ? ORDER BY name",
                   {company});
}

controls::Choices PayDemandRecord::heads(Session& s) { return controls::acmastHeads(s); }

void PayDemandRecord::addStarted()
{
    // Without a current demand row there is nothing to date.
    if (!demand().empty())
        demand().set("dt", session().today());
}

bool PayDemandRecord::setMember(int row, int64_t memberHead, const std::string& typed)
{
    // A member head of 0 skips the lookup. The row is written only once an account is found, so a
    // wrong number leaves the former member in place.
    int64_t mno = memberHead == 0 ? 0 : controls::accountUnderHead(session(), memberHead, typed);
    if (mno == 0)
        return false;
    rows().set(row, "mno", mno);
    rows().set(row, "memhead", memberHead);
    return true;
}

bool PayDemandRecord::keepsAccounts(int64_t accode)
{
    return session()
        .year()
        .scalar("SELECT coalesce(hassubac, 0) FROM acmast WHERE accode = ?", {accode})
        .toBool();
}

void PayDemandRecord::setHead(int row, int64_t accode)
{
    auto& r = rows();
    r.set(row, "accode", accode);
    r.set(row, "achead", accode);
    // A head with sub-accounts resets the account to 0, which drops one chosen under the former
    // head and makes checkBeforeSave refuse until setAccount fills it. A head 9401 without them
    // gets acno 9401.
    r.set(row, "acno", keepsAccounts(accode) ? int64_t(0) : accode);
}

bool PayDemandRecord::setAccount(int row, const std::string& typed)
{
    const int64_t head = rows().get(row, "accode").toInt();
    // Refusing here keeps the account that setHead gave a head without sub-accounts.
    if (head == 0 || !keepsAccounts(head))
        return false;
    int64_t acno = controls::accountUnderHead(session(), head, typed);
    if (acno == 0)
        return false;
    rows().set(row, "acno", acno);
    return true;
}

bool PayDemandRecord::checkBeforeSave(std::string& focus)
{
    forms::Refuse refuse{session(), focus};
    if (demand().get("dt").toDate().isEmpty())
        return refuse("Give the date of the demand.", "dt");
    auto& r = rows();
    int deductions = 0;
    for (int i = 0; i < r.rowCount(); ++i) {
        // A row without a member is passed over whatever else it holds, so a blank row left in the
        // grid does not stop the save.
        if (r.get(i, "mno").toInt() == 0)
            continue;
        ++deductions;
        if (r.get(i, "accode").toInt() == 0)
            return refuse("Give the head of each deduction.", "rows");
        if (r.get(i, "acno").toInt() == 0)
            return refuse("Give the account of each deduction under its head.", "rows");
        if (r.get(i, "dr").toDecimal().sign() <= 0)
            return refuse("The amount demanded should be more than 0.", "rows");
    }
    if (deductions == 0)
        return refuse("A demand needs at least one member's deduction.", "rows");
    return true;
}

}  // namespace vemora::paydemand
