// Picture files: the look-up order and fall-backs, the sheet's rows, a scan through the
// picture buttons on SANE's test device, a failed scan keeping the old picture, and the
// web-camera copy with its questions and safe names.
#include "photos/PhotoSheet.h"
#include "photos/PictureButtons.h"
#include "photos/Placeholders.h"
#include "report/Layout.h"

#include "sane_config.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace vemora;
using namespace vemora::photos;
namespace fs = std::filesystem;

namespace {

// SetUp gives kAccount the member number kMember, so pictures missing for 20002 may come from
// 20001; the other two have no member to fall back on.
constexpr int64_t kMember = 20001, kAccount = 20002, kOther = 20003;

std::string readAll(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `fx` is declared first because `s`, `folder` and `camera` are initialised from it, in the order
// of declaration.
struct Photos : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // a photo folder whose file names are longer than 50 characters
    fs::path folder = fx.dir.path() / "photographs-of-the-members-of-the-society";
    fs::path camera = fx.dir.path() / "camera";

    void SetUp() override
    {
        fs::create_directories(folder);
        fs::create_directories(camera);
        // The blanks at both ends make every test that reads the global also depend on photoFolder
        // removing them.
        s.setGlobal("dphoto", Value(" " + folder.string() + "/ "));
        // The placeholders are looked for under this folder first, so a test decides by writing
        // `graphics` here whether the data folder has its own.
        s.setCurrentFolder(fx.dir.path());
        party(kMember, "1", "RAMA", 0);
        party(kAccount, "2", "RAMA SB", kMember);
        party(kOther, "3", "SITA", 0);
    }
    void party(int64_t code, const char* number, const char* name, int64_t mno)
    {
        insert("acmast", {{"accode", code}, {"groupcode", 8}, {"type", 3}, {"account", number},
                          {"name", name}, {"mno", mno}});
    }
    void insert(const char* t, const schema::Row& r)
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table(t), r);
    }
    // An existing file of that name is emptied first, so a second call replaces its bytes. The
    // folder must exist already, as the stream makes none.
    fs::path file(const std::string& name, const std::string& bytes = "x", fs::path in = {})
    {
        fs::path p = (in.empty() ? folder : in) / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Gives the name as it is spelt on the disk, which lets the tests see the case of the ending;
    // empty when nothing was found.
    std::string found(int64_t code, Picture p)
    {
        auto f = findPicture(photoFolder(s), code, p);
        return f ? f->filename().string() : "";
    }
};

}  // namespace

TEST_F(Photos, LookUpOrderIgnoresCase)
{
    // The files are made in the order listed, so the first case shows that the look-up order
    // decides and not the order of creation. The "S" cases keep signature and photograph apart in
    // both directions of case. In the last one neither a longer code that begins with the same
    // digits nor an ending outside the three may match.
    struct Case {
        std::vector<std::string> files;
        Picture p;
        std::string want;
    } cases[] = {
        {{"20001.tif", "20001.BMP", "20001.jpg"}, Picture::Photo, "20001.jpg"},
        {{"20001.tif", "20001.bmp"}, Picture::Photo, "20001.bmp"},
        {{"20001.TIF"}, Picture::Photo, "20001.TIF"},
        {{"20001.Jpg", "20001.bmp"}, Picture::Photo, "20001.Jpg"},
        {{"20001S.bmp", "20001.jpg"}, Picture::Sign, "20001S.bmp"},
        {{"20001s.JPG"}, Picture::Sign, "20001s.JPG"},
        {{"200011.jpg", "20001.png"}, Picture::Photo, ""},
    };
    for (const auto& c : cases) {
        // One fixture serves all the cases, so the files of the case before have to go first.
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove(entry.path());
        for (const auto& f : c.files)
            file(f);
        EXPECT_EQ(found(kMember, c.p), c.want) << c.files.front();
    }
}

TEST_F(Photos, SheetFallsBackToTheMemberThenThePlaceholder)
{
    ASSERT_TRUE(writePlaceholders(fx.dir.path()));  // the data folder's own
    // Only the member has a photograph and nobody has a signature: the account's row keeps its own
    // name, borrows 20001.bmp and falls through to noSign.jpg.
    file("20001.bmp");
    db::Cursor only = photoSheet(s, kAccount);
    ASSERT_EQ(only.rowCount(), 1);
    EXPECT_EQ(only.at(0, "name").toText(), "RAMA SB");
    EXPECT_EQ(only.at(0, "photopath").toText(), (folder / "20001.bmp").string());
    // Guards against a path cut to 50 characters on its way through the cursor.
    EXPECT_GT(only.at(0, "photopath").toText().size(), 50u);
    EXPECT_EQ(only.at(0, "sigpath").toText(),
              (fx.dir.path() / "graphics" / "noSign.jpg").string());

    // Now the account's own photograph must win over the member's, while the signature, which the
    // account still lacks, comes from the member. The two kinds fall back independently within one
    // row.
    file("20002.jpg");
    file("20001S.tif");
    insert("addmember", {{"accode", kAccount}, {"mno", 0}, {"name", "OUTSIDER"}});
    insert("addmember", {{"accode", kAccount}, {"mno", kOther}, {"name", "SITA J"}});
    db::Cursor sheet = photoSheet(s, kAccount);
    ASSERT_EQ(sheet.rowCount(), 2);  // the non-member holder is left out
    EXPECT_EQ(sheet.at(0, "photopath").toText(), (folder / "20002.jpg").string());
    EXPECT_EQ(sheet.at(0, "sigpath").toText(), (folder / "20001S.tif").string());
    EXPECT_EQ(sheet.at(1, "accode").toInt(), kOther);
    EXPECT_EQ(sheet.at(1, "name").toText(), "SITA J");
    EXPECT_EQ(sheet.at(1, "photopath").toText(),
              (fx.dir.path() / "graphics" / "nophoto.jpg").string());

    // A code without an `acmast` row still gives one row, with an empty name, instead of an empty
    // sheet.
    db::Cursor unknown = photoSheet(s, 99999);
    ASSERT_EQ(unknown.rowCount(), 1);
    EXPECT_EQ(unknown.at(0, "name").toText(), "");
}

TEST_F(Photos, ThePlaceholdersAreDrawnAndLieBesideTheProgram)
{
    // a data folder without them takes the program's own
    fs::path own = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "graphics";
    // These checks must come before writePlaceholders below, which gives the data folder its own
    // pictures and so changes the answer.
    EXPECT_EQ(placeholder(s, Picture::Photo), own / "nophoto.jpg");
    EXPECT_EQ(placeholder(s, Picture::Sign), own / "noSign.jpg");
    for (Picture p : {Picture::Photo, Picture::Sign})
        EXPECT_FALSE(QImage(QString::fromStdString(placeholder(s, p).string())).isNull());

    // written once into a folder; a society's own pictures are not overwritten
    ASSERT_TRUE(writePlaceholders(fx.dir.path()));
    QImage photo(QString::fromStdString((fx.dir.path() / "graphics/nophoto.jpg").string()));
    EXPECT_EQ(photo.size(), QSize(300, 360));
    QImage sign(QString::fromStdString((fx.dir.path() / "graphics/noSign.jpg").string()));
    EXPECT_EQ(sign.size(), QSize(400, 150));
    // The bytes need not be a picture, since only the presence of the file counts: the second
    // write must leave them, and the look-up must now prefer this folder to the program's.
    file("nophoto.jpg", "the society's own", fx.dir.path() / "graphics");
    ASSERT_TRUE(writePlaceholders(fx.dir.path()));
    EXPECT_EQ(readAll(fx.dir.path() / "graphics/nophoto.jpg"), "the society's own");
    EXPECT_EQ(placeholder(s, Picture::Photo), fx.dir.path() / "graphics/nophoto.jpg");
}

TEST_F(Photos, AScanThroughTheButtonsWritesTheBitmapThatIsShownAfterwards)
{
    scanner_test::useTestDevice(true);
    // ".jpg" comes before ".bmp" in the look-up, so this old picture would hide the new scan if it
    // were left in place. It also brings up the question about overwriting.
    file("20001.jpg", "old camera picture");
    PictureButtons buttons(s, Master::Member);
    buttons.party = [] { return PictureParty{kMember, "A15", kMember}; };
    fx.prompter.answers = {mb::ResultYes};
    bool dialog = false;
    // click() returns only when the scan is over, so the settings dialog has to be accepted from
    // inside its own event loop. The timer looks every 20 ms for an active modal dialog and must
    // be started before the click.
    QTimer watch;  // the scanner's settings come first, once SANE has found the scanner
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog = true;
            watch.stop();
            d->accept();
        }
    });
    watch.start(20);
    buttons.cmdScanPhoto->click();
    EXPECT_TRUE(dialog);
    // Exactly two messages: the question before the scan and the success after it.
    ASSERT_EQ(fx.prompter.shown.size(), 2u);
    EXPECT_EQ(fx.prompter.shown[0].text, "Are you Sure to overwrite ? ");
    EXPECT_EQ(fx.prompter.shown[0].type, mb::YesNo | mb::IconQuestion | mb::Default2);
    EXPECT_EQ(fx.prompter.shown[1].text, "Photo successfully Scanned");
    QImage scanned(QString::fromStdString((folder / "20001.bmp").string()));
    EXPECT_EQ(scanned.size(), QSize(scanner_test::kWidth, scanner_test::kHeight));
    EXPECT_EQ(found(kMember, Picture::Photo), "20001.bmp");  // the old .jpg is gone
}

TEST_F(Photos, AFailedOrRefusedScanKeepsTheOldPicture)
{
    // Two old files, so that a scan which deletes either of them before it has succeeded is
    // caught.
    fs::path old = file("20001S.bmp", "old signature");
    file("20001S.jpg", "old camera signature");
    int scans = 0;
    // Counts its calls, reports a failure and leaves the file it was given untouched.
    Scanner failing = [&](const fs::path&, int showsetup) {
        ++scans;
        EXPECT_EQ(showsetup, 1);
        return 9;  // cancelled
    };
    // One answer for each of the two calls: No ends the first before the scanner is reached, Yes
    // lets the second go on to the failure.
    fx.prompter.answers = {mb::ResultNo, mb::ResultYes};
    EXPECT_FALSE(scanPicture(s, Master::Loan, kMember, Picture::Sign, failing));
    EXPECT_EQ(scans, 0);  // No ends it
    EXPECT_FALSE(scanPicture(s, Master::Loan, kMember, Picture::Sign, failing));
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(fx.prompter.shown.back().text, kScanFailed);
    EXPECT_EQ(readAll(old), "old signature");
    // The .jpg is first in the look-up, so finding it shows that the failed scan did not clear
    // away the other endings.
    EXPECT_EQ(found(kMember, Picture::Sign), "20001S.jpg");

    // the component itself on a computer without a scanner
    scanner_test::useTestDevice(false);
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_FALSE(scanPicture(s, Master::Member, kMember, Picture::Sign, componentScanner()));
    // The choice of device is not part of the fixture, so it is set back by hand.
    scanner_test::useTestDevice(true);
    EXPECT_EQ(fx.prompter.shown.back().text, "No scanner was found.");
    EXPECT_EQ(readAll(old), "old signature");
}

TEST_F(Photos, TheScreensKeepPaintingUnderTheBusyCursorWhileTheScannerWorks)
{
    // Atomic because the scanner runs on another thread than the timer's handler that reads it; on
    // the interface thread the sleep would hold up the timer and no tick would be counted.
    std::atomic<bool> scanning{false};
    Scanner slow = [&](const fs::path& file, int) {
        scanning = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::ofstream(file) << "scanned";
        scanning = false;
        return 0;
    };
    int ticks = 0;
    Qt::CursorShape during = Qt::ArrowCursor;
    // Ticks count only while the scanner is at work, and the cursor's shape is noted then, since
    // it has to be gone again by the time scanPicture returns.
    QTimer tick;  // the interface thread keeps running its events
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (scanning) {
            ++ticks;
            if (QGuiApplication::overrideCursor())
                during = QGuiApplication::overrideCursor()->shape();
        }
    });
    tick.start(10);
    EXPECT_TRUE(scanPicture(s, Master::Member, kMember, Picture::Photo, slow));
    // 300 ms at one tick every 10 ms allow about 30; asking for more than 3 leaves room for a slow
    // machine.
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(fx.prompter.shown.back().text, "Photo successfully Scanned");
}

TEST_F(Photos, TheSignatureQuestionDependsOnTheMaster)
{
    file("20001S.jpg");
    // With only a .jpg signature present, the member and loan masters ask and the deposit master
    // does not; once the .bmp that a scan would replace exists, the deposit master asks too.
    EXPECT_TRUE(askBeforeScan(folder, Master::Member, kMember, Picture::Sign));
    EXPECT_TRUE(askBeforeScan(folder, Master::Loan, kMember, Picture::Sign));
    EXPECT_FALSE(askBeforeScan(folder, Master::Deposit, kMember, Picture::Sign));
    file("20001S.bmp");
    EXPECT_TRUE(askBeforeScan(folder, Master::Deposit, kMember, Picture::Sign));
}

TEST_F(Photos, WebCameraCopy)
{
    // The camera's signature carries a small "s" after the number, whereas the copy in the photo
    // folder ends in a capital "S".
    file("A15.jpg", "camera photo", camera);
    file("A15s.jpg", "camera sign", camera);
    // The blanks stand for a folder typed carelessly into the box; the copy must find the files
    // all the same.
    const std::string cam = "  " + camera.string() + " ";
    // An empty first argument gives the letter "A" and blanks inside the number are dropped;
    // otherwise the first letter is used, as in "M15".
    EXPECT_EQ(webcamName("", " 1 5"), "A15");
    EXPECT_EQ(webcamName("MEMBERS", "15"), "M15");

    EXPECT_TRUE(capturePicture(s, cam, "A15", kMember, Picture::Photo));
    EXPECT_EQ(readAll(folder / "20001.jpg"), "camera photo");
    EXPECT_EQ(fx.prompter.shown.back().text, "Photo successfully captured");

    fx.prompter.answers = {mb::ResultNo};  // the question comes first
    // The source now differs from the copy, so the unchanged bytes below prove that No stopped the
    // copying.
    file("A15.jpg", "newer photo", camera);
    EXPECT_FALSE(capturePicture(s, cam, "A15", kMember, Picture::Photo));
    EXPECT_EQ(fx.prompter.shown.back().text, "Photo Already Exist ..! Overwrite ");
    EXPECT_EQ(fx.prompter.shown.back().title, "Message..");
    EXPECT_EQ(readAll(folder / "20001.jpg"), "camera photo");

    // Agreeing to overwrite must not cost the old photograph when the camera folder has no
    // A16.jpg: only a note appears.
    fx.prompter.answers = {mb::ResultYes};
    EXPECT_FALSE(capturePicture(s, cam, "A16", kMember, Picture::Photo));
    EXPECT_EQ(fx.prompter.notes.back(), (camera / "A16.jpg").string() + " photo Not available ");
    EXPECT_EQ(readAll(folder / "20001.jpg"), "camera photo");

    EXPECT_TRUE(capturePicture(s, cam, "A15", kMember, Picture::Sign));
    EXPECT_EQ(readAll(folder / "20001S.jpg"), "camera sign");
    EXPECT_EQ(fx.prompter.shown.back().text, "Signature successfully captured");
}

TEST_F(Photos, NamesCannotLeaveTheirFolders)
{
    // Lies one folder above `camera`, where "../secret" with its ending would point, so a refusal
    // cannot be put down to a missing file.
    file("secret.jpg", "outside", fx.dir.path());
    for (const char* number : {"../secret", "1/../../secret", "..", "a\\b"}) {
        EXPECT_FALSE(webcamFile(camera.string(), number, Picture::Photo).has_value()) << number;
        EXPECT_FALSE(capturePicture(s, camera.string(), number, kMember, Picture::Photo));
    }
    EXPECT_FALSE(fs::exists(folder / "20001.jpg"));
    // A code of 0 has no stem, so no file name can be made from it.
    EXPECT_EQ(pictureStem(0, Picture::Photo), "");
    EXPECT_EQ(scanTarget(folder, kMember, Picture::Sign), folder / "20001S.bmp");
}

TEST_F(Photos, RestrictedPicturesDisableTheButtons)
{
    // Built before the restricted user signs in, so it shows the normal state: enabled at once,
    // and disabled when browsing stops.
    PictureButtons deposit(s, Master::Deposit);
    EXPECT_EQ(deposit.cmdFourth->text(), "View Photo/Sign");
    EXPECT_EQ(deposit.TXTweb->text(),
              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_FALSE(deposit.TXTweb->text().isEmpty());
    EXPECT_TRUE(deposit.cmdCapture->isEnabled());
    deposit.setBrowsing(false);
    EXPECT_FALSE(deposit.cmdCapture->isEnabled());

    s.signIn({1, "MANAGER", {.restrictPicture = true}});
    PictureButtons member(s, Master::Member);
    EXPECT_EQ(member.cmdFourth->toolTip(), "Capture Signature From Web Camera");
    // Browsing alone must not lift the restriction.
    member.setBrowsing(true);
    EXPECT_FALSE(member.cmdScanPhoto->isEnabled());
    int scans = 0;
    // Adds to the count and returns 0, the result for success. With `party` set as well, the
    // restriction is the one thing left that can keep the count at 0.
    member.scanner = [&](const fs::path&, int) { return ++scans, 0; };
    member.party = [] { return PictureParty{kMember, "A15", kMember}; };
    member.scanPhoto();  // a click does nothing
    EXPECT_EQ(scans, 0);
}

TEST_F(Photos, TheSheetLayoutReadsItsCursor)
{
    // Taken from the source tree, so the test reads the layout as it is kept there; one that loads
    // without bands would print nothing.
    report::Layout layout = report::loadLayout(fs::path(VEMORA_SOURCE_DIR) / "reports"
                                               / "photosign.vrl");
    EXPECT_FALSE(layout.bands.empty());
}
