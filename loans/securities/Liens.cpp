/*
 * Edits the deposits pledged to a loan as rows of the caller's `vcloan` buffer, and lists the
 * loans that hold a given deposit. In the grid, a chosen head is written to the row first, because
 * the deposit number is then looked up under that row's head. The list dialog shares no state with
 * the grid: it reads its rows once, while it is built.
 */
#include "securities/Liens.h"

#include "controls/Lookups.h"
#include "finders/SubList.h"
#include "party/UpperCase.h"
#include "types/Text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vemora::securities {

namespace {

// Keeps the order of `heads`, because headChosen takes the position picked in the cell as an index
// into m_heads.
controls::Choices choicesOf(const std::vector<lien::LienHead>& heads)
{
    controls::Choices c;
    for (const auto& h : heads)
        c.push_back({h.name, Value(h.code), {}});
    return c;
}

}  // namespace

Liens::Liens(forms::Workspace& callers, bool isenable, const LienCall& call, QWidget* parent)
    : SecurityGrid(callers, isenable, "vcloan", "Deposit Leaned Detail",
                   {{"cachead", "DEPO.HEAD", false, true},
                    {"cacno", "DEPO.A/C NO", false, true},
                    {"remarks", "REMARKS"},
                    {"name", "Name", true}},
                   parent),
      m_heads(lien::lienHeads(session(), call.supergrp)),
      m_sancdt(call.sancdt.isEmpty() ? Date::today() : call.sancdt), m_loan(call.loan)
{
    // Held in a member, so a caller can put another picker in place of the dialog; numberEntered
    // also copes with an empty one.
    picker = [this](int64_t head, const std::string& typed) {
        return finders::sublist(session(), head, typed, false, this);
    };
    grid->requiredcolumnindex = 1;
    grid->lastcolumnindex = {3};
    grid->setItemDelegateForColumn(
        ColHead, new ChoiceCells(
                     choicesOf(m_heads), [this](int row, int at) { headChosen(row, at); },
                     false, this));
    grid->setItemDelegateForColumn(
        ColNumber, new LookupCells([this](int row, const QString& t) { numberEntered(row, t); },
                                   this));
    grid->setItemDelegateForColumn(ColRemarks, new party::UpperCaseCells(this));
    grid->setColumnWidth(ColHead, 220);
    grid->setColumnWidth(ColNumber, 130);
    grid->setColumnWidth(ColRemarks, 220);
}

void Liens::headChosen(int row, int index)
{
    if (readOnly() || row < 0 || row >= rows().rowCount())
        return;
    // An index outside m_heads clears the head: with three heads, 0 to 2 choose one, while -1 or 3
    // stores code 0 and an empty name.
    if (index < 0 || index >= int(m_heads.size()))
        lien::chooseHead(rows(), row, {0, ""});
    else
        lien::chooseHead(rows(), row, m_heads[size_t(index)]);
    redrawRow(row);
}

int64_t Liens::numberEntered(int row, const QString& typed)
{
    if (readOnly() || row < 0 || row >= rows().rowCount())
        return 0;
    // Trimmed and put in upper case before the lookup, so "fd-12" is searched, and kept when not
    // found, as "FD-12".
    const std::string number = db::upper(trim(typed.toStdString()));
    if (number.empty()) {
        rows().set(row, "cacno", Value(""));
        rows().set(row, "acno", Value(0));
        redrawRow(row);
        return 0;
    }
    int64_t head = rows().get(row, "achead").toInt();
    int64_t deposit = controls::accountUnderHead(session(), head, number);
    // The picker opens only when the lookup failed and the row has a head, since it needs a head
    // to list under.
    if (deposit == 0 && head != 0 && picker)
        deposit = picker(head, number);
    // The number stays visible for correction, while `acno` 0 marks the row as tied to no deposit.
    if (deposit == 0) {
        rows().set(row, "cacno", Value(number));
        rows().set(row, "acno", Value(0));
    } else {
        lien::depositEntered(session(), rows(), row, deposit, m_loan, m_sancdt);
    }
    redrawRow(row);
    return deposit;
}

void depodetail(forms::Workspace& callers, bool isenable, const LienCall& call, QWidget* parent)
{
    Liens dialog(callers, isenable, call, parent);
    dialog.runModal();
}

// The table gets its row count before its items, because QTableWidget takes an item only for a
// cell that exists. With no loans it shows just the headings.
LeanedList::LeanedList(Session& s, int64_t deposit, QWidget* parent)
    : OurForm(s, parent), grid(new QTableWidget(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setModal(true);
    setWindowTitle("Deposit Leaned Detail");
    const auto loans = lien::leanedLoans(s, deposit);
    grid->setObjectName("grid");
    grid->setColumnCount(4);
    grid->setHorizontalHeaderLabels({"Loan Head", "Loanno", "Loan Bal", "Rmarks"});
    grid->setRowCount(int(loans.size()));
    for (int r = 0; r < int(loans.size()); ++r) {
        const auto& l = loans[size_t(r)];
        auto* bal = new QTableWidgetItem(QString::fromStdString(l.outstanding.toIndian(2)));
        bal->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(l.head)));
        grid->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(l.number)));
        grid->setItem(r, 2, bal);
        grid->setItem(r, 3, new QTableWidgetItem(QString::fromStdString(l.remark)));
    }
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without focus on the table, the keyboard stays with Close, which is also the default button.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->resizeColumnsToContents();
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);
    resize(640, 300);
}

}  // namespace vemora::securities
