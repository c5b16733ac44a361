/*
 * Registers a factory that builds a Paydmd under the key "paydmd", and a menu entry naming the
 * same key.
 */
#include "paydemand/PayDemandScreens.h"

#include "paydemand/Paydmd.h"

namespace vemora::paydemand {

void registerPayDemandScreen(ui::ScreenRegistry& r)
{
    r.add("paydmd", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new Paydmd(s, p);
    });
    r.addMenuEntry({"&vouchers", "Salary &Deduction Demands", "paydmd"});
}

}  // namespace vemora::paydemand
