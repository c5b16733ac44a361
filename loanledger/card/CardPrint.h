// The printed loan ledger card: the print cursor `SALAKHATHE`, which lays the schedule with its
// scheduled interest, the ledger, the disbursements and the lines on other heads side by side
// row by row; the named values the layouts read; the dues as on a date; the layout's choice.
#pragma once

#include "card/CardData.h"
#include "report/ReportJob.h"

namespace vemora::loanledger {

extern const char* const kNoAccountToPrint;  // "Please enter the account No. and try again"

// The print cursor with its columns in order and no rows.
db::Cursor salakhatheCursor();

// The scheduled interest of each schedule row, whole rupees: the outstanding (all the
// schedule's amounts at first) at the rate over the days since the previous due date (at first
// the issue date, or the day before the books when the issue date is earlier or empty).
std::vector<Decimal> scheduledInterest(const db::Cursor& repayac, const Date& issue,
                                       const Date& books, const Decimal& rate);

// The lines of the print: schedule row k with ledger row k and disbursement k; then the ledger
// rows and the disbursements beyond the schedule's, each on a line of its own; the lines on
// other heads fill the rows from the top (rows appended when there are more of them).
db::Cursor placeRows(const db::Cursor& repayac, const std::vector<Decimal>& rint,
                     const db::Cursor& totledg, const db::Cursor& disbursements,
                     const db::Cursor& vouchloan);

// The dues as on the date: by the status engine (`dintcalsys` 1) or `lautofill`.
struct Dues {
    Decimal interest, other;
    Date lastdt;
};
Dues duesOn(Session& s, const LoanCard& card, const Date& asOn);

// "memlblwithint1" (Format1), "memlblwithint" (English), else Kannada: "jlmemlblk" for jewel
// loans, "memlblCCLknew" for the cash-credit kinds, "memlblk" for any other head.
std::string layoutFor(bool format1, bool english, int64_t mastergrp);

struct CardPrint {
    db::Cursor cursor;  // SALAKHATHE
    report::ReportVariables values;
    std::string layout;
};
struct PrintChoice {
    Date asOn;
    bool format1 = false;
    bool english = true;
};
CardPrint buildPrint(Session& s, const LoanCard& card, const PrintChoice& choice);

// A date in the texts: dd/mm/yy, blanks for the empty date.
std::string shortDate(const Date& d);

}  // namespace vemora::loanledger
