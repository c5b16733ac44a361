/*
 * Makes Enter on an item view run a callback, through an event filter that catches the key before
 * the view sees it.
 */
#include "finders/ChooseOnEnter.h"

#include <QKeyEvent>

namespace vemora::finders {

namespace {

class EnterChooses : public QObject {
public:
    EnterChooses(QObject* parent, std::function<void()> choose)
        : QObject(parent), m_choose(std::move(choose))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_choose();
                // True ends the event here, so the view does not handle Enter as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> m_choose;
};

}  // namespace

void chooseOnEnter(QAbstractItemView* list, std::function<void()> choose)
{
    // The list owns the filter and deletes it with itself. Each call adds another filter, so a
    // second call on the same list would leave two in place.
    list->installEventFilter(new EnterChooses(list, std::move(choose)));
}

}  // namespace vemora::finders
