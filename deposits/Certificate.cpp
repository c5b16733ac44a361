/*
 * Collects one deposit account into report data and prints its certificate. printCertificate runs
 * its checks, then has certificateData build the cursor and the named values, certificateLayout
 * choose the layout name, and the report module print the result. The cursor comes from the saved
 * rows of the year's database, while most named values come from the record's edit buffers, so an
 * unsaved edit can show in a caption but not in the cursor. Lookups that find nothing give blanks
 * or empty values, so a sparse account still prints.
 */
#include "deposits/Certificate.h"

#include "balances/Balances.h"
#include "deposits/DepositKinds.h"
#include "deposits/Maturity.h"
#include "library/Lookups.h"
#include "library/Utility.h"
#include "report/SendPrn.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "types/Text.h"

namespace vemora::deposits {

const char* const kFinaliseEntries =
    " Finalise all accounting entries before taking printout ! ";
const char* const kNoCertificateFormat =
    "Please make necessarry changes for the FD/CC certificate format in "
    "utility>>CompanyConfiguration. Than Retry it  ";

namespace {

// Values of allmast.mastergrp: the code lists in which placeKannada looks up the three place
// names.
constexpr int64_t kVillages = 205, kPosts = 206, kTaluks = 207;

// The name must be one the catalogue declares, since the result is dereferenced at once.
const schema::Table& declared(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

// An account without a row in the table gives an empty Row, so the caller can go on without
// testing for it.
schema::Row stored(Session& s, const char* table, int64_t accode)
{
    return schema::readRow(s.year(), declared(table), {Value(accode)}).value_or(schema::Row{});
}

std::string text(const Value& v) { return trim(v.toText()); }

// The Kannada name of a code-list item found by its list and `ccode`; a single blank when the
// code is 0 or no item has it.
Value placeKannada(Session& s, int64_t list, int64_t ccode)
{
    if (ccode == 0)
        return Value(" ");
    // The code is matched within its list, so the same ccode in villages and taluks stays two
    // different places.
    auto c = s.year().query("SELECT kname FROM allmast WHERE mastergrp = ? AND ccode = ?",
                            {list, ccode});
    if (c.empty() || c.at(0, 0).isNull())
        return Value(" ");
    return schema::fromStored(*declared("allmast").field("kname"), c.at(0, 0));
}

// The name an item box shows for its value, its default item while the value is empty.
std::string shownItem(Session& s, int64_t id, int64_t otherwise = 0)
{
    // With openedby 0 and otherwise 1801, item 1801 is looked up; when both are 0 the result is
    // empty and no lookup is made.
    int64_t shown = id != 0 ? id : otherwise;
    return shown == 0 ? std::string() : text(GETALL(s, Value(shown)));
}

Bytes trimmed(const Value& v)
{
    return Bytes{trim(v.kind() == Value::Kind::Bytes ? v.toBytes().data : v.toText())};
}

// "Senior Citizen", "JOINT A/C", "STAFF", "MINOR", "INSTITUTION": the first ticked.
std::string accountCaption(DepositRecord& r)
{
    // The order is the priority: an account ticked both citizen and isjoint prints "Senior
    // Citizen" only.
    const std::pair<const char*, const char*> ticks[] = {{"citizen", "Senior Citizen"},
                                                         {"isjoint", "JOINT A/C"},
                                                         {"staff", "STAFF"},
                                                         {"minor", "MINOR"},
                                                         {"institution", "INSTITUTION"}};
    for (const auto& [field, caption] : ticks)
        if (r.term(field).toInt() == 1)
            return caption;
    return {};
}

// Parts that are 0 are left out and each part ends in a blank: 1, 6, 0 gives "1 YEAR 6 MONTH ",
// and 0, 0, 0 gives an empty string.
std::string intervalCaption(int64_t years, int64_t months, int64_t days)
{
    std::string out;
    if (years != 0)
        out += std::to_string(years) + " YEAR ";
    if (months != 0)
        out += std::to_string(months) + " MONTH ";
    if (days != 0)
        out += std::to_string(days) + " DAYS ";
    return out;
}

void addNominees(Session& s, int64_t accode, report::ReportVariables& v)
{
    // The LEFT JOIN keeps a nominee who has no relation; the relation columns are then null.
    auto n = s.year().query(
        "SELECT n.name, n.namek, r.name, r.kname FROM nominee n "
        "LEFT JOIN allmast r ON r.id = n.relationid AND n.relationid <> 0 "
        "WHERE n.accode = ? ORDER BY n.rid LIMIT 2",
        {accode});
    const schema::Field& kname = *declared("allmast").field("kname");
    const schema::Field& namek = *declared("nominee").field("namek");
    // Both slots are always set, the missing ones to empty values, so a layout can name
    // nomineename2 even when the account has one nominee.
    for (int i = 0; i < 2; ++i) {
        std::string k = std::to_string(i + 1);
        bool has = i < n.rowCount();
        v["nomineename" + k] = has ? text(n.at(i, 0)) : std::string();
        v["nomineerelation" + k] = has ? text(n.at(i, 2)) : std::string();
        v["nomineenamek" + k] = has ? schema::fromStored(namek, n.at(i, 1)) : Value(Bytes{});
        v["nomineerelationk" + k] = has ? schema::fromStored(kname, n.at(i, 3)) : Value(Bytes{});
    }
}

}  // namespace

std::string certificateLayout(Session& s, int64_t k, int64_t format)
{
    // Savings leaves before the format number and the K are added, so its layout name never
    // varies.
    if (k == kind::Savings)
        return "DepoMast";
    std::string name = settingOn(s, setting::CertificateFamily) && k == kind::CashCertificate
                           ? "Ccerti"
                           : "fdcerti";
    // Format 3 gives "fdcerti3", or "fdcerti3K" with the Kannada setting on. Current and permanent
    // deposits take the fdcerti name as well.
    name += std::to_string(format);
    if (settingOn(s, setting::KannadaCertificate))
        name += "K";
    return name;
}

bool certificateKind(int64_t k)
{
    return isOneOf(k, {kind::Savings, kind::Fixed, kind::CashCertificate, kind::Current,
                       kind::Permanent});
}

CertificateData certificateData(DepositRecord& r)
{
    Session& s = r.session();
    int64_t accode = r.hasRow() ? r.eacmast().get("accode").toInt() : 0;
    schema::Row ac = stored(s, "acmast", accode);
    schema::Row dep = stored(s, "deposit", accode);
    schema::Row twin = stored(s, "kacmast", accode);

    CertificateData out;
    std::vector<std::string> columns;
    std::vector<Value> row;
    // Adds a column name and its value together, so the two lists stay in step. All columns must
    // be in before the cursor is made from the names.
    auto put = [&](const std::string& name, Value v) {
        columns.push_back(name);
        row.push_back(std::move(v));
    };
    for (const char* f : {"operate", "accode", "account", "pname", "add", "add1", "prelation",
                          "houseno", "salutid", "caccode", "add2", "add3", "add4", "clscode"})
        put(f, ac.get(f));
    put("add5", ac.get("add5"));
    // The bare name goes out as ename; the column called name is filled further down, with the
    // salutation in front.
    put("ename", ac.get("name"));
    // A fixed deposit has no maturity value box: its terms give the value; a permanent
    // deposit has none.
    std::optional<Decimal> matval = dep.get("matval").toDecimal();
    // An empty matval from here on means that there is no value to print: the cursor then carries
    // zero and mprintmatval becomes 0. A fixed deposit's stored value wins over the computed one
    // unless it is zero.
    if (r.kind() == kind::Permanent)
        matval.reset();
    else if (r.kind() == kind::Fixed && matval->isZero())
        matval = fixedMaturityValue(dep);
    for (const char* f : {"acopndt", "intdt", "intlamt", "intrate", "matval", "matdt",
                          "remarks", "reniwalno", "chkisd", "citizen", "inscvd", "isjoint",
                          "staff", "minor", "intdnm", "prdy", "prdm", "prdd"})
        put(f, std::string(f) == "matval" ? Value(matval.value_or(Decimal::fromUnits(0, 2)))
                                          : dep.get(f));
    int64_t introducer = dep.get("intacno").toInt();
    put("intacno", introducer);
    put("intrno", introducer == 0 ? std::string() : text(GETAC(s, Value(introducer))));
    int64_t remark = ac.get("clscode").toInt();
    put("sremark", remark == 0 ? std::string() : text(GETALL(s, Value(remark))));
    std::string name = text(ac.get("name"));
    int64_t salut = ac.get("salutid").toInt();
    put("name", salut != 0 ? shownItem(s, salut) + "  " + name : name);
    for (const char* f : {"kname", "kpname", "khouseno", "kadd", "kadd1"})
        put(f, twin.has(f) ? twin.get(f) : Value(Bytes{}));
    // Remembers where the two joint-member columns start. The loop below writes to this position
    // and the next, so aname and apname must stay together in this order.
    int joint = int(columns.size());
    put("aname", std::string());
    put("apname", std::string());

    out.stpoint = db::Cursor(columns);
    auto members =
        s.year().query("SELECT name, pname FROM addmember WHERE accode = ? ORDER BY rid",
                       {accode});
    // Runs at least once, so an account without joint members still gets a row, with both columns
    // empty. Three members give three rows that differ only in those two columns.
    for (int m = 0; m < std::max(1, members.rowCount()); ++m) {
        if (m < members.rowCount()) {
            row[size_t(joint)] = text(members.at(m, 0));
            row[size_t(joint) + 1] = text(members.at(m, 1));
        }
        out.stpoint.append(row);
    }

    report::ReportVariables& v = out.values;
    addNominees(s, accode, v);
    auto& e = r.eacmast();
    v["kvillage"] = placeKannada(s, kVillages, e.get("vcode").toInt());
    v["kpanchayath"] = placeKannada(s, kPosts, e.get("pcode").toInt());
    v["kthaluk"] = placeKannada(s, kTaluks, e.get("tcode").toInt());
    int64_t shownSalut = e.get("salutid").toInt();
    Bytes ksalut = shownSalut == 0 ? Bytes{} : trimmed(GETALLK(s, Value(shownSalut)));
    v["ksalut"] = ksalut.data.empty() ? Value(" ") : Value(ksalut);
    int64_t openedby = r.term("openedby").toInt();
    std::string renewal = text(r.term("reniwalno"));
    // The opened-by name shows only when the setting asks for it and an item is chosen. Otherwise
    // a blank stands in front of the renewal number, so number 12 prints as " 12".
    bool openedInUse = r.settings().acopenedbyref == 1 && openedby != 0;
    v["mopenedby"] = (openedInUse ? shownItem(s, openedby) : std::string(" ")) + renewal;
    v["mcaption"] = accountCaption(r);
    int64_t yy = r.term("intprdyy").toInt(), mm = r.term("intprdmm").toInt(),
            dd = r.term("intprddd").toInt();
    v["mintcaption"] = intervalCaption(yy, mm, dd);
    // a cash certificate adds its interest to the deposit instead of paying it out
    v["mcompounded"] = r.kind() == kind::CashCertificate ? 1 : 0;
    v["intprdyy"] = yy;
    v["intprdmm"] = mm;
    v["intprddd"] = dd;
    auto hides = settingIfPresent(s, setting::MaturityValueOnCertificate);
    // A permanent deposit never shows a value, as its matval was emptied above. A fixed one hides
    // it only when the setting exists and is zero; a missing setting leaves it shown, and a cash
    // certificate ignores the setting.
    bool noValue = !matval
                   || (isOneOf(r.kind(), {kind::Fixed, kind::Permanent}) && hides
                       && hides->isZero());
    v["mprintmatval"] = noValue ? 0 : 1;
    auto schedule = s.year().query("SELECT amt FROM intshdl WHERE accode = ?", {accode});
    Decimal total;
    for (int i = 0; i < schedule.rowCount(); ++i)
        total += schema::fromStored(*declared("intshdl").field("amt"), schedule.at(i, 0))
                     .toDecimal();
    // An account without schedule rows gives a null Value, which keeps it apart from a schedule
    // that adds up to zero.
    v["totshdlint"] = schedule.empty() ? Value() : Value(total);
    v["depname"] = trim(r.head().name);
    v["depnamek"] = Bytes{trim(r.head().namek)};
    std::string operated = shownItem(s, e.get("operate").toInt(), item::OperatedDefault);
    v["moperator"] = operated.empty() ? std::string(" ") : operated;
    // Unlike mopenedby, this does not depend on the setting and falls back to the default item
    // when openedby is 0.
    v["mrenewtype"] = shownItem(s, openedby, item::OpenedByDefault);
    v["mrenew"] = renewal;
    return out;
}

std::string printCertificate(DepositRecord& r, CertificateOutput how)
{
    if (!r.hasRow() || !r.hasTerms())
        return {};
    Session& s = r.session();
    int64_t accode = r.eacmast().get("accode").toInt();
    if (settingOn(s, setting::BalanceBeforePrint)) {
        Decimal amount = r.term("intlamt").toDecimal();
        // The books must show exactly the initial amount on the opening date. The comparison uses
        // the unrounded figures; rounding is only for the message.
        Decimal balance = balances::clsubbal(s, accode, r.term("acopndt").toDate());
        if (balance != amount) {
            MSGBOX(s, kFinaliseEntries + std::string("\n\n") + " Note : Initial amt (eg."
                          + amount.roundRupee().toString(0) + ") <> Account balance(eg."
                          + balance.roundRupee().toString(0) + ")" + "\n\n"
                          + " Now printing option is terminated !!!! ");
            return {};
        }
    }
    int64_t format = r.certificateFormat();
    // This comes before the test of the kind, so a missing format stops every kind with a message,
    // savings included, although its layout name does not use the number.
    if (format == 0) {
        MSGBOX(s, kNoCertificateFormat + std::string("\n\n") + " Ref slno : 81 ");
        return {};
    }
    if (!certificateKind(r.kind()))
        return {};
    CertificateData data = certificateData(r);
    std::string layout = certificateLayout(s, r.kind(), format);
    // Row 0 alone is printed, so a joint account gets one certificate, with its first joint
    // member.
    report::printLayout(s, data.stpoint, layout, how == CertificateOutput::Preview, {0},
                        data.values);
    return layout;
}

}  // namespace vemora::deposits
