/*
 * Re-encodes the plain files of one folder as bitmaps in another, noting the files that fail and
 * going on with the next. transferPhotos takes its work list from folderEntries, and the Transfer
 * it returns is turned into the user's text by transferMessage. sameFolder is a question for the
 * caller to ask first: transferPhotos does not ask it, and with one folder for both it would write
 * over its own sources.
 */
#include "photomove/PhotoMove.h"

#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>

namespace vemora::photomove {

namespace fs = std::filesystem;

std::vector<fs::path> folderEntries(const fs::path& folder)
{
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error code a folder that cannot be opened gives an empty list, not an exception.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && !e.path().filename().string().starts_with('.'))
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    // equivalent reports an error when a path does not exist, so such paths are compared by their
    // resolved absolute form.
    return fs::weakly_canonical(fs::absolute(a), ec) == fs::weakly_canonical(fs::absolute(b), ec);
}

Transfer transferPhotos(const fs::path& from, const fs::path& to,
                        const TransferProgress& progress)
{
    Transfer t;
    auto files = folderEntries(from);
    for (size_t i = 0; i < files.size(); ++i) {
        const fs::path& file = files[i];
        if (progress)
            progress(file, int64_t(i), int64_t(files.size()));
        const std::string name = file.filename().string();
        QImageReader reader(QString::fromStdString(file.string()));
        // Turns the pixels as the picture's orientation tag asks, since the bitmap written below
        // carries no such tag.
        reader.setAutoTransform(true);
        QImage picture = reader.read();
        if (picture.isNull()) {
            t.notPictures.push_back(name);
            continue;
        }
        // Written beside the old file and put in its place only when whole.
        QSaveFile out(QString::fromStdString((to / name).string()));
        if (out.open(QIODevice::WriteOnly) && picture.save(&out, "BMP") && out.commit())
            ++t.copied;
        else
            t.notWritten.push_back(name);
    }
    // The closing call has an empty path and done equal to total: four files give 0/4 to 3/4 in
    // the loop, then 4/4 here.
    if (progress)
        progress({}, int64_t(files.size()), int64_t(files.size()));
    return t;
}

std::string transferMessage(const Transfer& t, const std::string& to)
{
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        for (const auto& n : names)
            out += (out.empty() ? "" : ", ") + n;
        return out;
    };
    std::string text = std::to_string(t.copied) + " Photos Copyed to " + to;
    if (!t.notPictures.empty())
        text += "\n\nNot copied, not a picture that can be read: " + list(t.notPictures);
    if (!t.notWritten.empty())
        text += "\n\nNot copied, the bitmap could not be written in " + to + ": "
            + list(t.notWritten);
    return text;
}

}  // namespace vemora::photomove
