// `dayrep`, the report launcher: a report code's catalogue row, a period, and "Show" (preview)
// or "Print" (through "SEND TO"); each run checks the dates, publishes the report values and
// runs the report's program. It stays open until "Close".
#pragma once

#include "controls/DateControls.h"
#include "dialogs/ReportLaunch.h"
#include "ui/ScreenRegistry.h"
#include "widgets/OurForm.h"

#include <QPushButton>

#include <functional>

namespace vemora::dialogs {

class DayRep : public widgets::OurForm {
    Q_OBJECT
public:
    // Programs and the account list ("replist") are opened through `screens`.
    DayRep(Session& s, const ui::ScreenRegistry& screens, const Value& code,
           const Value& account = {}, QWidget* parent = nullptr);

    std::string reponame;
    CatalogueRow row;

    controls::Frdt* fromDate;
    controls::Todt* toDate;
    QPushButton *cmdShow, *cmdPrint, *cmdClose;

    // The target question of "Print"; "SEND TO" unless replaced.
    std::function<int()> askTarget;
    // The voucher list of the last "VOUCHER" run (`stpoint`).
    const db::Cursor& stpoint() { return workspace().cursor("stpoint"); }

public slots:
    void showReport();
    void printReport();

private:
    void run();
    Value chooseAccount();

    const ui::ScreenRegistry& m_screens;
};

}  // namespace vemora::dialogs
