// `land` and `land1`, the land particulars of an account: a grid over the caller's `vland`
// in the caller's workspace, in the survey or the boundary layout, taking new rows below the
// last one unless read-only; the survey layout previews "landrep" when read-only. It saves
// nothing: the caller's record toolbar keeps the rows that have a survey number.
#pragma once

#include "controls/GridEntry.h"
#include "controls/KannadaText.h"
#include "land/LandLayouts.h"
#include "widgets/OurForm.h"

#include <QPushButton>

namespace vemora::land {

class Land : public widgets::OurForm {
    Q_OBJECT
public:
    // `isenable` true: read-only.
    Land(forms::Workspace& callers, bool isenable, LandLayout layout,
         controls::Transliterate transliterate, QWidget* parent = nullptr);

    controls::GridEntry* grid;
    QPushButton* cmdPreview;
    QPushButton* cmdClose;
};

// The dialogs as the masters open them, modal.
void land(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);
void land1(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);

}  // namespace vemora::land
