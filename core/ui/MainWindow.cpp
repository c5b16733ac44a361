#include "ui/MainWindow.h"

#include "settings/Settings.h"
#include "ui/SelectCompanyDialog.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace vemora::ui {

MainWindow::MainWindow(Session& s, const ScreenRegistry& screens, QWidget* parent)
    : QMainWindow(parent), m_s(s), m_screens(screens)
{
    m_area = new QMdiArea(this);
    setCentralWidget(m_area);
    statusBar();
    buildMenus();
    refreshCaption();
    resize(1200, 800);
}

void MainWindow::refreshCaption()
{
    setWindowTitle(QString::fromStdString(m_s.caption()));
    statusBar()->showMessage(QString::fromStdString("User: " + m_s.userName()));
}

void MainWindow::buildMenus()
{
    std::map<QString, QMenu*> menus;
    auto menuOf = [&](const QString& name) {
        auto it = menus.find(name);
        if (it != menus.end())
            return it->second;
        return menus[name] = menuBar()->addMenu(name);
    };
    for (const auto& e : m_screens.menuEntries()) {
        auto* action = menuOf(e.menu)->addAction(e.caption);
        std::string screen = e.screen;
        std::vector<Value> args = e.args;
        if (screen == "selectco")
            connect(action, &QAction::triggered, this, &MainWindow::chooseCompany);
        else
            connect(action, &QAction::triggered, this,
                    [this, screen, args] { openScreen(screen, args); });
    }
    menuOf("&file")->addSeparator();
    menuOf("&file")->addAction("E&xit", this, &QWidget::close);
}

bool MainWindow::openScreen(const std::string& name, const std::vector<Value>& args)
{
    QWidget* w = m_screens.open(name, m_s, this, args);
    if (!w)
        return false;
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        if (dialog->isModal()) {
            dialog->exec();
            dialog->deleteLater();
        } else {  // a working screen of its own
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
        }
        return true;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_area->addSubWindow(w)->show();
    return true;
}

void MainWindow::chooseCompany()
{
    // A second choice starts from the application's own folders.
    auto path = m_s.searchPath();
    m_s.resetSearchPath();
    SelectCompanyDialog dialog(m_s, this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenCode() == 0) {
        m_s.searchPath() = path;
        return;
    }
    m_area->closeAllSubWindows();
    publishSettings(m_s);
    refreshCaption();
}

}  // namespace vemora::ui
