/*
 * Holds the message and caption texts of the member screen and gathers its numbered settings into
 * one MemberSettings value. The screen reads that value when it is built, so a setting changed
 * later shows only when the screen is opened again.
 */
#include "member/MemberSettings.h"

#include "party/AddressRules.h"
#include "party/PartyFields.h"
#include "settings/Settings.h"

namespace vemora::member {

// A const at namespace scope is local to its source file unless declared extern first, so the
// header with the extern declarations must stay included above.
const char* const kMessageTitle = "message..";
const char* const kBlankHead = "Error !Blank A/C Head !";
const char* const kBlankName = "Error !Blank name !";
const char* const kBlankBmrDate = "Error !Blank Bmr Dt !";
const char* const kBlankSex = "Error !Sex Should not be Blanck...!";
const char* const kBlankCaste = "Error !Cast should not be Blanck...!";
const char* const kBlankGroup = "Error !Group Should not be Blanck...!";
const char* const kNegativeShares = "The opening shares cannot be less than 0.";
const char* const kSelectHead = " Please select one of the Member head / Nonmeber  ";
const char* const kInvalidDate = "INVALID DATE";
const char* const kMembersCaption = "Members Master Information ";
const char* const kNonMembersCaption = "Non Members Master Information ";

MemberSettings MemberSettings::read(Session& s)
{
    MemberSettings m;
    m.focustoop = settingOn(s, setting::OpeningFigures);
    m.focustokan = settingOn(s, setting::FocusToKannada);
    m.ocupaddShown = settingOn(s, setting::OccupationAddress);
    // landDetails compares this number with 1 to choose between the two land layouts.
    m.landformat = settingOn(s, setting::LandBoundary) ? 1 : 0;
    m.payShown = settingOn(s, setting::PayDemand);
    // This setting is read as a number: any value other than zero, such as 2, turns it on.
    m.memberSheet = !settingNumber(s, setting::MemberSheet).isZero();
    m.villageCaption = party::placeCaption(s, party::setting::VillageCaption, "Village");
    m.postCaption = party::placeCaption(s, party::setting::PostCaption, "Panchayath");
    m.talukCaption = party::placeCaption(s, party::setting::TalukCaption, "Taluk");
    return m;
}

std::string numberCaption(bool ismember)
{
    return ismember ? "MNO :" : "SLNo";
}

std::string windowCaption(bool ismember)
{
    return ismember ? kMembersCaption : kNonMembersCaption;
}

}  // namespace vemora::member
