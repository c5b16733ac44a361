/*
 * Runs a popup whose rows narrow as text is typed. Typing, moving and resetting change m_list, and
 * refresh() then brings the grid, the typed-text label and the selected row into line with it. A
 * choice stores the row's code and text, hides the popup, calls lostmethod and emits chosen, in
 * that order. The row source is read only by Init(), so the list stays empty until that has run.
 */
#include "controls/AcList.h"

#include "widgets/Columns.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::controls {

// The rows the list shows: text and detail of each shown row.
class ChoicesModel : public QAbstractTableModel {
public:
    explicit ChoicesModel(const IncrementalList& list, QObject* parent)
        : QAbstractTableModel(parent), m_list(list)
    {
    }
    void reload()
    {
        // The model holds no copy of the rows, so an empty reset is enough: it makes the view ask
        // for the row count and texts again.
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& p = {}) const override
    {
        return p.isValid() ? 0 : int(m_list.shown().size());
    }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Two steps: the view's row picks an entry of shown(), and that entry is an index into
        // rows(). With shown() holding 4 and 7, view row 1 displays rows()[7].
        const Choice& c = m_list.rows()[m_list.shown()[size_t(i.row())]];
        return QString::fromStdString(i.column() == 0 ? c.display : c.detail);
    }

private:
    const IncrementalList& m_list;
};

// The model keeps a reference to m_list, which is declared before m_model and so already exists
// here.
AcList::AcList(Session& s, QWidget* parent)
    : QFrame(parent), grdCacmast(new QTableView(this)), TYPEDVAL(new QLabel(this)), m_s(s),
      m_model(new ChoicesModel(m_list, this))
{
    setFrameShape(QFrame::Box);
    grdCacmast->setObjectName("grdCacmast");
    grdCacmast->setModel(m_model);
    grdCacmast->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCacmast->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCacmast->horizontalHeader()->hide();
    widgets::fitColumns(grdCacmast);
    TYPEDVAL->setObjectName("TYPEDVAL");
    auto* box = new QVBoxLayout(this);
    box->addWidget(TYPEDVAL);
    box->addWidget(grdCacmast);
    connect(grdCacmast, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // choose() takes whichever row is current, so the clicked row must be made current first.
        m_list.setCurrent(i.row());
        choose();
    });
    hide();
}

AcList::~AcList() = default;

void AcList::Init()
{
    m_list.setRows(rowsource ? rowsource(m_s) : Choices{});
    refresh();
}

void AcList::setTag(const QString& tag)
{
    m_list.nofilter = tag.compare("NOFILTER", Qt::CaseInsensitive) == 0;
}

void AcList::typeKey(const QString& text)
{
    if (!m_list.type(text.toStdString()))
        m_s.note(kInvalidSelection);  // passing, without waiting
    refresh();
}

void AcList::move(int delta)
{
    m_list.move(delta);
    refresh();
}

bool AcList::choose()
{
    auto at = m_list.current();
    if (!at)
        return false;
    const Choice& c = m_list.rows()[*at];
    // Code and text are set before the callback and the signal, since receivers read them from
    // here.
    rcode = c.code;
    rstring = c.display;
    hide();
    if (lostmethod)
        lostmethod();
    emit chosen();
    return true;
}

void AcList::reset()
{
    m_list.reset();
    refresh();
}

void AcList::refresh()
{
    m_model->reload();
    TYPEDVAL->setText(QString::fromStdString(m_list.typedkey()));
    if (auto at = m_list.current()) {
        const auto& shown = m_list.shown();
        // current() is an index into all rows, but the grid needs the position among the shown
        // ones.
        int row = int(std::find(shown.begin(), shown.end(), *at) - shown.begin());
        grdCacmast->selectRow(row);
    }
}

}  // namespace vemora::controls
