/*
 * Drives one AmendmentRecord from a form: bound boxes edit its header, the grid edits its rows,
 * and the fill controls are gathered into options for amend::fillList. The record toolbar calls
 * back through the hooks at the end, which mostly pass the work on to the record. Bound boxes are
 * written to the header buffer before a fill or a save, so that neither works on stale values.
 * What is enabled follows from the toolbar's mode and the ticked boxes, so refreshScreen has to
 * run after either changes. Rows changed through the record show in the grid once reloadGrid has
 * run.
 */
#include "amendscreen/Inttran.h"

#include "library/ShownNumber.h"
#include "pickers/ChkFind.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace vemora::amendscreen {

namespace {

// The A/C No. column, on the row's `accode`: it shows the account number, and what the clerk
// types goes to the screen, which finds the account under the head or offers the head's
// accounts to choose from.
class AccountCells : public QStyledItemDelegate {
public:
    explicit AccountCells(Inttran& screen) : QStyledItemDelegate(&screen), m_screen(screen) {}
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call puts the cell's own value, the account code, into the text; the account
        // number has to replace it afterwards.
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = numberAt(index.row());
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(numberAt(index.row()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override
    {
        // The text is not written to the model, since the column holds a code and the clerk types
        // a number. The screen looks the number up and sets the row itself.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            m_screen.chooseAccount(index.row(), line->text());
    }

private:
    QString numberAt(int row) const
    {
        auto& rows = m_screen.record().rows();
        // An index outside the record's rows gives an empty text instead of a read past the end.
        if (row < 0 || row >= rows.rowCount())
            return {};
        return QString::fromStdString(shownNumber(rows.get(row, "account").toText())).trimmed();
    }
    Inttran& m_screen;
};

// The rate column: a rate of 0 shows blank.
class RateCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        // Text that is not a number is shown blank as well. Only the display changes; the value in
        // the row stays as it is.
        auto d = Decimal::parse(value.toString().trimmed().toStdString());
        if (!d || d->isZero())
            return {};
        return QStyledItemDelegate::displayText(value, locale);
    }
};

// Text that does not parse counts as 0. Anything else is rounded to three decimals with halves
// away from zero, so 1.2345 gives 1.235.
Decimal boxValue(const QLineEdit* box)
{
    return Decimal::parse(box->text().trimmed().toStdString())
        .value_or(Decimal())
        .rounded(3, Rounding::HalfAwayFromZero);
}

QLineEdit* rateBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit("0.000", parent);
    box->setObjectName(name);
    // The validator limits what is typed, not what setText puts in the box. Standard notation
    // keeps out exponent forms such as 1e2, which the default notation would take.
    auto* v = new QDoubleValidator(0, 999.999, 3, box);
    v->setNotation(QDoubleValidator::StandardNotation);
    box->setValidator(v);
    box->setMaximumWidth(90);
    return box;
}

}  // namespace

Inttran::Inttran(Session& s, const Value& type, const Value& intid, QWidget* parent)
    : OurForm(s, parent), m_rec(workspace(), amend::typeOf(type))
{
    const int64_t wanted = intid.isNull() ? 0 : intid.toInt();
    if (wanted != 0)
        if (auto t = m_rec.storedType(wanted))
            m_rec.setType(*t);
    // Looked up only after a stored amendment has set the type, because the window title, the rate
    // column's heading and the toolbar's configuration all depend on it.
    const amend::RateType& rt = amend::rateType(m_rec.type());
    setWindowTitle(rt.caption);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    buildHeader(header);
    layout->addWidget(header);

    grid = new controls::GridEntry(this);
    grid->setObjectName("grid");
    grid->setColumns({{"accode", "A/C No."},
                      {"intrate", rt.rateHeader},
                      {"name", "Name"},
                      {"dt", "New Int rate W E F"}});
    grid->setRecordSource(&m_rec.rows());
    grid->allowAdding = true;
    grid->requiredcolumnindex = 1;
    // The delegates go by column position: 0 is `accode` and 1 is `intrate` in the list above. If
    // the columns are reordered, these numbers must change with them.
    grid->setItemDelegateForColumn(0, new AccountCells(*this));
    grid->setItemDelegateForColumn(1, new RateCells(this));
    layout->addWidget(grid, 1);
    layout->addWidget(buildFill());

    m_btns = new widgets::TxtBtns(*this, amend::AmendmentRecord::toolbarConfig(m_rec.type()),
                                  this);
    m_btns->setfocusnumberorname = "ref";
    m_btns->finder = [this] {
        pickers::ChkFind1 find(session(), "intMast", "Fast Find", "intid", this);
        return find.runModal();
    };
    layout->addWidget(m_btns);
    // These buttons can change the mode or the amendment shown, so the enabled controls and the
    // remembered head are worked out again on each click.
    for (QPushButton* b : {m_btns->cmdAdd, m_btns->cmdEdit, m_btns->cmdDelete, m_btns->cmdFind,
                           m_btns->cmdFirst, m_btns->cmdPrevious, m_btns->cmdNext,
                           m_btns->cmdLast})
        connect(b, &QPushButton::clicked, this, [this] { refreshScreen(); });
    connect(m_btns->cmdFind, &QPushButton::clicked, this, [this] {
        if (m_rec.hasHeader())
            focusField("ref");  // after a find as after Add and Edit
    });

    m_btns->Init();
    // An id that is not stored falls back to the last amendment of the type: with type 0 and id
    // 999 unknown, the last normal one is shown. When the type has none, the result is 0, no seek
    // is made and the header stays empty.
    const int64_t shown = wanted != 0 && m_rec.storedType(wanted) ? wanted : m_rec.lastOfType();
    if (shown != 0)
        bar().seek(Value(shown));
    m_btns->Refresh();
    // Needs the toolbar, the grid and the fill controls, so it can run only after all of them are
    // built.
    refreshScreen();
    resize(1100, 680);
}

void Inttran::buildHeader(QWidget* page)
{
    auto& h = m_rec.header();
    auto* form = new QGridLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    txtRef = new widgets::TextBox(page);
    txtRef->setObjectName("ref");
    txtRef->bind(&h, "ref");
    txtDt = new widgets::DateBox(page);
    txtDt->setObjectName("dt");
    txtDt->bind(&h, "dt");
    cboHead = new controls::CodeCombo(session(), page);
    cboHead->setObjectName("accode");
    cboHead->rowsource = [](Session& s) {
        controls::Choices out;
        // The list shows the head's name, while the value bound to the header is its code.
        for (const auto& head : amend::amendableHeads(s))
            out.push_back({head.name, Value(head.accode), {}});
        return out;
    };
    cboHead->llimittolist = true;
    cboHead->Init();
    cboHead->bind(&h, "accode");
    cboHead->setMinimumWidth(260);
    // headChosen asks the toolbar for its mode, and m_btns is still null while the header is being
    // built. No value change may reach it before the constructor has created the toolbar.
    connect(cboHead, &controls::CodeCombo::valueChanged, this,
            [this](const Value& v) { headChosen(v); });
    txtEntryDt = new widgets::DateBox(page);
    txtEntryDt->setObjectName("entrydt");
    txtEntryDt->bind(&h, "entrydt");
    txtRemarks = new widgets::TextBox(page);
    txtRemarks->setObjectName("remarks");
    txtRemarks->bind(&h, "remarks");
    // Registered so that the loops over boundControls() in fill and addorsave write these boxes to
    // the header.
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{txtRef, txtDt, cboHead,
                                                                    txtEntryDt, txtRemarks})
        addBound(b);
    form->addWidget(widgets::label("Entry \\<Reference:", txtRef, page), 0, 0);
    form->addWidget(txtRef, 0, 1);
    form->addWidget(widgets::label("New Int.Rate \\<w.e.f :", txtDt, page), 0, 2);
    form->addWidget(txtDt, 0, 3);
    form->addWidget(widgets::label("A/c \\<Head", cboHead, page), 1, 0);
    form->addWidget(cboHead, 1, 1);
    form->addWidget(widgets::label("E\\<ntry Dt.", txtEntryDt, page), 1, 2);
    form->addWidget(txtEntryDt, 1, 3);
    form->addWidget(widgets::label("Re\\<marks", txtRemarks, page), 2, 0);
    form->addWidget(txtRemarks, 2, 1, 1, 3);
    form->setColumnStretch(1, 1);
}

// Apart from the two renewal dates, the controls here are not bound to the record: fillOptions
// reads them at the moment of the fill, and they are not part of the amendment's header.
QWidget* Inttran::buildFill()
{
    auto* box = new QGroupBox(this);
    auto* grid_ = new QGridLayout(box);

    // Radio buttons with the same parent exclude each other. The five rate choices sit in this
    // inner box and the Od/Regular pair in the outer one, so the two groups stay independent;
    // moving a button to the other parent would join them.
    auto* rates = new QGroupBox(" Fill Int.Rate for all a/c with  : ", box);
    auto* r = new QGridLayout(rates);
    optCurrent = new QRadioButton("Current Int.Rate", rates);
    optFixed = new QRadioButton("Fixed Int.Rate e.g.", rates);
    optAdd = new QRadioButton("Add                          % Int. to Cur. Int.Rate", rates);
    optReduce = new QRadioButton(
        "Reduce                             %   Int   from Current Interest Rate ", rates);
    optZero = new QRadioButton("Zero Int.Rate", rates);
    txtFixed = rateBox(rates, "fixed");
    txtAdd = rateBox(rates, "add");
    txtReduce = rateBox(rates, "reduce");
    r->addWidget(optCurrent, 0, 0);
    r->addWidget(optFixed, 1, 0);
    r->addWidget(txtFixed, 1, 1);
    r->addWidget(optAdd, 2, 0);
    r->addWidget(txtAdd, 2, 1);
    r->addWidget(optReduce, 3, 0);
    r->addWidget(txtReduce, 3, 1);
    r->addWidget(optZero, 4, 0);
    // `clicked` comes from the user's click and not from setChecked, so setting a choice in code
    // would not clear the amount boxes.
    for (QRadioButton* o : {optCurrent, optFixed, optAdd, optReduce, optZero})
        connect(o, &QRadioButton::clicked, this, [this, o] { rateChoice(o); });
    grid_->addWidget(rates, 0, 0, 3, 1);

    chkOdRegular = new QCheckBox("Fill Interester Rate For OD/Regular A/c's", box);
    optOd = new QRadioButton("Od A/c", box);
    optRegular = new QRadioButton("Regular A/c", box);
    optOd->setChecked(true);
    auto* od = new QHBoxLayout;
    od->addWidget(chkOdRegular);
    od->addWidget(optOd);
    od->addWidget(optRegular);
    od->addStretch();
    grid_->addLayout(od, 0, 1);

    chkRenewal = new QCheckBox("Accounts Renewal during the period (CCL / MKCC)", box);
    txtRenewFrom = new widgets::DateBox(box);
    txtRenewFrom->setObjectName("renewfrom");
    // The renewal dates live in the header buffer and are absent from FillOptions. They reach the
    // fill through the record, once their boxes have been written out.
    txtRenewFrom->bind(&m_rec.header(), "renewfrom");
    txtRenewTo = new widgets::DateBox(box);
    txtRenewTo->setObjectName("renewto");
    txtRenewTo->bind(&m_rec.header(), "renewto");
    addBound(txtRenewFrom);
    addBound(txtRenewTo);
    auto* renew = new QHBoxLayout;
    renew->addWidget(chkRenewal);
    renew->addWidget(new QLabel("From", box));
    renew->addWidget(txtRenewFrom);
    renew->addWidget(new QLabel("To", box));
    renew->addWidget(txtRenewTo);
    renew->addStretch();
    grid_->addLayout(renew, 1, 1);

    chkIssue = new QCheckBox("Change Interest From Issue Date as per Below Condition.", box);
    spnIssueDays = new QSpinBox(box);
    spnIssueDays->setObjectName("issuedays");
    spnIssueDays->setRange(0, 99999);
    spnIssueDays->setValue(90);
    // Unlike the renewal dates, the issue dates are unbound and travel in FillOptions.
    txtIssueFrom = new widgets::DateBox(box);
    txtIssueFrom->setObjectName("issuefrom");
    txtIssueTo = new widgets::DateBox(box);
    txtIssueTo->setObjectName("issueto");
    auto* issue = new QHBoxLayout;
    issue->addWidget(chkIssue);
    issue->addWidget(new QLabel("Issue Date Interval is", box));
    issue->addWidget(spnIssueDays);
    issue->addWidget(new QLabel("  Days.  In Between ", box));
    issue->addWidget(txtIssueFrom);
    issue->addWidget(txtIssueTo);
    issue->addStretch();
    grid_->addLayout(issue, 2, 1);
    for (widgets::DateBox* b : {txtRenewFrom, txtRenewTo, txtIssueFrom, txtIssueTo})
        b->setMinimumWidth(110);
    for (QCheckBox* c : {chkOdRegular, chkRenewal, chkIssue})
        connect(c, &QCheckBox::clicked, this, [this, c] { selectionTicked(c); });

    cmdFill = new QPushButton(widgets::caption("Auto \\<Fill to the List "), box);
    cmdFill->setObjectName("cmdFill");
    cmdRemoveAll = new QPushButton(widgets::caption("Remove a\\<ll from the list"), box);
    cmdRemoveAll->setObjectName("cmdRemoveAll");
    // Push buttons in a QDialog are auto-default, so Enter pressed in one of the boxes could
    // otherwise start a fill or empty the list.
    for (QPushButton* b : {cmdFill, cmdRemoveAll})
        b->setAutoDefault(false);
    connect(cmdFill, &QPushButton::clicked, this, &Inttran::fill);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &Inttran::removeAll);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdFill);
    buttons->addWidget(cmdRemoveAll);
    grid_->addLayout(buttons, 3, 0, 1, 2);
    return box;
}

// Turns the controls into one rate choice and one selection. No radio button is checked at the
// start, which gives C::None. All three amounts are passed whatever the choice: with Add chosen
// and 0.500 in its box, `choice` is Add, `add` is 0.500, and `fixed` and `reduce` are normally 0
// because rateChoice cleared them.
amend::FillOptions Inttran::fillOptions() const
{
    amend::FillOptions o;
    using C = amend::RateChoice;
    o.choice = optCurrent->isChecked() ? C::Current
        : optFixed->isChecked()        ? C::Fixed
        : optAdd->isChecked()          ? C::Add
        : optReduce->isChecked()       ? C::Reduce
        : optZero->isChecked()         ? C::Zero
                                       : C::None;
    o.fixed = boxValue(txtFixed);
    o.add = boxValue(txtAdd);
    o.reduce = boxValue(txtReduce);
    using S = amend::Selection;
    o.selection = chkOdRegular->isChecked() ? S::OdRegular
        : chkRenewal->isChecked()           ? S::Renewal
        : chkIssue->isChecked()             ? S::IssueDate
                                            : S::None;
    // Read even when the OD/Regular box is not ticked, so it is true by default; it has a meaning
    // only together with S::OdRegular.
    o.overdue = optOd->isChecked();
    o.issueDays = spnIssueDays->value();
    o.issueFrom = txtIssueFrom->value().toDate();
    o.issueTo = txtIssueTo->value().toDate();
    return o;
}

// Keeps at most one amount in play. Clicking Add sets the Fixed and Reduce boxes to 0.000, then
// selects the text in the Add box so that typing replaces it. Current and Zero have no box of
// their own and leave all three as they are.
void Inttran::rateChoice(QRadioButton* chosen)
{
    QLineEdit* own = chosen == optFixed ? txtFixed
        : chosen == optAdd             ? txtAdd
        : chosen == optReduce          ? txtReduce
                                       : nullptr;
    if (!own)
        return;
    for (QLineEdit* b : {txtFixed, txtAdd, txtReduce})
        if (b != own)
            b->setText("0.000");
    own->setFocus();
    own->selectAll();
}

// Makes the three check boxes exclusive while still allowing none, which radio buttons would not.
// setChecked does not emit `clicked`, so clearing the others does not call this again; hence the
// single refresh at the end.
void Inttran::selectionTicked(QCheckBox* ticked)
{
    if (ticked->isChecked())
        for (QCheckBox* c : {chkOdRegular, chkRenewal, chkIssue})
            if (c != ticked)
                c->setChecked(false);
    refreshScreen();
}

void Inttran::refreshScreen()
{
    const bool editing = bar().editmode();
    grid->setReadOnly(!editing);
    grid->refresh();
    // The head can be changed only while a new amendment is being added, not when a stored one is
    // edited.
    cboHead->setEditable(bar().addmode());
    cmdFill->setEnabled(editing);
    cmdRemoveAll->setEnabled(editing);
    optOd->setEnabled(chkOdRegular->isChecked());
    optRegular->setEnabled(chkOdRegular->isChecked());
    // These dates belong to the header, so they also need edit mode. The issue dates below are
    // only fill options and depend on their tick alone.
    txtRenewFrom->setEditable(editing && chkRenewal->isChecked());
    txtRenewTo->setEditable(editing && chkRenewal->isChecked());
    txtRenewFrom->setEnabled(chkRenewal->isChecked());
    txtRenewTo->setEnabled(chkRenewal->isChecked());
    txtIssueFrom->setEnabled(chkIssue->isChecked());
    txtIssueTo->setEnabled(chkIssue->isChecked());
    // Remembers the head of the record shown, so that headChosen can put it back when a change is
    // refused.
    m_head = m_rec.hasHeader() ? m_rec.header().get("accode") : Value();
}

void Inttran::reloadGrid()
{
    // The record's rows are changed behind the model's back, so the model has to reload before the
    // grid is redrawn.
    grid->model().reload();
    grid->refresh();
}

void Inttran::headChosen(const Value& v)
{
    if (!bar().addmode())
        return;
    // The record may refuse the new head. The combo already shows the new choice by then, so the
    // old head is put back both on the screen and in the buffer, which keeps the two in agreement.
    if (!m_rec.changeHead(v.toInt())) {
        cboHead->setValue(m_head);
        cboHead->writeToBuffer();
        return;
    }
    // From here on a refused change goes back to this head.
    m_head = v;
    reloadGrid();
}

// Sets a row's account from typed text. Text that names an account of the head is taken at once;
// blank or unmatched text offers the head's accounts instead. In a list with LN-3002, typing that
// number sets the row directly, while LN-9999 opens the choice. Outside edit mode, or for a row
// that does not exist, nothing happens.
void Inttran::chooseAccount(int row, const QString& typed)
{
    if (!bar().editmode() || row < 0 || row >= m_rec.rows().rowCount())
        return;
    // Both the lookup and the list depend on the head, so without one the row is left as it was.
    const int64_t head = m_rec.header().get("accode").toInt();
    if (head == 0) {
        session().msgbox(" Please select A/c Head  ", mb::IconExclamation);
        return;
    }
    if (!typed.trimmed().isEmpty() && m_rec.setRowAccount(row, typed.toStdString())) {
        reloadGrid();
        return;
    }
    // Not an account of the head: its accounts to choose from.
    db::Cursor accounts = session().year().query(
        "SELECT account, name, accode FROM acmast WHERE groupcode = ? AND type = 3 "
        "ORDER BY pfix, vcno, accode",
        {head});
    // Only the number in column 0 is put into its shown form. Column 2 keeps the code, which is
    // what goes into the row.
    for (int i = 0; i < accounts.rowCount(); ++i)
        accounts.set(i, 0, Value(shownNumber(accounts.at(i, 0).toText())));
    int chosen = session().prompter().chooseRow("A/C No.", accounts, 0);
    // An index outside the list means that nothing was chosen, and the row keeps its account.
    if (chosen >= 0 && chosen < accounts.rowCount())
        m_rec.setRowAccountCode(row, accounts.at(chosen, 2).toInt());
    // Runs after a cancelled choice too, so the cell shows the account that the row really has.
    reloadGrid();
}

void Inttran::fill()
{
    // Text still in a box, such as a date just typed, has to be in the header before the fill
    // reads the record.
    for (widgets::Bound* b : boundControls())
        b->writeToBuffer();
    // Edit mode is handed to fillList instead of being tested here. It returns the name of the
    // field that needs attention, or an empty string when the focus can stay.
    std::string focus = amend::fillList(m_rec, fillOptions(), bar().editmode());
    reloadGrid();
    if (!focus.empty())
        focusField(focus);
}

void Inttran::removeAll()
{
    if (!bar().editmode())
        return;
    m_rec.removeAll();
    reloadGrid();
}

// Called by the toolbar once for each phase of Add or Save. The boxes are written out only before
// the step and only while editing, since the same button also starts a new amendment, when there
// is nothing typed to keep. The record does the work and may name a field to go to.
void Inttran::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEBEFORE" && bar().editmode())
        for (widgets::Bound* b : boundControls())
            b->writeToBuffer();
    std::string focus;
    m_rec.addorsave(bar(), phase, focus);
    if (phase == "ADDORSAVEAFTER")
        reloadGrid();
    if (!focus.empty()) {
        // The rows are reloaded before the focus moves, so the clerk lands on the list as the
        // record now holds it.
        reloadGrid();
        focusField(focus);
    }
}

void Inttran::insave(db::Connection& conn) { m_rec.insave(conn); }

bool Inttran::mayDelete() { return m_rec.mayDelete(); }

bool Inttran::mayStartEdit() { return m_rec.mayAmend(); }

void Inttran::navrefreshed() { reloadGrid(); }

void Inttran::focusField(const std::string& field)
{
    // The amount boxes are plain line edits that were never registered as bound controls, so their
    // names are handled here.
    if (field == "fixed" || field == "add" || field == "reduce") {
        QLineEdit* box = field == "fixed" ? txtFixed : field == "add" ? txtAdd : txtReduce;
        box->setFocus();
        return;
    }
    // The name "dt" serves both the header's date and the date of a row. When the header already
    // has its date and its box is not focused, a row must be meant and the grid takes the focus;
    // with an empty header date, the box gets it.
    if (field == "dt" && !txtDt->hasFocus() && m_rec.hasHeader()
        && !m_rec.header().get("dt").toDate().isEmpty()) {
        grid->setFocus();  // a row of the list without its date
        return;
    }
    OurForm::focusField(field);
    if (field == "ref")
        txtRef->selectAll();  // the given reference is typed over
}

}  // namespace vemora::amendscreen
