// `subledger`, the "DETAIL" screen: the ledger of one sub-account under one head, one row per
// voucher in date order with the balance brought forward and the running balance. "Find Now"
// locks the choices and shows the ledger, "Find Another" frees them again; Enter or a double
// click in the grid opens a row's voucher.
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/DateControls.h"
#include "controls/SubNo.h"
#include "ledger/LedgerGrid.h"
#include "ledger/SubLedgerRows.h"
#include "ui/ScreenRegistry.h"
#include "widgets/OurForm.h"

#include <QLineEdit>
#include <QPushButton>

namespace vemora::ledger {

inline constexpr const char* kFindNow = "Find Now";
inline constexpr const char* kFindAnother = "Find Another";

class Subledger : public widgets::OurForm {
    Q_OBJECT
public:
    // Head, account, from-date and to-date, each optional.
    Subledger(Session& s, const ui::ScreenRegistry& screens, int64_t head = 0,
              int64_t account = 0, const Date& from = {}, const Date& to = {},
              QWidget* parent = nullptr);

    int64_t paccode = 0, pacno = 0;
    bool clickflag = false;

    // Opens the current row's voucher; the next Find rebuilds the same ledger.
    void nextsql() override;
    // The button: Find Now or Find Another by its caption.
    void find();
    const SubLedger& ledger() const { return m_ledger; }

    controls::TsifCombo* cboHead;
    controls::SubNo* txtAcno;
    QLineEdit *txtName, *txtRelation, *txtAddress, *txtLf, *txtClosing;
    controls::Frdt* frdt;
    controls::Todt* todt;
    QPushButton *cmdFind, *cmdClose;
    LedgerGridModel* model;
    LedgerGridView* grid;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void headLeft();
    void fillParty();
    void clearParty();
    void findNow();
    void findAnother();
    void lockChoices(bool locked);
    QString cell(int row, int column) const;

    const ui::ScreenRegistry& m_screens;
    SubLedger m_ledger;
};

std::vector<GridColumn> subledgerColumns();

}  // namespace vemora::ledger
