// The return of an instrument (`ccreturn`) with the action rows it writes, without widgets:
// the record toolbar's hooks of the return dialog. A new return is dated the working date;
// its save checks the date and the reason, then, in the save's transaction, that the
// instrument is still pending and the return not dated before its entry, and writes the
// return rows of its chain with it; deleting a return deletes its rows with it.
#pragma once

#include "collection/Instruments.h"
#include "forms/RecordToolbar.h"

#include <functional>

namespace vemora::vouchers {

extern const char* const kReturnDateBlank;
extern const char* const kReturnReasonBlank;

class ReturnEntry : public forms::ToolbarHooks {
public:
    // The found instrument, its base and its parent, as the collection screen hands them.
    ReturnEntry(forms::Workspace& ws, const ActionIds& ids);

    forms::Workspace& workspace() { return m_ws; }
    forms::EditBuffer& eccreturn() { return m_ws.buffer("eccreturn"); }
    forms::EditBuffer& rows() { return m_ws.buffer("ccreturnrows"); }
    forms::ToolbarConfig config;
    void attach(forms::RecordToolbar& bar) { m_bar = &bar; }
    forms::RecordToolbar& bar() { return *m_bar; }
    // Positions on the return `returnid` (0: none shown).
    void Init(int64_t returnid);

    int64_t CCMASTID = 0, CCBASEID = 0, CCPARNTID = 0;

    // Delete with the manager's or the delete right's permission.
    bool clickDelete();

    std::function<void(const std::string& field)> onFocus;

    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    void saveFailed() override;
    void focusField(const std::string& field) override;

private:
    // The return rows for a new return, dated and numbered.
    void postreturndetail(db::Connection& conn);
    // One return row, dated and numbered by the save.
    void fillcctrack(const ActionStep& step);

    forms::Workspace& m_ws;
    forms::RecordToolbar* m_bar = nullptr;
};

}  // namespace vemora::vouchers
