// `standfind`, "Fast Finder" of standing instructions: an optional deposit head and account;
// Ok lists the instructions of the register (new `stdinst` for kind 3, else the bills of
// source 1504) in "Cheque issue details" and hands back its choice.
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/DateControls.h"
#include "controls/SubNo.h"
#include "pickers/FinderLists.h"
#include "widgets/OurForm.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace vemora::pickers {

class StandFind : public widgets::OurForm {
    Q_OBJECT
public:
    StandFind(Session& s, const Value& kind = {}, QWidget* parent = nullptr);

    bool newRegister;
    controls::TsifCombo* cboHead;
    controls::SubNo* txtAcno;
    controls::DateControl* startDate;  // kept hidden
    QLabel* lblStart;
    QPushButton *cmdOk, *cmdClose;

    CodeFilter filter() const;
    // The pick list; "Cheque issue details" unless replaced.
    std::function<Value(const CodeFilter&, int kind)> openDetail;

public slots:
    void ok();
};

}  // namespace vemora::pickers
