#include "widgets/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace vemora::widgets {

namespace {

// The window manager's title bar and borders: as they are once shown, else a usual size.
QSize frameOf(const QWidget* w)
{
    QSize f = w->frameGeometry().size() - w->geometry().size();
    return f.width() > 0 || f.height() > 0 ? f : QSize(8, 32);
}

}  // namespace

void fitToDesktop(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect room = screen->availableGeometry();
    QSize frame = frameOf(window);
    QSize fits = room.size() - frame;
    QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    // the layout's minimum counts before the layout has first run (it runs when shown)
    wanted = wanted.expandedTo(window->minimumSize()).expandedTo(window->minimumSizeHint());
    if (wanted.width() > fits.width() || wanted.height() > fits.height()) {
        window->resize(wanted.boundedTo(fits));
        window->move(room.topLeft());
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    window->resize(wanted);
    QPoint at(room.x() + (room.width() - wanted.width() - frame.width()) / 2,
              room.y() + (room.height() - wanted.height() - frame.height()) / 2);
    window->move(at);
}

}  // namespace vemora::widgets
