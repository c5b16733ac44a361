/*
 * Builds the opening balances as on a cut-off date, one cursor for each family of accounts. Most
 * functions pick their heads from acmast, ask the balance module for each head's accounts and
 * append a row per account, starting with the six common account columns. Term figures come from
 * the status engine, which is run once for a whole list of accounts and then joined back by
 * account code. Loans go the other way round: they start from the loan register and keep only
 * accounts that also have voucher rows and an engine row. Rows are filled by position, so the
 * values pushed must follow the column list given when the cursor was made. openingFields then
 * finds the output field of each column by its name.
 */
#include "OpeningBalances.h"

#include "Layout.h"

#include "balances/Balances.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "status/Status.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace vemora::migration {

namespace {

// The order is a contract: accountPart pushes values in this order, and loans() copies the first
// six columns of its own SELECT by position. A change here must be made in that query too.
const std::vector<std::string> kAccountColumns = {"accode",   "groupcode", "mastergrp",
                                                  "supergrp", "account",   "name"};

// Halves move away from zero on both sides: 2.345 becomes 2.35 and -2.345 becomes -2.35.
Decimal money(const Value& v)
{
    return v.toDecimal().rounded(2, Rounding::HalfAwayFromZero);
}

// The first rounding settles the amount to a whole number, and the second leaves that value alone
// and gives it two places: 1234.50 becomes 1235, then 1235.00.
Decimal rupees(const Value& v)
{
    return v.toDecimal().rounded(0, Rounding::HalfAwayFromZero).rounded(2, Rounding::Truncate);
}

// The caller's columns follow the six account columns, so a row must hold accountPart's values
// first and then one value per extra column, in the same order.
db::Cursor withColumns(std::vector<std::string> more)
{
    std::vector<std::string> c = kAccountColumns;
    c.insert(c.end(), more.begin(), more.end());
    return db::Cursor(c);
}

// The six account columns of a row of `bal`.
std::vector<Value> accountPart(const db::Cursor& bal, int r)
{
    std::vector<Value> out;
    for (const auto& c : kAccountColumns)
        out.push_back(bal.at(r, c));
    return out;
}

// The heads with sub-accounts that `where` picks, in code order.
std::vector<int64_t> heads(Session& s, const std::string& where)
{
    // The condition is pasted into the statement after an AND, so one containing OR needs its own
    // parentheses, or it would let in heads that fail the type and hassubac tests.
    std::vector<int64_t> out;
    auto rows = s.year().query("SELECT accode FROM acmast WHERE type = 2 AND hassubac = 1 AND " +
                               where + " ORDER BY accode");
    for (const auto& r : rows.rows())
        out.push_back(r[0].toInt());
    return out;
}

// The field name becomes part of the SQL text, since a column name cannot be bound, while the head
// is passed as a parameter.
Value headValue(Session& s, int64_t head, const char* field)
{
    return s.year().scalar(fmt::format("SELECT {} FROM acmast WHERE accode = ?", field),
                           {head});
}

// Callers that give no condition get balances::nonZero(); othersubacopbal passes its own.
balances::BalResult headBalances(Session& s, int64_t head, const Date& cutoff,
                                 const balances::Having& having = balances::nonZero())
{
    balances::BalFilter f;
    f.upTo = cutoff;
    return balances::bal(s, head, f, having);
}

// The engine's rows for a list of accounts as on the cut-off, by account.
struct EngineRows {
    status::StatusResult result;
    // These map an account code to a row number in result.LF and result.DF, so they hold only
    // while those cursors keep their row order. In a default EngineRows both are empty and every
    // lookup misses.
    std::unordered_map<int64_t, int> loans, deposits;
};

// Runs the engine once for all the accounts and indexes its loan and deposit rows. If an account
// had several rows in one cursor, the last would win.
EngineRows runEngine(Session& s, const std::vector<int64_t>& accounts, const Date& cutoff,
                     const char* figures, bool otherDues)
{
    db::Cursor list({"accode"});
    for (int64_t a : accounts)
        list.append({a});
    status::StatusParams p;
    p.pdt = cutoff;
    p.pfind = figures;
    // The engine gets the address of a local cursor, so the list must stay alive until status()
    // returns.
    p.pfile = &list;
    p.potrduedetail = otherDues;
    EngineRows e{status::status(s, p), {}, {}};
    for (int r = 0; r < e.result.LF.rowCount(); ++r)
        e.loans[e.result.LF.at(r, "accode").toInt()] = r;
    for (int r = 0; r < e.result.DF.rowCount(); ++r)
        e.deposits[e.result.DF.at(r, "accode").toInt()] = r;
    return e;
}

std::vector<int64_t> accountsOf(const db::Cursor& bal)
{
    std::vector<int64_t> out;
    for (int r = 0; r < bal.rowCount(); ++r)
        out.push_back(bal.at(r, "accode").toInt());
    return out;
}

// Gives the balance alone, followed by one 0.00 column for each name in `zeros`, for tables that
// need the column but have no figure for it.
db::Cursor plainBalances(Session& s, const std::string& where, const Date& cutoff,
                         std::vector<std::string> zeros = {})
{
    db::Cursor out = withColumns({"bal"});
    for (const auto& z : zeros)
        out.addColumn(z);
    for (int64_t head : heads(s, where)) {
        auto b = headBalances(s, head, cutoff).BAL;
        for (int r = 0; r < b.rowCount(); ++r) {
            auto row = accountPart(b, r);
            row.push_back(money(b.at(r, "bal")));
            // One zero per extra column keeps the row as wide as the cursor: six account values,
            // the balance, then zeros.size() more.
            for (size_t z = 0; z < zeros.size(); ++z)
                row.push_back(Decimal().rounded(2, Rounding::Truncate));
            out.append(std::move(row));
        }
    }
    return out;
}

// Shared by loanbal and loanbrbal, which differ in the supergroup and in whether other dues are
// wanted. A loan reaches stpoint only if it has a matching voucher row up to the cut-off, an
// engine row and a balance that is not zero.
LoanOpening loans(Session& s, const Date& cutoff, int64_t supergroup, bool otherDues)
{
    LoanOpening out;
    out.stpoint = withColumns({"bal", "intrate", "pintrate", "sancamt", "sancdt", "issueamt",
                               "issuebalamt", "uptointdt", "intamt", "pintamt", "drcrtype",
                               "intactuamt", "pintactuamt", "odamt", "lasttrandt",
                               "totothrdue", "odaction", "odactiondt", "odactionno",
                               "issuedt"});
    out.stpoint1 = db::Cursor({"accode", "oaccode", "bal"});
    auto list = schema::typed(s.year().query(
        "SELECT a.accode, a.groupcode, a.mastergrp, a.supergrp, a.account, a.name, l.sancdt, "
        "l.sancamt, l.pintrate, l.issuedt FROM acmast a JOIN acmast h ON h.accode = a.groupcode "
        "JOIN loan l ON l.accode = a.accode WHERE a.type = 3 AND h.type = 2 AND h.supergrp = ? "
        "ORDER BY a.groupcode, a.pfix, a.vcno, a.sfix",
        {supergroup}), *schema::Catalogue::instance().table("loan"));
    // With no loans the engine is not run, and the caller gets both cursors with their columns but
    // no rows.
    if (list.empty())
        return out;
    // The principal issued: the posted debits of each loan under its own head up to the cut-off.
    struct Issue {
        Decimal amount;
        Date last;
    };
    std::unordered_map<int64_t, Issue> issued;
    // Matching v.accode to the loan's groupcode leaves out entries booked for the loan under other
    // heads. Only the debit column is read, so repayments do not lower the total: debits of 50,000
    // and 20,000 with a credit of 10,000 give 70,000.
    auto principal = schema::typed(s.year().query(
        "SELECT v.acno, v.dr, v.dt FROM voucher v JOIN acmast a ON a.accode = v.acno "
        "JOIN acmast h ON h.accode = a.groupcode WHERE v.accode = a.groupcode AND "
        "v.elink = 0 AND v.dt <= ? AND a.type = 3 AND h.supergrp = ?",
        {cutoff, supergroup}), *schema::Catalogue::instance().table("voucher"));
    for (const auto& r : principal.rows()) {
        // The first voucher row of a loan creates its entry with a zero amount. The date moves
        // with every matching row, including one with no debit, so it is the latest voucher date
        // rather than the latest debit date.
        Issue& i = issued[r[0].toInt()];
        i.amount += r[1].toDecimal();
        i.last = std::max(i.last, r[2].toDate());
    }
    std::vector<int64_t> accounts;
    for (const auto& r : list.rows())
        accounts.push_back(r[0].toInt());
    EngineRows e = runEngine(s, accounts, cutoff, "*", otherDues);
    const db::Cursor& LF = e.result.LF;

    // Row numbers are sorted instead of rows, so `list` stays as read and list.at(i, ...) still
    // fits. Codes 30, 10, 20 give the order 1, 2, 0. The query's own order still decides how the
    // accounts are handed to the engine.
    std::vector<int> order(size_t(list.rowCount()));
    for (int i = 0; i < list.rowCount(); ++i)
        order[size_t(i)] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return list.at(a, 0).toInt() < list.at(b, 0).toInt();
    });
    for (int i : order) {
        int64_t accode = list.at(i, 0).toInt();
        auto is = issued.find(accode);
        auto lf = e.loans.find(accode);
        if (is == issued.end() || lf == e.loans.end())
            continue;
        int r = lf->second;
        // The test is on the engine's own balance, before money() rounds it.
        if (LF.at(r, "bal").toDecimal().isZero())
            continue;
        std::vector<Value> row;
        // Relies on the SELECT starting with the columns of kAccountColumns in their order.
        for (int c = 0; c < 6; ++c)
            row.push_back(list.at(i, c));
        Decimal sanctioned = money(list.at(i, "sancamt"));
        Decimal interest = rupees(LF.at(r, "int")), penal = rupees(LF.at(r, "pint"));
        // Twenty values, in the order of the columns named at the top. The unissued part is
        // sanctioned less issued, so 100,000 less 70,000 gives 30,000.00, and it turns negative
        // when more was issued than sanctioned. The overdue amount is added first and rounded
        // once: 100.004 and 50.004 give 150.01, where rounding each part would give 150.00.
        // Interest and penal interest each fill two columns with the same figure.
        for (Value v : std::initializer_list<Value>{
                 money(LF.at(r, "bal")), LF.at(r, "lastintrate").toDecimal().rounded(
                                             2, Rounding::HalfAwayFromZero),
                 list.at(i, "pintrate").toDecimal().rounded(2, Rounding::HalfAwayFromZero),
                 sanctioned, list.at(i, "sancdt"), is->second.amount.rounded(2, Rounding::Truncate),
                 (sanctioned - is->second.amount).rounded(2, Rounding::Truncate),
                 LF.at(r, "intfdt"), interest, penal, int64_t(0), interest, penal,
                 money(Value(LF.at(r, "od").toDecimal() + LF.at(r, "curdmd").toDecimal())),
                 is->second.last, rupees(LF.at(r, "tototrdue")), LF.at(r, "odaction"),
                 LF.at(r, "odactiondt"), LF.at(r, "odactionno"), list.at(i, "issuedt")})
            row.push_back(std::move(v));
        out.stpoint.append(std::move(row));
    }
    if (otherDues) {
        // Only dues above zero are written. The rows are not matched against stpoint, so a loan
        // passed over in the loop above can still have rows here.
        const db::Cursor& LFO = e.result.LFO;
        for (int r = 0; r < LFO.rowCount(); ++r)
            if (LFO.at(r, "bal").toDecimal() > Decimal())
                out.stpoint1.append({LFO.at(r, "accode"), LFO.at(r, "oaccode"),
                                     money(LFO.at(r, "bal"))});
    }
    return out;
}

}  // namespace

// Joins two sets of balances for each share head: the shares under the head itself, and the
// balances under the dividend head for accounts whose groupcode is that share head.
db::Cursor sharedivbal(Session& s, const Date& cutoff, const ProductPeriod& product)
{
    db::Cursor out = withColumns({"bal", "divbal", "divproduct"});
    constexpr int64_t kDividendHead = 400;
    for (int64_t head : heads(s, "supergrp = 2 AND mastergrp <> 1501")) {
        auto shares = headBalances(s, head, cutoff).BAL;
        balances::BalFilter f;
        f.upTo = cutoff;
        f.account.push_back({"groupcode", balances::Op::Eq, head});
        auto dividends = balances::bal(s, kDividendHead, f).BAL;
        // One row per account of either side, in number order.
        struct Row {
            std::vector<Value> account;
            Decimal share, dividend;
            std::string pfix;
            int64_t vcno = 0;
        };
        // Keyed by account code so that both sides meet in one row. An account found on one side
        // only still gets a row, with zero for the other: shares of 500.00 and no dividend give
        // 500.00 and 0.00.
        std::map<int64_t, Row> rows;
        auto take = [&](const db::Cursor& b, bool isShare) {
            for (int r = 0; r < b.rowCount(); ++r) {
                Row& row = rows[b.at(r, "accode").toInt()];
                // Whichever side names the account first supplies its descriptive columns and sort
                // keys. An empty vector marks a new row, because accountPart always returns six
                // values.
                if (row.account.empty()) {
                    row.account = accountPart(b, r);
                    row.pfix = b.at(r, "pfix").toText();
                    row.vcno = b.at(r, "vcno").toInt();
                }
                (isShare ? row.share : row.dividend) = money(b.at(r, "bal"));
            }
        };
        take(shares, true);
        take(dividends, false);
        // The pointers stay valid because a std::map does not move its elements and nothing is
        // added to `rows` after this point.
        std::vector<std::pair<int64_t, Row*>> ordered;
        for (auto& [code, row] : rows)
            ordered.push_back({code, &row});
        // Sorts by prefix, then by number as a number: A 2, A 10, B 1. Accounts equal in both keep
        // the code order they had in the map.
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            return std::tie(a.second->pfix, a.second->vcno) <
                   std::tie(b.second->pfix, b.second->vcno);
        });
        for (auto& [code, row] : ordered) {
            // Stays zero unless the product is wanted, so the column is still filled, with 0.00.
            Decimal p;
            if (product.wanted)
                p = getproduct(s, head, code, product.from, product.to, product.type, true);
            auto values = row->account;
            // money() has already rounded a side that was found; this also gives two places to the
            // plain zero of a side that was not.
            values.push_back(row->share.rounded(2, Rounding::Truncate));
            values.push_back(row->dividend.rounded(2, Rounding::Truncate));
            values.push_back(p.rounded(2, Rounding::HalfAwayFromZero));
            out.append(std::move(values));
        }
    }
    return out;
}

// The divbal column is present to complete the table, but holds 0.00 in every row.
db::Cursor shareinvbal(Session& s, const Date& cutoff)
{
    return plainBalances(s, "mastergrp = 350", cutoff, {"divbal"});
}

// The head's mastergrp decides how the extra figures are found: 52, 54, 56 and 1503 take them from
// the engine, 51 takes only a product from fsbint, and only when one is wanted, and other heads
// keep zeros beside the balance.
db::Cursor depositbal(Session& s, const Date& cutoff, const ProductPeriod& product)
{
    db::Cursor out = withColumns({"bal", "opint", "opproduct", "opintdt", "opactualint",
                                  "oppaidint", "opintdiff", "prvshdltot", "lasttrandt"});
    const Decimal zero = Decimal().rounded(2, Rounding::Truncate);
    for (int64_t head : heads(s, "supergrp = 50")) {
        auto b = headBalances(s, head, cutoff).BAL;
        int64_t kind = headValue(s, head, "mastergrp").toInt();
        bool engine = kind == 52 || kind == 56 || kind == 1503 || kind == 54;
        bool savings = kind == 51 && product.wanted;
        EngineRows e;
        // A head with no balances skips the engine run, and `e` keeps its empty maps.
        if (engine && !b.empty())
            e = runEngine(s, accountsOf(b), cutoff, "I", false);
        SavingsWindow window;
        bool dayWise = false;
        // The settings are read once per head, ahead of the account loop, and only when fsbint
        // will need them.
        if (savings) {
            window.firstDay = int(settingNumber(s, 1005).toUnits(0));
            window.lastDay = int(settingNumber(s, 1006).toUnits(0));
            dayWise = settingNumber(s, 1664) == Decimal(int64_t(1));
        }
        for (int r = 0; r < b.rowCount(); ++r) {
            auto row = accountPart(b, r);
            Decimal balance = money(b.at(r, "bal"));
            Decimal opint = zero, opproduct = zero, actual = zero, paid = zero, diff = zero,
                    previous = zero;
            int64_t accode = b.at(r, "accode").toInt();
            // An account of an engine head that has no engine row keeps its zeros. It cannot fall
            // into the savings branch, since the two sets of kinds do not overlap.
            if (auto it = e.deposits.find(accode); engine && it != e.deposits.end()) {
                const db::Cursor& DF = e.result.DF;
                int d = it->second;
                opint = money(
                    Value(DF.at(d, "intdue").toDecimal() + DF.at(d, "curint").toDecimal()));
                actual = money(DF.at(d, "totint"));
                paid = money(DF.at(d, "inttrans"));
                // Taken from the rounded figures so that the three columns agree: 120.50 less
                // 100.25 gives 20.25. It is negative when more was paid than had accrued.
                diff = (actual - paid).rounded(2, Rounding::Truncate);
                previous = money(DF.at(d, "prvshdltot"));
                opproduct = money(DF.at(d, "totproduct"));
                // For kind 54 the balance is added to the engine's product: 9,000.00 with a
                // balance of 1,000.00 gives 10,000.00.
                if (kind == 54)
                    opproduct = (opproduct + balance).rounded(2, Rounding::Truncate);
            } else if (savings) {
                opproduct = fsbint(s, kind, head, accode, product.from, product.to, window,
                                   Decimal(), dayWise, ResultKind::Product)
                                .rounded(2, Rounding::Truncate);
            }
            // Follows the column list exactly; opintdt and lasttrandt are given a default Date()
            // in every row.
            for (Value v : std::initializer_list<Value>{balance, opint, opproduct, Date(),
                                                        actual, paid, diff, previous, Date()})
                row.push_back(std::move(v));
            out.append(std::move(row));
        }
    }
    return out;
}

// Like depositbal but without prvshdltot, and only the paid interest is taken from the engine. The
// other interest and product columns are 0.00 and both dates are default ones.
db::Cursor depositinvbal(Session& s, const Date& cutoff)
{
    db::Cursor out = withColumns({"bal", "opint", "opproduct", "opintdt", "opactualint",
                                  "oppaidint", "opintdiff", "lasttrandt"});
    const Decimal zero = Decimal().rounded(2, Rounding::Truncate);
    for (int64_t head : heads(s, "mastergrp IN (351, 522, 1702)")) {
        auto b = headBalances(s, head, cutoff).BAL;
        // Leaves before the engine would be run with an empty account list.
        if (b.empty())
            continue;
        EngineRows e = runEngine(s, accountsOf(b), cutoff, "I", false);
        for (int r = 0; r < b.rowCount(); ++r) {
            auto row = accountPart(b, r);
            Decimal paid = zero;
            // An account without an engine row keeps 0.00 as its paid interest.
            if (auto it = e.deposits.find(b.at(r, "accode").toInt()); it != e.deposits.end())
                paid = money(e.result.DF.at(it->second, "inttrans"));
            for (Value v : std::initializer_list<Value>{money(b.at(r, "bal")), zero, zero,
                                                        Date(), zero, paid, zero, Date()})
                row.push_back(std::move(v));
            out.append(std::move(row));
        }
    }
    return out;
}

LoanOpening loanbal(Session& s, const Date& cutoff)
{
    return loans(s, cutoff, 101, true);
}

// Other dues are not asked for, so stpoint1 comes back with its columns and no rows.
LoanOpening loanbrbal(Session& s, const Date& cutoff)
{
    return loans(s, cutoff, 515, false);
}

// Takes heads by exclusion. Supergroups 2, 50, 101 and 515 and master groups 350 and 522 are among
// those left out because other functions here read them. A head given its own function must be
// excluded here as well, or its accounts would appear in both results.
db::Cursor othersubacopbal(Session& s, const Date& cutoff)
{
    db::Cursor out = withColumns({"bal"});
    for (int64_t head : heads(s, "supergrp NOT IN (2, 50, 101, 1230, 522, 515) AND mastergrp "
                                 "NOT IN (1515, 350, 522, 515, 500, 1517)")) {
        // Passes balances::always() in place of the default condition, unlike the other
        // headBalances calls here.
        auto b = headBalances(s, head, cutoff, balances::always()).BAL;
        for (int r = 0; r < b.rowCount(); ++r) {
            auto row = accountPart(b, r);
            row.push_back(money(b.at(r, "bal")));
            out.append(std::move(row));
        }
    }
    return out;
}

// Returns one field per column, in the cursor's order. Names are looked up in the table below, so
// divbal gives the field of mwise.cr, except the product columns and odaction, which are settled
// first. A column added to any cursor here needs an entry too, as an unknown name throws
// std::logic_error.
std::vector<schema::Field> openingFields(const db::Cursor& c)
{
    // Each column's source: balances and amounts as the balance rows keep them, the loans'
    // terms as the loan row keeps them.
    static const std::map<std::string, std::string> kSources = {
        {"accode", "acmast.accode"},      {"groupcode", "acmast.groupcode"},
        {"mastergrp", "acmast.mastergrp"}, {"supergrp", "acmast.supergrp"},
        {"account", "acmast.account"},    {"name", "acmast.name"},
        {"oaccode", "acmast.accode"},     {"drcrtype", "acmast.drcr"},
        {"bal", "mwise.cr"},              {"divbal", "mwise.cr"},
        {"opint", "mwise.cr"},            {"opactualint", "mwise.cr"},
        {"oppaidint", "mwise.cr"},        {"opintdiff", "mwise.cr"},
        {"prvshdltot", "mwise.cr"},       {"issueamt", "mwise.cr"},
        {"issuebalamt", "mwise.cr"},      {"intamt", "mwise.cr"},
        {"pintamt", "mwise.cr"},          {"intactuamt", "mwise.cr"},
        {"pintactuamt", "mwise.cr"},      {"odamt", "mwise.cr"},
        {"totothrdue", "mwise.cr"},       {"lasttrandt", "mwise.dt"},
        {"opintdt", "deposit.intdt"},     {"intrate", "loan.intrate"},
        {"pintrate", "loan.pintrate"},    {"sancamt", "loan.sancamt"},
        {"sancdt", "loan.sancdt"},        {"issuedt", "loan.issuedt"},
        {"uptointdt", "loan.opintupto"},  {"odactiondt", "loan.epdt"},
        {"odactionno", "loan.epno"},
    };
    std::vector<schema::Field> out;
    for (const auto& name : c.columns()) {
        if (name == "divproduct" || name == "opproduct")
            out.push_back(productField());
        else if (name == "odaction")  // the recovery action's code: "EP", "DC" or "AR"
            out.push_back({name, schema::Type::C, 2, 0});
        else if (auto it = kSources.find(name); it != kSources.end())
            out.push_back(sourceField(it->second));
        else
            throw std::logic_error("no source field for the opening column " + name);
    }
    return out;
}

}  // namespace vemora::migration
