/*
 * Reads the chart once when the window opens and narrows that copy in memory on each edit of the
 * key, without a new query. typeKey() refills the grid and selects its first row, so Enter
 * straight after typing takes the best match. The chosen code leaves through rtvalue, which
 * headfind() returns as a number.
 */
#include "ui/HeadFind.h"

#include "ui/HeadRows.h"
#include "widgets/Bound.h"
#include "widgets/Columns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vemora::ui {

HeadFind::HeadFind(Session& s, QWidget* parent)
    : OurForm(s, parent), txtKey(new QLineEdit(this)), grid(new QTableView(this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdCancel(new QPushButton(widgets::caption("\\<Cancel"), this)), m_heads(headList(s))
{
    setWindowTitle("Find a group or head");
    setModal(true);
    txtKey->setObjectName("txtKey");
    grid->setObjectName("grid");
    grid->setModel(&m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widgets::fitColumns(grid);
    grid->installEventFilter(this);

    auto* key = new QHBoxLayout;
    key->addWidget(widgets::label("Code or \\<name", txtKey, this));
    key->addWidget(txtKey, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(key);
    box->addWidget(grid, 1);
    box->addLayout(buttons);
    // textEdited fires only for the user's typing, so the first filling of the grid is asked for
    // by the typeKey() call below.
    connect(txtKey, &QLineEdit::textEdited, this, &HeadFind::typeKey);
    connect(cmdOk, &QPushButton::clicked, this, &HeadFind::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &HeadFind::reject);
    typeKey({});
    resize(640, 480);
    txtKey->setFocus();
}

void HeadFind::typeKey(const QString& key)
{
    // Takes the columns of the full list, so whole rows can be appended unchanged.
    db::Cursor shown(m_heads.columns());
    for (int r : matchingHeads(m_heads, key.toStdString()))
        shown.append(m_heads.rows()[size_t(r)]);
    m_model.setCursor(std::move(shown));
    m_model.setColumns({"accode", "account", "kind", "parent"},
                       {"Code", "Name", "Kind", "Group"});
    if (m_model.rowCount() > 0)
        grid->selectRow(0);
}

int64_t HeadFind::currentCode() const
{
    QModelIndex at = grid->currentIndex();
    // With no current row the first one shown counts, and with an empty grid the result is 0, the
    // same as for a cancelled search.
    int row = at.isValid() ? at.row() : (m_model.rowCount() > 0 ? 0 : -1);
    return row < 0 ? 0 : m_model.cursor().at(row, "accode").toInt();
}

void HeadFind::ok()
{
    rtvalue = Value(currentCode());
    accept();
}

bool HeadFind::eventFilter(QObject* watched, QEvent* e)
{
    // Enter is taken from the box and the grid only; on a button it goes to the base class, so
    // Enter on Cancel does not choose a row.
    if (e->type() == QEvent::KeyPress && (watched == grid || watched == txtKey)) {
        int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ok();
            return true;
        }
        if (watched == txtKey && (key == Qt::Key_Down || key == Qt::Key_Up)) {
            grid->setFocus();  // the rows are moved in from the box too
            return false;
        }
    }
    return OurForm::eventFilter(watched, e);
}

int64_t headfind(Session& s, QWidget* parent)
{
    HeadFind finder(s, parent);
    return finder.runModal().toInt();
}

}  // namespace vemora::ui
