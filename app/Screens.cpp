#include "app/Screens.h"

#include "balances/Balances.h"
#include "codelists/CodeListScreens.h"
#include "deposits/DepositScreens.h"
#include "dialogs/DialogScreens.h"
#include "finders/FinderScreens.h"
#include "member/MemberScreens.h"
#include "pickers/PickerScreens.h"
#include "ui/KannadaComponent.h"

namespace vemora::app {

void registerAllScreens(ui::ScreenRegistry& r)
{
    ui::registerCoreScreens(r);
    dialogs::registerDialogScreens(r);
    pickers::registerPickerScreens(r, [](Session& s, int64_t head, const Date& on) {
        return balances::opbal(s, head, on);
    });
    finders::registerFinderScreens(r);
    member::registerMemberScreens(r);
    deposits::registerDepositScreens(r);
    codelists::registerCodeListScreens(r, [](const std::string& roman) {
        return ui::KannadaComponent::instance().getbashe(roman);
    });
}

}  // namespace vemora::app
