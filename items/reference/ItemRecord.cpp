/*
 * Holds the rules for saving and deleting an item, on two edit buffers that the constructor opens
 * in the workspace. A save meets them in two steps: checkBeforeSave judges what was typed from the
 * buffers alone, then insave compares it with the stored items and numbers the new rates. The
 * first step refuses with a message and a field for the focus, the second throws. Deleting asks
 * mayDelete, which looks for bill lines of the item.
 */
#include "reference/ItemRecord.h"

#include "bill/BillKinds.h"
#include "db/Cursor.h"
#include "controls/RowSources.h"
#include "forms/Refuse.h"
#include "types/Text.h"

#include <set>
#include <stdexcept>

namespace vemora::items::reference {

namespace {

// Text of spaces alone counts as blank too.
bool blank(const Value& v) { return trim(v.toText()).empty(); }

}  // namespace

ItemRecord::ItemRecord(forms::Workspace& ws) : m_ws(ws)
{
    ws.open("eimaster", "imaster");
    ws.open("eratetran", "ratetran");
}

forms::ToolbarConfig ItemRecord::toolbarConfig()
{
    forms::ToolbarConfig c;
    c.masterAlias = "eimaster";
    c.keyField = "itcode";
    c.children = {{"eratetran", false, "bltype", "itcode"}};
    c.masterOrder = {"citcode", "itcode"};
    return c;
}

bool ItemRecord::checkBeforeSave(std::string& focus)
{
    forms::Refuse refuse{session(), focus};
    auto& it = item();
    if (blank(it.get("citcode")))
        return refuse("Give the item's code.", "citcode");
    if (blank(it.get("itname")))
        return refuse("Give the item's name.", "itname");
    auto& r = rates();
    std::set<std::pair<int64_t, std::string>> seen;
    for (int i = 0; i < r.rowCount(); ++i) {
        // A row without a bill type is an unfilled grid row: it is passed over here and gets no id
        // in insave.
        if (r.get(i, "bltype").toInt() == 0)
            continue;
        if (r.get(i, "dt").toDate().isEmpty())
            return refuse("Give the date from which each rate applies.", "rates");
        if (r.get(i, "rate").toDecimal().sign() <= 0)
            return refuse("A rate should be more than 0.", "rates");
        // The insert fails when the pair of type and date is already there: type 9201 from 1 April
        // twice is refused, while 9201 from 1 May passes. The rate itself plays no part.
        if (!seen.insert({r.get(i, "bltype").toInt(), r.get(i, "dt").toText()}).second)
            return refuse("Two rates of one bill type from the same date: keep one.", "rates");
    }
    return true;
}

void ItemRecord::insave(db::Connection& conn)
{
    auto& it = item();
    // Locked before the codes are read, so that two saves taking this lock cannot both find the
    // same code free.
    conn.lockSubject("imaster", 0);
    const std::string code = trim(it.get("citcode").toText());
    // The item's own row is left out, so that an edited item may keep its code.
    auto same = conn.query("SELECT itcode, citcode FROM imaster WHERE itcode <> ?",
                           {it.get("itcode")});
    // Compared trimmed and in capitals: "rice" clashes with a stored "RICE".
    for (int i = 0; i < same.rowCount(); ++i)
        if (db::upper(trim(same.at(i, 1).toText())) == db::upper(code))
            throw std::runtime_error("The item code " + code + " is given to another item.");
    it.set("citcode", code);
    auto& r = rates();
    conn.lockSubject("ratetran", 0);
    // On an empty table the first id is 1; with a highest id of 41, two new rows get 42 and 43.
    // The lock above must come first, or two saves could start from the same number.
    int64_t next = conn.scalar("SELECT coalesce(max(id), 0) FROM ratetran").toInt() + 1;
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.isNew(i) && r.get(i, "bltype").toInt() != 0)
            r.set(i, "id", next++);
}

bool ItemRecord::mayDelete()
{
    Session& s = session();
    if (s.year().scalar("SELECT count(*) FROM itemtran WHERE itcode = ?", {item().get("itcode")})
            .toInt()
        == 0)
        return true;
    s.msgbox("This item is on bills; it cannot be deleted.", mb::IconExclamation);
    return false;
}

controls::Choices itemBillTypes(Session& s)
{
    controls::Choices out;
    for (int64_t kind : {kSale, kPurchase, kSalesReturn, kPurchaseReturn, kTransferOut,
                         kTransferIn, kStockJournal})
        for (auto& c : controls::skmastItems(s, kind))
            out.push_back(c);
    return out;
}

}  // namespace vemora::items::reference
