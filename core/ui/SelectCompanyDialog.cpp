/*
 * Shows the companies in a list with the current row's fields in boxes below, and starts the
 * session on the one chosen. Moving in the list fills the boxes through showRow; leaving an edited
 * box writes its field through storeBox, which then reloads the list. A box's modified flag tells
 * typed text from filled-in text. choose() stores pending typing, runs COINISET and accepts only
 * if that did not throw.
 */
#include "ui/SelectCompanyDialog.h"

#include "startup/Companies.h"
#include "startup/Startup.h"
#include "widgets/Columns.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora::ui {

namespace {

// These two fields are turned into a Date before they are stored; the other boxes are stored as
// text.
bool isDateField(const QString& f)
{
    return f == "yearstart" || f == "yearend";
}

}  // namespace

SelectCompanyDialog::SelectCompanyDialog(Session& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setWindowTitle("COMPANY SELECTION");
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    m_list = new QTableView(this);
    m_list->setModel(&m_model);
    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection to the old one would not fire.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { showRow(now.row()); });
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_list, 1);

    auto* panel = new QFormLayout;
    // The field name serves as object name, key in m_boxes and column name in the cursor, so it
    // must match a field of the company list.
    auto addBox = [&](const QString& field) {
        auto* e = new QLineEdit(this);
        e->setObjectName(field);
        m_boxes.insert(field, e);
        connect(e, &QLineEdit::editingFinished, this, [this, field] { storeBox(field); });
        return e;
    };
    auto pair = [&](const QString& caption, const QString& a, const QString& b) {
        auto* row = new QHBoxLayout;
        row->addWidget(addBox(a));
        row->addWidget(addBox(b));
        panel->addRow(caption, row);
    };
    panel->addRow("Name", addBox("cmpname"));
    panel->addRow("Short Address", addBox("shortadd"));
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address. Only the first of the four lines gets the caption.
    for (const char* f : {"add1", "add2", "add3", "add4"})
        panel->addRow(f == std::string("add1") ? "Address" : "", addBox(f));
    pair("Phone", "phone", "phone1");
    pair("Fax    &    Email", "fax", "email");
    pair("Financial Year", "yearstart", "yearend");
    panel->addRow("Co Path", addBox("copath"));
    panel->addRow("Data Path", addBox("yrpath"));
    pair("KST   &    CST", "kstno", "cstno");
    panel->addRow("Judicial. at.", addBox("jurd"));
    layout->addLayout(panel);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("&OK", this);
    auto* cancel = new QPushButton("&Cancel", this);
    ok->setObjectName("ok");
    cancel->setObjectName("cancel");
    // Without this a button could take Enter as its click; keyPressEvent gives Enter its own
    // meaning.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &SelectCompanyDialog::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the boxes are made, since it fills them through showRow.
    reload(0);
    widgets::fitColumns(m_list);
    resize(760, 620);
    m_list->setFocus();
}

// Without a current index the first row stands in; -1 means that the list is empty.
int SelectCompanyDialog::currentRow() const
{
    auto idx = m_list->currentIndex();
    return idx.isValid() ? idx.row() : (m_model.rowCount() > 0 ? 0 : -1);
}

void SelectCompanyDialog::reload(int keepRow)
{
    m_model.setCursor(companies::list(m_s));
    m_model.setColumns({"cmpname", "yearstart", "yearend"},
                       {"Company Name", " Year Start", " Year End"});
    if (m_model.rowCount() > 0) {
        // Keeps the row within the new list: row 4 of a list now 3 long becomes row 2. The test
        // above also keeps clamp from getting an upper limit of -1.
        int row = std::clamp(keepRow, 0, m_model.rowCount() - 1);
        m_list->setCurrentIndex(m_model.index(row, 0));  // only the name column takes the cursor
        // Called directly as well, because the view signals only a change of row, and a reload may
        // end on the same one.
        showRow(row);
    }
}

void SelectCompanyDialog::showRow(int row)
{
    // The row is -1 when the view loses its current index; the boxes then keep their text.
    if (row < 0 || row >= m_model.rowCount())
        return;
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it) {
        const Value& v = m_model.cursor().at(row, it.key().toStdString());
        it.value()->setText(display(v));
        it.value()->setModified(false);
    }
}

void SelectCompanyDialog::storeBox(const QString& field)
{
    QLineEdit* e = m_boxes.value(field);
    int row = currentRow();
    // editingFinished also comes when a box is left untouched; the flag keeps that from writing
    // anything.
    if (!e->isModified() || row < 0)
        return;
    // Cleared before any message box opens: the box takes the focus, which can send
    // editingFinished again and would store the field twice.
    e->setModified(false);
    Value v(e->text().toStdString());
    if (isDateField(field)) {
        auto d = Date::fromDmy(e->text().toStdString(), m_s.today());
        if (!d) {
            m_s.msgbox("Please type the date as day/month/year.", mb::IconExclamation);
            // Puts the stored date back in place of the text that could not be read.
            showRow(row);
            return;
        }
        v = *d;
    }
    try {
        companies::storeField(m_s, m_model.cursor(), row, field.toStdString(), v);
    } catch (const std::exception& ex) {
        m_s.msgbox(ex.what(), mb::IconExclamation);
    }
    // Runs after a failed store too, so the boxes show what the list holds and not what was typed.
    reload(row);
}

void SelectCompanyDialog::choose()
{
    int row = currentRow();
    if (row < 0)
        return;
    // A box still being typed in is stored first, as leaving it would.
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        if (it.value()->isModified())
            storeBox(it.key());
    // The code is read from the cursor, as the view shows only the name and the two year columns.
    int64_t code = m_model.cursor().at(row, "cmpcode").toInt();
    try {
        COINISET(m_s, std::to_string(code));
    } catch (const std::exception& e) {  // a missing year, a busy or damaged file ...
        m_s.msgbox(e.what(), mb::IconStop);
        return;  // this company cannot start; another may be chosen
    }
    // Set only once COINISET has returned, so a company that failed to start is not reported as
    // chosen.
    m_chosen = code;
    accept();
}

void SelectCompanyDialog::keyPressEvent(QKeyEvent* e)
{
    // QDialog itself would reject on Esc, so the key is caught before the base class sees it.
    if (e->key() == Qt::Key_Escape) {  // Esc presses "OK"
        choose();
        return;
    }
    // Enter chooses only from the list; in a box it moves the focus, and leaving the box stores an
    // edit.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (m_list->hasFocus())
            choose();
        else
            focusNextChild();  // Enter moves on through the panel
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace vemora::ui
