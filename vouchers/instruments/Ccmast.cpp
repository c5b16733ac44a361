/*
 * Lays out the instrument entry screen and passes the rules on to InstrumentRecord. The boxes are
 * bound to two buffers: the instrument's own record, and the entry row of cctrack for the date.
 * Choosing a kind narrows the bill types and decides whether a parent may be chosen; choosing a
 * parent can supply the amount. Each move or button press ends in refreshScreen(), which brings
 * lists, account pairs and editability into line with the record shown.
 */
#include "instruments/Ccmast.h"

#include "collection/Instruments.h"
#include "widgets/RecordScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vemora::vouchers::instruments {

Ccmast::Ccmast(Session& s, QWidget* parent) : OurForm(s, parent), m_rec(workspace())
{
    setWindowTitle("Instruments in Collection");
    auto& m = m_rec.instrument();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    layout->addLayout(form);
    // Makes a combo bound to a field of the instrument. The row source is set before Init(), which
    // fills the list from it, and llimittolist holds the choice to that list. The object name is
    // the field name, the same word checkBeforeSave() gives as the place to focus.
    auto combo = [&](const char* field, controls::RowSource rows) {
        auto* box = new controls::CodeCombo(s, this);
        box->setObjectName(field);
        box->rowsource = std::move(rows);
        box->llimittolist = true;
        box->Init();
        box->bind(&m, field);
        addBound(box);
        return box;
    };
    cboKind = combo("vctype", InstrumentRecord::kinds);
    // The bill types depend on the vctype in the buffer at the time the list is filled, so Init()
    // has to run again whenever the kind or the record changes.
    cboBillType = combo("billtype", [this](Session& ses) {
        return InstrumentRecord::billTypes(ses, m_rec.instrument().get("vctype").toInt());
    });
    txtNo = new widgets::TextBox(this);
    txtNo->setObjectName("no");
    txtNo->bind(&m, "no");
    addBound(txtNo);
    cboParent = combo("ccparid", [this](Session&) { return m_rec.openInward(); });
    debit = new controls::HeadAccount(s, &m, "draccode", "dracno", this);
    credit = new controls::HeadAccount(s, &m, "craccode", "cracno", this);
    for (auto* pair : {debit, credit}) {
        addBound(pair->head);
        addBound(pair->account);
    }
    txtAmount = new widgets::TextBox(this);
    txtAmount->setObjectName("amount");
    txtAmount->bind(&m, "amount");
    addBound(txtAmount);
    txtDate = new widgets::DateBox(this);
    txtDate->setObjectName("dt");
    txtDate->bind(&m_rec.entry(), "dt");
    addBound(txtDate);
    connect(cboKind, &controls::CodeCombo::valueChanged, this, [this] { kindChosen(); });
    connect(cboParent, &controls::CodeCombo::valueChanged, this,
            [this](const Value& v) { parentChosen(v); });

    int r = 0;
    auto put = [&](const char* caption, QWidget* box) {
        form->addWidget(widgets::label(caption, box, this), r, 0);
        form->addWidget(box, r++, 1, 1, 2);
    };
    put("\\<Kind", cboKind);
    put("\\<Bill Type", cboBillType);
    put("Instrument \\<No.", txtNo);
    put("Made from \\<inward", cboParent);
    form->addWidget(widgets::label("Debit \\<A/c", debit->head, this), r, 0);
    form->addWidget(debit->head, r, 1);
    form->addWidget(debit->account, r++, 2);
    form->addWidget(widgets::label("C\\<redit A/c", credit->head, this), r, 0);
    form->addWidget(credit->head, r, 1);
    form->addWidget(credit->account, r++, 2);
    put("A\\<mount", txtAmount);
    put("Entry \\<Date", txtDate);
    form->setColumnStretch(1, 1);
    layout->addStretch();

    // The toolbar comes after the boxes because bar() goes through m_btns, and refreshScreen()
    // needs both. Opening at the last record therefore also has to wait until here.
    m_btns = new widgets::TxtBtns(*this, InstrumentRecord::toolbarConfig(), this);
    m_btns->setfocusnumberorname = "vctype";
    layout->addWidget(m_btns);
    widgets::refreshAfterButtons(*m_btns, this, [this] { refreshScreen(); });
    widgets::openAt(*m_btns, forms::Direction::Last);
    refreshScreen();
    resize(760, 420);
}

// Loads just the entry's own row in place of all the instrument's cctrack rows. Rows of
// realisations and returns must stay out of this buffer, since insave() rewrites every row it
// finds there.
bool Ccmast::requery(const forms::ChildSpec&, forms::EditBuffer&, const Value& key)
{
    m_rec.requeryEntry(key);
    return true;
}

void Ccmast::refreshScreen()
{
    // Both lists depend on the record: the bill types on its kind, the parents on its own id and
    // the parent it shows.
    cboBillType->Init();
    cboParent->Init();
    for (auto* pair : {debit, credit})
        pair->sync();
    // Kind and parent can be changed only while adding, and the parent only for the kinds that
    // take one.
    const bool adding = bar().addmode();
    cboKind->setEditable(adding);
    cboParent->setEditable(
        adding && InstrumentRecord::takesParent(m_rec.instrument().get("vctype").toInt()));
    txtDate->readFromBuffer();
}

void Ccmast::kindChosen()
{
    cboBillType->Init();
    auto bills = cboBillType->rows();
    if (bills.size() == 1) {  // the kind's only bill type
        cboBillType->setValue(bills[0].code);
        // Written to the buffer at once, because checkBeforeSave() reads the bill type there and
        // not from the box.
        cboBillType->writeToBuffer();
    }
    cboParent->setEditable(
        bar().addmode()
        && InstrumentRecord::takesParent(m_rec.instrument().get("vctype").toInt()));
}

void Ccmast::parentChosen(const Value& v)
{
    if (!bar().addmode() || v.toInt() == 0)
        return;
    auto p = readInstrument(session().year(), v.toInt());
    // The parent's amount fills an empty amount and never replaces a typed one. With a parent of
    // 5000, an amount of 0 becomes 5000, while 3000 stays 3000.
    if (p && m_rec.instrument().get("amount").toDecimal().isZero()) {
        m_rec.instrument().set("amount", p->amount);
        txtAmount->readFromBuffer();
    }
}

void Ccmast::addorsave(const std::string& phase)
{
    // The first callback checks the entry and names the field to return to when it refuses. The
    // second runs when an add has started: it sets today's date in the entry row, and the date box
    // is then read again to show it.
    widgets::addorsave(
        *this, phase, [this](std::string& focus) { return m_rec.checkBeforeSave(focus); },
        [this] {
            m_rec.addStarted();
            txtDate->readFromBuffer();
        });
}

}  // namespace vemora::vouchers::instruments
