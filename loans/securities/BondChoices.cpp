/*
 * Ties two tick boxes to the bond printing. Visibility follows the loan kind and a setting, while
 * the tick states are read only at the moment of printing.
 */
#include "securities/BondChoices.h"

#include "securities/Bonds.h"

#include <QHBoxLayout>

namespace vemora::securities {

BondChoices::BondChoices(Session& s, int64_t kind, QWidget* parent)
    : QWidget(parent), chksubond(new QCheckBox("Surity Bond", this)),
      chkpronote(new QCheckBox("Promisary Note", this)), m_s(s), m_kind(kind)
{
    chksubond->setObjectName("chksubond");
    chkpronote->setObjectName("chkpronote");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    for (QCheckBox* c : {chksubond, chkpronote}) {
        // Ticked before any display, so a surety loan prints both papers unless the user clears
        // one.
        c->setChecked(true);
        c->setFocusPolicy(Qt::ClickFocus);
        row->addWidget(c);
    }
    setVisible(bondChoicesShown(s, kind));
}

// Looks at the kind alone; the setting is applied later, when the layouts are chosen.
bool BondChoices::prints() const { return m_kind == kJewelLoan || m_kind == kSuretyLoan; }

void BondChoices::print(int64_t accode, const std::string& hmno)
{
    printBonds(m_s, m_kind, accode, hmno, chksubond->isChecked(), chkpronote->isChecked());
}

}  // namespace vemora::securities
