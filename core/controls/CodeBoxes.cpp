/*
 * Adapts the general code box to its uses through flags, row sources and two hooks that a commit
 * calls: one can turn an unlisted name into a new item, the other clears a linked account after a
 * change. The constructors fill no list, so Init has to be run once the row source is in place.
 */
#include "controls/CodeBoxes.h"

#include "controls/Lookups.h"
#include "controls/SubNo.h"

#include <QHBoxLayout>

namespace vemora::controls {

AllMastCombo::AllMastCombo(Session& s, int64_t group, QWidget* parent)
    : CodeCombo(s, parent), mastergroup(group)
{
    // The groups are read through this at each Init, so a changed mastergroup or groupcode shows
    // at the next one.
    rowsource = [this](Session& ses) { return allmastItems(ses, mastergroup, groupcode); };
}

std::optional<Value> AllMastCombo::acceptNew(const std::string& name)
{
    int64_t id = addAllmastItem(session(), mastergroup, name);
    if (askkannada && onNewItem)
        onNewItem(id);
    return Value(id);
}

TsifCombo::TsifCombo(Session& s, QWidget* parent) : CodeCombo(s, parent)
{
    llimittolist = true;
}

void TsifCombo::changed()
{
    if (linkedchild)
        linkedchild->clearAccount();
}

ByTo::ByTo(Session& s, QWidget* parent) : CodeCombo(s, parent)
{
    // The Qt function is named outright because the class's own setEditable only enables or
    // disables the box, while here typing has to be ruled out.
    QComboBox::setEditable(false);
    llimittolist = true;
    allowblank = false;
    rowsource = [](Session& ses) { return sideItems(ses); };
}

AcCombo::AcCombo(Session& s, QWidget* parent)
    : QWidget(parent), combotext(new CodeCombo(s, this)), dummy(new QLineEdit(this))
{
    combotext->setObjectName("combotext");
    combotext->llimittolist = true;
    dummy->setObjectName("dummy");
    dummy->hide();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(combotext);
    row->addWidget(dummy);
    setFocusProxy(combotext);
}

}  // namespace vemora::controls
