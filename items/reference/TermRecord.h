// The bill types of the item bills as their screen edits them, without widgets: a bill type
// (`skmast`, type 2 under its kind of bill) with the default terms (`skterm`) that a new bill
// of the type starts with.
#pragma once

#include "controls/Choices.h"
#include "forms/RecordToolbar.h"

#include <string>

namespace vemora::items::reference {

class TermRecord {
public:
    explicit TermRecord(forms::Workspace& ws);
    static forms::ToolbarConfig toolbarConfig();

    Session& session() { return m_ws.session(); }
    forms::EditBuffer& billType() { return m_ws.buffer("eskmast"); }
    forms::EditBuffer& terms() { return m_ws.buffer("eskterm"); }

    // The kinds of item bill, by caption.
    static controls::Choices billKinds();
    // A new bill type: type 2 (a bill type under its kind).
    void addStarted();
    // The plain heads a term may post to (no sub-accounts), by name.
    static controls::Choices termHeads(Session& s);
    // The head of a row, with its name.
    void setHead(int row, int64_t accode);
    // The bill type has its name and kind; each term has its head, a percentage from 0 to 100 and what it applies to ("I", "S" or
    // blank); false with the field to take the focus.
    bool checkBeforeSave(std::string& focus);

private:
    forms::Workspace& m_ws;
};

}  // namespace vemora::items::reference
