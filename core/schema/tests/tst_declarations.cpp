// The declarations (and nomast): each table and view
// declared once and well formed, created in a new year database with its seeded rows, and the
// rules the schema puts on the rows: inherited classification, unique numbers per head, text
// widths, exact amounts and Kannada bytes.
#include "schema/OpenView.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace vemora;
using namespace vemora::schema;

namespace {

const Catalogue& cat() { return Catalogue::instance(); }

// Tables that must live in the year database. rsource is not among them because its home is
// Home::App, and it is checked separately.
const std::vector<std::string> kYearTables = {
    // accounts and parties
    "acmast", "kacmast", "popmast", "sharemast", "parntadd", "photos", "addmember", "nominee",
    "paycmp", "paydisp", "paydmd", "paydmdet",
    // code lists, voucher kinds and number series
    "allmast", "skmast", "source", "coumast", "nomast",
    // vouchers and balances
    "billmast", "voucher", "nar", "billadd", "vorem", "mwise", "mitwise",
    // deposits, loans and securities
    "deposit", "drenewal", "intshdl", "inttran", "intmast", "loan", "lgldate", "rshdlccl",
    "surity", "boatdet", "cropdet", "nsc", "gldloan", "ccloan", "lndmast", "stdinst", "prdtran",
    "prdmast", "pmctran", "memo",
    // items, cheque books and instrument collection
    "imaster", "vatmast", "ratetran", "itmast", "skterm", "itemtran", "billterm", "chkbk",
    "stpment", "ccmast", "cctrack", "ccstatus", "ccreturn", "ccprdtrn"};

// The parameters stand in declared order, because the vectors are compared element by element:
// principle takes acparamcode first, vouchloan takes it second.
const std::vector<std::pair<std::string, std::vector<std::string>>> kViews = {
    {"aclist", {}}, {"haslist", {}}, {"vaddmember", {"paramcode"}},
    {"vnominee", {"paramcode"}}, {"curwise", {}}, {"vvoucher", {"paramcode"}},
    {"vvorem", {"paramcode"}}, {"vrepayac", {"paramcode"}}, {"vrepaylp", {"paramcode"}},
    {"vflatint", {"paramcode"}}, {"voptran", {"paramcode"}},
    {"vldisp", {"paramcode", "paramcode1"}}, {"vouchloan", {"paramcode", "acparamcode"}},
    {"principle", {"acparamcode", "paramcode"}}, {"interest", {"paramcode", "paradt", "paradt1"}},
    {"vdrenewal", {"paramcode"}}, {"vintshdl", {"paramcode"}}, {"vintran", {"paramcode"}},
    {"vacint", {"paramcode"}}, {"vacinttype", {"paramcode", "paramcode1"}},
    {"vrepayccl", {"paramcode"}}, {"vsurity", {"paramcode"}}, {"vboattran", {"paramcode"}},
    {"vcropdet", {"paramcode"}}, {"vnsc", {"paramcode"}}, {"vgldloan", {"paramcode"}},
    {"vcloan", {"paramcode"}}, {"vdlean", {"paramcode"}}, {"vland", {"paramcode"}},
    {"vtran", {"paramcode"}}, {"vterms", {"paramcode"}}, {"vcctrack", {"paramcode"}}};

// The members are initialised from top to bottom, each from the ones before: year needs s, and s
// needs fx. Google Test builds a new fixture for each test, so the tests can reuse codes such as
// 3001.
struct NewYear : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();
    const Table& acmast = *cat().table("acmast");
    // Returns the first value of the query as an integer. It serves for single fields such as
    // supergrp as well as for count(*).
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return year.scalar(sql, p).toInt();
    }
};

}  // namespace

TEST(Declarations, EveryTableAndViewOfThePartsIsDeclaredOnce)
{
    for (const auto& name : kYearTables) {
        int n = 0;
        // Counted one by one, since a lookup by name yields one table and would not show a second
        // declaration of the same name.
        for (const auto& t : cat().tables())
            n += t.name == name;
        EXPECT_EQ(n, 1) << name;
        ASSERT_NE(cat().table(name), nullptr) << name;
        EXPECT_EQ(cat().table(name)->home, Home::Year) << name;
    }
    EXPECT_EQ(cat().table("rsource")->home, Home::App);  // beside the company list
    for (const auto& [name, params] : kViews) {
        ASSERT_NE(cat().view(name), nullptr) << name;
        EXPECT_EQ(cat().view(name)->params, params) << name;
    }
    EXPECT_NE(cat().view("Interest"), nullptr);  // names are case-insensitive
}

// The child tables of the masters that have no key of their own are named by row ids; the
// masters of the record toolbar carry their record version.
TEST(Declarations, ChildRowsHaveIdsAndMastersVersions)
{
    // None of these gives a key of its own; vorem, for one, is declared without key(). Such a
    // table gets kRowId as its whole primary key, and that is what names one of its rows.
    for (const char* name : {"nominee", "addmember", "surity", "vorem", "lndmast", "gldloan",
                             "drenewal", "intshdl", "inttran", "rshdlccl"}) {
        const Table* t = cat().table(name);
        ASSERT_TRUE(t) << name;
        EXPECT_TRUE(t->rowIds) << name;
        EXPECT_EQ(t->primaryKey, std::vector<std::string>{kRowId}) << name;
    }
    for (const char* name : {"acmast", "allmast", "billmast", "stdinst", "intmast", "ccreturn"})
        EXPECT_TRUE(cat().table(name)->versioned()) << name;
    EXPECT_FALSE(cat().table("kacmast")->rowIds);  // a table with a key keeps it
}

TEST(Declarations, FieldsIndexesKeysAndSeedsAreWellFormed)
{
    // Walks the whole catalogue, not the lists above, so a new table or view is checked without a
    // change here.
    for (const auto& t : cat().tables()) {
        std::set<std::string> names;
        for (const auto& f : t.fields) {
            EXPECT_TRUE(names.insert(f.name).second) << t.name << "." << f.name << " twice";
            if (f.type == Type::C) {
                EXPECT_GT(f.width, 0) << t.name << "." << f.name;
            }
            if (f.type == Type::N) {
                // Amounts are stored as whole units of their last decimal, and 18 digits are the
                // most that always fit a signed 64-bit integer, whose largest value is about 9.22
                // x 10^18. Fewer decimals than digits leaves at least one digit before the point:
                // N(15, 2) has 13.
                EXPECT_TRUE(f.width > 0 && f.width <= 18) << t.name << "." << f.name;
                EXPECT_LT(f.decimals, f.width) << t.name << "." << f.name;
            }
        }
        // every row can be named: by the table's own key or by its row id
        EXPECT_FALSE(t.primaryKey.empty()) << t.name << " has no key";
        for (const auto& k : t.primaryKey)
            EXPECT_TRUE(t.hasField(k)) << t.name << " key " << k;
        for (const auto& ix : t.indexes)
            for (const auto& f : ix.fields)
                EXPECT_TRUE(t.hasField(f)) << t.name << " " << ix.tag << " " << f;
        std::set<std::string> keys;
        for (const auto& s : t.seeds) {
            // A seed names its own columns or else uses the table's seedColumns. The values are
            // matched to them by position, so the two counts must agree.
            const auto& cols = s.columns.empty() ? t.seedColumns : s.columns;
            EXPECT_EQ(cols.size(), s.values.size()) << t.name;
            std::string key;
            // Builds the seed's key in the order of the primary key. The | after each part keeps
            // different keys apart: 1 and 23 give 1|23|, 12 and 3 give 12|3|, where plain joining
            // would give 123 for both.
            for (const auto& k : t.primaryKey)
                for (size_t i = 0; i < cols.size(); ++i)
                    if (cols[i] == k)
                        key += s.values[i].toText() + "|";
            for (const auto& c : cols)
                EXPECT_TRUE(t.hasField(c)) << t.name << " seed column " << c;
            EXPECT_FALSE(t.primaryKey.empty()) << t.name << " has seeds but no key";
            EXPECT_TRUE(keys.insert(key).second) << t.name << " seed " << key << " twice";
        }
    }
    for (const auto& v : cat().views()) {
        // Compared as sets, because a SELECT can use a parameter more than once, as interest does
        // with paradt, and in another order than params. A parameter declared but unused fails as
        // much as one used but undeclared.
        auto p = positional(v.select);
        std::set<std::string> used(p.names.begin(), p.names.end());
        EXPECT_EQ(used, std::set<std::string>(v.params.begin(), v.params.end())) << v.name;
        if (!v.base.empty()) {
            ASSERT_NE(cat().table(v.base), nullptr) << v.name;
        }
        // A link says which field of the base table a parameter fills, so both ends must exist:
        // for vrepayac, paramcode must occur in the SELECT and voucher must have acno.
        for (const auto& [param, field] : v.links) {
            EXPECT_TRUE(used.count(param)) << v.name << " " << param;
            EXPECT_TRUE(cat().table(v.base)->hasField(field)) << v.name << " " << field;
        }
        for (const auto& t : v.typedBy)
            EXPECT_NE(cat().table(t), nullptr) << v.name << " " << t;
    }
}

TEST_F(NewYear, HoldsEveryTableAndViewOfTheDeclarations)
{
    for (const Table* t : cat().tablesOf(Home::Year)) {
        ASSERT_TRUE(year.tableExists(t->name)) << t->name;
        // The counts must be equal, so a column or index that the database has beyond the
        // declaration fails as well as a missing one. A generated row id is itself among the
        // fields.
        EXPECT_EQ(year.tableColumns(t->name).size(), t->fields.size()) << t->name;
        EXPECT_EQ(year.tableIndexes(t->name).size(), t->indexes.size()) << t->name;
    }
    for (const auto& v : cat().views()) {
        // A view without parameters, such as aclist, is created in the database and can be named
        // in SQL; one with parameters is run by openView and must not exist there.
        EXPECT_EQ(year.tableExists(v.name), v.params.empty()) << v.name;
        ViewParams none;
        // The parameters whose names begin with paradt are dates and get the empty date; the
        // others are codes and get 0. The rows found do not matter: the call shows that each
        // SELECT runs against the tables as created.
        for (const auto& p : v.params)
            none.emplace_back(p, p.starts_with("paradt") ? Value(Date()) : Value(0));
        EXPECT_NO_THROW(openView(year, v.name, none)) << v.name;
    }
}

TEST_F(NewYear, HoldsTheSeededRowsThatTheProgramTests)
{
    // heads below 2001
    for (int64_t h : {8, 9, 100, 400, 605, 606, 608, 620, 650, 1100, 1101, 1510, 1514, 1516})
        EXPECT_EQ(count("SELECT count(*) FROM acmast WHERE accode = ? AND type = 2", {h}), 1) << h;
    EXPECT_EQ(count("SELECT supergrp FROM acmast WHERE accode = 8"), 2);
    EXPECT_EQ(count("SELECT linksub FROM acmast WHERE accode = 400"), 1);
    EXPECT_EQ(count("SELECT balsheet FROM acmast WHERE accode = 100"), 1);
    // the supergroups, and master groups that give the kinds of deposits and loans
    for (int64_t g : {2, 50, 101, 515, 522})
        EXPECT_EQ(count("SELECT count(*) FROM acmast WHERE accode = ? AND type = 1 AND "
                        "supergrp = ?",
                        {g, g}),
                  1)
            << g;
    // Each pair is a master group and its supergroup. Such a row carries its own code as
    // mastergrp: {51, 50} needs row 51 with type 4, mastergrp 51 and supergrp 50, and {31, 0}
    // needs a row with supergrp 0.
    for (auto [m, sup] : std::vector<std::pair<int64_t, int64_t>>{
             {51, 50}, {52, 50}, {56, 50}, {1503, 50}, {319, 101}, {320, 101}, {1521, 101},
             {1501, 2}, {3, 2}, {31, 0}, {707, 0}, {518, 0}})
        EXPECT_EQ(count("SELECT count(*) FROM acmast WHERE accode = ? AND type = 4 AND "
                        "mastergrp = ? AND supergrp = ?",
                        {m, m, sup}),
                  1)
            << m;
    EXPECT_EQ(count("SELECT groupcode FROM acmast WHERE accode = 1521"), 1522);
    // code lists and their fixed items
    for (auto [id, list] : std::vector<std::pair<int64_t, int64_t>>{
             {1, 10}, {19, 16}, {111, 110}, {116, 115}, {117, 115}, {118, 115}, {120, 119},
             {413, 410}, {451, 450}, {458, 450}, {551, 550}, {558, 550}, {1502, 1501},
             {1600, 1501}, {1510, 1509}, {1713, 1509}, {1801, 1800}, {1813, 1812},
             {1520, 400}, {1830, 1809}, {1999, 1809}})
        EXPECT_EQ(count("SELECT count(*) FROM allmast WHERE id = ? AND type = 2 AND "
                        "mastergrp = ? AND idgroup = ?",
                        {id, list, list}),
                  1)
            << id;
    EXPECT_EQ(count("SELECT ccode FROM allmast WHERE id = 19"), 19);
    EXPECT_EQ(year.scalar("SELECT name FROM allmast WHERE id = 552").toText(), "W/O");
    for (int64_t list : {205, 206, 207, 1817, 129})
        EXPECT_EQ(count("SELECT count(*) FROM allmast WHERE id = ? AND type = 1", {list}), 1);
    // voucher kinds, bill types, branches and line sides
    for (int64_t k : {1, 2, 3, 4, 7, 50, 102, 123, 124, 125, 126, 8, 22, 26, 109})
        EXPECT_EQ(count("SELECT count(*) FROM skmast WHERE skid = ? AND type = 1", {k}), 1) << k;
    for (int64_t k = 351; k <= 357; ++k)
        EXPECT_EQ(count("SELECT mastergrp FROM skmast WHERE skid = ?", {k}), 350) << k;
    EXPECT_EQ(count("SELECT mastergrp FROM skmast WHERE skid = 30 AND type = 2"), 7);
    EXPECT_EQ(count("SELECT count(*) FROM skmast WHERE type = 2 AND mastergrp = 102 AND "
                    "skid IN (103, 104, 105, 106)"),
              4);
    EXPECT_EQ(count("SELECT mastergrp FROM skmast WHERE skid = 25"), 150);
    // vvoucher writes BY and TO for these two codes without reading skmast, so the names must stay
    // the same in both places.
    EXPECT_EQ(year.scalar("SELECT name FROM skmast WHERE skid = 211").toText(), "BY");
    EXPECT_EQ(year.scalar("SELECT name FROM skmast WHERE skid = 212").toText(), "TO");
    // every bill type lies under a voucher kind
    EXPECT_EQ(count("SELECT count(*) FROM skmast b WHERE b.type = 2 AND NOT EXISTS (SELECT 1 "
                    "FROM skmast k WHERE k.type = 1 AND k.skid = b.mastergrp)"),
              0);
    // source codes and the auto-fill transaction types
    EXPECT_EQ(count("SELECT count(*) FROM source WHERE groupcode = 3000 AND source BETWEEN "
                    "3001 AND 3008"),
              8);
    EXPECT_EQ(year.scalar("SELECT fname FROM source WHERE source = 100").toText(), "receipt");
    EXPECT_EQ(year.scalar("SELECT fname FROM source WHERE source = 144").toText(), "ITEMSALES");
    // settings rows and series counters
    EXPECT_EQ(year.scalar("SELECT vtype FROM depoctrl WHERE id = 1531").toText(), "C");
    EXPECT_EQ(year.scalar("SELECT variable FROM depoctrl WHERE id = 1901").toText(), "intcalsys");
    EXPECT_EQ(count("SELECT count(*) FROM depoctrl WHERE id = 1752"), 0);  // presence = switch
    EXPECT_EQ(s.control().scalar("SELECT key_code FROM control WHERE key_name = 'ISDLTRANID'")
                  .toInt(),
              2001 + 2);  // raised by the start-up upkeep
}

TEST_F(NewYear, AnIndividualAccountTakesItsHeadsClassification)
{
    insertRow(year, acmast,
              {{"accode", 2001}, {"groupcode", 50}, {"type", 2}, {"account", "FIXED DEPOSITS A"},
               {"mastergrp", 52}, {"supergrp", 50}});
    insertRow(year, acmast, {{"accode", 3001}, {"groupcode", 2001}, {"type", 3}, {"account", "1"}});
    auto kind = [&](int64_t code) {
        auto r = *readRow(year, acmast, {code});
        return std::to_string(r.get("mastergrp").toInt()) + "/"
            + std::to_string(r.get("supergrp").toInt());
    };
    EXPECT_EQ(kind(3001), "52/50");
    // A plain UPDATE does not pass through insertRow, so this shows that the database itself keeps
    // the rule: the statement succeeds, yet the account still reads 52/50. The next one changes
    // the head alone, and its account follows.
    year.execute("UPDATE acmast SET mastergrp = 99 WHERE accode = 3001");  // cannot differ
    EXPECT_EQ(kind(3001), "52/50");
    year.execute("UPDATE acmast SET mastergrp = 1503 WHERE accode = 2001");  // the head changes
    EXPECT_EQ(kind(3001), "1503/50");
    year.execute("UPDATE acmast SET groupcode = 8 WHERE accode = 3001");  // moved to head 8
    EXPECT_EQ(kind(3001), "3/2");
    EXPECT_EQ(kind(2001), "1503/50");  // heads keep their own
}

TEST_F(NewYear, TwoAccountsOfAHeadNeverShareANumber)
{
    // The same number is accepted under heads 8 and 9, so it must be unique within a groupcode and
    // not in the whole table.
    insertRow(year, acmast, {{"accode", 3001}, {"groupcode", 8}, {"type", 3}, {"account", "A-1"}});
    insertRow(year, acmast, {{"accode", 3002}, {"groupcode", 9}, {"type", 3}, {"account", "A-1"}});
    EXPECT_THROW(insertRow(year, acmast,
                           {{"accode", 3003}, {"groupcode", 8}, {"type", 3}, {"account", "A-1"}}),
                 db::DbError);
    // The first account keeps the number after the refused insert: the query returns its accode,
    // not a count.
    EXPECT_EQ(count("SELECT accode FROM acmast WHERE groupcode = 8 AND account = 'A-1'"), 3001);
}

TEST_F(NewYear, ClosedAccountsAreTheRowsWithAClosingVoucher)
{
    insertRow(year, acmast, {{"accode", 3001}, {"groupcode", 8}, {"type", 3}, {"account", "1"}});
    insertRow(year, acmast,
              {{"accode", 3002}, {"groupcode", 8}, {"type", 3}, {"account", "2"}, {"cllp", 55},
               {"cldt", Date(2026, 9, 30)}});
    // 3001 was inserted without cllp and is found by cllp = 0, so the field left out is stored as
    // 0 and not as null, which = would not match.
    EXPECT_EQ(count("SELECT count(*) FROM acmast WHERE groupcode = 8 AND cllp = 0"), 1);
    EXPECT_EQ(readRow(year, acmast, {3002})->get("cldt").toDate(), Date(2026, 9, 30));
}

TEST_F(NewYear, TextLongerThanItsFieldIsRefusedNamingTheField)
{
    try {
        insertRow(year, acmast,
                  {{"accode", 3001}, {"groupcode", 8}, {"type", 3},
                   {"name", std::string(41, 'R')}});
        // Reached when the insert throws nothing; without it the test would then pass in silence.
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::DbError::Kind::TooLong);
        EXPECT_STREQ(e.what(), "The text for name (acmast) is longer than its 40 characters.");
    }
    EXPECT_EQ(count("SELECT count(*) FROM acmast WHERE accode = 3001"), 0);
    const Table& kac = *cat().table("kacmast");
    EXPECT_THROW(insertRow(year, kac, {{"accode", 3001}, {"kadd", Bytes{std::string(31, 'x')}}}),
                 db::DbError);
}

TEST_F(NewYear, KannadaFieldsKeepTheirEightBitCodes)
{
    const Table& kac = *cat().table("kacmast");
    const Table& nominee = *cat().table("nominee");
    // Covers all 256 byte values in runs of 50, the last from 250 to 255 with 6. Each run has its
    // own account code, from 3000 to 3250. The first holds byte 0, at which a value handled as a C
    // string would end.
    for (int start = 0; start < 256; start += 50) {
        std::string codes;
        for (int b = start; b < std::min(256, start + 50); ++b)
            codes += char(b);
        int64_t code = 3000 + start;
        insertRow(year, kac, {{"accode", code}, {"kname", Bytes{codes}}});
        insertRow(year, nominee, {{"accode", code}, {"name", "N"}, {"namek", Bytes{codes}}});
        EXPECT_EQ(readRow(year, kac, {code})->get("kname").toBytes().data, codes);
        auto v = openView(year, "vnominee", {{"paramcode", code}});
        ASSERT_EQ(v.rowCount(), 1);
        EXPECT_EQ(v.at(0, "namek").toBytes().data, codes);
        // The length in the database shows that the bytes were stored whole and unconverted; in
        // UTF-8 the codes from 128 up would take two bytes each.
        EXPECT_EQ(count("SELECT length(kname) FROM kacmast WHERE accode = ?", {code}),
                  int64_t(codes.size()));
    }
}

TEST_F(NewYear, AmountsAreStoredExactlyInPaise)
{
    const Table& voucher = *cat().table("voucher");
    // With elink 1 the line posts no balance rows, as the balance rule takes lines with elink 0.
    insertRow(year, voucher,
              {{"lp", 1}, {"id", 1}, {"dt", Date(2026, 5, 1)}, {"accode", 100},
               {"dr", Decimal::fromString("1234567890123.45")}, {"elink", 1}});
    // The stored number is the amount times 100: 1234567890123.45 becomes 123456789012345, all 15
    // digits of N(15, 2). readRow puts the two decimals back.
    EXPECT_EQ(count("SELECT dr FROM voucher WHERE lp = 1"), 123456789012345);
    EXPECT_EQ(readRow(year, voucher, {1, 1})->get("dr").toDecimal().toString(), "1234567890123.45");
}
