// `drenewal`, " Deposit Renewal Details": the renewals of a deposit in one grid over the
// caller's `vdrenewal`, each row's maturity date worked out as the clerk moves, a button for
// the current row's interest payment schedule, and Close with its tests. It saves nothing.
#pragma once

#include "controls/GridEntry.h"
#include "deposits/Renewals.h"
#include "widgets/OurForm.h"

#include <QLabel>
#include <QPushButton>

namespace vemora::deposits {

class Drenewal : public widgets::OurForm {
    Q_OBJECT
public:
    Drenewal(forms::Workspace& callers, bool readOnly, int64_t kind, QWidget* parent = nullptr);

    QLabel* lblCaption;
    controls::GridEntry* grid;
    QPushButton *cmdSchedule, *cmdClose;

    Renewals& renewals() { return m_rn; }
    // The schedule of the current row (the schedule dialog over the same workspace).
    void schedule();
    // Close: the dialog closes only when Close's tests pass.
    void closeIfValid();

public slots:
    void reject() override;

private:
    void moved(const QModelIndex& current, const QModelIndex& previous);

    Renewals m_rn;
};

// Runs the dialog modally (the registry's "drenewal": read-only flag, kind).
void drenewal(forms::Workspace& callers, QWidget* parent, const std::vector<Value>& args);

}  // namespace vemora::deposits
