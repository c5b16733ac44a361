// photomove: JPEG, BMP and TIFF pictures re-saved as bitmaps under their own names, hidden
// files and files that are no pictures left out and said so, the sources untouched, and the
// window's transfer with its messages.
#include "photomove/Form1.h"
#include "photomove/PhotoMove.h"

#include "testkit/Fixture.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::photomove;
using testkit::readFile;
using testkit::writeFile;
namespace fs = std::filesystem;

namespace {

// Two temporary folders and the helpers both tests share: pictures() fills `from`, and isBitmapOf
// judges a result in `to` by its content, because the names keep extensions such as .jpg.
struct PhotoMoveTest : ::testing::Test {
    testkit::TempDir from, to;

    void picture(const std::string& name, const char* format, QColor colour)
    {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(colour);
        // ASSERT_TRUE leaves just this helper when it fails; the calling test runs on with the
        // failure recorded.
        ASSERT_TRUE(img.save(QString::fromStdString((from.path() / name).string()), format))
            << name;
    }
    // Five files: three pictures that must be copied, a hidden one that must be passed over in
    // silence, and a text file that must be reported.
    void pictures()
    {
        picture("1234.jpg", "JPEG", Qt::red);
        picture("5101S.bmp", "BMP", Qt::green);
        picture("5102.tif", "TIFF", Qt::blue);
        picture(".hidden.jpg", "JPEG", Qt::black);
        writeFile(from.path() / "notes.txt", "not a picture");
    }
    // The file is a Windows bitmap of the picture's size and colour.
    static void isBitmapOf(const fs::path& file, QColor colour)
    {
        ASSERT_TRUE(fs::exists(file)) << file;
        // A Windows bitmap starts with the bytes "BM", so a JPEG merely copied under its own name
        // fails here.
        EXPECT_EQ(readFile(file).substr(0, 2), "BM") << file;
        QImage back(QString::fromStdString(file.string()), "BMP");
        ASSERT_FALSE(back.isNull()) << file;
        EXPECT_EQ(back.size(), QSize(40, 30));
        QColor c = back.pixelColor(20, 15);
        // The differences of the three channels are added up and may reach 12, because a picture
        // that was once a JPEG does not keep its colour exactly.
        EXPECT_LE(std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                      + std::abs(c.blue() - colour.blue()),
                  12)
            << file;
    }
};

}  // namespace

TEST_F(PhotoMoveTest, EachPictureBecomesABitmapUnderItsOwnName)
{
    pictures();
    // Takes the name of a result beforehand, so the test also covers replacing an existing file.
    writeFile(to.path() / "1234.jpg", "an older copy");
    std::map<std::string, std::string> before;
    for (const auto& e : fs::directory_iterator(from.path()))
        before[e.path().filename().string()] = readFile(e.path());

    std::vector<std::string> told;
    Transfer t = transferPhotos(from.path(), to.path(),
                                [&](const fs::path& f, int64_t done, int64_t total) {
                                    told.push_back(f.filename().string() + " "
                                                   + std::to_string(done) + "/"
                                                   + std::to_string(total));
                                });
    EXPECT_EQ(t.copied, 3);
    EXPECT_EQ(t.notPictures, (std::vector<std::string>{"notes.txt"}));
    // The total is 4 because the hidden file is never listed. Digits sort before letters, which
    // puts notes.txt last, and the closing call has an empty name, hence " 4/4" with a leading
    // blank.
    EXPECT_EQ(told, (std::vector<std::string>{"1234.jpg 0/4", "5101S.bmp 1/4", "5102.tif 2/4",
                                              "notes.txt 3/4", " 4/4"}));
    isBitmapOf(to.path() / "1234.jpg", Qt::red);
    isBitmapOf(to.path() / "5101S.bmp", Qt::green);
    isBitmapOf(to.path() / "5102.tif", Qt::blue);
    EXPECT_FALSE(fs::exists(to.path() / ".hidden.jpg"));
    EXPECT_FALSE(fs::exists(to.path() / "notes.txt"));
    for (const auto& [name, bytes] : before)  // the sources stay as they were
        EXPECT_EQ(readFile(from.path() / name), bytes) << name;

    EXPECT_EQ(transferMessage(t, "/to"), "3 Photos Copyed to /to\n\nNot copied, not a picture "
                                         "that can be read: notes.txt");
    // The same folder written with a dot and a trailing separator must still count as the same.
    EXPECT_TRUE(sameFolder(from.path(), from.path() / "." / ""));
    EXPECT_FALSE(sameFolder(from.path(), to.path()));
}

// Drives the window through three transfers in a row, reading its messages from the scripted
// prompter: one with pictures, one from an empty folder, and one with the same folder on both
// sides.
TEST_F(PhotoMoveTest, TheWindowTransfersBetweenItsFolderListsAndRefusesOneFolderTwice)
{
    pictures();
    ScriptedPrompter p;
    Form1 form(from.path());
    form.setPrompter(p);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Photomove");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.txtpathfrom->isReadOnly());
    EXPECT_EQ(form.txtpathfrom->text().toStdString(), from.path().string());
    // Both lists start at the same folder, so Dir2 has to be moved before the first transfer can
    // be accepted.
    EXPECT_EQ(form.txtpath->text().toStdString(), from.path().string());

    form.Dir2->choose(to.path());
    EXPECT_EQ(form.txtpath->text().toStdString(), to.path().string());
    form.cmdok->click();
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, "3 Photos Copyed to " + to.path().string()
                                   + "\n\nNot copied, not a picture that can be read: notes.txt");
    EXPECT_EQ(p.shown[0].type, mb::IconExclamation);
    isBitmapOf(to.path() / "5102.tif", Qt::blue);
    EXPECT_TRUE(form.isVisible());  // ready for another transfer

    // An empty folder gives the count 0.
    testkit::TempDir empty;
    form.Dir1->choose(empty.path());
    form.cmdok->click();
    EXPECT_EQ(p.shown.back().text, "0 Photos Copyed to " + to.path().string());
    // With nothing copied the message is of the plain type, while the transfer of three pictures
    // above had the exclamation icon.
    EXPECT_EQ(p.shown.back().type, mb::Ok);

    form.Dir1->choose(to.path());  // the same folder: said, and the program ends
    form.cmdok->click();
    EXPECT_EQ(p.shown.back().text, "Can't Copy same Location ... Please select another Folder");
    EXPECT_FALSE(form.isVisible());
}
