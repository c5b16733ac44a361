/*
 * Registers factories that unpack positional arguments into the finder dialogs, and lends the same
 * registry to the picker's New button.
 */
#include "finders/FinderScreens.h"

#include "finders/MastFind.h"
#include "finders/SubList.h"

namespace vemora::finders {

namespace {

Value arg(const std::vector<Value>& args, size_t i)
{
    return i < args.size() ? args[i] : Value();
}

}  // namespace

void registerFinderScreens(ui::ScreenRegistry& r)
{
    // Only the address is stored, so the registry must outlive every later picker.
    setFinderScreens(&r);
    r.add("mastfind", [](Session& s, QWidget* p, const std::vector<Value>& a) -> QWidget* {
        return new MastFind(s, arg(a, 0).toInt(), arg(a, 1).toInt(), p);
    });
    r.add("sublist", [](Session& s, QWidget* p, const std::vector<Value>& a) -> QWidget* {
        return new SubList(s, arg(a, 0).toInt(), arg(a, 1).toText(), arg(a, 2).toBool(), p);
    });
}

}  // namespace vemora::finders
