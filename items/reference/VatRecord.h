// The tax rates (`vatmast`) as their screen edits them, without widgets: one rate per record,
// the checks of a save and the refusal to delete a rate that items carry.
#pragma once

#include "forms/RecordToolbar.h"

#include <string>

namespace vemora::items::reference {

class VatRecord {
public:
    explicit VatRecord(forms::Workspace& ws);
    static forms::ToolbarConfig toolbarConfig();

    Session& session() { return m_ws.session(); }
    forms::EditBuffer& rate() { return m_ws.buffer("evatmast"); }

    // The percentage lies from 0 to 100, and a rate above 0 names the tax head of each kind
    // of bill that carries tax; false with the field to take the focus.
    bool checkBeforeSave(std::string& focus);
    bool mayDelete();

private:
    forms::Workspace& m_ws;
};

}  // namespace vemora::items::reference
