/*
 * Runs work on a worker thread while a local event loop keeps the interface alive, then carries
 * any exception back to the caller.
 */
#include "widgets/Busy.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>

#include <exception>

namespace vemora::widgets {

void runBusy(const std::function<void()>& work)
{
    if (!QApplication::instance() || QThread::currentThread() != qApp->thread()) {
        work();
        return;
    }
    std::exception_ptr failure;
    QEventLoop loop;
    QThread* worker = QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Queued, so a worker that finishes just before exec() still ends the loop; a direct quit
    // would be lost.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    if (!worker->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    QApplication::restoreOverrideCursor();
    // Thrown last, once the thread is deleted and the cursor restored.
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace vemora::widgets
