// The rows of the match list and the sub-account picker: the typed terms ("begins with"),
// the lists of each master, balance mode (setting 1676), exact numbers and the parent text.
#include "FinderFixture.h"

#include "finders/FinderRows.h"
#include "finders/SubRows.h"

using namespace vemora;
using namespace vemora::finders;
using namespace vemora::finders::test;

namespace {

// Keeps the cursor's order, so each comparison with a list of codes checks the sorting as well as
// the selection.
std::vector<int64_t> codes(const db::Cursor& c)
{
    std::vector<int64_t> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(c.at(r, "accode").toInt());
    return out;
}

// The accounts are entered out of number order, so a list sorted by code would fail. Among the
// deposits, FD-2 has a member and an address, FD-1 has neither, and FD-3 has no deposit row and so
// must not appear in the deposit list.
struct Rows : FinderFixture {
    void SetUp() override
    {
        head(kMemberHead, 2, "MEMBERS");
        head(kDepositHead, 50, "FIXED DEPOSITS");
        head(kLoanHead, 101, "GOLD LOANS");
        head(kBorrowHead, 515, "BANK BORROWINGS");
        account(20101, kMemberHead, "", 1250, "RAMESH",
                {{"pname", "KRISHNA"}, {"prelation", 551}});
        account(20102, kMemberHead, "", 120, "RAMA", {{"pname", "GOPAL"}, {"prelation", 552}});
        // 999 stands for a relation that has no word, and SRIRAM contains "RAM" without beginning
        // with it.
        account(20103, kMemberHead, "", 7, "SRIRAM", {{"pname", "RAMAIAH"}, {"prelation", 999}});
        account(20201, kDepositHead, "FD-", 2, "RAMA", {{"mno", 20102}, {"add", "KOTA"}});
        account(20202, kDepositHead, "FD-", 1, "SITA");
        account(20203, kDepositHead, "FD-", 3, "NO TERMS");  // no deposit row
        account(20204, kDepositHead, "FD-", 4, "LATE");
        deposit(20201, Date(2026, 4, 10), "5000.00");
        deposit(20202, Date(2026, 4, 11), "100.50");
        deposit(20204, Date(2026, 6, 1), "10.00");
        account(20301, kLoanHead, "GL-", 1, "RAMESH", {{"mno", 20101}});
        loan(20301, Date(2026, 5, 2), "25000.00");
        account(20401, kBorrowHead, "", 1, "DCC BANK");
    }
};

}  // namespace

TEST_F(Rows, EmptyTextsListEveryAccountOfTheHeadInItsOrder)
{
    // With balance mode off the missing voucher lines do not matter, and the accounts are listed
    // without any balance.
    balanceOnly(false);
    Date asOn(2026, 6, 30);
    EXPECT_EQ(codes(matchRows(s, {}, kMembers, kMemberHead, asOn)),
              (std::vector<int64_t>{20103, 20102, 20101}));  // 7, 120, 1250 as text
    EXPECT_EQ(codes(matchRows(s, {}, kDeposits, kDepositHead, asOn)),
              (std::vector<int64_t>{20202, 20201, 20204}));  // deposit rows only
    EXPECT_EQ(codes(matchRows(s, {}, 515, kBorrowHead, asOn)), (std::vector<int64_t>{20401}));
}

TEST_F(Rows, TypedTextsMatchTheValuesThatBeginWithThem)
{
    // Texts given together must all fit: "12" alone finds 120 and 1250, and adding "RAMA" leaves
    // only 120. "ram" leaves out SRIRAM because the match is at the beginning. The quote and
    // percent texts must be taken as plain characters, so they find nothing; as a wildcard, "%"
    // would list all three members.
    struct Case {
        Filter f;
        int64_t supergrp, head;
        std::vector<int64_t> want;
    } cases[] = {
        {Filter::typed("12", "", ""), kMembers, kMemberHead, {20102, 20101}},
        {Filter::typed("125", "", ""), kMembers, kMemberHead, {20101}},
        {Filter::typed("", "ram", ""), kMembers, kMemberHead, {20102, 20101}},
        {Filter::typed("", "RAMES", ""), kMembers, kMemberHead, {20101}},
        {Filter::typed("", "", " gop "), kMembers, kMemberHead, {20102}},
        {Filter::typed("12", "RAMA", ""), kMembers, kMemberHead, {20102}},
        {Filter::typed("fd-", "", ""), kDeposits, kDepositHead, {20202, 20201, 20204}},
        {Filter::typed("FD-2", "", ""), kDeposits, kDepositHead, {20201}},
        {Filter::typed("2", "", ""), kDeposits, kDepositHead, {20201}},  // without the prefix
        {Filter::typed("", "' OR '1'='1", ""), kMembers, kMemberHead, {}},
        {Filter::typed("", "%", ""), kMembers, kMemberHead, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(matchRows(s, c.f, c.supergrp, c.head, Date())), c.want)
            << c.f.account << "|" << c.f.name << "|" << c.f.pname;
}

TEST_F(Rows, ListsCarryTheColumnsOfTheirMaster)
{
    db::Cursor d = matchRows(s, Filter::typed("FD-2", "", ""), kDeposits, kDepositHead, Date());
    ASSERT_EQ(d.rowCount(), 1);
    EXPECT_EQ(d.at(0, "account").toText(), "FD-2");
    // The account stores the member's code 20102; the list has to show that member's number
    // instead.
    EXPECT_EQ(d.at(0, "mno").toText(), "120");  // the member's number
    EXPECT_EQ(d.at(0, "add").toText(), "KOTA");
    EXPECT_EQ(d.at(0, "acopndt").toDate(), Date(2026, 4, 10));
    EXPECT_EQ(d.at(0, "intlamt").toDecimal(), money("5000.00"));

    db::Cursor m = matchRows(s, {}, kMembers, kMemberHead, Date());
    // Rows come as 7, 120, 1250, so index 0 is SRIRAM. Without a relation word the text still
    // begins with the blank that separates word and name.
    EXPECT_EQ(m.at(0, "parent").toText(), " RAMAIAH");  // relation 999 has no word
    EXPECT_EQ(m.at(1, "parent").toText(), "W/O GOPAL");
    EXPECT_EQ(m.at(2, "parent").toText(), "S/O KRISHNA");

    std::vector<QString> loanCaptions;
    for (const auto& c : matchColumns(kLoans))
        loanCaptions.push_back(c.caption);
    // The order counts here, since it is the order of the columns in the grid.
    EXPECT_EQ(loanCaptions,
              (std::vector<QString>{"A/C. no", "L/F", "M.No.", "Name", "Parent/guardian",
                                    "Address", "Issue Date", "Sanc.Amount"}));
    // The member list has a column that does not choose on a double click, while every deposit
    // column does.
    EXPECT_FALSE(matchColumns(kMembers).back().choosesOnDoubleClick);  // Address
    for (const auto& c : matchColumns(kDeposits))
        EXPECT_TRUE(c.choosesOnDoubleClick) << c.caption.toStdString();
}

// The list is read with one joined query: the statements it costs do not grow with the
// accounts listed (the member's number of each deposit or loan comes from the same query).
TEST_F(Rows, TheListCostsTheSameStatementsForFewOrManyAccounts)
{
    balanceOnly(false);
    // Takes the difference of the connection's running count, so statements spent on setting up
    // data are left out.
    auto statementsFor = [&](int64_t supergrp, int64_t head) {
        int64_t before = s.year().statementCount();
        matchRows(s, {}, supergrp, head, Date());
        return s.year().statementCount() - before;
    };
    // The small counts are taken before the loop adds 25 deposits and 25 loans. One query for each
    // listed account would make the later counts larger.
    int64_t fewDeposits = statementsFor(kDeposits, kDepositHead);
    int64_t fewLoans = statementsFor(kLoans, kLoanHead);
    for (int i = 0; i < 25; ++i) {
        account(21000 + i, kDepositHead, "FD-", 100 + i, "MANY", {{"mno", 20101}});
        deposit(21000 + i, Date(2026, 7, 1), "1.00");
        account(22000 + i, kLoanHead, "GL-", 100 + i, "MANY", {{"mno", 20102}});
        loan(22000 + i, Date(2026, 7, 1), "1.00");
    }
    EXPECT_EQ(statementsFor(kDeposits, kDepositHead), fewDeposits);
    EXPECT_EQ(statementsFor(kLoans, kLoanHead), fewLoans);
    // The loop numbers the deposits FD-100 to FD-124, so this text fits just the last one, whose
    // member 20101 has the number 1250.
    db::Cursor d = matchRows(s, Filter::typed("FD-124", "", ""), kDeposits, kDepositHead, Date());
    ASSERT_EQ(d.rowCount(), 1);
    EXPECT_EQ(d.at(0, "mno").toText(), "1250");
    // The first row is FD-1, which has no member: it must stay in the list with a blank number and
    // not be lost in the join.
    EXPECT_EQ(matchRows(s, {}, kDeposits, kDepositHead, Date()).at(0, "mno").toText(), "");
}

TEST_F(Rows, ParentTextTakesTheRelationWord)
{
    // 556 and 0 have no word, so just the blank and the name remain.
    const std::pair<int64_t, const char*> cases[] = {
        {551, "S/O RAVI"}, {552, "W/O RAVI"}, {553, "D/O RAVI"}, {554, "C/O RAVI"},
        {555, "N/O RAVI"}, {558, "B/O RAVI"}, {556, " RAVI"},    {0, " RAVI"}};
    for (const auto& [relation, want] : cases)
        EXPECT_EQ(parentText(relation, "RAVI"), want) << relation;
}

TEST_F(Rows, BalanceModeKeepsAccountsWithABalanceOnTheAsOnDate)
{
    // Credits less debits up to 30 June: 20201 has 5000.00, 20202 has 100.50 - 100.50 = 0, and
    // 20204 has nothing until 1 July. Only the first may remain in balance mode.
    line(kDepositHead, 20201, Date(2026, 4, 10), "5000.00");
    line(kDepositHead, 20202, Date(2026, 4, 11), "100.50");
    line(kDepositHead, 20202, Date(2026, 5, 11), "0", "100.50");  // zero on the date
    line(kDepositHead, 20204, Date(2026, 7, 1), "10.00");         // only after the date
    line(kBorrowHead, 20401, Date(2026, 4, 2), "0");
    // A loan's balance lies on the debit side, unlike the deposits above.
    line(kLoanHead, 20301, Date(2026, 5, 2), "0", "25000.00");
    const Date asOn(2026, 6, 30);

    // With the setting off, the same data lists the settled and the later deposit too.
    balanceOnly(false);
    EXPECT_EQ(codes(matchRows(s, {}, kDeposits, kDepositHead, asOn)),
              (std::vector<int64_t>{20202, 20201, 20204}));
    balanceOnly(true);
    EXPECT_TRUE(balanceMode(s, kDeposits));
    EXPECT_EQ(codes(matchRows(s, {}, kDeposits, kDepositHead, asOn)),
              (std::vector<int64_t>{20201}));
    // The as-on date itself counts: the 10.00 posted on 1 July brings in 20204 when the list is
    // asked for that day.
    EXPECT_EQ(codes(matchRows(s, {}, kDeposits, kDepositHead, Date(2026, 7, 1))),
              (std::vector<int64_t>{20201, 20204}));
    // the setting leaves other lists alone: a borrowing without a balance is listed
    EXPECT_FALSE(balanceMode(s, 515));
    EXPECT_EQ(codes(matchRows(s, {}, 515, kBorrowHead, asOn)), (std::vector<int64_t>{20401}));
    // the loan list shows the issue date in either mode
    db::Cursor loans = matchRows(s, {}, kLoans, kLoanHead, asOn);
    // The loan has a debit balance only and is still listed while the setting is on.
    ASSERT_EQ(codes(loans), (std::vector<int64_t>{20301}));
    EXPECT_EQ(loans.at(0, "issuedt").toDate(), Date(2026, 5, 2));
    EXPECT_EQ(loans.at(0, "sancamt").toDecimal(), money("25000.00"));
    // typed terms still apply
    EXPECT_TRUE(matchRows(s, Filter::typed("", "SITA", ""), kDeposits, kDepositHead,
                          Date(2026, 4, 30))
                    .rowCount()
                == 1);
    // On 30 April both names find a deposit: SITA's 100.50 is not paid out until 11 May, and
    // RAMA's 5000.00 came in on 10 April.
    EXPECT_TRUE(matchRows(s, Filter::typed("", "RAMA", ""), kDeposits, kDepositHead,
                          Date(2026, 4, 30))
                    .rowCount()
                == 1);
    // Balance mode is not switched on by just any value other than 0: 2 leaves it off.
    storeSetting(s, 1676, 'N', Value(2));
    EXPECT_FALSE(balanceMode(s, kDeposits));
}

TEST_F(Rows, AnExactNumberFindsItsAccountUnderTheHeadOnly)
{
    EXPECT_EQ(exactAccount(s, kMemberHead, "120"), 20102);
    EXPECT_EQ(exactAccount(s, kMemberHead, " 120 "), 20102);
    // Unlike the list, the exact lookup does not accept a beginning: "12" fits neither 120 nor
    // 1250.
    EXPECT_EQ(exactAccount(s, kMemberHead, "12"), 0);
    EXPECT_EQ(exactAccount(s, kDepositHead, "FD-2"), 20201);
    // 120 is a member's number, and the search must not leave the deposit head to find it.
    EXPECT_EQ(exactAccount(s, kDepositHead, "120"), 0);
    EXPECT_EQ(exactAccount(s, kDepositHead, "2"), 20201);  // the head's prefix is known
    // Lower case and a blank in place of the dash still lead to FD-4.
    EXPECT_EQ(exactAccount(s, kDepositHead, "fd 4"), 20204);
    EXPECT_EQ(headName(s, kMemberHead).value_or("?"), "MEMBERS");
    EXPECT_FALSE(headName(s, 20101).has_value());  // an account, not a head
}

TEST_F(Rows, PickerNarrowsByNumberOrElseByName)
{
    // Inserted directly, with `cllp` set, to have a closed account. Its number 300 puts it between
    // 120 and 1250, which gives it index 2 in the list below.
    insert("acmast", {{"accode", 20104}, {"groupcode", kMemberHead}, {"type", 3},
                      {"account", NumberParts{"", 300, ""}.text()}, {"name", "ANAND"},
                      {"cllp", 77}});
    db::Cursor all = subAccounts(s, kMemberHead);
    // Turns row indexes back into codes through `all`, so it fits only choices that were narrowed
    // from that cursor.
    auto shown = [&](const SubChoice& c) {
        std::vector<int64_t> out;
        for (int r : c.rows)
            out.push_back(all.at(r, "accode").toInt());
        return out;
    };
    SubChoice none = narrowSubAccounts(all, "");
    EXPECT_FALSE(none.byName);
    EXPECT_EQ(shown(none), (std::vector<int64_t>{20103, 20102, 20104, 20101}));
    // The closed account is listed with the others and only marked as closed.
    EXPECT_TRUE(all.at(none.rows[2], "closed").toBool());
    EXPECT_FALSE(all.at(none.rows[3], "closed").toBool());
    // The blank is trimmed off and no number begins with "RAM", so the names are searched, and
    // SRIRAM is left out again.
    SubChoice ram = narrowSubAccounts(all, " ram");
    EXPECT_TRUE(ram.byName);
    EXPECT_EQ(shown(ram), (std::vector<int64_t>{20102, 20101}));  // RAMA, RAMESH
    // 9 is a number, so the picker stays with the numbers and shows nothing instead of trying the
    // names.
    SubChoice nine = narrowSubAccounts(all, "9");
    EXPECT_FALSE(nine.byName);
    EXPECT_TRUE(nine.rows.empty());
    EXPECT_EQ(shown(narrowSubAccounts(all, "12")), (std::vector<int64_t>{20102, 20101}));
    // a number typed without the head's prefix
    db::Cursor deposits = subAccounts(s, kDepositHead);
    // "1" has to find FD-1 without its prefix, and none of FD-2, FD-3 and FD-4.
    SubChoice one = narrowSubAccounts(deposits, "1");
    EXPECT_FALSE(one.byName);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(deposits.at(one.rows[0], "accode").toInt(), 20202);
    EXPECT_EQ(deposits.at(one.rows[0], "account").toText(), "FD-1");
}

TEST_F(Rows, MemberFilterFindsTheMemberByNumber)
{
    EXPECT_EQ(memberByNumber(s, kMemberHead, "1250").value_or(0), 20101);
    EXPECT_FALSE(memberByNumber(s, kMemberHead, "99").has_value());
    db::Cursor loans = subAccounts(s, kLoanHead);
    // The result is a row index in `loans`, not an account code: GL-1 is the only loan and so row
    // 0.
    EXPECT_EQ(rowsOfMember(loans, 20101), (std::vector<int>{0}));
    EXPECT_TRUE(rowsOfMember(loans, 20102).empty());
    MemberOf m = memberOf(s, 20101);
    EXPECT_EQ(m.number, "1250");
    EXPECT_EQ(m.head, kMemberHead);
    // 0 means that the account has no member, and the head comes back as 0 too.
    EXPECT_EQ(memberOf(s, 0).head, 0);
}
