/*
 * Looks after the renewal rows in the caller's buffer while a clerk edits them. The constructor
 * supplies a row to type into, mature recomputes a row after a move, scheduleId ties a row to its
 * schedule, and close weeds out undated rows before it tests the rest. They work directly on the
 * `vdrenewal` buffer, so their changes stand there even when close refuses.
 */
#include "deposits/Renewals.h"

#include "deposits/DepositKinds.h"
#include "deposits/DepositPeriods.h"
#include "deposits/IntSchedule.h"
#include "deposits/Maturity.h"
#include "settings/Counters.h"
#include "settings/Settings.h"

namespace vemora::deposits {

namespace {

// A test for presence, not a length: 1 year 6 months gives 7. Callers only ask whether anything
// was entered.
int64_t periodOf(const forms::EditBuffer& b, int row)
{
    return b.get(row, "prdy").toInt() + b.get(row, "prdm").toInt() + b.get(row, "prdd").toInt();
}

// A row without a renewal date that holds nothing else either: the row given to type into.
bool holdsNothing(const forms::EditBuffer& b, int row)
{
    // The maturity date and schedule number are not looked at: a row holding nothing but these
    // still counts as empty.
    for (const char* f : {"amt", "intrate", "matval"})
        if (!b.get(row, f).toDecimal().isZero())
            return false;
    return b.get(row, "intdt").toDate().isEmpty() && periodOf(b, row) == 0;
}

}  // namespace

std::optional<int64_t> takeScheduleId(Session& s)
{
    try {
        return NewID(s, kScheduleCounter);
    } catch (const std::runtime_error& e) {
        s.msgbox(std::string(" The schedule number could not be taken: ") + e.what());
        return std::nullopt;
    }
}

Renewals::Renewals(forms::Workspace& ws, bool readOnly, int64_t kind)
    : m_ws(ws), m_edit(!readOnly), m_kind(kind)
{
    auto& r = rows();
    if (m_edit) {
        bool blank = false;
        for (int i = 0; i < r.rowCount(); ++i)
            blank = blank || r.get(i, "renewaldt").toDate().isEmpty();
        // One undated row is enough, so opening the dialog again over the same buffer adds no
        // second one.
        if (!blank)
            r.appendBlank();
    }
    if (!r.empty())
        r.setCurrent(0);
}

bool Renewals::mature(int row)
{
    auto& r = rows();
    if (!m_edit || row < 0 || row >= r.rowCount())
        return false;
    Date from = r.get(row, "intdt").toDate();
    if (periodOf(r, row) < 1 || from.isEmpty()) {
        // Without a period or a start the old maturity date no longer holds; once it is cleared,
        // it cannot pass for a current one in close.
        r.set(row, "matdt", Value(Date()));
        return false;
    }
    Date matures = addPeriod(from, r.get(row, "prdy").toInt(), r.get(row, "prdm").toInt(),
                             r.get(row, "prdd").toInt());
    // Must be worked out before the next line overwrites the stored date.
    bool changed = !(matures == r.get(row, "matdt").toDate());
    r.set(row, "matdt", Value(matures));
    if (m_kind == kind::CashCertificate
        && settingNumber(m_ws.session(), setting::CcRateGivesValue) == Decimal(1)) {
        Decimal value = ccmastmatvalue(from, r.get(row, "intrate").toDecimal(),
                                       r.get(row, "amt").toDecimal(), matures)
                            .roundRupee();
        // After a No the typed value stays, and the next call asks again as long as the two
        // differ.
        if (auto taken = takeCalculated(m_ws.session(), r.get(row, "matval").toDecimal(), value))
            r.set(row, "matval", Value(taken->round2HalfAway()));
    }
    return changed;
}

std::optional<int64_t> Renewals::scheduleId(int row)
{
    auto& r = rows();
    if (row < 0 || row >= r.rowCount())
        return std::nullopt;
    // Tested before a number is taken, so a refused row uses none up. An amount of 10,000 with a
    // value of 0 is refused too.
    if (m_kind == kind::CashCertificate
        && r.get(row, "amt").toDecimal() > r.get(row, "matval").toDecimal()) {
        m_ws.session().msgbox(" Maturity value should not be lesser than Initial amt \n"
                              " Please enter valid maturity value or initial amt then retry ");
        return std::nullopt;
    }
    // An existing number is kept, since it is what ties schedule rows to this renewal.
    if (int64_t id = r.get(row, "isdltranid").toInt(); id != 0)
        return id;
    auto id = takeScheduleId(m_ws.session());
    if (id)
        r.set(row, "isdltranid", Value(*id));
    return id;
}

std::optional<RenewalRefusal> Renewals::close()
{
    if (!m_edit)
        return std::nullopt;
    Session& s = m_ws.session();
    auto& r = rows();
    // Goes from the last row up, so that a removal does not shift the rows still to be looked at.
    // A refusal does not bring back rows already removed.
    for (int i = r.rowCount() - 1; i >= 0; --i) {
        if (!r.get(i, "renewaldt").toDate().isEmpty())
            continue;
        if (!holdsNothing(r, i)
            && s.msgbox(" Renewal date found blank \n Shall I discard this row ? ",
                        mb::YesNo | mb::IconQuestion | mb::Default2, "Message...")
                   != mb::ResultYes)
            return RenewalRefusal{i, "renewaldt"};
        r.removeRow(i);
    }
    for (int i = 0; i < r.rowCount(); ++i) {
        auto refuse = [&](const char* text, const char* field) {
            s.msgbox(text);
            return RenewalRefusal{i, field};
        };
        if (r.get(i, "amt").toDecimal().isZero())
            return refuse(" Amount found blank ", "amt");
        if (r.get(i, "intrate").toDecimal().isZero())
            return refuse(" Interest rate found blank ", "intrate");
        if (r.get(i, "intdt").toDate().isEmpty())
            return refuse(" Interest date found blank ", "intdt");
        // A daily collection may be renewed without a period or a maturity date.
        if (m_kind != kind::DailyCollection && periodOf(r, i) == 0)
            return refuse(" Deposit for the period found blank ", "");
        if (m_kind != kind::DailyCollection && r.get(i, "matdt").toDate().isEmpty())
            return refuse(" Maturity date found blank ", "");
    }
    return std::nullopt;
}

}  // namespace vemora::deposits
