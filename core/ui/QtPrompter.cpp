#include "ui/QtPrompter.h"

#include "ui/CursorModel.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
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
    QMessageBox box(iconOf(type), QString::fromStdString(title), QString::fromStdString(text),
                    buttonsOf(type), ownerOf(m_parent));
    auto buttons = box.standardButtons();
    QList<QMessageBox::StandardButton> order;
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort,
                   QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Cancel})
        if (buttons & b)
            order.push_back(b);
    int defaultIndex = (type & mb::Default3) ? 2 : (type & mb::Default2) ? 1 : 0;
    if (defaultIndex < order.size())
        box.setDefaultButton(order[defaultIndex]);
    return resultOf(box.exec());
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

}  // namespace vemora::ui
