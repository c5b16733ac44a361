// The main window: caption from the current company and the menus of the registered screens.
// Every screen opens as a window of its own above it, fitted to the desktop as the main
// window is.
#pragma once

#include "session/Session.h"
#include "ui/ScreenRegistry.h"

#include <QLabel>
#include <QMainWindow>

namespace vemora::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& s, const ScreenRegistry& screens, QWidget* parent = nullptr);

    // Opens a registered screen: modal dialogs wait, the others stay open beside the clerk's
    // other screens. Returns false when the name is not registered.
    bool openScreen(const std::string& name, const std::vector<Value>& args = {});
    void refreshCaption();
    // Asks each open screen that holds an unsaved edit whether to save it, then closes them
    // all; false (nothing closed) when the clerk keeps one open.
    bool closeScreens();

protected:
    // Quitting asks the open editing screens first.
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void chooseCompany();

    Session& m_s;
    const ScreenRegistry& m_screens;
    QLabel* m_user;
};

}  // namespace vemora::ui
