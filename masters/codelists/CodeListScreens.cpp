/*
 * Registers the code list screens under the names by which menus and other screens open them. Each
 * factory unpacks its positional arguments with arg and returns a new screen, or nullptr when a
 * needed code is 0.
 */
#include "codelists/CodeListScreens.h"

#include "codelists/Cnar.h"
#include "codelists/NewAlmst.h"
#include "codelists/NewItem.h"
#include "codelists/NonAcFind.h"
#include "ui/KannadaComponent.h"

namespace vemora::codelists {

namespace {

using Args = std::vector<Value>;

// A missing argument reads as an empty Value, so callers may pass fewer than a screen takes.
Value arg(const Args& a, size_t i)
{
    return i < a.size() ? a[i] : Value();
}

}  // namespace

void registerCodeListScreens(ui::ScreenRegistry& r, controls::Transliterate t)
{
    // The fallback must be in place before the factories below copy t; they run after this
    // function has returned.
    if (!t)
        t = [](const std::string& roman) {
            return ui::KannadaComponent::instance().getbashe(roman);
        };
    r.add("cnar", [t](Session& s, QWidget* p, const Args& a) -> QWidget* {
        int64_t list = arg(a, 0).toInt();
        bool lol = arg(a, 1).toBool();
        return list == 0 && !lol ? nullptr : new Cnar(s, list, lol, t, p);
    });
    r.add("mastercreations", [t](Session& s, QWidget* p, const Args&) -> QWidget* {
        return new Cnar(s, 0, true, t, p);
    });
    r.add("newitem", [t](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new NewItem(s, arg(a, 0).toInt(), t, p);
    });
    r.add("nonacfind", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new NonAcFind(s, arg(a, 0).toInt(), p);
    });
    r.add("newalmst", [t](Session& s, QWidget* p, const Args& a) -> QWidget* {
        int64_t list = arg(a, 0).toInt(), code = arg(a, 1).toInt();
        // Needs both codes: list 5 with code 0 opens nothing.
        return list == 0 || code == 0 ? nullptr : new NewAlmst(s, list, code, t, p);
    });
    // The last text must match a name registered above.
    r.addMenuEntry({"&masters", "Master &Creations", "mastercreations"});
    r.addMenuEntry({"&masters", "&Non accounting Heads", "newitem"});
}

}  // namespace vemora::codelists
