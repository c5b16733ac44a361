/*
 * Builds the bill type form over a TermRecord: the kind and the name are bound to the bill type's
 * buffer, and the grid works on the buffer of its terms. The toolbar moves through the bill types
 * and starts adds, edits and saves; refreshScreen then sets what may be changed in the current
 * mode. A save runs the record's checks, and a new bill type is marked through addStarted.
 */
#include "reference/Skterm.h"

#include "controls/ChoiceCells.h"
#include "widgets/RecordScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vemora::items::reference {

Skterm::Skterm(Session& s, QWidget* parent) : OurForm(s, parent), m_rec(workspace())
{
    setWindowTitle("Bill Types and Terms");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    layout->addLayout(form);
    auto& b = m_rec.billType();
    cboKind = new controls::CodeCombo(s, this);
    cboKind->setObjectName("mastergrp");
    // The kinds come from a fixed list, so the session is not used.
    cboKind->rowsource = [](Session&) { return TermRecord::billKinds(); };
    cboKind->llimittolist = true;
    cboKind->Init();
    cboKind->bind(&b, "mastergrp");
    addBound(cboKind);
    txtName = new widgets::TextBox(this);
    txtName->setObjectName("name");
    txtName->bind(&b, "name");
    addBound(txtName);
    form->addWidget(widgets::label("\\<Kind of Bill", cboKind, this), 0, 0);
    form->addWidget(cboKind, 0, 1);
    form->addWidget(widgets::label("Bill Type \\<Name", txtName, this), 1, 0);
    form->addWidget(txtName, 1, 1);
    form->setColumnStretch(1, 1);
    grid = new controls::GridEntry(this);
    grid->setObjectName("terms");
    grid->setColumns({{"accode", "Term"},
                      {"percent", "Percent"},
                      {"amt", "Amount"},
                      {"less", "Less"},
                      {"typeofterm", "On (I/S)"},
                      {"addlessitem", "To Items"}});
    grid->setRecordSource(&m_rec.terms());
    grid->allowAdding = true;
    grid->requiredcolumnindex = 1;
    // Read once when the screen is built. The delegate and the callback get copies of the same
    // list, so the position chosen in the cell points to the same head in both.
    controls::Choices heads = TermRecord::termHeads(s);
    grid->setItemDelegateForColumn(
        0, new controls::ChoiceCells(
               heads,
               [this, heads](int row, int at) {
                   if (at >= 0 && row < m_rec.terms().rowCount())
                       m_rec.setHead(row, heads[size_t(at)].code.toInt());
               },
               true, this));
    layout->addWidget(grid, 1);

    m_btns = new widgets::TxtBtns(*this, TermRecord::toolbarConfig(), this);
    m_btns->setfocusnumberorname = "mastergrp";
    m_btns->cmdDelete->hide();  // a bill type stays with the bills made under it
    layout->addWidget(m_btns);
    widgets::refreshAfterButtons(*m_btns, this, [this] { refreshScreen(); });
    widgets::openAt(*m_btns, forms::Direction::First);
    refreshScreen();
    resize(820, 480);
}

void Skterm::refreshScreen()
{
    // Tied to add mode, unlike the grid, which opens for an edit as well: the kind is picked when
    // the bill type is made.
    cboKind->setEditable(bar().addmode());
    grid->setReadOnly(!bar().editmode());
    grid->model().reload();
    grid->refresh();
}

void Skterm::navrefreshed() { refreshScreen(); }

void Skterm::addorsave(const std::string& phase)
{
    // The last callback marks a new record with its type, for which the form has no control.
    // Without the mark, the toolbar's list of bill types, which asks for type 2, would pass the
    // new one over.
    widgets::addorsave(
        *this, phase, [this](std::string& focus) { return m_rec.checkBeforeSave(focus); },
        [this] { m_rec.addStarted(); });
}

}  // namespace vemora::items::reference
