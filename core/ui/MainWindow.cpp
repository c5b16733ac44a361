/*
 * Turns the registry's menu entries into menus and opens the chosen screens, either as modal
 * dialogs that are waited for or as windows that delete themselves when closed. Quitting and
 * changing the company both go through closeScreens, which must succeed before either goes on. The
 * Session is shared with the screens, so the caption and user label are read again from it after a
 * company change.
 */
#include "ui/MainWindow.h"

#include "settings/Settings.h"
#include "ui/SelectCompanyDialog.h"
#include "widgets/AccessKeys.h"
#include "widgets/Desktop.h"
#include "widgets/OurForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>

namespace vemora::ui {

MainWindow::MainWindow(Session& s, const ScreenRegistry& screens, QWidget* parent)
    : QMainWindow(parent), m_s(s), m_screens(screens)
{
    setCentralWidget(new QWidget(this));
    // the user stays in the status bar; passing notes take its other end for a moment
    m_user = new QLabel(this);
    m_user->setObjectName("user");
    statusBar()->addPermanentWidget(m_user);
    buildMenus();
    refreshCaption();
    resize(1200, 800);
    widgets::fitToDesktop(this);
}

void MainWindow::refreshCaption()
{
    setWindowTitle(QString::fromStdString(m_s.caption()));
    m_user->setText(QString::fromStdString("User: " + m_s.userName()));
}

void MainWindow::buildMenus()
{
    // The map only finds a menu already made; the order in the menu bar is that of each menu's
    // first entry in the registry. Names are compared exactly, "&" included.
    std::map<QString, QMenu*> menus;
    auto menuOf = [&](const QString& name) {
        auto it = menus.find(name);
        if (it != menus.end())
            return it->second;
        return menus[name] = menuBar()->addMenu(name);
    };
    for (const auto& e : m_screens.menuEntries()) {
        auto* action = menuOf(e.menu)->addAction(e.caption);
        // The name and arguments are copied because the lambda runs on a later click, when the
        // loop's variables are gone.
        std::string screen = e.screen;
        std::vector<Value> args = e.args;
        if (screen == "selectco")
            connect(action, &QAction::triggered, this, &MainWindow::chooseCompany);
        else
            connect(action, &QAction::triggered, this,
                    [this, screen, args] { openScreen(screen, args); });
    }
    menuOf("&file")->addSeparator();
    // close() leads to closeEvent, so Exit asks the open screens just as the window's own close
    // button does.
    menuOf("&file")->addAction("E&xit", this, &QWidget::close);
    // an entry registered later gives up a key an earlier one holds
    widgets::settleAccessKeys(menuBar()->actions());
    for (QAction* m : menuBar()->actions())
        if (m->menu())
            widgets::settleAccessKeys(m->menu()->actions());
}

bool MainWindow::openScreen(const std::string& name, const std::vector<Value>& args)
{
    QWidget* w = m_screens.open(name, m_s, this, args);
    if (!w)
        return false;
    // A modal dialog is finished when exec() returns, so it is deleted here. The result is true
    // however the dialog ended: it says that the screen was opened, not accepted. A QDialog that
    // is not modal goes on below as an ordinary window.
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isModal()) {
        dialog->exec();
        dialog->deleteLater();
        return true;
    }
    // a working screen of its own, above the main window
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!qobject_cast<widgets::OurForm*>(w))  // the base screen fits itself
        widgets::fitToDesktop(w);
    w->show();
    return true;
}

bool MainWindow::closeScreens()
{
    // Guarded pointers, because a question or a close can delete another window of the list; such
    // an entry turns null and is skipped.
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !qobject_cast<QMenu*>(w))
            open.emplace_back(w);
    // All forms are asked before any window is closed. If the third of three refuses, the first
    // two are still open.
    for (const auto& w : open) {
        auto* form = qobject_cast<widgets::OurForm*>(w.data());
        if (!form)
            continue;
        form->raise();
        form->activateWindow();
        if (!form->mayClose())
            return false;
    }
    for (const auto& w : open)
        if (w)
            w->close();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (!closeScreens()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void MainWindow::chooseCompany()
{
    // The open screens work on the current company: they close (asking) before another opens.
    if (!closeScreens())
        return;
    // A second choice starts from the application's own folders.
    auto path = m_s.searchPath();
    // The old path was copied first, so that a cancelled choice can put it back.
    m_s.resetSearchPath();
    SelectCompanyDialog dialog(m_s, this);
    // Code 0 counts as no choice, even from an accepted dialog.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenCode() == 0) {
        m_s.searchPath() = path;
        return;
    }
    publishSettings(m_s);
    refreshCaption();
}

}  // namespace vemora::ui
