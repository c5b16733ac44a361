/*
 * Builds the tax rate form over a VatRecord, with the percentage and four tax heads bound to the
 * same buffer. The toolbar comes last and opens the first record once the controls are bound.
 * Saving passes through the record's checks, deleting through its mayDelete.
 */
#include "reference/Vatmast.h"

#include "controls/RowSources.h"
#include "widgets/RecordScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vemora::items::reference {

Vatmast::Vatmast(Session& s, QWidget* parent) : OurForm(s, parent), m_rec(workspace())
{
    setWindowTitle("Tax Rates");
    auto& r = m_rec.rate();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    layout->addLayout(form);
    txtTax = new widgets::TextBox(this);
    txtTax->setObjectName("tax");
    txtTax->bind(&r, "tax");
    addBound(txtTax);
    form->addWidget(widgets::label("\\<Tax %", txtTax, this), 0, 0);
    form->addWidget(txtTax, 0, 1);
    // Row 0 holds the percentage, so the heads start below it.
    int row = 1;
    // Makes one tax head combo with its label and moves on to the next row, so the order of the
    // calls below is the order on the form. The field name serves as object name too, and must
    // match the one that checkBeforeSave gives for the focus.
    auto head = [&](const char* field, const char* caption) {
        auto* box = new controls::TsifCombo(s, this);
        box->setObjectName(field);
        // The four combos offer the same list of heads, so nothing here keeps a clerk from
        // choosing one head for several kinds of bill.
        box->rowsource = [](Session& ses) { return controls::acmastHeads(ses); };
        box->Init();
        box->bind(&r, field);
        addBound(box);
        form->addWidget(widgets::label(caption, box, this), row, 0);
        form->addWidget(box, row++, 1);
        return box;
    };
    cboSales = head("svtcode", "Tax head of \\<sales");
    cboSalesReturn = head("srvtcode", "Tax head of sales \\<returns");
    cboPurchase = head("pvtcode", "Tax head of p\\<urchases");
    cboPurchaseReturn = head("prvtcode", "Tax head of purchase retur\\<ns");
    form->setColumnStretch(1, 1);
    layout->addStretch();

    m_btns = new widgets::TxtBtns(*this, VatRecord::toolbarConfig(), this);
    m_btns->setfocusnumberorname = "tax";
    layout->addWidget(m_btns);
    widgets::openAt(*m_btns, forms::Direction::First);
    resize(620, 320);
}

void Vatmast::addorsave(const std::string& phase)
{
    widgets::addorsave(*this, phase,
                       [this](std::string& focus) { return m_rec.checkBeforeSave(focus); });
}

}  // namespace vemora::items::reference
