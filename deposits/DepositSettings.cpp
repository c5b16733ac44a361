/*
 * Turns stored settings and a head's terms row into a DepositSettings value, and derives from it
 * which terms controls a deposit master shows. read does the database access; termsLayout is a
 * pure function of the kind, the supergroup and that value. A layout therefore reflects the
 * settings as they stood when read ran.
 */
#include "deposits/DepositSettings.h"

#include "deposits/DepositKinds.h"
#include "settings/Settings.h"

namespace vemora::deposits {

namespace {

bool on(Session& s, int64_t id) { return settingOn(s, id); }

}  // namespace

// The kind k decides whether the schedule, opened-by and cash certificate settings count at all;
// for other kinds those fields stay 0 even when the setting is on.
DepositSettings DepositSettings::read(Session& s, int64_t head, int64_t k)
{
    DepositSettings d;
    d.focustokan = on(s, setting::FocusToKannada);
    if (auto cc = settingIfPresent(s, setting::CcInterestToPrincipal); cc && !cc->isZero())
        d.addCCinttoprincipal = cc->toUnits(0, Rounding::Truncate);
    d.fdcertificateformat = settingNumber(s, setting::CertificateFormat).wholePart();
    int64_t rd = settingNumber(s, setting::RdCompounding).wholePart();
    // Zero or a negative setting falls back to 1, so later code gets a period of at least 1.
    d.RDINTCOMPPRD = rd > 0 ? rd : 1;
    d.renewals = on(s, setting::RenewalsButton);
    d.intshedule = termKind(k) && on(s, setting::InterestSchedule) ? 1 : 0;
    d.acopenedbyref = termKind(k) && on(s, setting::OpenedByRef) ? 1 : 0;
    // One setting gives three states. Absent leaves both flags false, 1 turns on openingEntries,
    // and another value, 0 included, turns on opdisable. The two flags are never true together.
    auto lock = settingIfPresent(s, setting::TermsLock);
    d.opdisable = lock && *lock != Decimal(1);
    d.openingEntries = lock && *lock == Decimal(1);
    d.ccmatvalasperintrate = k == kind::CashCertificate && on(s, setting::CcRateGivesValue);
    d.periodForDaily = on(s, setting::PeriodForDaily);
    d.slabFixed = on(s, setting::SlabRateFixed);
    d.slabCertificate = on(s, setting::SlabRateCertificate);
    d.shgEveryKind = on(s, setting::ShgEveryKind);
    d.shgSavings = on(s, setting::ShgForSavings);
    d.collectorForRecurring = on(s, setting::CollectorForRecurring);
    d.intdisable =
        s.year().scalar("SELECT intdisable FROM deposit WHERE accode = ?", {head}).toInt() == 1;
    return d;
}

TermsLayout termsLayout(int64_t k, int64_t supergrp, const DepositSettings& set)
{
    using namespace kind;
    TermsLayout l;
    bool placed = supergrp == kPlaced;
    // The lists name the kinds that hide a control, so a new kind shows it until it is added to
    // the list. The flags that default to false work the other way round.
    l.rate = !isOneOf(k, {Savings, Current, Compulsory, Group336, Group1504, Group1506,
                          Group1700, Group1701})
             && !set.intdisable;
    // Independent of l.rate: the box can be visible yet disabled, as for Fixed with slabFixed on.
    l.rateEnabled = !((k == Fixed && set.slabFixed) || (k == CashCertificate && set.slabCertificate));
    l.penal = !isOneOf(k, {Savings, Fixed, Recurring, DailyCollection, CashCertificate, Current,
                           Compulsory, Group334, Group335, Group336, Permanent, Group1504,
                           Group1506, Group1700, Group1701, Group1702, Dcrg});
    l.intdt = !isOneOf(k, {Savings, Recurring, DailyCollection, Current, Compulsory, Group334,
                           Group335, Group336, Group1504, Group1506, Group1700, Group1701});
    l.mntpay = !isOneOf(k, {Savings, Fixed, DailyCollection, CashCertificate, Current,
                            Compulsory, Group334, Group335, Group336, Permanent, Group1504,
                            Group1506, Group1700, Group1701, Group1702});
    l.period = !isOneOf(k, {Savings, DailyCollection, Current, Compulsory, Group334, Group335,
                            Group336, Group1504, Group1506, Group1700, Group1701, Dcrg});
    // Copied before the daily collection case changes l.period. With periodForDaily on, daily
    // collection ends with period true and periodHeading false, so moving this line down would
    // bring the heading back.
    l.periodHeading = l.period;
    if (k == DailyCollection && set.periodForDaily)
        l.period = true;  // the heading stays hidden
    l.matval = !isOneOf(k, {Savings, Fixed, DailyCollection, Current, Compulsory, Group334,
                            Group335, Group336, Permanent, Group1504, Group1506, Group1700,
                            Group1701, Dcrg});
    l.pfd = !isOneOf(k, {Savings, Recurring, DailyCollection, CashCertificate, Current,
                         Compulsory, Group334, Group335, Group336, Group1504, Group1506,
                         Group1700, Group1701, Group1702, Dcrg});
    l.chkisd = !isOneOf(k, {Fixed, Recurring, DailyCollection, CashCertificate, Compulsory,
                            Group334, Group335, Group336, Permanent, Group1504, Group1506,
                            Group1702, Dcrg})
               && !placed;
    l.int2pr = !isOneOf(k, {Fixed, Dcrg});
    // A cash certificate shows the paid interest only when addCCinttoprincipal is not 0; the same
    // test picks its caption below.
    l.opintpaid = !isOneOf(k, {Savings, Recurring, DailyCollection, Current, Group335,
                               Group1504, Group1506})
                  && !(k == CashCertificate && set.addCCinttoprincipal == 0);
    // Placed is tested first, so a placed cash certificate gets the received caption, not the paid
    // one.
    if (placed)
        l.opintCaption = "Tot int Rvd upto (dt &Amt)";
    else if (k == CashCertificate && set.addCCinttoprincipal != 0)
        l.opintCaption = "TotIntPaid upto(dt&Amt)";
    l.opintpaybl = k == Recurring && set.openingEntries;
    l.opproduct = k == DailyCollection && set.openingEntries;
    l.collector = k == DailyCollection || (k == Recurring && set.collectorForRecurring);
    l.transfer = !isOneOf(k, {Savings, Recurring, CashCertificate, Current, Group336,
                              Group1504, Dcrg});
    if (k == DailyCollection)
        l.transferCaption = "Periodicaly Transfer To";
    l.shg = (set.shgEveryKind || (k == Savings && set.shgSavings)) && !placed;
    l.openedby = set.acopenedbyref == 1 && !placed;
    l.introducer = !placed;
    l.pictures = !placed;
    // Tests for taken, whereas the introducer and pictures test for not placed. A supergroup that
    // is neither shows those two but no ledger.
    l.ledger = supergrp == kTaken;
    l.groupCaption = k != CashCertificate;
    l.renewalsButton = set.renewals;
    l.scheduleButton = set.intshedule == 1;
    return l;
}

}  // namespace vemora::deposits
