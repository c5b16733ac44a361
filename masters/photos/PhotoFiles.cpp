/*
 * Names a party's picture files and finds them again. Names are built from the account code, with
 * "S" added for a signature, while searches list the folder and compare in lower case, so 57s.JPG
 * is found as the signature of 57. For a sheet the account's own picture comes first, then the
 * member's, then a placeholder.
 */
#include "photos/PhotoFiles.h"

#include "db/Cursor.h"
#include "types/Text.h"

#include <QCoreApplication>

#include <algorithm>

namespace vemora::photos {

namespace fs = std::filesystem;

namespace {

// The folder's file names, lower-cased, with their entries; sorted so that a choice among
// names differing only in case is always the same.
std::vector<std::pair<std::string, fs::path>> filesOf(const fs::path& folder)
{
    std::vector<std::pair<std::string, fs::path>> out;
    std::error_code ec;
    // A missing or unreadable folder gives an empty list instead of an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            out.emplace_back(db::lower(it->path().filename().string()), it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

fs::path photoFolder(Session& s)
{
    // A folder inside the data folder is stored relative to it.
    std::string stored = trim(s.text("dphoto"));
    // An empty setting, or one of separators alone, is returned as it stands and not placed in the
    // data folder. findPicture finds nothing in an empty path.
    if (stored.find_first_not_of("\\/") == std::string::npos)
        return fs::path(stored);
    return s.dataPath(stored);
}

std::string pictureStem(int64_t accode, Picture p)
{
    if (accode <= 0)
        return "";
    return std::to_string(accode) + (p == Picture::Sign ? "S" : "");
}

fs::path scanTarget(const fs::path& folder, int64_t accode, Picture p)
{
    // For code 0 the stem is empty and this would be a bare ".bmp", so scanPicture checks the stem
    // first.
    return folder / (pictureStem(accode, p) + ".bmp");
}

fs::path copyTarget(const fs::path& folder, int64_t accode, Picture p)
{
    return folder / (pictureStem(accode, p) + ".jpg");
}

std::optional<fs::path> findPicture(const fs::path& folder, int64_t accode, Picture p)
{
    std::string stem = db::lower(pictureStem(accode, p));
    if (stem.empty() || folder.empty())
        return std::nullopt;
    auto files = filesOf(folder);
    // The ending is the outer loop, so a .jpg wins over a .bmp and that over a .tif, whatever the
    // order of the files.
    for (const char* ending : {".jpg", ".bmp", ".tif"})
        for (const auto& [name, path] : files)
            if (name == stem + ending)
                return path;
    return std::nullopt;
}

std::vector<fs::path> otherFiles(const fs::path& folder, int64_t accode, Picture p,
                                 const fs::path& keep)
{
    std::vector<fs::path> out;
    std::string stem = db::lower(pictureStem(accode, p));
    if (stem.empty())
        return out;
    for (const auto& [name, path] : filesOf(folder))
        for (const char* ending : {".jpg", ".bmp", ".tif"})
            if (name == stem + ending && path.filename() != keep.filename())
                out.push_back(path);
    return out;
}

fs::path placeholder(Session& s, Picture p)
{
    fs::path name = fs::path("graphics") / (p == Picture::Photo ? "nophoto.jpg" : "noSign.jpg");
    fs::path current = s.currentFolder().empty() ? fs::current_path() : s.currentFolder();
    std::error_code ec;
    // Without an application object Qt cannot tell the program's folder, so the path in the
    // current folder is returned even if no file is there.
    if (fs::exists(current / name, ec) || !QCoreApplication::instance())
        return current / name;
    // the program's own, beside it
    fs::path own = fs::path(QCoreApplication::applicationDirPath().toStdString()) / name;
    return fs::exists(own, ec) ? own : current / name;
}

fs::path sheetPicture(Session& s, int64_t accode, int64_t member, Picture p)
{
    fs::path folder = photoFolder(s);
    if (auto own = findPicture(folder, accode, p))
        return *own;
    // Member 0 means that there is no member to fall back on.
    if (member != 0)
        if (auto his = findPicture(folder, member, p))
            return *his;
    return placeholder(s, p);
}

}  // namespace vemora::photos
