/*
 * Runs one scan from set-up to saved file. imgscan opens the library and the device, lets the
 * set-up hook change the options, reads the page, and writes the bitmap once the device is closed.
 * A cancelled set-up, a lack of memory and a failed save each leave as ScanError with their own
 * status.
 */
#include "scanner/scanit.h"

#include "scanner/bitmap.h"
#include "scanner/sane_device.h"
#include "scanner/setup_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QThread>

#include <exception>

#include <new>

namespace scanner {
namespace {

// Writes beside the target and renames over it only once every byte is written.
void save(const std::string& filename, const std::vector<uint8_t>& bytes)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(filename));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()))
               != qint64(bytes.size())
        || !file.commit()) {
        // The reason is taken before cancelWriting, while it still belongs to the step that
        // failed.
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        throw ScanError(-1, "The picture could not be saved as \"" + filename + "\": " + why);
    }
}

// The settings dialog belongs to the interface thread: a scan running on another thread has it
// shown there and waits for the clerk's answer (with the arrow, not the host's busy cursor).
bool runSetup(const SetupHook& setup, DeviceOptions& device)
{
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call to the thread already running would deadlock, so the hook is called
    // directly there, as it is without an application object.
    if (!app || QThread::currentThread() == app->thread())
        return setup(device);
    bool accepted = false;
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        app,
        [&] {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
            try {
                accepted = setup(device);
            } catch (...) {
                // An exception must not pass through Qt's event loop; it is kept here and rethrown
                // on the scanning thread.
                failure = std::current_exception();
            }
            QGuiApplication::restoreOverrideCursor();
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    return accepted;
}

}  // namespace

ScanError::ScanError(int status, const std::string& message)
    : std::runtime_error(message), status_(status)
{
}

scanit::scanit() : setup_(showSetupDialog) {}

void scanit::putSetupHook(SetupHook hook)
{
    setup_ = hook ? std::move(hook) : SetupHook(showSetupDialog);
}

void scanit::imgscan()
{
    // Checked before the scanner is opened, so an empty name costs no scan.
    if (filename_.empty())
        throw ScanError(-1, "The picture could not be saved: no file name was given");
    try {
        Page page;
        {
            // Destroyed in reverse order at the end of the block: the device closes while the
            // library is still initialised.
            SaneLibrary library;
            SaneDevice device(library);
            if (showsetup_ != 0 && !runSetup(setup_, device))
                throw ScanError(SANE_STATUS_CANCELLED, "The scan was cancelled");
            page = device.scanPage();
        }
        save(filename_, bitmapFile(page));
    } catch (const std::bad_alloc&) {
        throw ScanError(SANE_STATUS_NO_MEM, "There is not enough memory for the scanned page");
    }
}

}  // namespace scanner
