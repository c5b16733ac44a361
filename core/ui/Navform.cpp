#include "ui/Navform.h"

#include "library/Tree.h"

#include <QDialog>

namespace vemora::ui {

bool NAVFORM(Session& s, const ScreenRegistry& screens, QWidget* parent, int64_t parass,
             const Value& paralp)
{
    auto target = navformTarget(s, parass, paralp);
    if (!target)
        return false;
    QWidget* w = screens.open(target->screen, s, parent, target->args);
    if (!w)
        return false;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return true;
}

}  // namespace vemora::ui
