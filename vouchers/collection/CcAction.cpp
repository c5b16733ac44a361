/*
 * Adds a block of collection controls to the receipt screen and keeps it in step with a
 * Collection, which holds the chosen instrument and does the work. Data goes round in one loop:
 * readBlock() copies the controls into m_cc.block, a method of m_cc acts on it, and showBlock()
 * writes the result back. An action that ends in showBlock() therefore has to read first, or what
 * the clerk typed is overwritten. m_showing is raised while the controls are being written, so
 * that their handlers do not take the program's own changes for input.
 */
#include "collection/CcAction.h"

#include "collection/CcReturn.h"
#include "controls/RowSources.h"
#include "finders/SubList.h"
#include "settings/Settings.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vemora::vouchers {

namespace {

constexpr int64_t kLedgerFromYearStart = 1755;

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The pattern allows up to 13 digits and two decimals and has no sign: 1234.5 can be typed, -5
// cannot. All of its parts are optional, so an emptied box is acceptable input and still raises
// editingFinished.
QLineEdit* amountBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(120);
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(R"(\d{0,13}(\.\d{0,2})?)"), box));
    return box;
}

// Without a focus policy the box is passed over by Tab and by the mouse, so it stays a mere
// display.
QLineEdit* shownBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Text that does not parse, such as an empty box, counts as 0.00.
Decimal amountOf(const QLineEdit* box)
{
    return Decimal::parse(box->text().toStdString()).value_or(Decimal::fromUnits(0, 2));
}

// A code that is not in the list gives index -1, which leaves the box without a selection. The
// code is wrapped as qlonglong because the items were stored with that type.
void selectCode(QComboBox* box, int64_t code)
{
    box->setCurrentIndex(box->findData(QVariant::fromValue<qlonglong>(code)));
}

// The counterpart of selectCode(): no selection reads as 0, the same value that the blank entry of
// the head boxes carries.
int64_t codeOf(const QComboBox* box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toLongLong();
}

}  // namespace

// m_cc works on the form owned by the base class, which exists by the time the member is built.
// The order in the body matters too: the block is made before open(), because screenRefresh()
// leaves the block alone while it is null.
CcAction::CcAction(Session& s, const ui::ScreenRegistry& screens, VoucherHandoffs handoffs,
                   controls::Transliterate transliterate, const Value& lp, const Value& kind,
                   QWidget* parent)
    : Receipt(s, screens, std::move(handoffs), std::move(transliterate),
              {Collection::child()}, parent),
      m_cc(form())
{
    setObjectName("ccaction");
    setWindowTitle(kCollectionCaption);
    m_cc.configure();
    buildBlock();
    // what the receipt screen has and this one does not (its template button stays)
    txtNoid->hide();
    // The label is found by its caption, so a change of that text in the receipt screen would
    // leave it standing here without its box.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == "Series")
            l->hide();
    _commandbutton2->hide();
    cmdClone->hide();  // a collection's lines come from its instrument
    yieldAccessKey(cmdTemplate);  // Realisation keeps its "t"
    // Kept as a replaceable function. The dialog lives on the stack, so runModal() has to return
    // only after it is closed; returnInstrument() relies on that.
    openReturn = [this](const ActionIds& ids) {
        CcReturn dialog(session(), 0, ids, this);
        dialog.runModal();
    };
    // One button both starts an entry and saves it. Qt raises pressed before clicked, so the mode
    // is noted here, before the click changes it; in the handler below, add mode without earlier
    // editing means that a new entry has just begun.
    connect(Txtbtns1->cmdAdd, &QPushButton::pressed, this,
            [this] { m_wasEditing = form().editmode(); });
    connect(Txtbtns1->cmdAdd, &QPushButton::clicked, this, [this] {
        if (!m_wasEditing && form().addmode()) {  // a new entry
            m_cc.newEntry();
            screenRefresh();
            showStatus();  // Find is there to be pressed
            cmbVcType->setFocus();
        }
    });

    open(lp, kind);
    for (const auto& message : m_cc.readHeads())
        session().msgbox(message, 0, "CC");
    showStatus();
}

void CcAction::buildBlock()
{
    Session& s = session();
    block = new QGroupBox(this);
    block->setObjectName("block");
    auto* g = new QGridLayout(block);
    cmbVcType = new QComboBox(block);
    cmbVcType->setObjectName("cmbVcType");
    cmbVcType->setMinimumWidth(200);
    cmbBillTypes = new QComboBox(block);
    cmbBillTypes->setObjectName("cmbBillTypes");
    cmbBillTypes->setMinimumWidth(200);
    cmbCcNo = new QComboBox(block);
    cmbCcNo->setObjectName("cmbCcNo");
    cmbCcNo->setMinimumWidth(140);
    cmdFind = new QPushButton(QString("Find"), block);
    cmdFind->setObjectName("cmdFind");
    cmdFind->setAutoDefault(true);
    // The blank first entry with code 0 lets the clerk take a head back, and gives selectCode()
    // something to show for a side without a head.
    auto heads = [&](const char* name) {
        auto* box = new QComboBox(block);
        box->setObjectName(name);
        box->setMinimumWidth(220);
        box->addItem(QString(), QVariant::fromValue<qlonglong>(0));
        for (const auto& c : controls::acmastHeads(s))
            box->addItem(q(c.display), QVariant::fromValue<qlonglong>(c.code.toInt()));
        return box;
    };
    auto sub = [&](const char* name) {
        auto* box = new controls::SubNo(s, block);
        box->setObjectName(name);
        box->setMaximumWidth(140);
        // A number that is not found opens the list of the head's accounts, started with the typed
        // text, and the result of the list is handed back to the control.
        box->onNotFound = [this](int64_t head, const std::string& typed, bool) {
            return finders::sublist(session(), head, typed, false, this);
        };
        return box;
    };
    cmbDrAcHead = heads("cmbDrAcHead");
    DrSubno = sub("DrSubno");
    txtDrPartyName = shownBox(block, "txtDrPartyName");
    txtDrBal = shownBox(block, "txtDrBal");
    cmbCrAcHead = heads("cmbCrAcHead");
    CrSubNo = sub("CrSubNo");
    txtCrPartyName = shownBox(block, "txtCrPartyName");
    txtCrBal = shownBox(block, "txtCrBal");
    for (auto* b : {txtDrBal, txtCrBal}) {
        b->setAlignment(Qt::AlignRight);
        b->setMaximumWidth(130);
    }
    txtAmt = amountBox(block, "txtAmt");
    txtcommission = amountBox(block, "txtcommission");
    txtTax = amountBox(block, "txtTax");
    txtPostage = amountBox(block, "txtPostage");
    txtOc = amountBox(block, "txtOc");
    txtNetAmt = amountBox(block, "txtNetAmt");
    txtRemarks = new QLineEdit(block);
    txtRemarks->setObjectName("txtRemarks");
    txtRemarks->setMaxLength(100);
    cmdRealisation = new QPushButton(widgets::caption("Realisa\\<tion"), block);
    cmdRealisation->setObjectName("cmdRealisation");
    cmdReturn = new QPushButton(widgets::caption("Ret\\<urn"), block);
    cmdReturn->setObjectName("cmdReturn");
    for (auto* b : {cmdRealisation, cmdReturn})
        b->setAutoDefault(true);

    g->addWidget(widgets::label("T\\<ype", cmbVcType, block), 0, 0);
    g->addWidget(cmbVcType, 0, 1);
    g->addWidget(cmbBillTypes, 0, 2, 1, 2);
    g->addWidget(widgets::label("CC N\\<o", cmbCcNo, block), 0, 4);
    g->addWidget(cmbCcNo, 0, 5);
    g->addWidget(cmdFind, 0, 6);
    g->addWidget(new QLabel("Dr Achead", block), 1, 0);
    g->addWidget(cmbDrAcHead, 1, 1);
    g->addWidget(DrSubno, 1, 2);
    g->addWidget(txtDrPartyName, 1, 3, 1, 2);
    g->addWidget(new QLabel("Account Balance", block), 1, 5);
    g->addWidget(txtDrBal, 1, 6);
    g->addWidget(new QLabel("Cr Achead", block), 2, 0);
    g->addWidget(cmbCrAcHead, 2, 1);
    g->addWidget(CrSubNo, 2, 2);
    g->addWidget(txtCrPartyName, 2, 3, 1, 2);
    g->addWidget(new QLabel("Account Balance", block), 2, 5);
    g->addWidget(txtCrBal, 2, 6);
    auto* amounts = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"A\\<mount", txtAmt},   {"Commission", txtcommission}, {"Tax", txtTax},
        {"Posta\\<ge", txtPostage}, {"OC", txtOc},              {"Net Amount", txtNetAmt}};
    for (const auto& [caption, box] : boxes) {
        amounts->addWidget(widgets::label(caption, box, block));
        amounts->addWidget(box);
    }
    g->addLayout(amounts, 3, 0, 1, 7);
    g->addWidget(new QLabel("Remarks", block), 4, 0);
    g->addWidget(txtRemarks, 4, 1, 1, 4);
    g->addWidget(cmdRealisation, 4, 5);
    g->addWidget(cmdReturn, 4, 6);
    g->setColumnStretch(3, 1);
    // The cast is unchecked: the top layout of the receipt screen has to be a QVBoxLayout. Index 1
    // puts the block below its first item.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, block);

    fillKinds();
    // QComboBox raises activated only when the user picks an entry, so the selections made while
    // filling the lists do not come back through these handlers.
    connect(cmbVcType, &QComboBox::activated, this, [this] {
        readBlock();
        m_cc.setKind(codeOf(cmbVcType));
        fillBillTypes();
    });
    connect(cmbBillTypes, &QComboBox::activated, this, &CcAction::confirmBillType);
    connect(cmbCcNo, &QComboBox::activated, this, [this] {
        m_cc.choose(codeOf(cmbCcNo));
        showStatus();
    });
    // The filters catch what activated misses: an entry that was merely proposed by the program
    // and is accepted by leaving the box.
    cmbVcType->installEventFilter(this);
    cmbBillTypes->installEventFilter(this);
    cmbCcNo->installEventFilter(this);
    connect(cmdFind, &QPushButton::clicked, this, &CcAction::find);
    connect(cmdRealisation, &QPushButton::clicked, this, &CcAction::realisation);
    connect(cmdReturn, &QPushButton::clicked, this, &CcAction::returnInstrument);
    // The account is cleared before the block is read. Otherwise readBlock() would pair the new
    // head with an account chosen under the former one.
    for (QComboBox* head : {cmbDrAcHead, cmbCrAcHead})
        connect(head, &QComboBox::activated, this, [this, head] {
            bool debit = head == cmbDrAcHead;
            (debit ? DrSubno : CrSubNo)->clearAccount();
            readBlock();
            showSide(debit);
        });
    for (controls::SubNo* sub : {DrSubno, CrSubNo})
        connect(sub, &controls::SubNo::programmaticChange, this, [this, sub] {
            if (m_showing)
                return;
            readBlock();
            showSide(sub == DrSubno);
        });
    // Finishing any of these five works the amounts out again. The net amount is wired apart,
    // below, and is only read, so leaving it does not trigger a recomputation over a net typed by
    // hand.
    for (QLineEdit* box : {txtAmt, txtcommission, txtTax, txtPostage, txtOc})
        connect(box, &QLineEdit::editingFinished, this, [this] {
            if (m_showing)
                return;
            readBlock();
            m_cc.recompute();
            showBlock();
        });
    connect(txtNetAmt, &QLineEdit::editingFinished, this, [this] { readBlock(); });
    connect(txtRemarks, &QLineEdit::editingFinished, this, [this] { readBlock(); });

    // Each call links just two controls, so the chain has to be set in this order, each call
    // starting where the one before ended. The party names and balances are left out as they take
    // no focus.
    setTabOrder(Branch, cmbVcType);
    setTabOrder(cmbVcType, cmbBillTypes);
    setTabOrder(cmbBillTypes, cmbCcNo);
    setTabOrder(cmbCcNo, cmdFind);
    setTabOrder(cmdFind, cmbDrAcHead);
    setTabOrder(cmbDrAcHead, DrSubno);
    setTabOrder(DrSubno, cmbCrAcHead);
    setTabOrder(cmbCrAcHead, CrSubNo);
    setTabOrder(CrSubNo, txtAmt);
    setTabOrder(txtAmt, txtcommission);
    setTabOrder(txtcommission, txtTax);
    setTabOrder(txtTax, txtPostage);
    setTabOrder(txtPostage, txtOc);
    setTabOrder(txtOc, txtNetAmt);
    setTabOrder(txtNetAmt, txtRemarks);
    setTabOrder(txtRemarks, cmdRealisation);
    setTabOrder(cmdRealisation, grdVvoucher);
}

void CcAction::fillKinds()
{
    cmbVcType->clear();
    for (const auto& [code, name] : m_cc.kinds())
        cmbVcType->addItem(q(name), QVariant::fromValue<qlonglong>(code));
    // Qt selects the first item added to an empty box by itself; this undoes it, so that no kind
    // looks chosen before one is.
    cmbVcType->setCurrentIndex(-1);
}

// When m_cc's bill type is not in the list, the first entry is shown but m_cc is not told. If m_cc
// holds 0 and the first code is 5, the box shows 5 until confirmBillType() finds 5 != 0 on leaving
// and takes it over.
void CcAction::fillBillTypes()
{
    cmbBillTypes->clear();
    for (const auto& [code, name] : m_cc.billTypes(m_cc.kind()))
        cmbBillTypes->addItem(q(name), QVariant::fromValue<qlonglong>(code));
    selectCode(cmbBillTypes, m_cc.billType());
    if (cmbBillTypes->currentIndex() < 0 && cmbBillTypes->count() > 0)
        cmbBillTypes->setCurrentIndex(0);  // confirmed when the box is left
}

// Passing through the box without a change returns early, so the chosen instrument survives. A
// real change drops it with choose(0), because the list it came from is replaced.
void CcAction::confirmBillType()
{
    if (!form().addmode() || codeOf(cmbBillTypes) == m_cc.billType())
        return;
    m_cc.setBillType(codeOf(cmbBillTypes));
    m_cc.choose(0);
    fillCcList();
}

// Outside add mode an instrument that is not in the list leaves the box empty. Only a new entry
// gets the first number proposed, and m_cc learns of it when the box is left or Find is pressed.
void CcAction::fillCcList()
{
    cmbCcNo->clear();
    for (const auto& i : m_cc.ccList())
        cmbCcNo->addItem(q(i.no), QVariant::fromValue<qlonglong>(i.ccmastid));
    selectCode(cmbCcNo, m_cc.chosen());
    if (form().addmode() && cmbCcNo->currentIndex() < 0 && cmbCcNo->count() > 0)
        cmbCcNo->setCurrentIndex(0);  // chosen when the box is left
}

// Takes over the whole block at once, whichever control called for it, so the values in m_cc are
// those on the screen when an action starts.
void CcAction::readBlock()
{
    auto& b = m_cc.block;
    b.drHead = codeOf(cmbDrAcHead);
    b.drAcno = DrSubno->rcode;
    b.crHead = codeOf(cmbCrAcHead);
    b.crAcno = CrSubNo->rcode;
    b.amt = amountOf(txtAmt);
    b.comm = amountOf(txtcommission);
    b.tax = amountOf(txtTax);
    b.postage = amountOf(txtPostage);
    b.oc = amountOf(txtOc);
    b.net = amountOf(txtNetAmt);
    b.remarks = txtRemarks->text().toStdString();
}

// Name and balance are worked out afresh as on the voucher's date, not today's. Without an account
// the balance box is left blank instead of showing zero.
void CcAction::showSide(bool debit)
{
    const auto& b = m_cc.block;
    int64_t head = debit ? b.drHead : b.crHead;
    int64_t acno = debit ? b.drAcno : b.crAcno;
    SideShown shown = describeSide(session(), head, acno, form().ebillmast().get("dt").toDate());
    m_showing = true;
    selectCode(debit ? cmbDrAcHead : cmbCrAcHead, head);
    controls::SubNo* sub = debit ? DrSubno : CrSubNo;
    // The head goes in before the account, so that the control already holds the right head when
    // the number arrives.
    sub->searchprefix = head;
    sub->setValue(Value(acno));
    (debit ? txtDrPartyName : txtCrPartyName)->setText(q(shown.name));
    (debit ? txtDrBal : txtCrBal)->setText(acno ? q(shown.balance.toIndian(2)) : QString());
    m_showing = false;
}

void CcAction::showBlock()
{
    const auto& b = m_cc.block;
    // Both sides are shown before m_showing is raised here. It is a plain flag and showSide()
    // lowers it at its end, so a call made further down would leave the remaining boxes unguarded.
    showSide(true);
    showSide(false);
    m_showing = true;
    const std::pair<QLineEdit*, const Decimal*> amounts[] = {
        {txtAmt, &b.amt},   {txtcommission, &b.comm}, {txtTax, &b.tax},
        {txtPostage, &b.postage}, {txtOc, &b.oc},   {txtNetAmt, &b.net}};
    for (const auto& [box, value] : amounts)
        box->setText(q(value->toString(2)));
    txtRemarks->setText(q(b.remarks));
    m_showing = false;
}

// Also runs on the calls that come before the block is built, hence the early return. The lists
// are filled first and the values written last, from m_cc and not from the screen: typing that was
// not read is replaced.
void CcAction::screenRefresh()
{
    Receipt::screenRefresh();
    if (!block)
        return;
    bool editing = form().editmode();
    bool adding = form().addmode();
    selectCode(cmbVcType, m_cc.kind());
    fillBillTypes();
    fillCcList();
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbVcType, cmbCcNo, cmbDrAcHead, DrSubno, cmbCrAcHead, CrSubNo, txtAmt,
             txtcommission, txtTax, txtPostage, txtOc, txtNetAmt, txtRemarks, cmdRealisation,
             cmdReturn})
        w->setEnabled(editing);
    // The bill type can be changed only in a new entry, while the controls above are open whenever
    // the voucher is being edited.
    cmbBillTypes->setEnabled(adding);
    Command1->setVisible(Command1->isVisible() && adding);
    if (form().ebillmast().empty())
        m_cc.newEntry();  // no voucher shown: nothing in the block either
    showBlock();
}

void CcAction::navrefreshed()
{
    Receipt::navrefreshed();
    if (block)
        showStatus();
}

// Reads the block first because showBlock() at the end writes all of it back. In add mode the list
// of numbers is not refilled, so the clerk's selection is left as it stands.
void CcAction::showStatus()
{
    if (!block)
        return;
    readBlock();
    StatusShown st = m_cc.showstatus();
    setWindowTitle(q(st.caption));
    cmdFind->setEnabled(st.findEnabled && form().editmode());
    if (!form().addmode())
        fillCcList();
    showBlock();
}

void CcAction::find()
{
    readBlock();
    // Find can be pressed while the number shown is only proposed, so it is made the choice here
    // instead of relying on the box having been left.
    m_cc.choose(codeOf(cmbCcNo));
    // A refusal comes back as a message; the method then ends before showBlock(), and the controls
    // keep what was typed.
    if (auto refusal = m_cc.find()) {
        session().msgbox(*refusal);
        return;
    }
    showBlock();
    txtAmt->setFocus();
}

void CcAction::realisation()
{
    readBlock();
    grdVvoucher->show();
    if (auto refusal = m_cc.realise()) {
        session().msgbox(*refusal);
        return;
    }
    // The named base version is called on purpose: it brings the voucher up to date without
    // running this class's screenRefresh(), which would refill the lists and reset the controls of
    // the block.
    VoucherScreen::screenRefresh();
    Txtbtns1->cmdAdd->setFocus();  // Save
}

void CcAction::returnInstrument()
{
    readBlock();
    // CCMASTID is 0 as long as no instrument has been fetched, and the dialog needs its three ids.
    if (m_cc.CCMASTID == 0) {
        session().msgbox(kFindFirst);
        return;
    }
    grdVvoucher->hide();
    openReturn({m_cc.CCMASTID, m_cc.CCBASEID, m_cc.CCPARNTID});
    // Runs after the dialog whatever its outcome, since openReturn() gives no result back.
    // showStatus() comes last so that the caption and the block reflect the state after the
    // return.
    clickEdit();  // the pending entry goes back
    grdVvoucher->show();
    showStatus();
}

bool CcAction::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == cmbBillTypes && e->type() == QEvent::FocusIn && form().addmode()) {
        // its list follows the kind shown
        m_cc.setKind(codeOf(cmbVcType));
        fillBillTypes();
    }
    // Compared first, so that leaving the box unchanged does not set the kind again and refill the
    // bill types.
    if (watched == cmbVcType && e->type() == QEvent::FocusOut && form().editmode()
        && codeOf(cmbVcType) != m_cc.kind()) {
        m_cc.setKind(codeOf(cmbVcType));
        fillBillTypes();
    }
    if (watched == cmbBillTypes && e->type() == QEvent::FocusOut)
        confirmBillType();
    if (watched == cmbCcNo && e->type() == QEvent::FocusOut && !m_showing) {
        m_cc.choose(codeOf(cmbCcNo));
        showStatus();
    }
    // The event is always passed on: the boxes need their own focus events to work and to be drawn
    // properly.
    return Receipt::eventFilter(watched, e);
}

bool CcAction::fillOpensByItself(int row)
{
    return opensByItself(form(), row, false);
}

std::optional<LedgerTarget> CcAction::ledgerFor(int row)
{
    // With this setting at 1 the ledger starts at the beginning of the year; any other value opens
    // it without a start date. The "cash" screen is also given the date through the global `mfdt`,
    // and only when there is a ledger to open.
    if (getdepoctrlvalue(session(), kLedgerFromYearStart, 'N').toInt() != 1)
        return vouchers::partyLedger(form(), row);
    auto target = vouchers::partyLedger(form(), row, session().yearStart());
    if (target && target->screen == "cash")
        session().setGlobal("mfdt", session().yearStart());
    return target;
}

void registerCollectionScreens(ui::ScreenRegistry& r, const VoucherHandoffs& handoffs,
                               controls::Transliterate transliterate)
{
    // The registry and the handoffs are captured by reference, so both have to outlive the
    // registered function; transliterate is copied into it.
    r.add("ccaction", [&r, &handoffs, transliterate](Session& s, QWidget* p,
                                                     const std::vector<Value>& args)
                          -> QWidget* {
        Value lp = args.empty() ? Value() : args[0];
        Value kind = args.size() > 1 ? args[1] : Value();
        return new CcAction(s, r, handoffs, transliterate, lp, kind, p);
    });
    r.add("ccreturn", [](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        auto arg = [&](size_t i) { return i < args.size() ? args[i].toInt() : int64_t(0); };
        // The arguments arrive as return id, parent, base, instrument, while ActionIds wants the
        // instrument first. Arguments 9, 3, 2, 1 thus become return 9 with ids {1, 2, 3}, and a
        // missing argument counts as 0.
        auto* d = new CcReturn(s, arg(0), {arg(3), arg(2), arg(1)}, p);
        d->setModal(true);
        return d;
    });
    // The last string has to match the name registered above, as it is the link from the menu to
    // the screen.
    r.addMenuEntry({"&vouchers", "&Collection and Clearing", "ccaction"});
}

}  // namespace vemora::vouchers
