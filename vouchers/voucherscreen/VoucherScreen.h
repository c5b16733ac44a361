// The screen of the voucher form class: the header boxes (kind, bill type, number, date,
// branch, Hold Down), the line grid with its running totals and difference, the English and
// Kannada narration, the template button and the record toolbar (PgUp, PgDn, Ctrl+Home and
// Ctrl+End move through the vouchers while none is edited). The voucher screens derive from
// it and add their buttons to `actionRow`.
#pragma once

#include "controls/CodeCombo.h"
#include "controls/DateControls.h"
#include "controls/KannadaPair.h"
#include "voucher/VoucherForm.h"
#include "voucherscreen/LinesGrid.h"
#include "widgets/TxtBtns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

class QShortcut;

namespace vemora::vouchers {

class VoucherScreen : public widgets::OurForm {
    Q_OBJECT
public:
    // `children`: the screen's own child tables and views, saved with the voucher.
    VoucherScreen(Session& s, VoucherHandoffs handoffs, controls::Transliterate transliterate,
                  std::vector<forms::ChildSpec> children = {}, QWidget* parent = nullptr);
    ~VoucherScreen() override;

    VoucherForm& form() { return m_form; }
    forms::RecordToolbar& bar() { return Txtbtns1->bar(); }
    LinesModel& linesModel() { return *m_lines; }
    // The template list picker (the code list of templates); 0 when cancelled.
    std::function<int64_t()> chooseTemplate;

    // Header.
    QComboBox* Allmastcombo1;  // kind
    QComboBox* Allmastcombo2;  // bill type
    QLabel* lblBillType;
    QLineEdit* SLNO1;          // number: empty takes the series' next
    controls::DateControl* Datecontrol1;
    controls::CodeCombo* Branch;
    QLabel* LOCA;
    QLineEdit* txtNoid;        // the number series, shown
    QCheckBox* chkhold;
    // Lines and totals.
    LinesGrid* grdVvoucher;
    QLineEdit *_textbox1, *_textbox2, *txtDifference;
    // Narration.
    widgets::EditBox* Jeditbox1;
    controls::KannadaPair* kannada;
    QPushButton* cmdTemplate;
    QPushButton* cmdClone;
    QHBoxLayout* actionRow;
    widgets::TxtBtns* Txtbtns1;

    // Everything shown again from the buffers and the toolbar's mode.
    virtual void screenRefresh();
    void showTotals();
    // A field of a refusal: "dt", "billtype", "vvoucher:ROW:FIELD".
    void focusField(const std::string& field) override;

    // Toolbar hooks, handed to the form.
    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    void updateit(db::Connection& conn) override;
    void saveFailed() override;
    bool mayDelete() override { return true; }
    void indelete(db::Connection& conn) override;
    void navrefreshed() override;

public slots:
    virtual void clickAdd();
    virtual void clickEdit();
    void clickDelete();
    void clickTemplate();
    void clickClone();

protected:
    void showEvent(QShowEvent* e) override;
    // Further writes of a screen inside the save's transaction.
    virtual void screenWrites(db::Connection& conn) { (void)conn; }

private:
    void buildHeader(QWidget* parent, QGridLayout* grid);
    void fillKinds();
    void fillBillTypes();
    void writeBoxes();

    VoucherForm m_form;
    std::unique_ptr<LinesModel> m_lines;
    bool m_refreshing = false;
    std::vector<QShortcut*> m_moves;  // PgUp, PgDn, Ctrl+Home, Ctrl+End
};

}  // namespace vemora::vouchers
