/*
 * Narrows the accounts of one head in two stages. accountsMeeting turns the `acmast` terms, and
 * the terms on the detail row when there are some, into one query, then reads the balance of each
 * account found and drops those that balanceMeets refuses. The balance is not part of the query,
 * so its terms can only be tested row by row, after the SQL has thinned the list.
 */
#include "templates/AccountConditions.h"

#include "balances/Balances.h"
#include "schema/Terms.h"

namespace vemora::templates {

namespace {

// Keeps the terms whose table name equals `table` exactly. The operator is carried over by its
// number, so condition::Op and schema::Op have to number their operators alike.
schema::Terms termsFor(const condition::Condition& c, const std::string& table)
{
    schema::Terms out;
    for (const auto& t : c)
        if (t.table == table)
            out.emplace_back(t.field, schema::Op(int(t.op)), t.value, t.to);
    return out;
}

bool holds(condition::Op op, const Decimal& v, const Decimal& a, const Decimal& b)
{
    using condition::Op;
    switch (op) {
    case Op::Eq: return v == a;
    case Op::Ne: return v != a;
    case Op::Lt: return v < a;
    case Op::Le: return v <= a;
    case Op::Gt: return v > a;
    case Op::Ge: return v >= a;
    case Op::Between: return v >= a && v <= b;
    // A prefix test has no meaning for an amount, so such a term fails the balance.
    case Op::BeginsWith: return false;
    }
    return false;
}

}  // namespace

bool balanceMeets(const condition::Condition& terms, const Decimal& balance)
{
    for (const auto& t : terms) {
        // Terms that name a table belong to the query; only those without one concern the balance.
        // With no such term the result is true.
        if (!t.table.empty())
            continue;
        // With `absolute` the sign is dropped: a balance of -750 meets "Ge 500" as 750, but fails
        // it without the flag.
        Decimal v = t.absolute ? balance.abs() : balance;
        Decimal from = t.value.isNull() ? Decimal(0) : t.value.toDecimal();
        Decimal to = t.to.isNull() ? Decimal(0) : t.to.toDecimal();
        if (!holds(t.op, v, from, to))
            return false;
    }
    return true;
}

std::vector<int64_t> accountsMeeting(Session& s, int64_t head, const FillerAnswers& a,
                                     const Date& balanceOn)
{
    const auto& cat = schema::Catalogue::instance();
    // The head comes first because its placeholder does; the `a` terms and then the `d` terms must
    // follow in the order their SQL is appended.
    db::Params p{head};
    std::string sql = "SELECT a.accode FROM acmast a";
    std::string detail = a.tblname == "DEPOSIT" ? "deposit" : a.tblname == "LOAN" ? "loan" : "";
    auto detailTerms = detail.empty() ? schema::Terms{} : termsFor(a.xtradeplncondi, detail);
    // The join is made only when terms need it, since an inner join would also drop accounts that
    // have no detail row.
    if (!detailTerms.empty())
        sql += " JOIN " + detail + " d ON d.accode = a.accode";
    sql += " WHERE a.groupcode = ? AND a.type = 3 AND a.cllp = 0";
    sql += schema::termsSql(*cat.table("acmast"), "a", termsFor(a.xtraacmastcondi, "acmast"), p);
    if (!detailTerms.empty())
        sql += schema::termsSql(*cat.table(detail), "d", detailTerms, p);
    sql += " ORDER BY a.accode";
    auto c = s.year().query(sql, p);
    std::vector<int64_t> out;
    for (int r = 0; r < c.rowCount(); ++r) {
        int64_t accode = c.at(r, 0).toInt();
        // The balance is worked out only when there are balance terms, which spares a lookup for
        // each account.
        if (!a.xbalcondi.empty()
            && !balanceMeets(a.xbalcondi, balances::clsubbal(s, accode, balanceOn)))
            continue;
        out.push_back(accode);
    }
    return out;
}

}  // namespace vemora::templates
