/*
 * Fetches the matching accounts once, in the constructor, and shows the cursor in a read-only
 * grid. Ok, Enter and a double click on a permitted column end in choose(), which puts the row's
 * accode in rtvalue before accepting. The columns fixed by the supergroup serve both the grid and
 * the double-click test.
 */
#include "finders/MastFil.h"

#include "finders/ChooseOnEnter.h"
#include "ui/CursorModel.h"
#include "widgets/Columns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::finders {

const char* const kSearching = "PLEASE WAIT! WHILE SEARCHING THE RECORD IN YOUR SYSTEM";

MastFil::MastFil(Session& s, const Filter& f, int64_t supergrp, int64_t head, const Date& asOn,
                 QWidget* parent)
    : OurForm(s, parent), grid(new QTableView(this)),
      cmdOk(new QPushButton(widgets::caption("Ok"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_model(new ui::CursorModel({}, this)), m_columns(matchColumns(supergrp))
{
    setWindowTitle("Browse....");
    // The note goes out before the search, which runs right here while the dialog is not yet on
    // screen.
    s.note(kSearching);
    m_model->setCursor(matchRows(s, f, supergrp, head, asOn));
    QStringList names, captions;
    for (const auto& c : m_columns) {
        names << QString::fromStdString(c.field);
        captions << c.caption;
    }
    // Both lists were filled in one pass over m_columns, so grid column i is m_columns[i];
    // doubleClicked depends on that match.
    m_model->setColumns(names, captions);

    grid->setObjectName("grid");
    grid->setModel(m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widgets::fitColumns(grid);
    chooseOnEnter(grid, [this] { choose(); });
    // A current first row lets Enter or Ok choose at once.
    if (m_model->rowCount() > 0)
        grid->setCurrentIndex(m_model->index(0, 0));
    cmdOk->setObjectName("cmdOk");
    cmdClose->setObjectName("cmdClose");
    cmdOk->setDefault(true);

    connect(cmdOk, &QPushButton::clicked, this, &MastFil::choose);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &QTableView::doubleClicked, this, &MastFil::doubleClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    box->addLayout(buttons);
    resize(900, 420);
}

const db::Cursor& MastFil::rows() const { return m_model->cursor(); }

void MastFil::choose()
{
    int row = grid->currentIndex().row();
    const db::Cursor& c = rows();
    // Without a current cell the row is -1 and the result is 0, which leaves the finder that
    // opened this list on screen.
    rtvalue = Value(row >= 0 && row < c.rowCount() ? c.at(row, "accode").toInt() : 0);
    accept();
}

void MastFil::doubleClicked(const QModelIndex& at)
{
    if (at.column() >= 0 && at.column() < int(m_columns.size())
        && m_columns[size_t(at.column())].choosesOnDoubleClick)
        choose();
}

int64_t mastfil(Session& s, const Filter& f, int64_t supergrp, int64_t head, const Date& asOn,
                QWidget* parent)
{
    MastFil list(s, f, supergrp, head, asOn, parent);
    return list.runModal().toInt();
}

}  // namespace vemora::finders
