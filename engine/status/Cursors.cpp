/*
 * Turns the typed result rows into the untyped cells of the result cursors. One column table per
 * row type gives each column's name, kind and member, and both sides read it: specsOf takes names
 * and kinds from it for layoutOf and emptyCursor, and appendRow walks it to fill a row. Header and
 * cells therefore agree in order as long as a row goes into a cursor made under the name its table
 * has in layouts(). The tables, layouts and empty cursors are built on first use and only read
 * afterwards.
 */
#include "status/Cursors.h"

#include <map>
#include <stdexcept>
#include <variant>

namespace vemora::status {

namespace {

// A pointer to a field of Row, of one of the five types a field may have, so that one table can
// list fields of different types and std::visit recovers the type for each cell. A field of a
// further type needs an alternative here and a case in isBlank that suits it.
template <typename Row>
using Member = std::variant<Decimal Row::*, Date Row::*, int64_t Row::*, std::string Row::*,
                            bool Row::*>;

// One line of a column table. The kind and the member's type are not checked against each other by
// the compiler, yet both decide the cell: a blank cell takes its type from the kind, any other
// cell from the member. They have to match (Decimal with Amount or Rate, int64_t with Code, bool
// with Logical), or one column would hold values of two types.
template <typename Row>
struct Column {
    const char* name;
    ColumnKind kind;
    Member<Row> member;
};

Value cell(ColumnKind kind, const Decimal& d)
{
    const int scale = kind == ColumnKind::Rate ? 3 : 2;
    if (d.scale() == scale)
        return d;
    return Decimal::fromUnits(d.toUnits(scale, Rounding::HalfAwayFromZero), scale);
}

// The value a column holds when its member is 0, empty or false.
Value blank(ColumnKind kind)
{
    // The zeros carry the column's own scale, as cell() would give it, so an Amount column shows
    // two decimals and a Rate column three whether or not the member is zero.
    switch (kind) {
    case ColumnKind::Amount: return Decimal::fromUnits(0, 2);
    case ColumnKind::Rate: return Decimal::fromUnits(0, 3);
    case ColumnKind::Code: return Value(int64_t(0));
    case ColumnKind::Date: return Value(Date());
    case ColumnKind::Text: return Value(std::string());
    case ColumnKind::Logical: return Value(false);
    }
    // Reached only for a value outside the enumeration, since each named kind returns above.
    return {};
}

// Tells whether a member can be replaced by the ready-made blank of its column. The last branch
// serves int64_t and bool, where zero and false count as blank. A Decimal is tested before
// rounding, so 0.004 is not blank; it goes through cell() and comes out as 0.00.
template <typename T>
bool isBlank(const T& v)
{
    if constexpr (std::is_same_v<T, Decimal>)
        return v.isZero();
    else if constexpr (std::is_same_v<T, Date>)
        return v.isEmpty();
    else if constexpr (std::is_same_v<T, std::string>)
        return v.empty();
    else
        return !v;
}

// Each cell is made once, in column order: the blank of its kind for a member that is 0, empty
// or false (most cells of a day ledger), else the member's value.
template <typename Row>
void appendRow(db::Cursor& c, const std::vector<Column<Row>>& cols, const Row& r)
{
    // Built on the first call for a Row type and kept for all later ones, one list per Row type
    // and not per table. This holds because each Row type is passed with a single column table; a
    // second table for the same type would get the blanks of the first.
    static const std::vector<Value> blanks = [&] {
        std::vector<Value> b;
        for (const auto& col : cols)
            b.push_back(blank(col.kind));
        return b;
    }();
    // The row is built in place at the end of the cursor. The reference is good for the whole loop
    // because nothing else is added to the cursor meanwhile.
    auto& row = c.rows().emplace_back();
    row.reserve(cols.size());
    for (size_t i = 0; i < cols.size(); ++i)
        std::visit(
            [&](auto m) {
                const auto& v = r.*m;
                // The blank is picked by column index, so blanks and cols must run in the same
                // order. A zero Decimal ends here whatever its scale, and only non-zero ones pay
                // for the scaling in cell().
                if (isBlank(v))
                    row.push_back(blanks[i]);
                else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Decimal>)
                    row.push_back(cell(cols[i].kind, v));
                else
                    row.emplace_back(v);
            },
            cols[i].member);
}

template <typename Row>
std::vector<ColumnSpec> specsOf(const std::vector<Column<Row>>& cols)
{
    std::vector<ColumnSpec> out;
    for (const auto& c : cols)
        out.push_back({c.name, c.kind});
    return out;
}

constexpr auto A = ColumnKind::Amount, R = ColumnKind::Rate, N = ColumnKind::Code,
               D = ColumnKind::Date, T = ColumnKind::Text, L = ColumnKind::Logical;

// The order of the lines is the order of the cursor's columns. The string is the name seen in the
// cursor and may differ from the member: "int" is a keyword in C++, so that column reads the
// member int_.
const std::vector<Column<LoanFigures>>& lfColumns()
{
    using F = LoanFigures;
    static const std::vector<Column<F>> c = {
        {"groupcode", N, &F::groupcode}, {"accode", N, &F::accode}, {"bal", A, &F::bal},
        {"curdmd", A, &F::curdmd}, {"od", A, &F::od}, {"oddt", D, &F::oddt},
        {"irunbal", A, &F::irunbal}, {"irunbalex", A, &F::irunbalex},
        {"lastrint", A, &F::lastrint}, {"prrptneed4rbt", A, &F::prrptneed4rbt},
        {"lastrintrf", A, &F::lastrintrf}, {"lastintcbal", A, &F::lastintcbal},
        {"int", A, &F::int_}, {"intex", A, &F::intex}, {"minint", A, &F::minint},
        {"pint", A, &F::pint}, {"pintex", A, &F::pintex}, {"odint", A, &F::odint},
        {"odintex", A, &F::odintex}, {"oint", A, &F::oint}, {"rebate", A, &F::rebate},
        {"isd", A, &F::isd}, {"rvd", A, &F::rvd}, {"nextamt", A, &F::nextamt},
        {"nextdt", D, &F::nextdt}, {"noinst", N, &F::noinst}, {"tototrdue", A, &F::tototrdue},
        {"lastrepaydt", D, &F::lastrepaydt}, {"dopod", A, &F::dopod},
        {"dcurdmd", A, &F::dcurdmd}, {"dadvrpt", A, &F::dadvrpt},
        {"dlstadvrpt", A, &F::dlstadvrpt}, {"dcbtotdmd", A, &F::dcbtotdmd},
        {"copod", A, &F::copod}, {"ccurdmd", A, &F::ccurdmd}, {"cadvrpt", A, &F::cadvrpt},
        {"dcbtotcol", A, &F::dcbtotcol}, {"dcbtotbal", A, &F::dcbtotbal},
        {"dcbopbal", A, &F::dcbopbal}, {"minintdiff", A, &F::minintdiff},
        {"lastintrate", R, &F::lastintrate}, {"lrspdy", A, &F::lrspdy},
        {"lrsidy", A, &F::lrsidy}, {"lrspdm", A, &F::lrspdm}, {"lrsidm", A, &F::lrsidm},
        {"lrspcy", A, &F::lrspcy}, {"lrsicy", A, &F::lrsicy}, {"lrspcm", A, &F::lrspcm},
        {"lrsicm", A, &F::lrsicm}, {"lrspbal", A, &F::lrspbal}, {"lrsibal", A, &F::lrsibal},
        {"odprdid", N, &F::odprdid}, {"odaction", T, &F::odaction},
        {"odactiondt", D, &F::odactiondt}, {"cldt", D, &F::cldt}, {"emiamt", A, &F::emiamt},
        {"newpint", A, &F::newpint}, {"newint", A, &F::newint},
        {"firstrshdl", A, &F::firstrshdl}, {"intfdt", D, &F::intfdt},
        {"inttdt", D, &F::inttdt}, {"corvelrbt", A, &F::corvelrbt}, {"dcbisd", A, &F::dcbisd},
        {"rem", T, &F::rem}, {"issuedt4bal", D, &F::issuedt4bal},
        {"cursancdt", D, &F::cursancdt}, {"odactionno", T, &F::odactionno},
    };
    return c;
}

const std::vector<Column<DepositFigures>>& dfColumns()
{
    using F = DepositFigures;
    // lastmatval is listed as a Rate and so keeps three decimals, unlike the other values in this
    // table that are amounts. prematurity is the one Logical column of all the tables.
    static const std::vector<Column<F>> c = {
        {"accode", N, &F::accode}, {"intlamt", A, &F::intlamt}, {"bal", A, &F::bal},
        {"curbal", A, &F::curbal}, {"totint", A, &F::totint}, {"inttrans", A, &F::inttrans},
        {"intdue", A, &F::intdue}, {"intduedt", D, &F::intduedt}, {"curint", A, &F::curint},
        {"curintdt", D, &F::curintdt}, {"prematurity", L, &F::prematurity},
        {"lastintshdldt", D, &F::lastintshdldt}, {"nextintshdldt", D, &F::nextintshdldt},
        {"nowithdrawal", N, &F::nowithdrawal}, {"commirate", R, &F::commirate},
        {"commiamt", A, &F::commiamt}, {"notliable4int", N, &F::notliable4int},
        {"totproduct", A, &F::totproduct}, {"lastintrate", R, &F::lastintrate},
        {"lastfdmatdt", D, &F::lastfdmatdt}, {"lastmatval", R, &F::lastmatval},
        {"prvshdltot", A, &F::prvshdltot},
    };
    return c;
}

const std::vector<Column<OtherDueRow>>& lfoColumns()
{
    using F = OtherDueRow;
    static const std::vector<Column<F>> c = {
        {"accode", N, &F::accode}, {"oaccode", N, &F::oaccode}, {"bal", A, &F::bal}};
    return c;
}

const std::vector<Column<OtherDueHead>>& lfotherColumns()
{
    using F = OtherDueHead;
    static const std::vector<Column<F>> c = {
        {"bal", A, &F::bal}, {"othercode", N, &F::othercode}, {"account", T, &F::account}};
    return c;
}

const std::vector<Column<RebateRow>>& lfrbtColumns()
{
    using F = RebateRow;
    static const std::vector<Column<F>> c = {
        {"accode", N, &F::accode}, {"totrbtpaid", A, &F::totrbtpaid}};
    return c;
}

const std::vector<Column<OtrRow>>& otrColumns()
{
    using F = OtrRow;
    static const std::vector<Column<F>> c = {
        {"accode", N, &F::accode}, {"otraccode", N, &F::otraccode}, {"bal", A, &F::bal}};
    return c;
}

// The columns of the day ledger. The amounts are rounded to two decimals only when the cells are
// made, so the LedgerRow itself stays unrounded.
const std::vector<Column<LedgerRow>>& jlColumns()
{
    using F = LedgerRow;
    static const std::vector<Column<F>> c = {
        {"accode", N, &F::accode}, {"dt", D, &F::dt}, {"isd", A, &F::isd},
        {"rvd", A, &F::rvd}, {"bal", A, &F::bal}, {"tdt", D, &F::tdt},
        {"rshdl", A, &F::rshdl}, {"rshdldt", D, &F::rshdldt}, {"od", A, &F::od},
        {"runrshdl", A, &F::runrshdl}, {"runrvd", A, &F::runrvd},
        {"withnxtsdl", A, &F::withnxtsdl}, {"calrow", N, &F::calrow},
        {"datarow", N, &F::datarow}, {"subcr", A, &F::subcr}, {"subdr", A, &F::subdr},
        {"subbal", A, &F::subbal}, {"netbal", A, &F::netbal}, {"lmt", A, &F::lmt},
        {"unusdamt", A, &F::unusdamt}, {"nonodamt", A, &F::nonodamt},
        {"crvctype", N, &F::crvctype}, {"rvdints", A, &F::rvdints}, {"intdt", D, &F::intdt},
        {"vointdt", D, &F::vointdt}, {"vrbtdue", A, &F::vrbtdue}, {"vrbtadj", A, &F::vrbtadj},
        {"ichange", N, &F::ichange}, {"pchange", N, &F::pchange}, {"rchange", N, &F::rchange},
        {"uchange", N, &F::uchange}, {"irate", R, &F::irate}, {"prate", R, &F::prate},
        {"rrate", R, &F::rrate}, {"urate", R, &F::urate}, {"int", A, &F::int_},
        {"pint", A, &F::pint}, {"baserint", A, &F::baserint}, {"rint", A, &F::rint},
        {"lastrint", A, &F::lastrint}, {"lastrintrf", A, &F::lastrintrf},
        {"uint", A, &F::uint}, {"roundints", A, &F::roundints}, {"addints", A, &F::addints},
        {"ints", A, &F::ints}, {"ibalb4cint", A, &F::ibalb4cint}, {"pr4cint", A, &F::pr4cint},
        {"cintflag", N, &F::cintflag}, {"cint", A, &F::cint}, {"sintflag", N, &F::sintflag},
        {"ibalb4sint", A, &F::ibalb4sint}, {"sint", A, &F::sint}, {"totints", A, &F::totints},
        {"irunbal", A, &F::irunbal}, {"opirunbal", A, &F::opirunbal},
        {"pintrvd", A, &F::pintrvd}, {"roundpint", A, &F::roundpint},
        {"jladdpint", A, &F::jladdpint},
    };
    return c;
}

const std::vector<Column<DepositLedgerRow>>& jdColumns()
{
    using F = DepositLedgerRow;
    static const std::vector<Column<F>> c = {
        {"accode", N, &F::accode}, {"dt", D, &F::dt}, {"rpt", A, &F::rpt}, {"pay", A, &F::pay},
        {"bal", A, &F::bal}, {"tdt", D, &F::tdt}, {"calrow", N, &F::calrow},
        {"datarow", N, &F::datarow}, {"crvctype", N, &F::crvctype},
        {"paidints", A, &F::paidints}, {"ichange", N, &F::ichange}, {"irate", R, &F::irate},
        {"prate", R, &F::prate}, {"int", A, &F::int_}, {"pint", A, &F::pint},
        {"roundints", A, &F::roundints}, {"addints", A, &F::addints}, {"ints", A, &F::ints},
        {"cintflag", N, &F::cintflag}, {"cint", A, &F::cint}, {"totints", A, &F::totints},
        {"irunbal", A, &F::irunbal}, {"opirunbal", A, &F::opirunbal},
    };
    return c;
}

// Layouts by cursor name, derived from the column tables, so a column added to a table appears
// here by itself. std::less<> lets find() take a string_view without making a string. The map
// iterates in alphabetical order, which is why cursorNames() keeps its own list; a new cursor has
// to be entered in both.
const std::map<std::string, std::vector<ColumnSpec>, std::less<>>& layouts()
{
    static const std::map<std::string, std::vector<ColumnSpec>, std::less<>> m = {
        {"LF", specsOf(lfColumns())},         {"DF", specsOf(dfColumns())},
        {"LFO", specsOf(lfoColumns())},       {"LFOTHER", specsOf(lfotherColumns())},
        {"LFRBT", specsOf(lfrbtColumns())},   {"OTR", specsOf(otrColumns())},
        {"JL", specsOf(jlColumns())},         {"JD", specsOf(jdColumns())},
    };
    return m;
}

}  // namespace

const std::vector<std::string>& cursorNames()
{
    static const std::vector<std::string> names = {"LF",  "DF",  "LFO", "LFOTHER",
                                                   "LFRBT", "OTR", "JL",  "JD"};
    return names;
}

const std::vector<ColumnSpec>& layoutOf(std::string_view cursor)
{
    // The match is exact, including upper and lower case. The reference returned points into the
    // static map and stays valid while the program runs.
    auto it = layouts().find(cursor);
    if (it == layouts().end())
        throw std::out_of_range("no result cursor " + std::string(cursor));
    return it->second;
}

db::Cursor emptyCursor(std::string_view cursor)
{
    // Made once per layout and copied: a call creates all eight.
    static const std::map<std::string, db::Cursor, std::less<>> made = [] {
        std::map<std::string, db::Cursor, std::less<>> m;
        for (const auto& [name, layout] : layouts()) {
            std::vector<std::string> names;
            // Names are taken in layout order, the order in which appendRow writes the cells.
            for (const auto& c : layout)
                names.push_back(c.name);
            m.emplace(name, db::Cursor(std::move(names)));
        }
        return m;
    }();
    auto it = made.find(cursor);
    if (it == made.end())
        throw std::out_of_range("no result cursor " + std::string(cursor));
    // Returned by value: the caller fills its own copy and the stored cursor stays without rows.
    return it->second;
}

// The type of the row alone selects the column table in these overloads. The cursor's own layout
// is not compared with it, so the caller must pass the cursor that belongs to the row type.
void append(db::Cursor& c, const LoanFigures& r) { appendRow(c, lfColumns(), r); }
void append(db::Cursor& c, const DepositFigures& r) { appendRow(c, dfColumns(), r); }
void append(db::Cursor& c, const OtherDueRow& r) { appendRow(c, lfoColumns(), r); }
void append(db::Cursor& c, const OtherDueHead& r) { appendRow(c, lfotherColumns(), r); }
void append(db::Cursor& c, const RebateRow& r) { appendRow(c, lfrbtColumns(), r); }
void append(db::Cursor& c, const DepositLedgerRow& r) { appendRow(c, jdColumns(), r); }

void append(db::Cursor& jl, const DayLedger& ledger)
{
    // Makes room for the whole ledger on top of the rows already there, so the cursor's row list
    // does not have to grow again while the rows are appended.
    jl.rows().reserve(jl.rows().size() + size_t(ledger.size()));
    ledger.forEach([&](const LedgerRow& r) { appendRow(jl, jlColumns(), r); });
}

}  // namespace vemora::status
