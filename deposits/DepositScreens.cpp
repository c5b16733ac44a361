#include "deposits/DepositScreens.h"

#include "account/HeadPicker.h"
#include "deposits/DepositKinds.h"
#include "deposits/Depositnew.h"
#include "member/Sharemast.h"

namespace vemora::deposits {

void registerDepositScreens(ui::ScreenRegistry& r)
{
    r.add("depositnew", [](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        Value code = args.empty() ? Value() : args[0];
        if (code.toInt() == 0 && args.empty()) {
            int64_t head = account::pickHead(s, {kTaken, kPlaced}, "Deposit Master", p);
            if (head == 0)
                return nullptr;
            code = Value(head);
        }
        Depositnew* screen = openDepositnew(s, code, p);
        if (screen)
            screen->openMember = [&s, screen](int64_t member) {
                member::sharemastShow(s, member, screen);
            };
        return screen;
    });
    r.addMenuEntry({"&masters", "&Deposit Master", "depositnew"});
}

}  // namespace vemora::deposits
