/*
 * Registers the item reference screens and their menu entries, joined by the screen's key.
 */
#include "reference/ReferenceScreens.h"

#include "reference/Imaster.h"
#include "reference/Skterm.h"
#include "reference/Vatmast.h"

namespace vemora::items::reference {

// The factories ignore the arguments, as each screen opens at its first record by itself. A key in
// a menu entry must be spelled as in its add call.
void registerReferenceScreens(ui::ScreenRegistry& r)
{
    using Args = std::vector<Value>;
    r.add("imaster", [](Session& s, QWidget* p, const Args&) -> QWidget* {
        return new Imaster(s, p);
    });
    r.add("vatmast", [](Session& s, QWidget* p, const Args&) -> QWidget* {
        return new Vatmast(s, p);
    });
    r.add("skterm", [](Session& s, QWidget* p, const Args&) -> QWidget* {
        return new Skterm(s, p);
    });
    r.addMenuEntry({"&items", "Item &Master", "imaster"});
    r.addMenuEntry({"&items", "Ta&x Rates", "vatmast"});
    r.addMenuEntry({"&items", "Bill T&ypes and Terms", "skterm"});
}

}  // namespace vemora::items::reference
