// `drcr`: the side of a line ("BY" or "TO") with its amount.
#pragma once

#include "controls/CodeBoxes.h"
#include "widgets/ThinControls.h"

namespace vemora::controls {

class DrCr : public QWidget {
    Q_OBJECT
public:
    explicit DrCr(Session& s, QWidget* parent = nullptr);
    ByTo* DrCR;
    widgets::TextBox* ENTRYAMT;
};

}  // namespace vemora::controls
