// The small expression language of report layouts and of the clerk's row conditions:
// names, literals, arithmetic, comparison, AND/OR/NOT and a fixed set of functions.
// Text is only ever parsed into this tree; nothing is handed on as code or SQL.
#pragma once

#include "types/Value.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vemora::report {

// A fault in an expression, with the line of the layout (or 1) where it stands.
class ExprError : public std::runtime_error {
public:
    ExprError(int line, const std::string& what)
        : std::runtime_error("Line " + std::to_string(line) + ": " + what), m_line(line),
          m_detail(what) {}
    int line() const { return m_line; }
    const std::string& detail() const { return m_detail; }  // the fault without its line

private:
    int m_line;
    std::string m_detail;
};

// What an expression sees while it is evaluated.
class Scope {
public:
    virtual ~Scope() = default;
    // The value of a name (lower case); false when there is no such name.
    virtual bool lookup(const std::string& name, Value& out) const = 0;
    // The running value of aggregate number `index` for the band being drawn.
    virtual Value aggregate(int index) const { return Value(); }
    // The picture of the amount formats `nf` and `nfsmall`, for their width.
    virtual std::string picture(const std::string& name) const { return {}; }
};

struct Node;

// Aggregates (sum, count) met while parsing a layout get numbers in the order found.
struct AggregateList {
    struct Item {
        bool isCount = false;
        std::shared_ptr<const Node> argument;  // null for count()
        int line = 1;
        std::string text;  // the expression it stands in, for messages
    };
    std::vector<Item> items;
};

class Expression {
public:
    Expression() = default;
    // Parses `text`; `aggregates` null forbids sum/count. Throws ExprError naming `line`.
    static Expression parse(std::string_view text, int line = 1,
                            AggregateList* aggregates = nullptr);
    static Expression literal(Value v);

    bool empty() const { return !m_root; }
    const std::string& text() const { return m_text; }
    int line() const { return m_line; }
    Value evaluate(const Scope& scope) const;
    // The names the expression reads (lower case), for checking them before a run.
    std::vector<std::string> names() const;

private:
    std::shared_ptr<const Node> m_root;
    std::string m_text;
    int m_line = 1;
};

// Evaluates one node, its faults as they come.
Value evaluateNode(const Node& node, const Scope& scope, int line);
// An aggregate's argument for one row (the renderer sums them row by row); a fault of its
// figures is an ExprError naming its line, as from Expression::evaluate.
Value evaluateArgument(const AggregateList::Item& item, const Scope& scope);

// The fault of a figure beyond what an amount can hold, naming the expression.
ExprError amountTooLarge(int line, std::string_view text);

// A value as a report shows it: dates dd/mm/yyyy, numbers plain, bytes as they are.
std::string displayText(const Value& v);

}  // namespace vemora::report
