// `depodetail` "Deposit Leaned Detail": the deposits pledged to a loan, a grid over the loan
// master's `vcloan` in its workspace (head, deposit number under it, remark, depositor), with
// the warning when another running loan already holds the deposit; and `leanedlist`, the
// loans that hold one deposit with their outstanding balances, read-only.
#pragma once

#include "lien/Lien.h"
#include "securities/SecurityGrid.h"
#include "securities/SecurityRules.h"

#include <QTableWidget>

namespace vemora::securities {

// What the loan master hands the lien dialog: the supergroup of the loan's head (0: 101), its
// sanction date (empty: today) and the loan's code (0 for a new one).
struct LienCall {
    int64_t supergrp = 0;
    Date sancdt;
    int64_t loan = 0;
};

class Liens : public SecurityGrid {
    Q_OBJECT
public:
    enum Column { ColHead, ColNumber, ColRemarks, ColName };

    // `isenable` true: read-only.
    Liens(forms::Workspace& callers, bool isenable, const LienCall& call,
          QWidget* parent = nullptr);

    const std::vector<lien::LienHead>& heads() const { return m_heads; }
    const Date& sancdt() const { return m_sancdt; }
    Picker picker;

    void headChosen(int row, int index);
    // The deposit number left in its cell; the deposit found or picked, else 0.
    int64_t numberEntered(int row, const QString& typed);

private:
    std::vector<lien::LienHead> m_heads;
    Date m_sancdt;
    int64_t m_loan;
};

void depodetail(forms::Workspace& callers, bool isenable, const LienCall& call,
                QWidget* parent = nullptr);

class LeanedList : public widgets::OurForm {
    Q_OBJECT
public:
    LeanedList(Session& s, int64_t deposit, QWidget* parent = nullptr);

    QTableWidget* grid;
    QPushButton* cmdClose;
};

}  // namespace vemora::securities
