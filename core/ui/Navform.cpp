/*
 * Finds the target screen for a voucher, opens it through the registry and links it to the screen
 * it was called from.
 */
#include "ui/Navform.h"

#include "library/Tree.h"
#include "widgets/OurForm.h"

#include <QDialog>

namespace vemora::ui {

std::string screenNotAvailable(const std::string& screen)
{
    return "The screen " + screen + " is not available.";
}

bool NAVFORM(Session& s, const ScreenRegistry& screens, QWidget* parent, int64_t parass,
             const Value& paralp, widgets::OurForm* caller)
{
    auto target = navformTarget(s, parass, paralp);
    if (!target)
        return false;
    if (!screens.has(target->screen)) {
        s.msgbox(screenNotAvailable(target->screen));
        return false;
    }
    QWidget* w = screens.open(target->screen, s, parent, target->args);
    if (!w)
        return false;
    // The caller is recorded before show(), while the calling screen is still the active one. A
    // CALLED_FORM_ID that the factory has set is kept.
    if (auto* form = qobject_cast<widgets::OurForm*>(w); form && !form->CALLED_FORM_ID) {
        if (caller)
            form->CALLED_FORM_ID = caller;
        else
            form->rememberCaller();
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return true;
}

}  // namespace vemora::ui
