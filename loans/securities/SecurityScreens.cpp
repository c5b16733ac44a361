/*
 * Registers a factory that reads the deposit's code from the first argument; a missing code or 0
 * yields no window.
 */
#include "securities/SecurityScreens.h"

#include "securities/Liens.h"

namespace vemora::securities {

void registerSecurityScreens(ui::ScreenRegistry& r)
{
    r.add("leanedlist", [](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        int64_t deposit = args.empty() ? 0 : args[0].toInt();
        if (deposit == 0)
            return nullptr;
        return new LeanedList(s, deposit, p);
    });
}

}  // namespace vemora::securities
