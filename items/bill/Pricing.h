// The item lines of the bill being edited (`vtran`): how a line gets its item, head, rate,
// amount, VAT, sales value and cost, how the bill's totals follow the lines, and the warning
// when a quantity takes a line beyond the stock. Nothing is stored here.
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <optional>

namespace vemora::items {

// What the bill type and the kind fix for the lines of one bill.
struct PricingRules {
    int64_t kind = 3;
    char side = 'S';
    int64_t billtype = 0;
    int fixrtsptype = 0;   // 0 typed, 1 from the rate table, 2 the item's sales rate
    Decimal step;          // the bill type's `roundoff`
    int itemacpost = 0;
    bool adding = false;
    bool salesRateOpen = false;       // setting 1703
    bool negativeMessageOff = false;  // setting 1768
    bool holdOnNegative = true;       // setting 1522 is 0
};

// The bill type's rate rule, step and posting switch into `rules`.
void readBillType(Session& s, int64_t billtype, PricingRules& rules);

struct Vat {
    Decimal rate = Decimal::fromUnits(0, 3);
    int64_t head = 0;
    int64_t vatid = 0;  // the VAT class read, 0 when the item has none
};
// `gettaxrate`: the item's VAT class gives the rate and the kind's VAT head.
Vat gettaxrate(Session& s, int64_t itcode, int64_t kind);
// The rate of the rate table for the item and bill type on the date: the latest row dated on
// or before it, ties to the higher id; empty when there is none or it is 0.
std::optional<Decimal> rateOn(Session& s, int64_t itcode, int64_t billtype, const Date& dt);

// A number as the grid's text cells keep it: right-aligned in `width` with 3 decimals.
std::string numberText(const Decimal& v, int width);
// A typed number: anything that is not one, or that its cell cannot show, counts as 0.
Decimal typedNumber(const std::string& text, int width = 10);

class ItemLines {
public:
    ItemLines(Session& s, forms::EditBuffer& header, forms::EditBuffer& lines,
              const PricingRules& rules);

    // Mirror lines of a transfer ("H") are not shown, summed or priced.
    bool shown(int row) const;

    // Leaving the item code cell with `typed`.
    void itemCodeLeft(int row, const std::string& typed);
    // `repamt`: the line's amount, VAT and sales value, then the cost spread.
    void repamt(int row);
    // `repcost`: the totals, and the bill adjustment spread over the line costs.
    void repcost();
    // `calc`: the header's totals from the lines shown.
    void calc();

    // The stock shown in "Balance:" while the quantity cell has the focus.
    Decimal stockShown(int row);
    // Leaving the quantity cell; true when the focus must stay there (the stock would go
    // negative on an "S" bill and setting 1522 is 0). `shownStock` is what "Balance:" showed.
    bool quantityLeft(int row, const std::string& text, const Decimal& shownStock);
    void rateLeft(int row, const std::string& text);
    void amountLeft(int row, const Decimal& amount);
    void differenLeft(int row, const Decimal& amount);
    void discountLeft(int row, const Decimal& amount);
    void smanrateLeft(int row, const Decimal& rate);
    void smanamtLeft(int row, const Decimal& amount);
    // The head chosen in the ACCOUNT cell.
    void accountChosen(int row, int64_t head);
    // Leaving the adjustment box "Adj:".
    void roundofLeft(const Decimal& roundof);

    // Whether a cell takes input now (beside the columns a kind takes away).
    bool open(int row, const std::string& field) const;

private:
    // Rule 1: the rate table's rate, or the line loses its item with the message.
    bool ratefill(int row);
    void loseItem(int row);
    void setRate(int row, const Decimal& rate, int width);

    Session& m_s;
    forms::EditBuffer& m_h;
    forms::EditBuffer& m_lines;
    const PricingRules& m_rules;
};

extern const char* const kFixRate;
extern const char* const kFixRateTitle;
extern const char* const kStockNegative;
extern const char* const kStockNegativeTitle;
extern const char* const kSalesRateLesser;

}  // namespace vemora::items
