// The item master as its screen edits it, without widgets: the item (`imaster`) with its rates
// by bill type and date (`ratetran`), the checks of a save, the ids of new rate rows and the
// refusal to delete an item that bills use.
#pragma once

#include "controls/Choices.h"
#include "forms/RecordToolbar.h"

#include <string>

namespace vemora::items::reference {

class ItemRecord {
public:
    explicit ItemRecord(forms::Workspace& ws);
    static forms::ToolbarConfig toolbarConfig();

    Session& session() { return m_ws.session(); }
    forms::EditBuffer& item() { return m_ws.buffer("eimaster"); }
    forms::EditBuffer& rates() { return m_ws.buffer("eratetran"); }

    // The checks of Save in their order; false with the field to take the focus.
    bool checkBeforeSave(std::string& focus);
    // Inside the save's transaction: the code is still free and new rate rows get their ids.
    void insave(db::Connection& conn);
    // An item on bill lines stays; the clerk is told why.
    bool mayDelete();

private:
    forms::Workspace& m_ws;
};

// The bill types whose rates an item takes: those of the kinds of item bill.
controls::Choices itemBillTypes(Session& s);

}  // namespace vemora::items::reference
