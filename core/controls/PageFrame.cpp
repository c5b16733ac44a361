#include "controls/PageFrame.h"

#include "widgets/Bound.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScrollBar>

namespace vemora::controls {

namespace {

const char* const kOwnPolicy = "vemoraPagePolicy";

// A page whose rows do not grow keeps them together at its top.
void keepRowsAtTop(QWidget* page)
{
    QLayout* l = page->layout();
    if (l && !(l->alignment() & Qt::AlignVertical_Mask))
        l->setAlignment(l->alignment() | Qt::AlignTop);
}

}  // namespace

PageFrame::PageFrame(QWidget* parent) : QStackedWidget(parent) {}

int PageFrame::addPage(const QString& name, QWidget* page)
{
    page->setObjectName(name);
    page->setProperty(kOwnPolicy, QVariant::fromValue(page->sizePolicy()));
    keepRowsAtTop(page);
    int index = addWidget(page);
    sizeToFront();
    return index;
}

void PageFrame::sizeToFront()
{
    // the pages behind ask for no room, so the frame takes the size of the one in front
    for (int i = 0; i < count(); ++i) {
        QWidget* p = widget(i);
        if (p != currentWidget()) {
            p->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            continue;
        }
        QVariant own = p->property(kOwnPolicy);
        if (own.isValid())
            p->setSizePolicy(own.value<QSizePolicy>());
        keepRowsAtTop(p);
    }
    updateGeometry();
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
    sizeToFront();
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
