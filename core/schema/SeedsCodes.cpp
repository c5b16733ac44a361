// Fixed rows of the code tables that the program tests: the list headers of
// `allmast` with their fixed items, the voucher kinds, bill types, branches and line sides of
// `skmast`, the screens that own the voucher source codes and the auto-fill transaction types
// of `source`, and the names of the instrument action codes in `ccstatus`.
// Where the codes fix only a code, the name given here is a plain description of it.
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

// One list of allmast with its items. Headers and items go into the same id column, so keep a new
// code clear of both, not just of its neighbours in the list.
struct List {
    int64_t id;
    const char* name;
    // Pairs of item id and name. Empty for lists such as 205 VILLAGE, which then get a header row
    // and no items.
    std::vector<std::pair<int64_t, const char*>> items;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid. A
// number does not tell its list: 1812 is a header though it falls between items 1810 and 1825 of
// list 1809.
const std::vector<List>& lists()
{
    static const std::vector<List> l = {
        {10, "FUND SOURCE", {{1, "OWN FUND"}}},
        {16, "MODE OF REMITTANCE",
         {{17, "CASH"}, {18, "DEMAND DRAFT"}, {19, "CREDIT TO ACCOUNT"}, {20, "PAY ORDER"},
          {21, "CHEQUE"}}},
        {50, "CROPS", {}},
        {101, "CASTE", {}},
        {105, "MEMBER GROUP", {}},
        {110, "MODE OF OPERATION", {{111, "SINGLE"}, {112, "JOINT"}, {113, "EITHER OR SURVIVOR"}}},
        {115, "PERIOD UNITS", {{116, "YEAR"}, {117, "MONTH"}, {118, "DAY"}}},
        {119, "SEX", {{120, "MALE"}, {121, "FEMALE"}}},
        {129, "NOMINEE RELATION", {}},
        {205, "VILLAGE", {}},
        {206, "POST", {}},
        {207, "TALUK", {}},
        {400, "LOAN TERMS", {{1520, "LONG TERM"}, {1521, "LONG TERM OVER FIVE YEARS"}}},
        {410, "REMARK CLASS", {{413, "NORMAL"}}},
        {450, "COMPARISON",
         {{451, "NONE"}, {452, "="}, {453, "<>"}, {454, ">"}, {455, ">="}, {456, "<"},
          {457, "<="}, {458, "BETWEEN"}}},
        {499, "LOAN CATEGORY", {}},
        {500, "NARRATIONS", {}},
        {501, "KANNADA NARRATIONS", {}},
        {550, "RELATION TO PARENT",
         {{551, "S/O"}, {552, "W/O"}, {553, "D/O"}, {554, "C/O"}, {555, "N/O"}, {558, "B/O"}}},
        {1501, "INTEREST TYPE", {{1502, "SIMPLE"}, {1503, "COMPOUND"}, {1600, "FLAT"}}},
        {1505, "OCCUPATION", {}},
        {1508, "LOAN PURPOSE", {}},
        {1509, "SELF-HELP-GROUP TYPE",
         {{1510, "NONE"}, {1511, "SELF-HELP GROUP"}, {1713, "OTHER SELF-HELP GROUP"}}},
        {1512, "GROUP SEX", {}},
        {1522, "FIELD SUPERVISOR", {}},
        {1603, "MINOR-COMMUNITY GROUP", {}},
        {1800, "ACCOUNT OPENED BY", {{1801, "SELF"}}},
        // the template list of the voucher form class (its number is ours to choose)
        {1809, "VOUCHER TEMPLATES",
         {{1810, "INTEREST TRANSFER TO CASH-CREDIT ACCOUNTS"},
          {1825, "FD AND CASH-CERTIFICATE INTEREST OF MEMBERS"},
          {1826, "FD AND CASH-CERTIFICATE INTEREST OF INVESTMENTS"},
          {1829, "INCIDENTAL CHARGES"},
          {1830, "DIVIDEND TRANSFER"},
          {1837, "PLAIN FILL"},
          // the two processes without a template id of their own
          {1838, "DEPOSIT TO LOAN TRANSFER"},
          {1839, "SB MINIMUM BALANCE PENALTY"},
          {1999, "PAY-DEMAND ADJUSTMENT"}}},
        {1812, "PERIOD TYPE", {{1813, "DAYS"}, {1814, "MONTHS AND DAYS"}}},
        {1817, "SALUTATION", {}},
    };
    return l;
}

// Flattens the lists into rows, each header directly before its items. The type cell is 1 for a
// header and 2 for an item, and both carry the list's id in mastergrp, so that column finds a
// whole list.
void seedLists(Catalogue& c)
{
    std::vector<std::vector<Value>> rows;
    for (const auto& l : lists()) {
        // A header has 0 in idgroup and ccode: list 119 becomes 119, 1, 0, 119, 0, SEX.
        rows.push_back({l.id, 1, 0, l.id, 0, l.name});
        // An item points to its header through idgroup and repeats its own id as ccode: MALE
        // becomes 120, 2, 119, 119, 120.
        for (const auto& [id, name] : l.items)
            rows.push_back({id, 2, l.id, l.id, id, name});
    }
    c.addSeeds("allmast", {"id", "type", "idgroup", "mastergrp", "ccode", "name"},
               std::move(rows));
}

// A row of skmast before its noid is worked out. What mastergrp holds depends on the row: a
// voucher kind names itself, an instrument kind 350, a bill type the kind it belongs to.
struct Sk {
    int64_t skid;
    int type;
    int64_t mastergrp;
    const char* name;
    const char* abrv;
};

// All these rows share one numbering, so a range proves nothing: 25 is a branch between bill types
// 20 and 30. Type 1 alone does not pick out voucher kinds either, as instrument kinds carry it
// too; in a voucher kind mastergrp equals skid.
void seedKinds(Catalogue& c)
{
    // Stored as they are in the type column, so a new number here changes the data. Branches and
    // line sides share 0 and differ by mastergrp.
    const int kind = 1, bill = 2, other = 0;
    const std::vector<Sk> rows = {
        // voucher kinds: each is its own group (1 receipt, 2 payment ...)
        {1, kind, 1, "RECEIPT", "RCT"},
        {2, kind, 2, "PAYMENT", "PMT"},
        {3, kind, 3, "SALES", "SAL"},
        {4, kind, 4, "PURCHASE", "PUR"},
        {7, kind, 7, "ADJUSTMENT", "ADJ"},
        {8, kind, 8, "VOUCHER KIND 8", "K8"},
        {22, kind, 22, "VOUCHER KIND 22", "K22"},
        {26, kind, 26, "VOUCHER KIND 26", "K26"},
        {50, kind, 50, "STOCK JOURNAL", "SJ"},
        {102, kind, 102, "MEMO", "MEMO"},
        {109, kind, 109, "VOUCHER KIND 109", "K109"},
        {123, kind, 123, "SALES RETURN", "SRT"},
        {124, kind, 124, "PURCHASE RETURN", "PRT"},
        {125, kind, 125, "STOCK TRANSFER OUTWARD", "STO"},
        {126, kind, 126, "STOCK TRANSFER INWARD", "STI"},
        // instrument kinds (group 350)
        {351, kind, 350, "CLEARING IN", "CLI"},
        {352, kind, 350, "CLEARING OUT", "CLO"},
        {353, kind, 350, "INWARD FOR COLLECTION", "ICC"},
        {354, kind, 350, "OUTWARD FOR COLLECTION", "OCC"},
        {355, kind, 350, "COLLECTION KIND 355", "C355"},
        {356, kind, 350, "OUTWARD FOR DISCOUNT", "ODC"},
        {357, kind, 350, "INWARD ON OWN BRANCH", "IOB"},
        // bill types under their kinds; each numbers in a series of its own code
        {11, bill, 1, "RECEIPT", "RCT"},
        {12, bill, 2, "PAYMENT", "PMT"},
        {13, bill, 3, "SALES BILL", "SAL"},
        {14, bill, 4, "PURCHASE BILL", "PUR"},
        {15, bill, 50, "STOCK JOURNAL", "SJ"},
        {16, bill, 123, "SALES RETURN", "SRT"},
        {17, bill, 7, "ADJUSTMENT", "ADJ"},
        {18, bill, 124, "PURCHASE RETURN", "PRT"},
        {19, bill, 125, "STOCK TRANSFER OUT", "STO"},
        {20, bill, 126, "STOCK TRANSFER IN", "STI"},
        {30, bill, 7, "COLLECTION AND CLEARING", "CC"},
        {103, bill, 102, "MEMO 103", "M103"},
        {104, bill, 102, "ARBITRATION", "ARB"},
        {105, bill, 102, "DECREE", "DEC"},
        {106, bill, 102, "EXECUTION PETITION", "EP"},
        {107, bill, 102, "MEMO", "MEMO"},
        {361, bill, 351, "CLEARING IN", "CLI"},
        {362, bill, 352, "CLEARING OUT", "CLO"},
        {363, bill, 353, "INWARD FOR COLLECTION", "ICC"},
        {364, bill, 354, "OUTWARD FOR COLLECTION", "OCC"},
        {366, bill, 356, "OUTWARD FOR DISCOUNT", "ODC"},
        {367, bill, 357, "INWARD ON OWN BRANCH", "IOB"},
        // branches (group 150) and line sides (group 210)
        {25, other, 150, "HEAD OFFICE", "HO"},
        {55, other, 150, "BRANCH 55", "B55"},
        {211, other, 210, "BY", "BY"},
        {212, other, 210, "TO", "TO"},
    };
    std::vector<std::vector<Value>> values;
    // Bill types get their own skid as noid, the other rows 0. Types 17 and 30 both lie under kind
    // 7 and still keep separate noids, 17 and 30.
    for (const auto& r : rows)
        values.push_back({r.skid, r.type, r.mastergrp, r.name, r.abrv,
                          r.type == bill ? r.skid : int64_t(0)});
    c.addSeeds("skmast", {"skid", "type", "mastergrp", "name", "abrv", "noid"},
               std::move(values));
}

// Screens and auto-fill types share this table. A screen has its name in fname and groupcode 0; an
// auto-fill type has a description there and groupcode 3000, so groupcode tells how to read fname.
void seedSources(Catalogue& c)
{
    // The comma in a parameter marks the position: 144 has "3", the sales kind, while 506 has
    // ",506", an empty first part and then its own source number. The leading comma must stay.
    std::vector<std::vector<Value>> rows = {
        // the item bill screen, with the kind (and for opening stock the source) it is given
        {1, "ITEMSALES", "50", 0},
        {23, "ITEMSALES", "123", 0},
        {24, "ITEMSALES", "124", 0},
        {25, "ITEMSALES", "125", 0},
        {26, "ITEMSALES", "126", 0},
        {144, "ITEMSALES", "3", 0},
        {145, "ITEMSALES", "4", 0},
        {506, "ITEMSALES", ",506", 0},
        {507, "ITEMSALES", ",507", 0},
        {508, "ITEMSALES", ",508", 0},
        {3, "loanmast", "", 0},
        {100, "receipt", "", 0},
        {151, "memovou", "", 0},
        {552, "memovou", ",552", 0},
        {553, "memovou", ",553", 0},
        {554, "memovou", ",554", 0},
        {501, "oplnbalnew", "", 0},
        {1504, "standinst", "", 0},
        {1905, "ccreturn", "", 0},
        {1906, "ccaction", "", 0},
        // the auto-fill transaction types
        {3001, "LOAN REPAYMENT", "", 3000},
        {3002, "LOAN DISBURSEMENT", "", 3000},
        {3003, "DEPOSIT WITHDRAWAL", "", 3000},
        {3004, "PREMATURE DEPOSIT CLOSURE", "", 3000},
        {3005, "INTEREST ON DEPOSIT", "", 3000},
        {3006, "PENAL INTEREST ON DEPOSIT", "", 3000},
        {3007, "REPAYMENT OF BORROWING", "", 3000},
        {3008, "RECEIPT OF BORROWING", "", 3000},
    };
    c.addSeeds("source", {"source", "fname", "parameter", "groupcode"}, std::move(rows));
}

// Tell actions apart by ncode, since names repeat: 1 and 3 are both CLOSED, 2 and 8 both RETURNED.
void seedActions(Catalogue& c)
{
    std::vector<std::vector<Value>> rows = {
        {0, "PENDING"},
        {1, "CLOSED"},
        {2, "RETURNED"},
        {3, "CLOSED"},
        {4, "REALISED, AWAITING REMITTANCE"},
        {5, "REMITTED"},
        {6, "RETURNED TO PARENT"},
        {7, "REALISED"},
        {8, "RETURNED"},
        {9, "REALISED IN CLEARING"},
        {10, "RETURNED IN CLEARING"},
        {11, "RETURNED IN CLEARING OUT"},
        {12, "RETURNED IN CLEARING IN"},
        {13, "REALISED IN CLEARING IN"},
        {14, "DISCOUNT RETURNED"},
        {15, "DISCOUNT REALISED"},
    };
    c.addSeeds("ccstatus", {"ncode", "name"}, std::move(rows));
}

}  // namespace

// Each call fills a different table and none uses another's rows. Changed rows alter the schema
// fingerprint; raise kSchemaVersion with them so that older programs keep off the upgraded data.
void declareCodeSeeds(Catalogue& c)
{
    seedLists(c);
    seedKinds(c);
    seedSources(c);
    seedActions(c);
}

}  // namespace vemora::schema
