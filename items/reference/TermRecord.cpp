/*
 * Keeps a bill type and its default terms in two edit buffers and holds the rules for changing
 * them. toolbarConfig picks the records that the toolbar moves through, billKinds and termHeads
 * supply the choices, and setHead writes a chosen head into a term. addStarted marks a new bill
 * type so that the toolbar's query finds it again, and checkBeforeSave judges both buffers before
 * a save.
 */
#include "reference/TermRecord.h"

#include "bill/BillKinds.h"
#include "forms/Refuse.h"
#include "types/Text.h"

namespace vemora::items::reference {

TermRecord::TermRecord(forms::Workspace& ws) : m_ws(ws)
{
    ws.open("eskmast", "skmast");
    ws.open("eskterm", "skterm");
}

forms::ToolbarConfig TermRecord::toolbarConfig()
{
    forms::ToolbarConfig c;
    c.masterAlias = "eskmast";
    c.keyField = "skid";
    c.children = {{"eskterm", false, "accode", "skid"}};
    // The query keeps the toolbar to rows of type 2 under the listed kinds, ordered by kind and
    // then by id. A kind added to billKinds must be in this list too, or its bill types could be
    // made but not reached.
    c.masterKeys = [](db::Connection& conn) {
        auto r = conn.query("SELECT skid FROM skmast WHERE type = 2 AND mastergrp IN "
                            "(3, 4, 123, 124, 125, 126, 50) ORDER BY mastergrp, skid");
        std::vector<Value> keys;
        for (int i = 0; i < r.rowCount(); ++i)
            keys.push_back(r.at(i, 0));
        return keys;
    };
    return c;
}

controls::Choices TermRecord::billKinds()
{
    controls::Choices out;
    for (int64_t kind : {kSale, kPurchase, kSalesReturn, kPurchaseReturn, kTransferOut,
                         kTransferIn, kStockJournal})
        out.push_back({billKind(kind).caption, Value(kind), {}});
    return out;
}

void TermRecord::addStarted()
{
    // With no record in the buffer there is nothing to mark.
    if (!billType().empty())
        billType().set("type", int64_t(2));
}

controls::Choices TermRecord::termHeads(Session& s)
{
    // The coalesce makes an unset flag count as 0, so a head with null in either column is still
    // offered.
    auto c = s.year().query("SELECT account, accode FROM acmast WHERE type = 2 AND "
                            "coalesce(hassubac, 0) = 0 AND coalesce(linksub, 0) = 0 "
                            "ORDER BY account, accode");
    controls::Choices out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({trim(c.at(r, 0).toText()), Value(c.at(r, 1).toInt()), {}});
    return out;
}

// Copies the head's name into the term beside its code, so the two must change together. The row
// must exist; the screen's callback tests that before the call.
void TermRecord::setHead(int row, int64_t accode)
{
    auto& t = terms();
    t.set(row, "accode", accode);
    t.set(row, "account",
          trim(session()
                   .year()
                   .scalar("SELECT account FROM acmast WHERE accode = ?", {accode})
                   .toText()));
}

bool TermRecord::checkBeforeSave(std::string& focus)
{
    forms::Refuse refuse{session(), focus};
    if (trim(billType().get("name").toText()).empty())
        return refuse("Give the bill type's name.", "name");
    if (billType().get("mastergrp").toInt() == 0)
        return refuse("Choose the kind of bill.", "mastergrp");
    auto& t = terms();
    for (int i = 0; i < t.rowCount(); ++i) {
        // A row without a head is an unfilled grid row and passes, whatever else it holds.
        if (t.get(i, "accode").toInt() == 0)
            continue;
        const Decimal pc = t.get(i, "percent").toDecimal();
        // Both ends are allowed: 0 and 100 pass, 100.5 and -1 do not.
        if (pc.sign() < 0 || pc > Decimal::fromUnits(100, 0))
            return refuse("A term's percentage should be from 0 to 100.", "terms");
        const std::string on = trim(t.get(i, "typeofterm").toText());
        // Only the capital letters match, so "i" is refused; spaces alone count as blank.
        if (!on.empty() && on != "I" && on != "S")
            return refuse("A term's percentage applies to I (the items), S (the term above) or, "
                          "left blank, the subtotal.",
                          "terms");
    }
    return true;
}

}  // namespace vemora::items::reference
