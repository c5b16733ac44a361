// The two layouts of the land particulars over an account's `vland` rows: the survey layout
// (survey number, sub-division, wet, garden and dry land, class, assessment) and the
// boundary layout (taluk, district, the four boundaries, the house), and the preview of the
// rows as they stand through the report "landrep".
#pragma once

#include "forms/Workspace.h"

#include <vector>

namespace vemora::land {

enum class LandLayout { Survey, Boundary };

struct LandColumn {
    const char* field;
    const char* caption;  // in Roman letters, made Kannada for the column header
    bool upper;           // typed in upper case
};
const std::vector<LandColumn>& landColumns(LandLayout layout);

extern const char* const kLandCaption;  // "LAND DETAILS"
extern const char* const kLandReport;   // "landrep"

// Copies every row and column of the workspace's `vland` into its cursor "Templandstp",
// sets the output target to preview and prints "landrep" over that cursor.
void previewLand(forms::Workspace& ws);

}  // namespace vemora::land
