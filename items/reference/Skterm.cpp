#include "reference/Skterm.h"

#include "controls/ChoiceCells.h"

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
    for (QPushButton* b : {m_btns->cmdAdd, m_btns->cmdEdit, m_btns->cmdFirst,
                           m_btns->cmdPrevious, m_btns->cmdNext, m_btns->cmdLast})
        connect(b, &QPushButton::clicked, this, [this] { refreshScreen(); });
    m_btns->Init();
    bar().navigate(forms::Direction::First);
    m_btns->Refresh();
    refreshScreen();
    resize(820, 480);
}

void Skterm::refreshScreen()
{
    cboKind->setEditable(bar().addmode());
    grid->setReadOnly(!bar().editmode());
    grid->model().reload();
    grid->refresh();
}

void Skterm::navrefreshed() { refreshScreen(); }

void Skterm::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEAFTER" && bar().addmode()) {
        m_rec.addStarted();
        return;
    }
    if (phase != "ADDORSAVEBEFORE" || !bar().editmode())
        return;
    for (widgets::Bound* bound : boundControls())
        bound->writeToBuffer();
    std::string focus;
    if (!m_rec.checkBeforeSave(focus)) {
        bar().mdodefaultok = false;
        focusField(focus);
    }
}

void Skterm::focusField(const std::string& field)
{
    if (field == "terms") {
        grid->setFocus();
        return;
    }
    OurForm::focusField(field);
}

}  // namespace vemora::items::reference
