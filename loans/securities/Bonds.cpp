/*
 * Gathers a loan's stored rows into one flat cursor and a set of named variables, then runs the
 * chosen report layouts over them. printBonds drives the sequence: bondData reads the tables,
 * bondVariables derives its values from that result, and bondLayouts decides which papers follow.
 * Lookups return an optional row, and a missing one turns into empty text, so an incomplete record
 * still fills the cursor. The account, its Kannada twin and its loan terms are the exception:
 * without all three the cursor has no rows.
 */
#include "securities/Bonds.h"

#include "library/ShownNumber.h"
#include "report/SendPrn.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "types/Text.h"

namespace vemora::securities {

namespace {

constexpr int64_t kBondSetting = 1748;
constexpr int64_t kRelations = 550, kVillages = 205, kPosts = 206, kTaluks = 207;

// The name must be one the catalogue holds, because the returned pointer is dereferenced directly.
const schema::Table& tableOf(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

// The stored rows of `table` whose `field` is `value`, typed, in stored order.
std::vector<schema::Row> rowsOf(Session& s, const char* table, const char* field,
                                const Value& value, const char* order = "rid")
{
    const auto& t = tableOf(table);
    // Table and column names cannot be bound as parameters, so they pass through schema::ident,
    // while the value is bound to the placeholder.
    auto c = s.year().query(std::string("SELECT * FROM ") + schema::ident(t.name) + " WHERE "
                                + schema::ident(field) + " = ? ORDER BY " + schema::ident(order),
                            {value});
    std::vector<schema::Row> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(schema::rowOf(c, r, t));
    return out;
}

std::optional<schema::Row> firstOf(Session& s, const char* table, const char* field,
                                   const Value& value, const char* order)
{
    // A code of 0 means no reference, so it gives no row and runs no query.
    if (value.toInt() == 0)
        return std::nullopt;
    auto rows = rowsOf(s, table, field, value, order);
    if (rows.empty())
        return std::nullopt;
    // When several rows match, the one lowest in `order` wins.
    return rows.front();
}

// Serves the borrower, the member and the sureties alike, since all of them are rows of `acmast`
// found by `accode`.
std::optional<schema::Row> account(Session& s, const Value& code)
{
    return firstOf(s, "acmast", "accode", code, "accode");
}

// An item of a code list: by `id`, or by `ccode` for the village, post and taluk lists.
std::optional<schema::Row> item(Session& s, int64_t list, const char* key, const Value& code)
{
    if (code.toInt() == 0)
        return std::nullopt;
    const auto& t = tableOf("allmast");
    // The list number is part of the condition because `allmast` holds several lists, and a code
    // is looked up only within its own. The order by id makes the choice repeatable if a code
    // occurs twice.
    auto c = s.year().query("SELECT * FROM allmast WHERE mastergrp = ? AND "
                                + schema::ident(key) + " = ? ORDER BY id",
                            {list, code});
    if (c.rowCount() == 0)
        return std::nullopt;
    return schema::rowOf(c, 0, t);
}
// Unlike item(), searches across all lists, so the id alone must identify the row.
std::optional<schema::Row> itemById(Session& s, const Value& id)
{
    return firstOf(s, "allmast", "id", id, "id");
}

// Lets callers read a field without testing the row first: an absent row reads as empty text.
Value of(const std::optional<schema::Row>& r, const char* field)
{
    return r ? r->get(field) : Value("");
}

std::string text(const Value& v) { return trim(v.toText()); }

// Every name that bondData puts into a row is listed here; a new field needs an entry in both
// places.
const char* const kColumns[] = {
    "accode",  "add",      "Houseno", "add1",     "add2",      "add3",     "PRELATION",
    "add4",    "name",     "memhead", "mno",      "Mage",      "bmrno",    "purposeid",
    "account", "kname",    "pname",   "kpname",   "sancamt",   "sancdt",   "issuedt",
    "intrate", "pintrate", "cmno",    "purpose",  "purposek",  "xrelation", "SMNO",
    "SuRelation", "CSMNO", "SNAME",   "SPNAME",   "AGE",       "sadd",     "sadd1",
    "sadd2",   "sadd3",    "sadd4",   "VCODE",    "PCODE",     "TCODE",    "surityRelation",
    "VILLAGE", "POST",     "THALUK",  "gl_detai", "tot_val",   "lst_val",  "grm_val",
    "rupees"};

// The joined parts of a surety's row of `SURITY`.
std::array<std::string, 9> suretyElements(Session& s, const db::Cursor& c, int r)
{
    auto col = [&](const char* name) { return text(c.at(r, name)); };
    // An empty name becomes a single space, without the suffix, so no bare " POST" is printed. A
    // village "Hosur" becomes "Hosur VILLAGE ".
    auto suffixed = [](const std::string& name, const char* suffix) {
        return name.empty() ? std::string(" ") : name + suffix;
    };
    // The cursor's Houseno belongs to the borrower, so the surety's house number has to come from
    // the surety's own account row.
    auto surety = account(s, c.at(r, "SMNO"));
    std::string address = col("sadd");
    // The separator appears only between two filled parts: "12 Main Road" and "Fort" give "12 Main
    // Road , Fort", and an empty first part gives just "Fort".
    if (!col("sadd1").empty())
        address += (address.empty() ? "" : " , ") + col("sadd1");
    std::string relation = col("surityRelation");
    std::string parent = col("SPNAME");
    // The order matters: bondVariables numbers the elements by position, so the fourth element,
    // the age, of the second surety becomes `surity2_4`. Relation and parent are joined by a space
    // only when both are present.
    return {trim(shownNumber(c.at(r, "CSMNO").toText())),
            col("SNAME"),
            relation.empty() ? parent : parent.empty() ? relation : relation + " " + parent,
            col("AGE"),
            text(of(surety, "houseno")),
            address,
            suffixed(col("VILLAGE"), " VILLAGE "),
            suffixed(col("POST"), " POST"),
            suffixed(col("THALUK"), " THALUK. ")};
}

}  // namespace

BondData bondData(Session& s, int64_t accode)
{
    BondData d;
    // The columns are set up before the early return, so even a cursor without rows carries its
    // full structure.
    d.loanbond = db::Cursor(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
    auto ac = account(s, Value(accode));
    auto twin = firstOf(s, "kacmast", "accode", Value(accode), "accode");
    auto terms = firstOf(s, "loan", "accode", Value(accode), "id");
    for (const auto& n : rowsOf(s, "nominee", "accode", Value(accode)))
        d.nominees.push_back(
            {text(n.get("name")), text(of(itemById(s, n.get("relationid")), "name"))});
    // Keeps at least one nominee row, so `nomineename1_1` and `nomineename1_2` always exist for
    // the layouts.
    if (d.nominees.empty())
        d.nominees.push_back({"", ""});
    // An early return here still carries the nominees, but no cursor rows and no surety elements.
    if (!ac || !twin || !terms)
        return d;

    auto member = account(s, ac->get("mno"));
    auto purpose = itemById(s, ac->get("purposeid"));
    auto relation = item(s, kRelations, "id", ac->get("prelation"));
    std::vector<std::optional<schema::Row>> sureties;
    for (auto& r : rowsOf(s, "surity", "accode", Value(accode)))
        sureties.push_back(std::move(r));
    // An empty placeholder keeps the outer loop running once, so a loan without sureties still
    // gets cursor rows with blank surety fields.
    if (sureties.empty())
        sureties.push_back(std::nullopt);
    std::vector<std::optional<schema::Row>> gold;
    for (auto& r : rowsOf(s, "gldloan", "accode", Value(accode)))
        gold.push_back(std::move(r));
    // The same placeholder for gold: without it the inner loop would add no row for a surety loan
    // that has no gold.
    if (gold.empty())
        gold.push_back(std::nullopt);

    db::Cursor& c = d.loanbond;
    int suretyRow = 0;
    // Each surety is paired with each gold row. Two sureties and three gold rows give six cursor
    // rows, 0 to 2 for the first surety and 3 to 5 for the second.
    for (const auto& sr : sureties) {
        Value smno = sr ? sr->get("mno") : Value("");
        // A surety row whose member number finds no account keeps that number in SMNO, while the
        // fields taken from the account stay blank.
        auto surety = sr ? account(s, smno) : std::nullopt;
        auto sRelation =
            surety ? item(s, kRelations, "id", surety->get("prelation")) : std::nullopt;
        auto village = surety ? item(s, kVillages, "ccode", surety->get("vcode")) : std::nullopt;
        auto post = surety ? item(s, kPosts, "ccode", surety->get("pcode")) : std::nullopt;
        auto taluk = surety ? item(s, kTaluks, "ccode", surety->get("tcode")) : std::nullopt;
        // Remembers where this surety's block begins; suretyElements reads that row, as the surety
        // fields are the same throughout the block.
        int first = c.rowCount();
        for (const auto& g : gold) {
            int r = c.appendBlank();
            auto put = [&](const char* col, const Value& v) { c.set(r, col, v); };
            put("accode", ac->get("accode"));
            for (const char* f : {"add", "add1", "add2", "add3", "add4", "name", "memhead", "mno",
                                  "bmrno", "purposeid", "account", "pname"})
                put(f, ac->get(f));
            put("Houseno", ac->get("houseno"));
            put("PRELATION", ac->get("prelation"));
            // The borrower's age goes to Mage because AGE holds the surety's.
            put("Mage", ac->get("age"));
            put("kname", twin->get("kname"));
            put("kpname", twin->get("kpname"));
            for (const char* f : {"sancamt", "sancdt", "issuedt", "intrate", "pintrate"})
                put(f, terms->get(f));
            put("cmno", of(member, "account"));
            put("purpose", of(purpose, "name"));
            put("purposek", of(purpose, "kname"));
            put("xrelation", of(relation, "name"));
            put("SMNO", smno);
            put("SuRelation", of(surety, "prelation"));
            put("CSMNO", of(surety, "account"));
            put("SNAME", of(surety, "name"));
            put("SPNAME", of(surety, "pname"));
            put("AGE", of(surety, "age"));
            put("sadd", of(surety, "add"));
            put("sadd1", of(surety, "add1"));
            put("sadd2", of(surety, "add2"));
            put("sadd3", of(surety, "add3"));
            put("sadd4", of(surety, "add4"));
            put("VCODE", of(surety, "vcode"));
            put("PCODE", of(surety, "pcode"));
            put("TCODE", of(surety, "tcode"));
            put("surityRelation", of(sRelation, "name"));
            put("VILLAGE", of(village, "name"));
            put("POST", of(post, "name"));
            put("THALUK", of(taluk, "name"));
            for (const char* f : {"gl_detai", "tot_val", "lst_val", "grm_val", "rupees"})
                put(f, of(g, f));
        }
        // Only the element table is capped. An eleventh surety still gets its cursor rows but no
        // `surity` entry.
        if (suretyRow < kSuretyRows) {
            d.surity[size_t(suretyRow)] =
                surety ? suretyElements(s, c, first) : std::array<std::string, 9>{};
            // Advances even when the account is missing, which leaves nine empty texts, so table
            // rows stay in step with the stored surety rows.
            ++suretyRow;
        }
    }
    return d;
}

report::ReportVariables bondVariables(const BondData& d, int64_t accode,
                                      const std::string& hmno)
{
    report::ReportVariables v;
    v["maccode"] = Value(accode);
    v["hmno"] = Value(trim(shownNumber(hmno)));
    // Name and amount come from row 0, which suffices because the borrower's fields repeat in
    // every row. An empty cursor gives empty bytes and a zero amount instead.
    const bool any = d.loanbond.rowCount() > 0;
    v["hname"] = any ? d.loanbond.at(0, "kname") : Value(Bytes{});
    v["hsancamt"] = any ? d.loanbond.at(0, "sancamt") : Value(Decimal());
    // Sets all 90 names, `surity1_1` to `surity10_9`, whatever the number of sureties, so a layout
    // can refer to any of them.
    for (int r = 0; r < kSuretyRows; ++r)
        for (int e = 0; e < 9; ++e) {
            const auto& row = d.surity[size_t(r)];
            v["surity" + std::to_string(r + 1) + "_" + std::to_string(e + 1)] =
                Value(row ? (*row)[size_t(e)] : std::string());
        }
    // Unlike the surety table this one is not capped; the count of variables grows with the
    // nominees.
    for (size_t r = 0; r < d.nominees.size(); ++r)
        for (size_t e = 0; e < 2; ++e)
            v["nomineename" + std::to_string(r + 1) + "_" + std::to_string(e + 1)] =
                Value(d.nominees[r][e]);
    return v;
}

std::vector<std::string> bondLayouts(Session& s, int64_t kind, bool surityBond, bool pronote)
{
    if (settingNumber(s, kBondSetting).isZero())
        return {};
    // Jewel loans ignore both ticks.
    if (kind == kJewelLoan)
        return {"jlbond"};
    std::vector<std::string> out;
    if (kind == kSuretyLoan) {
        if (surityBond)
            out.push_back("suritybond");
        if (pronote)
            out.push_back("pronote");
    }
    return out;
}

bool bondChoicesShown(Session& s, int64_t kind)
{
    return kind == kSuretyLoan && !settingNumber(s, kBondSetting).isZero();
}

void printBonds(Session& s, int64_t kind, int64_t accode, const std::string& hmno,
                bool surityBond, bool pronote)
{
    // Leaves before any query and before `towhere` is touched, so another kind has no side effect.
    if (kind != kJewelLoan && kind != kSuretyLoan)
        return;
    // Gathered once and shared by all the papers, so both papers of a surety loan show the same
    // data. This runs, and `towhere` is set, even when the setting leaves no layout to print.
    BondData d = bondData(s, accode);
    const auto vars = bondVariables(d, accode, hmno);
    s.setGlobal("towhere", 2);
    for (const auto& layout : bondLayouts(s, kind, surityBond, pronote))
        report::rcontrol(s, d.loanbond, layout, nullptr, 2, vars);
}

}  // namespace vemora::securities
