// The working state of one `lautofill` call, shared by its steps: the lines, the day ledger,
// the schedule, the rate list and the figures the steps hand on.
#pragma once

#include "older/AutoVal.h"
#include "older/Books.h"
#include "older/LoanDues.h"

#include <set>

namespace vemora::older {

struct DayRow {  // jldisp
    Date dt;
    Decimal dr, cr, bal, intrate;
    Date tdt;
    Decimal interest;  // accumulated up to tdt, opening interest included
    bool odintflag = false;
    Decimal subsidy;
};

struct Instalment {  // jrepayac
    Date dt;
    Decimal amount;
};

struct RateEntry {
    Date dt;
    Decimal rate;
};

struct LoanTermsRow {
    Decimal intrate, pintrate, subamt;
    int64_t inttype = 0;
    Date arbdt, decreedt;
};

struct LoanWork {
    Session& s;
    LoanDuesArgs args;
    AutoVal& out;
    Settings settings;
    Date asOn, books;  // books: dbookbfrm
    AccountRow account;
    LoanTermsRow terms;
    bool nood = false, odint = false;
    Date wholeDue;
    std::vector<Line> lines;
    std::vector<DayRow> ledger;
    std::vector<Instalment> schedule;
    std::vector<RateEntry> rates;  // by date; the opening entry before amendments of its date

    // handed on by the interest step
    bool interestDone = false;
    Decimal openingRate, currentRate;
    Decimal interest, overdueInterest, received, minimum;
    // handed on by the penal step
    Decimal penalDue;

    LoanWork(Session& session, const LoanDuesArgs& a, AutoVal& o)
        : s(session), args(a), out(o), settings(session) {}

    bool asks(char code) const { return older::asks(args.codes, code); }
    bool asksAny(const char* codes) const
    {
        for (const char* c = codes; *c; ++c)
            if (asks(*c))
                return true;
        return false;
    }
    // A compound loan counted as such: asked with both compounding dates.
    bool compound() const
    {
        return terms.inttype == 1503 && !args.compoundFrom.isEmpty()
            && !args.compoundTo.isEmpty();
    }
    Decimal disbursed() const;
    Decimal repaid() const;
    // The first day-ledger row dated `d`, a new row of that date when there is none.
    DayRow& ledgerRowOn(const Date& d);
};

inline constexpr int64_t kInterestHead = 606, kPenalHead = 605, kSubsidyGroup = 499,
                         kJewelLoans = 320;

void interestStep(LoanWork& w);   // codes 5 to 8
void overdueStep(LoanWork& w);    // codes A to D
void penalStep(LoanWork& w);      // codes 7 and 8
void interestRows(LoanWork& w);   // rows 5 to 8 and the incidental charges

}  // namespace vemora::older
