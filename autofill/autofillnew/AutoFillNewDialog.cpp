/*
 * Shows the fill's state in a modal dialog and passes the clerk's input on to `AutoFillNew`, which
 * holds the figures. Each handler writes what was entered into the model, and most then call
 * refresh(), which copies the model back into the widgets, so a refused or adjusted entry is
 * replaced by what the model kept. The grid has no rows of its own: StatusGridModel reads them
 * from the same `AutoFillNew` and reports an edit through its `changed` hook. Closing by any
 * button runs through done(), which closes the model before the form.
 */
#include "autofillnew/AutoFillNewDialog.h"

#include "library/ShownNumber.h"
#include "report/SendPrn.h"
#include "voucher/Accounts.h"
#include "widgets/FigureBoxes.h"
#include "widgets/ThinControls.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora::autofill {

// The status grid: "Amount  ", "Round", "   ACCOUNT/PARTICULARS", "Amt To Fill".
class StatusGridModel : public QAbstractTableModel {
public:
    StatusGridModel(AutoFillNew& m, QObject* parent) : QAbstractTableModel(parent), m_m(m) {}
    // Counted afresh from the model on each call, so a view must be told through reset() when the
    // rows there were replaced.
    int rowCount(const QModelIndex& = {}) const override { return int(m_m.grid().size()); }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* names[] = {"Amount  ", "Round", "   ACCOUNT/PARTICULARS",
                                      "Amt To Fill"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return names[section];
        return {};
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        const GridRow& r = m_m.grid().at(i.row());
        if (role == Qt::TextAlignmentRole)
            return i.column() == 2 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                   : int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        switch (i.column()) {
        case 0: return QString::fromStdString(r.amt.toIndian(2));
        case 1: return QString::fromStdString(r.roundints.toString(2));
        case 2: return QString::fromStdString(r.ac);
        // The editor opens on the toString() form, the cell shows the toIndian() form; setData()
        // parses whatever the editor hands back.
        default:
            return QString::fromStdString(role == Qt::EditRole ? r.dr.toString(2)
                                                                : r.dr.toIndian(2));
        }
    }
    // The one place that asks toFillEditable(); setData() checks the column alone and relies on
    // these flags to keep locked rows closed.
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (i.column() == 3 && m_m.toFillEditable(i.row()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // Text that is no number returns false and leaves the row as it was. Otherwise the amount goes
    // to the model first, then the cell is announced, and `changed` comes last: it leads to
    // refresh() and a reset of this model, after which the index `i` no longer counts.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override
    {
        if (role != Qt::EditRole || i.column() != 3)
            return false;
        auto amount = Decimal::parse(v.toString().trimmed().toStdString());
        if (!amount)
            return false;
        m_m.setToFill(i.row(), amount->round2HalfAway());
        emit dataChanged(i, i);
        if (changed)
            changed();
        return true;
    }
    // Nothing happens between the two calls because the rows have already changed in
    // `AutoFillNew`; the pair makes the view read them again. A reset also drops the view's
    // current cell, so the next one chosen has no valid predecessor.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    std::function<void()> changed;

private:
    AutoFillNew& m_m;
};

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* readOnlyBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

// The model is built before any widget, since the captions, the visible boxes and the first
// refresh() are all read from it. Signals are connected near the end, once the widgets they touch
// exist.
AutoFillNewDialog::AutoFillNewDialog(vouchers::VoucherForm& f,
                                     const vouchers::AutoFillCall& call,
                                     AutoFillNewHandoffs handoffs, QWidget* parent)
    : OurForm(f.workspace(), parent), m_model(f, call), m_handoffs(std::move(handoffs))
{
    Session& s = session();
    setWindowTitle("AutoFill (New)");
    setModal(true);

    // the party
    auto* partyBox = new QGroupBox("Party A/c.head and  A/c.no ", this);
    head = new QComboBox(partyBox);
    db::Cursor heads = vouchers::headsNamed(s, "", true);
    for (int r = 0; r < heads.rowCount(); ++r)
        head->addItem(text(heads.at(r, "account").toText()),
                      qlonglong(heads.at(r, "accode").toInt()));
    // findData() gives -1 for a head that is not listed, which leaves the box with nothing
    // selected. Codes are stored and looked up as qlonglong so that the two compare alike.
    head->setCurrentIndex(head->findData(qlonglong(m_model.fill().party.achead)));
    acno = readOnlyBox(partyBox);
    party = new QLabel(partyBox);
    party->setWordWrap(true);
    member = new QLabel(partyBox);
    auto* pl = new QGridLayout(partyBox);
    pl->addWidget(head, 0, 0);
    pl->addWidget(acno, 0, 1);
    pl->addWidget(party, 1, 0, 1, 2);
    pl->addWidget(new QLabel("Member.head      Mno", partyBox), 2, 0);
    pl->addWidget(member, 2, 1);

    type = new QComboBox(this);
    // The blank entry has code 0, the model's type until one is chosen; refresh() also falls back
    // on it.
    type->addItem("", qlonglong(0));
    for (const auto& [code, name] : fillTypes(s))
        type->addItem(text(name), qlonglong(code));
    auto* typeLabel = new QLabel("Transaction &Type", this);
    typeLabel->setBuddy(type);

    // the grid
    auto* gridBox = new QGroupBox("Current &Status of the Account ", this);
    grid = new QTableView(gridBox);
    m_grid = new StatusGridModel(m_model, grid);
    grid->setModel(m_grid);
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grid->verticalHeader()->hide();
    grid->setMinimumHeight(230);  // eight rows or more in view
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Typing on a cell starts the edit at once, but just where flags() allows it, in "Amt To
    // Fill".
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::DoubleClicked);
    grid->setTabKeyNavigation(false);  // Tab leaves the grid for the amount box
    (new QVBoxLayout(gridBox))->addWidget(grid);

    // the boxes
    amount = new QLineEdit(this);
    amountLabel = new QLabel(this);
    amountLabel->setBuddy(amount);
    receivable = readOnlyBox(this);
    receivableLabel = new QLabel(this);
    notes = new QPlainTextEdit(this);
    notes->setReadOnly(true);
    notes->setMaximumHeight(110);
    notes->setFocusPolicy(Qt::NoFocus);
    fromLabel = new QLabel("Cal. Int. From:", this);
    intFrom = readOnlyBox(this);
    upto = new widgets::DateBox(this);
    days = new QLabel(this);
    intRvd = readOnlyBox(this);
    intRvd->setText("0.00");
    rebate = new QLineEdit(this);
    widgets::makeFigureBox(amount, 2);
    widgets::makeFigureBox(rebate, 2);
    auto* rebateLabel = new QLabel("&Rbt.", this);
    rebateLabel->setBuddy(rebate);
    auto* rvdLabel = new QLabel("IntRvd during the Prd", this);

    fill = new QPushButton("&AUTO FILL", this);
    cancel = new QPushButton("&CANCEL", this);
    print = new QPushButton("&Print", this);
    intDate = new QPushButton("Int Date", this);

    auto* boxes = new QGridLayout;
    boxes->addWidget(amountLabel, 0, 0);
    boxes->addWidget(amount, 0, 1);
    boxes->addWidget(receivableLabel, 0, 2);
    boxes->addWidget(receivable, 0, 3);
    boxes->addWidget(fromLabel, 1, 0);
    boxes->addWidget(intFrom, 1, 1);
    boxes->addWidget(upto, 1, 2);
    boxes->addWidget(days, 1, 3);
    boxes->addWidget(rvdLabel, 2, 0);
    boxes->addWidget(intRvd, 2, 1);
    boxes->addWidget(rebateLabel, 2, 2);
    boxes->addWidget(rebate, 2, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {intDate, print})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(fill);
    buttons->addWidget(cancel);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(type, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(partyBox);
    layout->addLayout(typeRow);
    layout->addWidget(gridBox, 1);
    layout->addLayout(boxes);
    layout->addWidget(notes);
    layout->addLayout(buttons);
    resize(760, 640);

    // what is shown
    const bool datewise = m_model.datewiseShown();
    // The dates appear for date-wise interest and for deposit parties; the rebate and received
    // boxes below need date-wise interest and a party that is not a deposit. A deposit party
    // without date-wise interest thus sees the dates and no rebate.
    for (QWidget* w : {static_cast<QWidget*>(fromLabel), static_cast<QWidget*>(intFrom),
                       static_cast<QWidget*>(upto), static_cast<QWidget*>(days)})
        w->setVisible(datewise || m_model.depositParty());
    for (QWidget* w : {static_cast<QWidget*>(rvdLabel), static_cast<QWidget*>(intRvd),
                       static_cast<QWidget*>(rebateLabel), static_cast<QWidget*>(rebate)})
        w->setVisible(datewise && !m_model.depositParty());
    // Must follow the loops above, which have just made the from box visible for a deposit party.
    // The label stays, with a new caption, in front of the upto box.
    if (m_model.depositParty()) {
        fromLabel->setText("Cal Int Upto :");
        intFrom->hide();
    }
    intDate->setVisible(m_model.intDateShown());
    intDate->setEnabled(m_model.intDateEnabled());
    print->setVisible(m_model.printShown());
    cancel->setAutoDefault(false);  // Enter never cancels
    fill->setDefault(m_model.autoFillDefault());
    fill->setAutoDefault(true);  // Enter on the button presses it
    amountLabel->setText(text(m_model.amountCaption()));
    receivableLabel->setText(text(m_model.receivableCaption()));

    connect(fill, &QPushButton::clicked, this, &AutoFillNewDialog::autoFill);
    // reject() ends in done(), so cancelling closes the model just as a successful fill does.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &AutoFillNewDialog::printStatus);
    connect(intDate, &QPushButton::clicked, this, [this] {
        m_model.intDate(m_handoffs);
        refresh();
    });
    // `activated` fires when the clerk picks an entry, not when code sets the index. That lets
    // refresh() set both lists without choosing again; with `currentIndexChanged` it would call
    // back into the model.
    connect(type, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        m_model.chooseType(type->itemData(i).toLongLong());
        refresh();
    });
    connect(head, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        m_model.chooseHead(head->itemData(i).toLongLong());
        refresh();
    });
    // `editingFinished` comes on Enter or when the box loses focus, and setText() does not raise
    // it, so the handlers can write the box back without calling themselves.
    connect(amount, &QLineEdit::editingFinished, this, &AutoFillNewDialog::amountEdited);
    connect(rebate, &QLineEdit::editingFinished, this, &AutoFillNewDialog::rebateEdited);
    connect(upto, &QLineEdit::editingFinished, this, &AutoFillNewDialog::uptoEdited);
    m_grid->changed = [this] { refresh(); };
    refresh();
    // Column 3 is "Amt To Fill", so the clerk can type an amount straight away. The selection
    // model connected below exists because setModel() has already run.
    if (m_grid->rowCount() > 0)
        grid->setCurrentIndex(m_grid->index(0, 3));
    // the clerk moving the current cell sums the column again; the dialog placing it (at
    // opening, after a refresh) keeps the amount, so a fill opened again keeps its own
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (!now.isValid() || !before.isValid())
                    return;
                // A typed amount gives way to the column's sum as soon as the clerk moves in the
                // grid: with 500.00 and 120.00 to fill, a typed 600.00 becomes 620.00.
                m_model.amount = m_model.receivable();
                amount->setText(text(m_model.amount.toString(2)));
                receivable->setText(text(m_model.receivable().toString(2)));
            });
    // the focus once the dialog shows: the grid, or the type box while there is no row
    QTimer::singleShot(0, this, [this] {
        (m_grid->rowCount() > 0 ? static_cast<QWidget*>(grid) : static_cast<QWidget*>(type))
            ->setFocus();
    });
}

// Runs after each change that may touch more than one box, and reads everything from the model
// again. The account can be gone after another head was chosen, and its number is then shown
// empty. Text typed but not yet taken into the model is overwritten, so handlers must store their
// value before calling this.
void AutoFillNewDialog::refresh()
{
    const Fill& f = m_model.fill();
    head->setCurrentIndex(head->findData(qlonglong(f.party.achead)));
    auto account = vouchers::readAccount(session(), f.party.acno);
    acno->setText(account ? text(vouchers::shortNumber(account->account)) : QString());
    const PartyKind& k = m_model.party();
    party->setText(text(k.name + (k.address.empty() ? "" : ", " + k.address)));
    member->setText(text(shownNumber(m_model.memberAccount())));
    // A type that is not in the list gives -1, raised here to 0, the blank entry.
    type->setCurrentIndex(std::max(0, type->findData(qlonglong(m_model.type()))));
    m_grid->reset();
    amount->setText(text(m_model.amount.toString(2)));
    receivable->setText(text(m_model.receivable().toString(2)));
    rebate->setText(text(m_model.rebate().toString(2)));
    intFrom->setText(text(m_model.intFrom().toDmy()));
    upto->setValue(Value(m_model.upto()));
    days->setText(text(m_model.dayCount()));
    notes->setPlainText(text(m_model.notes()));
}

// Text that does not parse leaves the model's amount alone, and the box returns to it. Nothing
// else depends on the amount here, so this box is the one written back, without a refresh().
void AutoFillNewDialog::amountEdited()
{
    if (auto v = Decimal::parse(amount->text().trimmed().toStdString()))
        m_model.amount = v->round2HalfAway();
    amount->setText(text(m_model.amount.toString(2)));
}

// Unlike the amount, the rebate belongs to the dues, so the whole dialog is shown again.
void AutoFillNewDialog::rebateEdited()
{
    if (auto v = Decimal::parse(rebate->text().trimmed().toStdString()))
        m_model.setRebate(v->round2HalfAway());
    refresh();
}

void AutoFillNewDialog::uptoEdited()
{
    // Leaving the box with the same date does not reach the model. The result of setUpto() is not
    // needed: after a refusal refresh() puts the date the model holds back into the box.
    Date d = upto->value().toDate();
    if (d != m_model.upto())
        m_model.setUpto(d);
    refresh();
}

void AutoFillNewDialog::autoFill()
{
    // AUTO FILL can be pressed by its shortcut while the amount box still has the focus; taking
    // the text here keeps the fill from using the earlier amount.
    amountEdited();
    if (m_model.autoFill())
        accept();
}

// accept() and reject() both arrive here, which makes it the one place to close the model. That
// comes before the form's own closing.
void AutoFillNewDialog::done(int r)
{
    m_model.close();
    OurForm::done(r);
}

void AutoFillNewDialog::printStatus()
{
    Session& s = session();
    const Fill& f = m_model.fill();
    auto headRow = vouchers::readAccount(s, f.party.achead);
    auto account = vouchers::readAccount(s, f.party.acno);
    // The figures come from the model, but `mname` is the label's text and so carries the address
    // after the name. A head or account that cannot be read prints as empty text.
    report::ReportVariables vars = {
        {"mname", Value(party->text().toStdString())},
        {"mlhead", Value(headRow ? headRow->account : std::string())},
        {"mlno", Value(account ? vouchers::shortNumber(account->account) : std::string())},
        {"mintfrm", Value(m_model.intFrom())},
        {"mintupto", Value(m_model.upto())},
        {"mtotdays", Value(m_model.dayCount())},
        {"mintrcvd", Value(Decimal::fromUnits(0, 2))},
        {"mmno", Value(m_model.memberAccount())},
    };
    s.setGlobal("towhere", 1);
    report::SENDPRN(s, m_model.cstatus(), "f2status", std::nullopt, vars);
}

void runAutoFillNew(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call,
                    const AutoFillNewHandoffs& handoffs)
{
    // Whether the dialog opens is known once its model is built, so it is constructed first and
    // dropped unseen when opens() is false. exec() returns after done(), with any lines already
    // written.
    AutoFillNewDialog dialog(f, call, handoffs, QApplication::activeWindow());
    if (!dialog.model().opens())
        return;
    dialog.exec();
}

}  // namespace vemora::autofill
