/*
 * Lists the rows of depoctrl and lets the manager edit one value at a time. A setting keeps its
 * value in one of three columns chosen by its vtype, so reload() adds a computed "value" column
 * that the grid and the edit box both read. save() goes the other way: it parses the typed text by
 * vtype, puts it into the real column and ends in reload(). The grid's current row decides what is
 * shown and what is saved.
 */
#include "ui/CompanyConfigScreen.h"

#include "schema/Record.h"
#include "widgets/Bound.h"
#include "widgets/Columns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vemora::ui {

namespace {

const schema::Table& depoctrl()
{
    return *schema::Catalogue::instance().table("depoctrl");
}

// Only the first letter of vtype counts, and an empty one is taken as "N", so a setting without a
// type is edited as a number.
std::string vtypeOf(const db::Cursor& c, int row)
{
    std::string t = c.at(row, "vtype").toText();
    return t.empty() ? "N" : t.substr(0, 1);
}

// "C" gives cvalue, "D" gives dvalue and the rest fall to nvalue. reload() and save() both choose
// the column here, so a value is written back where it was read.
const char* fieldFor(const std::string& vtype)
{
    return vtype == "C" ? "cvalue" : vtype == "D" ? "dvalue" : "nvalue";
}

}  // namespace

CompanyConfigScreen::CompanyConfigScreen(Session& s, QWidget* parent)
    : OurForm(s, parent), m_s(s)
{
    setWindowTitle("CompanyConfiguration");
    auto* layout = new QVBoxLayout(this);
    m_list = new QTableView(this);
    m_list->setModel(&m_model);
    // The selection model exists only once setModel() has run, and a later setModel() would bring
    // a new one without this connection.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { showRow(now.row()); });
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widgets::fitColumns(m_list);
    layout->addWidget(m_list, 1);
    auto* edit = new QHBoxLayout;
    m_value = new QLineEdit(this);
    m_value->setObjectName("value");
    edit->addWidget(widgets::label("\\<Value", m_value, this));
    edit->addWidget(m_value, 1);
    m_save = new QPushButton("&Save", this);
    edit->addWidget(m_save);
    layout->addLayout(edit);
    connect(m_save, &QPushButton::clicked, this, &CompanyConfigScreen::save);

    if (!m_s.isManager()) {
        m_value->setEnabled(false);
        m_save->setEnabled(false);
        layout->addWidget(new QLabel("Only the manager may change the settings.", this));
    }
    // Comes last because it fills the value box through showRow(), which needs m_value to exist.
    reload(0);
    resize(900, 600);
}

bool CompanyConfigScreen::eventFilter(QObject* watched, QEvent* e)
{
    // Enter in the value box saves it
    if (watched == m_value && e->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            save();
            return true;
        }
    }
    return OurForm::eventFilter(watched, e);
}

void CompanyConfigScreen::reload(int keepRow)
{
    m_model.setCursor(schema::typed(
        m_s.year().query("SELECT * FROM depoctrl ORDER BY id"), depoctrl()));
    // The model hands out its cursor as const, so the extra column is built on a separate cursor
    // and then set back.
    db::Cursor shown = m_model.cursor();
    int valueCol = shown.addColumn("value");
    for (int r = 0; r < shown.rowCount(); ++r)
        shown.set(r, valueCol, shown.at(r, fieldFor(vtypeOf(shown, r))));
    m_model.setCursor(std::move(shown));
    // the long text of the setting last, where the room is
    m_model.setColumns({"id", "vtype", "value", "variable", "descr"},
                       {"Ref slno", "Type", "Value", "Variable", "Setting"});
    if (m_model.rowCount() > 0) {
        // Keeps the place after a save: row 7 asked for when 5 rows are left gives row 4. The
        // check for rows above is needed, since clamp must not get an upper bound of -1.
        int row = std::clamp(keepRow, 0, m_model.rowCount() - 1);
        m_list->setCurrentIndex(m_model.index(row, 0));
        showRow(row);
    }
}

int CompanyConfigScreen::currentRow() const
{
    auto idx = m_list->currentIndex();
    return idx.isValid() ? idx.row() : -1;
}

void CompanyConfigScreen::selectSetting(int64_t id)
{
    for (int r = 0; r < m_model.rowCount(); ++r)
        if (m_model.cursor().at(r, "id").toInt() == id) {
            m_list->setCurrentIndex(m_model.index(r, 0));
            // Called directly as well, because no row change is signalled when the row is already
            // the current one.
            showRow(r);
        }
}

void CompanyConfigScreen::showRow(int row)
{
    if (row >= 0 && row < m_model.rowCount())
        m_value->setText(display(m_model.cursor().at(row, "value")));
}

void CompanyConfigScreen::save()
{
    int row = currentRow();
    // The manager is checked again here, as save() is a public slot and does not depend on the
    // button being enabled.
    if (row < 0 || !m_s.isManager())
        return;
    const auto& c = m_model.cursor();
    std::string vtype = vtypeOf(c, row);
    std::string typed = m_value->text().toStdString();
    Value v(typed);
    if (vtype == "N") {
        // An empty box is saved as 0. Text that does not parse returns before reload(), so what
        // was typed stays in the box to be corrected.
        auto d = Decimal::parse(typed.empty() ? "0" : typed);
        if (!d) {
            m_s.msgbox("Please type a number.", mb::IconExclamation);
            return;
        }
        v = *d;
    } else if (vtype == "D") {
        auto d = Date::fromDmy(typed, m_s.today());
        if (!d) {
            m_s.msgbox("Please type the date as day/month/year.", mb::IconExclamation);
            return;
        }
        v = *d;
    }
    // The row as read (without the screen's own value column) and the row as changed.
    schema::Row before;
    // Goes by the table's own fields, which leaves out the computed "value" column that depoctrl
    // does not have.
    for (const auto& f : depoctrl().fields)
        before.set(f.name, c.at(row, f.name));
    schema::Row after = before;
    after.set(fieldFor(vtype), v);
    try {
        schema::updateRow(m_s.year(), depoctrl(), before, after);
    } catch (const std::exception& e) {
        m_s.msgbox(e.what(), mb::IconExclamation);
    }
    // Runs after a failed update too, so the screen shows what the table holds. The reference c
    // belongs to the cursor replaced here and must not be used afterwards.
    reload(row);
}

}  // namespace vemora::ui
