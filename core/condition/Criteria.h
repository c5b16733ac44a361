// What the clerk ticked and typed in the condition builder, the three conditions made from it
// (over the account's `acmast` row, its `deposit` or `loan` row, and its balance), and which
// criteria the dialog's table lets the clerk use.
#pragma once

#include "condition/Terms.h"

namespace vemora::condition {

enum class CondTable { None, Deposit, Loan };
// "DEPOSIT" or "LOAN" (case and blanks at either end ignored); anything else is none.
CondTable tableOf(std::string_view name);
std::string tableName(CondTable t);

// A criterion picked from a code list: the item's `id` (or `ccode` for village, post and
// taluk); empty or 0 is no input.
struct CodePick {
    bool ticked = false;
    Value item;
};
struct DateRange {
    bool ticked = false;
    Date from, to;
};
struct TextStart {
    bool ticked = false;
    std::string text;
};
struct NumberRange {
    bool ticked = false;
    int64_t from = 0, to = 0;
};

// Items of the comparison list that the balance operator box stands on.
inline constexpr int64_t kNoOperator = 451;
inline constexpr int64_t kBetween = 458;

struct BalanceRange {
    bool ticked = false;
    int64_t op = kNoOperator;  // the chosen item of the comparison list
    std::string opName;        // its name, which spells the comparison
    Decimal from, to;
};

struct Criteria {
    CodePick sex, caste, group, remark, loanSource, village, post, taluk;
    DateRange bmrDate;
    TextStart add, add1;
    NumberRange number;
    CodePick groupName, groupType, terms, purpose, openedBy;
    BalanceRange balance;
};

struct Conditions {
    Condition acmast;  // `acmastcondi`
    Condition depln;   // `deplncondi`
    Condition bal;     // `balcondi`
};

Conditions buildConditions(const Criteria& c, CondTable table);

// The check boxes whose use depends on the table; the others are always enabled.
struct Enabling {
    bool openedBy = false, groupName = false, groupType = false;
    bool loanSource = false, bmrDate = false;  // both disabled when the dialog is made
};
// The enabling for a showing with `table`, from the enabling of the last showing.
Enabling enablingFor(CondTable table, Enabling last);

}  // namespace vemora::condition
