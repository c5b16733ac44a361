#include "ui/QtPrompter.h"

#include "ui/CursorModel.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace vemora::ui {

namespace {

// A read-only list left with Esc or Enter; the row under the cursor is the answer.
class RowChooser : public QDialog {
public:
    RowChooser(const QString& title, const db::Cursor& rows, int start, QWidget* parent)
        : QDialog(parent), m_model(rows)
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        m_view = new QTableView(this);
        m_view->setModel(&m_model);
        m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_view->setSelectionMode(QAbstractItemView::SingleSelection);
        m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_view->horizontalHeader()->setStretchLastSection(true);
        layout->addWidget(m_view);
        if (rows.rowCount() > 0)
            m_view->selectRow(std::max(0, start));
        resize(800, 400);
    }
    int row() const
    {
        auto idx = m_view->currentIndex();
        return idx.isValid() ? idx.row() : -1;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            accept();
        else
            QDialog::keyPressEvent(e);
    }
    void reject() override { accept(); }

private:
    CursorModel m_model;
    QTableView* m_view;
};

// The window the clerk works in, so that it has the keyboard again when the box closes.
QWidget* ownerOf(QWidget* fallback)
{
    QWidget* active = QApplication::activeWindow();
    return active ? active : fallback;
}

}  // namespace

int QtPrompter::message(const std::string& text, int type, const std::string& title)
{
    return showMessageBox(ownerOf(m_parent), text, type, title);
}

void QtPrompter::note(const std::string& text)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w)) {
            main->statusBar()->showMessage(QString::fromStdString(text), 3000);
            QApplication::processEvents();
            return;
        }
}

int QtPrompter::chooseRow(const std::string& title, const db::Cursor& rows, int start)
{
    RowChooser chooser(QString::fromStdString(title), rows, start, ownerOf(m_parent));
    chooser.exec();
    return chooser.row();
}

Value QtPrompter::input(const Value& initial, const std::string& caption,
                        const std::string& remark)
{
    return m_input ? m_input(initial, caption, remark) : Prompter::input(initial, caption, remark);
}

}  // namespace vemora::ui
