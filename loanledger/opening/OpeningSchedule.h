// The schedule panel of the opening bill: the instalments still due when the branch's books
// begin, generated or typed, their removals, the single-payment and limit rows, the rows of
// the account's other bills brought in, their stamps at the save; and the dues figures worked
// from them (overdue, penal and interest as on the books-begin date). No widgets; the rows
// are the bill's buffered view `vrepaylp`.
#pragma once

#include "opening/OpeningState.h"
#include "schedules/Generated.h"

namespace vemora::opening {

struct GeneratorInputs {
    Decimal toFill;      // "Current Shedule Amt to fill :"
    Decimal first;       // the first instalment, or the EMI
    Date firstDue;
    Decimal instalment;  // each later one
    int count = 1;
    int64_t unit = schedules::kUnitYear;
};

struct DuesFigures {
    Decimal overdue, penal, interest;
    bool shown = false;
};

extern const char* const kTotalShort;
extern const char* const kOverLimit;

class OpeningSchedule {
public:
    explicit OpeningSchedule(OpeningState& st) : m_st(st) {}

    GeneratorInputs in;
    DuesFigures dues;
    int intupdated = 0, pintupdated = 0;
    bool emi() { return m_st.bill().get("ck1").toInt() == 1; }

    // Every toolbar refresh: the amounts of the generator back to 0.
    void resetInputs();
    // Adding a bill: the figures 0 and shown, each proposal possible once more.
    void resetForAdd();
    void accountShown();    // the amount to fill takes the loan's sanctioned amount
    void balanceLeft();     // the first amount takes the balance
    void toFillLeft();      // the first amount takes the amount to fill
    void firstConfirmed();  // the instalment amount from the first amount

    // The figures, in add and edit mode for an account with a loan row; while adding each is
    // proposed once into its box (`interestBox`, `penalBox`) when that holds 0.
    void workOutDues(Decimal& interestBox, Decimal& penalBox);

    // "Clic<k to Auto Repayment Shedule ->": a refusal with the box to go to, or the focus
    // after the generation in `focusAfter`.
    std::optional<Notice> generate(std::string& focusAfter);
    // "Remove R.Shedl. upto given dt."
    void removeUpToDate();
    // "Remove R.Shedl. not in Bal. amt": the amount asked when none is given.
    void removeBeyond(std::optional<Decimal> amount);
    // `autorshdlm`: one row of the sanctioned amount when the loan is repaid in one sum; the
    // balance (and with `autoint` the interest) written to its line.
    void singlePayment();
    // The limit row of a cash-credit head (`newcclrshdl`), while adding.
    void limitRow();
    // The account's schedule rows held by its other bills join this bill's schedule; they move
    // to it at the save (and only those brought in).
    void bringInOtherRows();
    // At the save: rows without a due date or amount go; the rest are stamped.
    void makeReady();
    // Unless the head is a cash-credit head or owes no schedule: a total below the balance.
    std::optional<Notice> compareWithBalance();
    Decimal total();

private:
    OpeningState& m_st;
};

}  // namespace vemora::opening
