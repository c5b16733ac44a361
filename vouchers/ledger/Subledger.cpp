/*
 * Runs the sub-account ledger window: the clerk chooses a head, an account and dates, and the grid
 * lists the vouchers with their balances. One button both searches and starts over, and its
 * caption is the state that decides which. The grid holds no data of its own but asks for each
 * cell from the ledger kept in the form, so the model is unbound before that ledger is replaced.
 * Entering or double-clicking a row opens its voucher.
 */
#include "ledger/Subledger.h"

#include "controls/RowSources.h"
#include "finders/SubList.h"
#include "ledger/LedgerDetails.h"
#include "library/ShownNumber.h"
#include "types/Text.h"
#include "ui/Navform.h"
#include "widgets/Bound.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora::ledger {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

// The order of these columns is the numbering that `cell` switches on; change both together.
std::vector<GridColumn> subledgerColumns()
{
    return {{"Date", 10},         {"Particular", 30, false, true}, {"Vch.Type", 6},
            {"Vch.No", 10},       {"Credit", 14, true},            {"Debit", 14, true},
            {"Balance", 18, true}};
}

// Builds the widgets, lays them out, connects the signals and only then puts in the opening
// values, so that these changes reach the handlers too.
Subledger::Subledger(Session& s, const ui::ScreenRegistry& screens, int64_t head,
                     int64_t account, const Date& from, const Date& to, QWidget* parent)
    : OurForm(s, parent), cboHead(new controls::TsifCombo(s, this)),
      txtAcno(new controls::SubNo(s, this)), txtName(readOnlyBox(this)),
      txtRelation(readOnlyBox(this)), txtAddress(readOnlyBox(this)), txtLf(readOnlyBox(this)),
      txtClosing(readOnlyBox(this)), frdt(new controls::Frdt(this)),
      todt(new controls::Todt(this)),
      cmdFind(new QPushButton(kFindNow, this)), cmdClose(new QPushButton("Close", this)),
      model(new LedgerGridModel(subledgerColumns(), this)), grid(new LedgerGridView(model, this)),
      m_screens(screens)
{
    setWindowTitle("DETAIL");
    setModal(false);
    cboHead->setObjectName("cboHead");
    txtAcno->setObjectName("txtAcno");
    grid->setObjectName("grid");
    txtClosing->setAlignment(Qt::AlignRight);
    // Wide enough for a negative amount in crores, plus a margin for the frame.
    txtClosing->setFixedWidth(txtClosing->fontMetrics().horizontalAdvance("-99,99,99,999.99")
                              + 16);
    // the caption changes, and a button's new caption drops its shortcut: the key belongs to
    // the window
    connect(new QShortcut(QKeySequence("Alt+F"), this), &QShortcut::activated, cmdFind,
            [this] {
                if (cmdFind->isEnabled())
                    cmdFind->click();
            });
    cboHead->rowsource = [](Session& ses) {
        controls::HeadFilter f;
        f.withSubAccounts = true;
        return controls::acmastHeads(ses, f);
    };
    cboHead->Init();
    cboHead->linkedchild = txtAcno;
    // a number not found under the head offers the head's accounts
    txtAcno->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };
    cboHead->setMinimumContentsLength(30);
    // In a Qt dialog Enter presses an auto-default button; turning this off for Close keeps a
    // stray Enter from shutting the window.
    cmdFind->setAutoDefault(true);
    cmdClose->setAutoDefault(false);

    auto* choice = new QGridLayout;
    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    choice->addWidget(label("A/c Head", cboHead), 0, 0);
    choice->addWidget(cboHead, 0, 1, 1, 3);
    choice->addWidget(label("A/c Number", txtAcno), 1, 0);
    choice->addWidget(txtAcno, 1, 1);
    choice->addWidget(new QLabel("LF", this), 1, 2, Qt::AlignRight);
    choice->addWidget(txtLf, 1, 3);
    choice->addWidget(new QLabel("Name & Address", this), 2, 0);
    choice->addWidget(txtName, 2, 1, 1, 3);
    choice->addWidget(txtRelation, 3, 1, 1, 3);
    choice->addWidget(txtAddress, 4, 1, 1, 3);
    choice->setColumnStretch(1, 1);
    choice->setColumnStretch(3, 1);

    auto* dates = new QGroupBox("Date range", this);
    auto* range = new QGridLayout(dates);
    range->addWidget(label("From", frdt->txtdt), 0, 0);
    range->addWidget(frdt, 0, 1);
    range->addWidget(label("To", todt->txtdt), 1, 0);
    range->addWidget(todt, 1, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(choice, 3);
    top->addWidget(dates, 1);
    auto* actions = new QVBoxLayout;
    actions->addWidget(cmdFind);
    actions->addStretch();
    top->addLayout(actions);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QLabel("Closing Balance", this));
    bottom->addWidget(txtClosing);
    bottom->addWidget(cmdClose);

    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(grid, 1);
    box->addLayout(bottom);
    // Each call starts from the widget that the one before ended with; Qt needs the pairs in this
    // order to form one chain.
    setTabOrder(cboHead, txtAcno);
    setTabOrder(txtAcno, frdt->txtdt);
    setTabOrder(frdt->txtdt, todt->txtdt);
    setTabOrder(todt->txtdt, cmdFind);
    setTabOrder(cmdFind, grid);
    setTabOrder(grid, cmdClose);

    connect(cboHead, &controls::CodeCombo::valueChanged, this,
            [this](const Value& v) { txtAcno->searchprefix = v.toInt(); });
    // An account set by the program refreshes the party boxes and puts the button back to
    // searching, since the next press should look up that account.
    connect(txtAcno, &controls::SubNo::programmaticChange, this, [this] {
        fillParty();
        cmdFind->setText(kFindNow);
    });
    connect(cmdFind, &QPushButton::clicked, this, &Subledger::find);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &LedgerGridView::entered, this, [this](int) { nextsql(); });
    connect(grid, &LedgerGridView::doubleClickedAt, this, [this](int) { nextsql(); });
    resize(1000, 600);

    // opening, in order
    paccode = head;
    pacno = account;
    // Only a known head sets `clickflag`, which starts the search at the end. An unknown code
    // leaves its box unset.
    if (head != 0 && knownAccount(s, head)) {
        cboHead->setValue(Value(head));
        txtAcno->searchprefix = head;
        clickflag = true;
    }
    if (account != 0 && knownAccount(s, account)) {
        txtAcno->setValue(Value(account));
        fillParty();
    }
    // The dates must be in their boxes before the search, because `findNow` reads its choices from
    // the widgets and not from the arguments.
    frdt->setDate(from);
    todt->setDate(to);
    if (clickflag)
        findNow();
}

bool Subledger::eventFilter(QObject* watched, QEvent* e)
{
    // Only a forward Tab moves on by the kind of head; Shift+Tab or a mouse click has another
    // focus reason and keeps the target the user chose.
    if (watched == cboHead && e->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason)
        QTimer::singleShot(0, this, &Subledger::headLeft);  // after the box takes the choice
    // The prefix is taken again on entry, so that the number is looked up under the head now
    // shown.
    if (watched == txtAcno && e->type() == QEvent::FocusIn)
        txtAcno->searchprefix = cboHead->value().toInt();
    return OurForm::eventFilter(watched, e);
}

void Subledger::headLeft()
{
    // A link head goes straight to the dates, with the party's name and address emptied; other
    // heads go on to the account number.
    if (isLinkHead(session(), cboHead->value().toInt())) {
        txtName->clear();
        txtRelation->clear();
        txtAddress->clear();
        frdt->txtdt->setFocus();
    } else {
        txtAcno->setFocus();
    }
}

void Subledger::fillParty()
{
    // Without an account the code is 0 and `partyOf` returns blanks, so this also empties the
    // boxes.
    Party p = partyOf(session(), txtAcno->rcode);
    txtName->setText(q(p.name));
    txtRelation->setText(q(p.relation));
    txtAddress->setText(q(p.address));
    txtLf->setText(q(p.folio));
}

void Subledger::clearParty()
{
    // The closing balance is cleared as well, because it belongs to the ledger being dropped.
    for (QLineEdit* b : {txtName, txtRelation, txtAddress, txtLf, txtClosing})
        b->clear();
}

void Subledger::find()
{
    // The count must be taken before the focus moves: completing the account box may itself refuse
    // the number. An unchanged count below means that no refusal has been made yet, so the message
    // is shown here, and not twice.
    const int refusals = txtAcno->refusals;
    cmdClose->setFocus();  // a pending change of the account box completes first
    if (cmdFind->text() == kFindNow && txtAcno->notFound()) {
        // a number that is no account: never a ledger of nothing with a balance of 0
        if (txtAcno->refusals == refusals)
            session().msgbox(controls::noSuchAccount(txtAcno->text().toStdString()),
                             mb::IconInformation);
        txtAcno->setFocus();
        return;
    }
    // The caption is read after the focus has moved, since a change of account on the way may have
    // set it back to searching.
    if (cmdFind->text() == kFindNow)
        findNow();
    else
        findAnother();
}

void Subledger::lockChoices(bool locked)
{
    // The choices stay locked while a ledger is shown, so that they keep matching the rows in the
    // grid.
    for (QWidget* w : std::initializer_list<QWidget*>{cboHead, txtAcno, frdt, todt})
        w->setEnabled(!locked);
}

// Replaces the ledger with the button disabled and painting off, so that no second search starts
// and no half-filled grid is drawn.
void Subledger::findNow()
{
    cmdFind->setEnabled(false);
    setUpdatesEnabled(false);
    // The cells read `m_ledger` by row number; rows still bound from a longer ledger would ask for
    // rows that the new one lacks.
    model->unbind();
    try {
        m_ledger = buildSubLedger(session(), {cboHead->value().toInt(), txtAcno->rcode,
                                              frdt->date(), todt->date()});
    } catch (const std::exception& e) {
        // After a failed read the ledger is emptied and the steps below run as usual, which also
        // turns painting and the button on again.
        session().msgbox(e.what());
        m_ledger = {};
    }
    model->bind(m_ledger.STPOINT.rowCount(), [this](int r, int c) { return cell(r, c); });
    setUpdatesEnabled(true);
    grid->setCurrentRow(0);
    txtClosing->setText(q(m_ledger.closing.toIndian(2)));
    cmdFind->setText(kFindAnother);
    lockChoices(true);
    cmdFind->setEnabled(true);
    // Takes the focus off the Close button, where `find` had put it, so that the arrow keys and
    // Enter work on the rows.
    grid->setFocus();
}

void Subledger::findAnother()
{
    // Qt gives no focus to a disabled widget, so the account box is enabled before it is focused.
    cboHead->setEnabled(true);
    txtAcno->setEnabled(true);
    txtAcno->setFocus();
    txtAcno->clearAccount();
    // As in `findNow`, the grid lets go of the rows before the ledger they come from is emptied.
    model->unbind();
    m_ledger = {};
    clearParty();
    frdt->setDate({});
    todt->setDate({});
    frdt->setEnabled(true);
    todt->setEnabled(true);
    cmdFind->setText(kFindNow);
}

// The particular and the voucher number come from the lists kept beside the cursor, under the same
// row number; the other columns come from the cursor itself.
QString Subledger::cell(int row, int column) const
{
    const db::Cursor& c = m_ledger.STPOINT;
    auto money = [&](const char* field) {
        Decimal d = c.at(row, field).toDecimal();
        // A zero amount is left blank, so a voucher with only a credit shows nothing under Debit.
        return d.isZero() ? QString() : q(d.toIndian(2));
    };
    switch (column) {
    case 0: return q(c.at(row, "dt").toDate().toDmy());
    case 1: return q(m_ledger.particular.at(size_t(row)));
    case 2: return q(c.at(row, "vct").toText());
    case 3: return q(trim(shownNumber(m_ledger.voucherNo.at(size_t(row)))));
    case 4: return money("cr");
    case 5: return money("dr");
    case 6: return q(subBalanceText(c.at(row, "BAL").toDecimal()));
    default: return {};
    }
}

void Subledger::nextsql()
{
    int row = grid->currentRow();
    // There may be no current row, as in an empty ledger.
    if (row < 0 || row >= m_ledger.STPOINT.rowCount())
        return;
    // The source is 0 for a voucher without a header; `opensVoucher` decides which sources have a
    // form to open.
    int64_t source = m_ledger.source.at(size_t(row));
    if (!opensVoucher(source))
        return;
    ui::NAVFORM(session(), m_screens, parentWidget(), source,
                m_ledger.STPOINT.at(row, "lp"), this);
    cmdFind->setText(kFindNow);
}

}  // namespace vemora::ledger
