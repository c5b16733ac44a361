/*
 * Builds the item form over an ItemRecord: the boxes, the tax rate combo and six pairs of head and
 * account are bound to the item's buffer, and the grid works on the buffer of its rates. The
 * toolbar is made after the controls are bound, then opens the first record. After its buttons
 * act, refreshScreen brings the grid and the heads back in line with the buffers. A save first
 * passes the record's checks through addorsave; insave then hands the save's connection to the
 * record for the work that needs the stored tables.
 */
#include "reference/Imaster.h"

#include "controls/ChoiceCells.h"
#include "widgets/RecordScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vemora::items::reference {

namespace {

// Shows the percentage with two decimals and keeps the rate's id as the code, so a stored tax of
// 5000 (5.000) reads "5.00 %". Rates of equal percentage follow each other by id.
controls::Choices taxRates(Session& s)
{
    auto c = s.year().query("SELECT id, tax FROM vatmast ORDER BY tax, id");
    controls::Choices out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({c.at(r, 1).toDecimal().toString(2) + " %", Value(c.at(r, 0).toInt()), {}});
    return out;
}

}  // namespace

Imaster::Imaster(Session& s, QWidget* parent) : OurForm(s, parent), m_rec(workspace())
{
    setWindowTitle("Item Master");
    auto& it = m_rec.item();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    layout->addLayout(form);
    // The object name is the field name, the same name that checkBeforeSave gives for the focus
    // ("citcode", "itname"). A box named otherwise could not be matched to a refusal.
    auto text = [&](const char* field) {
        auto* box = new widgets::TextBox(this);
        box->setObjectName(field);
        box->bind(&it, field);
        addBound(box);
        return box;
    };
    txtCode = text("citcode");
    txtName = text("itname");
    txtGroup = text("groupcode");
    cboVat = new controls::CodeCombo(s, this);
    cboVat->setObjectName("vatid");
    cboVat->rowsource = taxRates;
    cboVat->llimittolist = true;
    cboVat->Init();
    cboVat->bind(&it, "vatid");
    addBound(cboVat);
    txtSalRate = text("salrate");
    txtPurRate = text("purrate");
    chkQtyRequired = new widgets::CheckBox(widgets::caption("Salesman rate typed on purchases"),
                                           this);
    chkQtyRequired->setObjectName("qtyrequird");
    chkQtyRequired->bind(&it, "qtyrequird");
    addBound(chkQtyRequired);
    int r = 0;
    // Takes the grid row by reference, so each ++r between the calls moves the following pairs
    // down; the label and its box take neighbouring columns.
    auto put = [&](const char* caption, QWidget* box, int column) {
        form->addWidget(widgets::label(caption, box, this), r, column);
        form->addWidget(box, r, column + 1);
    };
    put("Item \\<Code", txtCode, 0);
    put("Item \\<Name", txtName, 2);
    ++r;
    put("\\<Group", txtGroup, 0);
    put("\\<Tax Rate", cboVat, 2);
    ++r;
    put("\\<Sales Rate", txtSalRate, 0);
    put("\\<Purchase Rate", txtPurRate, 2);
    ++r;
    form->addWidget(chkQtyRequired, r++, 1, 1, 3);
    const std::pair<const char*, const char*> pairs[] = {
        {"sacc", "sacno"},    {"pacc", "pacno"},  {"srtnac", "srtnacno"},
        {"prtnac", "prtnacno"}, {"tsac", "tsacno"}, {"tpac", "tpacno"}};
    // Matched to the pairs above by position. A further head needs its fields and its caption at
    // the same index, and a higher bound in the loop.
    const char* captions[] = {"Sales head",          "Purchase head",
                              "Sales return head",   "Purchase return head",
                              "Transfer out head",   "Transfer in head"};
    // Room for all six up front keeps the vector from moving its elements while the loop adds to
    // it.
    heads.reserve(6);
    for (int i = 0; i < 6; ++i) {
        heads.emplace_back(s, &it, pairs[i].first, pairs[i].second, this);
        auto& h = heads.back();
        addBound(h.head);
        addBound(h.account);
        form->addWidget(new QLabel(captions[i], this), r, 0);
        form->addWidget(h.head, r, 1, 1, 2);
        form->addWidget(h.account, r++, 3);
    }
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    layout->addWidget(new QLabel("Rates by bill type", this));
    grid = new controls::GridEntry(this);
    grid->setObjectName("rates");
    grid->setColumns({{"bltype", "Bill Type"}, {"dt", "From"}, {"rate", "Rate"}});
    grid->setRecordSource(&m_rec.rates());
    grid->allowAdding = true;
    grid->requiredcolumnindex = 1;
    grid->setItemDelegateForColumn(
        0, new controls::ChoiceCells(
               itemBillTypes(s),
               [this, types = itemBillTypes(s)](int row, int at) {
                   // A negative position means no choice, and a row past the buffer's end has
                   // nothing to write to.
                   if (at >= 0 && row < m_rec.rates().rowCount())
                       m_rec.rates().set(row, "bltype", types[size_t(at)].code);
               },
               true, this));
    layout->addWidget(grid, 1);

    m_btns = new widgets::TxtBtns(*this, ItemRecord::toolbarConfig(), this);
    m_btns->setfocusnumberorname = "citcode";
    layout->addWidget(m_btns);
    widgets::refreshAfterButtons(*m_btns, this, [this] { refreshScreen(); });
    widgets::openAt(*m_btns, forms::Direction::First);
    refreshScreen();
    resize(900, 640);
}

void Imaster::refreshScreen()
{
    // Rates can be typed only while the item is being added or edited. The model is reloaded
    // because moving to another item changes the rows under it.
    grid->setReadOnly(!bar().editmode());
    grid->model().reload();
    grid->refresh();
    for (auto& h : heads)
        h.sync();
}

void Imaster::navrefreshed() { refreshScreen(); }

void Imaster::addorsave(const std::string& phase)
{
    widgets::addorsave(*this, phase,
                       [this](std::string& focus) { return m_rec.checkBeforeSave(focus); });
}

void Imaster::insave(db::Connection& conn) { m_rec.insave(conn); }

}  // namespace vemora::items::reference
