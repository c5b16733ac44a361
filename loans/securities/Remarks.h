// `remarks` "Other Security Details and Remarks": one multi-line box, in upper case, on a memo
// field of the caller's workspace: the edited loan row's `remarks`, or the field the caller
// names as alias and field ("loan.remarks", captioned "Remarks"). It saves nothing.
#pragma once

#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QPushButton>

namespace vemora::securities {

// The alias and field a `mcntsource` names; empty: `eloan`, `remarks`.
std::pair<std::string, std::string> remarksSource(const std::string& mcntsource);

class Remarks : public widgets::OurForm {
    Q_OBJECT
public:
    // `isenable` true: read-only.
    Remarks(forms::Workspace& callers, bool isenable, const std::string& mcntsource,
            QWidget* parent = nullptr);

    widgets::EditBox* edtRemarks;
    QPushButton* cmdClose;

    void done(int r) override;

private:
    bool m_readOnly;
};

void remarks(forms::Workspace& callers, bool isenable, const std::string& mcntsource = {},
             QWidget* parent = nullptr);

}  // namespace vemora::securities
