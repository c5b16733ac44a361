/*
 * Two interest calculator dialogs and the functions that open them. The first works out one
 * interest figure from an amount, a rate and two dates, and lets the user add such figures into a
 * running total. The second keeps a grid in step with a sheet object that does the arithmetic:
 * cells are read into the sheet, rows are computed there and written back. Both store their answer
 * in m_result before they end, since a modal run reads it after exec returns. Close and Escape
 * hand over the figure shown, while the window's close box gives zero.
 */
#include "opintcal/Calculators.h"

#include "report/SendPrn.h"
#include "widgets/Bound.h"
#include "widgets/Desktop.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>

namespace vemora::opintcal {

namespace {

// Blank text or text that does not parse counts as zero, so a half-filled form can still be
// computed.
Decimal number(const QLineEdit* box)
{
    return Decimal::parse(box->text().trimmed().toStdString()).value_or(Decimal());
}

Date dateOf(const QString& text)
{
    return Date::fromDmy(text.trimmed().toStdString()).value_or(Date());
}

// Zero shows blank.
QString shown(const Decimal& d, int scale = -1)
{
    return d.isZero() ? QString() : QString::fromStdString(d.toString(scale));
}

QString shown(const Date& d) { return QString::fromStdString(d.toDmy()); }

QLineEdit* box(QWidget* parent, const char* name)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Given values are written into the boxes before the signals are connected, and one recompute at
// the end brings interest and period into line with them.
OpIntCal::OpIntCal(Session& s, const std::optional<Decimal>& amount,
                   const std::optional<Decimal>& rate, const Date& from,
                   const std::optional<Date>& to, bool modeless, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(kCaption);
    auto* form = new QGridLayout(this);
    txtAmount = box(this, "amount");
    txtFrom = box(this, "fromdt");
    txtTo = box(this, "todt");
    txtRate = box(this, "rate");
    txtInterest = box(this, "interest");
    txtTotal = box(this, "total");
    int row = 0;
    for (auto [caption, b] : {std::pair{"Amount", txtAmount}, {"From dt.", txtFrom},
                              {"Int.Up to", txtTo}, {"Rate of Int.", txtRate}}) {
        form->addWidget(widgets::label(caption, b, this), row, 0);
        form->addWidget(b, row++, 1);
    }
    auto* how = new QGroupBox("Date Difference ", this);
    auto* howLayout = new QHBoxLayout(how);
    optDays = new QRadioButton("In Days", how);
    optMonths = new QRadioButton("Month then Days", how);
    optDays->setChecked(true);
    howLayout->addWidget(optDays);
    howLayout->addWidget(optMonths);
    form->addWidget(how, row++, 0, 1, 2);
    lblPeriod = new QLabel(kStartLabel, this);
    lblPeriod->setObjectName("period");
    form->addWidget(lblPeriod, row++, 0, 1, 2);
    form->addWidget(widgets::label("Interest", txtInterest, this), row, 0);
    form->addWidget(txtInterest, row, 1);
    cmdAdd = new QPushButton("Add :->", this);
    cmdAdd->setObjectName("add");
    form->addWidget(cmdAdd, row++, 2);
    form->addWidget(widgets::label("Total Int.", txtTotal, this), row, 0);
    form->addWidget(txtTotal, row++, 1);
    cmdClose = new QPushButton(widgets::caption("\\<Close"), this);
    cmdClose->setObjectName("close");
    form->addWidget(cmdClose, row, 2);

    const Date toDate = to ? *to : opintcalToDate(s, modeless);
    txtTo->setText(shown(toDate));
    if (amount)
        txtAmount->setText(shown(*amount));
    if (rate)
        txtRate->setText(shown(*rate));
    txtFrom->setText(shown(from));

    for (QLineEdit* b : {txtAmount, txtRate, txtFrom, txtTo})
        connect(b, &QLineEdit::editingFinished, this, [this, b] {
            // Typing sets the modified mark and setText clears it. Passing through an untouched
            // box therefore does not recompute, which would overwrite an interest figure typed by
            // hand.
            if (b->isModified()) {
                b->setModified(false);
                recompute();
            }
        });
    connect(optDays, &QRadioButton::clicked, this, &OpIntCal::recompute);
    connect(optMonths, &QRadioButton::clicked, this, &OpIntCal::recompute);
    for (QPushButton* b : {cmdAdd, cmdClose})
        b->setAutoDefault(false);  // Enter moves on through the boxes
    for (QLineEdit* b : {txtAmount, txtFrom, txtTo, txtRate, txtInterest, txtTotal})
        b->installEventFilter(this);
    setMinimumWidth(600);
    connect(cmdAdd, &QPushButton::clicked, this, &OpIntCal::addInterest);
    connect(cmdClose, &QPushButton::clicked, this, &OpIntCal::closeWithTotal);
    cmdClose->installEventFilter(this);
    recompute();
    txtAmount->setFocus();
}

void OpIntCal::recompute()
{
    PeriodInterest p =
        periodInterest(number(txtAmount), number(txtRate), dateOf(txtFrom->text()),
                       dateOf(txtTo->text()),
                       optMonths->isChecked() ? DateDifference::MonthThenDays
                                              : DateDifference::Days);
    txtInterest->setText(shown(p.interest));
    lblPeriod->setText(QString::fromStdString(p.label));
}

// A blank total counts as zero. With 150 in the total and 50 as interest the total becomes 200,
// and a second press makes it 250. The focus goes to Close, from where typing on leads back to the
// amount for the next figure.
void OpIntCal::addInterest()
{
    txtTotal->setText(shown(number(txtTotal) + number(txtInterest)));
    cmdClose->setFocus();
}

void OpIntCal::closeWithTotal()
{
    m_result = number(txtTotal);
    m_closing = true;
    accept();
}

// QDialog sends Escape here, so Escape keeps the total just as Close does.
void OpIntCal::reject() { closeWithTotal(); }

void OpIntCal::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    widgets::fitToDesktop(this);
}

void OpIntCal::closeEvent(QCloseEvent* e)
{
    if (!m_closing) {  // the close box: no total
        m_result = Decimal();
        m_closing = true;
        // The base version is called by name: the override of reject would take the total after
        // all and accept.
        QDialog::reject();
    }
    e->accept();
}

bool OpIntCal::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(o)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Moving the focus still ends the editing of the box, so its editingFinished signal
            // and the recompute follow even though the key is swallowed.
            focusNextChild();
            return true;
        }
    }
    if (o == cmdClose && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // These keys keep their usual effect on the button. Another key, say a 5, only moves the
        // focus to the amount; the 5 itself is not entered there.
        if (k->key() != Qt::Key_Up && k->key() != Qt::Key_Escape && k->key() != Qt::Key_Return
            && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Space) {
            txtAmount->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The sheet is filled and shown before the signals are connected, so the first fill is not taken
// for typing. total is not put on the form; it only decides the starting cell.
OpIntCalNew::OpIntCalNew(Session& s, const std::optional<Decimal>& total,
                         const std::optional<Decimal>& amount,
                         const std::optional<Decimal>& rate, QWidget* parent,
                         const Date& booksBegin)
    : QDialog(parent), m_s(s)
{
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    grid = new QTableWidget(0, 7, this);
    grid->setObjectName("grid");
    grid->setHorizontalHeaderLabels(
        {"Amount", "From", "To", "@%", "Interest", "Days", "Product"});
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(grid, 1);
    auto* totals = new QGridLayout;
    txtTotalInt = box(this, "totalint");
    txtAdjustment = box(this, "adjustment");
    txtNet = box(this, "net");
    txtTotalDays = box(this, "totaldays");
    txtTotalProducts = box(this, "totalproducts");
    // The net box stays open to typing and Close takes its text, but the next showTotals writes
    // over a net typed by hand.
    for (QLineEdit* b : {txtTotalInt, txtTotalDays, txtTotalProducts})
        b->setReadOnly(true);
    totals->addWidget(widgets::label("Total Interest :", txtTotalInt, this), 0, 0);
    totals->addWidget(txtTotalInt, 0, 1);
    totals->addWidget(widgets::label("Adjustment if any :", txtAdjustment, this), 1, 0);
    totals->addWidget(txtAdjustment, 1, 1);
    totals->addWidget(widgets::label("Net Total :", txtNet, this), 2, 0);
    totals->addWidget(txtNet, 2, 1);
    totals->addWidget(widgets::label("Total Days :", txtTotalDays, this), 0, 2);
    totals->addWidget(txtTotalDays, 0, 3);
    totals->addWidget(widgets::label("Total Products :", txtTotalProducts, this), 1, 2);
    totals->addWidget(txtTotalProducts, 1, 3);
    layout->addLayout(totals);
    auto* buttons = new QHBoxLayout;
    cmdProducts = new QPushButton("Calculate Product", this);
    cmdPrint = new QPushButton(widgets::caption("\\<Print"), this);
    cmdClose = new QPushButton(widgets::caption("\\<Close"), this);
    for (QPushButton* b : {cmdProducts, cmdPrint, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    m_sheet.prefill(s, amount, rate, booksBegin);
    keepBlankRowAtEnd();
    for (int r = 0; r < int(m_sheet.rows().size()); ++r)
        showRow(r);
    showTotals();

    connect(grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int prevRow, int prevColumn) {
                // At first there is no previous cell and the row is -1. Leaving is handled before
                // entering, so the old cell's text is in the sheet when the new cell is prepared.
                if (prevRow >= 0)
                    cellLeft(prevRow, prevColumn);
                if (row >= 0)
                    cellEntered(row, column);
                showTotals();
            });
    connect(grid, &QTableWidget::cellChanged, this, [this](int row, int) {
        // Text set by showRow raises this signal too. Without the flag, writing the first cell
        // would read the row back while its other cells still hold old text, and the sheet would
        // lose its new figures.
        if (!m_filling)
            readRow(row);
    });
    connect(txtAdjustment, &QLineEdit::editingFinished, this, &OpIntCalNew::showTotals);
    connect(cmdProducts, &QPushButton::clicked, this, &OpIntCalNew::calculateProducts);
    connect(cmdPrint, &QPushButton::clicked, this, &OpIntCalNew::print);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        m_result = IntCalSheet::result(number(txtNet));
        m_closing = true;
        accept();
    });
    resize(820, 420);
    grid->setFocus();
    // Row 1 exists because keepBlankRowAtEnd makes at least two rows.
    if (!total)
        grid->setCurrentCell(1, Amount);
    else
        grid->setCurrentCell(0, Interest);
}

void OpIntCalNew::showRow(int row)
{
    const IntCalRow& r = m_sheet.rows().at(size_t(row));
    m_filling = true;
    // The order must match the headings and the column constants.
    const QString cells[] = {shown(r.amt, 2), shown(r.fdt), shown(r.tdt), shown(r.intrate, 3),
                             shown(r.interest, 2),
                             r.days == 0 ? QString() : QString::number(r.days),
                             shown(r.products, 0)};
    for (int c = 0; c < 7; ++c) {
        auto* item = grid->item(row, c);
        if (!item) {
            item = new QTableWidgetItem;
            grid->setItem(row, c, item);
        }
        item->setText(cells[c]);
        if (c == Days)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    m_filling = false;
}

// Copies the cells of a row into the sheet, all but Days. A missing or unreadable cell counts as
// zero or as an empty date, and the sheet afterwards holds the figures as displayed, such as a
// rate to three decimals.
void OpIntCalNew::readRow(int row)
{
    if (row < 0 || row >= int(m_sheet.rows().size()))
        return;
    IntCalRow& r = m_sheet.rows()[size_t(row)];
    auto text = [&](int c) { return grid->item(row, c) ? grid->item(row, c)->text() : QString(); };
    auto num = [&](int c) {
        return Decimal::parse(text(c).trimmed().toStdString()).value_or(Decimal());
    };
    r.amt = num(Amount);
    r.fdt = dateOf(text(From));
    r.tdt = dateOf(text(To));
    r.intrate = num(Rate);
    r.interest = num(Interest);
    r.products = num(Product);
    keepBlankRowAtEnd();
}

// Keeps at least two rows, the last with neither amount nor From date. The loop counts on addRow
// to give such a blank row, or it would not end. The grid then grows to the length of the sheet;
// no row is taken away from either.
void OpIntCalNew::keepBlankRowAtEnd()
{
    auto& rows = m_sheet.rows();
    while (rows.size() < 2 || !rows.back().amt.isZero() || !rows.back().fdt.isEmpty())
        m_sheet.addRow();
    while (grid->rowCount() < int(rows.size())) {
        grid->insertRow(grid->rowCount());
        showRow(grid->rowCount() - 1);
    }
}

// Only leaving From, To or Rate computes the row again, so an interest or product typed by hand
// stands when its own cell is left.
void OpIntCalNew::cellLeft(int row, int column)
{
    if (row < 0 || row >= int(m_sheet.rows().size()))
        return;
    readRow(row);
    if (column == From || column == To || column == Rate) {
        m_sheet.computeRow(row);
        if (column == To) {
            IntCalRow& r = m_sheet.rows()[size_t(row)];
            // With both dates known the days are taken straight from them, whatever computeRow put
            // there.
            if (!r.fdt.isEmpty() && !r.tdt.isEmpty())
                r.days = r.fdt.daysTo(r.tdt);
        }
        showRow(row);
    }
}

void OpIntCalNew::cellEntered(int row, int column)
{
    if (column == From && m_sheet.rows().at(size_t(row)).flag == 0) {
        m_sheet.enterFrom(row);
        showRow(row);
    }
}

// Unlike the cells, totals of zero show as 0.00 or 0 and not as blanks. A blank adjustment counts
// as zero.
void OpIntCalNew::showTotals()
{
    txtTotalInt->setText(QString::fromStdString(m_sheet.totalInterest().toString(2)));
    txtTotalDays->setText(QString::number(m_sheet.totalDays()));
    txtTotalProducts->setText(QString::fromStdString(m_sheet.totalProducts().toString(0)));
    txtNet->setText(
        QString::fromStdString(m_sheet.netTotal(number(txtAdjustment)).toString(2)));
}

void OpIntCalNew::calculateProducts()
{
    m_sheet.calculateProducts();
    for (int r = 0; r < int(m_sheet.rows().size()); ++r)
        showRow(r);
    showTotals();
}

void OpIntCalNew::print()
{
    m_s.setGlobal("towhere", Value(1));
    // The report gets the sheet's rows and not the grid's texts, so it prints what has been read
    // into the sheet.
    report::SENDPRN(m_s, m_sheet.cursor(), "intcalc");
}

void OpIntCalNew::reject()
{
    m_result = IntCalSheet::result(number(txtNet));
    m_closing = true;
    QDialog::accept();
}

void OpIntCalNew::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    widgets::fitToDesktop(this);
}

void OpIntCalNew::closeEvent(QCloseEvent* e)
{
    if (!m_closing) {
        m_result = Decimal();
        m_closing = true;
        QDialog::reject();
    }
    e->accept();
}

namespace {

// A calculator free-standing (it goes when closed; 0 now), or modal with its result.
template <class Window>
Decimal run(Window* w, bool modeless)
{
    if (modeless) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return Decimal();
    }
    // The result is read before the pointer goes out of scope and deletes the window.
    std::unique_ptr<Window> owned(w);
    w->exec();
    return w->result();
}

}  // namespace

Decimal opintcal(Session& s, QWidget* parent, const std::optional<Decimal>& total,
                 const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
                 const Date& from, const std::optional<Date>& to)
{
    (void)total;  // the running total always starts at 0
    // Worked out once, as the window's default date and the way it is run must agree on it.
    const bool modeless = opintcalModeless(amount, rate, from);
    return run(new OpIntCal(s, amount, rate, from, to, modeless, parent), modeless);
}

Decimal opintcalnew(Session& s, QWidget* parent, const std::optional<Decimal>& total,
                    const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
                    const Date& to)
{
    // Here to ends up as the books-begin date with which the sheet is prefilled.
    return run(new OpIntCalNew(s, total, amount, rate, parent, to),
               opintcalnewModeless(total, amount, rate, to));
}

}  // namespace vemora::opintcal
