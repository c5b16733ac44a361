/*
 * Checks which boxes of the deposit terms are shown for a kind of deposit, and how settings change
 * that. termsLayout is given a kind, a side (kTaken or kPlaced) and a DepositSettings, and returns
 * flags and captions, so the first two tests need no database. The last test covers the other half
 * of the path, where DepositSettings::read builds those settings from stored rows and from the
 * head's own deposit row.
 */
#include "DepositFixture.h"

#include "deposits/DepositKinds.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

TEST(Layout, EachKindShowsItsTermsBoxes)
{
    // Default settings, so the table shows what the kind alone decides; the next test varies the
    // settings.
    DepositSettings none;
    struct Case {
        int64_t kind;
        bool rate, intdt, mntpay, period, matval, pfd, chkisd, int2pr, opintpaid, transfer,
            collector;
    };
    // The columns follow the order of the fields in Case, and the initialisers are positional: a
    // flag added in the middle of the struct shifts the meaning of the values after it in each
    // row. For example, 53 shows rate, mntpay, period, matval and int2pr, and hides the rest.
    const Case cases[] = {
        // kind  rate   intdt  mntpay period matval pfd    chkisd int2pr opint  transf collect
        {51, false, false, false, false, false, false, true, true, false, false, false},
        {52, true, true, false, true, false, true, false, false, true, true, false},
        {53, true, false, true, true, true, false, false, true, false, false, false},
        {54, true, false, false, false, false, false, false, true, false, true, true},
        {55, true, true, true, true, true, true, true, true, true, true, false},
        {56, true, true, false, true, true, false, false, true, false, false, false},
        {57, false, false, false, false, false, false, true, true, false, false, false},
        {60, true, true, true, false, false, false, false, false, true, false, false},
        {333, false, false, false, false, false, false, false, true, true, true, false},
        {1503, true, true, false, true, false, true, false, true, true, true, false},
        {1702, true, true, false, true, true, false, false, true, true, true, false},
    };
    for (const auto& c : cases) {
        TermsLayout l = termsLayout(c.kind, kTaken, none);
        EXPECT_EQ(l.rate, c.rate) << c.kind;
        EXPECT_EQ(l.intdt, c.intdt) << c.kind;
        EXPECT_EQ(l.mntpay, c.mntpay) << c.kind;
        EXPECT_EQ(l.period, c.period) << c.kind;
        EXPECT_EQ(l.matval, c.matval) << c.kind;
        EXPECT_EQ(l.pfd, c.pfd) << c.kind;
        EXPECT_EQ(l.chkisd, c.chkisd) << c.kind;
        EXPECT_EQ(l.int2pr, c.int2pr) << c.kind;
        EXPECT_EQ(l.opintpaid, c.opintpaid) << c.kind;
        EXPECT_EQ(l.transfer, c.transfer) << c.kind;
        EXPECT_EQ(l.collector, c.collector) << c.kind;
        // Two flags have no column: opcr is on for each kind listed, and penal is on for 55 alone.
        EXPECT_TRUE(l.opcr) << c.kind;
        EXPECT_EQ(l.penal, c.kind == 55) << c.kind;
    }
}

TEST(Layout, SettingsAndTheHeadChangeTheTermsBoxes)
{
    DepositSettings set;
    set.intdisable = true;
    EXPECT_FALSE(termsLayout(52, kTaken, set).rate);  // hidden even for fixed deposits
    // Settings are reset before each group so that a flag from the group above cannot decide the
    // next result.
    set = {};
    set.slabFixed = true;
    EXPECT_TRUE(termsLayout(52, kTaken, set).rate);
    // slabFixed keeps the rate box of kind 52 visible but disabled; kind 56 stays editable under
    // the same setting. Shown and enabled are therefore separate flags.
    EXPECT_FALSE(termsLayout(52, kTaken, set).rateEnabled);
    EXPECT_TRUE(termsLayout(56, kTaken, set).rateEnabled);
    set = {};
    set.periodForDaily = true;
    EXPECT_TRUE(termsLayout(54, kTaken, set).period);
    // Kind 54 gains the period boxes without their heading, and its transfer caption changes too.
    EXPECT_FALSE(termsLayout(54, kTaken, set).periodHeading);
    EXPECT_EQ(termsLayout(54, kTaken, set).transferCaption, "Periodicaly Transfer To");
    set = {};
    set.collectorForRecurring = true;
    set.openingEntries = true;
    EXPECT_TRUE(termsLayout(53, kTaken, set).collector);
    EXPECT_TRUE(termsLayout(53, kTaken, set).opintpaybl);
    EXPECT_TRUE(termsLayout(54, kTaken, set).opproduct);
    // opproduct depends on the kind as well as on openingEntries: 54 has it and 52 does not.
    EXPECT_FALSE(termsLayout(52, kTaken, set).opproduct);
    set = {};
    set.addCCinttoprincipal = 1;
    EXPECT_TRUE(termsLayout(56, kTaken, set).opintpaid);
    EXPECT_EQ(termsLayout(56, kTaken, set).opintCaption, "TotIntPaid upto(dt&Amt)");
    // For certificates the interest-to-principal setting brings in the interest paid box, which
    // the first test finds hidden by default, gives it its own caption and takes the group caption
    // away.
    EXPECT_FALSE(termsLayout(56, kTaken, set).groupCaption);
    set = {};
    set.shgSavings = true;
    EXPECT_TRUE(termsLayout(51, kTaken, set).shg);
    EXPECT_FALSE(termsLayout(52, kTaken, set).shg);
    set.shgEveryKind = true;
    EXPECT_TRUE(termsLayout(52, kTaken, set).shg);
    set.acopenedbyref = 1;
    EXPECT_TRUE(termsLayout(52, kTaken, set).openedby);
    // The settings still carry shgSavings, shgEveryKind and acopenedbyref, which have just shown
    // boxes for a deposit taken. The placed side has to override them, which an empty
    // DepositSettings would not prove.
    TermsLayout placed = termsLayout(52, kPlaced, set);
    for (bool shown : {placed.shg, placed.openedby, placed.introducer, placed.pictures,
                       placed.ledger, placed.chkisd})
        EXPECT_FALSE(shown);
    EXPECT_EQ(placed.opintCaption, "Tot int Rvd upto (dt &Amt)");
}

TEST(Layout, TheSettingsReadAtStartUp)
{
    DepositFixture f;
    f.noSetting(setting::TermsLock);
    f.noSetting(setting::CcInterestToPrincipal);
    // Settings are read afresh on each call, so a row changed between two calls shows in the
    // second.
    auto read = [&](int64_t kind) { return DepositSettings::read(f.s, headOf(kind), kind); };
    EXPECT_FALSE(read(52).opdisable);  // a missing row leaves the lock off
    EXPECT_EQ(read(52).RDINTCOMPPRD, 1);
    f.setting(setting::TermsLock, "0");
    EXPECT_TRUE(read(52).opdisable);  // a row holding 0 sets it
    f.setting(setting::TermsLock, "1");
    EXPECT_FALSE(read(52).opdisable);
    EXPECT_TRUE(read(52).openingEntries);
    f.setting(setting::RdCompounding, "3");
    EXPECT_EQ(read(53).RDINTCOMPPRD, 3);
    f.setting(setting::CcInterestToPrincipal, "1");
    EXPECT_EQ(read(56).addCCinttoprincipal, 1);
    f.setting(setting::InterestSchedule, "1");
    f.setting(setting::OpenedByRef, "1");
    f.setting(setting::CcRateGivesValue, "1");
    // These four kinds take the schedule and opened-by settings. Savings, kind 51, reads
    // intshedule as 0 although the stored row still holds 1.
    for (int64_t k : {52, 56, 1503, 1702}) {
        EXPECT_EQ(read(k).intshedule, 1) << k;
        EXPECT_EQ(read(k).acopenedbyref, 1) << k;
    }
    EXPECT_EQ(read(51).intshedule, 0);
    EXPECT_EQ(read(56).ccmatvalasperintrate, 1);
    // The same stored row gives 1 for the certificate and 0 for the fixed deposit, since the kind
    // filters it.
    EXPECT_EQ(read(52).ccmatvalasperintrate, 0);
    // intdisable comes from the deposit row of the head itself, not from a setting, so it is
    // changed with an update on the head's accode.
    f.s.year().execute("UPDATE deposit SET intdisable = 1 WHERE accode = ?", {headOf(52)});
    EXPECT_TRUE(read(52).intdisable);
}
