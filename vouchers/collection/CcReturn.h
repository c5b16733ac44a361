// `ccreturn`, "CC Return": the return of the instrument found on the collection screen, with
// its date and reason, on the record toolbar; saving a new return writes the instrument's
// return rows with it, deleting one deletes them (ReturnEntry).
#pragma once

#include "collection/ReturnEntry.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

namespace vemora::vouchers {

class CcReturn : public widgets::OurForm {
    Q_OBJECT
public:
    // The return to show (0: none, ready for Add) and the instrument's ids.
    CcReturn(Session& s, int64_t returnid, const ActionIds& ids, QWidget* parent = nullptr);

    ReturnEntry& entry() { return m_entry; }
    forms::RecordToolbar& bar() { return Txtbtns1->bar(); }

    widgets::DateBox* txtDT;
    widgets::TextBox* txtReturnReason;
    widgets::TxtBtns* Txtbtns1;

    void focusField(const std::string& field) override;
    void addorsave(const std::string& phase) override { m_entry.addorsave(phase); }
    void insave(db::Connection& conn) override { m_entry.insave(conn); }
    void saveFailed() override { m_entry.saveFailed(); }

private:
    ReturnEntry m_entry;
};

}  // namespace vemora::vouchers
