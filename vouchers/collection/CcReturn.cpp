/*
 * Puts a date and a reason input on top of a ReturnEntry and leaves the record work to that entry.
 * Both inputs are bound straight to the entry's record, so the widgets, the toolbar and the entry
 * share one set of data. The constructor wires controls and callbacks first, then loads the record
 * with Init and refreshes the toolbar to match it. Focus requests travel back by field name
 * through focusField.
 */
#include "collection/CcReturn.h"

#include "pickers/ChkFind.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vemora::vouchers {

CcReturn::CcReturn(Session& s, int64_t returnid, const ActionIds& ids, QWidget* parent)
    : OurForm(s, parent), m_entry(workspace(), ids)
{
    setObjectName("ccreturn");
    setWindowTitle("CC Return");
    txtDT = new widgets::DateBox(this);
    txtDT->setObjectName("txtDT");
    txtDT->bind(&m_entry.eccreturn(), "dt");
    txtDT->setMaximumWidth(120);
    txtReturnReason = new widgets::TextBox(this);
    txtReturnReason->setObjectName("txtReturnReason");
    txtReturnReason->bind(&m_entry.eccreturn(), "reason");
    txtReturnReason->setMaxLength(255);
    txtReturnReason->setMinimumWidth(420);
    addBound(txtDT);
    addBound(txtReturnReason);

    auto* box = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(widgets::label("Da\\<te", txtDT, this), 0, 0);
    grid->addWidget(txtDT, 0, 1, Qt::AlignLeft);
    grid->addWidget(widgets::label("Reaso\\<n", txtReturnReason, this), 1, 0);
    grid->addWidget(txtReturnReason, 1, 1);
    box->addLayout(grid);
    Txtbtns1 = new widgets::TxtBtns(*this, m_entry.config, this);
    Txtbtns1->setObjectName("Txtbtns1");
    Txtbtns1->setfocusnumberorname = "dt";
    Txtbtns1->cmdAdd->setAutoDefault(true);  // Enter on Add/Save presses it
    m_entry.attach(Txtbtns1->bar());
    m_entry.onFocus = [this](const std::string& f) { focusField(f); };
    // Find: the general number finder, opened with its own defaults
    Txtbtns1->finder = [this] {
        pickers::ChkFind find(session(), {}, {}, {}, false, this);
        return find.runModal();
    };
    // The toolbar's own delete slot is taken off first; left connected, one click would run both
    // it and the entry's clickDelete.
    disconnect(Txtbtns1->cmdDelete, &QPushButton::clicked, Txtbtns1,
               &widgets::TxtBtns::remove);
    connect(Txtbtns1->cmdDelete, &QPushButton::clicked, this, [this] {
        m_entry.clickDelete();
        Txtbtns1->Refresh();
    });
    box->addWidget(Txtbtns1);
    setTabOrder(txtDT, txtReturnReason);
    setTabOrder(txtReturnReason, Txtbtns1->cmdAdd);

    // Init follows attach and onFocus, so the toolbar and the focus callback are already in place
    // when the record is loaded.
    m_entry.Init(returnid);
    Txtbtns1->Refresh();
    Txtbtns1->cmdAdd->setFocus();
}

void CcReturn::focusField(const std::string& field)
{
    if (field == "dt")
        txtDT->setFocus();
    else if (field == "reason")
        txtReturnReason->setFocus();
    else
        OurForm::focusField(field);
}

}  // namespace vemora::vouchers
