/*
 * Runs the deposit ledger screen, where the user picks a head, an account and an optional period
 * and sees the principal and interest ledgers with the account's terms. vilasa() fills the party
 * and terms boxes when the account changes; sql() builds the ledgers, keeps them in m_ledgers and
 * binds both grids to them. The grids get their text through callbacks into m_ledgers, so it must
 * not be replaced while they are bound. The buttons act on the choice now in the boxes, and a row
 * opened in a grid leads to the form of its voucher.
 */
#include "deposits/ledger/Depledger.h"

#include "controls/RowSources.h"
#include "deposits/Drenewal.h"
#include "deposits/ledger/DepLedgerHeader.h"
#include "deposits/ledger/DepLedgerOutput.h"
#include "finders/SubList.h"
#include "joint/AddMembers.h"
#include "kanpad/kannada_box.h"
#include "ledger/SubLedgerRows.h"
#include "library/ShownNumber.h"
#include "party/Nominee.h"
#include "photos/PhotoSheet.h"
#include "pickers/Cheque.h"
#include "settings/Settings.h"
#include "types/Text.h"
#include "ui/CursorModel.h"
#include "ui/Navform.h"
#include "widgets/Bound.h"

#include <QDialog>
#include <QFocusEvent>
#include <QTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace vemora::depledger {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Null and zero both give a blank cell, so a line with a debit shows no 0.00 under credit.
QString amount(const Value& v)
{
    if (v.isNull() || v.toDecimal().isZero())
        return {};
    return q(v.toDecimal().toIndian(2));
}

QLineEdit* shown(QWidget* parent, int characters = 0, bool right = false)
{
    return ledger::readOnlyBox(parent, characters, right);
}

// A push button in a QDialog is auto-default unless told otherwise, and Enter could then press one
// the user did not mean. It is switched off here, and the constructor turns it on again for
// cmdFind.
QPushButton* button(const char* stored, QWidget* parent)
{
    auto* b = new QPushButton(widgets::caption(stored), parent);
    b->setAutoDefault(false);
    return b;
}

// The grids' column of the Kannada remark.
constexpr int kKannadaColumn = 2;

}  // namespace

// The position of a column matters elsewhere: cellOf() fills the cells by the same numbers, 0 to
// 8, and kKannadaColumn is the 2 of "Knaration". A column inserted here has to be followed in
// both. The two ledgers differ in the caption of column 3 alone.
std::vector<ledger::GridColumn> ledgerColumns(bool principal)
{
    return {{"Date", 10},
            {"Particular", 22},
            {"Knaration", 16},
            {principal ? " Naration" : "Naration", 28, false, true},
            {"Vch.Type", 6},
            {"Vch.No", 8},
            {"Debit", 13, true},
            {"Credit", 13, true},
            {"Balance", 16, true}};
}

// Creates the widgets, lays them out, connects them and then, if `acc` leads to a head, opens
// straight on that account's ledger. The opening has to come last, because vilasa() and sql()
// write to boxes, models and grids that must all exist by then.
Depledger::Depledger(Session& s, const ui::ScreenRegistry& screens, const Value& acc,
                     QWidget* parent)
    : OurForm(s, parent), cboHead(new controls::TsifCombo(s, this)),
      txtAcno(new controls::SubNo(s, this)), frdt(new controls::Frdt(this)),
      todt(new controls::Todt(this)), txtParty(shown(this)), txtRelation(shown(this)),
      txtAddress(shown(this)), txtLf(shown(this, 10)), txtRate(shown(this, 7, true)),
      txtOpened(shown(this, 10)), txtIntFrom(shown(this, 10)), txtInitial(shown(this, 12, true)),
      txtPrdy(shown(this, 3, true)), txtPrdm(shown(this, 3, true)),
      txtPrdd(shown(this, 4, true)), txtApplied(shown(this, 10)), txtMaturity(shown(this, 10)),
      txtMatValue(shown(this, 12, true)), txtCheque(shown(this, 3)), txtOperate(shown(this, 14)),
      txtCitizen(shown(this, 3)), txtStaff(shown(this, 3)), txtMinor(shown(this, 3)),
      txtJoint(shown(this, 3)), txtRemarks(new QPlainTextEdit(this)),
      lblLeaned(new QLabel(kLeaned, this)), lblPayable(new QLabel(this)),
      principalModel(new ledger::LedgerGridModel(ledgerColumns(true), this)),
      interestModel(new ledger::LedgerGridModel(ledgerColumns(false), this)),
      principalGrid(new ledger::LedgerGridView(principalModel, this)),
      interestGrid(new ledger::LedgerGridView(interestModel, this)),
      txtTotDr(shown(this, 13, true)), txtTotCr(shown(this, 13, true)),
      txtClosing(shown(this, 16, true)), txtIntDr(shown(this, 13, true)),
      txtIntCr(shown(this, 13, true)), principalNar(new kanpad::KannadaBox(this)),
      interestNar(new kanpad::KannadaBox(this)), cmdFind(button("\\<Find Now", this)),
      cmdClose(button("\\<Close", this)), cmdAddMem(button("\\<Add Mem", this)),
      cmdPhoto(button("\\<Photo", this)), cmdLeaned(button("\\<Leaned Detail", this)),
      cmdRenewal(button("\\<Reneal Details", this)), cmdCheque(button("Cheque Detls....", this)),
      cmdNominee(button("\\<Nominee", this)), cmdMaster(button("Load \\<Master entry", this)),
      cmdPreview(button("Preview", this)), cmdPmcEntry(button("PMC Tran Entry", this)),
      cmdPmcPrint(button("PMC Print", this)), m_screens(screens)
{
    setWindowTitle("Deposit Ledger");
    setModal(false);
    cboHead->setObjectName("cboHead");
    txtAcno->setObjectName("txtAcno");
    principalGrid->setObjectName("principalGrid");
    interestGrid->setObjectName("interestGrid");
    // The remarks can be clicked into and read, but Tab passes over them; the height is held to
    // about three lines of text.
    txtRemarks->setReadOnly(true);
    txtRemarks->setFocusPolicy(Qt::ClickFocus);
    txtRemarks->setMaximumHeight(txtRemarks->fontMetrics().height() * 3 + 12);
    // Hidden until showNarration() finds a Kannada narration for the current row.
    for (kanpad::KannadaBox* k : {principalNar, interestNar}) {
        k->setFocusPolicy(Qt::ClickFocus);
        k->hide();
    }
    lblLeaned->setStyleSheet("color: #b00000; font-weight: bold;");
    lblPayable->setStyleSheet("font-weight: bold;");
    // The lien notice, its button and the payable label depend on the ledger last built, so they
    // stay hidden until sql() decides on them.
    lblLeaned->hide();
    cmdLeaned->hide();
    lblPayable->hide();
    // With auto-default on, Enter presses Find Now once it has the focus. It starts disabled
    // because a search needs a head.
    cmdFind->setAutoDefault(true);
    cmdFind->setEnabled(false);
    for (QPushButton* b : {cmdRenewal, cmdCheque, cmdNominee, cmdMaster})
        b->setFocusPolicy(Qt::ClickFocus);

    cboHead->rowsource = [](Session& ses) {
        controls::HeadFilter f;
        f.supergrp = 50;
        return controls::acmastHeads(ses, f);
    };
    cboHead->Init();
    cboHead->linkedchild = txtAcno;
    cboHead->setMinimumContentsLength(26);
    // An account that is not found goes to the sub-list finder with the head and the text as
    // typed, and the finder's answer is handed back to the box.
    txtAcno->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };

    // the choice and the party
    auto* choice = new QGridLayout;
    auto label = [this](const char* text, QWidget* buddy) {
        QLabel* l = widgets::label(text, buddy, this);
        return l;
    };
    choice->addWidget(label("A/c \\<Head", cboHead), 0, 0);
    choice->addWidget(cboHead, 0, 1, 1, 3);
    choice->addWidget(label("A/c N\\<umber", txtAcno), 1, 0);
    choice->addWidget(txtAcno, 1, 1);
    choice->addWidget(new QLabel("LF", this), 1, 2, Qt::AlignRight);
    choice->addWidget(txtLf, 1, 3);
    choice->addWidget(label("From", frdt->txtdt), 2, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(frdt);
    dates->addWidget(label("To", todt->txtdt));
    dates->addWidget(todt);
    dates->addStretch();
    choice->addLayout(dates, 2, 1, 1, 3);
    choice->addWidget(txtParty, 3, 0, 1, 4);
    choice->addWidget(txtRelation, 4, 0, 1, 4);
    choice->addWidget(txtAddress, 5, 0, 1, 4);
    choice->setColumnStretch(1, 1);

    // the terms
    auto* terms = new QGridLayout;
    // A term takes two grid columns: term(0, 2, ...) puts its caption in column 2 and its box in
    // column 3, so the next term of the row starts at 4.
    auto term = [&](int row, int col, const char* caption, QWidget* box) {
        terms->addWidget(new QLabel(caption, this), row, col, Qt::AlignRight);
        terms->addWidget(box, row, col + 1);
    };
    term(0, 0, "Int. Rate", txtRate);
    term(0, 2, "A/c open Dt.", txtOpened);
    term(0, 4, "Int. From", txtIntFrom);
    term(1, 0, "Ini. amount", txtInitial);
    // The period has three boxes where term() places one, so they get a row layout of their own,
    // in the same columns 2 and 3.
    auto* period = new QHBoxLayout;
    period->addWidget(txtPrdy);
    period->addWidget(txtPrdm);
    period->addWidget(txtPrdd);
    terms->addWidget(new QLabel("Period", this), 1, 2, Qt::AlignRight);
    terms->addLayout(period, 1, 3);
    term(1, 4, "Appli. Dt.", txtApplied);
    term(2, 0, "Maturity Value", txtMatValue);
    term(2, 2, "Maturity Dt.", txtMaturity);
    term(2, 4, "A/c Operate", txtOperate);
    auto* flags = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"Cheque?", txtCheque}, {"Sr.Citizen?", txtCitizen},
                                {"Staff?", txtStaff}, {"Minor?", txtMinor},
                                {"Joint ac?", txtJoint}}) {
        flags->addWidget(new QLabel(caption, this));
        flags->addWidget(box);
    }
    flags->addStretch();
    terms->addLayout(flags, 3, 0, 1, 6);
    terms->addWidget(txtRemarks, 4, 0, 1, 6);
    auto* notices = new QHBoxLayout;
    notices->addWidget(lblLeaned);
    notices->addWidget(cmdLeaned);
    notices->addStretch();
    notices->addWidget(lblPayable);
    terms->addLayout(notices, 5, 0, 1, 6);

    auto* top = new QHBoxLayout;
    top->addLayout(choice, 4);
    top->addLayout(terms, 5);

    auto* principalTotals = new QHBoxLayout;
    principalTotals->addWidget(principalNar, 1);
    principalTotals->addStretch();
    principalTotals->addWidget(new QLabel("Total :", this));
    principalTotals->addWidget(txtTotDr);
    principalTotals->addWidget(txtTotCr);
    principalTotals->addWidget(new QLabel("Closing Bal.:", this));
    principalTotals->addWidget(txtClosing);
    auto* interestTotals = new QHBoxLayout;
    interestTotals->addWidget(interestNar, 1);
    interestTotals->addStretch();
    interestTotals->addWidget(new QLabel("Total :", this));
    interestTotals->addWidget(txtIntDr);
    interestTotals->addWidget(txtIntCr);

    auto* grids = new QVBoxLayout;
    grids->addWidget(principalGrid, 3);
    grids->addLayout(principalTotals);
    grids->addWidget(interestGrid, 2);
    grids->addLayout(interestTotals);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdFind, cmdAddMem, cmdPhoto, cmdRenewal, cmdCheque, cmdNominee,
                           cmdMaster, cmdPreview, cmdPmcEntry, cmdPmcPrint})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* middle = new QHBoxLayout;
    middle->addLayout(grids, 1);
    middle->addLayout(buttons);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(middle, 1);

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back: head, account, dates, Find Now, then the grids.
    setTabOrder(cboHead, txtAcno);
    setTabOrder(txtAcno, frdt->txtdt);
    setTabOrder(frdt->txtdt, todt->txtdt);
    setTabOrder(todt->txtdt, cmdFind);
    setTabOrder(cmdFind, principalGrid);
    setTabOrder(principalGrid, interestGrid);

    // The account search follows the head: without the new prefix, a number typed after a change
    // of head would be looked up under the old one.
    connect(cboHead, &controls::CodeCombo::valueChanged, this, [this](const Value& v) {
        txtAcno->searchprefix = v.toInt();
        cmdFind->setEnabled(v.toInt() != 0);
    });
    // Lets eventFilter() see the combo lose the focus, which is what leads to headLeft().
    cboHead->installEventFilter(this);
    connect(txtAcno, &controls::SubNo::programmaticChange, this, &Depledger::vilasa);
    connect(cmdFind, &QPushButton::clicked, this, [this] { sql(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(principalGrid, &ledger::LedgerGridView::rowChanged, this,
            [this](int row) { showNarration(true, row); });
    connect(interestGrid, &ledger::LedgerGridView::rowChanged, this,
            [this](int row) { showNarration(false, row); });
    for (auto* g : {principalGrid, interestGrid}) {
        // One handler serves both signals of both grids. It takes g by value, since the loop
        // variable is gone when a signal arrives. Inside this loop the name `open` means the
        // handler and not the member function.
        auto open = [this, g](int column) {
            if (column == kKannadaColumn)
                return;
            if (g == principalGrid)
                nextsql();
            else
                quiz();
        };
        connect(g, &ledger::LedgerGridView::entered, this, open);
        connect(g, &ledger::LedgerGridView::doubleClickedAt, this, open);
    }
    connect(cmdAddMem, &QPushButton::clicked, this, &Depledger::addMembers);
    connect(cmdPhoto, &QPushButton::clicked, this, &Depledger::showPhoto);
    connect(cmdLeaned, &QPushButton::clicked, this,
            [this] { open("leanedlist", {Value(account())}); });
    connect(cmdRenewal, &QPushButton::clicked, this, &Depledger::renewals);
    connect(cmdCheque, &QPushButton::clicked, this, &Depledger::chequeBooks);
    connect(cmdNominee, &QPushButton::clicked, this, &Depledger::nominees);
    connect(cmdMaster, &QPushButton::clicked, this, &Depledger::loadMaster);
    connect(cmdPreview, &QPushButton::clicked, this, &Depledger::previewLedger);
    connect(cmdPmcEntry, &QPushButton::clicked, this, &Depledger::agentList);
    connect(cmdPmcPrint, &QPushButton::clicked, this, &Depledger::agentPrint);
    m_screens.offer(cmdLeaned, "leanedlist", "The liens list (leanedlist)");
    m_screens.offer(cmdMaster, "depositnew", "The deposit master (depositnew)");

    // agentList() calls whatever this member holds. exec() returns when the window is closed, so
    // `rows`, taken by reference, is still alive while the model may read it; the view and its
    // model go with the dialog on the stack.
    browse = [this](const db::Cursor& rows) {
        QDialog d(this);
        d.setWindowTitle("PMC Tran Entry");
        auto* view = new QTableView(&d);
        auto* model = new ui::CursorModel(rows, view);
        view->setModel(model);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->horizontalHeader()->setStretchLastSection(true);
        auto* lay = new QVBoxLayout(&d);
        lay->addWidget(view);
        d.resize(760, 420);
        d.exec();
    };

    // opening
    auto lineNar = settingIfPresent(s, setting::LineNar);
    // A missing setting and a value other than 1 both leave the Kannada columns hidden.
    m_lineNar = lineNar && *lineNar == Decimal(1);
    // Here the presence of the setting decides, not its value: a stored 0 still shows the button.
    cmdPmcEntry->setVisible(settingIfPresent(s, setting::AgentButton).has_value());
    for (auto* g : {principalGrid, interestGrid})
        g->setColumnHidden(kKannadaColumn, !m_lineNar);
    // A null or zero account gives no head, and neither does a code that acmast does not have; the
    // screen then opens empty and waits for a choice.
    const int64_t code = acc.isNull() ? 0 : acc.toInt();
    Value head = code == 0 ? Value()
                           : s.year().scalar("SELECT groupcode FROM acmast WHERE accode = ?",
                                             {code});
    if (!head.isNull()) {
        // Head, account and dates go into the boxes first, because vilasa() and sql() read the
        // boxes and not `acc`. The period starts at the beginning of the year if setting 1755 is 1
        // and is otherwise open at both ends.
        cboHead->setValue(head);
        txtAcno->searchprefix = head.toInt();
        txtAcno->setValue(Value(code));
        cmdFind->setEnabled(head.toInt() != 0);
        frdt->setDate(settingNumber(s, setting::FromYearStart) == Decimal(1) ? s.yearStart()
                                                                              : Date());
        todt->setDate(Date());
        rememberCaller(parent);
        vilasa();
        sql();
    }
    todt->setDate(Date());
    resize(1340, 700);
}

// Read from the boxes at each call, so it can differ from the choice m_ledgers was built for once
// the user has changed a box.
Choice Depledger::choice() const
{
    return {cboHead->value().toInt(), account(), frdt->date(), todt->date()};
}

// The combo also loses the focus when its own list drops down and when the user switches to
// another window. Neither means that the head is settled, so those two reasons are passed over.
// Backtab leaves backwards, and headLeft() is then told not to send the focus forward. The event
// goes on to the base class in either case.
bool Depledger::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == cboHead && e->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            headLeft(reason != Qt::BacktabFocusReason);
    }
    return OurForm::eventFilter(watched, e);
}

// Settles what follows from the head once the focus has left it. `jump` allows the focus to be
// moved on to the from-date; a head of 0 or one unknown to acmast changes nothing but the Find Now
// button.
void Depledger::headLeft(bool jump)
{
    const int64_t head = cboHead->value().toInt();
    cmdFind->setEnabled(head != 0);
    if (head == 0)
        return;
    db::Cursor h = session().year().query(
        "SELECT mastergrp, linksub FROM acmast WHERE accode = ?", {Value(head)});
    if (h.empty())
        return;
    // For kinds 52 and 56 the from-date is emptied, so that their ledger runs from the first line
    // with an opening of zero.
    const int64_t kind = h.at(0, "mastergrp").toInt();
    if (kind == 52 || kind == 56)
        frdt->setDate(Date());
    // With linksub 1 the lines of the party shown before are cleared, and the focus passes over
    // the account box.
    if (h.at(0, "linksub").toInt() == 1) {
        for (QLineEdit* b : {txtParty, txtRelation, txtAddress})
            b->clear();
        // This runs inside the FocusOut event, while the focus is still on its way to the next
        // widget and could override a change made now. The zero timer waits for the event loop;
        // with txtdt as its context, the call is dropped if that box is destroyed first.
        if (jump)  // after the focus has left
            QTimer::singleShot(0, frdt->txtdt, [this] { frdt->txtdt->setFocus(); });
    }
}

// Rewrites the header boxes for the account now chosen. If reading it fails, the message is shown
// and h is still as it was constructed, so the boxes do not go on showing the former account.
void Depledger::vilasa()
{
    Header h;
    try {
        h = headerOf(details(session(), account()), account() != 0);
    } catch (const std::exception& e) {
        session().msgbox(e.what());
    }
    // The pairs point into h, which outlives the loop. The remarks are set apart because their box
    // is not a QLineEdit.
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {txtParty, &h.party},        {txtRelation, &h.relation},   {txtAddress, &h.address},
        {txtLf, &h.folio},           {txtRate, &h.rate},           {txtOpened, &h.opened},
        {txtIntFrom, &h.intFrom},    {txtInitial, &h.initial},     {txtPrdy, &h.prdy},
        {txtPrdm, &h.prdm},          {txtPrdd, &h.prdd},           {txtApplied, &h.applied},
        {txtMaturity, &h.maturity},  {txtMatValue, &h.maturityValue},
        {txtCheque, &h.cheque},      {txtOperate, &h.operate},     {txtCitizen, &h.citizen},
        {txtStaff, &h.staff},        {txtMinor, &h.minor},         {txtJoint, &h.joint}};
    for (const auto& [box, text] : boxes) {
        box->setText(q(*text));
        // setText() leaves the cursor at the end, and a long name or address would show its tail;
        // position 0 brings its beginning into view.
        box->setCursorPosition(0);
    }
    txtRemarks->setPlainText(q(h.remarks));
}

// Builds both ledgers for the choice in the boxes and shows them. The order is fixed: unbind the
// grids, replace m_ledgers, fill the totals and labels, bind again, then choose the rows.
void Depledger::sql()
{
    cmdFind->setEnabled(false);
    setUpdatesEnabled(false);
    // The cell callbacks read *m_ledgers, so both grids let go of it before it is replaced or
    // reset.
    principalModel->unbind();
    interestModel->unbind();
    try {
        m_ledgers = buildLedgers(session(), choice());
    } catch (const std::exception& e) {
        // After a failure no ledger is held, rather than the former one, so nextsql(), quiz() and
        // previewLedger() can tell that there is nothing to work on.
        m_ledgers.reset();
        session().msgbox(e.what());
    }
    setUpdatesEnabled(true);
    // Comes before the return below, so that a failed search can be tried again.
    cmdFind->setEnabled(cboHead->value().toInt() != 0);
    if (!m_ledgers)
        return;
    const Ledgers& l = *m_ledgers;
    lblLeaned->setVisible(l.leaned);
    cmdLeaned->setVisible(l.leaned);
    txtTotDr->setText(q(l.totalDr.toIndian(2)));
    txtTotCr->setText(q(l.totalCr.toIndian(2)));
    txtClosing->setText(q(ledger::subBalanceText(l.closing)));
    // The grid asks for its cells after this function has returned, so the callback goes through
    // `this` to m_ledgers and must not capture the local reference l.
    principalModel->bind(l.STPOINT.rowCount(),
                         [this](int r, int c) { return principalCell(r, c); });
    // An empty ledger gives -1, and no row is chosen then.
    const int start = startRow(l.STPOINT.rowCount(), settingOn(session(), setting::CurrentRow));
    if (start >= 0)
        principalGrid->setCurrentRow(start);
    lblPayable->setVisible(l.payable.has_value());
    lblPayable->setText(l.payable ? q(*l.payable) : QString());
    txtIntDr->setText(q(l.interestDr.toIndian(2)));
    txtIntCr->setText(q(l.interestCr.toIndian(2)));
    interestModel->bind(l.intpoint.rowCount(),
                        [this](int r, int c) { return interestCell(r, c); });
    // The interest grid starts on its first row, unlike the principal grid, which starts at or
    // near its end.
    if (l.intpoint.rowCount() > 0)
        interestGrid->setCurrentRow(0);
    for (auto* g : {principalGrid, interestGrid})
        g->setColumnHidden(kKannadaColumn, !m_lineNar);
    // Called after both grids have their rows: a row change in the interest grid shows its own
    // narration and hides the other, and this puts the principal one back.
    showNarration(true, principalGrid->currentRow());
    principalGrid->setFocus();
}

namespace {

// A cell of either grid: the two differ in the columns of the particular and the balance.
QString cellOf(const db::Cursor& c, int row, int column, const char* particular,
               const char* balance)
{
    switch (column) {
    case 0: return q(c.at(row, "dt").toDate().toDmy());
    case 1: return q(c.at(row, particular).toText());
    case 2: return kanpad::kannadaDisplayText(c.at(row, "kremarks").toBytes().data);
    // Remark and narration share a column, and both are trimmed so that one blank parts them:
    // "Cash  " and " June" show as "Cash June".
    case 3:
        return q(trim(c.at(row, "remarks").toText()) + " "
                 + trim(c.at(row, "naration").toText()));
    case 4: return q(c.at(row, "vct").toText());
    case 5: return q(trim(shownNumber(c.at(row, "no").toText())));
    case 6: return amount(c.at(row, "dr"));
    case 7: return amount(c.at(row, "cr"));
    // The balance does not go through amount(), so a zero balance is passed on for display and not
    // blanked.
    case 8: return q(ledger::subBalanceText(c.at(row, balance).toDecimal()));
    default: return {};
    }
}

}  // namespace

// m_ledgers needs no test here: sql() binds this callback after a successful build and unbinds it
// before the next one.
QString Depledger::principalCell(int row, int column) const
{
    return cellOf(m_ledgers->STPOINT, row, column, "particular", "BAL");
}

// The interest cursor names its particular `account` and its balance `intbal`; the other columns
// cellOf() reads have the same names in both cursors.
QString Depledger::interestCell(int row, int column) const
{
    return cellOf(m_ledgers->intpoint, row, column, "account", "intbal");
}

// At most one of the two narration boxes is in view, so the other grid's box is hidden first. Its
// own box is hidden too when no ledger is held, when the row is -1 or past the end, and when the
// row has no Kannada narration.
void Depledger::showNarration(bool principal, int row)
{
    kanpad::KannadaBox* mine = principal ? principalNar : interestNar;
    (principal ? interestNar : principalNar)->hide();
    if (!m_ledgers || row < 0) {
        mine->hide();
        return;
    }
    const db::Cursor& c = principal ? m_ledgers->STPOINT : m_ledgers->intpoint;
    if (row >= c.rowCount()) {
        mine->hide();
        return;
    }
    const std::string glyphs = c.at(row, "knaration").toBytes().data;
    mine->setGlyphs(glyphs);
    mine->setVisible(!glyphs.empty());
}

// Opens the form behind the voucher of a row. Its `lp` leads to billmast, whose `source` is passed
// to NAVFORM(); a voucher without a row there, or with a null source, opens nothing.
void Depledger::drill(const db::Cursor& rows, int row)
{
    if (row < 0 || row >= rows.rowCount())
        return;
    const Value lp = rows.at(row, "lp");
    Value source = session().year().scalar("SELECT source FROM billmast WHERE lp = ?", {lp});
    if (source.isNull())
        return;
    ui::NAVFORM(session(), m_screens, parentWidget(), source.toInt(), lp, this);
}

// The grid is bound to STPOINT row for row, so the grid's current row is also the row in the
// cursor; -1 is turned away by drill().
void Depledger::nextsql()
{
    if (m_ledgers)
        drill(m_ledgers->STPOINT, principalGrid->currentRow());
}

// The argument is ignored; the voucher is taken from the current row of the interest grid.
void Depledger::quiz(const Value&)
{
    if (m_ledgers)
        drill(m_ledgers->intpoint, interestGrid->currentRow());
}

// Opens a registered screen and settles who frees it: a modal dialog is run to its end and deleted
// here, while other widgets are shown and delete themselves on closing. A null result means there
// is nothing to show.
void Depledger::open(const std::string& screen, const std::vector<Value>& args)
{
    QWidget* w = m_screens.open(screen, session(), this, args);
    if (!w)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isModal()) {
        dialog->exec();
        delete dialog;
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// The buffer stays in the workspace under its name, so it is opened on first use and taken from
// there later. It is loaded for the current account before addmembers() is called, because that
// gets the workspace and not the account.
void Depledger::addMembers()
{
    auto& rows = workspace().has("vaddmember") ? workspace().buffer("vaddmember")
                                                : workspace().openView("vaddmember",
                                                                       "vaddmember");
    rows.load(session().year(), {{"accode", Value(account())}});
    joint::addmembers(workspace(), true, this);
}

void Depledger::showPhoto()
{
    if (account() != 0)
        photos::photo(session(), account());
}

// Loads the renewals of the account into their workspace buffer as addMembers() does, then passes
// on the account's own mastergrp, which is 0 if acmast has none for it.
void Depledger::renewals()
{
    if (account() == 0)
        return;
    auto& rows = workspace().has("vdrenewal") ? workspace().buffer("vdrenewal")
                                               : workspace().openView("vdrenewal", "vdrenewal");
    rows.load(session().year(), {{"accode", Value(account())}});
    Value kind = session().year().scalar("SELECT mastergrp FROM acmast WHERE accode = ?",
                                         {Value(account())});
    const int64_t k = kind.isNull() ? 0 : kind.toInt();
    deposits::drenewal(workspace(), this, {Value(true), Value(k)});
}

// The picker takes the head and the account together, so it is not opened until both are chosen.
void Depledger::chequeBooks()
{
    const int64_t head = cboHead->value().toInt();
    if (head == 0 || account() == 0)
        return;
    pickers::Cheque c(session(), {head, account()}, this);
    c.exec();
}

// As with the members, the rows must be loaded first, since nominee() is given the workspace and
// no account.
void Depledger::nominees()
{
    if (account() == 0)
        return;
    auto& rows = workspace().has("vnominee") ? workspace().buffer("vnominee")
                                              : workspace().openView("vnominee", "vnominee");
    rows.load(session().year(), {{"accode", Value(account())}});
    party::nominee(workspace(), true, this);
}

void Depledger::loadMaster()
{
    open("depositnew", {Value(account())});
}

// Asks for a ledger already built but does not print from it: ledgerPreview() reads the lines anew
// for the choice now in the boxes. Without an account nothing happens; with an account but no
// ledger the user is told to search first.
void Depledger::previewLedger()
{
    if (account() == 0)
        return;
    if (!m_ledgers) {
        session().msgbox(kSelectFirst, 0, "Vemora");
        return;
    }
    try {
        preview(session(), ledgerPreview(session(), choice()), "depoledger");
    } catch (const std::exception& e) {
        session().msgbox(e.what());
    }
}

// The list shows the cursor alone, so it is asked for without the `acno` column and the
// `PartyName` text that the print needs.
void Depledger::agentList()
{
    try {
        browse(agentCollections(session(), choice(), false).temp);
    } catch (const std::exception& e) {
        session().msgbox(e.what());
    }
}

// Hands the whole Output to the report and not just its cursor, because the layout also prints the
// text values.
void Depledger::agentPrint()
{
    try {
        preview(session(), agentCollections(session(), choice(), true), "PmcPrint");
    } catch (const std::exception& e) {
        session().msgbox(e.what());
    }
}

// The registry is held by reference, here and for the screens each Depledger opens later, so it
// must outlive them. The first argument is the account to open on; without one a null Value opens
// the screen empty.
void registerDepledger(ui::ScreenRegistry& r)
{
    r.add("depledger", [&r](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        return new Depledger(s, r, args.empty() ? Value() : args[0], p);
    });
}

}  // namespace vemora::depledger
