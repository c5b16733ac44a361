/*
 * Shows the rate history of one account and passes the chosen amendment to a callback, without
 * knowing the screen that will show it. Table rows and m_intids are filled in step, so a row
 * number is enough to find the amendment. Enter, a cell's activation and the entry button all end
 * by calling the callback and then closing the window.
 */
#include "amendscreen/Othqry.h"

#include "amend/Amendment.h"
#include "widgets/Columns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vemora::amendscreen {

Othqry::Othqry(Session& s, int64_t accode, const Value& type, const std::string& caption,
               OpenAmendment open, QWidget* parent)
    : OurForm(s, parent), m_type(amend::typeOf(type)), m_open(std::move(open))
{
    setWindowTitle(QString::fromStdString(caption + " Int. changed"));
    list = new QTableWidget(this);
    list->setObjectName("list");
    list->setColumnCount(2);
    list->setHorizontalHeaderLabels({"Date", "Int.Rate"});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    // Sorting the table or adding a row without its id would make openRow pick the wrong
    // amendment.
    for (const auto& row : amend::rateHistory(s, accode, m_type)) {
        int r = list->rowCount();
        list->insertRow(r);
        list->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.dt.toDmy())));
        auto* rate = new QTableWidgetItem(QString::fromStdString(row.intrate.toString(3)));
        rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list->setItem(r, 1, rate);
        m_intids.push_back(row.intid);
    }
    // A current row lets Enter work at once. In an empty list currentRow() stays -1 and the event
    // filter lets the key through.
    if (list->rowCount() > 0)
        list->setCurrentCell(0, 0);
    widgets::fitColumns(list);
    list->installEventFilter(this);
    connect(list, &QTableWidget::cellActivated, this, [this](int row, int) { openRow(row); });

    cmdEntryForm = new QPushButton(widgets::caption("\\<EntryForm"), this);
    cmdEntryForm->setObjectName("cmdEntryForm");
    cmdClose = new QPushButton(widgets::caption("\\<Close"), this);
    cmdClose->setObjectName("cmdClose");
    // Keeps Enter for the list, as auto-default buttons in a dialog would answer to it.
    for (QPushButton* b : {cmdEntryForm, cmdClose})
        b->setAutoDefault(false);
    connect(cmdEntryForm, &QPushButton::clicked, this, &Othqry::entryForm);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdEntryForm);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(360, 420);
}

bool Othqry::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && list->currentRow() >= 0) {
            openRow(list->currentRow());
            // The key stops here. Otherwise the table could also emit cellActivated for the same
            // press and open the amendment twice.
            return true;
        }
    }
    return OurForm::eventFilter(watched, e);
}

void Othqry::openRow(int row)
{
    if (row < 0 || row >= int(m_intids.size()))
        return;
    // The window closes even when no callback was given. With amendment 11 of type 1 in row 0, the
    // call is m_open(1, 11).
    if (m_open)
        m_open(m_type, m_intids[size_t(row)]);
    accept();
}

void Othqry::entryForm()
{
    // 0 stands for no particular amendment; the callback registered for "othqry" turns it into an
    // empty argument.
    if (m_open)
        m_open(m_type, 0);
    accept();
}

}  // namespace vemora::amendscreen
