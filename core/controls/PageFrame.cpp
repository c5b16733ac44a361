#include "controls/PageFrame.h"

#include "widgets/Bound.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace vemora::controls {

PageFrame::PageFrame(QWidget* parent) : QStackedWidget(parent) {}

int PageFrame::addPage(const QString& name, QWidget* page)
{
    page->setObjectName(name);
    return addWidget(page);
}

QWidget* PageFrame::page(const QString& name) const
{
    for (int i = 0; i < count(); ++i)
        if (widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return widget(i);
    return nullptr;
}

QStringList PageFrame::pageNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << widget(i)->objectName();
    return names;
}

bool PageFrame::setActivePage(const QString& name)
{
    QWidget* p = page(name);
    if (!p)
        return false;
    setActivePage(indexOf(p));
    return true;
}

void PageFrame::setActivePage(int index)
{
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    cameForward();
}

void PageFrame::cameForward()
{
    // A page the frame scrolls in opens at its top, not at the last page's place.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            area->verticalScrollBar()->setValue(0);
            area->horizontalScrollBar()->setValue(0);
        }
}

QString PageFrame::activePageName() const
{
    return currentWidget() ? currentWidget()->objectName() : QString();
}

QPushButton* pageButton(const QString& stored, QWidget* parent)
{
    auto* b = new QPushButton(widgets::caption(stored), parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

}  // namespace vemora::controls
