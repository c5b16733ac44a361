/*
 * Builds the item bill screen on top of the voucher screen: the item page with party boxes, grid
 * and totals goes into a tab before the inherited account lines. The boxes write to the form's
 * buffers, m_bill applies the rules to them, and screenRefresh and showItemTotals bring the
 * results back to the screen. Changes in the grid arrive as linesChanged, which renews the totals.
 * The add and edit clicks wrap those of the base class with the bill's own steps. At the end the
 * screen is registered under one name for each kind of bill.
 */
#include "screen/ItemSalesK.h"

#include "bill/Read.h"
#include "codelists/Cnar.h"
#include "finders/SubList.h"
#include "party/UpperCase.h"
#include "screen/TermsDialog.h"
#include "types/Text.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora::items {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Without a focus policy the box is passed over by Tab and by the mouse, so it never interrupts
// the keyboard's way through the fields.
QLineEdit* shownOnly(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(110);
    return box;
}

}  // namespace

// The order of construction counts: the base class provides the form that m_bill works on, m_items
// needs m_bill, and the grid built in buildItemPage needs m_items.
ItemSalesK::ItemSalesK(Session& s, vouchers::VoucherHandoffs voucherHandoffs,
                       ItemBillHandoffs itemHandoffs, controls::Transliterate transliterate,
                       const Value& lp, const Value& kind, const Value& source, QWidget* parent)
    : VoucherScreen(s, std::move(voucherHandoffs), transliterate, ItemBill::children(), parent),
      m_bill(form(), std::move(itemHandoffs)), m_transliterate(transliterate)
{
    setObjectName("itemsalesk");
    m_items = std::make_unique<ItemLinesModel>(m_bill);

    // the item page first, the class's account lines second
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    // The place is noted before the grid is taken out, so that the tabs land where it stood. This
    // relies on the base class laying itself out in a QVBoxLayout that holds grdVvoucher directly.
    int at = box->indexOf(grdVvoucher);
    box->removeWidget(grdVvoucher);
    pages = new QTabWidget(this);
    pages->setObjectName("pages");
    pages->tabBar()->setFocusPolicy(Qt::NoFocus);  // pages change by the keyboard's fields
    pages->addTab(buildItemPage(), "INVENTORY VOUCHER");
    pages->addTab(grdVvoucher, "ACCOUNT LINES");
    box->insertWidget(at, pages, 1);

    cmdTemplate->setText(widgets::caption("\\<Load Stock"));
    // Without the disconnect a click would run the inherited template action as well as loadStock.
    disconnect(cmdTemplate, &QPushButton::clicked, this, &VoucherScreen::clickTemplate);
    connect(cmdTemplate, &QPushButton::clicked, this, &ItemSalesK::loadStock);
    // Printing is only for a bill that is not being edited and has a header. The layout label is
    // filled after the call, since layoutShown is read from the bill then.
    Txtbtns1->printer = [this] {
        if (form().editmode() || form().ebillmast().empty())
            return;
        if (m_bill.handoffs().printBill) {
            m_bill.handoffs().printBill(m_bill);
            lblLayout->setText(q(m_bill.layoutShown));
        } else
            session().msgbox(vouchers::notAvailable("The bill printing"), mb::IconInformation);
    };

    m_bill.open(lp, kind, source);
    // The model built its columns before the bill was opened, so they are chosen again now. The
    // reset also makes the grid fit their widths.
    m_items->setKindColumns();
    setWindowTitle(q(m_bill.kind().caption));

    // the narration boxes setting 1515 chooses
    bool kannadaNarration = m_bill.settings.kannadaNarration;
    // The labels are found through their buddies, so that each one is shown or hidden together
    // with its narration box.
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->buddy() == Jeditbox1)
            l->setVisible(!kannadaNarration);
        if (l->buddy() == kannada->modienglish)
            l->setVisible(kannadaNarration);
    }
    Jeditbox1->setVisible(!kannadaNarration);
    kannada->setVisible(kannadaNarration);
    // Lets eventFilter see F5 and the Up key before the narration boxes do.
    Jeditbox1->installEventFilter(this);
    kannada->modienglish->installEventFilter(this);
    // the bill type the clerk chose stays once the box is left
    connect(Allmastcombo2, &QComboBox::activated, this, [this] { m_billTypeTouched = true; });
    // The flag alone does not lock the box; eventFilter does that when the focus leaves it. The
    // activated signal comes from the clerk's choice and not from a value set by code.
    Allmastcombo2->installEventFilter(this);

    // Each call puts its second widget right after its first, so the chain has to be set from
    // front to back.
    setTabOrder(Branch, comboaccode);
    setTabOrder(comboaccode, combohead);
    setTabOrder(combohead, Subno1);
    setTabOrder(Subno1, txtName);
    setTabOrder(txtName, txtBillno);
    setTabOrder(txtBillno, billdt->txtdt);
    setTabOrder(billdt->txtdt, txtRemarks);
    setTabOrder(txtRemarks, comboTOLOC);
    setTabOrder(comboTOLOC, grdItems);
    setTabOrder(grdItems, txtAdj);
    setTabOrder(txtAdj, kannadaNarration ? static_cast<QWidget*>(kannada->modienglish)
                                         : Jeditbox1);
    // Comes last because it reads the opened bill and touches widgets made in all the steps above.
    screenRefresh();
}

// Creates the item page's widgets, binds the entry boxes to the header buffers and connects them
// to the bill. The caller must have made m_items already, but the bill need not be open yet: what
// depends on its kind is left to screenRefresh.
QWidget* ItemSalesK::buildItemPage()
{
    Session& s = session();
    auto& h = form().ebillmast();
    auto& add = form().ebilladd();
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* party = new QGridLayout;

    // a code box over its list, bound to a field of the header, taking only what it lists
    auto combo = [&](const char* name, controls::RowSource rows, const char* field, int width) {
        auto* c = new controls::CodeCombo(s, page);
        c->setObjectName(name);
        c->rowsource = std::move(rows);
        c->llimittolist = true;
        c->bind(&h, field);
        c->Init();
        c->setMinimumWidth(width);
        return c;
    };
    comboaccode = combo(
        "comboaccode", [](Session& ss) { return controls::acmastHeads(ss); }, "accode", 220);
    combohead = combo(
        "combohead",
        [](Session& ss) { return controls::acmastHeads(ss, {0, 0, true, false}); }, "achead",
        200);
    Subno1 = new controls::SubNo(s, page);
    Subno1->setObjectName("Subno1");
    Subno1->bind(&h, "acno");
    Subno1->setMaximumWidth(120);
    Subno1->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };
    auto upper = [](widgets::TextBox* t, const char* name) {
        t->setObjectName(name);
        t->setValidator(new party::UpperCase(t));
    };
    txtName = new widgets::TextBox(page);
    upper(txtName, "txtName");
    txtName->bind(&add, "name");
    txtBillno = new widgets::TextBox(page);
    upper(txtBillno, "txtBillno");
    txtBillno->bind(&add, "billno");
    txtBillno->setMaximumWidth(120);
    billdt = new controls::DateControl(page);
    billdt->setObjectName("billdt");
    billdt->txtdt->bind(&add, "billdt");
    billdt->setMaximumWidth(120);
    txtRemarks = new widgets::TextBox(page);
    upper(txtRemarks, "txtRemarks");
    txtRemarks->bind(&add, "add3");
    comboTOLOC = combo(
        "comboTOLOC", [](Session& ss) { return controls::branchItems(ss); }, "toloc", 160);
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
             comboaccode, combohead, Subno1, txtName, txtBillno, billdt->txtdt, txtRemarks,
             comboTOLOC})
        addBound(b);
    lblBillno = new QLabel("Billno&&Dt.", page);
    lblBillno->setBuddy(txtBillno);  // "&&" shows one ampersand on a label with a buddy
    lblToloc = new QLabel(page);
    lblBalance = new QLabel("Balance:", page);
    txtBalance = shownOnly(page, "txtBalance");
    for (QWidget* w : std::initializer_list<QWidget*>{lblBalance, txtBalance}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);  // the grid does not move when it shows
        w->setSizePolicy(keep);
        w->hide();
    }

    party->addWidget(widgets::label("\\<Party", comboaccode, page), 0, 0);
    party->addWidget(comboaccode, 0, 1);
    party->addWidget(widgets::label("Hea\\<d", combohead, page), 0, 2);
    party->addWidget(combohead, 0, 3);
    party->addWidget(widgets::label("A/c N\\<o", Subno1, page), 0, 4);
    party->addWidget(Subno1, 0, 5);
    party->addWidget(widgets::label("Nam\\<e", txtName, page), 1, 0);
    party->addWidget(txtName, 1, 1);
    party->addWidget(lblBillno, 1, 2);
    auto* bill = new QHBoxLayout;
    bill->addWidget(txtBillno);
    bill->addWidget(billdt);
    party->addLayout(bill, 1, 3);
    party->addWidget(widgets::label("\\<Remarks:", txtRemarks, page), 1, 4);
    party->addWidget(txtRemarks, 1, 5);
    party->addWidget(lblToloc, 2, 0);
    party->addWidget(comboTOLOC, 2, 1);
    party->addWidget(lblBalance, 2, 4);
    party->addWidget(txtBalance, 2, 5);
    party->setColumnStretch(6, 1);
    box->addLayout(party);

    // The grid keeps a reference to the model, so m_items must outlive it.
    grdItems = new ItemGrid(*m_items, page);
    grdItems->setObjectName("grdItems");
    box->addWidget(grdItems, 1);

    auto* totals = new QHBoxLayout;
    txtItemTotal = shownOnly(page, "txtItemTotal");
    txtVat = shownOnly(page, "txtVat");
    txtAmtAndVat = shownOnly(page, "txtAmtAndVat");
    txtSalesValue = shownOnly(page, "txtSalesValue");
    txtTermTotal = shownOnly(page, "txtTermTotal");
    txtNet = shownOnly(page, "txtNet");
    txtAdj = new widgets::TextBox(page);
    txtAdj->setObjectName("txtAdj");
    txtAdj->bind(&h, "roundof");
    txtAdj->setMaximumWidth(90);
    txtAdj->setAlignment(Qt::AlignRight);
    addBound(txtAdj);
    lblVat = new QLabel("VAT", page);
    lblAdj = widgets::label("\\<Adj:", txtAdj, page);
    lblSalesValue = new QLabel("S.Value", page);
    cmdTermTot = new QPushButton(widgets::caption("Ter\\<m Tot"), page);
    cmdTermTot->setObjectName("cmdTermTot");
    cmdTermTot->setAutoDefault(false);
    totals->addWidget(new QLabel("Item Total", page));
    totals->addWidget(txtItemTotal);
    totals->addWidget(lblVat);
    totals->addWidget(txtVat);
    totals->addWidget(new QLabel("With VAT", page));
    totals->addWidget(txtAmtAndVat);
    totals->addWidget(lblAdj);
    totals->addWidget(txtAdj);
    totals->addWidget(lblSalesValue);
    totals->addWidget(txtSalesValue);
    totals->addWidget(cmdTermTot);
    totals->addWidget(txtTermTotal);
    totals->addWidget(new QLabel("Net", page));
    totals->addWidget(txtNet);
    totals->addStretch();
    lblLayout = new QLabel(page);  // the layout the bill was last printed through
    lblLayout->setObjectName("lblLayout");
    totals->addWidget(lblLayout);
    box->addLayout(totals);

    connect(comboaccode, &controls::CodeCombo::valueChanged, this, [this] { partyChosen(); });
    // An account number belongs to one head, so a new head sets the prefix for the search and
    // clears the number chosen under the old one.
    connect(combohead, &controls::CodeCombo::valueChanged, this, [this](const Value& v) {
        Subno1->searchprefix = v.toInt();
        Subno1->clearAccount();
    });
    Subno1->usermethod = [this] {
        if (!form().editmode())
            return;
        if (Subno1->rcode == 0) {
            // The focus is set back only after the current event has been handled, since the move
            // to the next box may still be under way. An empty box is let go. Subno1 as the
            // context drops the call if the box is destroyed first.
            if (!Subno1->text().trimmed().isEmpty())  // a number of no account: typed again
                QTimer::singleShot(0, Subno1, [this] {
                    Subno1->setFocus();
                    Subno1->selectAll();
                });
            return;
        }
        // The rule runs first, then the name box reads what it left in the buffer and is opened or
        // closed by nameOpen.
        m_bill.subAccountLeft(Subno1->rcode);
        txtName->readFromBuffer();
        txtName->setEnabled(m_bill.nameOpen());
        txtBillno->setFocus();
    };
    connect(txtAdj, &QLineEdit::editingFinished, this, [this] {
        if (!form().editmode())
            return;
        // The typed figure must be in the buffer before roundofLeft, which is given the value read
        // back from the header. The reload then emits linesChanged, and that renews the totals.
        txtAdj->writeToBuffer();
        m_bill.lines().roundofLeft(m_bill.header().get("roundof").toDecimal());
        m_items->reload();
    });
    connect(cmdTermTot, &QPushButton::clicked, this, &ItemSalesK::termTot);
    connect(m_items.get(), &ItemLinesModel::linesChanged, this, &ItemSalesK::showItemTotals);
    connect(grdItems, &ItemGrid::leftGrid, this, [this] {
        if (m_bill.settings.kannadaNarration)
            kannada->modienglish->setFocus();
        else
            Jeditbox1->setFocus();
    });
    // Going down the column sends left and then entered, so the balance ends up visible with the
    // new row's stock. The call to stockFor also notes the figure that the model passes on when
    // the quantity is entered.
    connect(grdItems, &ItemGrid::quantityCell, this, [this](bool entered, int row) {
        lblBalance->setVisible(entered);
        txtBalance->setVisible(entered);
        if (entered)
            txtBalance->setText(q(m_items->stockFor(row).toString(3)));
    });
    return page;
}

void ItemSalesK::partyChosen()
{
    if (!form().editmode())
        return;
    PartyBoxes b = m_bill.partyHeadChosen(comboaccode->value().toInt());
    // The refresh comes before the focus, because it may enable the very box the bill asks for,
    // and a disabled box cannot take the focus.
    screenRefresh();
    if (b.focus == "Subno1")
        Subno1->setFocus();
    else if (b.focus == "combohead")
        combohead->setFocus();
    else
        txtName->setFocus();
}

// Copies the sums from the header as they stand and computes none, so the rule that changes them
// must have run before.
void ItemSalesK::showItemTotals()
{
    auto& h = form().ebillmast();
    auto money = [&](const char* f) { return q(h.get(f).toDecimal().toIndian(2)); };
    txtItemTotal->setText(money("itmamt"));
    txtVat->setText(money("totvat"));
    txtAmtAndVat->setText(money("amtandvat"));
    txtSalesValue->setText(money("bal"));
    txtTermTotal->setText(money("termtot"));
    txtNet->setText(money("netamt"));
    // While the clerk is in this box, a refresh must not overwrite what is being typed.
    if (!txtAdj->hasFocus())
        txtAdj->readFromBuffer();
}

// Brings every widget in line with the bill's state and mode. The base class goes first, so that
// the states set here for inherited widgets such as Branch have the last word.
void ItemSalesK::screenRefresh()
{
    // A refresh set off by another one still running returns at once, which stops the two from
    // calling each other without end. The flag is cleared on the last line, so an early return
    // added in between would block all later refreshes.
    if (m_refreshingItems)
        return;
    m_refreshingItems = true;
    VoucherScreen::screenRefresh();
    auto& h = form().ebillmast();
    bool editing = form().editmode();
    const BillKind& k = m_bill.kind();
    bool sale = m_bill.vctype == kSale;
    m_items->reload();
    // Once the bill type is fixed the box stays closed, even while the bill is being edited.
    Allmastcombo2->setEnabled(editing && !m_bill.billTypeFixed);
    Branch->setEnabled(editing && !m_bill.branchLocked);
    if (!editing) {  // the stock of an item is shown only while its quantity is typed
        lblBalance->hide();
        txtBalance->hide();
    }
    PartyBoxes b = m_bill.partyBoxes();
    comboaccode->setEnabled(editing);
    combohead->setEnabled(editing && b.headBox);
    // The prefix follows the header's head, and with no head (0) there is nothing to look an
    // account up under, so the box is closed.
    Subno1->searchprefix = h.get("achead").toInt();
    Subno1->setEnabled(editing && h.get("achead").toInt() != 0);
    txtName->setEnabled(editing && m_bill.nameOpen());
    // An opening stock shows no target branch, even when its kind has one.
    bool toBranch = k.toBranch && !m_bill.opening;
    lblToloc->setText(q(k.toBranchLabel));
    lblToloc->setVisible(toBranch);
    comboTOLOC->setVisible(toBranch);
    comboTOLOC->setEnabled(editing && !m_bill.settings.toBranchFixed);
    lblVat->setVisible(k.vatShown);
    txtVat->setVisible(k.vatShown);
    // For a sale the value and the adjustment are both hidden; the other kinds show them.
    lblSalesValue->setVisible(!sale);
    txtSalesValue->setVisible(!sale);
    lblAdj->setVisible(!sale);
    txtAdj->setVisible(!sale);
    txtAdj->setEnabled(editing);
    cmdTermTot->setVisible(!m_bill.opening);
    lblBillno->setText(sale ? "PO.No&&Dt:" : "Billno&&Dt.");
    showItemTotals();
    m_refreshingItems = false;
}

// Takes a field's name to its widget. The names of the item page are handled here and the others
// go to the base class.
void ItemSalesK::focusField(const std::string& field)
{
    if (field == "termtot")
        cmdTermTot->setFocus();
    else if (field == "subbranch")
        Branch->setFocus();
    else if (field == "vtran") {
        // The page is brought to the front first, as a grid on a hidden page cannot take the
        // focus.
        pages->setCurrentIndex(0);
        grdItems->setFocus();
    } else if (field == "Subno1")
        Subno1->setFocus();
    else if (field == "combohead")
        combohead->setFocus();
    else if (field == "name")
        txtName->setFocus();
    else {
        // Tests for a name that starts with this text: "vvoucher:2" turns to the account lines,
        // while a name with it further on does not.
        if (field.rfind("vvoucher:", 0) == 0)
            pages->setCurrentIndex(1);
        VoucherScreen::focusField(field);
    }
}

void ItemSalesK::clickAdd()
{
    // Read before the base class acts, since its click may change the mode. A click made while
    // already editing gets no set-up for a new bill.
    bool starting = !form().editmode();
    m_billTypeTouched = false;
    m_bill.beforeAdd();
    VoucherScreen::clickAdd();
    if (!starting)
        return;
    // The bill is told the outcome even when no add mode came about; only the focus is left alone
    // then.
    m_bill.afterAdd(form().addmode());
    screenRefresh();
    if (!form().addmode())
        return;
    pages->setCurrentIndex(0);
    // The type box may be hidden or locked, and then the date is the first field that can take the
    // focus.
    if (Allmastcombo2->isVisible() && Allmastcombo2->isEnabled())
        Allmastcombo2->setFocus();
    else
        Datecontrol1->txtdt->setFocus();
}

void ItemSalesK::clickEdit()
{
    bool starting = !form().editmode();
    VoucherScreen::clickEdit();
    // Both tests are needed: the form was not being edited before the click, and the base class
    // did let the editing start.
    if (starting && form().editmode()) {
        m_bill.editStarted();
        screenRefresh();
        pages->setCurrentIndex(0);
        grdItems->setFocus();
        // The grid picks a first cell by itself only when it has none, so the cursor is set to the
        // start explicitly.
        grdItems->setCurrentIndex(m_items->index(0, 0));
    }
}

// The mode is read before the dialog opens and decides whether the terms can be changed. exec
// waits until the dialog is closed, and termsClosed follows whatever its result, so each
// termsOpened has its counterpart before the totals are shown.
void ItemSalesK::termTot()
{
    bool editable = form().editmode();
    m_bill.termsOpened();
    TermsDialog d(m_bill, m_bill.header().get("amtandvat").toDecimal(), editable, this);
    d.exec();
    m_bill.termsClosed();
    showItemTotals();
}

// Works only while a bill is being added. The date and branch are written to the buffer first, so
// that the bill loads with what the boxes show now, even if they have not yet passed it on.
void ItemSalesK::loadStock()
{
    if (!form().addmode())
        return;
    Datecontrol1->txtdt->writeToBuffer();
    Branch->writeToBuffer();
    m_bill.loadStock();
    m_items->reload();
    grdItems->setFocus();
}

// Lets the clerk pick a stored narration. The plain list returns the text itself, while the other
// returns an id, with which both the English and the Kannada wording are read.
void ItemSalesK::narrationList(bool kannadaList)
{
    auto& n = form().enar();
    if (n.empty())
        return;
    if (!kannadaList) {
        Value text = codelists::cnar(session(), Value(500), false, m_transliterate, this);
        // A result that is no text, or a blank one, leaves the narration as it was.
        if (text.kind() == Value::Kind::Text && !trim(text.toText()).empty()) {
            n.set("naration", text.toText());
            Jeditbox1->readFromBuffer();
        }
        return;
    }
    Value id = codelists::cnar(session(), Value(501), false, m_transliterate, this);
    if (id.kind() != Value::Kind::Int)
        return;
    auto row = readRows(session(), "SELECT ename, kname FROM allmast WHERE id = ?", {id},
                        {"allmast"});
    if (row.empty())
        return;
    // The buffer is set first and the two boxes then read from it, so screen and record agree.
    n.set("enaration", trim(row.at(0, 0).toText()));
    n.set("knaration", row.at(0, 1));
    kannada->modienglish->readFromBuffer();
    kannada->trnskannada->readFromBuffer();
}

// Handles the moments the widgets do not report themselves: leaving the bill type box, and F5 or
// Up in a narration box. Returning true keeps the key from the box; everything else goes on to the
// base class.
bool ItemSalesK::eventFilter(QObject* watched, QEvent* e)
{
    // Passing through the box without choosing does not fix the type, and neither does a choice
    // made outside add mode.
    if (watched == Allmastcombo2 && e->type() == QEvent::FocusOut && m_billTypeTouched
        && form().addmode()) {
        m_billTypeTouched = false;
        m_bill.billTypeFixed = true;
        Allmastcombo2->setEnabled(false);
    }
    bool english = watched == Jeditbox1, roman = watched == kannada->modienglish;
    if ((english || roman) && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F5 && form().editmode()) {
            narrationList(roman);
            return true;
        }
        // Up leaves for the grid only from the very start of the text: at position 0 it moves, at
        // position 4 the key stays with the box. Shift+Up is left to the box too, for selecting.
        bool atStart = english ? Jeditbox1->textCursor().position() == 0
                               : kannada->modienglish->cursorPosition() == 0;
        if (key->key() == Qt::Key_Up && atStart && !(key->modifiers() & Qt::ShiftModifier)) {
            grdItems->setFocus();
            return true;
        }
    }
    return VoucherScreen::eventFilter(watched, e);
}

// The handoffs are captured by reference and read each time a screen opens, so both objects must
// live as long as the registry can open screens. The transliterate function is copied.
void registerItemScreens(ui::ScreenRegistry& r, const vouchers::VoucherHandoffs& voucherHandoffs,
                         const ItemBillHandoffs& itemHandoffs,
                         controls::Transliterate transliterate)
{
    auto open = [&voucherHandoffs, &itemHandoffs, transliterate](Value kind, Value source) {
        return [&voucherHandoffs, &itemHandoffs, transliterate, kind, source](
                   Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
            // The arguments count by position: lp, kind, source. Those left out fall back to the
            // entry's own, so "salesreturn" opened with one argument takes it as lp and keeps
            // kSalesReturn.
            Value lp = args.empty() ? Value() : args[0];
            Value k = args.size() > 1 ? args[1] : kind;
            Value src = args.size() > 2 ? args[2] : source;
            return new ItemSalesK(s, voucherHandoffs, itemHandoffs, transliterate, lp, k, src,
                                  p);
        };
    };
    // This name brings no kind or source of its own; without arguments, the bill is opened with
    // empty values.
    r.add("itemsalesk", open(Value(), Value()));
    r.alias("itemsales", "itemsalesk");
    // The opening stock has the same kind as the stock journal and differs from it only by its
    // source.
    struct Entry {
        const char *name, *caption;
        int64_t kind, source;
    } entries[] = {
        {"salesbill", "&Sales", kSale, 0},
        {"purchasebill", "&Purchase", kPurchase, 0},
        {"salesreturn", "Sales &Return", kSalesReturn, 0},
        {"purchasereturn", "P&urchase Return", kPurchaseReturn, 0},
        {"transferout", "Stock Transfer &Out", kTransferOut, 0},
        {"transferin", "Stock Transfer &In", kTransferIn, 0},
        {"stockjournal", "Stock &Journal", kStockJournal, 0},
        {"openingstock", "Opening Stoc&k", kStockJournal, 506},
    };
    for (const auto& e : entries) {
        // A source of 0 in the table stands for none and is passed as an empty Value, not as the
        // number 0.
        r.add(e.name, open(Value(e.kind), e.source ? Value(e.source) : Value()));
        r.addMenuEntry({"&items", e.caption, e.name});
    }
}

}  // namespace vemora::items
