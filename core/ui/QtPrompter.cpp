#include "ui/QtPrompter.h"

#include "ui/CursorModel.h"
#include "ui/MessageBox.h"
#include "widgets/Columns.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTableView>
#include <QToolTip>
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
        widgets::fitColumns(m_view);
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

// The window the clerk works in: the modal dialog on top, else the active window.
QWidget* ownerWindow(QWidget* fallback)
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    if (QWidget* f = QApplication::focusWidget())
        return f->window();
    return fallback;
}

// The keyboard back to the field that had it before the box (the screen may then move it
// to the field its rule names).
void giveFocusBack(const QPointer<QWidget>& had, const QPointer<QWidget>& owner)
{
    if (had && had->isVisible()) {
        had->window()->activateWindow();
        had->setFocus(Qt::OtherFocusReason);
    } else if (owner && owner->isVisible()) {
        owner->activateWindow();
    }
}

}  // namespace

int QtPrompter::message(const std::string& text, int type, const std::string& title)
{
    QPointer<QWidget> had = QApplication::focusWidget();
    QPointer<QWidget> owner = ownerWindow(m_parent);
    int result = showMessageBox(owner, text, type, title);
    giveFocusBack(had, owner);
    return result;
}

void QtPrompter::note(const std::string& text)
{
    // In the main window's status bar, and beside the foot of the screen the clerk works in.
    QString shown = QString::fromStdString(text);
    QMainWindow* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w))
            main = m;
    if (main)
        main->statusBar()->showMessage(shown, 3000);
    QWidget* owner = ownerWindow(nullptr);
    if (owner && owner != main && owner->isVisible())
        QToolTip::showText(owner->mapToGlobal(QPoint(12, owner->height() - 40)), shown, owner,
                           {}, 4000);
    QApplication::processEvents();
}

int QtPrompter::chooseRow(const std::string& title, const db::Cursor& rows, int start)
{
    QPointer<QWidget> had = QApplication::focusWidget();
    QPointer<QWidget> owner = ownerWindow(m_parent);
    RowChooser chooser(QString::fromStdString(title), rows, start, owner);
    chooser.exec();
    giveFocusBack(had, owner);
    return chooser.row();
}

Value QtPrompter::input(const Value& initial, const std::string& caption,
                        const std::string& remark)
{
    return m_input ? m_input(initial, caption, remark) : Prompter::input(initial, caption, remark);
}

}  // namespace vemora::ui
