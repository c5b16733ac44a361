#include "ledger/LedgerScreens.h"

#include "ledger/Cash.h"
#include "ledger/Subledger.h"

namespace vemora::ledger {

namespace {

using Args = std::vector<Value>;

}  // namespace

void registerLedgerScreens(ui::ScreenRegistry& r)
{
    r.add("cash", [&r](Session& s, QWidget* p, const Args& a) -> QWidget* {
        CashArgs args;
        try {
            args = cashArgs(a);
        } catch (const std::invalid_argument& e) {
            s.msgbox(std::string("The ledger cannot be opened: ") + e.what());
            return nullptr;
        }
        auto* screen = new Cash(s, r, std::move(args), p);
        if (!screen->start()) {  // output at once, never shown
            delete screen;
            return nullptr;
        }
        return screen;
    });
    r.add("subledger", [&r](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new Subledger(s, r, argument(a, 0).toInt(), argument(a, 1).toInt(),
                             argument(a, 2).toDate(), argument(a, 3).toDate(), p);
    });
    r.addMenuEntry({"&reports", "Account &Ledger", "replist", {Value("LEDGER"), Value(2)}});
    r.addMenuEntry({"&reports", "&Sub-account Ledger", "subledger", {}});
}

}  // namespace vemora::ledger
