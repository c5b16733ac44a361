/*
 * Edits one tax rate in a single buffer: checkBeforeSave tests the percentage and then the heads
 * it calls for, and mayDelete refuses while an item's vatid points to the rate.
 */
#include "reference/VatRecord.h"

#include "forms/Refuse.h"

namespace vemora::items::reference {

VatRecord::VatRecord(forms::Workspace& ws) : m_ws(ws) { ws.open("evatmast", "vatmast"); }

forms::ToolbarConfig VatRecord::toolbarConfig()
{
    forms::ToolbarConfig c;
    c.masterAlias = "evatmast";
    c.keyField = "id";
    c.masterOrder = {"id"};
    return c;
}

bool VatRecord::checkBeforeSave(std::string& focus)
{
    forms::Refuse refuse{session(), focus};
    auto& r = rate();
    const Decimal tax = r.get("tax").toDecimal();
    if (tax.sign() < 0 || tax > Decimal::fromUnits(100, 0))
        return refuse("The tax percentage should be from 0 to 100.", "tax");
    // A rate of 0 % is done here and may leave its heads empty; one of 5 % goes on to the four
    // heads.
    if (tax.isZero())
        return true;
    const std::pair<const char*, const char*> heads[] = {
        {"svtcode", "Give the tax head of sales."},
        {"srvtcode", "Give the tax head of sales returns."},
        {"pvtcode", "Give the tax head of purchases."},
        {"prvtcode", "Give the tax head of purchase returns."},
    };
    // Stops at the first head left out, so the clerk gets one message at a time, with the focus on
    // that field.
    for (auto [field, message] : heads)
        if (r.get(field).toInt() == 0)
            return refuse(message, field);
    return true;
}

bool VatRecord::mayDelete()
{
    Session& s = session();
    if (s.year().scalar("SELECT count(*) FROM imaster WHERE vatid = ?", {rate().get("id")})
            .toInt()
        == 0)
        return true;
    s.msgbox("Items carry this tax rate; it cannot be deleted.", mb::IconExclamation);
    return false;
}

}  // namespace vemora::items::reference
