// The figures of the two opening-interest calculators: simple interest over one period counted
// in days or in months and days (`opintcal`), and the sheet of amounts each with its own
// period and rate, with its totals and products (`opintcalnew`). No widgets.
#pragma once

#include "db/Cursor.h"
#include "session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::opintcal {

inline constexpr const char* kCaption =
    "Interest Calculator  ( while feeding opening balance of the loan interest )";
inline constexpr const char* kStartLabel = "Interest For  0 days";
inline constexpr int kInterestScale = 8;  // the unrounded interest as shown and returned

enum class DateDifference { Days, MonthThenDays };

struct PeriodInterest {
    Decimal interest;   // unrounded
    std::string label;  // the period counted
};

// Interest on `amount` at `rate` % a year from `from` to `to`: days x rate / 36500, or whole
// months x rate / 1200 plus the days left x rate / 36500. Either date empty: 0 and the start
// label. A to date before the from date gives a negative interest.
PeriodInterest periodInterest(const Decimal& amount, const Decimal& rate, const Date& from,
                              const Date& to, DateDifference how);

// The day before the books begin (`dbookbfrm`), else the working date, else the computer's.
Date dayBeforeBooks(Session& s);

// The to date `opintcal` starts with: the working date when modeless, else dayBeforeBooks.
Date opintcalToDate(Session& s, bool modeless);

// A window is modeless only when every argument that takes part in the test is empty.
bool opintcalModeless(const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
                      const Date& from);
bool opintcalnewModeless(const std::optional<Decimal>& total,
                         const std::optional<Decimal>& amount,
                         const std::optional<Decimal>& rate, const Date& to);

// One row of `intcal`.
struct IntCalRow {
    Decimal amt;
    Date fdt, tdt;
    Decimal intrate;
    Decimal interest;  // `int`, two decimals
    long days = 0;
    Decimal products;
    int flag = 0;  // 2: prefilled from the arguments
};

// The sheet of `opintcalnew`.
class IntCalSheet {
public:
    // One row: the amount and rate given (flag 2), and its to date: the day before the books
    // when setting 1511 is 1, else the computer's date. The books are the caller's (a
    // branch's own books-begin date) when it gives them, else the company's.
    void prefill(Session& s, const std::optional<Decimal>& amount,
                 const std::optional<Decimal>& rate, const Date& booksBegin = {});

    std::vector<IntCalRow>& rows() { return m_rows; }
    const std::vector<IntCalRow>& rows() const { return m_rows; }
    int addRow();  // a clerk's row below the last

    // The row's interest: 0 until amount, both dates and rate are filled, else
    // amt x |days| x rate / 36500 to two decimals; `days` = tdt - fdt.
    void computeRow(int row);
    // Entering a clerk row's From cell: an empty from date takes the row above's to date, an
    // empty rate its rate; then the interest.
    void enterFrom(int row);
    // "Calculate Product": products = days x amt, whole numbers.
    void calculateProducts();

    Decimal totalInterest() const;
    long totalDays() const;
    Decimal totalProducts() const;
    Decimal netTotal(const Decimal& adjustment) const { return totalInterest() + adjustment; }
    // What the window hands back: the net total to whole rupees, a half up.
    static Decimal result(const Decimal& net) { return net.roundRupee(); }

    // The rows as the cursor `intcal`, in entry order (the layout "intcalc" prints it).
    db::Cursor cursor() const;

private:
    std::vector<IntCalRow> m_rows;
};

}  // namespace vemora::opintcal
