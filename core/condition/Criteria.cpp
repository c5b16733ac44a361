/*
 * Turns the ticked criteria into lists of terms, one list each for the account, its deposit or
 * loan, and the balance. The small helpers decide whether a criterion counts, so one that is
 * unticked or lacks usable input adds nothing. buildConditions sets the order of terms and picks
 * the fields by table.
 */
#include "condition/Criteria.h"

#include "db/Cursor.h"
#include "types/Text.h"

namespace vemora::condition {

namespace {

bool hasItem(const Value& v)
{
    return !v.isNull() && v.toInt() != 0;
}

void codeTerm(Condition& out, const CodePick& p, const char* table, const char* field)
{
    if (p.ticked && hasItem(p.item))
        out.push_back({table, field, Op::Eq, Value(p.item.toInt()), {}, false});
}

void textTerm(Condition& out, const TextStart& t, const char* field)
{
    // Blanks at the ends and case do not matter: " ra " searches for "RA", and a text of blanks
    // alone makes no term.
    std::string text = db::upper(trim(t.text));
    if (t.ticked && !text.empty())
        out.push_back({"acmast", field, Op::BeginsWith, Value(text), {}, false});
}

void balanceTerm(Condition& out, const BalanceRange& b)
{
    if (!b.ticked)
        return;
    Value from(b.from.roundRupee()), to(b.to.roundRupee());
    // A tick without an operator asks for any balance other than zero; the amounts are ignored.
    if (b.op == kNoOperator) {
        out.push_back({"", "bal", Op::Ne, Value(Decimal(0)), {}, false});
        return;
    }
    if (b.op == kBetween) {
        out.push_back({"", "bal", Op::Between, from, to, true});
        return;
    }
    // any other item compares by the symbol its name spells; a name that spells no simple
    // comparison makes no term
    std::optional<Op> op = comparisonOf(b.opName);
    // Between needs two amounts and is handled above by its item number, so a name that spells it
    // makes no term here.
    if (op && *op != Op::Between)
        out.push_back({"", "bal", *op, from, {}, true});
}

}  // namespace

CondTable tableOf(std::string_view name)
{
    std::string n = db::upper(trim(std::string(name)));
    if (n == "DEPOSIT")
        return CondTable::Deposit;
    if (n == "LOAN")
        return CondTable::Loan;
    return CondTable::None;
}

std::string tableName(CondTable t)
{
    return t == CondTable::Deposit ? "DEPOSIT" : t == CondTable::Loan ? "LOAN" : "";
}

Conditions buildConditions(const Criteria& c, CondTable table)
{
    Conditions r;
    Condition& a = r.acmast;
    codeTerm(a, c.sex, "acmast", "sex");
    codeTerm(a, c.caste, "acmast", "mcastid");
    codeTerm(a, c.group, "acmast", "mgroupid");
    codeTerm(a, c.remark, "acmast", "clscode");
    if (c.bmrDate.ticked && !c.bmrDate.from.isEmpty() && !c.bmrDate.to.isEmpty())
        a.push_back({"acmast", "bmrdate", Op::Between, Value(c.bmrDate.from),
                     Value(c.bmrDate.to), false});
    codeTerm(a, c.loanSource, "acmast", "lnsource");
    textTerm(a, c.add, "add");
    textTerm(a, c.add1, "add1");
    // Each bound stands alone and 0 leaves it open: from 100 to 0 gives only vcno >= 100.
    if (c.number.ticked && c.number.from != 0)
        a.push_back({"acmast", "vcno", Op::Ge, Value(c.number.from), {}, false});
    if (c.number.ticked && c.number.to != 0)
        a.push_back({"acmast", "vcno", Op::Le, Value(c.number.to), {}, false});
    codeTerm(a, c.village, "acmast", "vcode");
    codeTerm(a, c.post, "acmast", "pcode");
    codeTerm(a, c.taluk, "acmast", "tcode");

    Condition& d = r.depln;
    // The same two group criteria land in different fields for each table. Purpose is an acmast
    // field, yet its term belongs to the loan list. Without a table the list stays empty.
    if (table == CondTable::Deposit) {
        codeTerm(d, c.groupName, "deposit", "sbtype");
        codeTerm(d, c.groupType, "deposit", "sbgroupsex");
        codeTerm(d, c.openedBy, "deposit", "openedby");
    } else if (table == CondTable::Loan) {
        codeTerm(d, c.groupName, "loan", "shgtype");
        codeTerm(d, c.groupType, "loan", "groupsex");
        codeTerm(d, c.terms, "loan", "lnterms");
        codeTerm(d, c.purpose, "acmast", "purposeid");
    }

    balanceTerm(r.bal, c.balance);
    return r;
}

// Deposit leaves loanSource and bmrDate as the last showing had them: enabled after a loan, still
// disabled on a first showing.
Enabling enablingFor(CondTable table, Enabling last)
{
    Enabling e = last;
    e.openedBy = table == CondTable::Deposit;
    e.groupName = e.groupType = table != CondTable::None;
    if (table == CondTable::Loan)
        e.loanSource = e.bmrDate = true;
    if (table == CondTable::None)
        e.bmrDate = true;
    return e;
}

}  // namespace vemora::condition
