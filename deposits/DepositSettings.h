// What the deposit master fixes when it opens for a head: the screen properties read from the
// settings and from the head's own terms row, and the layout of the terms controls that the
// kind, the supergroup and those settings give.
#pragma once

#include "session/Session.h"

#include <string>

namespace vemora::deposits {

struct DepositSettings {
    bool focustokan = false;            // 1512 = 1
    int64_t addCCinttoprincipal = 0;    // 1630 when its row holds a value other than 0
    int64_t fdcertificateformat = 0;    // 1632
    int64_t RDINTCOMPPRD = 1;           // 1615 when above 0
    bool renewals = false;              // 1660 = 1: the Renewals button
    int intshedule = 0;                 // term kinds with 1667 = 1
    int acopenedbyref = 0;              // term kinds with 1633 = 1
    bool opdisable = false;             // 1511 present and not 1: the terms lock
    bool openingEntries = false;        // 1511 = 1
    int ccmatvalasperintrate = 0;       // kind 56 with 1578 = 1
    bool periodForDaily = false;        // 1704 = 1
    bool slabFixed = false;             // 1783 = 1
    bool slabCertificate = false;       // 1784 = 1
    bool shgEveryKind = false;          // 1620 = 1
    bool shgSavings = false;            // 1502 = 1
    bool collectorForRecurring = false; // 1661 = 1
    bool intdisable = false;            // the head's own terms row: the rate box hidden

    static DepositSettings read(Session& s, int64_t head, int64_t kind);
};

// Which terms controls the screen shows (and enables) for a kind; captions that change.
struct TermsLayout {
    bool rate = true, rateEnabled = true, penal = true, intdt = true, mntpay = true;
    bool period = true, periodHeading = true, matval = true, pfd = true, chkisd = true;
    bool int2pr = true, opintpaid = true, opcr = true, opintpaybl = false, opproduct = false;
    bool collector = false, transfer = true, shg = false, openedby = false;
    bool introducer = true;  // the introducer boxes and the six ticks beside them
    bool pictures = true, ledger = true, groupCaption = true;
    bool renewalsButton = false, scheduleButton = false;
    std::string opintCaption = "Tot int paid upto dt";
    std::string transferCaption = "   Periodically Tansfer Interest to :";
};

TermsLayout termsLayout(int64_t kind, int64_t supergrp, const DepositSettings& set);

}  // namespace vemora::deposits
