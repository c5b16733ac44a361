// The party block of an individual account as data: the code lists its boxes choose from,
// the settings and head features that steer it, and the field lists that the copies and the
// own-address rule work over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vemora::party {

// Code lists (`allmast` master groups).
namespace list {
constexpr int64_t Village = 205, Post = 206, Taluk = 207;
constexpr int64_t Relation = 550, Sex = 119, Salutation = 1817, Caste = 101, Group = 105;
constexpr int64_t Occupation = 1505, NomineeRelation = 129;
}  // namespace list

// Company settings.
namespace setting {
constexpr int64_t SameNamePicker = 1575, AddressCheck = 1795;
constexpr int64_t VillageCaption = 1531, PostCaption = 1532, TalukCaption = 1533;
constexpr int64_t DepositNominees = 1722, LoanNominees = 1698;
}  // namespace setting

// Head features that exempt a head's accounts from an address check.
namespace feature {
constexpr int64_t NoHouseNo = 1801, NoAddress = 1802, NoPost = 1803;
}  // namespace feature

// The sex items the relation sets.
constexpr int64_t kMale = 120, kFemale = 121;
// Supergroup of members and non-members.
constexpr int64_t kMembers = 2;

// Which master holds the block (the deposit master also enables birth date and occupation).
enum class Master { Member, Deposit, Loan };

// Fields `addrepla` copies from a stored `acmast` row and from a stored `kacmast` row.
const std::vector<std::string>& acmastCopyFields();
const std::vector<std::string>& kacmastCopyFields();

// Fields of the block that the own-address rule enables or locks on a master.
const std::vector<std::string>& linkedPartyFields(Master m);

// Fields kept in upper case on the English boxes of the block.
const std::vector<std::string>& upperCaseFields();

}  // namespace vemora::party
