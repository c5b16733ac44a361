// `repay1`, "Dispersment Detail": the read-only list of a loan account's disbursements (date and
// amount) with their total as a whole number.
#pragma once

#include "ui/CursorModel.h"
#include "widgets/OurForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace vemora::schedules {

class Repay1 : public widgets::OurForm {
    Q_OBJECT
public:
    Repay1(Session& s, int64_t account, QWidget* parent = nullptr);

    QTableView* grid;
    QLabel* lblTotal;
    QPushButton* cmdClose;

private:
    ui::CursorModel* m_model;
};

void repay1(Session& s, int64_t account, QWidget* parent = nullptr);

}  // namespace vemora::schedules
