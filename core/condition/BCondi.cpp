/*
 * Lays out one row per criterion, a check box with its inputs, and turns what they hold into
 * conditions. Rows are registered in m_ticks, from which enableInputs decides what can be edited;
 * the balance amounts also depend on the chosen operator. Generate takes a snapshot through
 * criteria(), hands it to buildConditions and keeps the result for the opener to read after the
 * dialog closes. Each showing works out anew which check boxes the current table allows.
 */
#include "condition/BCondi.h"

#include "condition/ListRows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

namespace vemora::condition {

namespace {

// The pattern limits typing: the balance one takes "-12.50" but not "1.234". An empty box also
// passes, so readers of the text must cope with it.
QLineEdit* numberBox(QWidget* parent, const char* start, const char* pattern)
{
    auto* box = new QLineEdit(QString::fromLatin1(start), parent);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLineEdit* upperBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    // textEdited reports only the user's typing, so the setText below does not call this again.
    // setText moves the cursor to the end, hence the saved position; without it, typing in
    // mid-text would jump.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& t) {
        int at = box->cursorPosition();
        box->setText(t.toUpper());
        box->setCursorPosition(at);
    });
    return box;
}

// Empty or unreadable text gives 0, which buildConditions takes as no bound.
int64_t wholeOf(const QLineEdit* box)
{
    bool ok = false;
    qlonglong n = box->text().trimmed().toLongLong(&ok);
    return ok ? int64_t(n) : 0;
}

Decimal amountOf(const QLineEdit* box)
{
    return Decimal::parse(box->text().trimmed().toStdString()).value_or(Decimal(0));
}

}  // namespace

BCondi::BCondi(Session& s, const std::string& table, QWidget* parent)
    : OurForm(s, parent), conditable(table)
{
    setWindowTitle("Condition Builder");
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Adds the row to the grid before the inputs are moved into tickable; after the move the list
    // can no longer be used.
    auto place = [&](QCheckBox* check, std::vector<QWidget*> inputs) {
        grid->addWidget(check, row, 0);
        auto* line = new QHBoxLayout;
        for (QWidget* w : inputs)
            line->addWidget(w);
        grid->addLayout(line, row++, 1);
        tickable(check, std::move(inputs));
    };
    auto code = [&](CodeRow& r, const QString& caption, int64_t list) {
        r = codeRow(caption, list);
        place(r.check, {r.input});
    };
    code(sex, "Sex:", 119);
    code(caste, "Caste:", 101);
    // codeRow has already run Init with the usual source, so Init is called again after the source
    // is replaced.
    caste.input->rowsource = [](Session& ses) { return itemsOfList(ses, 101); };
    caste.input->Init();
    code(group, "Group", 105);
    code(remark, "Remark", 410);
    chkBmr = new QCheckBox("BMR Date", this);
    bmrFrom = new widgets::DateBox(this);
    bmrTo = new widgets::DateBox(this);
    place(chkBmr, {bmrFrom, bmrTo});
    code(loanSource, "Loan Source", 10);
    chkAdd = new QCheckBox("Add", this);
    txtAdd = upperBox(this);
    place(chkAdd, {txtAdd});
    chkAdd1 = new QCheckBox("Add1", this);
    txtAdd1 = upperBox(this);
    place(chkAdd1, {txtAdd1});
    chkNumber = new QCheckBox("Number  range from", this);
    numFrom = numberBox(this, "0", "\\d{0,15}");
    numTo = numberBox(this, "0", "\\d{0,15}");
    place(chkNumber, {numFrom, numTo});
    code(village, widgets::caption("\\<Village"), 205);
    code(post, widgets::caption("\\<Panchayath/Post"), 206);
    code(taluk, widgets::caption("\\<Taluk"), 207);
    code(groupName, "Group Name", 1509);
    code(groupType, "Group Type", 1512);
    code(terms, "Terms", 400);
    code(purpose, "Purpose", 1508);
    code(openedBy, "A/c.Opened By", 1800);

    chkBal = new QCheckBox("Bal. range:", this);
    balOperator = new QComboBox(this);
    // Kept in the same order as the box's items, because operatorItem uses the box's index to look
    // up the code here.
    m_operators = operatorItems(s);
    for (const auto& o : m_operators)
        balOperator->addItem(QString::fromStdString(o.display));
    balOperator->setCurrentIndex(-1);  // no operator
    balFrom = numberBox(this, "0.00", "-?\\d{0,13}(\\.\\d{0,2})?");
    balTo = numberBox(this, "0.00", "-?\\d{0,13}(\\.\\d{0,2})?");
    place(chkBal, {balOperator, balFrom, balTo});
    // Connected only after the box is filled and cleared, so neither step sets off operatorLeft.
    connect(balOperator, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BCondi::operatorLeft);

    cmdGenerate = new QPushButton(widgets::caption("\\<Generate"), this);
    cmdCancel = new QPushButton(widgets::caption("\\<Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, row, 0, 1, 2);
    connect(cmdGenerate, &QPushButton::clicked, this, &BCondi::generate);
    connect(cmdCancel, &QPushButton::clicked, this, &BCondi::cancel);

    // These five depend on the table and stay disabled until showEvent has looked at it.
    for (QCheckBox* c : {openedBy.check, groupName.check, groupType.check, loanSource.check,
                         chkBmr})
        c->setEnabled(false);
    enableInputs();
}

BCondi::CodeRow BCondi::codeRow(const QString& caption, int64_t list)
{
    CodeRow r{new QCheckBox(caption, this), new controls::AllMastCombo(session(), list, this)};
    r.input->llimittolist = true;
    r.input->Init();
    return r;
}

void BCondi::tickable(QCheckBox* check, std::vector<QWidget*> inputs)
{
    // Taken before the list is moved into m_ticks. The handler enables the inputs first, since a
    // disabled widget cannot take the focus.
    QWidget* first = inputs.front();
    m_ticks.emplace_back(check, std::move(inputs));
    connect(check, &QCheckBox::toggled, this, [this, first](bool on) {
        enableInputs();
        if (on)
            first->setFocus();
    });
}

void BCondi::enableInputs()
{
    for (auto& [check, inputs] : m_ticks) {
        // A box can stay ticked while the table disables it; its inputs are then disabled too.
        bool on = check->isEnabled() && check->isChecked();
        for (QWidget* w : inputs)
            w->setEnabled(on);
    }
    // Must follow the loop, which enables both amounts as soon as the balance is ticked. With a
    // single comparison chosen, this leaves the first amount enabled and disables the second.
    bool bal = chkBal->isChecked();
    balFrom->setEnabled(bal && m_amountsUsed[0]);
    balTo->setEnabled(bal && m_amountsUsed[1]);
}

int64_t BCondi::operatorItem() const
{
    // The box's index is -1 while nothing is chosen, which counts as no operator.
    int i = balOperator->currentIndex();
    return i < 0 || i >= int(m_operators.size()) ? kNoOperator : m_operators[size_t(i)].code.toInt();
}

// Resets the amounts that the comparison does not use, so that a value from an earlier choice does
// not linger unseen. Going from between 100 and 500 to a single comparison keeps 100 and sets the
// second amount back to 0.00.
void BCondi::operatorLeft()
{
    int64_t op = operatorItem();
    if (op == kNoOperator) {
        balFrom->setText("0.00");
        balTo->setText("0.00");
        m_amountsUsed[0] = m_amountsUsed[1] = false;
    } else if (op == kBetween) {
        m_amountsUsed[0] = m_amountsUsed[1] = true;
    } else {
        balTo->setText("0.00");
        m_amountsUsed[0] = true;
        m_amountsUsed[1] = false;
    }
    enableInputs();
    if (op != kNoOperator && op != kBetween && balFrom->isEnabled())
        balFrom->setFocus();
}

// Reads each tick as it stands, even on a disabled box. Empty or 0 inputs are passed on as they
// are; buildConditions decides which of them make a term.
Criteria BCondi::criteria() const
{
    Criteria c;
    auto pick = [](const CodeRow& r) { return CodePick{r.check->isChecked(), r.input->value()}; };
    c.sex = pick(sex);
    c.caste = pick(caste);
    c.group = pick(group);
    c.remark = pick(remark);
    c.loanSource = pick(loanSource);
    c.village = pick(village);
    c.post = pick(post);
    c.taluk = pick(taluk);
    c.groupName = pick(groupName);
    c.groupType = pick(groupType);
    c.terms = pick(terms);
    c.purpose = pick(purpose);
    c.openedBy = pick(openedBy);
    c.bmrDate = {chkBmr->isChecked(), bmrFrom->value().toDate(), bmrTo->value().toDate()};
    c.add = {chkAdd->isChecked(), txtAdd->text().toStdString()};
    c.add1 = {chkAdd1->isChecked(), txtAdd1->text().toStdString()};
    c.number = {chkNumber->isChecked(), wholeOf(numFrom), wholeOf(numTo)};
    int64_t op = operatorItem();
    c.balance = {chkBal->isChecked(), op, balOperator->currentText().toStdString(),
                 amountOf(balFrom), amountOf(balTo)};
    return c;
}

void BCondi::generate()
{
    // The table is read at this moment from conditable, and the result is stored before done()
    // hands control back to the opener.
    m_result = buildConditions(criteria(), tableOf(conditable));
    done(QDialog::Accepted);
}

void BCondi::cancel()
{
    m_result = {};
    done(QDialog::Rejected);
}

void BCondi::reject()
{
    // cancel ends through done(), not reject(), so this does not call itself. It makes Esc empty
    // the conditions just as the button does.
    cancel();
}

void BCondi::showEvent(QShowEvent* e)
{
    // The previous enabling goes in because some tables leave parts of it as they were.
    // enableInputs has to be called below, since enabling a check box does not emit toggled.
    m_enabling = enablingFor(tableOf(conditable), m_enabling);
    openedBy.check->setEnabled(m_enabling.openedBy);
    groupName.check->setEnabled(m_enabling.groupName);
    groupType.check->setEnabled(m_enabling.groupType);
    loanSource.check->setEnabled(m_enabling.loanSource);
    chkBmr->setEnabled(m_enabling.bmrDate);
    enableInputs();
    OurForm::showEvent(e);
}

void BCondi::closeEvent(QCloseEvent* e)
{
    e->ignore();  // it ends only through Generate or Cancel
}

}  // namespace vemora::condition
