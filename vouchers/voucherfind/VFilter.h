// `vfilter`, "Fast Finder", and `vclone`, "Voucher Cloning": a voucher found by kind, bill
// type, number, dates and (the finder only) amount. The number typed exactly, in the bill
// type's series and within the dates, is returned at once; otherwise the browse list of the
// vouchers that fit is opened. The finder's bill-type mode returns a bill type instead.
#pragma once

#include "controls/DateControls.h"
#include "voucherfind/VoucherSearch.h"
#include "widgets/OurForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace vemora::vouchers {

class VFilter : public widgets::OurForm {
    Q_OBJECT
public:
    enum class Mode { Finder, BillType, Clone };
    // `kinds`: the kinds offered (empty: the twelve); `preselect` the kind shown (0: none).
    VFilter(Session& s, Mode mode, std::vector<Choice> kinds, int64_t preselect,
            QWidget* parent = nullptr);

    Mode mode;
    QComboBox* cmbKind;
    QComboBox* cmbBillType;
    QLineEdit* txtNo;
    controls::DateControl* fromDate;
    controls::DateControl* toDate;
    QLineEdit* txtAmount;
    QCheckBox* chkRange;
    QPushButton* cmdOk;
    QPushButton* cmdClose;

    // The browse list the finder opens (filform by default); tests put their own.
    std::function<int64_t(const VoucherFilter&)> browse;

    FinderEntry entry() const;
    // The bill-type list for the kind shown, its first preselected.
    void rebuildBillTypes();

public slots:
    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::vector<BillTypeChoice> m_billTypes;
};

// The three pickers, modal; 0 when closed without a choice. A list of kinds replaces the
// finder's twelve, with none preselected.
int64_t vfilter(Session& s, int64_t kind = 1, QWidget* parent = nullptr);
int64_t vfilterOf(Session& s, std::vector<Choice> kinds, QWidget* parent = nullptr);
int64_t vfilterBillType(Session& s, int64_t kind = 1, QWidget* parent = nullptr);
int64_t vclone(Session& s, int64_t kind = 1, QWidget* parent = nullptr);

}  // namespace vemora::vouchers
