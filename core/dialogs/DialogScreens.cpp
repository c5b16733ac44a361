/*
 * Lets other screens open the report dialogs by name with a plain list of values, where a position
 * left out counts as an empty value.
 */
#include "dialogs/DialogScreens.h"

#include "dialogs/DayRep.h"
#include "dialogs/DtFromTo.h"
#include "dialogs/PDialog.h"

namespace vemora::dialogs {

namespace {

Value arg(const std::vector<Value>& args, size_t i)
{
    return i < args.size() ? args[i] : Value();
}

}  // namespace

void registerDialogScreens(ui::ScreenRegistry& r)
{
    r.add("dtfromto", [](Session& s, QWidget* p, const std::vector<Value>& a) -> QWidget* {
        // No calling form can be passed this way, so the confirmed dates come back only through
        // the globals `mfdt` and `mtdt`.
        return new DtFromTo(s, arg(a, 0), nullptr, arg(a, 2).toText(), p);
    });
    r.add("pdialog", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new PDialog(s, p);
    });
    // The launcher opens its programs through this same registry, held by reference, so the
    // registry must outlive every launcher.
    r.add("dayrep", [&r](Session& s, QWidget* p, const std::vector<Value>& a) -> QWidget* {
        return new DayRep(s, r, arg(a, 0), arg(a, 1), p);
    });
}

}  // namespace vemora::dialogs
