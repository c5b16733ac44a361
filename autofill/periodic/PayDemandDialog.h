// `paydmdadj`, "Pay Demand Adj": the clerk chooses a demand, Show lists its members, he types
// each member's collection, and Fill replaces the voucher's lines by the collections spread
// over the members' deductions.
#pragma once

#include "periodic/PayDemand.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace vemora::periodic {

class PayDemandDialog : public widgets::OurForm {
    Q_OBJECT
public:
    PayDemandDialog(vouchers::VoucherForm& form, const Date& voucherDate,
                    QWidget* parent = nullptr);
    QComboBox* cboDemand;
    widgets::DateBox* txtDate;
    QTableWidget* grdDemand;
    QLineEdit *txtTotCollection, *txtTotDemand;
    QPushButton *cmdShow, *cmdFill, *cmdCancel;
    const std::vector<DemandRow>& rows() const { return m_rows; }

public slots:
    void show_();
    void fill();
    // The collections as typed, and the two totals worked again.
    void takeCollections();

private:
    vouchers::VoucherForm& m_form;
    std::vector<DemandRow> m_rows;
};

void paydmdadj(vouchers::VoucherForm& form, const Date& voucherDate);

}  // namespace vemora::periodic
