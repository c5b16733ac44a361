// The deposit kinds (the `mastergrp` of a deposit head), the two supergroups of deposits, the
// numbered settings and code-list items the deposit master reads, and the test of a kind
// against the sets of kinds its rules name.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vemora::deposits {

namespace kind {
constexpr int64_t Savings = 51, Fixed = 52, Recurring = 53, DailyCollection = 54;
constexpr int64_t Cumulative = 55, CashCertificate = 56, Current = 57, Group58 = 58;
constexpr int64_t Dcrg = 60, Compulsory = 333, Group334 = 334, Group335 = 335;
constexpr int64_t Group336 = 336, Permanent = 1503, Group1504 = 1504, Group1506 = 1506;
constexpr int64_t Group1700 = 1700, Group1701 = 1701, Group1702 = 1702;
}  // namespace kind

constexpr int64_t kTaken = 50;    // supergroup of the deposits the society takes
constexpr int64_t kPlaced = 522;  // supergroup of the deposits it places elsewhere
constexpr int64_t kCollectors = 707;  // master group of the collectors' accounts
constexpr int64_t kDepositSource = 4;  // `acmast.source` of a deposit account

// Code-list items.
namespace item {
constexpr int64_t Year = 116, Month = 117;
constexpr int64_t OpenedByDefault = 1801, OrdinaryAccount = 1510, OperatedDefault = 111;
}  // namespace item
namespace list {
constexpr int64_t Operation = 110, RemarksClass = 410, OpenedBy = 1800, ShgType = 1509;
constexpr int64_t ShgSex = 1512, Supervisor = 1522;
}  // namespace list
constexpr int64_t kHiddenRemark = 413;  // the remarks class the deposit master does not offer

namespace setting {
constexpr int64_t TermsLock = 1511, FocusToKannada = 1512, CcRateGivesValue = 1578;
constexpr int64_t ShgForSavings = 1502, RdCompounding = 1615, ShgEveryKind = 1620;
constexpr int64_t CcInterestToPrincipal = 1630, CertificateFormat = 1632, OpenedByRef = 1633;
constexpr int64_t RenewalsButton = 1660, CollectorForRecurring = 1661, InterestSchedule = 1667;
constexpr int64_t PeriodForDaily = 1704, SlabRateFixed = 1783, SlabRateCertificate = 1784;
constexpr int64_t AddressCheck = 1795;
constexpr int64_t BalanceBeforePrint = 1641, KannadaCertificate = 1643;
constexpr int64_t MaturityValueOnCertificate = 1675, CertificateFamily = 1767;
constexpr int64_t CompoundAsSimpleRate = 1740, DiscountedMonthlyForFd = 1759;
}  // namespace setting

// Slab sets of `prdtran` for the rates: base, senior-citizen extra, staff extra.
struct SlabSets {
    int64_t base, senior, staff;
};
constexpr SlabSets kFixedSlabs{1012, 1014, 1016};
constexpr SlabSets kCertificateSlabs{1013, 1015, 1017};

inline bool isOneOf(int64_t k, std::initializer_list<int64_t> kinds)
{
    for (int64_t x : kinds)
        if (x == k)
            return true;
    return false;
}

// The kinds whose interest is paid on a schedule and whose account may carry opened-by.
inline bool termKind(int64_t k)
{
    return isOneOf(k, {kind::Fixed, kind::CashCertificate, kind::Permanent, kind::Group1702});
}

}  // namespace vemora::deposits
