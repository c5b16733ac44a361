// The codes, settings and messages of the member master, and the settings it reads when it
// opens, as one value the screen keeps.
#pragma once

#include "session/Session.h"

namespace vemora::member {

constexpr int64_t kNonMemberKind = 1501;  // master group of the non-member heads
constexpr int64_t kClassAKind = 3, kClassCKind = 4;
constexpr int64_t kClassAHead = 8;
constexpr int64_t kHeadOffice = 25, kHiddenBranch = 55, kBranches = 150;
constexpr int64_t kRemarkList = 410, kNormalRemark = 413;

namespace setting {
constexpr int64_t BmrDateMayBeBlank = 1508, OpeningFigures = 1511, FocusToKannada = 1512;
constexpr int64_t OccupationAddress = 1662, LandBoundary = 1680, PayDemand = 1766;
constexpr int64_t MemberSheet = 1773;
}  // namespace setting

extern const char* const kMessageTitle;       // "message.."
extern const char* const kBlankHead;
extern const char* const kBlankName;
extern const char* const kBlankBmrDate;
extern const char* const kBlankSex;
extern const char* const kBlankCaste;
extern const char* const kBlankGroup;
extern const char* const kNegativeShares;
extern const char* const kSelectHead;
extern const char* const kInvalidDate;
extern const char* const kMembersCaption;
extern const char* const kNonMembersCaption;

struct MemberSettings {
    bool focustoop = false;      // 1511: opening figures enabled and in the focus chain
    bool focustokan = false;     // 1512: the chain ends on the "Kannada" button
    bool ocupaddShown = false;   // 1662
    int landformat = 0;          // 1680: 1 opens the boundary layout
    bool payShown = false;       // 1766
    bool memberSheet = false;    // 1773
    std::string villageCaption, postCaption, talukCaption;  // 1531-1533 applied
    static MemberSettings read(Session& s);
};

// The number caption and the window caption for a member or non-member head.
std::string numberCaption(bool ismember);
std::string windowCaption(bool ismember);

}  // namespace vemora::member
