/*
 * Works out the interest still payable on one deposit at a date. intpaybl settles the kind and the
 * date, reads the deposit's terms and stops with a message when needed ones are blank; readLines
 * then sums the account's voucher lines into a balance and the interest paid. The kind picks
 * simple or quarterly compounded interest, split at maturity into a contract part and an
 * after-maturity part; other kinds earn nothing. Interest already paid, with an opening figure
 * ruled by dpartyinpa, comes off before the result is rounded.
 */
#include "period/InterestPayable.h"

#include "library/ShownNumber.h"
#include "period/Interest.h"
#include "period/MonthDay.h"
#include "types/Text.h"

namespace vemora::period {

namespace {

constexpr int64_t kFixed = 52, kCumulative = 55, kCashCertificate = 56, kPermanent = 1503;
constexpr int64_t kDepositInterestPaid = 650;

// Money is read as whole hundredths: 12345 becomes 123.45.
Decimal paise(const Value& v) { return Decimal::fromUnits(v.toInt(), 2); }

// Simple interest from `from` to `to`: whole months and days, or days only.
Decimal simple(const Decimal& amount, const Decimal& rate, const Date& from, const Date& to,
               bool daysOnly)
{
    if (from.isEmpty() || to.isEmpty())
        return {};
    MonthsDays md = daysOnly ? MonthsDays{0, from.daysTo(to)} : monthsAndDays(from, to);
    // A period that runs backwards has 0 months and negative days; it earns nothing instead of a
    // negative amount.
    if (md.months <= 0 && md.days <= 0)
        return {};
    // 10,000 at 12 % from 01/04 to 11/05 is one month (100) and 10 days (32.876712); by days only,
    // 40 days give 131.506849.
    return monthInterest(amount, rate, md.months) + dayInterest(amount, rate, md.days);
}

struct Terms {
    Decimal intrate, intlamt, opintpaid;
    Date intdt, matdt, acopndt;
};

struct Lines {
    Decimal balance;      // posted lines on the account's own head: credits less debits
    Decimal paid;         // posted lines on head 650: debits less credits
    Decimal openingPaid;  // opening lines on head 650 (elink not 0, objid 4, opbal 1)
};

Lines readLines(Session& s, int64_t account, const Date& upTo)
{
    Lines l;
    auto c = s.year().query("SELECT dt, elink, accode, achead, dr, cr, objid, opbal FROM voucher "
                            "WHERE acno = ?",
                            {account});
    for (const auto& r : c.rows()) {
        if (r[0].toDate() > upTo)
            continue;
        int64_t elink = r[1].toInt(), head = r[2].toInt();
        Decimal dr = paise(r[4]), cr = paise(r[5]);
        if (elink == 0 && head == r[3].toInt())
            l.balance += cr - dr;
        if (elink == 0 && head == kDepositInterestPaid)
            l.paid += dr - cr;
        // Lines with an elink never reach the balance or the paid sum, so an opening payment is
        // kept apart from posted ones.
        if (elink != 0 && r[6].toInt() == 4 && head == kDepositInterestPaid
            && r[7].toInt() == 1)
            l.openingPaid += dr - cr;
    }
    return l;
}

}  // namespace

std::string blankTermsMessage(const std::string& accountNumber, bool rateBlank, bool dateBlank)
{
    return std::string(" Note :-> ") + "\n\n" + "a/c no. " + accountNumber
        + (rateBlank ? " intrate , " : "") + (dateBlank ? " int.from.dt  " : "")
        + " Found blank " + "\n\n"
        + " Please make necessarry changes in deposit master to get valid interest amt. "
        + "\n\n" + " Interest Calculation Process is Terminated for the a/c ";
}

Decimal intpaybl(Session& s, const IntPayblArgs& a)
{
    if (a.paccode == 0)
        return {};
    auto& year = s.year();
    auto ac = year.query("SELECT type, mastergrp, account FROM acmast WHERE accode = ?",
                         {a.paccode});
    int64_t kind = a.pmastergrp;
    // Without pallok the account must exist with type 3, and its own group replaces pmastergrp.
    if (!a.pallok) {
        if (ac.empty() || ac.at(0, 0).toInt() != 3)
            return {};
        kind = ac.at(0, 1).toInt();
    }
    // A missing date stands for the working date in the same way as a given one.
    const Date asOn = a.pdate.isEmpty() ? s.today() : a.pdate;
    const Date end = a.pint4enddt ? asOn.addDays(1) : asOn;

    auto row = year.query("SELECT intrate, intdt, matdt, acopndt, intlamt, opintpaid FROM "
                          "deposit WHERE accode = ?",
                          {a.paccode});
    if (row.empty())
        return {};
    Terms t;
    // Rates are read as thousandths: 12500 is 12.500 %.
    t.intrate = Decimal::fromUnits(row.at(0, 0).toInt(), 3);
    t.intdt = row.at(0, 1).toDate();
    t.matdt = row.at(0, 2).toDate();
    t.acopndt = row.at(0, 3).toDate();
    t.intlamt = paise(row.at(0, 4));
    t.opintpaid = paise(row.at(0, 5));
    // Done before the blank check, so a given rate also stands in for a blank stored one.
    if (a.mfixedint.sign() > 0)
        t.intrate = a.mfixedint;

    // A permanent deposit is not tested here: with a blank rate or date it goes on without a
    // message and earns no contract interest.
    if ((kind == kFixed || kind == kCumulative || kind == kCashCertificate)
        && (t.intrate.isZero() || t.intdt.isEmpty())) {
        const std::string number =
            ac.empty() ? std::string() : trim(shownNumber(ac.at(0, 2).toText()));
        s.msgbox(blankTermsMessage(number, t.intrate.isZero(), t.intdt.isEmpty()));
        return {};
    }

    const Date books = s.date("dbookbfrm");
    const bool daysOnly = s.integer("dfdintinday") == 1;
    const int64_t partyInPa = s.integer("dpartyinpa");
    // Lines count up to the asked date even when pint4enddt runs the interest a day further.
    const Lines l = readLines(s, a.paccode, asOn);
    const Decimal& balance = l.balance;

    // With 0 the deposit's own opening figure wins and the opening voucher lines serve only when
    // it is zero, so the two are never added. With 2, for an account opened before the books, the
    // interest earned up to the books date less opintpaid counts as paid. Otherwise the opening
    // stays 0.
    Decimal opening;
    if (partyInPa == 0)
        opening = t.opintpaid.isZero() ? l.openingPaid : t.opintpaid;
    else if (partyInPa == 2 && !t.acopndt.isEmpty() && t.acopndt < books)
        opening = simple(balance, t.intrate, t.intdt, books, daysOnly).roundRupee() - t.opintpaid;
    const Decimal paid = l.paid + opening;

    const Decimal afterRate = a.sameintaftermaturity ? t.intrate : a.pnormalint;
    const bool matured = !t.matdt.isEmpty() && t.matdt < end;
    // The contract part stops where the after-maturity part starts: maturing on 01/07 with the end
    // on 11/07, the last 10 days earn only afterRate.
    const Date contractEnd = t.matdt.isEmpty() ? end : std::min(t.matdt, end);
    Decimal interest;
    if ((kind == kFixed || kind == kPermanent) && balance.sign() > 0) {
        Date from = t.intdt;
        if (!t.intdt.isEmpty() && t.intdt < books && partyInPa == 1 && !t.acopndt.isEmpty()
            && t.acopndt < books)
            from = books.addDays(-1);
        // Starting a day before the books makes the first day of the books earn interest.
        if (!t.intdt.isEmpty() && t.intrate.sign() > 0)
            interest = simple(balance, t.intrate, from, contractEnd, daysOnly);
        if (matured && afterRate.sign() > 0)
            interest += simple(balance, afterRate, t.matdt, end, daysOnly);
    } else if ((kind == kCumulative || kind == kCashCertificate) && balance.sign() > 0) {
        // Compounded each quarter at the contract rate up to maturity, then simple interest at
        // the after-maturity rate on the grown value from maturity on.
        Decimal value = quarterlyCompounded(t.intlamt, t.intrate, t.intdt, contractEnd);
        interest = value - t.intlamt;
        // The false keeps whole months and days here, whatever dfdintinday says.
        if (matured && afterRate.sign() > 0)
            interest += simple(value, afterRate, t.matdt, end, false);
    }
    if (interest.sign() > 0 && interest > paid)
        return (interest - paid).roundRupee();
    return Decimal::fromUnits(0, 0);
}

}  // namespace vemora::period
