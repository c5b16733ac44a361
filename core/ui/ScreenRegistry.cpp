/*
 * Keeps screen factories and detail dialogs in two maps keyed by lower-case name, and fills in the
 * core's own screens and menu entries. Each lookup lowers its name the same way, so callers may
 * use any case. The registry holds factories, not widgets: each open() runs the factory again, and
 * what becomes of the widget is up to the caller.
 */
#include "ui/ScreenRegistry.h"

#include "ui/CompanyConfigScreen.h"
#include "ui/DataCheckDialog.h"
#include "ui/HeadScreen.h"
#include "ui/SelectCompanyDialog.h"
#include "ui/UsersScreen.h"

namespace vemora::ui {

// Adding a name again, in whatever case, replaces the earlier factory.
void ScreenRegistry::add(const std::string& name, ScreenFactory factory)
{
    m_factories[db::lower(name)] = std::move(factory);
}

// The factory is copied, so `existing` must be registered first: an unknown name adds nothing and
// gives no error, and replacing the original later does not change the alias.
void ScreenRegistry::alias(const std::string& name, const std::string& existing)
{
    auto it = m_factories.find(db::lower(existing));
    if (it != m_factories.end())
        m_factories[db::lower(name)] = it->second;
}

bool ScreenRegistry::has(const std::string& name) const
{
    return m_factories.count(db::lower(name)) > 0;
}

std::vector<std::string> ScreenRegistry::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, factory] : m_factories)
        out.push_back(name);
    return out;
}

QWidget* ScreenRegistry::open(const std::string& name, Session& s, QWidget* parent,
                              const std::vector<Value>& args) const
{
    auto it = m_factories.find(db::lower(name));
    // nullptr can also come from a factory that made no widget, so callers test the result even
    // after has().
    return it == m_factories.end() ? nullptr : it->second(s, parent, args);
}

bool ScreenRegistry::offer(QAbstractButton* button, const std::string& name,
                           const QString& what) const
{
    if (has(name))
        return true;
    button->setEnabled(false);
    button->setToolTip(notThereYet(what));
    return false;
}

void ScreenRegistry::addDetail(const std::string& name, DetailDialog dialog)
{
    m_details[db::lower(name)] = std::move(dialog);
}

bool ScreenRegistry::hasDetail(const std::string& name) const
{
    return m_details.count(db::lower(name)) > 0;
}

// True means that the dialog was run; how the user left it is not reported.
bool ScreenRegistry::openDetail(const std::string& name, forms::Workspace& ws, QWidget* parent,
                                const std::vector<Value>& args) const
{
    auto it = m_details.find(db::lower(name));
    if (it == m_details.end())
        return false;
    it->second(ws, parent, args);
    return true;
}

void registerCoreScreens(ScreenRegistry& r)
{
    r.add("selectco", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new SelectCompanyDialog(s, p);
    });
    r.add("users", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new UsersScreen(s, p);
    });
    r.add("companyconfiguration",
          [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
              return new CompanyConfigScreen(s, p);
          });
    r.add("headmast", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new HeadScreen(s, p);
    });
    r.add("checkdata", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new DataCheckDialog(s, p);
    });
    // The order here is the order in the menus. The menu name must be spelled alike in each entry,
    // since MainWindow groups by the exact text: "file" beside "&file" would make a second menu.
    r.addMenuEntry({"&file", "Company &Setting", "selectco"});
    r.addMenuEntry({"&file", "&Users", "users"});
    r.addMenuEntry({"&masters", "&Groups and Heads", "headmast"});
    r.addMenuEntry({"&utility", "&CompanyConfiguration", "companyconfiguration"});
    r.addMenuEntry({"&utility", "Check the &Data", "checkdata"});
}

}  // namespace vemora::ui
