// `opfind`, "Opening Balance Fastfiinder": the opening-balance bill of an account under the
// given head; Ok hands back its `lp`, Close 0.
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/SubNo.h"
#include "widgets/OurForm.h"

#include <QPushButton>

namespace vemora::pickers {

class OpFind : public widgets::OurForm {
    Q_OBJECT
public:
    OpFind(Session& s, int64_t head, QWidget* parent = nullptr);

    controls::TsifCombo* cboHead;
    controls::SubNo* txtAcno;
    QPushButton *cmdOk, *cmdClose;

public slots:
    void ok();
};

extern const char* const kNoOpeningBill;

}  // namespace vemora::pickers
