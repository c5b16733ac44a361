/*
 * Sets a side box and an amount box next to each other without margins; the side list stays empty
 * until Init is run on DrCR.
 */
#include "controls/DrCr.h"

#include <QHBoxLayout>

namespace vemora::controls {

DrCr::DrCr(Session& s, QWidget* parent)
    : QWidget(parent), DrCR(new ByTo(s, this)), ENTRYAMT(new widgets::TextBox(this))
{
    DrCR->setObjectName("DrCR");
    ENTRYAMT->setObjectName("ENTRYAMT");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(DrCR);
    row->addWidget(ENTRYAMT);
}

}  // namespace vemora::controls
