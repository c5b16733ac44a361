/*
 * Shows the opening-balance entry and passes what the clerk types to OpeningEntry, which holds the
 * amounts and the bill. The head is chosen first; headConfirmed then locks it and reveals the rest
 * of the form. After that, handlers store a box in the entry, let it work out what follows, and
 * call showAll to redraw from the entry. Because showAll and showInputs overwrite the boxes, typed
 * text has to be read before they run. Saving comes through addorsave, with afterSave closing the
 * form or going on to the next bill.
 */
#include "opening/Oplnbalnew.h"

#include "finders/SubList.h"
#include "library/Lookups.h"
#include "opintcal/Calculators.h"
#include "pickers/OpFind.h"
#include "widgets/Desktop.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora::opening {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Two decimals, halves rounded away from zero: 12.345 is shown as 12.35.
QString amountText(const Decimal& d)
{
    return q(d.rounded(2, Rounding::HalfAwayFromZero).toString(2));
}

QLineEdit* amountBox(QWidget* parent, const char* name)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    // Limits typing to 0 through 9999999.99 and, with standard notation, refuses exponents such as
    // 1e5. Text set by the program is not checked. With a validator, Qt reports editingFinished
    // only for acceptable text.
    auto* v = new QDoubleValidator(0, 9999999.99, 2, b);
    v->setNotation(QDoubleValidator::StandardNotation);
    b->setValidator(v);
    b->setAlignment(Qt::AlignRight);
    b->setMaximumWidth(130);
    return b;
}

// The lines grid's cells: the head typed by code or name, an amount by its side; the cells of
// the program's own lines are not typed.
class LineCells : public QStyledItemDelegate {
public:
    LineCells(Oplnbalnew& screen, const char* field)
        : QStyledItemDelegate(&screen), m_screen(screen), m_field(field)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        auto& lines = m_screen.entry().st.lines();
        const int row = m_screen.grdVOPENING->model().bufferRow(index.row());
        // Lines with `pt` 1 were written by writeFixed from the boxes; typing over them here would
        // part the line from its box.
        if (row < 0 || row >= lines.rowCount() || lines.get(row, "pt").toInt() == 1)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // Writes through the entry and not the grid's model, so the entry can apply its own rules to
    // the head, debit or credit typed.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        auto& e = m_screen.entry();
        const int row = m_screen.grdVOPENING->model().bufferRow(index.row());
        const std::string typed = line->text().trimmed().toStdString();
        if (m_field == "account") {
            const int64_t head = findHead(e.st.session(), typed);
            // An unknown head gives a note and leaves the line as it was.
            if (head == 0)
                e.st.session().note("Invalid Selection ");
            else
                e.lineHead(row, head);
        } else {
            // Text that is not a number counts as 0.
            const Decimal amount = Decimal::parse(typed).value_or(Decimal());
            if (m_field == "dr") {
                e.lineDebit(row, amount);
            } else if (auto n = e.lineCredit(row, amount)) {
                e.st.session().note(n->text);
            }
        }
        // Put off until the editor's own event is over, since showAll refreshes the grid being
        // edited.
        QTimer::singleShot(0, &m_screen, [s = &m_screen] { s->showAll(); });
    }

private:
    // Tries the text as a code first and then as the beginning of a name; 0 means nothing was
    // found.
    static int64_t findHead(Session& s, const std::string& typed)
    {
        if (typed.empty())
            return 0;
        auto byCode = s.year().scalar("SELECT accode FROM acmast WHERE type = 2 AND accode = ?",
                                      {Value(std::atoll(typed.c_str()))});
        // atoll reads 12 from "12abc", so the code found must give back exactly the typed text;
        // otherwise the name search follows.
        if (!byCode.isNull() && std::to_string(byCode.toInt()) == typed)
            return byCode.toInt();
        auto named = s.year().query(
            "SELECT accode, account FROM acmast WHERE type = 2 ORDER BY account", {});
        std::string want = typed;
        for (auto& c : want)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        for (int r = 0; r < named.rowCount(); ++r) {
            std::string name = named.at(r, "account").toText();
            for (auto& c : name)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            // Both sides are in capitals and the names are sorted, so "cash" picks the first name
            // in that order beginning with CASH.
            if (name.rfind(want, 0) == 0)
                return named.at(r, "accode").toInt();
        }
        return 0;
    }
    Oplnbalnew& m_screen;
    std::string m_field;
};

}  // namespace

// Empty or unreadable text gives 0, and the result has two decimals like the text shown by
// amountText.
Decimal boxAmount(const QLineEdit* box)
{
    return Decimal::parse(box->text().trimmed().toStdString())
        .value_or(Decimal())
        .rounded(2, Rounding::HalfAwayFromZero);
}

Oplnbalnew::Oplnbalnew(Session& s, const OpeningArgs& args, QWidget* parent)
    : OurForm(s, parent), m_entry(workspace(), args)
{
    setObjectName("oplnbalnew");
    setWindowTitle(q(m_entry.caption()));
    // Lets the entry move the focus by field name without knowing the widgets.
    m_entry.onFocus = [this](const std::string& f) { focusField(f); };
    auto& bill = m_entry.st.bill();

    auto* layout = new QVBoxLayout(this);
    auto* headRow = new QHBoxLayout;
    cboHead = new controls::TsifCombo(s, this);
    cboHead->setObjectName("tsifcombo");
    cboHead->rowsource = [](Session& ses) {
        controls::Choices out;
        for (const HeadChoice& h : OpeningEntry::heads(ses))
            out.push_back({h.name, Value(h.accode), {}});
        return out;
    };
    cboHead->llimittolist = true;
    cboHead->Init();
    cboHead->setMinimumWidth(320);
    headRow->addStretch();
    headRow->addWidget(widgets::label("Account:", cboHead, this));
    headRow->addWidget(cboHead);
    headRow->addStretch();
    layout->addLayout(headRow);
    // Qt sends `activated` for a choice made by the user; Enter on typed text is caught by the
    // event filter below.
    connect(cboHead, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { headConfirmed(); });
    // The filter sits on the combo and its line edit, as either may be the one that receives the
    // key.
    cboHead->installEventFilter(this);
    if (cboHead->lineEdit())
        cboHead->lineEdit()->installEventFilter(this);

    body = new QWidget(this);
    auto* b = new QVBoxLayout(body);
    b->setContentsMargins(0, 0, 0, 0);
    auto* top = new QGridLayout;
    txtAcno = new controls::SubNo(s, body);
    txtAcno->setObjectName("acno");
    txtAcno->bind(&bill, "acno");
    addBound(txtAcno);
    txtAcno->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };
    // An account shown while browsing or editing is ignored here; only while adding does it start
    // a new bill's terms. It is confirmed before accountLeft is asked for notices, and the inputs
    // and boxes are then redrawn from the result.
    connect(txtAcno, &controls::SubNo::programmaticChange, this, [this] {
        if (!bar().addmode())
            return;
        m_entry.accountConfirmed(txtAcno->rcode);
        tell(m_entry.accountLeft());
        showInputs();
        showAll();
    });
    cboBranch = new controls::CodeCombo(s, body);
    cboBranch->setObjectName("Branch");
    cboBranch->rowsource = [](Session& ses) {
        controls::Choices out;
        auto rows = ses.year().query("SELECT skid, name FROM skmast WHERE mastergrp = 150 "
                                     "AND skid <> 55 ORDER BY name",
                                     {});
        for (int r = 0; r < rows.rowCount(); ++r)
            out.push_back({rows.at(r, "name").toText(), rows.at(r, "skid"), {}});
        return out;
    };
    cboBranch->Init();
    cboBranch->bind(&bill, "subbranch");
    // Reached by mouse only, so Tab passes over the branch.
    cboBranch->setFocusPolicy(Qt::ClickFocus);
    addBound(cboBranch);
    txtDt = new widgets::DateBox(body);
    txtDt->setObjectName("dt");
    txtDt->bind(&bill, "dt");
    txtDt->setReadOnly(true);
    txtDt->setFocusPolicy(Qt::NoFocus);
    txtAcno->setMaximumWidth(220);
    txtDt->setMaximumWidth(110);
    top->setColumnStretch(6, 1);
    top->addWidget(widgets::label("Acno:", txtAcno, body), 0, 0);
    top->addWidget(txtAcno, 0, 1);
    top->addWidget(widgets::label("\\<Branch :", cboBranch, body), 0, 2);
    top->addWidget(cboBranch, 0, 3);
    top->addWidget(widgets::label("\\<Dt :", txtDt, body), 0, 4);
    top->addWidget(txtDt, 0, 5);
    lblName = new QLabel(body);
    lblName->setObjectName("name");
    lblIssued = new QLabel(" ", body);
    lblRate = new QLabel(" ", body);
    top->addWidget(new QLabel("Name & Address", body), 1, 0);
    top->addWidget(lblName, 1, 1, 1, 5);
    top->addWidget(lblIssued, 2, 1, 1, 2);
    top->addWidget(lblRate, 2, 3, 1, 2);
    b->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildBoxes());
    auto* linesBox = new QVBoxLayout;
    grdVOPENING = new controls::GridEntry(body);
    grdVOPENING->setObjectName("grdVOPENING");
    grdVOPENING->setColumns({{"account", "Account No"}, {"dr", "Debit"}, {"cr", "Credit"}});
    grdVOPENING->setRecordSource(&m_entry.st.lines());
    grdVOPENING->allowAdding = true;
    grdVOPENING->requiredcolumnindex = 1;
    grdVOPENING->setItemDelegateForColumn(0, new LineCells(*this, "account"));
    grdVOPENING->setItemDelegateForColumn(1, new LineCells(*this, "dr"));
    grdVOPENING->setItemDelegateForColumn(2, new LineCells(*this, "cr"));
    grdVOPENING->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Shows the debit and credit totals; showAll also calls it directly after refreshing the
    // grids.
    grdVOPENING->calc = [this] {
        lblTotals->setText("Total : " + amountText(m_entry.totalDebit()) + "   "
                           + amountText(m_entry.totalCredit()));
    };
    lblTotals = new QLabel("Total :", body);
    lblTotals->setObjectName("totals");
    linesBox->addWidget(grdVOPENING, 1);
    linesBox->addWidget(lblTotals);
    middle->addLayout(linesBox, 1);
    b->addLayout(middle, 1);
    b->addWidget(buildSchedule());

    m_btns = new widgets::TxtBtns(*this, OpeningEntry::toolbarConfig(0), body);
    m_btns->setfocusnumberorname = "acno";
    m_btns->cmdPrint->hide();
    // Find opens a picker limited to the chosen head and hands its result to the toolbar.
    m_btns->finder = [this]() -> Value {
        pickers::OpFind find(session(), m_entry.st.accode, this);
        return find.runModal();
    };
    // The bar exists only from here on; until it is attached the state counts as neither adding
    // nor editing.
    m_entry.attach(m_btns->bar());
    connect(m_btns->cmdEdit, &QPushButton::clicked, this, [this] {
        m_entry.editStarted();
        showAll();
    });
    connect(m_btns->cmdFind, &QPushButton::clicked, this, [this] {
        showAll();
        // A form opened for editing goes straight into edit mode once a bill is found. With no
        // bill, or with editing already under way, nothing is started.
        if (m_entry.formforediting && !bar().master().empty() && !bar().editmode()) {
            m_btns->edit();
            m_entry.editStarted();
            showAll();
        }
    });
    b->addWidget(m_btns);
    layout->addWidget(body, 1);
    // Hidden until a head is confirmed; headConfirmed also uses its visibility to tell whether
    // that has happened.
    body->hide();

    cboHead->setEnabled(!m_entry.headLocked);
    cboHead->setFocus();
    // When the entry is opened for a given account the head is already known. It is confirmed from
    // the event loop, after the constructor has returned.
    if (const int64_t head = m_entry.autoAddHead()) {
        cboHead->setValue(Value(head));
        setModal(true);
        QTimer::singleShot(0, this, [this] { headConfirmed(); });
    }
    // Room for the head row alone; headConfirmed enlarges the window.
    resize(560, 90);
}

QWidget* Oplnbalnew::buildBoxes()
{
    auto* w = new QGroupBox(body);
    auto* g = new QGridLayout(w);
    // The closing balance and the receivables both stand as on the day before the books begin.
    const std::string dayBefore = m_entry.st.billDate().toDmy();
    lblClosing = new QLabel(q("Closing Bal. As On " + dayBefore), w);
    g->addWidget(lblClosing, 0, 0, 1, 3);
    const char* captions[] = {"",
                              "Loan Balance\n(Including Overdue)",
                              "Int. Recvbl.",
                              "Penal Int. Due          ",
                              "Notice  Charge  Recvbl.",
                              "Reg.Notice Amt.Recvbl.",
                              "Other charges   Recvbl."};
    // Indexed by objid like the captions; the first place is empty because objid starts at 1.
    const char* names[] = {"", "txtBal", "interest", "penal", "notice", "regnotice", "other"};
    for (int objid = Balance; objid <= OtherCharges; ++objid) {
        boxes[objid] = amountBox(w, names[objid]);
        // The objid is captured by value, so each box reports its own number after the loop has
        // ended.
        connect(boxes[objid], &QLineEdit::editingFinished, this,
                [this, objid] { boxLeft(objid); });
        boxes[objid]->installEventFilter(this);
    }
    g->addWidget(widgets::label(captions[Balance], boxes[Balance], w), 1, 0);
    g->addWidget(boxes[Balance], 1, 1);
    txttodt = new widgets::DateBox(w);
    txttodt->setObjectName("txttodt");
    txttodt->bind(&m_entry.st.bill(), "todt");
    addBound(txttodt);
    connect(txttodt, &QLineEdit::editingFinished, this, [this] {
        // The typed date is taken over first, so that intUptoLeft judges the new date.
        txttodt->takeTyped();
        if (auto n = m_entry.intUptoLeft())
            tell({*n});
        showAll();
    });
    g->addWidget(widgets::label("Int Rvd Upto", txttodt, w), 2, 0);
    g->addWidget(txttodt, 2, 1);
    lblReceivable = new QLabel(q("Receivable Entry As on " + dayBefore), w);
    g->addWidget(lblReceivable, 3, 0, 1, 3);
    cmdICal = new QPushButton(widgets::caption("\\<I Cal."), w);
    cmdMCal = new QPushButton(widgets::caption("\\<M Cal."), w);
    cmdPCal = new QPushButton(widgets::caption("\\<P Cal."), w);
    int which = 0;
    for (QPushButton* c : {cmdICal, cmdMCal, cmdPCal}) {
        c->setFocusPolicy(Qt::ClickFocus);
        // `which` is also copied: 0 for I Cal., 1 for M Cal. and 2 for P Cal., as calculator
        // expects.
        connect(c, &QPushButton::clicked, this, [this, which] { calculator(which); });
        ++which;
    }
    lblIntCalc = new QLabel(w);
    lblPenalCalc = new QLabel(w);
    lblOverdue = new QLabel(w);
    int row = 4;
    // Interest lands on row 4 and penal on row 5, the rows where the calculator buttons are placed
    // below.
    for (int objid = Interest; objid <= OtherCharges; ++objid, ++row) {
        g->addWidget(widgets::label(captions[objid], boxes[objid], w), row, 0);
        g->addWidget(boxes[objid], row, 1);
    }
    // The date box is made after all the amount boxes, so it has to be put between balance and
    // interest by hand.
    setTabOrder(boxes[Balance], txttodt);
    setTabOrder(txttodt, boxes[Interest]);
    auto* intButtons = new QHBoxLayout;
    intButtons->addWidget(cmdICal);
    intButtons->addWidget(cmdMCal);
    intButtons->addWidget(lblIntCalc);
    g->addLayout(intButtons, 4, 2);
    auto* penButtons = new QHBoxLayout;
    penButtons->addWidget(cmdPCal);
    penButtons->addWidget(lblPenalCalc);
    g->addLayout(penButtons, 5, 2);
    g->addWidget(lblOverdue, 1, 2);
    return w;
}

QWidget* Oplnbalnew::buildSchedule()
{
    auto* w = new QGroupBox(body);
    auto* h = new QHBoxLayout(w);
    auto* left = new QVBoxLayout;
    grdVrepay = new controls::GridEntry(w);
    grdVrepay->setObjectName("grdVrepay");
    grdVrepay->setColumns({{"dt", "Due Date"}, {"dr", "Amount (Dr)  "}});
    grdVrepay->setRecordSource(&m_entry.st.schedule());
    grdVrepay->allowAdding = true;
    grdVrepay->requiredcolumnindex = 1;
    // A row typed by hand gets the schedule mark and the bill's present lp; makeReady stamps both
    // again at the save.
    grdVrepay->model().newRow = [this](forms::EditBuffer& rows, int r) {
        rows.set(r, "elink", 3);
        rows.set(r, "lp", m_entry.st.bill().get("lp"));
    };
    // A changed row alters the overdue and penal figures, so they are worked out again. Interest
    // and penal are the two boxes workOutDues may fill, hence only those are rewritten.
    grdVrepay->calc = [this] {
        if (!bar().editmode())
            return;
        m_entry.workOutDues();
        lblScheduleTotal->setText("Repay.Shedl. for the Laon bal.: "
                                  + amountText(m_entry.panel.total()));
        for (int objid : {Interest, Penal})
            boxes[objid]->setText(amountText(m_entry.boxes[objid]));
    };
    grdVrepay->setMinimumHeight(120);
    left->addWidget(grdVrepay, 1);
    lblScheduleTotal = new QLabel("Repay.Shedl. for the Laon bal.:", w);
    left->addWidget(lblScheduleTotal);
    h->addLayout(left, 1);

    generator = new QWidget(w);
    auto* gen = new QGridLayout(generator);
    gen->setContentsMargins(0, 0, 0, 0);
    txtcurshdlamt = amountBox(w, "txtcurshdlamt");
    txtFirst = amountBox(w, "first");
    txtFirstDue = new widgets::DateBox(w);
    txtFirstDue->setObjectName("firstdue");
    txtInstalment = amountBox(w, "instalment");
    txtinstprd = new QLineEdit("1", w);
    txtinstprd->setObjectName("txtinstprd");
    txtinstprd->setValidator(new QIntValidator(0, 999, txtinstprd));
    cboUnit = new QComboBox(w);
    cboUnit->setObjectName("unit");
    // The item data is the unit code itself: readInputs stores it in `in.unit`, and showInputs
    // finds the entry by it.
    cboUnit->addItem("Year", 116);
    cboUnit->addItem("Month", 117);
    cboUnit->addItem("Day", 118);
    _chkEMI = new widgets::CheckBox("EMI System for the repayment", w);
    _chkEMI->setObjectName("_chkEMI");
    _chkEMI->bind(&m_entry.st.bill(), "ck1");
    addBound(_chkEMI);
    lblFirst = new QLabel("1st Install.Amt of the Bal.", w);
    lblFirstDue = new QLabel("Date", w);
    gen->addWidget(widgets::label("Current Shedule Amt to fill :", txtcurshdlamt, w), 0, 0);
    gen->addWidget(txtcurshdlamt, 0, 1);
    gen->addWidget(lblFirst, 1, 0);
    gen->addWidget(txtFirst, 1, 1);
    gen->addWidget(lblFirstDue, 1, 2);
    gen->addWidget(txtFirstDue, 1, 3);
    gen->addWidget(widgets::label("Installment Amt", txtInstalment, w), 2, 0);
    gen->addWidget(txtInstalment, 2, 1);
    gen->addWidget(widgets::label("Interval Period", txtinstprd, w), 2, 2);
    gen->addWidget(txtinstprd, 2, 3);
    gen->addWidget(cboUnit, 2, 4);
    gen->addWidget(_chkEMI, 0, 2, 1, 3);
    cmdGenerate = new QPushButton(widgets::caption("Clic\\<k to Auto Repayment Shedule ->"), w);
    cmdRemoveUpTo = new QPushButton("Remove R.Shedl. upto given dt.", w);
    cmdRemoveBeyond = new QPushButton("Remove R.Shedl. not in Bal. amt", w);
    gen->addWidget(cmdGenerate, 3, 0, 1, 2);
    auto* right = new QVBoxLayout;
    // The generator is a widget of its own so that showAll can hide it outside editing, while the
    // removal buttons stay visible and are merely disabled.
    right->addWidget(generator);
    auto* removals = new QHBoxLayout;
    removals->addStretch();
    removals->addWidget(cmdRemoveUpTo);
    removals->addWidget(cmdRemoveBeyond);
    right->addLayout(removals);
    right->addStretch();
    h->addLayout(right);

    connect(txtcurshdlamt, &QLineEdit::editingFinished, this, [this] {
        // Reads all the inputs, not just this one, because showInputs rewrites every box and would
        // lose text not yet taken over.
        readInputs();
        m_entry.panel.toFillLeft();
        showInputs();
    });
    connect(txtFirst, &QLineEdit::editingFinished, this, [this] {
        readInputs();
        // The instalment is derived from the first amount just read, so reading has to come before
        // firstConfirmed.
        m_entry.panel.firstConfirmed();
        showInputs();
    });
    connect(_chkEMI, &QCheckBox::toggled, this, [this](bool emi) {
        // Takes the tick into the bill, where the panel's emi() looks for it when generating.
        _chkEMI->takeTyped();
        lblFirst->setText(emi ? "EMI Amt." : "1st Install.Amt of the Bal.");
        lblFirstDue->setText(emi ? "1st Installment dt." : "Date");
    });
    connect(cmdGenerate, &QPushButton::clicked, this, &Oplnbalnew::generate);
    connect(cmdRemoveUpTo, &QPushButton::clicked, this, [this] {
        m_entry.panel.removeUpToDate();
        showAll();
    });
    connect(cmdRemoveBeyond, &QPushButton::clicked, this, [this] {
        // No amount is given, so the panel asks for one with the balance as its suggestion.
        m_entry.panel.removeBeyond(std::nullopt);
        showAll();
    });
    return w;
}

// Carries the widgets' contents into the panel; text that is no number becomes 0, which generate
// then refuses or, for the interval, turns into 1.
void Oplnbalnew::readInputs()
{
    auto& in = m_entry.panel.in;
    in.toFill = boxAmount(txtcurshdlamt);
    in.first = boxAmount(txtFirst);
    in.firstDue = txtFirstDue->value().toDate();
    in.instalment = boxAmount(txtInstalment);
    in.count = txtinstprd->text().toInt();
    in.unit = cboUnit->currentData().toLongLong();
}

void Oplnbalnew::showInputs()
{
    const auto& in = m_entry.panel.in;
    txtcurshdlamt->setText(amountText(in.toFill));
    txtFirst->setText(amountText(in.first));
    txtInstalment->setText(amountText(in.instalment));
    txtinstprd->setText(QString::number(in.count));
    // findData returns -1 for a unit not in the list; the first entry, Year, is shown then.
    cboUnit->setCurrentIndex(std::max(0, cboUnit->findData(qlonglong(in.unit))));
    txtFirstDue->setValue(Value(in.firstDue));
}

void Oplnbalnew::headConfirmed()
{
    // Choosing from the list and pressing Enter can both lead here; once the body is shown a
    // further call does nothing.
    if (body->isVisible())
        return;
    const QString typed = cboHead->currentText().trimmed();
    // Typed text may not have been picked from the list, so it is matched by name, ignoring case
    // and outer spaces.
    for (const controls::Choice& c : cboHead->rows())  // the head whose name is shown
        if (q(c.display).trimmed().compare(typed, Qt::CaseInsensitive) == 0) {
            cboHead->setValue(c.code);
            break;
        }
    const int64_t head = cboHead->value().toInt();
    if (head == 0)
        return;
    m_entry.chooseHead(head);
    // From here the head is fixed for this window, since the account search and the bills shown
    // depend on it.
    cboHead->setEnabled(false);
    txtAcno->searchprefix = head;
    body->show();
    // chooseHead has to come before this, as the bills are those of the chosen head; the toolbar
    // is refreshed once they are there.
    m_entry.showHeadBills();
    m_btns->Refresh();
    showAll();
    resize(1340, 700);
    if (isWindow())
        widgets::fitToDesktop(this);  // the grown window lies on the desktop, Save included
    m_btns->cmdAdd->setFocus();
    if (m_entry.autoAddAccode != 0)
        m_btns->cmdAdd->click();  // opened for one account: its opening entry starts at once
}

void Oplnbalnew::boxLeft(int objid)
{
    // Leaving a box also happens while browsing, and must not write to the bill then.
    if (!bar().editmode() || boxes[objid]->isReadOnly())
        return;
    // The amount goes into the entry before boxWritten, which works from the value held there.
    m_entry.boxes[objid] = boxAmount(boxes[objid]);
    m_entry.boxWritten(objid);
    if (objid == Balance) {
        // A new balance also becomes the generator's first amount, and the inputs are redrawn to
        // show it.
        m_entry.panel.balanceLeft();
        showInputs();
    }
    grdVOPENING->refresh();
    showAll();
    // The last box still has the focus when Enter ended the typing; the focus then moves on to the
    // toolbar. Leaving by Tab or mouse keeps the clerk's own target.
    if (objid == OtherCharges && boxes[objid]->hasFocus())
        m_btns->cmdAdd->setFocus();
}

void Oplnbalnew::calculator(int which)
{
    // Without loan terms there is no rate to calculate with, so the buttons do nothing.
    if (!bar().editmode() || !m_entry.st.loan.present)
        return;
    auto& st = m_entry.st;
    Decimal result;
    const int target = which < 2 ? Interest : Penal;
    // I Cal. is given the interest-upto date and the day before the books begin, while M Cal. gets
    // the books-begin date itself. P Cal. works on the generator's instalment amount with the
    // penal rate and starts with an empty date.
    if (which == 0)
        result = opintcal::opintcal(session(), this, m_entry.boxes[Interest],
                                    m_entry.boxes[Balance], st.loan.intrate,
                                    st.bill().get("todt").toDate(), st.billDate());
    else if (which == 1)
        result = opintcal::opintcalnew(session(), this, m_entry.boxes[Interest],
                                       m_entry.boxes[Balance], st.loan.intrate,
                                       st.bookbfrmlocation);
    else
        result = opintcal::opintcal(session(), this, m_entry.boxes[Penal],
                                    m_entry.panel.in.instalment, st.loan.pintrate, Date(),
                                    st.billDate());
    // Rounded to one decimal, so 98.63 is kept as 98.6 and shown as 98.60.
    m_entry.boxes[target] = result.rounded(1, Rounding::HalfAwayFromZero);
    m_entry.boxWritten(target);
    grdVOPENING->refresh();
    showAll();
    (which < 2 ? boxes[Interest] : boxes[NoticeCharges])->setFocus();
}

void Oplnbalnew::generate()
{
    // Takes in text that has not been reported yet, such as the due date or the interval, before
    // the panel checks it.
    readInputs();
    std::string focus;
    if (auto n = m_entry.panel.generate(focus)) {
        tell({*n});
        return;
    }
    // The new rows change what is overdue, so the dues are worked out before anything is redrawn.
    m_entry.workOutDues();
    grdVrepay->refresh();
    showAll();
    // Comes last, after the redraw. A finished schedule leads to the penal box, and one that ran
    // over its limit leads back to the first amount.
    focusField(focus);
}

// Redraws the form from the entry and the state, including what may be edited. Setting a box's
// text also clears its modified mark, which addorsave relies on.
void Oplnbalnew::showAll()
{
    auto& st = m_entry.st;
    const bool editing = bar().editmode();
    AccountLabels l = m_entry.labels();
    lblName->setText(q(l.nameLine));
    lblIssued->setText(q(l.issued));
    lblRate->setText(q(l.rate));
    for (int objid = Balance; objid <= OtherCharges; ++objid) {
        boxes[objid]->setText(amountText(m_entry.boxes[objid]));
        // Outside editing all the boxes are read-only; during editing the balance also needs
        // `enableopbal`.
        boxes[objid]->setReadOnly(!editing || (objid == Balance && !m_entry.enableopbal));
    }
    boxes[Balance]->setEnabled(m_entry.enableopbal);
    txtAcno->setEditable(bar().addmode());
    txtDt->readFromBuffer();
    const auto& dues = m_entry.panel.dues;
    const bool figures = dues.shown && editing;
    lblOverdue->setVisible(figures);
    lblIntCalc->setVisible(figures);
    lblPenalCalc->setVisible(figures);
    lblOverdue->setText(q("OD as an " + st.bookbfrmlocation.toDmy() + " ")
                        + amountText(dues.overdue));
    lblIntCalc->setText("As per Calcu. " + amountText(dues.interest));
    lblPenalCalc->setText("As per Calcu. " + amountText(dues.penal));
    auto colour = [&](QLineEdit* box, const Decimal& figure, const Decimal& held) {
        // Red marks a box that differs from its figure by more than 1: against 98.63 a box of
        // 97.50 turns red (1.13), while 97.63 does not (exactly 1).
        const bool red = figures && (figure - held).abs() > Decimal(1);
        box->setStyleSheet(red ? "color: red;" : "");
    };
    colour(boxes[Interest], dues.interest, m_entry.boxes[Interest]);
    colour(boxes[Penal], dues.penal, m_entry.boxes[Penal]);
    generator->setVisible(editing);
    cmdRemoveUpTo->setEnabled(editing);
    cmdRemoveBeyond->setEnabled(editing);
    grdVOPENING->setReadOnly(!editing);
    grdVrepay->setReadOnly(!editing);
    grdVOPENING->refresh();
    grdVrepay->refresh();
    if (grdVOPENING->calc)
        grdVOPENING->calc();
    lblScheduleTotal->setText("Repay.Shedl. for the Laon bal.: "
                              + amountText(m_entry.panel.total()));
}

// The message comes before the focus moves. With several notices, the last one naming a field
// decides where the focus ends.
void Oplnbalnew::tell(const std::vector<Notice>& notices)
{
    for (const Notice& n : notices) {
        if (n.passing)
            session().note(n.text);
        else
            session().msgbox(n.text);
        if (!n.focus.empty())
            focusField(n.focus);
    }
}

void Oplnbalnew::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEBEFORE" && bar().editmode())
        for (int objid = Balance; objid <= OtherCharges; ++objid)
            if (boxes[objid]->isModified()) {  // a box still being typed counts
                // Cleared first, so that the same text is not taken a second time.
                boxes[objid]->setModified(false);
                boxLeft(objid);
            }
    m_entry.addorsave(phase);
    if (phase != "ADDORSAVEAFTER")
        return;
    // Still in add mode after this phase means a new bill has just been opened, not saved, so the
    // form is only redrawn.
    if (bar().addmode()) {
        showInputs();
        showAll();
        return;
    }
    // Delayed, because afterSave may close the form and the toolbar's own call should finish
    // first.
    QTimer::singleShot(0, this, [this] { afterSave(); });
}

void Oplnbalnew::afterSave()
{
    showAll();
    // Closing takes precedence: the search for the next bill starts only when the form stays open.
    if (m_entry.exitaftersave) {
        done(Accepted);
        return;
    }
    if (m_entry.formforediting)
        m_btns->cmdFind->click();
}

// These hooks are passed straight on, so the rules for saving and for starting an edit are kept in
// the entry.
void Oplnbalnew::insave(db::Connection& conn) { m_entry.insave(conn); }
bool Oplnbalnew::mayStartEdit() { return m_entry.mayStartEdit(); }
void Oplnbalnew::saveFailed() { m_entry.saveFailed(); }

void Oplnbalnew::navrefreshed()
{
    m_entry.navrefreshed();
    // The entry is told in either case, but the widgets are touched only once the body and the
    // toolbar exist.
    if (body && m_btns) {
        showInputs();
        showAll();
    }
}

// Translates the field names used in notices into widgets; a name not listed here goes to the base
// form.
void Oplnbalnew::focusField(const std::string& field)
{
    QWidget* to = nullptr;
    if (field == "acno")
        to = txtAcno;
    else if (field == "bal")
        to = boxes[Balance];
    else if (field == "penal")
        to = boxes[Penal];
    else if (field == "todt")
        to = txttodt;
    else if (field == "grid")
        to = grdVOPENING;
    else if (field == "first")
        to = txtFirst;
    else if (field == "firstdue")
        to = txtFirstDue;
    else if (field == "instalment")
        to = txtInstalment;
    else if (field == "unit")
        to = cboUnit;
    else if (field == "tofill")
        to = txtcurshdlamt;
    if (to)
        to->setFocus();
    else
        OurForm::focusField(field);
}

bool Oplnbalnew::eventFilter(QObject* o, QEvent* e)
{
    const bool headBox = cboHead && (o == cboHead || o == cboHead->lineEdit());
    if (headBox && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The delay lets the combo take the key first, so headConfirmed sees the text or choice it
        // settled on.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)  // after the combo took it
            QTimer::singleShot(0, this, [this] { headConfirmed(); });
    }
    // Entering the penal box brings the dues up to date with the latest rows and may propose the
    // amount. The filter is installed on the box before the toolbar is built, hence the m_btns
    // test. The redraw waits until the focus change is complete.
    if (m_btns && o == boxes[Penal] && e->type() == QEvent::FocusIn && bar().editmode()) {
        m_entry.workOutDues();
        QTimer::singleShot(0, this, [this] { showAll(); });
    }
    // The event is not consumed by the steps above, so the widget still gets its normal handling.
    return OurForm::eventFilter(o, e);
}

}  // namespace vemora::opening
