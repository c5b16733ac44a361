// The plain C interface of libscanner.so: its return codes, the settings dialog it shows
// when showsetup is not 0, and the library loaded by its identifier "scanner.scanit".

#include "scanner/scanner_c.h"

#include "registry/component_registry.h"
#include "sane_config.h"
#include "scan_files.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sane/sane.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace {

using scanner_test::readAll;
using scanner_test::Scratch;
using scanner_test::writeAll;

// An unreadable or missing file loads as a null image of size 0 x 0, so the size comparisons below
// also prove that an image was written.
QSize sizeOf(const std::filesystem::path& file)
{
    return QImage(QString::fromStdString(file.string())).size();
}

// Runs act on the settings dialog once it is open.
void whenDialogOpens(std::function<void(QDialog&)> act)
{
    // The zero timer fires only once an event loop runs, here the dialog's own. It must therefore
    // be set before the scan call, which blocks until the dialog ends.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no settings dialog is open";
            return;
        }
        act(*dialog);
    });
}

// Each test gets its own scratch directory. The test device is switched back on at both ends,
// because one test turns it off and the setting would otherwise reach later tests.
class ScannerC : public ::testing::Test {
protected:
    void SetUp() override { scanner_test::useTestDevice(true); }
    void TearDown() override { scanner_test::useTestDevice(true); }
    Scratch scratch;
};

TEST_F(ScannerC, ReturnsZeroOrWhatEndedTheScan)
{
    const std::filesystem::path file = scratch.file("1001.bmp");
    EXPECT_EQ(scanner_imgscan(file.c_str(), 0), 0);
    EXPECT_EQ(sizeOf(file), QSize(scanner_test::kWidth, scanner_test::kHeight));

    EXPECT_EQ(scanner_imgscan(nullptr, 0), -1);
    EXPECT_EQ(scanner_imgscan(scratch.file("missing/1001.bmp").c_str(), 0), -1);

    // The old bytes must survive a failed scan, and the directory listing shows that no
    // half-written file stays beside them.
    writeAll(file, "old");
    scanner_test::useTestDevice(false);
    EXPECT_EQ(scanner_imgscan(file.c_str(), 0), -2);  // no scanner
    EXPECT_EQ(readAll(file), "old");
    EXPECT_EQ(scanner_test::namesIn(scratch.path()), std::set<std::string>{"1001.bmp"});
}

TEST_F(ScannerC, SettingsDialogOffersTheDeviceOptionsAndAppliesTheChanged)
{
    const std::filesystem::path file = scratch.file("1001.bmp");
    // Set inside the callback, so that a scan which shows no dialog cannot pass unnoticed.
    bool opened = false;
    whenDialogOpens([&](QDialog& dialog) {
        opened = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Scanner settings"));
        auto* device = dialog.findChild<QLabel*>(QStringLiteral("device"));
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->text(), QStringLiteral("Noname frontend-tester"));
        auto* mode = dialog.findChild<QComboBox*>(QStringLiteral("mode"));
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->currentText(), QStringLiteral("Gray"));
        EXPECT_EQ(mode->count(), 2);
        mode->setCurrentText(QStringLiteral("Color"));
        auto* resolution = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("resolution"));
        ASSERT_NE(resolution, nullptr);
        EXPECT_EQ(resolution->value(), 25.0);
        EXPECT_EQ(resolution->suffix(), QStringLiteral(" dpi"));
        resolution->setValue(50.0);
        dialog.accept();
    });
    EXPECT_EQ(scanner_imgscan(file.c_str(), 1), 0);
    EXPECT_TRUE(opened);
    // Size and depth together show that both changes reached the scan: the resolution went from 25
    // to 50 dpi, and the two bytes at offset 28 of a BMP, its bits per pixel, read 24 for Color.
    EXPECT_EQ(sizeOf(file), QSize(78, 118));
    EXPECT_EQ(scanner_test::field(readAll(file), 28, 2), 24u);
}

TEST_F(ScannerC, CancelledSettingsDialogKeepsTheOldFile)
{
    const std::filesystem::path file = scratch.file("1001S.bmp");
    writeAll(file, "old");
    whenDialogOpens([](QDialog& dialog) { dialog.reject(); });
    // Cancelling comes back as the positive SANE status, unlike the negative codes for a bad path
    // or no scanner.
    EXPECT_EQ(scanner_imgscan(file.c_str(), 1), SANE_STATUS_CANCELLED);
    EXPECT_EQ(readAll(file), "old");
    EXPECT_EQ(scanner_test::namesIn(scratch.path()), std::set<std::string>{"1001S.bmp"});
}

TEST_F(ScannerC, AScanOffTheInterfaceThreadShowsItsSettingsThere)
{
    const std::filesystem::path file = scratch.file("1001.bmp");
    // Starts at a value that none of the checks expects, so a worker that never stored its result
    // cannot look like success. It is atomic because the worker writes it and this thread reads
    // it.
    std::atomic<int> status{-99};
    std::unique_ptr<QThread> worker(
        QThread::create([&] { status = scanner_imgscan(file.c_str(), 1); }));
    bool onInterfaceThread = false;
    QTimer watch;  // the dialog runs its own loop on this thread: a timer answers it there
    // The moment the worker's dialog opens is not known, so this polls every 20 ms; a single zero
    // timer could fire too early. It stops itself before accepting, so the dialog is answered
    // once.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            watch.stop();
            onInterfaceThread = QThread::currentThread() == dialog->thread()
                                && dialog->thread() == QApplication::instance()->thread();
            dialog->accept();
        }
    });
    watch.start(20);
    worker->start();
    // Waiting must keep this thread's events running, since the dialog lives here. A plain
    // QThread::wait would block the dialog that the worker is waiting for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker->isFinished(); }, 20000));
    EXPECT_TRUE(onInterfaceThread);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sizeOf(file), QSize(scanner_test::kWidth, scanner_test::kHeight));
}

TEST_F(ScannerC, LoadsByItsIdentifierThroughTheRegistry)
{
    vemora::ComponentRegistry registry;
    // A C symbol carries no type, so the pointer type written here must match the declared
    // signature of scanner_imgscan by hand.
    auto imgscan = registry.symbol<int (*)(const char*, int)>("scanner.scanit",
                                                              "scanner_imgscan");
    const std::filesystem::path file = scratch.file("lastbmp.bmp");
    EXPECT_EQ(imgscan(file.c_str(), 0), 0);
    EXPECT_EQ(sizeOf(file), QSize(scanner_test::kWidth, scanner_test::kHeight));
}

}  // namespace
