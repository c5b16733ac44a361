// The interest payment schedule of a term (the deposit's own or a renewal's) over the caller's
// buffered `vintshdl`: which rows belong to it, the figures a fill starts from, the tests of a
// fill, the fill itself (dates by interval, amounts by `getintfromdtarray`) and Remove all.
#pragma once

#include "forms/Workspace.h"
#include "period/PeriodDates.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::deposits {

inline constexpr const char* kScheduleCounter = "ISDLTRANID";

// The figures of the schedule dialog; those the term's row also keeps are the interval, the
// decimals, the period type and the interest type.
struct ScheduleFigures {
    Date from;
    period::Step interval;
    Date end;
    Date first;  // the first payment date; empty for none
    Decimal principal, rate, matval;
    int64_t decimals = 0;
    int64_t prdtype = 0;
    int64_t inttype = 0;
};

// A refused fill: the message and the field (its figure's name) to correct; empty: stay.
struct FillRefusal {
    std::string text;
    std::string focus;  // "principal", "rate", "from", "years", "end", "decimals",
                        // "prdtype", "first", "matval" or ""
};

class IntSchedule {
public:
    // `renewal`: the schedule of the current row of `vdrenewal`; `kind` 0: the kind of the
    // account row `eacmast`.
    IntSchedule(forms::Workspace& ws, int64_t isdltranid, bool renewal, int64_t kind);

    int64_t id() const { return m_id; }
    bool renewal() const { return m_renewal; }
    int64_t kind() const { return m_kind; }
    forms::EditBuffer& rows() { return m_ws.buffer("vintshdl"); }
    // The row that keeps the schedule's interval and choices: `edeposit`, or the current
    // renewal row.
    forms::EditBuffer& term();

    // Whether a row of `vintshdl` belongs to this schedule (the deposit's own takes id 0 too).
    bool shows(const schema::Row& row) const;
    std::vector<int> shown();
    Decimal total();

    // The term's figures the dialog starts from when opened for editing.
    ScheduleFigures opening();
    // The bound figures written into the term's row.
    void storeBound(const ScheduleFigures& f);

    std::optional<FillRefusal> check(const ScheduleFigures& f);
    // The payment dates of the figures.
    static std::vector<Date> paymentDates(const ScheduleFigures& f);
    // Runs the fill: tests (the first refusal shown), the question on rows already there,
    // the new rows. False when refused or nothing was added.
    bool fill(const ScheduleFigures& f);
    // After a fill under setting 1740: "Normal Int 20.00 % "; empty otherwise.
    const std::string& normalRate() const { return m_normalRate; }
    // Asks first; true when the rows were removed.
    bool removeAll();

private:
    forms::Workspace& m_ws;
    int64_t m_id;
    bool m_renewal;
    int64_t m_kind;
    bool m_discountForFd = false;
    std::string m_normalRate;
};

// The simple rate, % a year, that earns `interest` on `principal` between the dates; nullopt
// when there are no days between them or no principal.
std::optional<Decimal> fillccintaspernorva(const Date& from, const Date& to,
                                           const Decimal& principal, const Decimal& interest);

}  // namespace vemora::deposits
