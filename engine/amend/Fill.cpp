/*
 * Replaces the rows of the amendment being edited with rows built from the accounts of its head.
 * Every check runs before the list is emptied, so a refused fill leaves the rows as they were.
 * After that the accounts are read with their own rates, narrowed by the selection, turned into
 * dated rows and priced by the rate choice. The overdue figures come from the status engine, run
 * for the whole head, while earlier amendments are read from `inttran`. The rows go into the
 * record's buffer; nothing is written to the books here.
 */
#include "amend/Fill.h"

#include "status/Status.h"
#include "types/Text.h"

#include <map>
#include <set>

namespace vemora::amend {

namespace {

// An account of the head as read from the books. `rate` is its own rate from the loan or deposit
// row, used when no choice or earlier amendment replaces it.
struct FillAccount {
    int64_t accode = 0;
    Value account, name;
    Decimal rate;
    int64_t cllp = 0;
    Date issuedt;
};

// Rates are stored as whole thousandths, so 12500 units become 12.500.
Decimal rateUnits(int64_t units) { return Decimal::fromUnits(units, 3); }

// Both queries return the same six columns in the same order, so one loop reads either. The left
// joins keep an account that has no loan or deposit row. The type picks the rate column for loans;
// deposits have the same one for every type.
std::vector<FillAccount> accountsOf(Session& s, int64_t head, bool loans, int type)
{
    // The rate field comes from the fixed list of the types, never from input.
    std::string sql = loans
        ? std::string("SELECT a.accode, a.account, a.name, a.cllp, l.")
              + rateType(type).loanField
              + ", l.issuedt FROM acmast a LEFT JOIN loan l ON l.accode = a.accode "
                "WHERE a.groupcode = ? ORDER BY a.pfix, a.vcno, a.accode"
        : "SELECT a.accode, a.account, a.name, a.cllp, d.intrate, NULL FROM acmast a "
          "LEFT JOIN deposit d ON d.accode = a.accode WHERE a.groupcode = ? "
          "ORDER BY a.pfix, a.vcno, a.accode";
    std::vector<FillAccount> out;
    auto q = s.year().prepare(sql);
    q.bind(1, head);
    while (q.next())
        out.push_back({q.integer(0), q.value(1), q.value(2), rateUnits(q.integer(4)),
                       q.integer(3), q.date(5)});
    return out;
}

// The engine's `LF` rows of the head as on a date, by account.
std::map<int64_t, std::pair<Decimal, Date>> overdue(Session& s, int64_t head, const Date& on)
{
    // One run covers the whole head. An account without an `LF` row is missing from the map, so
    // callers must test for it before reading its figures.
    status::StatusParams p;
    p.paccode = head;
    p.pdt = on;
    p.pfind = "*";
    status::StatusResult r = status::status(s, p);
    std::map<int64_t, std::pair<Decimal, Date>> out;
    for (int i = 0; i < r.LF.rowCount(); ++i)
        out[r.LF.at(i, "accode").toInt()] = {r.LF.at(i, "od").toDecimal(),
                                             r.LF.at(i, "oddt").toDate()};
    return out;
}

// The rate of each account's last amendment of the type dated before `before`.
std::map<int64_t, Decimal> currentRates(Session& s, int64_t head, int type, const Date& before)
{
    // Rows come by account, date and id, and each overwrites the one before, so the latest date
    // stays and the higher id wins within a date. An amendment dated exactly `before` does not
    // count.
    std::map<int64_t, Decimal> out;
    auto q = s.year().prepare(
        "SELECT t.accode, t.intrate FROM inttran t JOIN acmast a ON a.accode = t.accode "
        "WHERE a.groupcode = ? AND t.type = ? AND t.dt < ? ORDER BY t.accode, t.dt, t.id");
    q.bind(1, head);
    q.bind(2, int64_t(type));
    q.bind(3, before);
    while (q.next())
        out[q.integer(0)] = rateUnits(q.integer(1));
    return out;
}

// Only the choices that have a box can be refused for a zero; the others need no figure.
bool zeroBox(const FillOptions& o)
{
    switch (o.choice) {
    case RateChoice::Fixed: return o.fixed.isZero();
    case RateChoice::Add: return o.add.isZero();
    case RateChoice::Reduce: return o.reduce.isZero();
    default: return false;
    }
}

// Called once zeroBox has refused, so the default can only be Reduce.
std::string boxOf(RateChoice c)
{
    switch (c) {
    case RateChoice::Fixed: return "fixed";
    case RateChoice::Add: return "add";
    default: return "reduce";
    }
}

}  // namespace

// An empty result means either that the fill went through or that it was not allowed to act, so a
// caller cannot tell the two apart from it.
std::string fillList(AmendmentRecord& rec, const FillOptions& o, bool editing)
{
    if (!editing || !rec.hasHeader())
        return {};
    Session& s = rec.session();
    auto& h = rec.header();
    const Date wef = h.get("dt").toDate();
    const int64_t head = h.get("accode").toInt();
    const Date renewFrom = h.get("renewfrom").toDate(), renewTo = h.get("renewto").toDate();
    // The renewal period is tested ahead of the w.e.f. date, so with both missing the clerk hears
    // about the period first.
    if (o.selection == Selection::Renewal && (renewFrom.isEmpty() || renewTo.isEmpty())) {
        s.msgbox("Renewal From and To Date Should Not be Blank", mb::IconExclamation, "Vemora");
        return "renewfrom";
    }
    if (wef.isEmpty()) {
        s.note(" Please enter Interest changes wef. date ");
        return "dt";
    }
    if (head == 0) {
        s.msgbox(" Please select A/c Head  ", mb::IconExclamation);
        return "accode";
    }
    auto found = s.year().query("SELECT supergrp FROM acmast WHERE accode = ?", {head});
    if (found.empty()) {
        s.msgbox(" invalid a/c head selected A/c Head ! Retry  ", mb::IconExclamation);
        return "accode";
    }
    // The supergroup also decides the source of the rates: 101 reads `loan`, 50 reads `deposit`.
    const int64_t sg = found.at(0, 0).toInt();
    if (sg != 50 && sg != 101) {
        s.msgbox(" a/c head not belongs to loan/delposit ! Retry ", mb::IconExclamation);
        return "accode";
    }
    if (zeroBox(o)) {
        s.msgbox(" Please fullfill the requirements then click Autofill", mb::IconExclamation);
        return boxOf(o.choice);
    }

    // From here the fill cannot be refused. A selection that finds nothing leaves the single blank
    // row.
    rec.removeAll();
    const bool loans = sg == 101;
    std::vector<FillAccount> accounts = accountsOf(s, head, loans, rec.type());

    if (loans && o.selection == Selection::OdRegular) {
        std::vector<FillAccount> kept;
        if (o.overdue) {
            // Figures as on the day after w.e.f. show what fell overdue on that day itself. With
            // w.e.f. 01/06 the engine is asked for 02/06 and `oddt` must be 01/06; an account
            // overdue since an earlier date is left out.
            auto lf = overdue(s, head, wef.addDays(1));
            for (const auto& a : accounts)
                if (auto it = lf.find(a.accode); it != lf.end() && it->second.second == wef)
                    kept.push_back(a);
        } else {
            // A regular account has a credit on the w.e.f. date, an overdue amount the day before
            // and none on the day, which means it was brought up to date that day.
            std::set<int64_t> credited;
            auto q = s.year().prepare(
                "SELECT DISTINCT acno FROM voucher WHERE accode = ? AND achead = ? AND dt = ? "
                "AND cr > 0");
            q.bind(1, head);
            q.bind(2, head);
            q.bind(3, wef);
            while (q.next())
                credited.insert(q.integer(0));
            auto before = overdue(s, head, wef.addDays(-1));
            auto on = overdue(s, head, wef);
            for (const auto& a : accounts)
                if (credited.count(a.accode) && before.count(a.accode) && on.count(a.accode)
                    && before[a.accode].first.sign() > 0 && on[a.accode].first.isZero())
                    kept.push_back(a);
        }
        accounts = std::move(kept);
    }
    if (loans && o.selection == Selection::IssueDate) {
        std::vector<FillAccount> kept;
        for (const auto& a : accounts) {
            // A missing bound of the period drops every account without a message.
            if (a.cllp != 0 || a.issuedt.isEmpty() || o.issueFrom.isEmpty()
                || o.issueTo.isEmpty())
                continue;
            // Both ends of the period are included: issued 10/04 with 30 days gives 10/05, which
            // lies within 05/05 to 15/05.
            Date due = a.issuedt.addDays(o.issueDays);
            if (o.issueFrom <= due && due <= o.issueTo)
                kept.push_back(a);
        }
        accounts = std::move(kept);
    }

    // Rows: one per account, or one per renewal in the period.
    struct NewRow {
        // Points into `accounts`, which must not change once rows are collected.
        const FillAccount* a;
        Date dt;
    };
    std::vector<NewRow> rows;
    if (o.selection == Selection::Renewal) {
        std::map<int64_t, std::vector<Date>> renewals;
        auto q = s.year().prepare(
            "SELECT r.accode, r.sancdt FROM rshdlccl r JOIN acmast a ON a.accode = r.accode "
            "WHERE a.groupcode = ? AND r.sancdt >= ? AND r.sancdt <= ? ORDER BY r.sancdt");
        q.bind(1, head);
        q.bind(2, renewFrom);
        q.bind(3, renewTo);
        while (q.next())
            renewals[q.integer(0)].push_back(q.date(1));
        // Rows follow the order of the accounts, then the renewal date. An account without a
        // renewal gets an empty list and so no row.
        for (const auto& a : accounts)
            for (const Date& d : renewals[a.accode])
                rows.push_back({&a, d});
    } else {
        // An issue date selection dates the row with the issue date itself, without the added
        // days.
        for (const auto& a : accounts)
            rows.push_back({&a, o.selection == Selection::IssueDate ? a.issuedt : wef});
    }

    std::map<int64_t, Decimal> current;
    if (o.choice == RateChoice::Current || o.choice == RateChoice::Add
        || o.choice == RateChoice::Reduce)
        current = currentRates(s, head, rec.type(), wef);
    auto& b = rec.rows();
    for (const NewRow& r : rows) {
        Decimal rate = r.a->rate;
        switch (o.choice) {
        case RateChoice::Fixed: rate = o.fixed; break;
        case RateChoice::Zero: rate = Decimal(); break;
        case RateChoice::Current:
        case RateChoice::Add:
        case RateChoice::Reduce:
            // Without an earlier amendment the account's own rate stands in, and Add and Reduce
            // work from that.
            if (auto it = current.find(r.a->accode); it != current.end())
                rate = it->second;
            if (o.choice == RateChoice::Add)
                rate += o.add;
            if (o.choice == RateChoice::Reduce) {
                rate -= o.reduce;
                // A reduction stops at zero: 11.000 less 11.500 gives 0.000.
                if (rate.sign() < 0)
                    rate = Decimal();
            }
            break;
        case RateChoice::None: break;
        }
        int i = b.appendBlank();
        b.set(i, "accode", r.a->accode);
        b.set(i, "account", r.a->account);
        b.set(i, "name", r.a->name);
        b.set(i, "intrate", rate);
        b.set(i, "dt", r.dt);
        // Each row carries the id and type of the header, which tie it to this amendment.
        b.set(i, "intid", h.get("intid"));
        b.set(i, "type", int64_t(rec.type()));
    }
    // New rows were appended behind the blank one, so it is still row 0. With no new rows it
    // stays, and the list keeps a row to type in.
    if (!rows.empty())
        b.removeRow(0);  // the blank starter row
    return {};
}

}  // namespace vemora::amend
