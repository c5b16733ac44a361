// The fixed rows of the account register that the program tests (codes below 2001): the root
// group 1, the supergroups, the master groups that give the kinds of deposits and loans
//, and the fixed heads. A society adds its own groups and heads
// from 2001 on; it may rename or move these rows, which are only added when missing.
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

enum Kind { Group = 1, Head = 2, MasterGroup = 4 };

struct Node {
    int64_t code;
    int64_t parent;
    Kind type;
    int level;
    int64_t mastergrp;
    int64_t supergrp;
    const char* name;
    int hassubac = 0;
    int linksub = 0;
    int balsheet = 0;
    int drcr = 0;
};

// A master group under a supergroup: it classifies itself and lies in the supergroup.
Node kind(int64_t code, int64_t supergroup, const char* name, int64_t parent = 0, int level = 2)
{
    return {code, parent ? parent : supergroup, MasterGroup, level, code, supergroup, name};
}

// A fixed head under the root; link heads pick another head's sub-account on their lines.
Node head(int64_t code, const char* name, int balsheet, int linksub, int drcr = 0)
{
    return {code, 1, Head, 1, code, 0, name, 0, linksub, balsheet, drcr};
}

const std::vector<Node>& nodes()
{
    static const std::vector<Node> n = {
        {1, 0, Group, 0, 0, 0, "ACCOUNTS"},
        // supergroups
        {2, 1, Group, 1, 2, 2, "MEMBERS AND SHARES"},
        {50, 1, Group, 1, 50, 50, "DEPOSITS"},
        {101, 1, Group, 1, 101, 101, "LOANS AND ADVANCES"},
        {515, 1, Group, 1, 515, 515, "BORROWINGS"},
        {522, 1, Group, 1, 522, 522, "DEPOSITS PLACED"},
        // member kinds and non-members
        kind(3, 2, "CLASS A MEMBERS"),
        kind(4, 2, "CLASS C MEMBERS"),
        kind(1501, 2, "NON-MEMBERS"),
        // deposits
        kind(51, 50, "SAVINGS DEPOSITS"),
        kind(52, 50, "FIXED DEPOSITS"),
        kind(53, 50, "RECURRING DEPOSITS"),
        kind(54, 50, "DAILY COLLECTION DEPOSITS"),
        kind(55, 50, "CUMULATIVE DEPOSITS"),
        kind(56, 50, "CASH CERTIFICATES"),
        kind(60, 50, "DEATH-CUM-RETIREMENT GRATUITY"),
        kind(333, 50, "COMPULSORY DEPOSITS"),
        kind(1503, 50, "PERMANENT DEPOSITS"),
        kind(57, 50, "DEPOSIT KIND 57"),
        kind(58, 50, "DEPOSIT KIND 58"),
        kind(334, 50, "DEPOSIT KIND 334"),
        kind(335, 50, "DEPOSIT KIND 335"),
        kind(336, 50, "DEPOSIT KIND 336"),
        kind(1504, 50, "DEPOSIT KIND 1504"),
        kind(1506, 50, "DEPOSIT KIND 1506"),
        kind(1700, 50, "DEPOSIT KIND 1700"),
        kind(1701, 50, "DEPOSIT KIND 1701"),
        kind(1702, 50, "DEPOSIT KIND 1702"),
        // loans
        kind(319, 101, "CASH CREDIT (MKCC)"),
        kind(326, 101, "CASH CREDIT LIMIT (CCL)"),
        kind(320, 101, "JEWEL LOANS"),
        kind(324, 101, "SURETY LOANS"),
        kind(347, 101, "CHEQUE DISCOUNT LOANS"),
        kind(499, 101, "SUBSIDY"),
        {1522, 101, Group, 2, 1522, 101, "SELF-HELP-GROUP LOANS"},
        kind(1521, 101, "SELF-HELP-GROUP LOANS 1521", 1522, 3),
        // other classifications the program tests
        {31, 1, MasterGroup, 1, 31, 0, "BOATS"},
        {707, 1, MasterGroup, 1, 707, 0, "DAILY-COLLECTION AGENTS"},
        {518, 1, MasterGroup, 1, 518, 0, "PURCHASE TRADE HEADS"},
        {519, 1, MasterGroup, 1, 519, 0, "SALES TRADE HEADS"},
        {200, 1, MasterGroup, 1, 200, 0, "STOCK TRANSFER IN HEADS"},
        {201, 1, MasterGroup, 1, 201, 0, "STOCK TRANSFER OUT HEADS"},
        // the fixed heads
        {8, 2, Head, 2, 3, 2, "MEMBERS CLASS A", 1, 0, 1},
        {9, 2, Head, 2, 4, 2, "MEMBERS CLASS C", 1, 0, 1},
        head(100, "CASH", 1, 0, 1),
        head(400, "DIVIDEND PAYABLE", 1, 1),
        head(605, "PENAL INTEREST", 0, 1),
        head(606, "LOAN INTEREST", 0, 1),
        head(608, "NOTICE CHARGES", 0, 1),
        head(620, "DEPOSIT INTEREST PAYABLE", 1, 1),
        head(650, "DEPOSIT INTEREST PAID", 0, 1, 1),
        head(1100, "BORROWING INTEREST", 0, 1, 1),
        head(1101, "INVESTMENT INTEREST", 0, 1),
        head(1510, "REGISTERED NOTICE CHARGES", 0, 1),
        head(1514, "OTHER CHARGES", 0, 1),
        head(1516, "INTEREST", 0, 1),
    };
    return n;
}

}  // namespace

void declareAccountSeeds(Catalogue& c)
{
    std::vector<std::vector<Value>> rows;
    int order = 0;
    for (const auto& n : nodes())
        rows.push_back({n.code, n.parent, int(n.type), n.level, n.mastergrp, n.supergrp, ++order,
                        n.name, n.hassubac, n.linksub, n.balsheet, n.drcr});
    c.addSeeds("acmast",
               {"accode", "groupcode", "type", "aclevel", "mastergrp", "supergrp", "printorder",
                "account", "hassubac", "linksub", "balsheet", "drcr"},
               std::move(rows));
}

}  // namespace vemora::schema
