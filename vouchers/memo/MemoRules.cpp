/*
 * Fits a voucher form out for memo vouchers and keeps the legal-action dates of loans in step with
 * them. openMemoForm installs callbacks on the form: one refuses a blank voucher, one asks before
 * loans are dated, and two write inside the save or delete. The lgldate table links them, holding
 * per voucher what was set on which loan, so that it can be undone. The write functions use the
 * caller's connection and open no transaction themselves.
 */
#include "memo/MemoRules.h"

#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <set>

namespace vemora::vouchers {

const char* const kMemoBlank = "Memo voucher should not be blank";
const char* const kMemoBlankTitle = "Message..";

// Text counts as 0 even when it reads like a number, so "552" gives 151.
int64_t memoSource(const Value& given)
{
    int64_t code = given.kind() == Value::Kind::Text ? 0 : given.toInt();
    return code == 552 || code == 553 || code == 554 ? code : kMemoSource;
}

// The result is spliced into SQL as a column name, so it must stay one of these fixed words or
// empty.
std::string legalDateField(int64_t billtype)
{
    switch (billtype) {
    case 104: return "arbdt";
    case 105: return "decreedt";
    case 106: return "epdt";
    default: return {};
    }
}

int64_t plainMemoBillType(const std::vector<BillType>& offered)
{
    // Offered 104, 105, 106 and 107, this gives 107; offered 104 alone, it gives 104; offered
    // nothing, 0.
    for (const auto& b : offered)
        if (legalDateField(b.skid).empty())
            return b.skid;
    return offered.empty() ? 0 : offered.front().skid;
}

std::vector<int64_t> loansToDate(Session& s, int64_t billtype, const forms::EditBuffer& lines)
{
    std::string field = legalDateField(billtype);
    std::vector<int64_t> out;
    if (field.empty())
        return out;
    std::set<int64_t> seen;
    for (int r = 0; r < lines.rowCount(); ++r) {
        int64_t acno = lines.get(r, "acno").toInt();
        // The same filter as in setLegalDates, so the number in the question agrees with the loans
        // dated. A loan on two lines counts once.
        if (acno == 0 || lines.get(r, "accode").toInt() == 0 || !seen.insert(acno).second)
            continue;
        // The loan table's accode holds the sub-account number, so it is matched with the line's
        // acno and not with its accode.
        if (s.year()
                .scalar("SELECT count(*) FROM loan WHERE accode = ? AND " + field + " IS NULL",
                        {acno})
                .toInt()
            > 0)
            out.push_back(acno);
    }
    return out;
}

std::string legalDateQuestion(int64_t billtype, size_t loans, const Date& dt)
{
    const char* action = billtype == 104   ? "arbitration"
                         : billtype == 105 ? "decree"
                                           : "execution petition";
    return fmt::format("Saving this voucher sets the {} date of {} {} to {}. Save it?", action,
                       loans, loans == 1 ? "loan" : "loans", dt.toDmy());
}

void giveBackLegalDates(db::Connection& conn, int64_t lp)
{
    auto set = conn.query("SELECT accode, field, setdt, prevdt FROM lgldate WHERE lp = ?", {lp});
    for (const auto& r : set.rows()) {
        std::string field = trim(r[1].toText());
        // The stored name goes into the SQL text below, so anything but the three known columns is
        // passed over.
        if (field != "arbdt" && field != "decreedt" && field != "epdt")
            continue;
        // a date changed since on the loan master stays as the clerk put it
        conn.execute("UPDATE loan SET " + field + " = ? WHERE accode = ? AND " + field + " = ?",
                     {r[3], r[0], r[2]});
    }
    conn.execute("DELETE FROM lgldate WHERE lp = ?", {lp});
}

void setLegalDates(db::Connection& conn, int64_t lp, int64_t billtype, const Date& dt,
                   const forms::EditBuffer& lines)
{
    std::string field = legalDateField(billtype);
    if (field.empty() || dt.isEmpty())
        return;
    const auto& table = *schema::Catalogue::instance().table("lgldate");
    std::set<int64_t> seen;
    for (int r = 0; r < lines.rowCount(); ++r) {
        int64_t acno = lines.get(r, "acno").toInt();
        if (acno == 0 || lines.get(r, "accode").toInt() == 0 || !seen.insert(acno).second)
            continue;
        // Test and write are one statement: zero rows changed means no lgldate row, so a later
        // give-back leaves alone a date this voucher did not set.
        if (conn.execute("UPDATE loan SET " + field + " = ? WHERE accode = ? AND " + field
                             + " IS NULL",
                         {dt, acno})
            == 0)
            continue;  // not a loan, or its date is already set
        schema::insertRow(conn, table,
                          {{"lp", lp}, {"accode", acno}, {"field", field}, {"setdt", dt},
                           {"prevdt", Value()}});
    }
}

void openMemoForm(VoucherForm& f, const Value& lp, const Value& billtype, const Value& source)
{
    f.kindsOffered = {kMemoKind};
    f.hiddenBillTypes = {kHiddenMemoBillType};
    f.BILLTYPEID = billtype.kind() == Value::Kind::Text ? 0 : billtype.toInt();
    f.source = memoSource(source);
    f.validatedrcr = true;
    f.speedentry = false;
    f.para2 = kMemoKind;
    f.screenChecks = [&f]() -> std::optional<Refusal> {
        f.elinkno = kMemoElink;
        f.hold = false;  // memo vouchers are never held
        Totals t = f.totals();
        if (t.dr.isZero() && t.cr.isZero())
            return Refusal{kMemoBlank, kMemoBlankTitle, "vvoucher:0:dr"};
        return std::nullopt;
    };
    f.confirmSave = [&f] {
        auto& h = f.ebillmast();
        int64_t billtype = h.get("billtype").toInt();
        auto loans = loansToDate(f.session(), billtype, f.vvoucher());
        return loans.empty()
            || f.session().msgbox(legalDateQuestion(billtype, loans.size(), h.get("dt").toDate()),
                                  mb::YesNo | mb::IconQuestion)
                   == mb::ResultYes;
    };
    f.firstBillType = plainMemoBillType;
    f.onWrites = [&f](db::Connection& conn) {
        auto& h = f.ebillmast();
        int64_t key = h.get("lp").toInt();
        // Giving back comes first: an edited voucher's loans still hold its old date, and
        // setLegalDates writes only to empty fields.
        giveBackLegalDates(conn, key);
        setLegalDates(conn, key, h.get("billtype").toInt(), h.get("dt").toDate(), f.vvoucher());
    };
    f.onDelete = [&f](db::Connection& conn) {
        giveBackLegalDates(conn, f.ebillmast().get("lp").toInt());
    };
    // Init runs after the callbacks and limits are in place; elinkno is set again so it is 1
    // whatever Init leaves.
    f.Init(lp, billtype);
    f.elinkno = kMemoElink;
}

}  // namespace vemora::vouchers
