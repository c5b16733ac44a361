/*
 * Loads a head's accounts once into m_accounts and afterwards changes only which of its row
 * numbers are shown. The typed key, All and the member filter each work out such a list, pass it
 * to SubListModel::show and make the first row current, which refreshes the party labels and
 * member boxes. A grid row is therefore a position in the model's list and must be translated
 * before the cursor is read. Ok and New leave an accode in rtvalue, which sublist() returns.
 */
#include "finders/SubList.h"

#include "controls/RowSources.h"
#include "finders/ChooseOnEnter.h"
#include "finders/FinderRows.h"
#include "finders/UpperBox.h"
#include "session/Prompter.h"
#include "ui/ScreenRegistry.h"
#include "types/Text.h"
#include "widgets/Columns.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora::finders {

const char* const kMemberNotFound = "MEMBER NO. NOT FOUND";
const char* const kNumberTip = "\"ENTER NUMBER TO SEARCH\"";
const char* const kFilterTip = "CLICK TO APPLY FILTER";
const char* const kNoMasterHere = "No master screen opens new accounts of this head.";

namespace {

// Borrowed, not owned, and null until setFinderScreens has run, so both users of it here test for
// null first.
const ui::ScreenRegistry* g_screens = nullptr;

}  // namespace

void setFinderScreens(const ui::ScreenRegistry* screens) { g_screens = screens; }
const ui::ScreenRegistry* finderScreens() { return g_screens; }

std::string masterCaptionFor(int64_t supergrp)
{
    switch (supergrp) {
    case kMembers: return "The member master";
    case kLoans: return "The loan master";
    case kDeposits: return "The deposit master";
    default: return "";
    }
}

// The empty string is the signal for "no master": the constructor disables New on it and
// newAccount() returns early. A head of supergroup 101, for example, gives "loanmast".
std::string masterScreenFor(int64_t supergrp)
{
    switch (supergrp) {
    case kMembers: return "sharemast";
    case kLoans: return "loanmast";
    case kDeposits: return "depositnew";
    default: return "";
    }
}

// The shown rows of the head's accounts: number and name (name first in name order) and the
// read-only "Closed" tick; closed rows on grey.
class SubListModel : public QAbstractTableModel {
public:
    SubListModel(const db::Cursor& accounts, QObject* parent)
        : QAbstractTableModel(parent), m_accounts(accounts)
    {
    }
    // Replaces the whole list inside a model reset, because the row count and the meaning of the
    // first two columns may both change. The reset also drops the grid's current cell, so callers
    // set a current row afterwards.
    void show(std::vector<int> rows, bool byName)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_byName = byName;
        endResetModel();
    }
    bool byName() const { return m_byName; }
    const std::vector<int>& rows() const { return m_rows; }
    // The one place that decides the column order; cells, headers and the current cell all follow
    // it, so they cannot disagree.
    int nameColumn() const { return m_byName ? 0 : 1; }

    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Translates a grid row to a cursor row: with m_rows {4, 7}, grid row 1 reads cursor row
        // 7.
        int r = m_rows.at(size_t(index.row()));
        bool closed = m_accounts.at(r, "closed").toBool();
        // Answered before the columns are told apart, so the grey also covers the tick column.
        if (role == Qt::BackgroundRole)
            return closed ? QColor(200, 200, 200) : QColor(Qt::white);
        if (index.column() == 2)
            return role == Qt::CheckStateRole ? QVariant(closed ? Qt::Checked : Qt::Unchecked)
                                              : QVariant();
        if (role != Qt::DisplayRole)
            return {};
        const char* field = index.column() == nameColumn() ? "name" : "account";
        return QString::fromStdString(m_accounts.at(r, field).toText());
    }
    Qt::ItemFlags flags(const QModelIndex&) const override
    {
        // Without the user-checkable flag the "Closed" tick is display only.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        if (section == 2)
            return QStringLiteral("Closed");
        return section == nameColumn() ? QStringLiteral("Name") : QStringLiteral("A/C No");
    }

private:
    // A reference, not a copy: m_rows holds positions in this cursor, so its rows must not be
    // reordered or replaced while they are shown.
    const db::Cursor& m_accounts;
    std::vector<int> m_rows;
    bool m_byName = false;
};

// The initialisers build on each other in the order the members are declared: m_head settles the
// head, the supergroup and accounts are read for it, and the model then refers to the loaded
// cursor. Moving those declarations would read values that are not set yet.
SubList::SubList(Session& s, int64_t head, const std::string& typed, bool memberFlag,
                 QWidget* parent)
    : OurForm(s, parent), txtKey(upperCaseBox(this, "txtKey")), grid(new QTableView(this)),
      lblHouseno(new QLabel(this)), lblAdd(new QLabel(this)), lblAddress(new QLabel(this)),
      lblPname(new QLabel(this)), optAll(new QRadioButton(widgets::caption("\\<All"), this)),
      optMno(new QRadioButton(widgets::caption("\\<M no"), this)),
      cboMemHead(new QComboBox(this)), txtMno(upperCaseBox(this, "txtMno")),
      cmdFilter(new QPushButton(QStringLiteral("..."), this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdCancel(new QPushButton(widgets::caption("\\<Cancel"), this)),
      cmdNew(new QPushButton(widgets::caption("\\<New"), this)),
      m_head(head == 0 ? kMembersHead : head), m_supergrp(headSupergroup(s, m_head)),
      m_accounts(subAccounts(s, m_head)), m_model(new SubListModel(m_accounts, this))
{
    setWindowTitle(QString::fromStdString("Sub Ledgers of : " + headName(s, m_head).value_or("")));
    for (auto [w, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {grid, "grid"}, {lblHouseno, "lblHouseno"}, {lblAdd, "lblAdd"},
             {lblAddress, "lblAddress"}, {lblPname, "lblPname"}, {optAll, "optAll"},
             {optMno, "optMno"}, {cboMemHead, "cboMemHead"}, {cmdFilter, "cmdFilter"},
             {cmdOk, "cmdOk"}, {cmdCancel, "cmdCancel"}, {cmdNew, "cmdNew"}})
        w->setObjectName(name);

    grid->setModel(m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    widgets::fitColumns(grid);
    chooseOnEnter(grid, [this] { ok(); });

    for (const auto& c : controls::acmastHeads(s, {kMembers, 0, false}))
        cboMemHead->addItem(QString::fromStdString(c.display),
                            QVariant::fromValue<qlonglong>(c.code.toInt()));
    // Filling the combo made its first entry current; this clears it until rowChanged() selects
    // the head of the current account's member.
    cboMemHead->setCurrentIndex(-1);
    txtMno->setToolTip(kNumberTip);
    cmdFilter->setToolTip(kFilterTip);
    auto* options = new QButtonGroup(this);
    options->addButton(optAll);
    options->addButton(optMno);
    // Set before the signals are connected, so no handler runs and the number box and filter
    // button are disabled by hand below.
    optAll->setChecked(true);
    txtMno->setEnabled(false);
    cmdFilter->setEnabled(false);
    const ui::ScreenRegistry* screens = finderScreens();
    std::string master = masterScreenFor(m_supergrp);
    // New is off with an explanation when the supergroup has no master, and off without one when
    // no registry was set; otherwise the registry's offer() deals with the button.
    if (master.empty()) {
        cmdNew->setEnabled(false);
        cmdNew->setToolTip(kNoMasterHere);
    } else if (!screens) {
        cmdNew->setEnabled(false);
    } else {
        screens->offer(cmdNew, master, QString::fromStdString(masterCaptionFor(m_supergrp)));
    }

    auto* panel = new QGridLayout;
    panel->addWidget(optAll, 0, 0);
    panel->addWidget(optMno, 0, 1);
    panel->addWidget(cboMemHead, 1, 0, 1, 2);
    panel->addWidget(txtMno, 2, 0);
    panel->addWidget(cmdFilter, 2, 1);
    auto* party = new QVBoxLayout;
    for (QLabel* l : {lblHouseno, lblAdd, lblAddress, lblPname})
        party->addWidget(l);
    auto* lower = new QHBoxLayout;
    lower->addLayout(party, 1);
    lower->addLayout(panel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNew);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(txtKey);
    box->addWidget(grid, memberFlag ? 3 : 2);
    box->addLayout(lower);
    box->addLayout(buttons);
    resize(640, memberFlag ? 520 : 460);

    // textEdited reports only the user's typing. The setText calls on this box and on txtMno
    // therefore neither narrow the rows again nor switch the option to "M no".
    connect(txtKey, &QLineEdit::textEdited, this, &SubList::typeKey);
    // setModel gives the grid a new selection model, so this connection has to come after it.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { rowChanged(); });
    // Handles both directions: switching back to All disables the number box and button again.
    // Switching on preselects member head 8, or nothing if the combo lacks it.
    connect(optMno, &QRadioButton::toggled, this, [this](bool on) {
        txtMno->setEnabled(on);
        cmdFilter->setEnabled(on);
        if (on)
            cboMemHead->setCurrentIndex(cboMemHead->findData(QVariant::fromValue<qlonglong>(8)));
    });
    // clicked, unlike toggled, also fires when All is already chosen, so a second click restores
    // the rows too.
    connect(optAll, &QRadioButton::clicked, this, &SubList::showAll);
    connect(txtMno, &QLineEdit::textEdited, this, [this] {
        optMno->setChecked(true);
        cmdFilter->setEnabled(true);
    });
    // leaving the number box with "M no" chosen applies the filter, typed in or not
    connect(txtMno, &QLineEdit::editingFinished, this, [this] {
        // A blank number is passed over, so merely leaving the box does not bring up the not-found
        // message.
        if (optMno->isChecked() && !txtMno->text().trimmed().isEmpty())
            applyMemberFilter();
    });
    connect(cmdFilter, &QPushButton::clicked, this, &SubList::applyMemberFilter);
    connect(cmdOk, &QPushButton::clicked, this, &SubList::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &SubList::cancel);
    connect(cmdNew, &QPushButton::clicked, this, &SubList::newAccount);

    // Runs the same narrowing as typeKey(), so a picker opened with a text starts as if that text
    // had been typed in it.
    SubChoice first = narrowSubAccounts(m_accounts, typed);
    m_model->show(first.rows, first.byName);
    txtKey->setText(QString::fromStdString(db::upper(trim(typed))));
    setCurrentRow(0);
    // With the grid focused and its first row current, Enter accepts that account straight away.
    grid->setFocus();
}

SubList::~SubList() = default;

bool SubList::byName() const { return m_model->byName(); }

std::vector<int64_t> SubList::shownAccounts() const
{
    std::vector<int64_t> out;
    for (int r : m_model->rows())
        out.push_back(m_accounts.at(r, "accode").toInt());
    return out;
}

// Goes through the shown rows, since the grid's row number is not a cursor row once the list is
// narrowed.
int64_t SubList::currentAccount() const
{
    int row = grid->currentIndex().row();
    const auto& rows = m_model->rows();
    if (row < 0 || row >= int(rows.size()))
        return 0;
    return m_accounts.at(rows[size_t(row)], "accode").toInt();
}

void SubList::setCurrentRow(int row)
{
    if (row < m_model->rowCount())
        grid->setCurrentIndex(m_model->index(row, m_model->nameColumn()));
    // Called directly because an empty list yields no row-change signal; without it the labels
    // would keep the party of a row no longer shown.
    rowChanged();
}

void SubList::rowChanged()
{
    int row = grid->currentIndex().row();
    const auto& rows = m_model->rows();
    if (row < 0 || row >= int(rows.size())) {
        for (QLabel* l : {lblHouseno, lblAdd, lblAddress, lblPname})
            l->clear();
        return;
    }
    int r = rows[size_t(row)];
    auto text = [&](const char* f) {
        return QString::fromStdString(m_accounts.at(r, f).toText());
    };
    lblHouseno->setText(text("houseno"));
    lblAdd->setText(text("add"));
    lblAddress->setText(text("address"));
    lblPname->setText(text("pname"));
    // Fills the member boxes from the account itself, so moving to another row overwrites a number
    // typed there. A member head missing from the combo leaves it blank.
    MemberOf m = memberOf(session(), m_accounts.at(r, "mno").toInt());
    txtMno->setText(QString::fromStdString(m.number));
    cboMemHead->setCurrentIndex(cboMemHead->findData(QVariant::fromValue<qlonglong>(m.head)));
}

void SubList::typeKey(const QString& key)
{
    // The narrowing also decides the order: byName puts the name column first, otherwise the
    // number leads.
    SubChoice narrowed = narrowSubAccounts(m_accounts, key.toStdString());
    m_model->show(narrowed.rows, narrowed.byName);
    setCurrentRow(0);
}

void SubList::applyMemberFilter()
{
    int64_t memberHead = cboMemHead->currentData().toLongLong();
    auto member = memberByNumber(session(), memberHead, txtMno->text().toStdString());
    // Returns before the model is touched, so after an unknown number the rows shown earlier stay
    // in place.
    if (!member) {
        session().msgbox(kMemberNotFound, mb::IconInformation);
        return;
    }
    // Picks from all loaded accounts, not from those the key had left, and puts the number column
    // first.
    m_model->show(rowsOfMember(m_accounts, *member), false);
    setCurrentRow(0);
    grid->setFocus();
}

void SubList::showAll()
{
    // All lifts the member filter but not the key: with "12" in txtKey, the rows narrowed by "12"
    // come back.
    typeKey(txtKey->text());
    grid->setFocus();
}

void SubList::ok()
{
    // On an empty list this still accepts, with 0; the dialog does not count as rejected, so
    // sublist() sends no Tab.
    rtvalue = Value(currentAccount());
    accept();
}

void SubList::cancel() { reject(); }

void SubList::newAccount()
{
    const ui::ScreenRegistry* screens = finderScreens();
    std::string master = masterScreenFor(m_supergrp);
    if (!screens || master.empty())
        return;
    // The fallback result: the current account is returned unless the member master hands back a
    // saved one.
    int64_t result = currentAccount();
    if (m_supergrp == kMembers) {
        // The member master runs modally over the picker, so its saved accode can become the
        // result; 0 keeps the fallback. The widget is finished with afterwards and deleted here.
        QWidget* w = screens->open(master, session(), this, {Value(m_head), Value(true)});
        if (auto* form = qobject_cast<widgets::OurForm*>(w)) {
            if (int64_t saved = form->runModal().toInt())
                result = saved;
        } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->exec();
        }
        delete w;
    } else if (QWidget* w = screens->open(master, session(), parentWidget(), {Value(m_head)})) {
        // This master stays open after the picker closes, hence the picker's parent as its parent
        // and deletion on its own close. Nothing waits for it, so the result remains the fallback.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
    rtvalue = Value(result);
    accept();
}

int64_t sublist(Session& s, int64_t head, const std::string& typed, bool memberFlag,
                QWidget* parent)
{
    SubList picker(s, head, typed, memberFlag, parent);
    int64_t chosen = picker.runModal().toInt();
    if (picker.result() == QDialog::Rejected)
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::focusWidget())
                QApplication::postEvent(
                    w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        });
    return chosen;
}

}  // namespace vemora::finders
