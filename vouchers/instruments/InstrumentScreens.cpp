/*
 * Registers the factory that builds Ccmast for a session and parent, and the vouchers menu entry
 * that names its key.
 */
#include "instruments/InstrumentScreens.h"

#include "instruments/Ccmast.h"

namespace vemora::vouchers::instruments {

void registerInstrumentScreen(ui::ScreenRegistry& r)
{
    r.add("ccmast", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new Ccmast(s, p);
    });
    r.addMenuEntry({"&vouchers", "&Instruments in Collection", "ccmast"});
}

}  // namespace vemora::vouchers::instruments
