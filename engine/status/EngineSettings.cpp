/*
 * Turns stored settings and master records into the plain value structs the calculations work
 * with. The settings are fetched once into two maps keyed by id, and the loan and deposit structs
 * are then filled from those maps without further queries. Loan settings must be ready before the
 * master group, head and account values, which choose or default some of their fields by them.
 * Absent settings and records leave defaults instead of raising an error.
 */
#include "status/EngineSettings.h"

#include "period/Slabs.h"

#include <sstream>

namespace vemora::status {

namespace {

// An id looked up through n() or c() must also be listed here; otherwise it isn't fetched and
// reads as 0 or "" even when the table holds a row for it.
const std::vector<int64_t>& settingIds()
{
    static const std::vector<int64_t> ids = {1504, 1505, 1536, 1651, 1658, 1674, 1678,
                                             1686, 1687, 1696, 1697, 1707, 1716, 1717,
                                             1718, 1719, 1720, 1763};
    return ids;
}

// A comma list of head codes ("2004, 2010").
std::vector<int64_t> codeList(const std::string& text)
{
    std::vector<int64_t> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (auto d = Decimal::parse(item))
            out.push_back(d->wholePart());
    return out;
}

}  // namespace

Decimal EngineSettingRows::n(int64_t id) const
{
    auto it = number.find(id);
    return it == number.end() ? Decimal() : it->second;
}

const std::string& EngineSettingRows::c(int64_t id) const
{
    // Static because a reference is returned: the empty string has to outlive the call.
    static const std::string none;
    auto it = text.find(id);
    return it == text.end() ? none : it->second;
}

EngineSettingRows readEngineSettings(Session& s)
{
    EngineSettingRows rows;
    std::string marks;
    db::Params ids;
    for (int64_t id : settingIds()) {
        // One placeholder per id, in step with the bound values; the first goes in without a
        // comma.
        marks += marks.empty() ? "?" : ", ?";
        ids.push_back(id);
    }
    auto q = s.year().prepare("SELECT id, nvalue, cvalue FROM depoctrl WHERE id IN (" + marks
                              + ")");
    q.bindAll(ids);
    while (q.next()) {
        int64_t id = q.value(0).toInt();
        // The column holds whole hundredths: a stored 150 reads as 1.50.
        rows.number[id] = Decimal::fromUnits(q.value(1).toInt(), 2);
        rows.text[id] = q.value(2).toText();
    }
    return rows;
}

LoanSettings depoctrlvaluesLoans(const EngineSettingRows& r)
{
    LoanSettings v;
    v.mintonehead = r.n(1536);
    // With 1651 positive the grace is 120 days; if 1763 is 90 as well, the block below makes it
    // 90, and if 1763 is 0 the 120 stays.
    if (Decimal x = r.n(1651); x.sign() > 0) {
        v.msintdepoctrl = x;
        v.msintgracedays = 120;
    }
    if (Decimal x = r.n(1763); x.sign() > 0) {  // read after 1651: its day count wins
        v.setting1763 = true;
        v.msintgracedays = x.wholePart();
    }
    if (Decimal x = r.n(1504); x.sign() > 0)
        v.mminintdctrl = x;
    if (Decimal x = r.n(1505); x.sign() > 0)
        v.mminintddctrl = x.wholePart();
    v.mintpint1headnewsys = r.n(1674);
    v.mcalrbtasperachead = r.n(1686).wholePart();
    v.mjlminintslabsys = r.n(1678).wholePart();
    v.mintsubcodelist2004 = codeList(r.c(1697));
    // Any text other than spaces turns the remark on, even if no head code could be parsed from
    // it; the list is then empty and the remark shows just the rate.
    v.mrateremark = r.c(1697).find_first_not_of(' ') != std::string::npos;
    v.minsurenceaccode = r.n(1719).wholePart();
    v.minsurencemin = r.n(1716);
    v.minsurencepct = r.n(1717);
    v.minsurenceadd = r.n(1718);
    v.minsurencegold = r.n(1720) == Decimal(1);
    v.mcdlintgracedays = 12;
    v.setting1707 = r.n(1707);
    return v;
}

DepositSettings depoctrlvaluesDeposits(const EngineSettingRows& r)
{
    DepositSettings v;
    v.mpigmyintsys = r.n(1687).wholePart();
    v.mccprematureintcalsys = r.n(1696).wholePart();
    v.askDailyInterestUpto = r.n(1658) == Decimal(1);
    return v;
}

MasterGroupValues masterGroupValues(Session& s, int64_t supergrp, int64_t mastergrp,
                                    const LoanSettings& loans)
{
    MasterGroupValues v;
    if (isLoanSupergroup(supergrp)) {
        if (mastergrp == kJewelLoans) {
            v.msintenable = loans.msintdepoctrl;
            v.maddpint4intdue = loans.setting1763;
        }
        v.misissuedt4bal = mastergrp == kIssueDateForBalance;
    } else if (isDepositSupergroup(supergrp) && mastergrp == kDailyCollection) {
        // The rate is taken over only from an enabled row, whereas the interest period below is
        // kept as loaded and its enable flag is tested later, in earnsInterest.
        if (auto row = period::loadSlab(s, 1002); row && row->isenable)
            v.mcommirate = row->nvalue;
        v.interestPeriod = period::loadSlab(s, 1003);
    }
    return v;
}

LoanHeadValues getacheaddata(const AccountSource::HeadSwitches& h, int64_t mastergrp,
                             const LoanSettings& settings)
{
    LoanHeadValues v;
    v.mnood = h.nood;
    // Setting 0 uses the head's rebate switch, and getmasterdata then takes the account's rebate
    // rate; setting 1 uses the head's rate instead. Any other value gives neither.
    v.mrebate = settings.mcalrbtasperachead == 0 && h.rebate;
    if (settings.mcalrbtasperachead == 1)
        v.macheadrintrate = h.rintrate;
    v.mminint = h.minint;
    v.mminintd = h.minintd;
    // The general minimums stand in for jewel loans whose head has none, amount and days each on
    // its own. Other loans keep the zeros, for which minimumInterestShortfall finds nothing to
    // charge.
    if (mastergrp == kJewelLoans) {
        if (v.mminint.isZero())
            v.mminint = settings.mminintdctrl;
        if (v.mminintd == 0)
            v.mminintd = settings.mminintddctrl;
    }
    return v;
}

LoanTerms getmasterdata(const std::optional<LoanRow>& row, const CallValues& call,
                        const LoanSettings& settings)
{
    LoanTerms t;
    if (!row)
        return t;
    t.msancdt = row->sancdt;
    t.missuedt = row->issuedt;
    t.mintrate = row->intrate;
    t.mpintrate = row->pintrate;
    t.muintrate = row->uintrate;
    if (settings.mcalrbtasperachead == 0)
        t.mrintrate = row->rintrate;
    t.minttype = row->inttype;
    // Picks the date from which the whole loan counts as overdue; any other code leaves it unset.
    switch (call.dfullodfrom) {
    case 1: t.mfullodfromdt = row->arbdt; break;
    case 2: t.mfullodfromdt = row->decreedt; break;
    case 3: t.mfullodfromdt = row->epdt; break;
    default: break;
    }
    t.marbdt = row->arbdt;
    t.marbno = row->arbno;
    t.mdecreedt = row->decreedt;
    t.mdecreeno = row->decreeno;
    t.mepdt = row->epdt;
    t.mepno = row->epno;
    t.memiamt = row->emiamt;
    t.msubamt = row->subamt;
    t.mopintupto = row->opintupto;
    return t;
}

DepositTerms getmasterdata(const std::optional<DepositRow>& row)
{
    DepositTerms t;
    if (!row)
        return t;
    t.mintrate = row->intrate;
    t.mintdt = row->intdt;
    t.mopintdt = row->opintdt;
    t.mintlamt = row->intlamt;
    t.macopndt = row->acopndt;
    t.mopproduct = row->opproduct;
    t.mopintpaid = row->opintpaid;
    t.minttype = row->inttype;
    t.mintdecimal = row->intdecimal;
    t.mprdtype = row->prdtype;
    // The deposit's own maturity and value serve as the last ones until a renewal replaces them:
    // lastTerm falls back on this date.
    t.mlastfdmatdt = row->matdt;
    t.mlastmatval = row->matval;
    t.misdltranid = row->isdltranid;
    return t;
}

}  // namespace vemora::status
