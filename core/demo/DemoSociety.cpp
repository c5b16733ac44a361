/*
 * Creates a company, opens it and fills its year with a small, fixed set of books: code lists,
 * heads, members, deposits, loans, vouchers, stock, cheques and registers. A single Builder does
 * the filling, and its steps depend on their order, because the earlier ones leave behind maps of
 * link heads, prefixes, parents and last numbers that the later ones read. The year's rows go in
 * under one transaction; settings and id counters follow once it has committed. Amounts are
 * repeated by hand between the account rows and the vouchers, so a change to one has to be carried
 * to the other.
 */
#include "demo/DemoSociety.h"

#include "db/Cursor.h"
#include "demo/DemoKannada.h"
#include "kanpad/transliterate.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "startup/Startup.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace vemora::demo {

namespace {

using schema::Row;

Decimal money(const char* text) { return Decimal::fromString(text); }

// The Roman letters typed for an English text, and the Kannada glyph codes they give; the
// English text itself and no Kannada when the demo has no name for it.
std::string roman(const std::string& english)
{
    const KannadaName* n = kannadaName(english);
    return n ? n->roman : english;
}

// The result is a byte string of glyph codes, not UTF-8 text, which is why it is wrapped in Bytes.
// A name without an entry gives empty bytes, so callers that must leave a row out altogether test
// kannadaName() first, as headTwins() does.
Bytes kannada(const std::string& english)
{
    const KannadaName* n = kannadaName(english);
    return Bytes{n ? kanpad::transliterateTrimmed(n->roman) : std::string()};
}

// Codes of the demo's own rows (the seeded ones lie below 2001).
enum : int64_t {
    // These codes are written into rows and repeated as parents, contra heads and settings, so a
    // value must be unique within its table. A new head needs a free code here and an entry in the
    // list of groupsAndHeads().
    kIncome = 2001, kExpenditure = 2002, kAssets = 2003, kLiabilities = 2004,
    kSavings = 2010, kFixed = 2011, kSuretyLoans = 2020, kGoldLoans = 2021,
    kBank = 2030, kFurniture = 2031, kSalaries = 2040, kStationery = 2041,
    kCommission = 2050, kPostage = 2051, kServiceTax = 2052, kReserve = 2060,
    kSales = 2070, kPurchases = 2071, kVatPayable = 2072, kFreight = 2073,
    kClearingHouse = 2074,
    kCurrent = 2012, kRecurring = 2013, kCertificates = 2014, kDaily = 2015, kPermanent = 2016,
    kCashCredit = 2022, kMkcc = 2023, kEmiLoans = 2024, kFlatLoans = 2025, kBorrowings = 2026,
    // The same number as kIncome does no harm: this one is a key of skmast, the other of acmast.
    kBranch = 2001,  // skmast
    // These heads are not inserted by the builder but expected in the new company already.
    // groupsAndHeads() reads the row of kMembersA and dereferences the result, so the seed has to
    // contain it.
    kCash = 100, kDividend = 400, kPenal = 605, kLoanInterest = 606, kNotice = 608,
    kInterestPaid = 650, kMembersA = 8, kOtherCharges = 1514,
};

// One person of the demo, from which account() fills the party block of each account that person
// holds. The village and occupation are positions in kVillages, kPosts and kOccupations, not item
// ids, so they must stay between 0 and 2.
struct Member {
    const char* name;
    const char* pname;
    int64_t relation;  // list 550
    const char* houseno;
    const char* street;
    int village;       // index into the villages
    int64_t sex;       // list 119
    Date dob;
    const char* phone;
    int occupation;    // index into the occupations
};

// Position decides identity: the entry at index i becomes member 2101 + i with number i + 1, and
// deposits, loans and sureties refer to it by that offset. The first six also stand in pairs, 0
// with 1, 2 with 3 and 4 with 5, the entry with sex 120 first, because memberRows() makes each the
// nominee of the other. Insert new members at the end, and raise the counts of ten in vouchers()
// and numberSeries() with them.
const std::vector<Member>& members()
{
    static const std::vector<Member> m = {
        {"RAMAPPA GOWDA", "SIDDAPPA GOWDA", 551, "12", "TEMPLE STREET", 0, 120, {1968, 3, 14},
         "9448000101", 0},
        {"LAKSHMAMMA", "RAMAPPA GOWDA", 552, "12", "TEMPLE STREET", 0, 121, {1972, 7, 2},
         "9448000102", 0},
        {"MANJUNATH K", "KRISHNAPPA", 551, "4/1", "MAIN ROAD", 1, 120, {1980, 11, 20},
         "9448000103", 1},
        {"SHARADA DEVI", "NAGARAJ", 552, "33", "SCHOOL ROAD", 1, 121, {1985, 1, 9},
         "9448000104", 2},
        {"BASAVARAJ H", "HANUMANTHAPPA", 551, "7", "MARKET LANE", 2, 120, {1975, 5, 30},
         "9448000105", 1},
        {"GEETHA S", "SHIVAKUMAR", 553, "21", "TANK BUND ROAD", 2, 121, {1990, 9, 17},
         "9448000106", 2},
        {"NARAYANA BHAT", "GANAPATHI BHAT", 551, "2", "AGRAHARA", 0, 120, {1960, 12, 1},
         "9448000107", 0},
        {"SAVITHRI", "NARAYANA BHAT", 552, "2", "AGRAHARA", 0, 121, {1964, 4, 25},
         "9448000108", 0},
        {"PRAKASH M", "MUNIYAPPA", 551, "45", "STATION ROAD", 1, 120, {1988, 8, 8},
         "9448000109", 2},
        {"KAVERI R", "RANGASWAMY", 553, "9", "FORT ROAD", 2, 121, {1995, 2, 14},
         "9448000110", 1},
    };
    return m;
}

// First codes of blocks that share the one key of acmast, so a block must not grow into the next.
// Savings have 2201 to 2210 before the fixed deposits begin at 2211, and eight of those ten are
// taken. An account's code is its block's first code plus an offset, as in kFirstLoan + 2 for
// 2223.
constexpr int64_t kFirstMember = 2101, kFirstSavings = 2201, kFirstFixed = 2211,
                  kFirstLoan = 2221, kFirstOther = 2231, kFirstEmi = 2241;

// The id is unique across the lists, not just within one, because itemName() searches by id alone.
struct Item {
    int64_t id;
    int64_t list;
    const char* name;
};

// Code-list items of the society; villages, posts and taluks are stored by `ccode` (= id).
const std::vector<Item>& items()
{
    // A name may stand in two lists under two ids: HOSAHALLI is 2001 as a village and 2004 as a
    // post. The names have to match the English texts in kannadaNames() exactly, or codeLists()
    // stores them without Kannada.
    static const std::vector<Item> i = {
        {2001, 205, "HOSAHALLI"}, {2002, 205, "KERUR"}, {2003, 205, "SIDDAPURA"},
        {2004, 206, "HOSAHALLI"}, {2005, 206, "KERUR"}, {2006, 207, "BELUR"},
        {2007, 1817, "SRI"}, {2008, 1817, "SMT"}, {2009, 1817, "KUM"},
        {2010, 129, "WIFE"}, {2011, 129, "HUSBAND"}, {2012, 129, "SON"},
        {2013, 129, "DAUGHTER"}, {2014, 1505, "AGRICULTURE"}, {2015, 1505, "BUSINESS"},
        {2016, 1505, "SERVICE"}, {2017, 1508, "CROP LOAN"}, {2018, 1508, "HOUSE REPAIR"},
        {2019, 1508, "EDUCATION"}, {2020, 50, "PADDY"}, {2021, 50, "ARECANUT"},
        {2022, 500, "BEING CASH RECEIVED"}, {2023, 500, "BEING CASH PAID"},
        {2024, 101, "GENERAL"}, {2025, 105, "FARMERS"}, {2026, 499, "AGRICULTURAL"},
        {2027, 101, "BACKWARD CLASS"}, {2028, 105, "ARTISANS"},
    };
    return i;
}
// The two arrays run side by side and are indexed by Member::village. Index 2 is the village
// SIDDAPURA (2003) with the post KERUR (2005), a post it shares with the village at index 1.
const int64_t kVillages[] = {2001, 2002, 2003}, kPosts[] = {2004, 2005, 2005};
const int64_t kTaluk = 2006, kOccupations[] = {2014, 2015, 2016};
// Both are picked by a condition used as index 0 or 1. For castes it is true for every third
// member, so 2103, 2106 and 2109 get BACKWARD CLASS and the others GENERAL.
const int64_t kCastes[] = {2024, 2027}, kGroups[] = {2025, 2028};

// A line of a demo voucher: head posted, sub-account (0: none), debit, credit.
struct Entry {
    // One of dr and cr holds an amount and the other "0". voucher() decides the side by whether dr
    // is zero, so a line with both filled would count as a debit. The account must have been made
    // by account() before a line on a link head names it.
    int64_t accode;
    int64_t acno;
    const char* dr;
    const char* cr;
    const char* remarks = "";
};

// Writes the demo rows through one connection to the open year. It is meant for a single run on a
// fresh company: the codes are fixed, so a second run would insert the same keys again.
class Builder {
public:
    // The year's connection is taken once, here, so the company must already be open, and the
    // session has to outlive the builder.
    explicit Builder(Session& s) : m_s(s), m_y(s.year()) {}

    // The order carries the data. groupsAndHeads() fills the link and prefix maps, the account
    // steps fill the parent map, vouchers() reads links and parents, and numberSeries() comes
    // after the last step that numbers a voucher. Settings and counters stay outside the
    // transaction: counters() writes to another connection, and an error there leaves the year's
    // rows committed.
    void run()
    {
        db::Transaction tx(m_y);
        codeLists();
        branches();
        groupsAndHeads();
        productRows();
        memberRows();
        depositAccounts();
        loanAccounts();
        vouchers();
        trade();
        instruments();
        standingInstructions();
        amendments();
        payDemands();
        numberSeries();
        tx.commit();
        settings();
        counters();
    }

private:
    // The name must be one the catalogue knows, since the pointer is dereferenced at once. The
    // reference is to the catalogue's own table, so nothing here owns it.
    const schema::Table& table(const char* name)
    {
        return *schema::Catalogue::instance().table(name);
    }
    void put(const char* name, const Row& r) { schema::insertRow(m_y, table(name), r); }
    // Code 2101 gives index 0. A code outside the members throws from at(); one below 2101 turns
    // into a very large unsigned index and is caught the same way.
    const Member& memberOf(int64_t code) const
    {
        return members().at(size_t(code - kFirstMember));
    }

    // Villages, posts and taluks are referred to by ccode and other items by id, so both columns
    // get the same number and either way of looking an item up works. The list goes into idgroup
    // and mastergrp alike.
    void codeLists()
    {
        for (const auto& i : items())
            put("allmast", {{"id", i.id}, {"type", 2}, {"idgroup", i.list},
                            {"mastergrp", i.list}, {"ccode", i.id}, {"name", i.name},
                            {"ename", roman(i.name)}, {"kname", kannada(i.name)}});
    }

    void branches()
    {
        put("skmast", {{"skid", kBranch}, {"mastergrp", 150}, {"name", "MARKET BRANCH"},
                       {"abrv", "MKT"}, {"subbegindt", kYearStart}});
    }

    // A group is a row of type 1 at level 1; head() writes type 2 at level 2 below it and
    // account() type 3 at level 3. The groups go in before the heads that name them as parent.
    void group(int64_t code, const char* name, int order)
    {
        put("acmast", {{"accode", code}, {"groupcode", 1}, {"type", 1}, {"aclevel", 1},
                       {"account", name}, {"printorder", order}, {"entrydt", kYearStart}});
    }

    // One row of the table in groupsAndHeads(), in the order of its columns. The parent is either
    // a group made there or a seeded one, such as 50 or 101.
    struct HeadSpec {
        int64_t code, parent, mastergrp, supergrp;
        const char* name;
        const char* pfix;
        int balsheet, hassubac, drcr;
    };

    void head(const HeadSpec& h)
    {
        // A head with sub-accounts is its own number series, so noid repeats its code; one without
        // gets 0. The two automatic flags follow supergrp: 50 sets f2auto4dr, as for savings, 101
        // sets f2auto4cr, as for surety loans, and borrowings with 515 get neither.
        put("acmast", {{"accode", h.code}, {"groupcode", h.parent}, {"type", 2},
                       {"aclevel", 2}, {"mastergrp", h.mastergrp}, {"supergrp", h.supergrp},
                       {"account", h.name}, {"pfix", h.pfix},
                       {"noid", h.hassubac ? h.code : 0}, {"balsheet", h.balsheet},
                       {"hassubac", h.hassubac}, {"drcr", h.drcr},
                       {"f2auto4dr", h.supergrp == 50 ? 1 : 0},
                       {"f2auto4cr", h.supergrp == 101 ? 1 : 0}, {"entrydt", kYearStart}});
        // Heads made here carry their own sub-accounts and so are not link heads. The prefix is
        // kept for numberSeries(), which runs long after the spec is gone.
        m_linksub[h.code] = false;
        m_pfix[h.code] = h.pfix;
    }

    void groupsAndHeads()
    {
        group(kIncome, "INCOME", 10);
        group(kExpenditure, "EXPENDITURE", 11);
        group(kAssets, "OTHER ASSETS", 12);
        group(kLiabilities, "OTHER LIABILITIES", 13);
        // Heads that take accounts carry a prefix and hassubac 1, and the same prefix is passed
        // again when their accounts are made, so change both together. Rows under INCOME and
        // EXPENDITURE have balsheet 0, the others 1.
        const HeadSpec heads[] = {
            {kSavings, 50, 51, 50, "SAVINGS BANK DEPOSITS", "SB-", 1, 1, 0},
            {kFixed, 50, 52, 50, "FIXED DEPOSITS (MEMBERS)", "FD-", 1, 1, 0},
            {kSuretyLoans, 101, 324, 101, "SURETY LOANS (MEMBERS)", "SL-", 1, 1, 1},
            {kGoldLoans, 101, 320, 101, "GOLD LOANS (MEMBERS)", "GL-", 1, 1, 1},
            {kBank, kAssets, 0, 0, "DCC BANK CURRENT ACCOUNT", "", 1, 0, 1},
            {kFurniture, kAssets, 0, 0, "FURNITURE AND FIXTURES", "", 1, 0, 1},
            {kSalaries, kExpenditure, 0, 0, "SALARIES", "", 0, 0, 1},
            {kStationery, kExpenditure, 0, 0, "STATIONERY AND PRINTING", "", 0, 0, 1},
            {kCommission, kIncome, 0, 0, "COMMISSION RECEIVED", "", 0, 0, 0},
            {kPostage, kIncome, 0, 0, "POSTAGE RECOVERED", "", 0, 0, 0},
            {kServiceTax, kLiabilities, 0, 0, "SERVICE TAX PAYABLE", "", 1, 0, 0},
            {kReserve, kLiabilities, 0, 0, "RESERVE FUND", "", 1, 0, 0},
            {kCurrent, 50, 57, 50, "CURRENT DEPOSITS (MEMBERS)", "CA-", 1, 1, 0},
            {kRecurring, 50, 53, 50, "RECURRING DEPOSITS (MEMBERS)", "RD-", 1, 1, 0},
            {kCertificates, 50, 56, 50, "CASH CERTIFICATES (MEMBERS)", "CC-", 1, 1, 0},
            {kDaily, 50, 54, 50, "PIGMY DAILY DEPOSITS", "DD-", 1, 1, 0},
            {kPermanent, 50, 1503, 50, "PERMANENT DEPOSITS (MEMBERS)", "PD-", 1, 1, 0},
            {kCashCredit, 101, 326, 101, "CASH CREDIT LOANS", "CCL-", 1, 1, 1},
            {kMkcc, 101, 319, 101, "MKCC CROP LOANS", "KCC-", 1, 1, 1},
            {kEmiLoans, 101, 324, 101, "HOUSING LOANS (EMI)", "HL-", 1, 1, 1},
            {kFlatLoans, 101, 324, 101, "CONSUMER LOANS (FLAT INTEREST)", "CL-", 1, 1, 1},
            {kBorrowings, 515, 515, 515, "DCC BANK BORROWINGS", "BR-", 1, 1, 0},
            {kSales, kIncome, 519, 0, "SALES OF GOODS", "", 0, 0, 0},
            {kPurchases, kExpenditure, 519, 0, "PURCHASE OF GOODS", "", 0, 0, 1},
            {kVatPayable, kLiabilities, 0, 0, "VAT PAYABLE", "", 1, 0, 0},
            {kFreight, kIncome, 0, 0, "FREIGHT CHARGES", "", 0, 0, 0},
            {kClearingHouse, kAssets, 0, 0, "CLEARING HOUSE ACCOUNT", "", 1, 0, 1},
        };
        for (const auto& h : heads)
            head(h);
        // the members' head numbers its members in a series of its own
        const auto& acmast = table("acmast");
        // The seeded row is changed by reading it, altering a copy and passing both to
        // updateRow(), so the fields not named here keep their values. The prefix "A-" has to
        // agree with the one memberRows() and surety() put into the number text.
        auto before = *schema::readRow(m_y, acmast, {kMembersA});
        auto after = before;
        after.set("pfix", "A-");
        after.set("noid", kMembersA);
        schema::updateRow(m_y, acmast, before, after);
        // Lines on these heads name an account that belongs to another head: interest on a loan,
        // say, is posted to kLoanInterest with the loan as sub-account. The mark makes voucher()
        // look up that account's own head. A head missing from the map, such as kMembersA, reads
        // as false.
        for (int64_t link : {kDividend, kPenal, kLoanInterest, kNotice, kInterestPaid})
            m_linksub[link] = true;
        // This has to follow the inserts above, because it finds its heads by querying acmast.
        headTwins();
    }

    // The Kannada name of every group and head the demo has one for: on the head and in its
    // twin, as the groups and heads screen keeps them.
    void headTwins()
    {
        const auto& acmast = table("acmast");
        // The query also picks up the seeded groups and heads, not just those made above. Type 3
        // is left out because individual accounts get their twin from twin(), with the whole
        // address.
        auto rows = m_y.query("SELECT accode, account FROM acmast WHERE type IN (1, 2, 4)");
        for (const auto& r : rows.rows()) {
            std::string name = r[1].toText();
            // Without a name there is neither accountk nor a twin row: PURCHASE OF GOODS, for one,
            // stays English only.
            if (!kannadaName(name))
                continue;
            auto before = *schema::readRow(m_y, acmast, {r[0]});
            auto after = before;
            after.set("accountk", kannada(name));
            schema::updateRow(m_y, acmast, before, after);
            // The twin shares its number with the head, as id and as accode, and holds the Roman
            // letters beside the glyph codes they give.
            put("kacmast", {{"id", r[0]}, {"accode", r[0]}, {"name", roman(name)},
                            {"kname", kannada(name)}});
        }
    }

    // The number text of an account: prefix in 15 characters, the number right-aligned in 15.
    static std::string number(const char* pfix, int64_t vcno)
    {
        // number("SB-", 3) is "SB-", twelve spaces, fourteen spaces and "3", 30 characters in all;
        // an empty prefix leaves 15 blanks in front. Equal widths make texts of one prefix sort by
        // number. The widths are minimums, so a longer prefix would push the number to the right,
        // not be cut.
        return fmt::format("{:<15}{:>15}", pfix, vcno);
    }

    // An individual account with the party block of its member.
    void account(int64_t code, int64_t head, const char* pfix, int64_t vcno, int64_t member,
                 Date opened)
    {
        // The party is copied into the account row, not referred to, so a member with three
        // accounts has the same name and address in three rows and as many twins.
        const Member& m = memberOf(member);
        size_t v = size_t(m.village);
        // The village index picks village and post together, and the names are stored beside the
        // codes. The age is a plain difference of years that ignores the birthday. The salutation
        // has two outcomes here, SRI for sex 120 and SMT otherwise.
        Row r{{"accode", code}, {"groupcode", head}, {"type", 3}, {"aclevel", 3},
              {"account", number(pfix, vcno)}, {"pfix", pfix}, {"vcno", vcno},
              {"noid", head}, {"salutid", m.sex == 120 ? 2007 : 2008}, {"name", m.name},
              {"prelation", m.relation}, {"pname", m.pname}, {"houseno", m.houseno},
              {"add", m.street}, {"add2", itemName(kVillages[v])},
              {"add3", itemName(kPosts[v])}, {"add4", itemName(kTaluk)},
              {"add5", "573115"}, {"vcode", kVillages[v]}, {"pcode", kPosts[v]},
              {"tcode", kTaluk}, {"phone", m.phone}, {"sex", m.sex}, {"dob", m.dob},
              {"age", kYearStart.year() - m.dob.year()},
              {"ocuptionid", kOccupations[m.occupation]},
              {"ocupation", itemName(kOccupations[m.occupation])}, {"clscode", 413},
              {"mcastid", caste(member)}, {"mcastname", itemName(caste(member))},
              {"mgroupid", group(member)}, {"mgroupname", itemName(group(member))},
              {"operate", 111}, {"lnsource", 1}, {"location", 25}, {"appldt", opened},
              {"entrydt", opened}, {"bmrdate", opened}, {"userid", 1}};
        // The member's own account is called with code equal to member and needs no link. Other
        // accounts point back to the member through the head and the code: savings account 2201
        // gets memhead 8 and mno 2101.
        if (code != member) {
            r.set("memhead", kMembersA);
            r.set("mno", member);
        }
        put("acmast", r);
        // voucher() depends on this entry: for a line on a link head it is the one source of the
        // account's head. An account made without it would be posted with achead 0.
        m_parent[code] = head;
        twin(code, m);
    }

    // The account's Kannada twin, its party in Kannada as the master screens keep it.
    void twin(int64_t code, const Member& m)
    {
        size_t v = size_t(m.village);
        // House number and pin code go straight to the transliterator because they are not in the
        // name table: kannada("12") would find no entry and store nothing. Names, streets and
        // places go through the table, so their Kannada comes from the Roman spelling, not from
        // the English.
        put("kacmast", {{"id", code}, {"accode", code}, {"name", roman(m.name)},
                        {"kname", kannada(m.name)}, {"pname", roman(m.pname)},
                        {"kpname", kannada(m.pname)}, {"houseno", m.houseno},
                        {"khouseno", Bytes{kanpad::transliterateTrimmed(m.houseno)}},
                        {"add", roman(m.street)}, {"kadd", kannada(m.street)},
                        {"add5", "573115"}, {"kadd5", Bytes{kanpad::transliterateTrimmed("573115")}},
                        {"kadd2", kannada(itemName(kVillages[v]))},
                        {"kadd3", kannada(itemName(kPosts[v]))},
                        {"kadd4", kannada(itemName(kTaluk))}, {"vcode", kVillages[v]},
                        {"pcode", kPosts[v]}, {"tcode", kTaluk}});
    }

    // Castes and groups, by turns: farmers among the agriculturists, artisans among the rest.
    int64_t caste(int64_t member) const { return kCastes[size_t(member - kFirstMember) % 3 == 2]; }
    // An overload of the three-argument group() that inserts a row; this one only picks a code.
    // Occupation index 0, AGRICULTURE, gives FARMERS and the other two give ARTISANS.
    int64_t group(int64_t member) const
    {
        return kGroups[memberOf(member).occupation == 0 ? 0 : 1];
    }

    // Searches across the lists, so an id from another list works too: purpose 2015 on the cash
    // credit loan gives BUSINESS. An unknown id gives an empty text and no error. The pointer is
    // to a string literal and needs no freeing.
    const char* itemName(int64_t id)
    {
        for (const auto& i : items())
            if (i.id == id)
                return i.name;
        return "";
    }

    void memberRows()
    {
        for (size_t i = 0; i < members().size(); ++i) {
            int64_t code = kFirstMember + int64_t(i);
            const Member& m = members()[i];
            // Passing the same code as account and as member is what marks this as the member's
            // own account.
            account(code, kMembersA, "A-", int64_t(i) + 1, code, Date(2020, 6, 1));
            // The 1000.00 has to equal the member's SHARE CAPITAL line in the opening voucher.
            put("sharemast", {{"accode", code}, {"opcr", money("1000.00")}});
            // The exclusive or with 1 swaps the two of a pair: 0 and 1, 2 and 3, 4 and 5. Ramappa
            // at index 0 therefore names Lakshmamma as WIFE, and she names him as HUSBAND.
            if (i < 6)  // spouses name each other, the others a son or daughter
                put("nominee", {{"accode", code}, {"name", members()[i ^ 1].name},
                                {"namee", members()[i ^ 1].name},
                                {"relationid", m.sex == 120 ? 2010 : 2011},
                                {"relation", m.sex == 120 ? "WIFE" : "HUSBAND"},
                                {"add", m.street}});
        }
    }

    void productRows()
    {
        // Rows under a head's own code hold the terms of the product. The accounts below the head
        // get rows in the same tables from deposit() and loan(), with a rate of their own that may
        // differ: the fixed deposit head says 7.500, while FD-2 is at 7.250.
        put("deposit", {{"accode", kSavings}, {"intrate", money("4.000")}, {"inttype", 1502},
                        {"intprdmm", 6}, {"prdtype", 1813}});
        put("deposit", {{"accode", kFixed}, {"intrate", money("7.500")}, {"inttype", 1502},
                        {"intprdmm", 3}, {"intdecimal", 2}, {"prdtype", 1814}});
        put("loan", {{"accode", kSuretyLoans}, {"intrate", money("12.000")},
                     {"pintrate", money("2.000")}, {"inttype", 1502}, {"lnprd", 3},
                     {"lnprdid", 116}});
        // The element type is deduced from the first entry, which is why only that one spells out
        // std::pair.
        for (auto [head, rate] : {std::pair{kCurrent, "0.000"}, {kRecurring, "7.000"},
                                  {kCertificates, "8.000"}, {kDaily, "3.000"},
                                  {kPermanent, "6.000"}})
            put("deposit", {{"accode", head}, {"intrate", money(rate)}, {"inttype", 1502},
                            {"intprdmm", 3}, {"intdecimal", 2}, {"prdtype", 1814}});
        // Two heads depart from the common terms: flat loans take inttype 1600, and EMI loans set
        // the emi flag. The accounts repeat both in otherLoans(), because loan() writes inttype
        // 1502 and no flag. Borrowings are kept in the loan table as well, although their head
        // stands under 515.
        for (auto [head, rate] : {std::pair{kCashCredit, "11.000"}, {kMkcc, "7.000"},
                                  {kEmiLoans, "9.500"}, {kFlatLoans, "14.000"},
                                  {kBorrowings, "8.500"}})
            put("loan", {{"accode", head}, {"intrate", money(rate)}, {"pintrate", money("2.000")},
                         {"inttype", head == kFlatLoans ? 1600 : 1502}, {"lnprd", 1},
                         {"lnprdid", 116}, {"emi", head == kEmiLoans ? 1 : 0}});
        put("loan", {{"accode", kGoldLoans}, {"intrate", money("10.500")},
                     {"pintrate", money("2.000")}, {"inttype", 1502}, {"minint", money("50.00")},
                     {"minintd", 30}, {"lnprd", 12}, {"lnprdid", 117}});
    }

    // Writes only the deposit row; the account itself comes from account(), which callers run
    // first with the same code and date. A non-zero opening balance has to appear as a credit line
    // in one of the opening vouchers, or register and ledger disagree.
    void deposit(int64_t code, Date opened, const char* rate, const char* amount, int years,
                 int months, const char* maturity, const char* openingBalance)
    {
        Date matures = opened.addMonths(12 * years + months);
        // The maturity date is stored only when there is a term. Savings pass 0 years and 0 months
        // and get an empty date, while 0 years and 6 months counts 6 months on from the opening
        // day. The maturity value is taken as given, not calculated.
        put("deposit", {{"id", code}, {"accode", code}, {"acopndt", opened}, {"intdt", opened},
                        {"intrate", money(rate)}, {"intlamt", money(amount)}, {"prdy", years},
                        {"prdm", months}, {"matdt", years + months ? matures : Date()},
                        {"matval", money(maturity)}, {"opcr", money(openingBalance)},
                        {"openedby", 1801}, {"sbtype", 1510}, {"inttype", 1502},
                        {"prdtype", 1813}, {"intpd", 1}, {"intpdid", 116}, {"intcalpd", 6},
                        {"intcalpdid", 117}});
    }

    void depositAccounts()
    {
        // The first four accounts are older than the year and bring a balance; the last four open
        // within it and must have "0" here. The same four figures stand in the opening voucher.
        const char* opening[] = {"5000.00", "8000.00", "12000.00", "3000.00",
                                 "0", "0", "0", "0"};
        // Account i belongs to member i, so SB-1 to SB-8 go to members 2101 to 2108. The day is
        // built from i too: SB-3 opens on 3 April 2024.
        for (int i = 0; i < 8; ++i) {
            int64_t code = kFirstSavings + i;
            bool old = i < 4;
            Date opened = old ? Date(2024, 4, 1 + i) : Date(2026, 4, 2 + i);
            account(code, kSavings, "SB-", i + 1, kFirstMember + i, opened);
            deposit(code, opened, "4.000", "0", 0, 0, "0", opening[i]);
        }
        account(kFirstFixed, kFixed, "FD-", 1, kFirstMember, Date(2025, 10, 1));
        // The maturity value is a year's interest on top: 7.5 % of 100000.00 is 7500.00. The
        // schedule below pays the same sum in four quarters of 1875.00.
        deposit(kFirstFixed, Date(2025, 10, 1), "7.500", "100000.00", 1, 0, "107500.00",
                "100000.00");
        account(kFirstFixed + 1, kFixed, "FD-", 2, kFirstMember + 2, Date(2026, 4, 15));
        deposit(kFirstFixed + 1, Date(2026, 4, 15), "7.250", "50000.00", 1, 0, "53625.00", "0");
        // Half a year at 7 % on 25000.00 is 875.00, hence 25875.00. The money itself arrives by
        // the voucher of 30 September, so the opening balance is 0.
        account(kFirstFixed + 2, kFixed, "FD-", 3, kFirstMember + 4, Date(2026, 9, 30));
        deposit(kFirstFixed + 2, Date(2026, 9, 30), "7.000", "25000.00", 0, 6, "25875.00", "0");
        // FD-1 pays its interest each quarter, as its schedule says
        for (auto due : {Date(2026, 1, 1), Date(2026, 4, 1), Date(2026, 7, 1), Date(2026, 10, 1)})
            put("intshdl", {{"accode", kFirstFixed}, {"dt", due}, {"amt", money("1875.00")}});
        // one account of each other kind, the older ones with an opening balance
        struct Other {
            int64_t code, head;
            const char* pfix;
            int64_t member;
            Date opened;
            const char *rate, *amount;
            int years, months;
            const char *maturity, *opening;
        };
        // The opening figures follow from the dates where there are instalments: the recurring
        // deposit has paid 500.00 for the eight months from August 2025 to March 2026, 4000.00,
        // and the daily one 50.00 on the 90 days from January to March, 4500.00. The certificate
        // grows at 2 % a quarter for 20 quarters, from 10000.00 to 14859.00.
        const Other others[] = {
            {kFirstOther, kCurrent, "CA-", kFirstMember + 7, {2025, 5, 10}, "0.000", "0", 0, 0,
             "0", "18500.00"},
            {kFirstOther + 1, kRecurring, "RD-", kFirstMember + 1, {2025, 8, 1}, "7.000",
             "500.00", 2, 0, "12915.00", "4000.00"},
            {kFirstOther + 2, kCertificates, "CC-", kFirstMember + 3, {2025, 12, 1}, "8.000",
             "10000.00", 5, 0, "14859.00", "10000.00"},
            {kFirstOther + 3, kDaily, "DD-", kFirstMember + 5, {2026, 1, 1}, "3.000", "50.00",
             1, 0, "0", "4500.00"},
            {kFirstOther + 4, kPermanent, "PD-", kFirstMember + 8, {2024, 4, 1}, "6.000", "0", 0,
             0, "0", "2000.00"},
        };
        for (const auto& o : others) {
            // Number 1 is right for each because no two share a head. A second account of one kind
            // would need its own number here and a higher last number in numberSeries().
            account(o.code, o.head, o.pfix, 1, o.member, o.opened);
            deposit(o.code, o.opened, o.rate, o.amount, o.years, o.months, o.maturity,
                    o.opening);
        }
    }

    void loan(int64_t code, int64_t head, const char* pfix, int64_t vcno, int64_t member,
              Date issued, const char* amount, const char* rate, int64_t purpose)
    {
        // Unlike deposit(), this makes the account as well, so callers must not. It has to come
        // first, because the acmast row it inserts is read back below.
        account(code, head, pfix, vcno, member, issued);
        // Loans older than the year get the day before its start in opintupto; a loan issued
        // within the year leaves it empty. The purpose is stored here as text and in acmast as an
        // id.
        put("loan", {{"id", code}, {"accode", code}, {"sancamt", money(amount)},
                     {"sancdt", issued}, {"issuedt", issued}, {"intrate", money(rate)},
                     {"pintrate", money("2.000")}, {"inttype", 1502}, {"shgtype", 1510},
                     {"purpose", itemName(purpose)}, {"opintupto", issued < kYearStart
                                                                   ? kYearStart.addDays(-1)
                                                                   : Date()}});
        const auto& acmast = table("acmast");
        // account() has no parameter for the purpose, so the id is added to its row afterwards.
        auto before = *schema::readRow(m_y, acmast, {code});
        auto after = before;
        after.set("purposeid", purpose);
        schema::updateRow(m_y, acmast, before, after);
    }

    // The surety's number is worked out again from the code, not read back: member 2103 gives A-
    // and 3. That holds as long as memberRows() numbers members by position.
    void surety(int64_t loanCode, int64_t member)
    {
        const Member& m = memberOf(member);
        put("surity", {{"accode", loanCode}, {"memtype", 2}, {"memhead", kMembersA},
                       {"memac", "MEMBERS CLASS A"}, {"mno", member},
                       {"account", number("A-", member - kFirstMember + 1)}, {"name", m.name},
                       {"pname", m.pname}, {"add", m.street}});
    }

    void loanAccounts()
    {
        // SL-1 and SL-2 are older than the year and have their outstanding principal in the
        // opening voucher, 50000.00 of 60000.00 and 30000.00 of 40000.00. The two loans that
        // follow are paid out by vouchers dated on their issue day.
        loan(kFirstLoan, kSuretyLoans, "SL-", 1, kFirstMember + 1, Date(2025, 6, 1), "60000.00",
             "12.000", 2017);
        loan(kFirstLoan + 1, kSuretyLoans, "SL-", 2, kFirstMember + 3, Date(2025, 9, 15),
             "40000.00", "12.000", 2018);
        loan(kFirstLoan + 2, kSuretyLoans, "SL-", 3, kFirstMember + 5, Date(2026, 4, 10),
             "25000.00", "12.500", 2019);
        loan(kFirstLoan + 3, kGoldLoans, "GL-", 1, kFirstMember + 6, Date(2026, 6, 15),
             "20000.00", "10.500", 2017);
        surety(kFirstLoan, kFirstMember + 2);
        surety(kFirstLoan, kFirstMember + 3);
        surety(kFirstLoan + 1, kFirstMember + 4);
        surety(kFirstLoan + 2, kFirstMember);
        // The value is weight times rate: 24.000 from lst_val at 4500.00 makes the 108000.00 in
        // rupees.
        put("gldloan", {{"id", 2001}, {"accode", kFirstLoan + 3}, {"gl_detai", "GOLD CHAIN"},
                        {"golde", "chinada sara"}, {"tot_val", money("25.500")},
                        {"lst_val", money("24.000")}, {"grm_val", money("4500.00")},
                        {"rupees", money("108000.00")}, {"caret", money("22.00")}});
        // Ties SL-3 to fixed deposit account 2212 by head and account code; the remark is free
        // text that repeats it.
        put("ccloan", {{"accode", kFirstLoan + 2}, {"achead", kFixed},
                       {"acno", kFirstFixed + 1}, {"remarks", "LIEN ON FD-2"}});
        otherLoans();
    }

    // A schedule header of a loan (`billmast`, source 3) with its rows of principal due.
    void schedule(int64_t account, int64_t head, Date issued, Date first, int count,
                  const char* each)
    {
        // Schedules share the lp counter with real vouchers because both are keyed in billmast.
        // The three made here take 2001 to 2003, so the first opening voucher becomes 2004. They
        // get no voucher number and leave the bill type counters alone.
        const int64_t lp = m_nextLp++;
        put("billmast", {{"lp", lp}, {"dt", issued}, {"vctype", 0}, {"source", 3},
                         {"elink", 3}, {"accode", account}, {"opaccode", account},
                         {"userid", 1}, {"location", 25}});
        // Each date is counted from the first one, not from the row before, so a short month
        // cannot shift the later ones. Twelve rows from 1 July 2025 end on 1 June 2026, and 12
        // times 5000.00 is the 60000.00 of SL-1.
        for (int i = 0; i < count; ++i)
            put("voucher", {{"lp", lp}, {"id", i + 1}, {"dt", first.addMonths(i)},
                            {"accode", head}, {"achead", head}, {"acno", account},
                            {"dr", money(each)}, {"cr", money("0")}, {"elink", 3},
                            {"location", 25}});
    }

    // Changes just the fields listed and keeps the others as loan() wrote them. The loan's row
    // must exist, so call it after loan(); a misspelt code would dereference an empty result.
    void setLoan(int64_t code, const Row& values)
    {
        const auto& t = table("loan");
        auto before = *schema::readRow(m_y, t, {code});
        auto after = before;
        for (const auto& [field, value] : values.items())
            after.set(field, value);
        schema::updateRow(m_y, t, before, after);
    }

    // Term loans with instalments, EMI and flat interest, cash credit and MKCC with their
    // limits, and a borrowing from the central bank.
    void otherLoans()
    {
        schedule(kFirstLoan, kSuretyLoans, Date(2025, 6, 1), Date(2025, 7, 1), 12, "5000.00");
        loan(kFirstEmi, kEmiLoans, "HL-", 1, kFirstMember + 8, Date(2025, 11, 1), "300000.00",
             "9.500", 2018);
        schedule(kFirstEmi, kEmiLoans, Date(2025, 11, 1), Date(2025, 12, 1), 36, "8333.00");
        // The monthly amount is given, not calculated. It exceeds the 8333.00 of the schedule,
        // whose rows carry principal alone.
        setLoan(kFirstEmi, {{"emi", 1}, {"emiamt", money("9610.00")}});
        loan(kFirstEmi + 1, kFlatLoans, "CL-", 1, kFirstMember + 9, Date(2026, 2, 1), "24000.00",
             "14.000", 2019);
        schedule(kFirstEmi + 1, kFlatLoans, Date(2026, 2, 1), Date(2026, 3, 1), 12, "2000.00");
        // loan() has just written 1502, so the flat interest type has to replace it here to match
        // the head.
        setLoan(kFirstEmi + 1, {{"inttype", 1600}});
        loan(kFirstEmi + 2, kCashCredit, "CCL-", 1, kFirstMember + 4, Date(2025, 4, 1),
             "100000.00", "11.000", 2015);
        loan(kFirstEmi + 3, kMkcc, "KCC-", 1, kFirstMember + 6, Date(2025, 6, 1), "50000.00",
             "7.000", 2017);
        // An account may have several limits, one per period. KCC-1 has 50000.00 up to 31 May 2026
        // and 60000.00 from 1 June, so that its periods meet without overlapping.
        for (auto [account, sanction, due, limit] :
             {std::tuple{kFirstEmi + 2, Date(2025, 4, 1), Date(2027, 3, 31), "100000.00"},
              std::tuple{kFirstEmi + 3, Date(2025, 6, 1), Date(2026, 5, 31), "50000.00"},
              std::tuple{kFirstEmi + 3, Date(2026, 6, 1), Date(2027, 5, 31), "60000.00"}})
            put("rshdlccl", {{"accode", account}, {"sancdt", sanction}, {"amt", money(limit)},
                             {"duedt", due}});
        // account() needs a member for the party block, so the society's own borrowing is entered
        // under the first one.
        loan(kFirstEmi + 4, kBorrowings, "BR-", 1, kFirstMember, Date(2025, 3, 15), "500000.00",
             "8.500", 2015);
        surety(kFirstEmi, kFirstMember + 7);
    }

    // A voucher with its header, lines and narration. Lines on a link head take the
    // sub-account's own head as `achead`; each line's particular is the first contra head.
    int64_t voucher(Date dt, int64_t kind, int64_t billtype, const char* narration,
                    const std::vector<Entry>& lines, int elink = 0, bool opening = false,
                    int64_t source = 100)
    {
        // Both numbers are taken here, in call order: lp is unique over all bills, vcno runs
        // within the bill type and starts at 1 because a new map entry is 0. Calls of one bill
        // type should therefore stay in date order, or the numbers would run against the dates.
        int64_t lp = m_nextLp++;
        int64_t vcno = ++m_lastNumber[billtype];
        std::string no = number("", vcno);
        Decimal dr = Decimal::fromUnits(0, 2), cr = Decimal::fromUnits(0, 2);
        int64_t firstDebit = 0, firstCredit = 0;
        // The heads are collected before any line is written, because a debit line needs the first
        // credit head, which may come after it. The totals are summed but not compared, so the
        // notice voucher with its single debit goes in as 50.00 against 0.
        for (const auto& e : lines) {
            dr += money(e.dr);
            cr += money(e.cr);
            // A reference to whichever of the two belongs to the line's side; zero means not yet
            // set. In the receipt of 5 May, cash sets firstDebit to 100 and the loan head sets
            // firstCredit to 2020, and the interest lines change nothing.
            int64_t& first = money(e.dr).isZero() ? firstCredit : firstDebit;
            if (!first)
                first = e.accode;
        }
        // Kind 102 overrides the source passed in. The aclp is the voucher's place within its day,
        // so the two opening vouchers get 1 and 2.
        put("billmast", {{"lp", lp}, {"dt", dt}, {"vctype", kind}, {"billtype", billtype},
                         {"no", no}, {"vcno", vcno}, {"noid", billtype}, {"source", kind == 102 ? 151 : source},
                         {"elink", elink}, {"totdebit", dr}, {"totcredit", cr},
                         {"naration", narration}, {"userid", 1}, {"aclp", ++m_perDay[dt.days()]},
                         {"location", 25}, {"opbal", opening ? 1 : 0}});
        int64_t id = 0;
        for (const auto& e : lines) {
            bool debit = !money(e.dr).isZero();
            int64_t achead = 0;
            // Without a sub-account achead stays 0. With one it is the posted head itself, except
            // on a link head: interest posted to 606 for loan 2221 gets 2020, the head of that
            // loan. An account unknown to m_parent would give 0 without an error.
            if (e.acno)
                achead = m_linksub[e.accode] ? m_parent[e.acno] : e.accode;
            // The contra head is that of the other side: in the receipt of 5 May the cash line
            // gets 2020 and the three credit lines get 100. A voucher with one side only, like the
            // notice charges, leaves it at 0.
            put("voucher", {{"lp", lp}, {"id", ++id}, {"dt", dt}, {"vctype", kind}, {"no", no},
                            {"accode", e.accode}, {"achead", achead}, {"acno", e.acno},
                            {"dr", money(e.dr)}, {"cr", money(e.cr)},
                            {"prefix", debit ? 211 : 212}, {"elink", elink},
                            {"remarks", e.remarks}, {"opbal", opening ? 1 : 0},
                            {"desccode", debit ? firstCredit : firstDebit}, {"location", 25}});
        }
        // The narration is stored twice, in the header and under the same lp in nar.
        put("nar", {{"lp", lp}, {"naration", narration}});
        // The caller needs the lp when another register refers to the voucher, as instruments()
        // does for a realised cheque.
        return lp;
    }

    void vouchers()
    {
        const int64_t m = kFirstMember, sb = kFirstSavings, fd = kFirstFixed, ln = kFirstLoan;
        // opening balances, the day before the books begin
        std::vector<Entry> open = {
            {kCash, 0, "25000.00", "0"},          {kBank, 0, "150000.00", "0"},
            {kFurniture, 0, "40000.00", "0"},     {kSuretyLoans, ln, "50000.00", "0"},
            {kSuretyLoans, ln + 1, "30000.00", "0"}, {kFixed, fd, "0", "100000.00"},
            {kSavings, sb, "0", "5000.00"},       {kSavings, sb + 1, "0", "8000.00"},
            {kSavings, sb + 2, "0", "12000.00"},  {kSavings, sb + 3, "0", "3000.00"},
            {kReserve, 0, "0", "157000.00"}};
        for (int i = 0; i < 10; ++i)
            open.push_back({kMembersA, m + i, "0", "1000.00", "SHARE CAPITAL"});
        voucher(kYearStart.addDays(-1), 7, 17, "OPENING BALANCES", open, 0, true);
        // These are the opening figures of the accounts made by the Other list and otherLoans().
        // The credits come to 489000.00 and the loans to 398664.00; the bank line of 90336.00
        // makes up the difference and comes on top of the 150000.00 above.
        voucher(kYearStart.addDays(-1), 7, 17, "OPENING BALANCES OF THE OTHER KINDS",
                {{kCurrent, kFirstOther, "0", "18500.00"},
                 {kRecurring, kFirstOther + 1, "0", "4000.00"},
                 {kCertificates, kFirstOther + 2, "0", "10000.00"},
                 {kDaily, kFirstOther + 3, "0", "4500.00"},
                 {kPermanent, kFirstOther + 4, "0", "2000.00"},
                 {kEmiLoans, kFirstEmi, "266664.00", "0"},
                 {kFlatLoans, kFirstEmi + 1, "22000.00", "0"},
                 {kCashCredit, kFirstEmi + 2, "65000.00", "0"},
                 {kMkcc, kFirstEmi + 3, "45000.00", "0"},
                 {kBorrowings, kFirstEmi + 4, "0", "450000.00"},
                 {kBank, 0, "90336.00", "0"}},
                0, true);

        voucher({2026, 4, 2}, 1, 11, "BEING CASH DEPOSITED",
                {{kCash, 0, "6000.00", "0"}, {kSavings, sb, "0", "5000.00"},
                 {kSavings, sb + 4, "0", "1000.00", "ACCOUNT OPENED"}});
        voucher({2026, 4, 5}, 1, 11, "BEING SHARE CAPITAL RECEIVED",
                {{kCash, 0, "500.00", "0"}, {kMembersA, m + 9, "0", "500.00"}});
        voucher({2026, 4, 10}, 2, 12, "BEING LOAN DISBURSED",
                {{kSuretyLoans, ln + 2, "25000.00", "0"}, {kCash, 0, "0", "25000.00"}});
        voucher({2026, 4, 15}, 1, 11, "BEING FIXED DEPOSIT RECEIVED",
                {{kCash, 0, "50000.00", "0"}, {kFixed, fd + 1, "0", "50000.00"}});
        // One receipt split over three heads: 5000.00, 1000.00 and 200.00 make the 6200.00 in
        // cash. The loan is named on each credit line, and the last two are on link heads, so all
        // three end up with the loan's own head in achead.
        voucher({2026, 5, 5}, 1, 11, "BEING LOAN INSTALMENT RECEIVED",
                {{kCash, 0, "6200.00", "0"}, {kSuretyLoans, ln, "0", "5000.00", "PRINCIPAL"},
                 {kLoanInterest, ln, "0", "1000.00", "INTEREST"},
                 {kPenal, ln, "0", "200.00", "PENAL INTEREST"}});
        voucher({2026, 5, 20}, 2, 12, "BEING CASH WITHDRAWN",
                {{kSavings, sb + 1, "2000.00", "0"}, {kCash, 0, "0", "2000.00"}});
        voucher({2026, 5, 31}, 2, 12, "BEING SALARIES PAID FOR MAY 2026",
                {{kSalaries, 0, "12000.00", "0"}, {kBank, 0, "0", "12000.00"}});
        voucher({2026, 6, 10}, 2, 12, "BEING STATIONERY PURCHASED",
                {{kStationery, 0, "850.50", "0"}, {kCash, 0, "0", "850.50"}});
        voucher({2026, 6, 15}, 2, 12, "BEING GOLD LOAN DISBURSED",
                {{kGoldLoans, ln + 3, "20000.00", "0"}, {kCash, 0, "0", "20000.00"}});
        // Each credit has its own debit on the interest head, with the account it is paid to, so
        // the interest can be traced per account. The debits take the savings head as achead,
        // because kInterestPaid is a link head.
        voucher({2026, 6, 30}, 7, 17, "BEING INTEREST CREDITED TO SAVINGS ACCOUNTS",
                {{kInterestPaid, sb, "62.00", "0"}, {kSavings, sb, "0", "62.00"},
                 {kInterestPaid, sb + 2, "140.00", "0"}, {kSavings, sb + 2, "0", "140.00"}});
        voucher({2026, 7, 1}, 1, 11, "BEING COMMISSION RECEIVED",
                {{kCash, 0, "300.00", "0"}, {kCommission, 0, "0", "300.00"}});
        voucher({2026, 7, 15}, 1, 11, "BEING LOAN INSTALMENT RECEIVED",
                {{kCash, 0, "3450.00", "0"}, {kSuretyLoans, ln + 1, "0", "3000.00"},
                 {kLoanInterest, ln + 1, "0", "450.00"}});
        voucher({2026, 8, 1}, 7, 17, "BEING CASH REMITTED TO BANK",
                {{kBank, 0, "20000.00", "0"}, {kCash, 0, "0", "20000.00"}});
        voucher({2026, 9, 30}, 1, 11, "BEING FIXED DEPOSIT RECEIVED",
                {{kCash, 0, "25000.00", "0"}, {kFixed, fd + 2, "0", "25000.00"}});
        // The single debit of 1000.00 covers ten lines of 100.00, so it has to change with the
        // number of members. The achead of those lines is kMembersA, the parent of each member's
        // account.
        std::vector<Entry> dividend = {{kReserve, 0, "1000.00", "0"}};
        for (int i = 0; i < 10; ++i)
            dividend.push_back({kDividend, m + i, "0", "100.00", "DIVIDEND 2025-26"});
        voucher({2026, 10, 2}, 7, 17, "BEING DIVIDEND DECLARED FOR 2025-26", dividend);
        voucher({2026, 11, 5}, 102, 107, "NOTICE CHARGES DUE",
                {{kNotice, ln + 2, "50.00", "0"}}, 1);
        // Entered with elink 7 where ordinary vouchers have 0; voucher() passes it on to the
        // header and both lines.
        voucher({2026, 12, 1}, 1, 11, "BEING CASH DEPOSITED (HELD)",
                {{kCash, 0, "1000.00", "0"}, {kSavings, sb + 5, "0", "1000.00"}}, 7);
    }

    // Items with their tax rates, rates by bill type and opening stock; default terms of the
    // sales and purchase bills.
    void trade()
    {
        // The four account fields point to one head, VAT PAYABLE. The second rate is 0.000 and
        // names no head.
        put("vatmast", {{"id", 2001}, {"tax", money("5.000")}, {"svtcode", kVatPayable},
                        {"srvtcode", kVatPayable}, {"pvtcode", kVatPayable},
                        {"prvtcode", kVatPayable}});
        put("vatmast", {{"id", 2002}, {"tax", money("0.000")}});
        struct Goods {
            int64_t itcode;
            const char *code, *name;
            int64_t vatid;
            const char *sale, *purchase, *stock;
        };
        const Goods goods[] = {
            {2001, "RICE", "RICE 25 KG BAG", 2002, "1250.000", "1150.000", "40.000"},
            {2002, "SUGAR", "SUGAR 1 KG", 2001, "44.000", "40.000", "500.000"},
            {2003, "UREA", "UREA FERTILISER 50 KG", 2001, "290.000", "266.500", "120.000"},
        };
        // The opening stock is a bill whose lines go into itemtran, so it cannot go through
        // voucher(). What that would do has to be done by hand: take an lp, write header and
        // narration, and record the number.
        const int64_t lp = m_nextLp++;
        put("billmast", {{"lp", lp}, {"dt", kYearStart.addDays(-1)}, {"vctype", 50},
                         {"billtype", 15}, {"no", number("", 1)}, {"vcno", 1}, {"noid", 15},
                         {"source", 506}, {"elink", 6}, {"naration", "OPENING STOCK"},
                         {"userid", 1}, {"location", 25}, {"opbal", 1}});
        put("nar", {{"lp", lp}, {"naration", "OPENING STOCK"}});
        // Without this, numberSeries() would write no series for bill type 15, although number 1
        // is in use.
        m_lastNumber[15] = 1;
        // The line number counts within this one bill, while the rate id is a key of its own table
        // and runs on across items: three items with two rates each use 1 to 6.
        int64_t line = 0, rate = 0;
        for (const auto& g : goods) {
            put("imaster", {{"itcode", g.itcode}, {"citcode", g.code}, {"itname", g.name},
                            {"groupcode", 1}, {"vatid", g.vatid}, {"salrate", money(g.sale)},
                            {"purrate", money(g.purchase)}, {"sacc", kSales},
                            {"pacc", kPurchases}, {"srtnac", kSales}, {"prtnac", kPurchases},
                            {"tsac", kSales}, {"tpac", kPurchases}});
            put("itmast", {{"itcode", g.itcode}, {"citcode", g.code}, {"itname", g.name},
                           {"groupcode", 1}});
            // Bill type 13 gets the selling price and 14 the purchase price, the same figures as
            // in the item master, valid from the first day of the year.
            for (auto [billtype, from, price] :
                 {std::tuple{13, kYearStart, g.sale}, std::tuple{14, kYearStart, g.purchase}})
                put("ratetran", {{"id", ++rate}, {"itcode", g.itcode}, {"bltype", billtype},
                                 {"dt", from}, {"rate", money(price)}});
            // Quantity and rate have three decimals each, so the product can have six and is
            // rounded to two for the amount. Urea gives 120.000 times 266.500, or 31980.00.
            Decimal value = (money(g.stock) * money(g.purchase)).rounded(2, Rounding::HalfAwayFromZero);
            put("itemtran", {{"lp", lp}, {"id", ++line}, {"itcode", g.itcode},
                             {"citcode", g.code}, {"itname", g.name}, {"qty", money(g.stock)},
                             {"strqty", g.stock}, {"rate", money(g.purchase)},
                             {"strrate", g.purchase}, {"amount", value}, {"cost", value},
                             {"accode", kPurchases}, {"itemaccode", kPurchases},
                             {"tradeac", "PURCHASE OF GOODS"}, {"location", 25},
                             {"dt", kYearStart.addDays(-1)}, {"vctype", 50},
                             {"salespurch", 50}, {"purchqty", money(g.stock)}, {"sdr", value},
                             {"elink", 6}});
        }
        for (int64_t billtype : {13, 14})
            put("skterm", {{"skid", billtype}, {"accode", kFreight},
                           {"account", "FREIGHT CHARGES"}, {"typeofterm", ""}});
    }

    // Instruments in collection and clearing in each state: pending, passed on from an
    // inward one, realised by a collection voucher, and returned.
    void instruments()
    {
        const int64_t sb = kFirstSavings;
        // One cheque or draft. Head and account 0 mean that the instrument has nothing on that
        // side; the parent is the instrument it was passed on from, or 0.
        struct Instrument {
            int64_t id, kind, billtype;
            const char* no;
            int64_t dr, dracno, cr, cracno;
            const char* amount;
            int64_t parent;
            Date entered;
        };
        // A parent has to stand before the instrument that names it. In these rows the bill type
        // is the kind plus 10, and the accounts are savings accounts given with their head.
        const Instrument list[] = {
            {2001, 353, 363, "CHQ 110021 SBI", 0, 0, kSavings, sb, "15000.00", 0, {2026, 11, 2}},
            {2002, 354, 364, "OUT 110021 SBI", 0, 0, kSavings, sb, "15000.00", 2001,
             {2026, 11, 3}},
            {2003, 351, 361, "CLG 550112", kSavings, sb + 1, 0, 0, "2500.00", 0, {2026, 11, 5}},
            {2004, 352, 362, "CLG OUT 7781", 0, 0, kSavings, sb + 2, "8000.00", 0, {2026, 11, 5}},
            {2005, 356, 366, "DISC 4410", 0, 0, kSavings, sb + 3, "12000.00", 0, {2026, 11, 6}},
            {2006, 357, 367, "OWN 9012", kSavings, sb + 1, kSavings, sb, "1800.00", 0,
             {2026, 11, 6}},
            {2007, 351, 361, "CLG 550090", kSavings, sb + 2, 0, 0, "3000.00", 0, {2026, 10, 20}},
            {2008, 351, 361, "CLG 550095", kSavings, sb + 3, 0, 0, "4500.00", 0, {2026, 10, 21}},
        };
        for (const auto& i : list) {
            // An instrument without a parent is its own base, so 2002 gets base 2001 and 2001 gets
            // itself. The direct parent is taken as the base, which is right for one step; a
            // longer chain would need the base of its parent.
            int64_t base = i.parent ? i.parent : i.id;
            put("ccmast", {{"ccmastid", i.id}, {"no", i.no}, {"vctype", i.kind},
                           {"billtype", i.billtype}, {"draccode", i.dr}, {"dracno", i.dracno},
                           {"craccode", i.cr}, {"cracno", i.cracno}, {"amount", money(i.amount)},
                           {"ccbaseid", base}, {"ccparid", i.parent}});
            // Entry is the first event in the track, with actionid 0. Realising or returning adds
            // a second row for the same instrument under a later date, with serial 1 again.
            put("cctrack", {{"ccmastid", i.id}, {"ccbaseid", base}, {"ccparnid", i.parent},
                            {"dt", i.entered}, {"slno", 1}, {"actionid", 0},
                            {"amt", money(i.amount)}});
        }
        // CLG 550090 realised: its account debited against the clearing house
        const Date realised{2026, 10, 22};
        // Posted like any other voucher, but under bill type 30 and source 1906. Its lp is kept
        // because the track row below has to point to it.
        int64_t lp = voucher(realised, 7, 30, "BEING CLEARING CHEQUE CLG 550090 REALISED",
                             {{kSavings, sb + 2, "3000.00", "0"},
                              {kClearingHouse, 0, "0", "3000.00"}},
                             0, false, 1906);
        // Repeats both sides of the voucher, so heads, accounts and the 3000.00 have to agree with
        // its lines. No deduction is made, and amt and netamt are the same.
        put("cctrack", {{"ccmastid", 2007}, {"ccbaseid", 2007}, {"dt", realised}, {"slno", 1},
                        {"lp", lp}, {"actionid", 13}, {"ccout", 1}, {"draccode", kSavings},
                        {"drachead", kSavings}, {"dracno", sb + 2},
                        {"craccode", kClearingHouse}, {"crachead", kClearingHouse},
                        {"amt", money("3000.00")}, {"netamt", money("3000.00")},
                        {"realisdt", realised}});
        // CLG 550095 returned unpaid
        const Date returned{2026, 10, 23};
        // The return has its own row with the reason, and the track row repeats its id. No voucher
        // is made, so that track row carries no lp and the savings account is not touched.
        put("ccreturn", {{"returnid", 2001}, {"dt", returned}, {"reason", "FUNDS INSUFFICIENT"},
                         {"ccmastid", 2008}});
        put("cctrack", {{"ccmastid", 2008}, {"ccbaseid", 2008}, {"dt", returned}, {"slno", 1},
                        {"actionid", 12}, {"ccout", 1}, {"returnid", 2001},
                        {"amt", money("4500.00")}, {"realisdt", returned},
                        {"retreasn", "FUNDS INSUFFICIENT"}});
    }

    // A monthly transfer from a savings account, in the newer register.
    void standingInstructions()
    {
        // The row names only the account to be debited, SB-1; the recurring deposit it goes to
        // appears just in the description.
        put("stdinst", {{"stdid", 2001}, {"source", 1504}, {"achead", kSavings},
                        {"acno", kFirstSavings}, {"description",
                                                  "TRANSFER RS 500 TO THE RECURRING DEPOSIT"},
                        {"fromdt", Date(2026, 5, 5)}, {"intmonth", 117}, {"intno", 1}});
    }

    // The surety loans' normal rate raised for two accounts from 1 October.
    void amendments()
    {
        put("intmast", {{"intid", 2001}, {"ref", "2001"}, {"dt", Date(2026, 10, 1)},
                        {"entrydt", Date(2026, 9, 25)}, {"remarks", "BOARD RESOLUTION 14"},
                        {"type", 0}, {"accode", kSuretyLoans}, {"madeby", 1}});
        int64_t id = 0;
        // The two lines belong to the header through intid and carry the new rate of 12.500 in
        // place of 12.000. SL-3 was issued at 12.500 and needs no line. The loan rows themselves
        // are not changed here.
        for (int64_t account : {kFirstLoan, kFirstLoan + 1})
            put("inttran", {{"id", ++id}, {"intid", 2001}, {"accode", account},
                            {"intrate", money("12.500")}, {"dt", Date(2026, 10, 1)},
                            {"type", 0}});
    }

    // The town council's salary deductions of July: the loan instalments of two members.
    void payDemands()
    {
        // Employer, office and demand are written from the top down, since each names the one
        // before it, and the details then name the demand.
        put("paycmp", {{"paycmpid", 2001}, {"name", "TOWN MUNICIPAL COUNCIL"}});
        put("paydisp", {{"paydspid", 2001}, {"paycmpid", 2001}, {"name", "TOWN HALL OFFICE"}});
        put("paydmd", {{"paydmdid", 2001}, {"dt", Date(2026, 7, 1)}, {"paycmpid", 2001},
                       {"paydspid", 2001}, {"remarks", "JULY 2026"}});
        // The member has to be the one who holds the loan: 2102 has SL-1 and 2104 has SL-2, as
        // loanAccounts() assigns them.
        for (auto [member, loan, amount] : {std::tuple{kFirstMember + 1, kFirstLoan, "2500.00"},
                                            std::tuple{kFirstMember + 3, kFirstLoan + 1,
                                                       "1800.00"}})
            put("paydmdet", {{"paydmdid", 2001}, {"mno", member}, {"memhead", kMembersA},
                             {"accode", kSuretyLoans}, {"achead", kSuretyLoans},
                             {"acno", loan}, {"dr", money(amount)}});
    }

    void numberSeries()
    {
        // Writes the last number used, not the next one. Too low a figure would let a clerk's next
        // account or voucher repeat an existing number.
        auto series = [&](int64_t noid, const char* pfix, int64_t vcno) {
            put("nomast", {{"noid", noid}, {"cpfix", pfix}, {"vcno", vcno}});
        };
        // These counts are typed by hand and must follow the accounts made above: ten members,
        // eight savings accounts, three fixed deposits, three surety loans and one gold loan.
        series(kMembersA, "A-", 10);
        series(kSavings, "SB-", 8);
        series(kFixed, "FD-", 3);
        series(kSuretyLoans, "SL-", 3);
        series(kGoldLoans, "GL-", 1);
        // Each of these heads has exactly one account. The prefix comes from the map that head()
        // filled.
        for (int64_t head : {kCurrent, kRecurring, kCertificates, kDaily, kPermanent,
                             kCashCredit, kMkcc, kEmiLoans, kFlatLoans, kBorrowings})
            series(head, m_pfix[head].c_str(), 1);
        // Vouchers count themselves, so this needs no upkeep: bill type 11 ends at 8, and 12 and
        // 17 at 5. A type that has no voucher gets no row.
        for (const auto& [billtype, last] : m_lastNumber)
            series(billtype, "", last);
    }

    void settings()
    {
        // The type letter goes with the value: 'C' for a text, 'N' for a number, which here is a
        // head's code or 1. Heads are passed by their constants, so the settings follow if a code
        // changes.
        storeSetting(m_s, 1909, 'C', "VEMORA DEMO CO-OPERATIVE SOCIETY");
        storeSetting(m_s, 1911, 'C', "CASHIER");
        storeSetting(m_s, 1912, 'C', "ACCOUNTANT");
        storeSetting(m_s, 1913, 'C', "SECRETARY");
        storeSetting(m_s, 1914, 'C', "CASHIER");
        storeSetting(m_s, 1915, 'C', "ACCOUNTANT");
        storeSetting(m_s, 1916, 'C', "SECRETARY");
        storeSetting(m_s, 1774, 'N', kCommission);
        storeSetting(m_s, 1775, 'N', kServiceTax);
        storeSetting(m_s, 1776, 'N', kPostage);
        storeSetting(m_s, 1777, 'N', kOtherCharges);
        storeSetting(m_s, 1773, 'N', 1);  // the member master prints the member sheet
        storeSetting(m_s, 1778, 'N', kClearingHouse);
        storeSetting(m_s, 1766, 'N', 1);  // the template list offers the pay-demand adjustment
        // Comes last, after the final value has been stored, so that what is published includes
        // them all.
        publishSettings(m_s);
    }

    // The id counters of every table keyed by one number start above its highest key (and
    // at 2001 at least, as a counter made on first use would), so that the first new row of
    // a clerk meets no missing counter.
    void counters()
    {
        const auto& catalogue = schema::Catalogue::instance();
        const auto& control = *catalogue.table("control");
        auto& c = m_s.control();
        db::Transaction tx(c);
        // Tables with generated row ids or a key of several columns are passed over, and so are
        // keys that are not whole numbers: for none of them is there one highest number to count
        // on from.
        for (const schema::Table* t : catalogue.tablesOf(schema::Home::Year)) {
            if (t->rowIds || t->primaryKey.size() != 1)
                continue;
            const schema::Field* key = t->field(t->primaryKey[0]);
            if (!key || key->type != schema::Type::N || key->decimals != 0)
                continue;
            // The highest account code is 2245, so the counter for acmast starts at 2246. A table
            // whose highest key lies below 2000 starts at 2001, which keeps new rows clear of the
            // seeded range.
            int64_t next = std::max<int64_t>(
                m_y.scalar(fmt::format("SELECT max({}) FROM {}", schema::ident(key->name),
                                       schema::ident(t->name)))
                        .toInt()
                    + 1,
                2001);
            std::string name = db::upper(t->name);
            // Removing a row that may be there already lets the insert work both with and without
            // one, and leaves one counter per table.
            c.execute("DELETE FROM control WHERE key_name = ?", {name});
            schema::insertRow(c, control,
                              {{"key_name", name}, {"key_code", next}, {"upkept", next}});
        }
        // the seeded counters too: the first start finds nothing handed out
        c.execute("UPDATE control SET upkept = key_code");
        tx.commit();
    }

    Session& m_s;
    db::Connection& m_y;
    // Read with [], which gives false for a head never entered. That is the wanted answer for
    // heads such as cash.
    std::map<int64_t, bool> m_linksub;      // head -> is a link head
    std::map<int64_t, std::string> m_pfix;  // head -> its number prefix
    std::map<int64_t, int64_t> m_parent;    // account -> its head
    // Grows by one per voucher and is written out at the end. Bills that bypass voucher() have to
    // set it themselves.
    std::map<int64_t, int64_t> m_lastNumber;  // bill type -> last voucher number
    std::map<long, int> m_perDay;           // date -> vouchers so far
    // Next key for billmast, shared by schedules, vouchers and the opening stock, and never reset
    // or reused.
    int64_t m_nextLp = 2001;
};

}  // namespace

// Needs a data folder in which company 1 does not exist yet, and leaves that company open in the
// session. An error part way is not undone here: the company itself is created before the
// builder's transaction begins.
void buildDemoSociety(Session& s, const std::filesystem::path& dataFolder)
{
    NewCompany c;
    c.code = 1;
    c.name = "VEMORA DEMO CO-OPERATIVE SOCIETY";
    c.yearStart = kYearStart;
    c.yearEnd = kYearEnd;
    c.booksFrom = kYearStart;
    c.companyFolder = dataFolder / "CO1";
    // Derived from companyFolder, as is the photo folder, so that one has to be set first.
    c.yearFolder = c.companyFolder / "0001";
    c.photoFolder = c.companyFolder / "PHOTO";
    createCompany(s, c);
    // The text is the code given above. Opening comes between the other two calls because the
    // builder takes the year's connection from the session when it is constructed.
    openCompany(s, "1");
    Builder(s).run();
}

}  // namespace vemora::demo
