// scanit: a real scan from SANE's test device saved as a bitmap, the set-up step only when
// showsetup is not 0, every frame format as scanimage itself sees the page, and failures
// that leave the old file as it was.

#include "scanner/scanit.h"

#include "sane_config.h"
#include "scan_files.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <sane/sane.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using scanner::OptionValue;
using scanner_test::field;
using scanner_test::namesIn;
using scanner_test::readAll;
using scanner_test::Scratch;
using scanner_test::writeAll;
using Settings = std::vector<std::pair<std::string, OptionValue>>;

// Makes a set-up hook that applies the settings in the given order, so an option that depends on
// another can follow it, and then accepts. The settings are moved into the hook and live as long
// as it does; calls is only pointed to and must outlive it. A refused setting throws out of the
// hook and so reaches the caller of imgscan.
scanner::SetupHook applying(Settings settings, int* calls = nullptr)
{
    return [settings = std::move(settings), calls](scanner::DeviceOptions& options) {
        if (calls)
            ++*calls;
        for (const auto& [name, value] : settings)
            options.set(name, value);
        return true;
    };
}

// Changes the working folder of the whole process for one scope. The destructor puts the old one
// back even when the scan throws, and it has to run before the scratch folder is removed.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& dir)
        : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~CurrentFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

class Scanit : public ::testing::Test {
protected:
    // The configuration is shared by the tests of this program, so the device is switched on
    // before and after each one; a test that leaves it off cannot affect the next.
    void SetUp() override { scanner_test::useTestDevice(true); }
    void TearDown() override { scanner_test::useTestDevice(true); }

    // Scans with the settings applied through the hook, which runs only because showsetup is 1.
    // The image is read back from the saved file, so it checks the writing as well as the scan,
    // and it is null if Qt cannot read the file.
    QImage scan(const std::filesystem::path& file, Settings settings)
    {
        scanner::scanit s;
        s.putShowsetup(1);
        s.putFilename(file.string());
        s.putSetupHook(applying(std::move(settings)));
        s.imgscan();
        return QImage(QString::fromStdString(file.string()));
    }

    Scratch scratch;
};

TEST_F(Scanit, NewObjectScansToLastbmpInTheCurrentFolder)
{
    scanner::scanit s;
    EXPECT_EQ(s.showsetup(), 0);
    EXPECT_EQ(s.filename(), "lastbmp.bmp");
    {
        // The default name is relative and is resolved when the file is saved, so the folder has
        // to be current only during imgscan.
        CurrentFolder here(scratch.path());
        s.imgscan();
    }
    // Also shows that the temporary file used for saving is gone.
    EXPECT_EQ(namesIn(scratch.path()), std::set<std::string>{"lastbmp.bmp"});

    // 8-bit gray with its palette, bottom-up rows of 39 bytes padded to 40, 25 dpi
    const std::string bmp = readAll(scratch.file("lastbmp.bmp"));
    // Stops the test before field reads the headers, since at() throws past the end. 54 is the
    // 14-byte file header plus the 40-byte information header.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(field(bmp, 2, 4), bmp.size());
    // The pixels start after the headers and a palette of 256 entries of 4 bytes, 1024 bytes in
    // all.
    EXPECT_EQ(field(bmp, 10, 4), 54u + 1024u);
    EXPECT_EQ(field(bmp, 18, 4), uint32_t(scanner_test::kWidth));
    EXPECT_EQ(field(bmp, 22, 4), uint32_t(scanner_test::kHeight));
    EXPECT_EQ(field(bmp, 28, 2), 8u);
    // The resolution is stored in pixels per metre: 25 / 0.0254 is 984.25, kept as 984.
    EXPECT_EQ(field(bmp, 38, 4), 984u);
    // 54 + 1024 + 40 * 59 gives 3438 bytes.
    EXPECT_EQ(bmp.size(), 54u + 1024u + 40u * scanner_test::kHeight);
    // An entry lies as blue, green, red and a zero byte, which read little-endian as 0x00RRGGBB;
    // 200 is 0xC8.
    EXPECT_EQ(field(bmp, 54 + 4 * 200, 4), 0x00C8C8C8u);  // palette entry 200 is gray 200

    const QImage image(scratch.dir.filePath(QStringLiteral("lastbmp.bmp")));
    ASSERT_EQ(image.size(), QSize(scanner_test::kWidth, scanner_test::kHeight));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));  // the test device's page is solid black
    EXPECT_EQ(image.pixel(scanner_test::kWidth - 1, scanner_test::kHeight - 1), qRgb(0, 0, 0));
}

// One object scans four times with different values of showsetup. The hook counts its calls and
// doubles the resolution, so the size of the saved image shows whether its settings reached the
// scan.
TEST_F(Scanit, SetupRunsOnlyWhenShowsetupIsNotZero)
{
    int calls = 0;
    std::vector<std::string> seen;
    std::vector<std::string> modes;
    scanner::scanit s;
    s.putFilename(scratch.file("page.bmp").string());
    s.putSetupHook([&](scanner::DeviceOptions& options) {
        ++calls;
        // Cleared on each call, so that the list holds the options of the last set-up only.
        seen.clear();
        for (const scanner::OptionInfo& o : options.list()) {
            seen.push_back(o.name);
            if (o.name == "mode")
                modes = o.texts;
        }
        // Holds on every call because imgscan opens the device anew and the configuration starts
        // it in Gray.
        EXPECT_EQ(std::get<std::string>(options.value("mode")), "Gray");
        options.set("resolution", 50.0);
        return true;
    });

    // The negative and the largest value show that the test is for non-zero, not for 1 or for a
    // positive number.
    for (int16_t value : {int16_t(0), int16_t(1), int16_t(-7), int16_t(32767)}) {
        SCOPED_TRACE(value);
        const int before = calls;
        s.putShowsetup(value);
        EXPECT_EQ(s.showsetup(), value);
        s.imgscan();
        const QImage image(QString::fromStdString(scratch.file("page.bmp").string()));
        if (value == 0) {
            EXPECT_EQ(calls, before);
            EXPECT_EQ(image.size(), QSize(scanner_test::kWidth, scanner_test::kHeight));
        } else {
            EXPECT_EQ(calls, before + 1);
            // Twice the configured 25 dpi doubles both sides: 39 by 59 becomes 78 by 118.
            EXPECT_EQ(image.size(), QSize(78, 118));  // at 50 dpi
        }
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "resolution"), seen.end());
    EXPECT_EQ(modes, (std::vector<std::string>{"Gray", "Color"}));
}

// One scan made twice: settings drives scanit through the hook, and scanimageArgs asks the
// command-line tool for the page to compare with. bitsPerPixel is the depth of the saved bitmap,
// not of the scan, so gray at 1, 8 and 16 bits is expected as 8.
struct FormatCase {
    const char* label;
    Settings settings;
    QStringList scanimageArgs;
    int bitsPerPixel;
    int lostPixels = 0;  // scanimage keeps the wasted bytes of each line: compare a full line
};

TEST_F(Scanit, EveryFrameFormatGivesThePageScanimageGives)
{
    const QString scanimage = QStandardPaths::findExecutable(QStringLiteral("scanimage"));
    if (scanimage.isEmpty())
        GTEST_SKIP() << "scanimage (sane-utils) is not installed";

    const std::vector<FormatCase> cases = {
        {"gray 8-bit", {{"test-picture", std::string("Grid")}},
         {"--test-picture", "Grid"}, 8},
        {"gray 1-bit", {{"depth", 1}, {"test-picture", std::string("Grid")}},
         {"--depth", "1", "--test-picture", "Grid"}, 8},
        {"gray 16-bit", {{"depth", 16}, {"test-picture", std::string("Grid")}},
         {"--depth", "16", "--test-picture", "Grid"}, 8},
        {"colour",
         {{"mode", std::string("Color")}, {"test-picture", std::string("Color pattern")}},
         {"--mode", "Color", "--test-picture", "Color pattern"}, 24},
        {"colour 16-bit",
         {{"mode", std::string("Color")}, {"depth", 16},
          {"test-picture", std::string("Color pattern")}},
         {"--mode", "Color", "--depth", "16", "--test-picture", "Color pattern"}, 24},
        {"three-pass colour",
         {{"mode", std::string("Color")}, {"three-pass", true},
          {"three-pass-order", std::string("BGR")},
          {"test-picture", std::string("Color pattern")}},
         {"--mode", "Color", "--three-pass=yes", "--three-pass-order", "BGR",
          "--test-picture", "Color pattern"}, 24},
        {"hand scanner, height unknown before the scan",
         {{"hand-scanner", true}, {"test-picture", std::string("Grid")}},
         {"--hand-scanner=yes", "--test-picture", "Grid"}, 8},
        {"lines with wasted bytes at their ends",
         {{"mode", std::string("Color")}, {"ppl-loss", 3},
          {"test-picture", std::string("Color pattern")}},
         {"--mode", "Color", "--test-picture", "Color pattern"}, 24, 3},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::filesystem::path file = scratch.file("page.bmp");
        const QImage ours = scan(file, c.settings);
        // Read from the file's header, because a QImage may hold the pixels at another depth than
        // the file.
        EXPECT_EQ(field(readAll(file), 28, 2), uint32_t(c.bitsPerPixel));

        // The page goes to a file: a pipe left unread would stop scanimage once it is full.
        const std::filesystem::path pnm = scratch.file("theirs.pnm");
        QProcess tool;
        tool.setStandardOutputFile(QString::fromStdString(pnm.string()));
        tool.start(scanimage, QStringList{"-d", "test", "--format=pnm"} + c.scanimageArgs);
        // An ASSERT ends the whole test and not just this case, so the cases after it are not run.
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        QImage theirs(QString::fromStdString(pnm.string()), "PNM");
        ASSERT_FALSE(theirs.isNull());
        // The tool is run without the loss, so its lines are full. With 3 lost pixels ours is 36
        // wide against 39, and only the left 36 columns are compared.
        if (c.lostPixels) {
            ASSERT_EQ(ours.width(), theirs.width() - c.lostPixels);
            theirs = theirs.copy(0, 0, ours.width(), theirs.height());
        }
        ASSERT_EQ(ours.size(), theirs.size());

        // Differences are counted and checked once, so a wrong page gives one failure instead of
        // one for each pixel.
        int differing = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                // pixel() gives RGB whatever the image's own format, so gray and colour pages go
                // through the same comparison.
                const QRgb a = ours.pixel(x, y);
                const QRgb b = theirs.pixel(x, y);
                // 16-bit samples may round either way to 8 bits
                if (std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1
                    || std::abs(qBlue(a) - qBlue(b)) > 1)
                    ++differing;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(Scanit, ReplacesAnExistingFile)
{
    const std::filesystem::path file = scratch.file("1001.bmp");
    // Not a bitmap and much shorter than one, so a file left in place could not pass the checks
    // below.
    writeAll(file, "an older picture");
    const QImage image = scan(file, {{"mode", std::string("Color")}});
    EXPECT_EQ(image.size(), QSize(scanner_test::kWidth, scanner_test::kHeight));
    const std::string bmp = readAll(file);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Colour is saved at 24 bits without a palette, which is why the size below has no 1024: 54 +
    // 120 * 59 is 7134 bytes.
    EXPECT_EQ(field(bmp, 28, 2), 24u);
    EXPECT_EQ(bmp.size(), 54u + 120u * scanner_test::kHeight);  // 117 bytes padded to 120
    EXPECT_EQ(namesIn(scratch.path()), std::set<std::string>{"1001.bmp"});
}

// One way for a scan to fail. device says whether SANE lists the test device, and setup is the
// hook to run. Only the start of the message is compared, as the rest may carry a reason from
// elsewhere.
struct FailureCase {
    const char* label;
    bool device;
    scanner::SetupHook setup;
    int status;
    std::string message;  // the message's start
};

TEST_F(Scanit, FailedOrCancelledScanKeepsTheOldFile)
{
    // The cases stop the scan at successive stages. Without a scanner the hook is never reached,
    // since it needs an open device; then the hook declines, then a setting is refused inside it.
    // In the last two the set-up is accepted and the error comes from reading the page.
    const std::vector<FailureCase> cases = {
        {"no scanner", false, applying({}), scanner::kNoScanner, "No scanner was found"},
        {"cancelled settings", true, [](scanner::DeviceOptions&) { return false; },
         SANE_STATUS_CANCELLED, "The scan was cancelled"},
        {"refused setting", true, applying({{"mode", std::string("Sepia")}}),
         SANE_STATUS_INVAL, "The scanner refused the setting \"mode\": "},
        {"read error", true,
         applying({{"read-return-value", std::string("SANE_STATUS_IO_ERROR")}}),
         SANE_STATUS_IO_ERROR, "The scan failed: "},
        {"paper jam", true,
         applying({{"read-return-value", std::string("SANE_STATUS_JAMMED")}}),
         SANE_STATUS_JAMMED, "The scan failed: "},
    };
    const std::filesystem::path file = scratch.file("1001S.bmp");
    // Written once before the loop, so each case also relies on the earlier ones having left the
    // file alone.
    writeAll(file, "the old signature");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.label);
        scanner_test::useTestDevice(c.device);
        scanner::scanit s;
        s.putShowsetup(1);
        s.putFilename(file.string());
        s.putSetupHook(c.setup);
        try {
            s.imgscan();
            // Records the failure without leaving the loop, so the checks on the file still run.
            ADD_FAILURE() << "the scan did not fail";
        } catch (const scanner::ScanError& e) {
            EXPECT_EQ(e.status(), c.status);
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        EXPECT_EQ(readAll(file), "the old signature");
        // A failed scan must not leave a temporary file beside the old one either.
        EXPECT_EQ(namesIn(scratch.path()), std::set<std::string>{"1001S.bmp"});
    }
}

TEST_F(Scanit, UnwritableFileNameFailsWithoutWritingAnything)
{
    std::filesystem::create_directory(scratch.file("photos"));
    // A missing folder, the name of an existing folder, and no name. The first two fail only when
    // the finished page is saved; the empty name is refused before the device is opened. showsetup
    // stays 0, so no hook is needed.
    const std::vector<std::string> names = {
        scratch.file("no such folder/1001.bmp").string(),
        scratch.file("photos").string(),
        "",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        scanner::scanit s;
        s.putFilename(name);
        try {
            s.imgscan();
            ADD_FAILURE() << "the scan did not fail";
        } catch (const scanner::ScanError& e) {
            EXPECT_EQ(e.status(), -1);
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(e.what()).rfind("The picture could not be saved", 0), 0u)
                << e.what();
        }
    }
    EXPECT_EQ(namesIn(scratch.path()), std::set<std::string>{"photos"});
    // Checks inside the folder as well, where a file could have been written by mistake.
    EXPECT_TRUE(namesIn(scratch.file("photos")).empty());
}

}  // namespace
