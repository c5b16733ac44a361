/*
 * Shows a ledger in a grid with its totals and narration, opens the voucher behind a row and sends
 * the ledger or pass-book lines to output. The data work belongs to m_ledger; the grid is bound to
 * a row count and fetches its texts through cell, so both must change together. After construction
 * start calls sql, which binds the first rows and queues finishLedger to read the rest and fill
 * the totals. The grid's current row then decides the narration shown, the voucher opened and
 * where pass-book printing begins.
 */
#include "ledger/Cash.h"

#include "library/ShownNumber.h"
#include "settings/Settings.h"
#include "types/Text.h"
#include "ui/Navform.h"
#include "widgets/Bound.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vemora::ledger {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString amount(const Decimal& d)
{
    return q(d.toIndian(2));
}

}  // namespace

// The positions are relied on elsewhere: cell switches on them and drillDown compares with 6 and
// 8. Credit is 6, Debit 7, Balance 8, and the untitled last column 9 holds the D or C of the
// balance.
std::vector<GridColumn> cashColumns()
{
    return {{"Date", 10},     {"Particular", 28, false, true}, {"A.c", 5},
            {"Ac.No", 12},    {"Vch.Type", 6},          {"Vch.No", 10},
            {"Credit", 14, true}, {"Debit", 14, true},  {"Balance", 15, true},
            {"", 1}};
}

// The arguments are moved into m_ledger, so the body reads them back through m_ledger.args(). The
// model is declared before the grid in the class because the grid is built on it.
Cash::Cash(Session& s, const ui::ScreenRegistry& screens, CashArgs args, QWidget* parent)
    : OurForm(s, parent), model(new LedgerGridModel(cashColumns(), this)),
      grid(new LedgerGridView(model, this)), lblPeriod(new QLabel(this)),
      lblOpSide(new QLabel(this)), txtOpening(readOnlyBox(this, 15, true)),
      txtTotCredit(readOnlyBox(this, 15, true)), txtTotDebit(readOnlyBox(this, 15, true)),
      txtClosing(readOnlyBox(this, 15, true)), txtClSide(readOnlyBox(this, 3)),
      txtNaration(readOnlyBox(this, 0)), txtRemarks(readOnlyBox(this, 20)),
      txtKNaration(new kanpad::KannadaBox(this)),
      lblStartNo(new QLabel("Print Start line No (PassBook)", this)),
      txtStartNo(new QLineEdit("0", this)),
      cmdPbook(new QPushButton(widgets::caption("Print P.\\<Book"), this)),
      cmdPbookAdd(new QPushButton(widgets::caption("P.Book \\<Add"), this)),
      Navbuttons1(new controls::NavButtons(s, this)),
      chkConfirm(new QCheckBox("Confirmation letter", this)), m_screens(screens),
      m_ledger(s, std::move(args))
{
    setWindowTitle("Ledger");
    setModal(false);
    grid->setObjectName("grid");
    txtStartNo->setObjectName("txtStartNo");
    // The range lets a minus sign be typed, so a negative start can reach passBookLines, which
    // refuses it with a message.
    txtStartNo->setValidator(new QIntValidator(-999, 999, txtStartNo));
    txtStartNo->setMaximumWidth(txtStartNo->fontMetrics().horizontalAdvance("99999") + 12);
    // Takes the box out of the Tab order; it still gets the focus by a click.
    txtKNaration->setFocusPolicy(Qt::ClickFocus);
    chkConfirm->hide();
    cmdPbook->setAutoDefault(true);  // Enter on the button prints
    cmdPbookAdd->setAutoDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(lblPeriod);
    top->addStretch();
    top->addWidget(new QLabel("Opening balance:", this));
    top->addWidget(txtOpening);
    top->addWidget(lblOpSide);
    lblOpSide->setMinimumWidth(lblOpSide->fontMetrics().horizontalAdvance("Dr") + 8);

    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel("Total:", this), 0, 0, Qt::AlignRight);
    totals->addWidget(txtTotCredit, 0, 1);
    totals->addWidget(txtTotDebit, 0, 2);
    totals->addWidget(new QLabel("Closing Balance:", this), 1, 0, Qt::AlignRight);
    totals->addWidget(txtClosing, 1, 1);
    totals->addWidget(txtClSide, 1, 2, Qt::AlignLeft);
    totals->setColumnStretch(0, 1);

    auto* narration = new QHBoxLayout;
    narration->addWidget(new QLabel("Naration :", this));
    narration->addWidget(txtNaration, 3);
    narration->addWidget(txtKNaration, 3);
    narration->addWidget(txtRemarks, 1);

    auto* output = new QHBoxLayout;
    output->addWidget(lblStartNo);
    output->addWidget(txtStartNo);
    output->addWidget(cmdPbook);
    output->addWidget(cmdPbookAdd);
    output->addStretch();
    output->addWidget(chkConfirm);
    output->addWidget(Navbuttons1);

    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(grid, 1);
    box->addLayout(totals);
    box->addLayout(narration);
    box->addLayout(output);

    // opening, in order
    const CashArgs& a = m_ledger.args();
    if (!a.passBook)
        for (QWidget* w : std::initializer_list<QWidget*>{lblStartNo, txtStartNo, cmdPbook,
                                                          cmdPbookAdd})
            w->hide();
    // Exactly one of the two narration boxes is visible, in the same place on the row; showRow
    // fills both regardless.
    bool kannada = settingNumber(s, 1515) == Decimal(1);
    txtKNaration->setVisible(kannada);
    txtNaration->setVisible(!kannada);
    if (a.paccode != 0)
        rememberCaller(parent);
    Navbuttons1->Command2->hide();
    if (a.viewOnly)
        for (QPushButton* b : {Navbuttons1->Command1, Navbuttons1->Command4})
            b->hide();
    if (!m_ledger.caption.empty())
        setWindowTitle(q(m_ledger.caption));

    // The output is built when the button is pressed, not when the screen opens, so it follows the
    // confirmation box and first completes a partly read ledger. The destination is read from the
    // session before sendOutput sets it back to 0.
    Navbuttons1->send = [this](Session& ses, const db::Cursor&, const std::string&) {
        sendOutput(ses, int(ses.integer("towhere")), m_ledger.output(chkConfirm->isChecked()));
    };
    connect(grid, &LedgerGridView::rowChanged, this, &Cash::showRow);
    connect(grid, &LedgerGridView::entered, this, [this](int c) { drillDown(c, false); });
    connect(grid, &LedgerGridView::doubleClickedAt, this,
            [this](int c) { drillDown(c, true); });
    connect(cmdPbook, &QPushButton::clicked, this, &Cash::pbookprint);
    connect(cmdPbookAdd, &QPushButton::clicked, this, &Cash::pbookaddress);
    resize(1180, 640);
}

bool Cash::start()
{
    // The ledger is built even when the screen is not to be shown, because the output is made from
    // it.
    sql();
    CashOutput out = m_ledger.args().output;
    if (out == CashOutput::Show) {
        grid->setFocus();
        return true;
    }
    // The value, 4 for a preview and 1 for a print, has to be set before the click that acts on
    // it.
    Navbuttons1->value = out == CashOutput::Preview ? 4 : 1;
    Navbuttons1->click();
    return false;
}

namespace {

// Tells whether a row of the full read is the one already on the screen; finishLedger uses it to
// decide if the grid can simply grow.
bool sameRow(const LedgerRow& a, const LedgerRow& b)
{
    return a.lp == b.lp && a.id == b.id && a.acno == b.acno && a.dt == b.dt
           && a.aclp == b.aclp && a.dr == b.dr && a.cr == b.cr && a.balance == b.balance
           && a.totrow == b.totrow;
}

}  // namespace

void Cash::sql()
{
    // Painting is held back until the new rows are bound, so that no half-filled screen appears.
    setUpdatesEnabled(false);
    // The model lets go of the old rows before the ledger under them is replaced, since cell looks
    // rows up by index.
    model->unbind();
    try {
        // When the read throws, the earlier ledger is still in m_ledger, because it is replaced
        // only after a new one has been built; the code below then binds that one again.
        m_ledger.sqlFirst(kFirstRows);
    } catch (const std::exception& e) {
        session().msgbox(e.what());
    }
    const Ledger& l = m_ledger.ledger();
    m_shownWhole = l.complete;
    // The rows are copied only when more are to come, for comparison with the full read later.
    m_firstShown = m_shownWhole ? std::vector<LedgerRow>() : l.rows;
    lblOpSide->setText(q(m_ledger.openingSide()));
    txtOpening->setText(amount(m_ledger.para2.abs()));
    lblPeriod->setText(q(m_ledger.periodLine()));
    showTotals();
    model->bind(int(l.rows.size()), [this](int row, int column) { return cell(row, column); });
    setUpdatesEnabled(true);
    if (!l.rows.empty())
        grid->setCurrentRow(int(m_ledger.currentRow()));
    // Called directly as well, so that the narration is cleared when there are no rows and no
    // current row was set.
    showRow(grid->currentRow());
    // The zero timer runs once control is back in the event loop, which lets the first rows appear
    // before the long read starts.
    if (!m_shownWhole)
        QTimer::singleShot(0, this, &Cash::finishLedger);
}

void Cash::showTotals()
{
    const Ledger& l = m_ledger.ledger();
    if (!l.complete) {
        // Sums over the first rows alone would look like final figures, so the boxes stay blank
        // until the ledger is complete.
        for (QLineEdit* box : {txtTotCredit, txtTotDebit, txtClosing, txtClSide})
            box->clear();
        return;
    }
    txtTotCredit->setText(amount(l.totalCredit));
    txtTotDebit->setText(amount(l.totalDebit));
    txtClosing->setText(amount(l.closing.abs()));
    txtClSide->setText(q(m_ledger.closingSide()));
}

void Cash::finishLedger()
{
    // Rebuilding twice in a row can queue this twice; the later call finds the work done and
    // returns.
    if (m_shownWhole)
        return;
    if (isVisible())
        repaint();  // the first rows are on the screen while the rest is read
    try {
        // On failure the flag stays false and the first rows remain in the grid with blank totals.
        m_ledger.finish();
    } catch (const std::exception& e) {
        session().msgbox(e.what());
        return;
    }
    m_shownWhole = true;
    const Ledger& l = m_ledger.ledger();
    const int current = grid->currentRow();
    // The full read is a fresh one, so it may differ from what is shown. If it begins with the
    // same rows the grid is only lengthened and the user's place is kept; otherwise all rows are
    // bound anew.
    const bool prefix = l.rows.size() >= m_firstShown.size()
                        && std::equal(m_firstShown.begin(), m_firstShown.end(), l.rows.begin(),
                                      sameRow);
    // True when the remembered row lay beyond the first part and the user has not moved off the
    // top. With 50 rows bound and lastrec 120, sql had to settle for row 0, and now row 119 can be
    // selected. It must be worked out before m_firstShown is cleared.
    const bool reached = m_ledger.lastrec > m_firstShown.size() && current <= 0;
    m_firstShown.clear();
    showTotals();
    if (prefix) {
        model->extend(int(l.rows.size()));
    } else {
        model->bind(int(l.rows.size()), [this](int row, int column) { return cell(row, column); });
    }
    if (!l.rows.empty() && (!prefix || reached))
        grid->setCurrentRow(int(m_ledger.currentRow()));
    showRow(grid->currentRow());
}

// Date, amounts and balance come straight from the row, and the other columns need the details
// from pages(). A zero credit or debit is left blank, but a zero balance is printed.
QString Cash::cell(int row, int column)
{
    const LedgerRow& r = m_ledger.ledger().rows.at(size_t(row));
    switch (column) {
    case 0: return q(r.dt.toDmy());
    case 6: return r.cr == 0 ? QString() : amount(money(r.cr));
    case 7: return r.dr == 0 ? QString() : amount(money(r.dr));
    case 8: return amount(money(r.balance).abs());
    case 9: return q(CashLedger::balanceSide(r.balance));
    default: break;
    }
    try {
        const RowDetails& d = m_ledger.pages().at(size_t(row));
        switch (column) {
        case 1: return q(d.particular);
        // A row whose hide is not 0 keeps its particulars but shows neither head nor account
        // number.
        case 2: return d.hide == 0 ? q(d.headPrefix) : QString();
        case 3: return d.hide == 0 ? q(d.accountNo) : QString();
        case 4: return q(d.voucherType);
        case 5: return q(trim(shownNumber(d.no)));
        default: return {};
        }
    } catch (const std::exception&) {  // the data could not be read: the cell stays blank
        return {};
    }
}

void Cash::showRow(int row)
{
    // Clearing comes first, so that a row out of range or a failed read does not leave the
    // previous row's narration standing.
    txtNaration->clear();
    txtKNaration->setGlyphs({});
    txtRemarks->clear();
    if (row < 0 || size_t(row) >= m_ledger.ledger().rows.size())
        return;
    try {
        const RowDetails& d = m_ledger.pages().at(size_t(row));
        txtRemarks->setText(q(d.remarksWithCheque()));
        // Only one lp is asked for, so the first entry found is the row's narration.
        auto n = narrations(session(), {m_ledger.ledger().rows[size_t(row)].lp});
        if (!n.empty()) {
            txtNaration->setText(q(n.begin()->second.english));
            txtKNaration->setGlyphs(n.begin()->second.kannada.data);
        }
    } catch (const std::exception& e) {
        session().msgbox(e.what());
    }
}

// A double click opens the voucher from columns 0 to 5 only, and not when the grid's last key was
// an up or down arrow. Enter opens it from columns 0 to 7.
void Cash::drillDown(int column, bool doubleClick)
{
    if (doubleClick) {
        if (column >= 6 || grid->lastKey() == Qt::Key_Up || grid->lastKey() == Qt::Key_Down)
            return;
    } else if (column >= 8) {
        return;
    }
    nextsql();
}

void Cash::nextsql()
{
    int row = grid->currentRow();
    if (row < 0)
        return;
    const RowDetails& d = m_ledger.pages().at(size_t(row));
    if (!opensVoucher(d.source))
        return;
    // Remembered counting from 1, as currentRow expects: row 4 is kept as 5, and a later sql
    // selects row 4 again. A value of 0 therefore means no row.
    m_ledger.lastrec = size_t(row) + 1;
    const LedgerRow& r = m_ledger.ledger().rows[size_t(row)];
    // Source 3 is opened by the account number, the other sources by the row's lp.
    Value key = d.source == 3 ? Value(r.acno) : Value(r.lp);
    ui::NAVFORM(session(), m_screens, parentWidget(), d.source, key, this);
}

void Cash::pbookprint()
{
    QString typed = txtStartNo->text().trimmed();
    bool ok = true;
    // An empty box counts as 0, and text that is no number becomes -1, which passBookLines refuses
    // like any negative start. So "12" gives 12, and a lone "-" gives -1.
    int64_t start = typed.isEmpty() ? 0 : typed.toLongLong(&ok);
    if (!ok)
        start = -1;
    // Without a current row the grid's negative index becomes 0; passBookLines copes with a ledger
    // that has no row 0.
    int row = std::max(0, grid->currentRow());
    std::optional<LedgerOutput> out = m_ledger.passBookLines(size_t(row), start);
    if (!out) {
        // After a refusal the entry is selected, ready to be typed over.
        txtStartNo->setFocus();
        txtStartNo->selectAll();
        return;
    }
    sendOutput(session(), 2, *out);
}

bool Cash::eventFilter(QObject* watched, QEvent* e)
{
    // Selecting is put off until the focus event is over, because the mouse press that gave the
    // focus would otherwise clear the selection again.
    if (watched == txtStartNo && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtStartNo, &QLineEdit::selectAll);
    return OurForm::eventFilter(watched, e);
}

void Cash::pbookaddress()
{
    sendOutput(session(), 1, m_ledger.passBookFront());
}

}  // namespace vemora::ledger
