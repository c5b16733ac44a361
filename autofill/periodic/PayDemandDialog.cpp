/*
 * Lets the clerk load a demand, type what was collected from each member and write the resulting
 * lines to the voucher form. `m_rows` is the working copy behind the grid: Show replaces it, and
 * edits in the collection column are read back into it before the totals are worked. Fill uses
 * those rows, so a demand picked in the box has no effect until Show is pressed.
 */
#include "periodic/PayDemandDialog.h"

#include "periodic/PeriodicDialogs.h"
#include "voucher/VoucherForm.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>

namespace vemora::periodic {

namespace {

// The order must match the header labels set in the constructor. `Columns` comes last and so gives
// the column count.
enum Column { MemHead, Cmno, Name, DmdAmt, ColectedAmt, Columns };

// The item has no parent here; the table takes ownership when the caller passes it to setItem.
QTableWidgetItem* cell(const std::string& text, bool editable, bool amount)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (amount)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

PayDemandDialog::PayDemandDialog(vouchers::VoucherForm& form, const Date& voucherDate,
                                 QWidget* parent)
    : OurForm(form.workspace(), parent), m_form(form)
{
    setWindowTitle("Pay Demand Adj");
    cboDemand = new QComboBox(this);
    // The number is stored as item data as well as text, and show_ reads the data.
    for (int64_t id : demandNumbers(session()))
        cboDemand->addItem(QString::number(id), qlonglong(id));
    txtDate = new widgets::DateBox(this);
    txtDate->setValue(Value(voucherDate));
    cmdShow = new QPushButton(tr("Show"), this);
    grdDemand = new QTableWidget(0, Columns, this);
    grdDemand->setHorizontalHeaderLabels(
        {tr("Member Head"), tr("No"), tr("Name"), tr("Dmd Amount"), tr("Collection")});
    grdDemand->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    txtTotCollection = new QLineEdit(this);
    txtTotDemand = new QLineEdit(this);
    for (auto* t : {txtTotCollection, txtTotDemand}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
    }
    cmdFill = new QPushButton(tr("Fill"), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);

    auto* top = new QFormLayout;
    auto* demandRow = new QHBoxLayout;
    demandRow->addWidget(cboDemand);
    demandRow->addWidget(cmdShow);
    top->addRow(tr("Demand  No"), demandRow);
    top->addRow(tr("Demand Date  "), txtDate);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(tr("Total"), this));
    totals->addWidget(txtTotCollection);
    totals->addWidget(txtTotDemand);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdFill);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(grdDemand);
    all->addLayout(totals);
    all->addLayout(buttons);
    resize(760, 460);

    connect(cmdShow, &QPushButton::clicked, this, &PayDemandDialog::show_);
    connect(cmdFill, &QPushButton::clicked, this, &PayDemandDialog::fill);
    // Cancel leaves `rtvalue` at 0 and Fill sets it to 1, the same values as the dialog's result
    // codes.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        done(0);
    });
    // Changes in other columns are ignored. takeCollections writes to the total boxes and not to
    // the grid, so it does not set off this signal again.
    connect(grdDemand, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == ColectedAmt)
            takeCollections();
    });
    // No rows are loaded yet, so this call just puts zero totals in the boxes.
    takeCollections();
}

void PayDemandDialog::show_()
{
    // An empty demand list leaves no current index, and demand 0 is then looked up.
    int64_t demand = cboDemand->currentIndex() < 0 ? 0 : cboDemand->currentData().toLongLong();
    m_rows = demandRows(session(), demand);
    // Setting a cell emits itemChanged. Without the blocker, the first collection cell would start
    // takeCollections while later rows still have no items, and it would read through null
    // pointers. The totals are therefore worked by the direct call at the end.
    QSignalBlocker quiet(grdDemand);
    grdDemand->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const auto& row = m_rows[size_t(r)];
        grdDemand->setItem(r, MemHead, cell(row.memHead, false, false));
        grdDemand->setItem(r, Cmno, cell(row.cmno, false, false));
        grdDemand->setItem(r, Name, cell(row.name, false, false));
        grdDemand->setItem(r, DmdAmt, cell(row.dmdAmt.toString(2), false, true));
        grdDemand->setItem(r, ColectedAmt, cell(row.colectedAmt.toString(2), true, true));
    }
    takeCollections();
}

void PayDemandDialog::takeCollections()
{
    for (int r = 0; r < int(m_rows.size()) && r < grdDemand->rowCount(); ++r) {
        // typedAmount takes a line edit, so the cell's text is put in a temporary one and read by
        // the same rules as a typed box.
        QLineEdit probe(grdDemand->item(r, ColectedAmt)->text());
        m_rows[size_t(r)].colectedAmt = typedAmount(&probe);
    }
    auto t = demandTotals(m_rows);
    txtTotCollection->setText(QString::fromStdString(t.collection.toIndian()));
    txtTotDemand->setText(QString::fromStdString(t.demand.toIndian()));
}

void PayDemandDialog::fill()
{
    // Reads the grid once more so that the lines are made from the amounts it shows now. If
    // nothing has been loaded, the list of lines is empty.
    takeCollections();
    writeLines(m_form, demandLines(session(), m_rows), true);
    rtvalue = Value(1);
    done(1);
}

void paydmdadj(vouchers::VoucherForm& form, const Date& voucherDate)
{
    // The dialog keeps a reference to the form, which must outlive it; exec blocks until the
    // dialog closes, so a local object is enough.
    PayDemandDialog d(form, voucherDate, QApplication::activeWindow());
    d.exec();
}

}  // namespace vemora::periodic
