// The three conditions made from the ticked criteria, and the enabling by table.
#include "condition/Criteria.h"

#include <gtest/gtest.h>

namespace vemora::condition {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Term's own namespace,
// outside the unnamed one below. Failed comparisons then print terms such as "vcno <= 500" and not
// raw bytes.
void PrintTo(const Term& t, std::ostream* os)
{
    *os << describe(t);
}

namespace {

// Amounts are given as text so that 100.40 is exact and does not pass through binary floating
// point.
Decimal dec(const char* s)
{
    return Decimal::fromString(s);
}

TEST(Criteria, NothingTickedGivesNoTerms)
{
    Criteria c;
    c.sex.item = Value(120);  // an input without its tick counts for nothing
    c.number = {false, 0, 500};
    for (CondTable t : {CondTable::None, CondTable::Deposit, CondTable::Loan}) {
        Conditions r = buildConditions(c, t);
        EXPECT_TRUE(r.acmast.empty());
        EXPECT_TRUE(r.depln.empty());
        EXPECT_TRUE(r.bal.empty());
    }
}

TEST(Criteria, NumberRange)
{
    struct Case {
        int64_t from, to;
        Condition want;
    };
    // A bound of 0 means "not given": 0..500 yields only the upper term, 10..0 only the lower, and
    // 0..0 yields nothing although the range is ticked.
    const std::vector<Case> cases = {
        {0, 500, {{"acmast", "vcno", Op::Le, Value(500), {}, false}}},
        {10, 0, {{"acmast", "vcno", Op::Ge, Value(10), {}, false}}},
        {10, 500,
         {{"acmast", "vcno", Op::Ge, Value(10), {}, false},
          {"acmast", "vcno", Op::Le, Value(500), {}, false}}},
        {0, 0, {}},
    };
    for (const auto& k : cases) {
        Criteria c;
        c.number = {true, k.from, k.to};
        EXPECT_EQ(buildConditions(c, CondTable::None).acmast, k.want) << k.from << ".." << k.to;
    }
}

TEST(Criteria, BalanceTerms)
{
    struct Case {
        int64_t op;
        const char* name;
        const char* from;
        const char* to;
        Condition want;
    };
    // Amounts are rounded to whole units: 1000.50 becomes 1001 and -20.49 becomes -20. With no
    // operator the typed 55.00 is ignored and the test is for a non-zero signed balance; the other
    // comparisons use the absolute one. The item's id decides about Between, so item 461 yields
    // nothing in spite of its name, while the single-bound items go by their spelling, blanks
    // ignored.
    const std::vector<Case> cases = {
        {kNoOperator, "", "55.00", "0.00", {{"", "bal", Op::Ne, Value(Decimal(0)), {}, false}}},
        {kBetween, "BETWEEN", "100.40", "200.60",
         {{"", "bal", Op::Between, Value(Decimal(100)), Value(Decimal(201)), true}}},
        {455, ">=", "1000.50", "0.00", {{"", "bal", Op::Ge, Value(Decimal(1001)), {}, true}}},
        {457, " <= ", "-20.49", "0.00", {{"", "bal", Op::Le, Value(Decimal(-20)), {}, true}}},
        {460, "ABOUT", "100.00", "0.00", {}},     // spells no comparison
        {461, "BETWEEN", "100.00", "200.00", {}},  // only the between item has two bounds
    };
    for (const auto& k : cases) {
        Criteria c;
        c.balance = {true, k.op, k.name, dec(k.from), dec(k.to)};
        Conditions r = buildConditions(c, CondTable::None);
        EXPECT_EQ(r.bal, k.want) << k.op;
        EXPECT_TRUE(r.acmast.empty());
    }
    // A complete range without its tick must still give nothing.
    Criteria off;
    off.balance = {false, kBetween, "BETWEEN", dec("1.00"), dec("2.00")};
    EXPECT_TRUE(buildConditions(off, CondTable::None).bal.empty());
}

TEST(Criteria, DepositAndLoanTermsByTable)
{
    // All four criteria are ticked for every table, so each expected list shows which of them that
    // table lets through.
    Criteria c;
    c.terms = {true, Value(1520)};
    c.purpose = {true, Value(3001)};
    c.groupName = {true, Value(1511)};
    c.openedBy = {true, Value(1801)};

    Conditions dep = buildConditions(c, CondTable::Deposit);
    // Conditions are vectors, so these comparisons fix the order of the terms as well as their
    // content. The group name maps to deposit.sbtype here and to loan.shgtype for loans.
    EXPECT_EQ(dep.depln, (Condition{{"deposit", "sbtype", Op::Eq, Value(1511), {}, false},
                                    {"deposit", "openedby", Op::Eq, Value(1801), {}, false}}));
    EXPECT_TRUE(dep.acmast.empty());

    // The opened-by tick is dropped for loans, while terms and purpose, dropped for deposits, now
    // count.
    Conditions loan = buildConditions(c, CondTable::Loan);
    EXPECT_EQ(loan.depln, (Condition{{"loan", "shgtype", Op::Eq, Value(1511), {}, false},
                                     {"loan", "lnterms", Op::Eq, Value(1520), {}, false},
                                     {"acmast", "purposeid", Op::Eq, Value(3001), {}, false}}));
    EXPECT_TRUE(loan.acmast.empty());

    EXPECT_TRUE(buildConditions(c, CondTable::None).depln.empty());
}

TEST(Criteria, PartyTermsNeedTheirInput)
{
    Criteria c;
    c.village = {true, Value(0)};  // ticked, nothing chosen
    c.add = {true, "  "};
    // A date range with one end blank is incomplete and gives no term, unlike the number range,
    // where one bound is enough.
    c.bmrDate = {true, Date(2026, 4, 1), Date()};
    c.add1 = {true, " main road "};
    c.taluk = {true, Value(7001)};
    c.bmrDate.to = Date();
    // Only two of the five ticked criteria survive: code 0, blank text and the half-open dates
    // count as no input. The address text is trimmed and upper-cased, " main road " to "MAIN
    // ROAD", before it becomes a prefix term.
    Condition want = {{"acmast", "add1", Op::BeginsWith, Value("MAIN ROAD"), {}, false},
                      {"acmast", "tcode", Op::Eq, Value(7001), {}, false}};
    EXPECT_EQ(buildConditions(c, CondTable::Loan).acmast, want);

    c.bmrDate.to = Date(2026, 6, 30);
    Condition withDates = buildConditions(c, CondTable::Loan).acmast;
    // An assertion and not an expectation, because the next statement indexes the vector. The date
    // term comes first, ahead of the two terms seen above.
    ASSERT_EQ(withDates.size(), 3u);
    EXPECT_EQ(withDates[0], (Term{"acmast", "bmrdate", Op::Between, Value(Date(2026, 4, 1)),
                                  Value(Date(2026, 6, 30)), false}));
}

TEST(Criteria, EnablingByTable)
{
    Enabling made;  // as the dialog is created
    Enabling dep = enablingFor(CondTable::Deposit, made);
    EXPECT_TRUE(dep.openedBy && dep.groupName && dep.groupType);
    EXPECT_FALSE(dep.loanSource || dep.bmrDate);

    // The deposit result is the starting state here, as when one dialog is reused. Opened-by must
    // therefore be switched off actively, and the loan source and date switched on again.
    Enabling loan = enablingFor(CondTable::Loan, dep);
    EXPECT_FALSE(loan.openedBy);
    EXPECT_TRUE(loan.groupName && loan.groupType && loan.loanSource && loan.bmrDate);

    Enabling none = enablingFor(CondTable::None, made);
    EXPECT_FALSE(none.openedBy || none.groupName || none.groupType || none.loanSource);
    EXPECT_TRUE(none.bmrDate);

    // Case and outer blanks do not matter, and a name that is neither table is treated like an
    // empty one.
    EXPECT_EQ(tableOf(" loan "), CondTable::Loan);
    EXPECT_EQ(tableOf(""), CondTable::None);
    EXPECT_EQ(tableOf("SHARES"), CondTable::None);
}

}  // namespace
}  // namespace vemora::condition
