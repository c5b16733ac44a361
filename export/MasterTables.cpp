/*
 * Builds the master-data tables of the export from the account table and its deposit, loan and
 * Kannada companions. Each table is described by a list of Column entries, which columnsOf picks.
 * From that list read() makes the query and the rows, and masterFields makes the layout, so the
 * two stay in step as long as both go through it. masterTable chooses the accounts by their head
 * numbers and adds what a plain query does not give: the renewed terms of deposits, and the second
 * group of accounts in the party table. Codes become names through Names, read once for each table
 * built.
 */
#include "MasterTables.h"

#include "Layout.h"

#include "schema/Record.h"
#include "schema/Schema.h"

#include <fmt/format.h>

#include <map>
#include <unordered_map>

namespace vemora::migration {

namespace {

// How an output column is made from its source field.
enum class Make {
    Copy,     // the field as it is
    Name,     // the general-master name of the code
    Village,  // the names of the village, post and taluk codes
    Post,
    Taluk,
    Party,    // the member link, or the account's own code when it has none
};

// The source must be one alias letter, a point and the field name: tableOf goes by the first
// character, and read and masterFields take the field from the third on. The name is the full one;
// writeTable shortens it when writing.
struct Column {
    const char* name;
    const char* source;  // alias.field: a the account, k its Kannada twin, d deposit, l loan
    Make make = Make::Copy;
};

// The names of the general-master codes, read once for a whole table.
class Names {
public:
    // Loads the whole list at once, so that no query is needed for each code of each row. The
    // names are kept twice, by id and by list number with the code inside that list; should a key
    // come twice, the later row wins.
    explicit Names(Session& s)
    {
        auto rows = s.year().query("SELECT id, mastergrp, ccode, name FROM allmast");
        for (const auto& r : rows.rows()) {
            m_byId[r[0].toInt()] = r[3].toText();
            m_byList[{r[1].toInt(), r[2].toInt()}] = r[3].toText();
        }
    }
    // Code 0 is no code: its name is empty.
    Value byId(const Value& id) const
    {
        return id.toInt() == 0 ? Value(std::string()) : find(m_byId, id.toInt());
    }
    // The same ccode can stand in several lists, so the list number is part of the key: code 3 of
    // list 205 and code 3 of list 206 are two entries.
    Value inList(int64_t list, const Value& ccode) const
    {
        return ccode.toInt() == 0 ? Value(std::string())
                                  : find(m_byList, std::pair{list, ccode.toInt()});
    }

private:
    template <class Map, class Key>
    static Value find(const Map& m, const Key& k)
    {
        // A code without an entry gives an empty name, and the row is still exported.
        auto it = m.find(k);
        return it == m.end() ? Value(std::string()) : Value(it->second);
    }
    std::unordered_map<int64_t, std::string> m_byId;
    std::map<std::pair<int64_t, int64_t>, std::string> m_byList;
};

// The order here is the column order of the output. The address fields are shifted by one against
// their names: add1 comes from add, add2 from add1, and pincode from add5. Caste, category and
// occupation appear twice, as name and as code. parties looks the column "cllp" up by name, so it
// must keep that name.
const std::vector<Column> kPartyColumns = {
    {"U_PartyId", "a.accode"}, {"DT", "a.entrydt"}, {"SaluteName", "a.salutid", Make::Name},
    {"name", "a.name"}, {"prelation", "a.prelation"}, {"pname", "a.pname"},
    {"DoorNo", "a.houseno"}, {"add1", "a.add"}, {"add2", "a.add1"}, {"add3", "a.add2"},
    {"add4", "a.add3"}, {"add5", "a.add4"}, {"pincode", "a.add5"},
    {"POST", "a.pcode", Make::Post}, {"VILLAGE", "a.vcode", Make::Village},
    {"TALUK", "a.tcode", Make::Taluk}, {"ResPhoneNo", "a.phone"}, {"MobileNo", "a.mobile"},
    {"email", "a.email"}, {"sex", "a.sex", Make::Name}, {"BirthDt", "a.dob"},
    {"Caste", "a.mcastid", Make::Name}, {"Category", "a.mgroupid", Make::Name},
    {"Occupation", "a.ocuptionid", Make::Name}, {"age", "a.age"}, {"namek", "k.kname"},
    {"pnamek", "k.kpname"}, {"add1k", "k.kadd"}, {"add2k", "k.kadd1"}, {"Add3K", "k.kadd2"},
    {"Add4K", "k.kadd3"}, {"Add5K", "k.kadd4"}, {"Add6K", "k.kadd5"},
    {"CasteId", "a.mcastid"}, {"CategoryId", "a.mgroupid"}, {"OCUPTIONID", "a.ocuptionid"},
    {"cllp", "a.cllp"}, {"cldt", "a.cldt"}, {"memhdid", "a.memhead"}, {"mno", "a.mno"},
};

// The columns that open every account table.
std::vector<Column> accountHead(bool partyBeforeParent)
{
    // The party link stands before the parent head in the deposit table and after U_AcActId in the
    // others; the flag moves that one column and changes nothing else.
    std::vector<Column> c = {{"U_AcmastId", "a.accode"}, {"name", "a.name"}};
    Column party{"U_partyid", "a.mno", Make::Party};
    if (partyBeforeParent)
        c.push_back(party);
    c.push_back({"U_AcParentId", "a.groupcode"});
    c.push_back({"U_AcActId", "a.mastergrp"});
    if (!partyBeforeParent)
        c.push_back(party);
    for (Column more : std::initializer_list<Column>{{"Pfix", "a.pfix"},
                                                     {"Vcno", "a.vcno"},
                                                     {"Sfix", "a.sfix"},
                                                     {"Account", "a.account"},
                                                     {"Caccode", "a.caccode"}})
        c.push_back(more);
    return c;
}

// Lists the columns of both deposit tables; `placed` is the investment kind, which leaves out the
// member details. The order of the add calls is the order of the output columns, so a new column
// belongs where the table is to hold it.
std::vector<Column> depositColumns(bool placed)
{
    std::vector<Column> c = accountHead(!placed);
    auto add = [&](std::initializer_list<Column> more) { c.insert(c.end(), more); };
    add({{"U_DepositId", "d.id"}});
    if (!placed)
        add({{"openedby", "d.openedby"}, {"opbyname", "d.openedby", Make::Name},
             {"reniwalno", "d.reniwalno"}});
    add({{"intrate", "d.intrate"}, {"PintRate", "d.pnlint"}, {"Dt", "d.acopndt"},
         {"IntFromDt", "d.intdt"}, {"DpAmt", "d.intlamt"}, {"InStAmt", "d.mntpay"},
         {"prdy", "d.prdy"}, {"prdm", "d.prdm"}, {"prdd", "d.prdd"}, {"matdt", "d.matdt"},
         {"MatAmt", "d.matval"}});
    if (!placed)
        add({{"U_CollectorAcId", "d.pigclid"}, {"sbtype", "d.sbtype"},
             {"SbTypeName", "d.sbtype", Make::Name}, {"sbgroupsex", "d.sbgroupsex"},
             {"SbSexName", "d.sbgroupsex", Make::Name}, {"fldsprvsr", "d.fldsprvsr"},
             {"FldSprvsrName", "d.fldsprvsr", Make::Name}, {"IsCq", "d.chkisd"},
             {"SrCititzen", "d.citizen"}, {"inscvd", "d.inscvd"}, {"isjoint", "d.isjoint"},
             {"staff", "d.staff"}, {"minor", "d.minor"}, {"institut", "d.institution"}});
    add({{"clscode", "a.clscode"}, {"ClsCodeName", "a.clscode", Make::Name}});
    if (!placed)
        add({{"IntToPr", "d.int2pr"}, {"U_IntroAchead", "d.inthd"},
             {"U_IntroAcNo", "d.intacno"}});
    add({{"Operate", "a.operate", Make::Name}, {"Remarks", "d.remarks"}});
    // Both kinds carry the same six columns here, but in a different order.
    if (placed)
        add({{"appldt", "a.appldt"}, {"entrydt", "a.entrydt"}, {"prdtype", "d.prdtype"},
             {"inttype", "d.inttype"}, {"cllp", "a.cllp"}, {"cldt", "a.cldt"}});
    else
        add({{"prdtype", "d.prdtype"}, {"inttype", "d.inttype"}, {"cllp", "a.cllp"},
             {"cldt", "a.cldt"}, {"appldt", "a.appldt"}, {"entrydt", "a.entrydt"}});
    add({{"intpd", "d.intpd"}, {"intpdid", "d.intpdid"}, {"intcalpd", "d.intcalpd"},
         {"period", "d.period"}, {"periodid", "d.periodid"}, {"intdnm", "d.intdnm"},
         {"intprddd", "d.intprddd"}, {"intprdmm", "d.intprdmm"}, {"intprdyy", "d.intprdyy"},
         {"intdecimal", "d.intdecimal"}, {"u_memhead", "a.memhead"}});
    // applyRenewals sets this column by name and runs on the table that has it; the placed
    // deposits have neither.
    if (!placed)
        add({{"ISDLTRANID", "d.isdltranid"}});
    add({{"u_mno", "a.mno"}});
    return c;
}

// Borrowed loans lack the two codes shgtype and groupsex but keep both names. LnPriorityType and
// LnPriority are alike in their first 10 letters, so in the written table the first becomes
// LNPRIORITY and the second LNPRIORIT1. Changing their order here would swap those names.
std::vector<Column> loanColumns(bool borrowed)
{
    std::vector<Column> c = accountHead(false);
    auto add = [&](std::initializer_list<Column> more) { c.insert(c.end(), more); };
    add({{"u_loanid", "l.id"}});
    if (!borrowed)
        add({{"shgtype", "l.shgtype"}, {"groupsex", "l.groupsex"}});
    add({{"ShgtypeName", "l.shgtype", Make::Name}, {"SHGsexname", "l.groupsex", Make::Name},
         {"clscode", "a.clscode"}, {"ClsCodeName", "a.clscode", Make::Name},
         {"appldt", "a.appldt"}, {"entrydt", "a.entrydt"}, {"u_memhead", "a.memhead"},
         {"u_mno", "a.mno"}, {"bmrno", "a.bmrno"}, {"lnsourceid", "a.lnsource"},
         {"lnsourcename", "a.lnsource", Make::Name}, {"lnpurpid", "a.purposeid"},
         {"LnPurpName", "a.purposeid", Make::Name}, {"sancamt", "l.sancamt"},
         {"sancdt", "l.sancdt"}, {"intrate", "l.intrate"}, {"pintrate", "l.pintrate"},
         {"Remark", "l.remarks"}, {"LnPurpDesc", "l.purpose"}, {"arbdt", "l.arbdt"},
         {"decreedt", "l.decreedt"}, {"epdt", "l.epdt"}, {"issuedt", "l.issuedt"},
         {"IsEmi", "l.emi"}, {"emiamt", "l.emiamt"}, {"arbno", "l.arbno"},
         {"decreeno", "l.decreeno"}, {"epno", "l.epno"}, {"LnPriorityType", "l.lncatg"},
         {"LnPriority", "l.lncatg", Make::Name}, {"LnTermType", "l.lnterms"},
         {"lnterms", "l.lnterms", Make::Name}, {"U_IntroAcHead", "l.inthd"},
         {"U_IntroAcNo", "l.intacno"}, {"inttype", "l.inttype"},
         {"inttypename", "l.inttype", Make::Name}, {"RebateIntRate", "l.rintrate"},
         {"cllp", "a.cllp"}, {"cldt", "a.cldt"}});
    return c;
}

// This list alone carries a.supergrp: its accounts are picked by leaving heads out, so they can
// belong to many.
const std::vector<Column> kOtherColumns = {
    {"u_AcmastId", "a.accode"}, {"name", "a.name"}, {"U_partyid", "a.mno", Make::Party},
    {"U_AcParentId", "a.groupcode"}, {"U_AcActId", "a.mastergrp"},
    {"U_AcSuperId", "a.supergrp"}, {"pfix", "a.pfix"}, {"vcno", "a.vcno"},
    {"sfix", "a.sfix"}, {"account", "a.account"}, {"caccode", "a.caccode"},
    {"entrydt", "a.entrydt"}, {"ClDt", "a.cldt"}, {"ClLp", "a.cllp"}, {"u_nameK", "k.kname"},
};

// The table of a source's alias.
const char* tableOf(const std::string& source)
{
    // An alias letter outside these four makes at() throw, so a new joined table needs its entry
    // here as well as in the join.
    static const std::map<char, const char*> kTables = {
        {'a', "acmast"}, {'k', "kacmast"}, {'d', "deposit"}, {'l', "loan"}};
    return kTables.at(source[0]);
}

const std::vector<Column>& columnsOf(MasterTable t)
{
    // The four lists are put together on the first call and kept, so the references handed out
    // stay valid.
    static const auto deposits = depositColumns(false), placed = depositColumns(true),
                      loans = loanColumns(false), borrowed = loanColumns(true);
    switch (t) {
    case MasterTable::Party: return kPartyColumns;
    case MasterTable::Deposit: return deposits;
    case MasterTable::InvestmentDeposit: return placed;
    case MasterTable::Loan: return loans;
    case MasterTable::BorrowedLoan: return borrowed;
    case MasterTable::OtherAccount: break;
    }
    return kOtherColumns;
}

// The open individual accounts: no closing voucher.
constexpr const char* kOpen = "a.type = 3 AND a.cllp = 0";

// The rows of `columns` for the accounts `where` picks, with `join` for their other tables.
db::Cursor read(Session& s, const std::vector<Column>& columns, const std::string& join,
                const std::string& where, const Names& names)
{
    // Each source field is selected once, however many columns use it; `at` gives its position in
    // the query. In the party table Caste and CasteId both come from a.mcastid and share one
    // position.
    std::vector<std::string> sources;
    std::map<std::string, int> at;
    for (const auto& c : columns)
        if (at.emplace(c.source, int(sources.size())).second)
            sources.push_back(c.source);
    // The Party rule below needs the account code even when no column asks for it. emplace gives
    // the position already held or, for a new entry, the current size, which is how the next line
    // knows that the field must still be added.
    int accode = at.emplace("a.accode", int(sources.size())).first->second;
    if (accode == int(sources.size()))
        sources.push_back("a.accode");
    std::vector<std::string> fields;
    for (const auto& src : sources)  // "a.add" as a."add": some field names are keywords
        fields.push_back(src.substr(0, 2) + schema::ident(src.substr(2)));
    // The left join keeps accounts without a Kannada twin, whose Kannada fields then come back
    // null. `join` is an inner one for deposits and loans, so an account without such a row is
    // left out.
    std::string sql = fmt::format("SELECT {} FROM acmast a LEFT JOIN kacmast k ON "
                                  "k.accode = a.accode {} WHERE {} ORDER BY a.accode",
                                  fmt::join(fields, ", "), join, where);
    // The stored form of each field read as its type (amounts are kept in paise).
    std::vector<const schema::Field*> types;
    // Runs in step with `sources`, so that one position serves both the type and the value of a
    // field.
    for (const auto& src : sources) {
        const auto* t = schema::Catalogue::instance().table(tableOf(src));
        types.push_back(t->field(src.substr(2)));
    }
    std::vector<std::string> out;
    for (const auto& c : columns)
        out.push_back(c.name);
    db::Cursor result(out);
    auto rows = s.year().query(sql);
    for (const auto& r : rows.rows()) {
        std::vector<Value> row;
        row.reserve(columns.size());
        for (const auto& c : columns) {
            int k = at[c.source];
            // Converted before the code is looked up, so the name lookups and the copied columns
            // work from the same value.
            Value v = schema::fromStored(*types[size_t(k)], r[size_t(k)]);
            switch (c.make) {
            case Make::Copy: row.push_back(v); break;
            case Make::Name: row.push_back(names.byId(v)); break;
            // 205, 206 and 207 are the list numbers under which the village, post and taluk names
            // are found.
            case Make::Village: row.push_back(names.inList(205, v)); break;
            case Make::Post: row.push_back(names.inList(206, v)); break;
            case Make::Taluk: row.push_back(names.inList(207, v)); break;
            // An account with mno 0 and accode 4512 gets 4512 as its party. parties gives such
            // accounts a row of their own, except those of mastergrp 513.
            case Make::Party: row.push_back(v.toInt() != 0 ? v : r[size_t(accode)]); break;
            }
        }
        result.append(std::move(row));
    }
    return result;
}

db::Cursor parties(Session& s, const Names& names)
{
    // Every account directly under the member head 8 counts as open, its closing voucher
    // written as 0.
    db::Cursor t = read(s, columnsOf(MasterTable::Party), "",
                        "a.type = 3 AND a.supergrp = 2 AND (a.cllp = 0 OR a.groupcode = 8)",
                        names);
    // Closed accounts under head 8 got in through the condition above, so their voucher number is
    // cleared here. The closing date in cldt is left as it was read.
    int cllp = t.column("cllp");
    for (auto& r : t.rows())
        r[cllp] = int64_t(0);
    // Open accounts outside head 2 without a member link become parties of their own. Their accode
    // is the U_PartyId here and the U_partyid that the Party rule writes into the other tables, so
    // the two can be joined.
    db::Cursor others = read(s, columnsOf(MasterTable::Party), "",
                             fmt::format("{} AND a.supergrp <> 2 AND a.mno = 0 AND "
                                         "a.mastergrp <> 513",
                                         kOpen),
                             names);
    // These rows follow the first group, so the table is in account order within each group but
    // not as a whole.
    for (auto& r : others.rows())
        t.append(std::move(r));
    return t;
}

// A deposit takes the terms of its latest renewal.
void applyRenewals(Session& s, db::Cursor& t)
{
    // On the left the output column, on the right the field of the renewal; they differ in places,
    // as DpAmt takes amt. Each name on the left must be a column of the deposit table, since the
    // values are set by name.
    static const std::pair<const char*, const char*> kTaken[] = {
        {"IntFromDt", "intdt"}, {"prdy", "prdy"}, {"prdm", "prdm"}, {"prdd", "prdd"},
        {"matdt", "matdt"}, {"DpAmt", "amt"}, {"intrate", "intrate"}, {"MatAmt", "matval"},
        {"intprdyy", "intprdyy"}, {"intprddd", "intprddd"}, {"intprdmm", "intprdmm"},
        {"prdtype", "prdtype"}, {"ISDLTRANID", "isdltranid"}, {"intdecimal", "intdecimal"},
    };
    // The fields follow accode in the query, so the entry at position k of the list above is
    // column k + 1 of the result.
    std::string fields;
    for (const auto& [out, from] : kTaken)
        fields += fmt::format(", {}", from);
    // The rows in renewal-date order: the last one of each account is its latest.
    auto renewals = schema::typed(
        s.year().query(fmt::format("SELECT accode{} FROM drenewal ORDER BY accode, renewaldt, "
                                   "id",
                                   fields)),
        *schema::Catalogue::instance().table("drenewal"));
    std::unordered_map<int64_t, int> latest;
    // A later row overwrites an earlier one of the same account. With renewals of 2019 and 2021
    // the index of the 2021 row remains, and of two on the same date the one with the higher id.
    for (int i = 0; i < renewals.rowCount(); ++i)
        latest[renewals.at(i, 0).toInt()] = i;
    int code = t.column("U_AcmastId");
    for (int r = 0; r < t.rowCount(); ++r) {
        auto it = latest.find(t.at(r, code).toInt());
        // A deposit that was never renewed keeps the terms of its own row.
        if (it == latest.end())
            continue;
        // All the listed terms are replaced together, without a test of the value, so that no term
        // of the first deposit is mixed with those of the renewal.
        for (size_t k = 0; k < std::size(kTaken); ++k)
            t.set(r, kTaken[k].first, renewals.at(it->second, int(k) + 1));
    }
}

}  // namespace

// Codes are compared exactly, capitals included. An empty result is no error: isExportCode and
// runExport go on to the other groups of codes.
std::optional<MasterTable> masterTableOf(std::string_view code)
{
    static const std::pair<std::string_view, MasterTable> kCodes[] = {
        {"#PARTY", MasterTable::Party},     {"#DEPOSIT", MasterTable::Deposit},
        {"#INVESTMENTDP", MasterTable::InvestmentDeposit},
        {"#LOAN", MasterTable::Loan},       {"#BRLOAN", MasterTable::BorrowedLoan},
        {"#OTHERAC", MasterTable::OtherAccount},
    };
    for (const auto& [c, t] : kCodes)
        if (c == code)
            return t;
    return std::nullopt;
}

// The head numbers in supergrp separate the tables: 50 deposits, 522 investment deposits, 101
// loans, 515 borrowed loans. All but the party table take open accounts only, those with no
// closing voucher.
db::Cursor masterTable(Session& s, MasterTable t)
{
    Names names(s);
    const std::string deposits = "JOIN deposit d ON d.accode = a.accode";
    const std::string loans = "JOIN loan l ON l.accode = a.accode";
    switch (t) {
    case MasterTable::Party:
        return parties(s, names);
    case MasterTable::Deposit: {
        auto c = read(s, columnsOf(t), deposits,
                      fmt::format("{} AND a.supergrp = 50", kOpen), names);
        // Done for this kind alone; the investment deposits below are exported with the terms of
        // their deposit row.
        applyRenewals(s, c);
        return c;
    }
    case MasterTable::InvestmentDeposit:
        return read(s, columnsOf(t), deposits,
                    fmt::format("{} AND a.supergrp = 522", kOpen), names);
    case MasterTable::Loan:
        return read(s, columnsOf(t), loans, fmt::format("{} AND a.supergrp = 101", kOpen),
                    names);
    case MasterTable::BorrowedLoan:
        return read(s, columnsOf(t), loans, fmt::format("{} AND a.supergrp = 515", kOpen),
                    names);
    case MasterTable::OtherAccount:
        // The five heads left out are those the other cases use, so no account comes out both here
        // and in a deposit or loan table. A head given a table of its own must be added to this
        // list.
        return read(s, columnsOf(t), "",
                    fmt::format("{} AND a.supergrp NOT IN (2, 50, 101, 515, 522) AND "
                                "a.mastergrp NOT IN (1515, 350)",
                                kOpen),
                    names);
    }
    // Not reached for the values the enum names, as each case above returns.
    return {};
}

// Walks the same list as read does, so there is one field for each column, in the same order, as
// dbfLayout demands.
std::vector<schema::Field> masterFields(MasterTable t)
{
    std::vector<schema::Field> out;
    for (const auto& c : columnsOf(t)) {
        switch (c.make) {
        // Skipping two characters drops the alias and its point: "a.pfix" becomes "acmast.pfix".
        case Make::Copy: out.push_back(sourceField(std::string(tableOf(c.source)) + "."
                                                   + (c.source + 2)));
                         break;
        // The column may hold the account's own code instead of the link, but it is laid out as
        // the link field in both cases.
        case Make::Party: out.push_back(sourceField("acmast.mno")); break;
        default: out.push_back(sourceField("allmast.name")); break;  // the name of a code
        }
    }
    return out;
}

}  // namespace vemora::migration
