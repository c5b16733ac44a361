#include "controls/PageFrame.h"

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
    setCurrentWidget(p);
    return true;
}

QString PageFrame::activePageName() const
{
    return currentWidget() ? currentWidget()->objectName() : QString();
}

}  // namespace vemora::controls
