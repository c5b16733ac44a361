/*
 * Puts the content in a frameless scroll area that resizes it, owns it and takes no focus.
 */
#include "widgets/Scrolling.h"

namespace vemora::widgets {

QScrollArea* scrolling(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    return area;
}

}  // namespace vemora::widgets
