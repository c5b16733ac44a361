/*
 * Keeps the columns of a table or tree view as wide as their contents, up to a limit, and shows
 * the full text of a cut-off cell as a tooltip. fitColumns() gives the view one ColumnFitter,
 * which listens to the model's signals and fits again when rows, columns, headers or data change.
 * Structural changes fit at once, while edits and tree expansion wait for the next turn of the
 * event loop.
 */
#include "widgets/Columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

namespace vemora::widgets {

namespace {

// Null for a view that is neither a table nor a tree; fit() then leaves it alone.
QHeaderView* columnHeader(QAbstractItemView* view)
{
    if (auto* t = qobject_cast<QTableView*>(view))
        return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(view))
        return t->header();
    return nullptr;
}

// A child of its view, so it is destroyed with it and needs no other owner.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QAbstractItemView* view, int maxWidth)
        : QObject(view), m_view(view), m_max(maxWidth)
    {
        setObjectName("columnFitter");
        view->viewport()->installEventFilter(this);
        if (auto* tree = qobject_cast<QTreeView*>(view)) {  // the rows shown change
            connect(tree, &QTreeView::expanded, this, [this] { fitSoon(); });
            connect(tree, &QTreeView::collapsed, this, [this] { fitSoon(); });
        }
    }

    void follow(QAbstractItemModel* model)
    {
        // Returning early for the same model keeps a repeated call from connecting each signal
        // twice.
        if (m_model == model)
            return;
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model)
            return;
        connect(model, &QAbstractItemModel::modelReset, this, [this] { fit(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { fit(); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { fit(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { fit(); });
        connect(model, &QAbstractItemModel::columnsInserted, this, [this] { fit(); });
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { fit(); });
        // a typed cell: once the typing has settled
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { fitSoon(); });
    }

    void fit()
    {
        QHeaderView* header = columnHeader(m_view);
        if (!header || !m_view->model())
            return;
        header->setStretchLastSection(true);
        int columns = m_view->model()->columnCount(m_view->rootIndex());
        // The last column is left out because it stretches over the remaining width.
        for (int c = 0; c + 1 < columns; ++c) {
            if (header->isSectionHidden(c))
                continue;
            // The wider of contents and header wins, then the limit: with hints of 140 and 90 and
            // a limit of 120, the column gets 120.
            int wanted = std::max(m_view->sizeHintForColumn(c), header->sectionSizeHint(c));
            header->resizeSection(c, std::min(wanted, m_max));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Tooltip events arrive at the viewport, not at the view, so the filter sits there and
        // lets everything else through.
        if (e->type() != QEvent::ToolTip || watched != m_view->viewport())
            return false;
        auto* help = static_cast<QHelpEvent*>(e);
        QModelIndex index = m_view->indexAt(help->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;  // the model's own tooltip
        QString text = index.data(Qt::DisplayRole).toString();
        QRect cell = m_view->visualRect(index);
        const int margins = 12;
        // Text of 95 pixels needs 107 with the margins, so a 100 pixel cell shows the tooltip;
        // text of 80 needs 92 and shows none.
        if (text.isEmpty() || m_view->fontMetrics().horizontalAdvance(text) + margins
                                  <= cell.width()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), text, m_view->viewport(), cell);
        return true;
    }

private:
    void fitSoon()
    {
        // A burst of changes shares one pending fit, so pasting many cells measures the columns
        // once.
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            fit();
        });
    }

    QAbstractItemView* m_view;
    // Becomes null when the model is destroyed, so follow() never disconnects from a dead one.
    QPointer<QAbstractItemModel> m_model;
    int m_max;
    bool m_pending = false;
};

}  // namespace

void fitColumns(QAbstractItemView* view, int maxWidth)
{
    // one fitter per view, known by its name
    auto* known = view->findChild<QObject*>("columnFitter", Qt::FindDirectChildrenOnly);
    // The cast rests on the name alone, so no other direct child of a view may be called
    // "columnFitter".
    auto* fitter = known ? static_cast<ColumnFitter*>(known) : new ColumnFitter(view, maxWidth);
    fitter->follow(view->model());
    fitter->fit();
}

}  // namespace vemora::widgets
