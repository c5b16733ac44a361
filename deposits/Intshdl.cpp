/*
 * Puts the figures of one payment schedule into entry boxes above a grid of its rows, and leaves
 * the rules to `IntSchedule`. The boxes are filled from `opening`; `figures` reads them back for a
 * fill and for `storeBound`, which runs whenever the interval, the decimals or a choice changes.
 * The grid shows the shared `vintshdl` buffer through the schedule's own row test. Fill and Remove
 * all change that buffer directly, so the grid has to be refreshed after them.
 */
#include "deposits/Intshdl.h"

#include "controls/RowSources.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::deposits {

namespace {

constexpr int64_t kPeriodTypes = 1812, kInterestTypes = 1501;

void fillChoices(QComboBox* box, const controls::Choices& items)
{
    // The blank first entry carries code 0, the value `check` treats as no period type chosen.
    box->addItem("", QVariant::fromValue<qlonglong>(0));
    for (const auto& c : items)
        box->addItem(QString::fromStdString(c.display),
                     QVariant::fromValue<qlonglong>(c.code.toInt()));
}

// A code that is not in the list selects the blank entry.
void choose(QComboBox* box, int64_t code)
{
    int at = box->findData(QVariant::fromValue<qlonglong>(code));
    box->setCurrentIndex(at < 0 ? 0 : at);
}

// Reads the code with the same integer type it was stored with in `fillChoices`.
int64_t chosen(const QComboBox* box) { return box->currentData().toLongLong(); }

// Text that does not parse counts as zero, so a principal typed as "abc" is refused as blank
// instead of passing on a wrong number.
Decimal amountIn(const QLineEdit* box)
{
    auto d = Decimal::parse(box->text().trimmed().toStdString());
    return d ? *d : Decimal();
}

QString amountText(const Decimal& d, int scale) { return QString::fromStdString(d.toString(scale)); }

QSpinBox* spin(int max, QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setRange(-max, max);  // a negative entry is refused by the fill with its message
    return s;
}

}  // namespace

// Only the value 1 makes the dialog read-only; any other number leaves it open for editing.
Intshdl::Intshdl(forms::Workspace& callers, int readOnly, int64_t isdltranid, bool renewal,
                 int64_t kind, QWidget* parent)
    : OurForm(callers, parent), m_sc(callers, isdltranid, renewal, kind),
      m_readOnly(readOnly == 1)
{
    setModal(true);
    setWindowTitle("Int. Payment Date Shedule");
    hideCloseBox();  // Close, with its tests, is the way out
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    txtFrom = new widgets::DateBox(this);
    txtEnd = new widgets::DateBox(this);
    txtFirst = new widgets::DateBox(this);
    spnYears = spin(9999, this);
    spnMonths = spin(9999, this);
    spnDays = spin(99999, this);
    spnDecimals = spin(9, this);
    txtPrincipal = new QLineEdit(this);
    txtRate = new QLineEdit(this);
    txtMatval = new QLineEdit(this);
    cboPrdtype = new QComboBox(this);
    cboInttype = new QComboBox(this);
    fillChoices(cboPrdtype, controls::allmastItems(session(), kPeriodTypes));
    fillChoices(cboInttype, controls::allmastItems(session(), kInterestTypes));
    lblNormal = new QLabel(this);
    lblNormal->setObjectName("lblNormal");
    lblNormal->hide();
    lblTotal = new QLabel(this);
    lblTotal->setObjectName("lblTotal");
    cmdFill = new QPushButton(widgets::caption("\\<Add to the Int Dt.Shedule"), this);
    cmdRemove = new QPushButton(widgets::caption("\\<Remove all Shedule"), this);
    cmdClose = new QPushButton(widgets::caption("\\<Close"), this);
    // Keeps Enter in an entry box from pressing a button, which could otherwise start a fill or
    // the removal question.
    for (QPushButton* b : {cmdFill, cmdRemove, cmdClose})
        b->setAutoDefault(false);

    auto* form = new QGridLayout;
    // Returns the label it makes, so that the labels of the money boxes can be hidden together
    // with the boxes.
    auto put = [&](int row, int col, const char* label, QWidget* w, const char* name) {
        auto* l = new QLabel(label, this);
        l->setBuddy(w);
        w->setObjectName(name);
        form->addWidget(l, row, col);
        form->addWidget(w, row, col + 1);
        return l;
    };
    put(0, 0, "Interest Starts from Dt.", txtFrom, "txtFrom");
    put(1, 0, "End Dt.", txtEnd, "txtEnd");
    put(2, 0, "Ist Int Pay.Shdl.Dt", txtFirst, "txtFirst");
    auto* interval = new QHBoxLayout;
    for (QSpinBox* s : {spnYears, spnMonths, spnDays})
        interval->addWidget(s);
    spnYears->setObjectName("spnYears");
    spnMonths->setObjectName("spnMonths");
    spnDays->setObjectName("spnDays");
    form->addWidget(new QLabel("    YY         MM       DD", this), 3, 1);
    form->addWidget(new QLabel("Interwal Period", this), 4, 0);
    form->addLayout(interval, 4, 1);
    QLabel* money[] = {put(0, 2, "Principal Amt.", txtPrincipal, "txtPrincipal"),
                       put(1, 2, "Int. Rate", txtRate, "txtRate"),
                       put(2, 2, "Maturity value", txtMatval, "txtMatval")};
    put(3, 2, "Decimal places (Roundoff) :", spnDecimals, "spnDecimals");
    put(4, 2, "Int Cal Period in ", cboPrdtype, "cboPrdtype");
    put(5, 2, "Int.Type", cboInttype, "cboInttype");
    form->addWidget(lblNormal, 5, 0, 1, 2);

    grid = new controls::GridEntry(this);
    grid->setObjectName("grid");
    grid->setColumns({{"dt", "Int.Pay.Shdl.Dt"},
                      {"amt", "Interest.Amt.  "},
                      {"filltranid", "Fill Tran Id", true}});
    // Uses the same test as the total and the fill, so the three agree on which rows are in the
    // schedule. Rows of other schedules stay in the buffer unseen, and a grid row number is
    // therefore not a buffer row number.
    grid->model().setRowFilter([this](const schema::Row& r) { return m_sc.shows(r); });
    grid->setRecordSource(&m_sc.rows());
    grid->allowAdding = true;
    grid->lastcolumnindex = {2};
    // rows typed by hand belong to this schedule, so that they stay in it
    grid->model().newRow = [id = isdltranid](forms::EditBuffer& b, int row) {
        b.set(row, "isdltranid", Value(id));
    };
    grid->setReadOnly(m_readOnly);
    // Given to the grid as its calculation hook; the constructor also calls `showTotal` once
    // itself, so the label is filled at opening.
    grid->calc = [this] { showTotal(); };

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFill);
    buttons->addWidget(cmdRemove);
    buttons->addStretch();
    buttons->addWidget(new QLabel(" Total : ", this));
    buttons->addWidget(lblTotal);
    buttons->addWidget(cmdClose);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(grid);
    box->addLayout(buttons);

    connect(cmdFill, &QPushButton::clicked, this, &Intshdl::fill);
    connect(cmdRemove, &QPushButton::clicked, this, &Intshdl::removeAll);
    // Accepting is enough: the rows are already in the caller's buffer and the interval and
    // choices in the term's row, so nothing has to be handed over.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // the clerk's order: the from date, the interval, the end, the first payment, the figures
    QWidget* order[] = {txtFrom,     spnYears,    spnMonths,   spnDays,      txtEnd,
                        txtFirst,    txtPrincipal, txtRate,    txtMatval,    spnDecimals,
                        cboPrdtype,  cboInttype,   grid,       cmdFill,      cmdRemove,
                        cmdClose};
    // Starts at 1 because each step links a widget to the one before it.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    ScheduleFigures f = m_sc.opening();
    // The grid was made read-only above; here the remaining entries and the two changing buttons
    // are switched off, and the money boxes are hidden with their labels.
    if (m_readOnly) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 txtFrom, spnYears, spnMonths, spnDays, txtFirst, txtEnd, spnDecimals,
                 cboPrdtype, cboInttype, cmdFill, cmdRemove})
            w->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{txtPrincipal, txtRate, txtMatval})
            w->hide();
        for (QLabel* l : money)
            l->hide();
    }
    // The boxes are filled before the signals below are connected. The other way round, setting
    // the years would write the term's row at once, with the months, days and choices still at
    // their empty values.
    showFigures(f);
    // the interval and the choices go into the term's row as they change
    for (QSpinBox* s : {spnYears, spnMonths, spnDays, spnDecimals})
        connect(s, &QSpinBox::valueChanged, this, [this] { storeBound(); });
    for (QComboBox* c : {cboPrdtype, cboInttype})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { storeBound(); });
    // The buffer can hold rows while the filtered grid shows none, so the grid's own count is
    // tested too.
    if (m_sc.rows().rowCount() > 0 && grid->model().rowCount() > 0)
        grid->setCurrentIndex(grid->model().index(0, 0));
    showTotal();
    resize(720, 480);
    if (m_readOnly)
        cmdClose->setFocus();
    else
        txtFrom->setFocus();
}

// The first payment date starts blank because the term keeps none. The rate is shown with three
// decimals and the amounts with two; since `figures` reads these texts back, a fill works with the
// figures as displayed or retyped.
void Intshdl::showFigures(const ScheduleFigures& f)
{
    txtFrom->setValue(Value(f.from));
    txtEnd->setValue(Value(f.end));
    txtFirst->setValue(Value(Date()));
    spnYears->setValue(f.interval.years);
    spnMonths->setValue(f.interval.months);
    spnDays->setValue(f.interval.days);
    spnDecimals->setValue(int(f.decimals));
    txtPrincipal->setText(amountText(f.principal, 2));
    txtRate->setText(amountText(f.rate, 3));
    txtMatval->setText(amountText(f.matval, 2));
    choose(cboPrdtype, f.prdtype);
    choose(cboInttype, f.inttype);
}

// Takes a fresh copy of what the boxes hold now, including changes to the dates and amounts that
// are not stored anywhere else.
ScheduleFigures Intshdl::figures() const
{
    ScheduleFigures f;
    f.from = txtFrom->value().toDate();
    f.end = txtEnd->value().toDate();
    f.first = txtFirst->value().toDate();
    f.interval = {spnYears->value(), spnMonths->value(), spnDays->value()};
    f.decimals = spnDecimals->value();
    f.principal = amountIn(txtPrincipal);
    f.rate = amountIn(txtRate);
    f.matval = amountIn(txtMatval);
    f.prdtype = chosen(cboPrdtype);
    f.inttype = chosen(cboInttype);
    return f;
}

void Intshdl::storeBound()
{
    // A read-only dialog must leave the term's row alone, whatever signal arrives.
    if (!m_readOnly)
        m_sc.storeBound(figures());
}

void Intshdl::showTotal()
{
    lblTotal->setText(amountText(m_sc.total(), 2));
}

// An empty or unknown name matches no entry and leaves the focus where it is, as with the refusal
// of negative intervals, which names no single box.
void Intshdl::focusOn(const std::string& figure)
{
    const std::pair<const char*, QWidget*> fields[] = {
        {"principal", txtPrincipal}, {"rate", txtRate},       {"from", txtFrom},
        {"years", spnYears},         {"end", txtEnd},         {"decimals", spnDecimals},
        {"prdtype", cboPrdtype},     {"first", txtFirst},     {"matval", txtMatval}};
    for (const auto& [name, w] : fields)
        if (figure == name)
            w->setFocus();
}

void Intshdl::fill()
{
    if (m_readOnly)
        return;
    ScheduleFigures f = figures();
    // `check` is asked first because `fill` returns only true or false, while the field to correct
    // is in the refusal. The figures are the same for both calls, so `fill` stops at the same
    // test, and the focus moves once its message has been answered.
    if (auto refused = m_sc.check(f)) {
        m_sc.fill(f);  // shows the refusal
        focusOn(refused->focus);
        return;
    }
    m_sc.fill(f);
    // There is a text only when the fill replaced a compound rate with the equivalent simple one.
    if (!m_sc.normalRate().empty()) {
        lblNormal->setText(QString::fromStdString(m_sc.normalRate()));
        lblNormal->show();
    }
    grid->refresh();
    // The cursor goes to the first row of this schedule, if the grid has one after the refresh.
    if (grid->model().rowCount() > 0)
        grid->setCurrentIndex(grid->model().index(0, 0));
    cmdClose->setFocus();
}

void Intshdl::removeAll()
{
    // The read-only test comes first, so the question is not even asked there; a refused question
    // leaves the grid untouched.
    if (m_readOnly || !m_sc.removeAll())
        return;
    grid->refresh();
}

void Intshdl::reject()
{
    // Esc undoes nothing: rows added or removed so far stay in the caller's buffer.
    accept();  // Esc presses Close
}

void intshdl(forms::Workspace& callers, QWidget* parent, const std::vector<Value>& args)
{
    // Missing arguments read as 0. The renewal dialog passes three, so the kind arrives as 0 and
    // `IntSchedule` looks it up in the account row.
    auto arg = [&args](size_t i) { return i < args.size() ? args[i].toInt() : int64_t(0); };
    Intshdl dialog(callers, int(arg(0)), arg(1), arg(2) != 0, arg(3), parent);
    // The dialog lives on the stack and ends with this call; its results remain in the workspace,
    // which belongs to the caller.
    dialog.runModal();
}

}  // namespace vemora::deposits
