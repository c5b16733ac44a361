/*
 * Copies the data folder, the program's libraries, the photos and the program file into a mirror
 * in the chosen folder. MirrorCopy checks the folders, removes the old completion marker, lets
 * rsync copy the plain files and then copies the databases itself, because a file copy of a
 * database in use could catch it half written. The marker is written last, so its presence means a
 * complete mirror. Failures travel as exceptions to run(), which tells them; the date is stamped
 * only after success.
 */
#include "backup/MirrorCopy.h"

#include "backup/BackupFolders.h"
#include "backup/SettingStamp.h"
#include "schema/Copy.h"
#include "schema/Record.h"
#include "session/Databases.h"
#include "session/Platform.h"
#include "session/Process.h"
#include "session/Session.h"

#include <fstream>
#include <set>

namespace vemora::backup {

namespace fs = std::filesystem;

namespace {

// rsync's exit status 24: files vanished while it copied (a clerk's work file went meanwhile).
constexpr int kVanished = 24;

std::string lastLines(const std::string& output, int count)
{
    std::vector<std::string> lines;
    std::string line;
    // The added newline closes a last line that has none. '\r' ends a line too, and since empty
    // lines are dropped, "\r\n" does not yield an extra one.
    for (char c : output + "\n") {
        if (c == '\n' || c == '\r') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    std::string out;
    // The size is compared first, as an unsigned subtraction would wrap round with fewer lines
    // than asked for. Five lines and a count of 3 start at index 2; two lines start at 0.
    for (size_t i = lines.size() > size_t(count) ? lines.size() - count : 0; i < lines.size();
         ++i)
        out += (out.empty() ? "" : "\n") + lines[i];
    return out;
}

// True when `inner` is `outer` or lies inside it.
bool within(const fs::path& inner, const fs::path& outer)
{
    std::error_code ec;
    // weakly_canonical resolves links and also takes a path whose end does not exist yet, as the
    // mirror's folders do not before the first copy.
    auto a = fs::weakly_canonical(fs::absolute(inner), ec);
    auto b = fs::weakly_canonical(fs::absolute(outer), ec);
    // Compares whole path components, not letters: "/data/co1" lies inside "/data", but
    // "/database" does not, though the text begins alike.
    auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return end == b.end();
}

struct Mirror {
    std::string what;  // "data folder": for the progress line and messages
    fs::path from, to;
    // File names rsync is to leave out. rsync's --delete also spares excluded names in the target,
    // so the database copies of the last run stay until copyDatabase() replaces them.
    std::vector<std::string> leftOut;
};

// A database of the data folder and the place of its copy in the mirror.
struct DatabaseCopy {
    schema::Home home;
    fs::path folder;  // the company or year folder; the data folder for the company list
    fs::path copy;    // the file in the mirror
};

// Serves a single run(): it holds references to the caller's job and prompter, which must outlive
// it.
class MirrorCopy {
public:
    MirrorCopy(const MirrorJob& job, Prompter& p) : m_job(job), m_p(p) {}

    Outcome run()
    {
        try {
            // BackupError is caught apart because its text already says how far the copy got;
            // other exceptions get notDone() added.
            make();
        } catch (const BackupError& e) {
            m_p.message(e.what(), mb::IconStop, kTitle);
            return Outcome::Failed;
        } catch (const std::exception& e) {
            m_p.message(std::string(e.what()) + notDone(), mb::IconStop, kTitle);
            return Outcome::Failed;
        }
        // Comes after the marker, when the mirror is already whole. A date that could not be
        // stamped is therefore told as a warning, and the outcome stays Done.
        std::string warning =
            stampFirstYear(m_job.app, kLastMirrorCopy, m_job.today, "mirror copy");
        if (!warning.empty())
            m_p.message("The mirror copy into " + m_t.string() + " is complete.\n" + warning,
                        mb::IconExclamation, kTitle);
        return Outcome::Done;
    }

private:
    static std::string notDone()
    {
        return "\nThe mirror copy is not complete: no completion marker was written and no "
               "date was stamped.";
    }

    void make()
    {
        std::error_code ec;
        if (m_job.target.empty() || !fs::is_directory(m_job.target, ec))
            throw BackupError("The folder " + m_job.target.string()
                              + " for the mirror copy does not exist or cannot be reached. "
                                "Nothing was copied.");
        m_t = settleBackupFolder(m_job.target);
        // From here until writeMarker() the folder has no marker, so a run that breaks off at
        // whatever point, even in the checks below, cannot pass for a complete one.
        removeMarker();
        fs::path root = m_t / kMirrorFolder;
        std::vector<Mirror> mirrors;
        if (m_job.data) {
            if (!Databases(m_job.source).appExists())
                throw BackupError("The folder " + m_job.source.string()
                                  + " holds no vemora data: its company list is missing. "
                                    "Nothing was copied.");
            mirrors.push_back({"data folder", m_job.source, root / kMirrorData,
                               databaseFileNames()});
            // A missing libraries folder is passed over without a word, unlike a missing photo
            // folder, which ends the run before copying.
            if (!m_job.programs.libraries.empty()
                && fs::is_directory(m_job.programs.libraries, ec))
                mirrors.push_back({"program's libraries", m_job.programs.libraries,
                                   root / kMirrorLibraries, {}});
        }
        if (m_job.photo) {
            if (m_job.photos.empty() || !fs::is_directory(m_job.photos, ec))
                throw BackupError("The photo folder " + m_job.photos.string()
                                  + " does not exist. Nothing was copied.");
            mirrors.push_back({"photo folder", m_job.photos, root / kMirrorPhotos, {}});
        }
        if (m_job.programs.program.empty() || !fs::is_regular_file(m_job.programs.program, ec))
            throw BackupError("The program file " + m_job.programs.program.string()
                              + " was not found. Nothing was copied.");
        // A mirror never lands inside what is copied, nor over a folder that is copied.
        for (const auto& source : mirrors)
            for (const auto& m : mirrors) {
                // Otherwise the copy would take in its own output: with the data in "/data", a
                // mirror in "/data/BACKUP" would be copied into itself.
                if (within(m.to, source.from))
                    throw BackupError("The folder " + m_t.string() + " for the mirror copy "
                                      "lies inside the " + source.what + " " + source.from.string()
                                      + ". Choose a folder outside it. Nothing was copied.");
                // The opposite case is worse: rsync's --delete would clear the source folder out
                // of the mirror and so destroy the clerk's own files.
                if (within(source.from, m.to))
                    throw BackupError("The " + source.what + " " + source.from.string()
                                      + " lies inside the mirror copy in " + m_t.string()
                                      + ". Choose another folder for the mirror copy. Nothing "
                                        "was copied.");
            }

        for (const auto& m : mirrors) {
            // rsync by itself makes just the last folder of a target path, so the folders above it
            // have to exist beforehand.
            fs::create_directories(m.to);
            mirror(m);
            if (m.to == root / kMirrorData)
                copyDatabases(m.to);
        }
        m_p.progress("Copying the program file", 0, 0);
        // Needed when the data is not copied, as no mirror has made the folder then. The program
        // file follows the rsync runs, since --delete would remove it from the data mirror when
        // the source has no such file.
        fs::create_directories(root / kMirrorData);
        copyWhole(m_job.programs.program, root / kMirrorData / kMirrorProgram);
        writeMarker();
    }

    void removeMarker()
    {
        std::error_code ec;
        // The name is compared in capitals, so a marker written in other letter case goes too.
        // Errors of the removal are ignored here, because the check below finds a marker that is
        // still there.
        for (const auto& f : plainFiles(m_t))
            if (db::upper(f.filename().string()) == db::upper(kMirrorMarker))
                fs::remove(f, ec);
        if (fs::exists(m_t / kMirrorMarker, ec))
            throw BackupError("The old completion marker " + (m_t / kMirrorMarker).string()
                              + " cannot be removed. Nothing was copied.");
    }

    void writeMarker()
    {
        std::ofstream out(m_t / kMirrorMarker, std::ios::binary | std::ios::app);
        out << kMirrorDone << "\r\n";
        // Flushing here brings a full or lost disk to light; the stream's destructor would swallow
        // the error and the run would count as complete.
        if (!out.flush())
            throw BackupError("The completion marker " + (m_t / kMirrorMarker).string()
                              + " could not be written." + notDone());
    }

    void mirror(const Mirror& m)
    {
        const std::string what = "Copying the " + m.what;
        m_p.progress(what, 0, 0);
        // The callback keeps the progress line alive while rsync runs. Zero of zero is given
        // because no count of files is known here.
        auto r = platform::runAndWait(m_job.rsync, mirrorArguments(m.from, m.to, m.leftOut),
                                      {}, [&] { m_p.progress(what, 0, 0); });
        if (!r.started)
            throw BackupError("rsync could not be started (" + r.why
                              + "). Install Debian's rsync package." + notDone());
        // Files that vanished during the copy are no failure, as clerks go on working meanwhile.
        // Other statuses end the run with rsync's last three lines.
        if (r.exitCode != 0 && r.exitCode != kVanished)
            throw BackupError("rsync could not copy the " + m.what + " " + m.from.string()
                              + " into " + m.to.string() + " (exit status "
                              + std::to_string(r.exitCode) + "):\n" + lastLines(r.output, 3)
                              + notDone());
    }

    // The company list, each company's id counters and each year of the company list that
    // lie in the data folder, copied consistently into the mirror: years first, then the
    // counters, so that every id of a year's copy lies below its counter's copy.
    void copyDatabases(const fs::path& mirrorData)
    {
        Databases dbs(m_job.source);
        std::vector<DatabaseCopy> years, companies;
        std::set<fs::path> seen;
        // Keeps a database's place below the data folder: with the source "/srv/data", the folder
        // "/srv/data/CO1/0001" becomes "CO1/0001" under the mirror's data folder. "/srv/other"
        // becomes "../other" and is passed over.
        auto place = [&](const fs::path& folder, schema::Home home, const char* file) {
            auto rel = fs::absolute(folder).lexically_normal().lexically_relative(
                fs::absolute(m_job.source).lexically_normal());
            if (rel.empty() || *rel.begin() == "..")
                return;  // outside the data folder: not part of its mirror
            // Several rows of the company list may name the same folder; its database is then
            // copied once. The file name belongs to the key, so a year database and a counter
            // database in one folder do not shut each other out.
            if (!seen.insert(rel / file).second)
                return;
            (home == schema::Home::Year ? years : companies)
                .push_back({home, folder, mirrorData / rel / file});
        };
        auto app = dbs.openApp();
        const auto& t = *schema::Catalogue::instance().table("company");
        auto rows = schema::typed(app->query("SELECT * FROM company ORDER BY cmpcode"), t);
        for (int i = 0; i < rows.rowCount(); ++i) {
            auto company = platform::inDataFolder(m_job.source, rows.at(i, "copath").toText());
            auto year = platform::inDataFolder(m_job.source, rows.at(i, "yrpath").toText());
            // A row whose database is not there is passed over and does not stop the mirror copy.
            if (!year.empty() && dbs.yearExists(year))
                place(year, schema::Home::Year, kYearDb);
            if (!company.empty() && dbs.controlExists(company))
                place(company, schema::Home::Company, kControlDb);
        }
        // Say a year is copied with ids up to 120 and its counter a little later at 123: new ids
        // start above both. The other way round, a counter copied at 120 beside a year holding 123
        // would hand out 121 again.
        for (const auto& c : years)
            copyDatabase(dbs.openYear(c.folder, false), c, "Copying the year " + c.folder.string());
        for (const auto& c : companies)
            copyDatabase(dbs.openControl(c.folder, false), c,
                         "Copying the id counters of " + c.folder.string());
        copyDatabase(std::move(app), {schema::Home::App, m_job.source, mirrorData / kCompanyDb},
                     "Copying the company list");
    }

    // A copy read back whole and holding every row copied, then put in place of the old one.
    void copyDatabase(std::unique_ptr<db::Connection> live, const DatabaseCopy& c,
                      const std::string& what)
    {
        fs::create_directories(c.copy.parent_path());
        fs::path made = c.copy;
        // The copy grows under a name of its own beside the final one, so the old copy stays
        // usable until the new one is checked. A remnant of a broken run is removed first.
        made += ".vemora-new";
        std::error_code ec;
        fs::remove(made, ec);
        int64_t rows = 0;
        {
            // The block closes the writing connection before the file is opened again for the
            // check.
            auto copy = db::Connection::openSqlite(made, true);
            rows = schema::snapshotInto(*live, c.home, *copy,
                                        [&](int64_t done, int64_t total) {
                                            m_p.progress(what, done, total);
                                        });
            // Takes the copy out of write-ahead mode if it was in it. The database is then a
            // single file, with no "-wal" file beside it that the renaming would leave behind.
            copy->script("PRAGMA journal_mode=DELETE");
        }
        {
            auto back = db::Connection::openSqlite(made, false);
            int64_t found = 0;
            // Adds up the rows of all tables of this kind of database: tables of 100, 20 and 5
            // rows must match a snapshot of 125. The count finds missing rows, quick_check finds
            // damaged pages.
            for (const auto* table : schema::Catalogue::instance().tablesOf(c.home))
                found += back->scalar("SELECT COUNT(*) FROM " + schema::ident(table->name))
                             .toInt();
            if (back->scalar("PRAGMA quick_check").toText() != "ok" || found != rows) {
                // The connection is closed before its file is removed. A failure to remove it is
                // ignored, so that the clerk is told the real reason.
                back.reset();
                fs::remove(made, ec);
                throw BackupError("The copy of " + c.copy.filename().string() + " for "
                                  + c.folder.string() + " did not read back whole."
                                  + notDone());
            }
        }
        // Both names lie in the same folder, so the renaming replaces the old copy in one step,
        // and a broken run leaves either the old or the new one whole.
        fs::rename(made, c.copy);
    }

    const MirrorJob& m_job;
    Prompter& m_p;
    // The folder the mirror really goes into, as settleBackupFolder() gives it; empty until make()
    // has come that far.
    fs::path m_t;
};

}  // namespace

ProgramFiles programFiles(const fs::path& programFolder)
{
    // With "/opt/app/bin" this gives "/opt/app/bin/vemora" and "/opt/app/lib". The folder must
    // come without a slash at its end, or parent_path() would drop just the slash and give
    // "/opt/app/bin/lib".
    return {programFolder / "vemora", programFolder.parent_path() / "lib"};
}

std::vector<std::string> mirrorArguments(const fs::path& from, const fs::path& to,
                                         const std::vector<std::string>& leftOut)
{
    // Absolute paths begin with '/': rsync never takes them for options or remote places.
    auto folder = [](const fs::path& p) {
        std::string s = fs::absolute(p).lexically_normal().string();
        // With a slash at the end of the source, rsync copies the folder's contents; without it,
        // it would make a folder of that name inside the target.
        return s.ends_with('/') ? s : s + "/";
    };
    // --delete removes from the target what the source no longer has, which makes the result a
    // mirror and not a growing collection.
    std::vector<std::string> args = {"--archive", "--delete"};
    // A name without a slash matches at every depth, so the database files in company and year
    // folders are left out as well.
    for (const auto& name : leftOut)
        args.push_back("--exclude=" + name);
    args.push_back("--");
    args.push_back(folder(from));
    args.push_back(folder(to));
    return args;
}

Outcome runMirrorCopy(const MirrorJob& job, Prompter& prompter)
{
    return MirrorCopy(job, prompter).run();
}

Outcome runRoboCopy(const MirrorJob& job, Prompter& prompter)
{
    // runMirrorCopy() says nothing when all went well; the closing message is added here. Failures
    // were already told inside.
    Outcome done = runMirrorCopy(job, prompter);
    if (done == Outcome::Done)
        prompter.message("Over  RoboCopy", mb::Ok, kTitle);
    return done;
}

// Works out the folder without creating it, so it can serve for a mere look, as when the task
// screen seeks the marker. A drive's root leads to its BACKUP folder, whether that exists yet or
// not; other folders are taken as they are.
fs::path mirrorFolder(const fs::path& target)
{
    if (!isDriveRoot(target))
        return target;
    auto b = childFolder(target, "BACKUP");
    return b.empty() ? target / "BACKUP" : b;
}

}  // namespace vemora::backup
