// `dtfromto`: the modal date question of the report screens. It asks an as-on date, a period
// or a single date, and on Ok hands the dates to the calling screen (`fdt`, `tdt`) and to the
// report period `mfdt`/`mtdt`. Result 1 when confirmed, 2 when cancelled.
#pragma once

#include "controls/DateControls.h"
#include "dialogs/DateChecks.h"
#include "widgets/OurForm.h"

#include <QLabel>
#include <QPushButton>

namespace vemora::dialogs {

class DtFromTo : public widgets::OurForm {
    Q_OBJECT
public:
    // `mode` 1 as-on (also empty), 2 period, 3 single date; `form` the calling screen or
    // null; `kind` "PANDL" or "TRADING" for reports that start at the year's first day.
    DtFromTo(Session& s, const Value& mode, widgets::OurForm* form = nullptr,
             const std::string& kind = {}, QWidget* parent = nullptr);

    DateMode trialcode;
    widgets::OurForm* oform;

    QLabel *lblHeading, *lblFrom, *lblTo;
    controls::Frdt* fromDate;
    controls::Todt* toDate;
    QPushButton *cmdOk, *cmdCancel;

public slots:
    void ok();
    void cancel();

protected:
    void reject() override;  // Esc

private:
    void finish();
};

// Opens the question modally and returns its result (1 confirmed, 2 cancelled).
int dtfromto(Session& s, const Value& mode, widgets::OurForm* form = nullptr,
             const std::string& kind = {}, QWidget* parent = nullptr);

}  // namespace vemora::dialogs
