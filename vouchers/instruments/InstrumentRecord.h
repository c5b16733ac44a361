// The entry of instruments in collection or clearing, without widgets: an instrument (`ccmast`)
// with its first action row (code 0 in `cctrack`, the entry date and its serial), the chain of
// an outward or clearing-out instrument made from an inward one, the checks of a save, and the
// refusal to change or remove an instrument that has been acted on.
#pragma once

#include "controls/Choices.h"
#include "forms/RecordToolbar.h"

#include <string>

namespace vemora::vouchers::instruments {

inline constexpr const char* kActedOn =
    "This instrument has been acted on; it can no longer be changed.";
inline constexpr const char* kActedOnDelete =
    "This instrument has been acted on; it cannot be deleted.";
inline constexpr const char* kPassedOn =
    "An instrument was made from this one; delete that instrument first.";

class InstrumentRecord {
public:
    explicit InstrumentRecord(forms::Workspace& ws);
    static forms::ToolbarConfig toolbarConfig();

    Session& session() { return m_ws.session(); }
    forms::EditBuffer& instrument() { return m_ws.buffer("eccmast"); }
    forms::EditBuffer& entry() { return m_ws.buffer("ecctrack"); }

    // The kinds of instrument (group 350), the bill types of a kind, and the inward
    // instruments still pending that nothing has been made from (another may be made from
    // the one shown).
    static controls::Choices kinds(Session& s);
    static controls::Choices billTypes(Session& s, int64_t kind);
    controls::Choices openInward();
    // Only an outward or clearing-out instrument is made from an inward one.
    static bool takesParent(int64_t kind);

    // A new instrument: its first action, dated the working date.
    void addStarted();
    // The entry's action row of the instrument shown (code 0, no voucher).
    void requeryEntry(const Value& key);
    bool checkBeforeSave(std::string& focus);
    // Inside the save's transaction: the chain's ids, the inward instrument still open, and
    // the entry row's ids and serial.
    void insave(db::Connection& conn);
    bool mayStartEdit();
    bool mayDelete();

private:
    forms::Workspace& m_ws;
};

}  // namespace vemora::vouchers::instruments
