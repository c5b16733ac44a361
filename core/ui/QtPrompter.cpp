#include "ui/QtPrompter.h"

#include "ui/CursorModel.h"
#include "widgets/Columns.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace vemora::ui {

namespace {

QMessageBox::StandardButtons buttonsOf(int type)
{
    switch (type & 0x0f) {
    case mb::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case mb::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case mb::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case mb::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case mb::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(int type)
{
    switch (type & 0xf0) {
    case mb::IconStop: return QMessageBox::Critical;
    case mb::IconQuestion: return QMessageBox::Question;
    case mb::IconExclamation: return QMessageBox::Warning;
    case mb::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int resultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return mb::ResultOk;
    case QMessageBox::Cancel: return mb::ResultCancel;
    case QMessageBox::Abort: return mb::ResultAbort;
    case QMessageBox::Retry: return mb::ResultRetry;
    case QMessageBox::Ignore: return mb::ResultIgnore;
    case QMessageBox::Yes: return mb::ResultYes;
    case QMessageBox::No: return mb::ResultNo;
    default: return mb::ResultCancel;
    }
}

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
    QMessageBox box(iconOf(type), QString::fromStdString(title), QString::fromStdString(text),
                    buttonsOf(type), owner);
    auto buttons = box.standardButtons();
    QList<QMessageBox::StandardButton> order;
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort,
                   QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Cancel})
        if (buttons & b)
            order.push_back(b);
    int defaultIndex = (type & mb::Default3) ? 2 : (type & mb::Default2) ? 1 : 0;
    if (defaultIndex < order.size())
        box.setDefaultButton(order[defaultIndex]);
    int result = resultOf(box.exec());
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

}  // namespace vemora::ui
