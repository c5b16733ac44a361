// The main window: caption from the current company, the menus of the registered screens,
// and the working screens inside it.
#pragma once

#include "session/Session.h"
#include "ui/ScreenRegistry.h"

#include <QMainWindow>
#include <QMdiArea>

namespace vemora::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& s, const ScreenRegistry& screens, QWidget* parent = nullptr);

    // Opens a registered screen: dialogs modally, other screens inside the window.
    // Returns false when the name is not registered.
    bool openScreen(const std::string& name, const std::vector<Value>& args = {});
    QMdiArea* workspace() const { return m_area; }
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
    QMdiArea* m_area;
};

}  // namespace vemora::ui
