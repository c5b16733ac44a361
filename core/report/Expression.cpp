/*
 * Parses the text of an expression into a tree and evaluates that tree against a Scope, which
 * supplies names, running aggregates and amount pictures. Parsing happens once, in
 * Expression::parse; the finished nodes are const and shared, so one tree can be evaluated for
 * many rows. A sum or count is entered in the caller's AggregateList while parsing, and evaluation
 * only asks the Scope for its running value by number, while evaluateArgument works out the figure
 * of one row. Both ways of evaluating go through evaluateChecked, which turns range and overflow
 * exceptions into an ExprError with the line.
 */
#include "report/Expression.h"

#include "db/Cursor.h"
#include "library/ShownNumber.h"
#include "library/Words.h"
#include "types/Text.h"

#include <algorithm>
#include <cctype>

namespace vemora::report {

enum class Op { Literal, Name, Neg, Not, And, Or, Add, Sub, Mul, Div,
                Eq, Ne, Lt, Le, Gt, Ge, Call, Aggregate, Chain };

// A run of one precedence level ("a + b - c", "a and b and c") is one node with all its
// operands, so a long expression makes a wide tree, not a deep one; only true nesting
// (brackets, signs, NOT, function arguments) makes it deeper, and that is bounded.
struct Node {
    // Nodes for numbers, quoted texts and true/false are made without setting op, so this default
    // must stay Literal.
    Op op = Op::Literal;
    Value literal;
    std::string name;  // lower case: a name or a function
    std::vector<std::shared_ptr<const Node>> args;
    std::vector<Op> steps;  // Chain: steps[i] combines the value so far with args[i + 1]
    // The position in AggregateList::items for a sum or count node; -1 in all other nodes.
    int aggregate = -1;
};

namespace {

using NodePtr = std::shared_ptr<const Node>;

struct Token {
    enum Kind { End, Number, String, Ident, Sym } kind = End;
    std::string text;
    size_t pos = 0;
};

// The parser refuses a function that is not listed here. A new name also needs its own branch in
// callFunction, since whatever has no branch there ends up as "upper". sum and count are missing
// because call deals with them first.
const char* const kFunctions[] = {"nf", "nfsmall", "day", "month", "year", "words", "trim",
                                  "upper", "str", "iif", "dmy", "number"};

// Brackets, signs, NOT and function calls inside one another, at most.
constexpr int kMaxNesting = 100;

// A recursive-descent parser with one token of lookahead, kept in m_tok. Each method starts on the
// first token of its part and leaves m_tok on the first token after it. The methods call one
// another from the loosest binding to the tightest: or, and, not, comparison, plus and minus,
// times and divide, sign, then single operands. The text is held as a view and must outlive the
// parser.
class Parser {
public:
    Parser(std::string_view text, int line, AggregateList* aggregates)
        : m_text(text), m_line(line), m_aggregates(aggregates)
    {
        advance();
    }

    NodePtr parseAll()
    {
        if (m_tok.kind == Token::End)
            fail("the expression is empty");
        NodePtr n = orExpr();
        // Anything left over is a fault, or "a b" would quietly evaluate as a alone.
        if (m_tok.kind != Token::End)
            fail("unexpected '" + m_tok.text + "'");
        return n;
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw ExprError(m_line, what); }

    // One level deeper for as long as it lives; too deep is a fault, not a crash.
    class Nest {
    public:
        explicit Nest(Parser& p) : m_p(p)
        {
            // The count covers only what is open at this moment, so parts that stand side by side
            // do not add up. With the limit at 100, a hundred open brackets pass and the next one
            // fails. A throw here skips the destructor, which does not matter because the parse
            // ends with it.
            if (++m_p.m_nesting > kMaxNesting)
                m_p.fail("The expression is nested too deeply.");
        }
        ~Nest() { --m_p.m_nesting; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Parser& m_p;
    };

    static bool isWord(const Token& t, const char* w)
    {
        // Only a bare word can be an operator: a quoted 'and' is a String token and stays text.
        return t.kind == Token::Ident && db::lower(t.text) == w;
    }
    bool isSym(const char* s) const { return m_tok.kind == Token::Sym && m_tok.text == s; }

    void advance()
    {
        size_t i = m_pos;
        while (i < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[i])))
            ++i;
        // The token is reset before the end is tested, so at the end of the text m_tok is an End
        // token, and stays one on further calls.
        m_tok = Token{};
        m_tok.pos = i;
        if (i >= m_text.size()) {
            m_pos = i;
            return;
        }
        char c = m_text[i];
        if (std::isdigit(static_cast<unsigned char>(c))
            || (c == '.' && i + 1 < m_text.size()
                && std::isdigit(static_cast<unsigned char>(m_text[i + 1])))) {
            // Takes digits and dots together, so "1.2.3" is one token and primary lets
            // Decimal::parse judge it as a whole. A minus is never part of the number; unary
            // handles it.
            size_t j = i;
            while (j < m_text.size()
                   && (std::isdigit(static_cast<unsigned char>(m_text[j])) || m_text[j] == '.'))
                ++j;
            m_tok = {Token::Number, std::string(m_text.substr(i, j - i)), i};
            m_pos = j;
        } else if (c == '"' || c == '\'') {
            // There is no escape character: a text ends at the next mark of the same sort, so one
            // that contains an apostrophe has to stand in double quotes.
            size_t j = m_text.find(c, i + 1);
            if (j == std::string_view::npos)
                fail("a text in quotes is not closed");
            m_tok = {Token::String, std::string(m_text.substr(i + 1, j - i - 1)), i};
            m_pos = j + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t j = i;
            while (j < m_text.size()
                   && (std::isalnum(static_cast<unsigned char>(m_text[j])) || m_text[j] == '_'))
                ++j;
            m_tok = {Token::Ident, std::string(m_text.substr(i, j - i)), i};
            m_pos = j;
        } else {
            // The two-character signs are tried first; otherwise "<=" would be read as "<" and the
            // "=" after it would be refused as an operand.
            static const char* const two[] = {"<=", ">=", "<>", "!=", "=="};
            for (const char* t : two)
                if (m_text.substr(i, 2) == t) {
                    m_tok = {Token::Sym, t, i};
                    m_pos = i + 2;
                    return;
                }
            if (std::string_view("+-*/()=<>,").find(c) == std::string_view::npos)
                fail(std::string("unexpected '") + c + "'");
            m_tok = {Token::Sym, std::string(1, c), i};
            m_pos = i + 1;
        }
    }

    static NodePtr make(Op op, std::vector<NodePtr> args)
    {
        auto n = std::make_shared<Node>();
        n->op = op;
        n->args = std::move(args);
        return n;
    }

    NodePtr orExpr()
    {
        std::vector<NodePtr> args{andExpr()};
        while (isWord(m_tok, "or")) {
            advance();
            args.push_back(andExpr());
        }
        // A single operand is handed up unwrapped, so levels that are not used add no nodes to the
        // tree.
        return args.size() == 1 ? args[0] : make(Op::Or, std::move(args));
    }

    NodePtr andExpr()
    {
        std::vector<NodePtr> args{notExpr()};
        while (isWord(m_tok, "and")) {
            advance();
            args.push_back(notExpr());
        }
        return args.size() == 1 ? args[0] : make(Op::And, std::move(args));
    }

    // NOT binds more loosely than a comparison: "not a = 1" means not (a = 1). It calls itself, so
    // "not not a" is allowed, and each NOT counts as one level of nesting.
    NodePtr notExpr()
    {
        if (isWord(m_tok, "not")) {
            Nest nest(*this);
            advance();
            return make(Op::Not, {notExpr()});
        }
        return comparison();
    }

    // Takes one comparison at most. In "1 < 2 < 3" it stops before the second "<", which parseAll
    // then refuses, unless brackets are used.
    NodePtr comparison()
    {
        NodePtr l = additive();
        static const std::pair<const char*, Op> ops[] = {
            {"=", Op::Eq}, {"==", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne}, {"<", Op::Lt},
            {"<=", Op::Le}, {">", Op::Gt}, {">=", Op::Ge}};
        for (const auto& [sym, op] : ops)
            if (isSym(sym)) {
                advance();
                return make(op, {l, additive()});
            }
        return l;
    }

    // Operands joined left to right by the operators of one level.
    template <class Operand>
    NodePtr chain(Operand operand, const char* first, Op firstOp, const char* second,
                  Op secondOp)
    {
        // args is one longer than steps, which evaluation relies on. "10 - 4 - 3" gives the
        // operands 10, 4, 3 and the steps Sub, Sub, worked from the left to 3.
        auto n = std::make_shared<Node>();
        n->op = Op::Chain;
        n->args.push_back((this->*operand)());
        while (isSym(first) || isSym(second)) {
            n->steps.push_back(isSym(first) ? firstOp : secondOp);
            advance();
            n->args.push_back((this->*operand)());
        }
        return n->steps.empty() ? n->args[0] : n;
    }

    // Each operand here is a whole term, which is what makes "2 + 3 * 4" come to 14 and not 20.
    NodePtr additive() { return chain(&Parser::term, "+", Op::Add, "-", Op::Sub); }
    NodePtr term() { return chain(&Parser::unary, "*", Op::Mul, "/", Op::Div); }

    NodePtr unary()
    {
        // The sign binds tighter than "*", so "-a * b" negates a first. There is no plus sign for
        // a single operand: "+5" is refused by primary.
        if (isSym("-")) {
            Nest nest(*this);
            advance();
            return make(Op::Neg, {unary()});
        }
        return primary();
    }

    NodePtr primary()
    {
        // Copied because advance overwrites m_tok, while the text is still needed for the node and
        // for messages.
        Token t = m_tok;
        switch (t.kind) {
        case Token::End: fail("the expression ends too early");
        case Token::Number: {
            // Whole numbers become Decimal literals too, not Int.
            auto d = Decimal::parse(t.text);
            if (!d)
                fail("bad number '" + t.text + "'");
            advance();
            auto n = std::make_shared<Node>();
            n->literal = *d;
            return n;
        }
        case Token::String: {
            advance();
            auto n = std::make_shared<Node>();
            n->literal = t.text;
            return n;
        }
        case Token::Sym:
            if (t.text == "(") {
                Nest nest(*this);
                advance();
                NodePtr inner = orExpr();
                if (!isSym(")"))
                    fail("')' expected");
                advance();
                return inner;
            }
            fail("unexpected '" + t.text + "'");
        case Token::Ident: break;
        }
        advance();
        std::string name = db::lower(t.text);
        // Tested before names, so a field called "true" or "false" cannot be read.
        if (name == "true" || name == "false") {
            auto n = std::make_shared<Node>();
            n->literal = name == "true";
            return n;
        }
        // A word without a bracket is a name even if a function is called the same: "day" looks up
        // a field, "day(dt)" calls the function. Whether the name exists shows only at evaluation,
        // or through names().
        if (!isSym("(")) {
            auto n = std::make_shared<Node>();
            n->op = Op::Name;
            n->name = name;
            return n;
        }
        Nest nest(*this);
        advance();
        std::vector<NodePtr> args;
        if (!isSym(")")) {
            for (;;) {
                // After a comma another argument must follow, so "iif(a,)" fails on the closing
                // bracket.
                args.push_back(orExpr());
                if (!isSym(","))
                    break;
                advance();
            }
        }
        if (!isSym(")"))
            fail("')' expected after the arguments of " + t.text);
        advance();
        return call(name, t.text, std::move(args));
    }

    // Checks the function and its number of arguments while parsing, so evaluation can index args
    // without testing their count.
    NodePtr call(const std::string& name, const std::string& shown, std::vector<NodePtr> args)
    {
        auto n = std::make_shared<Node>();
        n->name = name;
        n->args = std::move(args);
        size_t want = 1;
        if (name == "sum" || name == "count") {
            if (!m_aggregates)
                fail(shown + " is allowed only in a layout");
            want = name == "sum" ? 1 : 0;
            if (n->args.size() != want)
                fail(shown + " takes " + std::to_string(want) + " argument(s)");
            n->op = Op::Aggregate;
            // The number is the size of the list before the new entry, so "sum(a) + count()" gives
            // 0 and 1 in an empty list, and later expressions parsed with the same list go on from
            // there. Arguments are parsed before this point, so a sum inside a sum gets the lower
            // number. The entry shares the argument node with the tree and keeps it alive by
            // itself.
            n->aggregate = int(m_aggregates->items.size());
            m_aggregates->items.push_back(
                {name == "count", want ? n->args[0] : nullptr, m_line, std::string(m_text)});
            return n;
        }
        if (std::find(std::begin(kFunctions), std::end(kFunctions), name) == std::end(kFunctions))
            fail("unknown function " + shown);
        if (name == "iif")
            want = 3;
        if (n->args.size() != want)
            fail(shown + " takes " + std::to_string(want) + " argument(s)");
        n->op = Op::Call;
        return n;
    }

    std::string_view m_text;
    int m_line;
    AggregateList* m_aggregates;
    size_t m_pos = 0;
    Token m_tok;
    int m_nesting = 0;
};

// A Bool counts as a number, so it may be used in arithmetic and negated.
bool isNumber(const Value& v)
{
    auto k = v.kind();
    return k == Value::Kind::Int || k == Value::Kind::Decimal || k == Value::Kind::Bool;
}

bool isText(const Value& v)
{
    return v.kind() == Value::Kind::Text || v.kind() == Value::Kind::Bytes;
}

// The kinds decide the rule: a date on either side makes both dates, otherwise a text on either
// side makes both texts, and only the rest compare as amounts. So the text '10' is less than the
// number 9, because '1' sorts before '9'.
int compare(const Value& a, const Value& b)
{
    if (a.kind() == Value::Kind::Date || b.kind() == Value::Kind::Date) {
        auto c = a.toDate() <=> b.toDate();
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (isText(a) || isText(b)) {
        // Trailing blanks of fixed-width fields do not count.
        int c = rtrim(a.toText()).compare(rtrim(b.toText()));
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    auto c = a.toDecimal() <=> b.toDecimal();
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Right-aligned in the width of the picture the session gives the format.
std::string amount(const Value& v, const std::string& picture)
{
    // Only the length of the picture counts, not its characters. An amount of 8 characters under a
    // picture of 12 gets 4 leading blanks; one longer than the picture is not cut.
    std::string s = v.toDecimal().toIndian(2);
    if (s.size() < picture.size())
        s.insert(0, picture.size() - s.size(), ' ');
    return s;
}

Value callFunction(const Node& n, const Scope& scope, int line)
{
    auto arg = [&](size_t i) { return evaluateNode(*n.args[i], scope, line); };
    const std::string& f = n.name;
    // iif comes before the shared argument below because only the chosen branch may be evaluated:
    // "iif(q = 0, 0, a / q)" must not divide when q is 0.
    if (f == "iif")
        return arg(0).toBool() ? arg(1) : arg(2);
    Value a = arg(0);
    if (f == "nf" || f == "nfsmall")
        return amount(a, scope.picture(f));
    if (f == "day" || f == "month" || f == "year") {
        Date d = a.toDate();
        // An empty date has no parts, so all three functions give 0 for it.
        if (d.isEmpty())
            return Value(0);
        return Value(f == "day" ? d.day() : f == "month" ? d.month() : d.year());
    }
    if (f == "dmy")
        return a.toDate().toDmy();
    if (f == "words") {
        // Checked by kind, so a text made of digits is refused as well.
        if (!isNumber(a))
            throw ExprError(line, "words needs a number");
        return WORDS(a.toDecimal());
    }
    if (f == "str")
        return displayText(a);
    if (f == "number")  // an account or voucher number as clerks read it; glyph text stays
        return a.kind() == Value::Kind::Bytes ? a : Value(shownNumber(a.toText()));
    std::string s = a.toText();
    if (f == "trim") {
        s = trim(s);
    } else {  // upper
        s = db::upper(s);
    }
    // Bytes go back as Bytes, so trimming does not change the kind that later steps and the report
    // see.
    if (a.kind() == Value::Kind::Bytes)
        return Bytes{s};
    return s;
}

Value arithmetic(Op op, const Value& a, const Value& b, int line)
{
    // Joining is tested first, so a plus with a text on either side never reaches the date and
    // number rules. As a chain runs from the left, 1 + 2 + 'x' gives "3x" but 'x' + 1 + 2 gives
    // "x12".
    if (op == Op::Add && (isText(a) || isText(b))) {
        std::string joined = displayText(a) + displayText(b);
        if (a.kind() == Value::Kind::Bytes || b.kind() == Value::Kind::Bytes)
            return Bytes{joined};
        return joined;
    }
    // The date must stand on the left: dt + 5 is five days later, while 5 + dt falls through to
    // the fault below.
    if (a.kind() == Value::Kind::Date && isNumber(b) && (op == Op::Add || op == Op::Sub)) {
        long n = long(b.toInt());
        // Subtracting days adds the negated count. The lowest long has no positive counterpart, so
        // the negation is checked and reported as a date out of range.
        if (op == Op::Sub && __builtin_sub_overflow(0L, n, &n))
            throw ExprError(line, "The date lies outside the years 1 to 9999.");
        return a.toDate().addDays(n);
    }
    if (a.kind() == Value::Kind::Date && b.kind() == Value::Kind::Date && op == Op::Sub)
        return Value(int64_t(b.toDate().daysTo(a.toDate())));
    if (isText(a) || isText(b) || a.kind() == Value::Kind::Date
        || b.kind() == Value::Kind::Date)
        throw ExprError(line, "these values cannot be used in arithmetic");
    Decimal x = a.toDecimal(), y = b.toDecimal();
    switch (op) {
    case Op::Add: return x + y;
    case Op::Sub: return x - y;
    case Op::Mul: return x * y;
    default:
        if (y.isZero())
            throw ExprError(line, "division by zero");
        // A quotient keeps at least 6 decimals, or more if an operand has more. Each step rounds
        // by itself, so 2 / 3 is 0.666667 and 1 / 3 * 3 comes to 0.999999.
        return x.divided(y, std::max({x.scale(), y.scale(), 6}), Rounding::HalfAwayFromZero);
    }
}

// Lists each name once, in the order met. It walks into both branches of iif and into the argument
// of sum, so it also finds names that one evaluation may never look up.
void collectNames(const Node& n, std::vector<std::string>& out)
{
    if (n.op == Op::Name && std::find(out.begin(), out.end(), n.name) == out.end())
        out.push_back(n.name);
    for (const auto& a : n.args)
        collectNames(*a, out);
}

}  // namespace

Value evaluateNode(const Node& n, const Scope& scope, int line)
{
    // Operands are evaluated only when a case asks for them; AND, OR and iif depend on this to
    // skip what they do not need.
    auto arg = [&](size_t i) { return evaluateNode(*n.args[i], scope, line); };
    switch (n.op) {
    case Op::Literal: return n.literal;
    case Op::Name: {
        Value v;
        if (!scope.lookup(n.name, v))
            throw ExprError(line, "unknown name " + n.name);
        return v;
    }
    case Op::Neg: {
        Value a = arg(0);
        // A null passes and is negated as whatever amount toDecimal gives for it; texts and dates
        // are refused.
        if (!isNumber(a) && !a.isNull())
            throw ExprError(line, "only a number can be negated");
        return -a.toDecimal();
    }
    case Op::Not: return !arg(0).toBool();
    // Stops at the first false operand, so "q <> 0 and a / q > 1" does not divide when q is 0. The
    // result is a plain true or false, not the value of an operand.
    case Op::And:
        for (size_t i = 0; i < n.args.size(); ++i)
            if (!arg(i).toBool())
                return false;
        return true;
    case Op::Or:
        for (size_t i = 0; i < n.args.size(); ++i)
            if (arg(i).toBool())
                return true;
        return false;
    case Op::Chain: {
        Value v = arg(0);
        for (size_t i = 0; i < n.steps.size(); ++i)
            v = arithmetic(n.steps[i], v, arg(i + 1), line);
        return v;
    }
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div: break;  // only the steps of a Chain
    case Op::Eq: return compare(arg(0), arg(1)) == 0;
    case Op::Ne: return compare(arg(0), arg(1)) != 0;
    case Op::Lt: return compare(arg(0), arg(1)) < 0;
    case Op::Le: return compare(arg(0), arg(1)) <= 0;
    case Op::Gt: return compare(arg(0), arg(1)) > 0;
    case Op::Ge: return compare(arg(0), arg(1)) >= 0;
    case Op::Call: return callFunction(n, scope, line);
    // The argument is not evaluated here, since whoever supplies the Scope keeps the total.
    case Op::Aggregate: return scope.aggregate(n.aggregate);
    }
    // Reached only by the four arithmetic cases above, which the parser never puts in a node's op.
    return Value();
}

Expression Expression::parse(std::string_view text, int line, AggregateList* aggregates)
{
    Expression e;
    e.m_root = Parser(text, line, aggregates).parseAll();
    // The view is copied because the expression may outlive the caller's text, and messages at
    // evaluation still quote it.
    e.m_text = std::string(text);
    e.m_line = line;
    return e;
}

Expression Expression::literal(Value v)
{
    // Skips the parser, so a value that could not be written in the language, such as a date, can
    // still stand as an expression. Its line stays at the default 1.
    auto n = std::make_shared<Node>();
    n->literal = v;
    Expression e;
    e.m_text = displayText(v);
    e.m_root = std::move(n);
    return e;
}

namespace {

// A date or an amount out of its range is a fault of the expression, told with its line.
Value evaluateChecked(const Node* root, const Scope& scope, int line, std::string_view text)
{
    // An ExprError raised further down is none of the types caught here, so it passes through with
    // its own message. A null root, as in a default Expression, gives an empty Value.
    try {
        return root ? evaluateNode(*root, scope, line) : Value();
    } catch (const std::overflow_error&) {
        throw amountTooLarge(line, text);
    } catch (const std::out_of_range& e) {
        throw ExprError(line, e.what());
    } catch (const std::domain_error& e) {
        throw ExprError(line, e.what());
    }
}

}  // namespace

Value Expression::evaluate(const Scope& scope) const
{
    return evaluateChecked(m_root.get(), scope, m_line, m_text);
}

Value evaluateArgument(const AggregateList::Item& item, const Scope& scope)
{
    // The argument of a count() is null and gives an empty Value. Faults quote the whole
    // expression the aggregate stands in, not just its argument.
    return evaluateChecked(item.argument.get(), scope, item.line, item.text);
}

ExprError amountTooLarge(int line, std::string_view text)
{
    constexpr size_t kShown = 60;
    // Long expressions are cut for the message: of 75 characters the first 60 are shown, followed
    // by "...", while one of exactly 60 appears whole.
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown)
        shown += "...";
    return ExprError(line, "The amount of " + shown + " is too large.");
}

std::vector<std::string> Expression::names() const
{
    std::vector<std::string> out;
    if (m_root)
        collectNames(*m_root, out);
    return out;
}

std::string displayText(const Value& v)
{
    // Joining with "+", the str function and literal all use this, so a date or a Bool reads the
    // same in each of them.
    switch (v.kind()) {
    case Value::Kind::Date: return v.toDate().toDmy();
    case Value::Kind::Bool: return v.toBool() ? "T" : "F";
    default: return v.toText();
    }
}

}  // namespace vemora::report
