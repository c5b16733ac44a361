/*
 * Puts a party's photo or signature into the photo folder, by a scan or by copying the web-camera
 * program's file. Both ways refuse a code without a file name, ask before overwriting, do the work
 * and then tell the clerk the outcome. A scan makes a .bmp and a capture a .jpg, and a finished
 * scan also clears away the party's other files of that picture.
 */
#include "photos/Capture.h"

#include "registry/component_registry.h"
#include "session/Prompter.h"
#include "types/Text.h"
#include "widgets/Busy.h"

#include <QFile>
#include <QSaveFile>

namespace vemora::photos {

namespace fs = std::filesystem;

const char* const kOverwriteScan = "Are you Sure to overwrite ? ";
const char* const kPhotoScanned = "Photo successfully Scanned";
const char* const kSignScanned = "Signature successfully Scanned";
const char* const kScanFailed = "The scan did not finish; the picture was not changed.";
const char* const kNoScannerFound = "No scanner was found.";
const char* const kPhotoExists = "Photo Already Exist ..! Overwrite ";
const char* const kSignExists = "Signature Already Exist ..! Overwrite ";
const char* const kNotAvailable = " photo Not available ";
const char* const kPhotoCaptured = "Photo successfully captured";
const char* const kSignCaptured = "Signature successfully captured";

namespace {

// Blanks inside the text go too: "R 1 2" becomes "R12".
std::string withoutBlanks(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

// With the error code given, a path that cannot be examined counts as absent instead of throwing.
bool isThere(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(p, ec);
}

// Writes a copy of `from` over `to` whole or not at all.
bool copyOver(const fs::path& from, const fs::path& to)
{
    QFile in(QString::fromStdString(from.string()));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and puts it in place at commit, so leaving early keeps
    // the old picture.
    QSaveFile out(QString::fromStdString(to.string()));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

}  // namespace

Scanner componentScanner()
{
    return [](const fs::path& file, int showsetup) {
        // Being static inside the lambda, the registry is created by the first scan, not by
        // componentScanner, and later scans use the same one.
        static vemora::ComponentRegistry registry;
        using Fn = int (*)(const char*, int);
        auto scan = registry.symbol<Fn>("scanner.scanit", "scanner_imgscan");
        return scan(file.c_str(), showsetup);
    };
}

bool askBeforeScan(const fs::path& folder, Master m, int64_t code, Picture p)
{
    // For a photo, a file with any known ending raises the question. For the signature of account
    // 57, 57S.bmp does so under each master, but 57S.jpg not for a deposit.
    if (p == Picture::Photo)
        return findPicture(folder, code, p).has_value();
    if (m == Master::Deposit)
        return isThere(scanTarget(folder, code, p));
    return isThere(scanTarget(folder, code, p)) || isThere(copyTarget(folder, code, p));
}

bool scanPicture(Session& s, Master m, int64_t code, Picture p, const Scanner& scan)
{
    fs::path folder = photoFolder(s);
    if (pictureStem(code, p).empty())
        return false;
    // The second button is the default, and every answer but Yes ends here with the old picture
    // untouched.
    if (askBeforeScan(folder, m, code, p)
        && s.msgbox(kOverwriteScan, mb::YesNo | mb::IconQuestion | mb::Default2)
               != mb::ResultYes)
        return false;
    fs::path target = scanTarget(folder, code, p);
    // The scan fills this in by reference from another thread, so it is read after runBusy has
    // returned.
    int status = -1;
    try {
        // SANE looks for scanners for seconds: the screens keep painting meanwhile
        widgets::runBusy([&] { status = scan(target, 1); });
    } catch (const std::exception&) {
        status = -1;  // the component could not be loaded
    }
    if (status != 0) {
        s.msgbox(status == kNoScanner ? kNoScannerFound : kScanFailed);
        return false;
    }
    // the finished scan is the party's picture now: older files would be found before it
    std::error_code ec;
    // findPicture tries .jpg before .bmp, so a remaining 57.jpg would hide the new 57.bmp. The
    // removal waits for status 0 because a failed scan must leave the old picture.
    for (const auto& old : otherFiles(folder, code, p, target))
        fs::remove(old, ec);
    s.msgbox(p == Picture::Photo ? kPhotoScanned : kSignScanned);
    return true;
}

std::string webcamName(const std::string& name, const std::string& number)
{
    // "Rama" with "12" gives "R12", and a blank name gives "A12".
    std::string letter = trim(name).empty() ? "A" : trim(name).substr(0, 1);
    return withoutBlanks(letter + number);
}

std::optional<fs::path> webcamFile(const std::string& folder, const std::string& letterAndNumber,
                                   Picture p)
{
    std::string name = withoutBlanks(letterAndNumber);
    // The test comes after the blanks are removed, so ". ." is refused as well.
    if (name.empty() || name.find('/') != std::string::npos
        || name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
        return std::nullopt;
    return fs::path(trim(folder)) / (name + (p == Picture::Sign ? "s.jpg" : ".jpg"));
}

bool capturePicture(Session& s, const std::string& webcamFolder,
                    const std::string& letterAndNumber, int64_t code, Picture p)
{
    if (pictureStem(code, p).empty())
        return false;
    // The question concerns the .jpg alone. An existing .bmp is neither asked about nor removed,
    // as the new .jpg is found before it.
    fs::path target = copyTarget(photoFolder(s), code, p);
    if (isThere(target)
        && s.msgbox(p == Picture::Photo ? kPhotoExists : kSignExists,
                    mb::YesNo | mb::Default2, "Message..")
               != mb::ResultYes)
        return false;
    auto source = webcamFile(webcamFolder, letterAndNumber, p);
    if (!source || !isThere(*source)) {
        // For a refused name there is no path, so the note shows the text as the clerk entered it.
        std::string shown = source ? source->string()
                                   : (fs::path(trim(webcamFolder)) / letterAndNumber).string();
        s.note(shown + kNotAvailable);
        return false;
    }
    if (!copyOver(*source, target)) {
        s.note(source->string() + kNotAvailable);
        return false;
    }
    s.msgbox(p == Picture::Photo ? kPhotoCaptured : kSignCaptured);
    return true;
}

}  // namespace vemora::photos
