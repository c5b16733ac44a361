/*
 * Finds the screen around a control by climbing its parents, and tells from the record toolbar and
 * edit mode whether the control may act.
 */
#include "controls/FormState.h"

#include "widgets/TxtBtns.h"

namespace vemora::controls {

widgets::OurForm* formOf(const QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* f = qobject_cast<widgets::OurForm*>(p))
            return f;
    return nullptr;
}

bool mayAct(const QWidget* w)
{
    widgets::OurForm* f = formOf(w);
    // A widget that sits on no screen may act too.
    if (!f || !f->findChild<widgets::TxtBtns*>())
        return true;
    return f->editmode;
}

}  // namespace vemora::controls
