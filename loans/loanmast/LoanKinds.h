// The loan kinds (the `mastergrp` of a loan head), the two supergroups the loan master serves,
// the numbered settings, head features and code-list items it reads, and the test of a kind.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vemora::loans {

namespace kind {
constexpr int64_t Mkcc = 319, Jewel = 320, Surety = 324, Ccl = 326, ChequeDiscount = 347;
// Self-help-group loans: the master groups whose node lies directly under this group.
constexpr int64_t ShgGroup = 1522, ShgOwn = 1521;
}  // namespace kind

constexpr int64_t kLoansGiven = 101;   // supergroup of the loans the society gives
constexpr int64_t kBorrowings = 515;   // supergroup of what it borrows
constexpr int64_t kLoanSource = 3;     // `billmast.source` of the loan master's header
constexpr int64_t kLoanInterestHead = 606;

namespace item {
constexpr int64_t Simple = 1502, Compound = 1503, Flat = 1600;
constexpr int64_t NotAGroup = 1510, SelfHelpGroup = 1511, OtherGroup = 1713;
constexpr int64_t LongTerm = 1520, LongerTerm = 1521;
constexpr int64_t OwnFund = 1;
}  // namespace item

namespace list {
constexpr int64_t FundSource = 10, Terms = 400, RemarksClass = 410, Category = 499;
constexpr int64_t InterestType = 1501, Purpose = 1508, ShgType = 1509, GroupSex = 1512;
}  // namespace list

namespace setting {
constexpr int64_t FocusToOtherAccount = 1501, ShgBoxes = 1502, LongTerms = 1507;
constexpr int64_t TermsLock = 1511, FocusToKannada = 1512, GoldInKannada = 1514;
constexpr int64_t MkccDueDate = 1637, CclDueDate = 1638, LimitSchedule = 1652;
constexpr int64_t LandFormat = 1680, DepositOrCertificate = 1709, StandingRegister = 1715;
constexpr int64_t CasteWanted = 1725, PurposeWanted = 1726, StandingButton = 1735;
constexpr int64_t BoatDetails = 1749, SanctionBeforeIssue = 1750, CropDetails = 1786;
}  // namespace setting

// Head features (`popmast`) that say which security details an account of the head needs.
namespace feature {
constexpr int64_t Gold = 1653, Sureties = 1655, JointMembers = 1657, Certificates = 1659;
constexpr int64_t Liens = 1661, OtherSecurity = 1663, Nominees = 1665, Land = 1667;
}  // namespace feature

// What a feature asks of a detail.
enum class Need { None = 0, Compulsory = 1, Ask = 2, Hidden = 3 };

inline bool isOneOf(int64_t k, std::initializer_list<int64_t> kinds)
{
    for (int64_t x : kinds)
        if (x == k)
            return true;
    return false;
}

// MKCC and CCL loans: their repayment button may open a credit-limit schedule.
inline bool limitKind(int64_t k) { return isOneOf(k, {kind::Mkcc, kind::Ccl}); }

}  // namespace vemora::loans
