/*
 * Shows the state of an AutoFillA on screen and passes the clerk's changes back to it. The
 * constructor makes that object first, then the widgets, the lists and the first figures. A new
 * account or type redraws through showFigures(), which reloads the grid, while an edited cell
 * redraws only the boxes. The amount box resets to the receivable when it takes the focus and
 * stores what was typed when it is left. autoFill() and cancel() both end the dialog through
 * done().
 */
#include "autofilla/AutoFillADialog.h"

#include "voucher/Accounts.h"
#include "widgets/FigureBoxes.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::autofilla {

// External linkage comes from the `extern` declaration in the header; without it a namespace-level
// const would be local to this file.
const char* const kNoSuchAccount = "There is no such account under the head.";

namespace {

constexpr int64_t kTypeGroup = 3000;

QString q(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* figureBox(QWidget* parent, bool editable)
{
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignRight);
    box->setReadOnly(!editable);
    if (!editable)
        box->setFocusPolicy(Qt::NoFocus);
    else
        vemora::widgets::makeFigureBox(box, 2);
    return box;
}

}  // namespace

// m_fill is made in the initializer list because build() hands it to the grid model and
// fillLists() preselects the type it may already have chosen.
AutoFillADialog::AutoFillADialog(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call,
                                 QWidget* parent)
    : OurForm(f.workspace(), parent), m_fill(std::make_unique<AutoFillA>(f, call))
{
    build();
    fillLists();
    showParty();
    showFigures();
}

AutoFillADialog::~AutoFillADialog() = default;

void AutoFillADialog::build()
{
    setWindowTitle("AutoFill");
    cboHead = new QComboBox(this);
    txtAcno = new QLineEdit(this);
    lblName = new QLabel(this);
    cboType = new QComboBox(this);
    grdStatus = new QTableView(this);
    m_model = new StatusModel(*m_fill, this);
    grdStatus->setModel(m_model);
    txtAmount = figureBox(this, true);
    txtReceivable = figureBox(this, false);
    lblAmount = new QLabel(this);
    lblReceivable = new QLabel(this);
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setReadOnly(true);
    txtNotes->setFocusPolicy(Qt::NoFocus);
    txtNotes->setMaximumHeight(70);
    cmdAutoFill = new QPushButton(widgets::caption("\\<AUTO FILL"), this);
    cmdCancel = new QPushButton(widgets::caption("\\<CANCEL"), this);

    lblName->setWordWrap(true);
    txtAcno->setMaximumWidth(160);
    grdStatus->horizontalHeader()->setSectionResizeMode(StatusModel::Particulars,
                                                        QHeaderView::Stretch);
    grdStatus->verticalHeader()->hide();
    grdStatus->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdStatus->setEditTriggers(QAbstractItemView::AnyKeyPressed
                               | QAbstractItemView::DoubleClicked
                               | QAbstractItemView::EditKeyPressed);
    // Tab leaves the grid for the next control instead of stepping through the cells.
    grdStatus->setTabKeyNavigation(false);

    auto* party = new QGroupBox("Prarty Account.head and  Acount.no  to autofill", this);
    auto* pl = new QGridLayout(party);
    pl->addWidget(cboHead, 0, 0);
    pl->addWidget(txtAcno, 0, 1);
    pl->addWidget(lblName, 1, 0, 1, 2);
    pl->setColumnStretch(0, 1);
    auto* type = new QGroupBox("Type of Transaction to autofill ", this);
    auto* tl = new QHBoxLayout(type);
    tl->addWidget(cboType);
    auto* status = new QGroupBox("Current Status of the Account ", this);
    auto* sl = new QVBoxLayout(status);
    sl->addWidget(grdStatus);

    auto* figures = new QGridLayout;
    figures->addWidget(lblAmount, 0, 0);
    figures->addWidget(txtAmount, 0, 1);
    figures->addWidget(lblReceivable, 0, 2);
    figures->addWidget(txtReceivable, 0, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAutoFill);
    buttons->addWidget(cmdCancel);

    auto* top = new QVBoxLayout(this);
    top->addWidget(party);
    top->addWidget(type);
    top->addWidget(status, 1);
    top->addLayout(figures);
    top->addWidget(txtNotes);
    top->addLayout(buttons);
    resize(760, 520);

    cmdAutoFill->setDefault(true);
    cmdAutoFill->setAutoDefault(true);
    // CANCEL would otherwise become the default button on taking the focus.
    cmdCancel->setAutoDefault(false);
    connect(cmdAutoFill, &QPushButton::clicked, this, &AutoFillADialog::autoFill);
    connect(cmdCancel, &QPushButton::clicked, this, &AutoFillADialog::cancel);
    // `activated` fires on the clerk's choice and not on setCurrentIndex(), so filling the lists
    // and showing the party start no computation.
    connect(cboHead, qOverload<int>(&QComboBox::activated), this, [this] { headChosen(); });
    connect(cboType, qOverload<int>(&QComboBox::activated), this, [this] { typeChosen(); });
    // editingFinished can also fire when the box is left untouched; the isModified() test keeps
    // that from computing again and replacing edited cells.
    connect(txtAcno, &QLineEdit::editingFinished, this, [this] {
        if (txtAcno->isModified())
            accountLeft();
    });
    connect(txtAmount, &QLineEdit::editingFinished, this, [this] { takeAmount(); });
    // a cell changed: the receivable again, the grid keeps its place
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { showBoxes(); });
    txtAmount->installEventFilter(this);
}

void AutoFillADialog::fillLists()
{
    Session& s = session();
    db::Cursor heads = vouchers::headsNamed(s, "", true);
    for (int r = 0; r < heads.rowCount(); ++r)
        cboHead->addItem(q(heads.at(r, "account").toText()),
                         QVariant::fromValue<qlonglong>(heads.at(r, "accode").toInt()));
    auto types = s.year().prepare(
        "SELECT source, fname FROM source WHERE groupcode = ? ORDER BY fname");
    types.bind(1, Value(kTypeGroup));
    while (types.next())
        cboType->addItem(q(types.value(1).toText()),
                         QVariant::fromValue<qlonglong>(types.value(0).toInt()));
    // A type that is not in the list gives index -1, and the box then shows no choice.
    cboType->setCurrentIndex(cboType->findData(QVariant::fromValue<qlonglong>(m_fill->type())));
}

void AutoFillADialog::showParty()
{
    cboHead->setCurrentIndex(
        cboHead->findData(QVariant::fromValue<qlonglong>(m_fill->party().head)));
    txtAcno->setText(q(m_fill->accountText()));
    txtAcno->setModified(false);
    lblName->setText(q(m_fill->partyText()));
}

void AutoFillADialog::showFigures()
{
    m_model->reload();
    if (m_model->rowCount() > 0)
        grdStatus->setCurrentIndex(m_model->index(0, StatusModel::Debit));
    showBoxes();
}

// After setToFill() the receivable changes but the amount does not: with debits 300 and 200,
// lowering 200 to 150 shows a receivable of 450 beside an amount of 500.
void AutoFillADialog::showBoxes()
{
    lblAmount->setText(q(m_fill->amountCaption()));
    lblReceivable->setText(q(m_fill->receivableCaption()));
    txtAmount->setText(q(m_fill->amount().toString(2)));
    txtReceivable->setText(q(m_fill->receivable().toString(2)));
    txtNotes->setPlainText(q(m_fill->notes()));
}

void AutoFillADialog::headChosen()
{
    int64_t head = cboHead->currentData().toLongLong();
    m_fill->setHead(head);
    auto h = vouchers::readAccount(session(), head);
    // A head whose `hassubac` is false takes no account number, and account 0 makes compute() stop
    // at its checks.
    if (h && !h->hassubac) {
        txtAcno->clear();
        m_fill->setAccount(0);
    }
}

void AutoFillADialog::accountLeft()
{
    // Cleared before the message box takes the focus: a second editingFinished then finds the box
    // unmodified and does not run this again.
    txtAcno->setModified(false);
    const std::string typed = txtAcno->text().trimmed().toStdString();
    // The number is looked up under the current head, so the head must be set first; an empty box
    // means account 0 and is no error.
    int64_t acno = typed.empty() ? 0
                                 : vouchers::accountByNumber(session(), m_fill->party().head,
                                                             typed);
    if (!typed.empty() && acno == 0) {
        session().msgbox(kNoSuchAccount, 48, "AutoFill");
        txtAcno->setFocus();
        return;
    }
    m_fill->setAccount(acno);
    showParty();
    showFigures();
}

void AutoFillADialog::typeChosen()
{
    m_fill->chooseType(cboType->currentData().toLongLong());
    showFigures();
}

bool AutoFillADialog::takeAmount()
{
    auto typed = Decimal::parse(txtAmount->text().trimmed().toStdString());
    // Text that does not parse or is below 0 is refused and the held amount is shown again; 0 is
    // accepted, and 12.345 is stored as 12.35.
    if (!typed || typed->sign() < 0) {
        txtAmount->setText(q(m_fill->amount().toString(2)));
        return false;
    }
    m_fill->setAmount(typed->rounded(2, Rounding::HalfAwayFromZero));
    txtAmount->setText(q(m_fill->amount().toString(2)));
    return true;
}

bool AutoFillADialog::eventFilter(QObject* watched, QEvent* e)
{
    // the amount box shows the receivable each time it takes the focus
    if (watched == txtAmount && e->type() == QEvent::FocusIn) {
        // Coming back to the box drops a typed amount: 400 typed against a receivable of 500 shows
        // 500 again on the next focus.
        m_fill->amountFocused();
        txtAmount->setText(q(m_fill->amount().toString(2)));
        txtAmount->selectAll();
    }
    return OurForm::eventFilter(watched, e);
}

void AutoFillADialog::autoFill()
{
    // An access key can press the button while the box keeps the focus, before editingFinished has
    // stored the text. If the text is refused, the fill goes on with the amount already held.
    if (txtAmount->hasFocus())
        takeAmount();
    m_fill->autoFill();
    done(QDialog::Accepted);
}

void AutoFillADialog::cancel()
{
    // Calls done() and not reject(), which is overridden to call cancel() and would recurse.
    done(QDialog::Rejected);
}

void AutoFillADialog::reject()
{
    cancel();
}

void autofilla(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call)
{
    // Leaving this function destroys the dialog and its AutoFillA, which empties `CSTATUS`.
    AutoFillADialog dialog(f, call);
    dialog.exec();
}

}  // namespace vemora::autofilla
