/*
 * Lets a clerk enter the extra terms of an item bill, by percentage or by amount, and shows the
 * term and net totals as they change. The model writes straight into the bill's own term rows, so
 * an accepted entry is in the bill at once and closing the dialog copies nothing back. Typed text
 * reaches the model through the grid's enter hook, and F4 reaches it through the event filter.
 * After a change the model emits termsChanged, which makes the dialog work out its totals again.
 * Which cells are open depends on the row's head and percentage, and both typing and cursor
 * movement ask the same check.
 */
#include "screen/TermsDialog.h"

#include "bill/Terms.h"
#include "controls/AcList.h"
#include "controls/Lookups.h"
#include "controls/RowSources.h"
#include "library/ShownNumber.h"
#include "types/Text.h"
#include "widgets/Bound.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vemora::items {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The head a typed text names: its code, its whole name, or the first name it begins.
std::optional<size_t> typedHead(const controls::Choices& heads, const std::string& typed)
{
    std::string t = trim(typed);
    if (t.empty())
        return std::nullopt;
    if (t.find_first_not_of("0123456789") == std::string::npos)
        if (auto at = controls::findCode(heads, Value(int64_t(std::stoll(t)))))
            return at;
    if (auto at = controls::findName(heads, t))
        return at;
    auto begin = controls::beginningWith(heads, t);
    if (!begin.empty())
        return begin.front();
    return std::nullopt;
}

// The rows are appended in list order, so the chosen row number is also the position in the list.
// A cancelled choice gives 0, which the callers treat as no head.
int64_t chooseFrom(Session& s, const controls::Choices& list, const char* title)
{
    db::Cursor rows({"Account"});
    for (const auto& c : list)
        rows.append({c.display});
    int at = s.prompter().chooseRow(title, rows, 0);
    return at < 0 || at >= int(list.size()) ? 0 : list[at].code.toInt();
}

}  // namespace

TermsModel::TermsModel(ItemBill& bill, Decimal itemTotal, bool editable, QObject* parent)
    : QAbstractTableModel(parent), m_bill(bill), m_itemTotal(itemTotal), m_editable(editable)
{
}

// Works out the whole set of rows rather than one, then repaints them all and tells the dialog to
// refresh its totals.
void TermsModel::recompute()
{
    computeTerms(rows(), m_itemTotal);
    emit dataChanged(index(0, 0), index(rowCount() - 1, Count - 1));
    emit termsChanged();
}

// The begin and end calls must enclose the change to the buffer, or attached views lose track of
// the row count. Returns the position of the new row.
int TermsModel::appendRow()
{
    beginInsertRows({}, rowCount(), rowCount());
    int r = rows().appendBlank();
    endInsertRows();
    return r;
}

// Decides per row as well as per column, because the chosen head determines which cells apply. It
// reads the account master on each call for the two account cells, and flags() calls it too, so
// keep it cheap.
bool TermsModel::editableAt(int row, int column) const
{
    if (!m_editable || row < 0 || row >= rowCount())
        return false;
    Session& s = m_bill.session();
    switch (column) {
    case Account:
    case Percent: return true;
    // Only a link head, one with linksub 1, needs a head of sub-accounts chosen beside it.
    case CtrlAc: {
        int64_t head = rows().get(row, "accode").toInt();
        return s.year().scalar("SELECT linksub FROM acmast WHERE accode = ?", {head}).toInt()
            == 1;
    }
    // A head with hassubac 2 is its own sub-account, which setCtrlHead has already filled in, so
    // there is nothing to type.
    case Acno:
        return termTakesAccount(s, rows(), row)
            && s.year()
                       .scalar("SELECT hassubac FROM acmast WHERE accode = ?",
                               {rows().get(row, "achead")})
                       .toInt()
                   != 2;
    // A percentage other than zero determines the amount, so the amount can be typed only while
    // the percentage is zero.
    case Amount: return rows().get(row, "percent").toDecimal().isZero();
    default: return false;
    }
}

// An unknown head gives false and leaves the row untouched. Callers must signal the change
// themselves, as this only writes the buffer.
bool TermsModel::setCtrlHead(int row, int64_t head)
{
    Session& s = m_bill.session();
    auto c = s.year().query("SELECT pfix, hassubac FROM acmast WHERE accode = ?", {head});
    if (c.empty())
        return false;
    rows().set(row, "achead", head);
    rows().set(row, "cachead", trim(c.at(0, 0).toText()));
    if (c.at(0, 1).toInt() == 2) {  // a head that is its own sub-account
        rows().set(row, "acno", head);
        // The asterisk marks an account that came from the head itself; enter() looks for it
        // before copying an account to the row below.
        rows().set(row, "cacno", "*");
    }
    return true;
}

// Text for a closed cell is dropped but counts as accepted. The two invalid selections return
// early with a message and no change signals; the other paths reach the signals at the end, even
// when ok is false.
bool TermsModel::enter(int row, int column, const QString& typed)
{
    if (!editableAt(row, column))
        return true;
    Session& s = m_bill.session();
    auto& r = rows();
    std::string t = typed.toStdString();
    bool ok = true;
    switch (column) {
    case Account: {
        controls::Choices heads = controls::acmastHeads(s);
        auto at = typedHead(heads, t);
        // Text that names no head opens the full list instead of being refused; cancelling that
        // list makes the entry fail.
        int64_t head = at ? heads[*at].code.toInt() : chooseFrom(s, heads, "Account heads");
        ok = head != 0 && setTermHead(s, r, row, head);
        if (ok) {
            // a link head with one head of sub-accounts takes it
            controls::Choices subs = controls::acmastHeads(s, {0, 0, true, false});
            // This must come after setTermHead, since editableAt reads the row's new accode to see
            // whether it is a link head.
            if (editableAt(row, CtrlAc) && subs.size() == 1)
                setCtrlHead(row, subs.front().code.toInt());
        }
        break;
    }
    case CtrlAc: {
        controls::Choices subs = controls::acmastHeads(s, {0, 0, true, false});
        if (trim(t).empty() && row > 0) {  // a link head's row takes the row above's
            ok = setCtrlHead(row, r.get(row - 1, "achead").toInt());
            break;
        }
        auto at = typedHead(subs, t);
        if (!at) {
            s.note(controls::kInvalidSelection);
            return false;
        }
        ok = setCtrlHead(row, subs[*at].code.toInt());
        break;
    }
    case Acno: {
        int64_t head = r.get(row, "achead").toInt();
        // Blank text repeats the account above only if both rows have the same head, as an account
        // belongs under its head. An asterisk row is not copied.
        if (trim(t).empty() && row > 0 && r.get(row - 1, "achead").toInt() == head
            && trim(r.get(row - 1, "cacno").toText()) != "*") {
            ok = setTermAccount(s, r, row, r.get(row - 1, "acno").toInt());
            break;
        }
        int64_t acno = controls::accountUnderHead(s, head, t);
        if (acno == 0) {
            s.note(controls::kInvalidSelection);
            return false;
        }
        ok = setTermAccount(s, r, row, acno);
        break;
    }
    case Percent: {
        auto d = Decimal::parse(trim(t));
        // The limit is tested before rounding: 12.345 becomes 12.35, but 999.994 is over 999.99
        // and becomes 0.00. Unreadable text also gives 0.00, which opens the amount cell again.
        Decimal p = d && d->abs() <= Decimal::fromString("999.99")
                        ? d->rounded(2, Rounding::HalfAwayFromZero)
                        : Decimal::fromUnits(0, 2);
        r.set(row, "percent", p);
        recompute();
        break;
    }
    case Amount: {
        auto d = Decimal::parse(trim(t));
        // Text that is not a number is entered as 0.00, and setTermAmount has the last word on
        // whether the amount is taken.
        ok = setTermAmount(r, row, d ? *d : Decimal::fromUnits(0, 2));
        break;
    }
    default: break;
    }
    emit dataChanged(index(row, 0), index(row, Count - 1));
    emit termsChanged();
    return ok;
}

// False means that nothing was chosen or stored, so the caller keeps the cursor where it is.
// Columns without a list end here too.
bool TermsModel::choose(int row, int column)
{
    if (!editableAt(row, column))
        return false;
    Session& s = m_bill.session();
    if (column == Account) {
        int64_t head = chooseFrom(s, controls::acmastHeads(s), "Account heads");
        if (head == 0 || !setTermHead(s, rows(), row, head))
            return false;
    } else if (column == CtrlAc) {
        int64_t head =
            chooseFrom(s, controls::acmastHeads(s, {0, 0, true, false}), "Heads of accounts");
        if (head == 0 || !setCtrlHead(row, head))
            return false;
    } else {
        return false;
    }
    emit dataChanged(index(row, 0), index(row, Count - 1));
    emit termsChanged();
    return true;
}

int TermsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows().rowCount();
}

int TermsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant TermsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        // The two numeric columns are the last in the enum, so one comparison aligns both to the
        // right.
        if (role == Qt::TextAlignmentRole && index.column() >= Percent)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    const auto& r = rows();
    int row = index.row();
    switch (index.column()) {
    case Account: return q(trim(r.get(row, "account").toText()));
    case CtrlAc: return q(trim(r.get(row, "cachead").toText()));
    case Acno: return q(trim(shownNumber(r.get(row, "cacno").toText())));
    case Percent: {
        Decimal p = r.get(row, "percent").toDecimal();
        return p.isZero() ? QString() : q(p.toString(2));
    }
    case Amount:
        // A row with no account and no amount looks empty, while a row with an account shows 0.00.
        if (r.get(row, "accode").toInt() == 0 && r.get(row, "amt").toDecimal().isZero())
            return QString();
        return q(r.get(row, "amt").toDecimal().toString(2));
    default: return {};
    }
}

Qt::ItemFlags TermsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editableAt(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TermsModel::headerData(int section, Qt::Orientation o, int role) const
{
    // The captions are picked by column number, so their order must follow the Column enum and
    // there must be one for each column before Count.
    static const char* captions[] = {"Account", "Ctrl A/c", "Acno", "percent", "Amount"};
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Count)
        return QString(captions[section]);
    return QAbstractTableModel::headerData(section, o, role);
}

TermsDialog::TermsDialog(ItemBill& bill, const Decimal& itemTotal, bool editable,
                         QWidget* parent)
    : QDialog(parent), m_bill(bill), m_itemTotal(itemTotal)
{
    setObjectName("terms");
    setWindowTitle("Terms");
    setModal(true);
    model = new TermsModel(bill, itemTotal, editable, this);
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    txtItemTotal = new QLineEdit(q(itemTotal.toString(2)), this);
    txtItemTotal->setObjectName("txtItemTotal");
    txtItemTotal->setReadOnly(true);
    txtItemTotal->setFocusPolicy(Qt::NoFocus);
    txtItemTotal->setAlignment(Qt::AlignRight);
    top->addWidget(new QLabel("ITEM TOTAL :", this));
    top->addWidget(txtItemTotal);
    lblVat = new QLabel(this);
    lblVat->setObjectName("lblVat");
    // The expected VAT is shown only when the bill carries no VAT total of its own.
    if (bill.header().get("totvat").toDecimal().isZero())
        lblVat->setText(q(vatExpected(bill.vtran())));
    top->addWidget(lblVat);
    top->addStretch();
    box->addLayout(top);

    grid = new vouchers::EntryGrid(this);
    grid->setObjectName("grid");
    grid->setModel(model);
    grid->setColumnWidth(TermsModel::Account, fontMetrics().horizontalAdvance("M") * 18);
    grid->enter = [this](int row, int column, const QString& text) {
        return model->enter(row, column, text);
    };
    grid->next = [this] { moveNext(); };
    // F4 has to be caught before the grid handles it, which is what eventFilter() does.
    grid->installEventFilter(this);
    box->addWidget(grid, 1);

    auto* bottom = new QHBoxLayout;
    lblTermTotal = new QLabel(this);
    lblTermTotal->setObjectName("lblTermTotal");
    lblNetTotal = new QLabel(this);
    lblNetTotal->setObjectName("lblNetTotal");
    cmdClose = new QPushButton(widgets::caption("\\<Close"), this);
    cmdClose->setObjectName("cmdClose");
    // QDialog makes its push buttons auto-default, and an Enter that reached the dialog could then
    // press Close in the middle of an entry.
    cmdClose->setAutoDefault(false);
    bottom->addWidget(lblTermTotal);
    bottom->addSpacing(20);
    bottom->addWidget(lblNetTotal);
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    box->addLayout(bottom);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(model, &TermsModel::termsChanged, this, &TermsDialog::showTotals);

    // Runs after the connection to showTotals, because its signal is what fills the two total
    // labels for the first time.
    model->recompute();
    if (model->rowCount() > 0)
        grid->setCurrentIndex(model->index(0, 0));
    grid->setFocus();
    resize(720, 360);
}

void TermsDialog::showTotals()
{
    // The bill's rounding is passed in with the terms, so the net total shown takes it into
    // account.
    TermTotals t = termTotals(m_bill.vterms(), m_itemTotal,
                              m_bill.header().get("roundof").toDecimal());
    lblTermTotal->setText("Term Total : " + q(t.termtot.toString(2)));
    lblNetTotal->setText("Net Total : " + q(t.netamt.toString(2)));
}

// Goes to the next open cell of the row, then to the first cell of the next row, adding a row when
// there is none. With 10 typed as the percentage the amount is closed, so the cursor goes on to
// the next row.
void TermsDialog::moveNext()
{
    QModelIndex at = grid->currentIndex();
    if (!at.isValid())
        return;
    bool lastEmpty = at.row() == model->rowCount() - 1
                     && m_bill.vterms().get(at.row(), "accode").toInt() == 0;
    if (lastEmpty && at.column() == TermsModel::Account) {
        cmdClose->setFocus();  // Enter on an empty last row: done with the terms
        return;
    }
    for (int c = at.column() + 1; c < TermsModel::Count; ++c)
        if (model->editableAt(at.row(), c)) {
            grid->setCurrentIndex(model->index(at.row(), c));
            return;
        }
    int next = at.row() + 1;
    if (next >= model->rowCount()) {
        // Reached from a later cell of a last row that has no account. Going to Close keeps blank
        // rows from piling up.
        if (m_bill.vterms().get(at.row(), "accode").toInt() == 0) {
            cmdClose->setFocus();
            return;
        }
        model->appendRow();
    }
    grid->setCurrentIndex(model->index(next, 0));
}

bool TermsDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == grid && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        QModelIndex at = grid->currentIndex();
        if (key->key() == Qt::Key_F4 && at.isValid()) {
            if (model->choose(at.row(), at.column()))
                moveNext();
            // F4 is consumed even when nothing was chosen, so the grid never acts on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace vemora::items
