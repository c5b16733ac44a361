// The fixed list of screens of the program, by name. Menus and drill-downs open screens
// only through it: a name it does not know opens nothing. Detail dialogs, which edit a
// master screen's buffered rows in that screen's workspace, are listed by name beside them.
#pragma once

#include "forms/Workspace.h"
#include "session/Session.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace vemora::ui {

using ScreenFactory =
    std::function<QWidget*(Session& s, QWidget* parent, const std::vector<Value>& args)>;

// A modal detail dialog over the caller's workspace; it saves nothing itself.
using DetailDialog =
    std::function<void(forms::Workspace& ws, QWidget* parent, const std::vector<Value>& args)>;

struct MenuEntry {
    QString menu;     // "file", "utility", "masters" ...
    QString caption;  // as the menu shows it; "&" marks the access key
    std::string screen;
    std::vector<Value> args = {};  // the screen's arguments
};

class ScreenRegistry {
public:
    void add(const std::string& name, ScreenFactory factory);
    // A second name of a registered screen ("ITEMSALES" for "ITEMSALESk").
    void alias(const std::string& name, const std::string& existing);
    bool has(const std::string& name) const;
    // Every registered name (lower case), in order.
    std::vector<std::string> names() const;
    // The screen made by its factory, or nullptr when the name is not registered.
    QWidget* open(const std::string& name, Session& s, QWidget* parent,
                  const std::vector<Value>& args = {}) const;
    // A button that opens the screen `name`: left as it is when the screen is registered,
    // else disabled with the tooltip "<what> is not there yet." True when it is registered.
    bool offer(QAbstractButton* button, const std::string& name, const QString& what) const;
    // The tooltip of a button whose screen or dialog is not there yet.
    static QString notThereYet(const QString& what) { return what + " is not there yet."; }

    void addDetail(const std::string& name, DetailDialog dialog);
    bool hasDetail(const std::string& name) const;
    // Runs the dialog; false when the name is not registered.
    bool openDetail(const std::string& name, forms::Workspace& ws, QWidget* parent,
                    const std::vector<Value>& args = {}) const;

    void addMenuEntry(MenuEntry e) { m_menu.push_back(std::move(e)); }
    const std::vector<MenuEntry>& menuEntries() const { return m_menu; }

private:
    std::map<std::string, ScreenFactory> m_factories;  // lower-case names
    std::map<std::string, DetailDialog> m_details;      // lower-case names
    std::vector<MenuEntry> m_menu;
};

// The core's own screens: "selectco", "users", "companyconfiguration", "headmast",
// "checkdata".
void registerCoreScreens(ScreenRegistry& r);

}  // namespace vemora::ui
