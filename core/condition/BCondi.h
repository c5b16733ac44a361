// `bcondi`, the "Condition Builder": the clerk ticks criteria over an account's party fields,
// its deposit or loan terms and its balance; "Generate" makes the three conditions and hides
// the dialog, "Cancel" makes them empty. The opener keeps the dialog between uses, so the
// ticks and inputs of the last showing stay.
#pragma once

#include "condition/Criteria.h"
#include "controls/CodeBoxes.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

namespace vemora::condition {

class BCondi : public widgets::OurForm {
    Q_OBJECT
public:
    // `table`: "DEPOSIT", "LOAN", or empty for none.
    BCondi(Session& s, const std::string& table, QWidget* parent = nullptr);

    // The dialog's table; the opener may set it again before the next showing.
    std::string conditable;

    const Condition& acmastcondi() const { return m_result.acmast; }
    const Condition& deplncondi() const { return m_result.depln; }
    const Condition& balcondi() const { return m_result.bal; }

    // What the inputs hold now.
    Criteria criteria() const;

    struct CodeRow {
        QCheckBox* check;
        controls::AllMastCombo* input;
    };
    CodeRow sex, caste, group, remark, loanSource, village, post, taluk;
    CodeRow groupName, groupType, terms, purpose, openedBy;
    QCheckBox* chkBmr;
    widgets::DateBox *bmrFrom, *bmrTo;
    QCheckBox *chkAdd, *chkAdd1;
    QLineEdit *txtAdd, *txtAdd1;
    QCheckBox* chkNumber;
    QLineEdit *numFrom, *numTo;
    QCheckBox* chkBal;
    QComboBox* balOperator;  // the items of the comparison list; none chosen is "no operator"
    QLineEdit *balFrom, *balTo;
    QPushButton *cmdGenerate, *cmdCancel;

public slots:
    void generate();
    void cancel();
    // Leaving the operator box: the amounts that the chosen comparison uses.
    void operatorLeft();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Esc

private:
    CodeRow codeRow(const QString& caption, int64_t list);
    void tickable(QCheckBox* check, std::vector<QWidget*> inputs);
    void enableInputs();
    int64_t operatorItem() const;

    std::vector<std::pair<QCheckBox*, std::vector<QWidget*>>> m_ticks;
    Conditions m_result;
    Enabling m_enabling;
    controls::Choices m_operators;
    bool m_amountsUsed[2] = {false, false};
};

}  // namespace vemora::condition
