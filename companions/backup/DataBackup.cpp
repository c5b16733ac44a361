/*
 * Makes one complete data backup: it copies the live databases, packs the copies with the other
 * files of their folders, and puts the finished archives into the backup folder as the set of the
 * day. Everything is built and checked in a work folder first, so a failure up to that point
 * leaves the earlier set alone. The extra copies, the log line and the date stamp follow the
 * switch, and trouble they report as warnings does not undo the set. Names, log and stamp take
 * their date from the job's single moment, so a run that passes midnight stays consistent.
 */
#include "backup/DataBackup.h"

#include "backup/BackupFolders.h"
#include "backup/SetList.h"
#include "backup/SetSwitch.h"
#include "backup/SettingStamp.h"
#include "schema/Copy.h"
#include "schema/Record.h"
#include "session/CounterLock.h"
#include "session/Databases.h"
#include "session/Session.h"

#include <fstream>

namespace vemora::backup {

const char* const kTitle = "backup";

namespace fs = std::filesystem;

namespace {

// One archive of the set being made: the files it packs, and where it is made.
struct Part {
    std::string part;
    std::vector<fs::path> files;
    // Empty until packAndCheck fills in this and the path below; both are needed by the steps that
    // follow it.
    std::string name;
    fs::path made;
};

class DataBackup {
public:
    // The job and the prompter are held by reference and must outlive this object.
    DataBackup(const DataBackupJob& job, Prompter& p)
        : m_job(job), m_p(p), m_keys(dayKeys(job.now.date))
    {
    }

    Outcome run()
    {
        try {
            // A BackupError already carries its full text. The other kinds come from lower layers
            // and know nothing of the set, so notMade() is added to them here.
            make();
        } catch (const BackupError& e) {
            return failed(e.what());
        } catch (const archive::ArchiveError& e) {
            return failed(std::string(e.what()) + notMade());
        } catch (const db::DbError& e) {
            return failed("The data could not be copied: " + std::string(e.what()) + notMade());
        } catch (const fs::filesystem_error& e) {
            return failed(std::string(e.what()) + notMade());
        }
        std::string text = "over";
        // Warnings change the text and the icon, but the outcome is still Done, because the set
        // itself is in place.
        if (!m_warnings.empty())
            text += "\n\n" + m_warnings;
        m_p.message(text, m_warnings.empty() ? mb::Ok : mb::IconExclamation, kTitle);
        return Outcome::Done;
    }

private:
    Outcome failed(const std::string& why)
    {
        m_p.message(why, mb::IconStop, kTitle);
        return Outcome::Failed;
    }
    // Said of a set that was not made: the earlier set of the day is kept, when there is one.
    std::string notMade() const
    {
        // m_b is empty until make() has settled the backup folder; before that there is nowhere to
        // look for an earlier set. The "_fil" archive is the one looked for, because a set without
        // its list is not whole.
        bool earlier = false;
        for (const auto& f : m_b.empty() ? std::vector<fs::path>{} : plainFiles(m_b))
            earlier = earlier
                || db::lower(f.filename().string()) == db::lower(archiveName(m_keys.dd, kListPart));
        if (!earlier)
            return "\nThe backup was not made and no date was stamped.";
        return "\nThe backup was not made: the earlier set of day " + m_keys.dd
            + " is kept and no date was stamped.";
    }
    void warn(const std::string& text) { m_warnings += text + "\n"; }

    void make()
    {
        fs::path b = settleBackupFolder(m_job.backupFolder);
        // Kept in the member as well, so that notMade() can look for the earlier set when a later
        // step throws.
        m_b = b;
        // The folder is locked before it is tidied, and the lock is declared before the work
        // folder, so it is released only after the work folder has been removed.
        BackupFolderLock folderLock(b);
        tidyBackupFolder(b);  // what a backup that was killed left
        Databases dbs(m_job.data);
        if (!dbs.appExists())
            throw BackupError("The folder " + m_job.data.string()
                              + " holds no vemora data: its company list is missing. Nothing "
                                "was backed up.");
        DataFolders folders = findDataFolders(m_job.data);
        refuseInside(b, folders);
        if (!dbs.yearExists(folders.year))
            throw BackupError("The year's data was not found: "
                              + dbs.yearLocation(folders.year) + ". Nothing was backed up.");
        if (!dbs.controlExists(folders.company)
            || (dbs.engine() == db::Engine::Sqlite
                && !fs::exists(folders.company / kControlDb)))
            throw BackupError("The company's id counters were not found in "
                              + folders.company.string() + ". Nothing was backed up.");
        // Held shared as clerks do, so that no restore replaces the data meanwhile.
        auto lock = CounterLock::forCompanyFolder(dbs, folders.company);
        // The wait is at most three seconds. The lock object lives to the end of make(), so the
        // shared hold covers the copying, the packing and the stamp.
        if (!lock->trySharedFor(std::chrono::seconds(3)))
            throw BackupError("A restore is working on the company in " + folders.company.string()
                              + ". Back up when it has finished. Nothing was backed up.");

        WorkFolder work(b);
        // The year first, then the counters: every id in the year's copy lies below its
        // counter in the counters' copy, whatever clerks save meanwhile.
        auto year = copy(dbs.openYear(folders.year, false), schema::Home::Year, work.path(),
                         kYearDb, "Copying the year's data");
        auto control = copy(dbs.openControl(folders.company, false), schema::Home::Company,
                            work.path(), kControlDb, "Copying the company's id counters");
        auto app = copy(dbs.openApp(), schema::Home::App, work.path(), kCompanyDb,
                        "Copying the company list");

        // The order must follow kDataParts: company list, counters, year. Each copy is packed with
        // the files of the live folder it stands for.
        std::vector<Part> parts = {{kDataParts[0], withFiles(app, folders.data), {}, {}},
                                   {kDataParts[1], withFiles(control, folders.company), {}, {}},
                                   {kDataParts[2], withFiles(year, folders.year), {}, {}}};
        SetInfo info = describe(app, dbs.engine());
        for (auto& part : parts) {
            // Packing comes before the next statement because size and digest are read from the
            // finished archive. The list can therefore name the three data archives, but not its
            // own.
            packAndCheck(part, work.path());
            info.parts.push_back({part.part, fs::file_size(part.made),
                                  archive::digest(part.made)});
        }
        fs::path listFile = work.path() / kListFile;
        {
            // The inner block closes the file before it is packed. Flushing explicitly brings a
            // full disk to light here, where it can still stop the backup.
            std::ofstream out(listFile, std::ios::binary);
            out << setListText(info);
            if (!out.flush())
                throw BackupError("The list of the set could not be written in "
                                  + work.path().string() + "." + notMade());
        }
        Part list{kListPart, {listFile}, {}, {}};
        packAndCheck(list, work.path());
        parts.push_back(list);

        // The list goes last: a set is whole once its list is in place, and the earlier set
        // of the day stays whole until then.
        std::vector<MadeArchive> made;
        for (const auto& part : parts)
            made.push_back({part.made, part.name, fs::file_size(part.made),
                            archive::digest(part.made)});
        // notMade() is evaluated before the switch starts, so its text describes the folder as it
        // was with the earlier set.
        switchSet(b, m_keys.dd, made, notMade(), m_job.atSwitchStep);
        // From here on the archives are read from the backup folder, not from the work folder, so
        // these steps cannot move above the switch.
        copyToDayFolder(b, parts);
        bool monthCopy = copyToMonthFolder(b, parts);
        appendLog(b, monthCopy);
        // The stamp comes last, so a backup that failed before this point leaves the old date in
        // the settings.
        stamp(dbs, folders);
    }

    void refuseInside(const fs::path& b, const DataFolders& folders)
    {
        std::error_code ec;
        // Both sides are resolved first, so a link or a path with ".." to a data folder is
        // recognised too. The test is for equality with one of the three folders.
        auto here = fs::weakly_canonical(b, ec);
        for (const auto& f : {folders.data, folders.company, folders.year})
            if (here == fs::weakly_canonical(f, ec))
                throw BackupError("The backup folder " + b.string()
                                  + " is one of the data folders. Choose a folder outside the "
                                    "data for the backup. Nothing was backed up.");
    }

    fs::path copy(std::unique_ptr<db::Connection> live, schema::Home home, const fs::path& work,
                  const char* file, const std::string& what)
    {
        // A folder for each copy lets the file keep the name the live database uses, which is the
        // name it then has inside the archive.
        fs::path folder = work / (home == schema::Home::App      ? "data"
                                  : home == schema::Home::Company ? "company"
                                                                  : "year");
        fs::create_directory(folder);
        fs::path target = folder / file;
        {
            auto copy = db::Connection::openSqlite(target, true);
            schema::snapshotInto(*live, home, *copy, [&](int64_t done, int64_t total) {
                m_p.progress(what, done, total);
            });
            copy->script("PRAGMA journal_mode=DELETE");  // one file, nothing beside it
        }
        return target;
    }

    std::vector<fs::path> withFiles(const fs::path& copy, const fs::path& folder)
    {
        std::vector<fs::path> files{copy};
        // folderFiles leaves out the live databases and their journals, so the snapshot is the
        // only database file in the archive and its name cannot occur twice.
        for (auto& f : folderFiles(folder))
            files.push_back(f);
        return files;
    }

    SetInfo describe(const fs::path& appCopy, db::Engine engine)
    {
        SetInfo info;
        info.made = m_job.now;
        info.engine = engine == db::Engine::Postgres ? "postgres" : "sqlite";
        info.dataFolder = fs::absolute(m_job.data).lexically_normal().string();
        // Reads the copy and not the live list, so the description matches what is packed even if
        // someone changes the company meanwhile. With no company row the code, name and branch
        // keep their defaults.
        auto conn = db::Connection::openSqlite(appCopy, false);
        const auto& t = *schema::Catalogue::instance().table("company");
        auto rows = schema::typed(conn->query("SELECT * FROM company ORDER BY cmpcode"), t);
        if (!rows.empty()) {
            info.companyCode = rows.at(0, "cmpcode").toInt();
            info.companyName = rows.at(0, "cmpname").toText();
            info.branch = rows.at(0, "branch").toText();
        }
        return info;
    }

    void packAndCheck(Part& part, const fs::path& work)
    {
        part.name = archiveName(m_keys.dd, part.part);
        part.made = work / part.name;
        const std::string what = "Packing " + part.name;
        archive::pack(m_job.tools, part.made, part.files, [&](size_t done, size_t total) {
            m_p.progress(what, int64_t(done), int64_t(total));
        });
        std::string why;
        m_p.progress("Checking " + part.name, 0, 0);
        // This proves that the archive can be read; the comparison below proves that it holds the
        // right files. A set needs both before it may replace the earlier one.
        if (!archive::test(m_job.tools, part.made, why, [&] {
                m_p.progress("Checking " + part.name, 0, 0);
            }))
            throw BackupError("The archive " + part.name + " failed its check after packing ("
                              + why + ")." + notMade());
        auto stored = archive::members(m_job.tools, part.made);
        std::vector<std::string> expected;
        for (const auto& f : part.files)
            expected.push_back(f.filename().string());
        // Sorted, because the archive may list its members in another order than they were given.
        // Comparing whole vectors also catches a file that is missing, extra or stored twice.
        std::sort(stored.begin(), stored.end());
        std::sort(expected.begin(), expected.end());
        if (stored != expected)
            throw BackupError("The archive " + part.name
                              + " does not hold the files packed into it." + notMade());
    }

    void copyToDayFolder(const fs::path& b, const std::vector<Part>& parts)
    {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(b, ec)) {
            if (!e.is_directory(ec) || !isDayFolderName(e.path().filename().string()))
                continue;
            // Only plain files are deleted, so sub-folders and links survive, and the remove after
            // the loop then fails quietly on a folder that is not empty.
            for (const auto& f : plainFiles(e.path()))
                fs::remove(f, ec);
            fs::remove(e.path(), ec);  // stays when it holds folders of its own
        }
        fs::path day = b / dayFolderName(m_keys);
        // The set is already in place, so a full disk here costs only this copy and becomes a
        // warning.
        try {
            fs::create_directories(day);
            for (const auto& part : parts) {
                m_p.progress("Copying the set into " + day.filename().string(), 0, 0);
                copyWhole(b / part.name, day / part.name);
            }
        } catch (const std::exception& e) {
            warn("The copy of the set in " + day.string() + " could not be made: " + e.what());
        }
    }

    bool copyToMonthFolder(const fs::path& b, const std::vector<Part>& parts)
    {
        fs::path month = childFolder(b, "MONTH");
        std::error_code ec;
        if (month.empty()) {
            month = b / "MONTH";
            fs::create_directory(month, ec);
        }
        // In March the key is "2_", so "05_data.ZIP" becomes "2__data.ZIP" and the name looked for
        // starts with "2__0001". Upper case on both sides makes the letter case of existing files
        // irrelevant.
        std::string key = monthKey(m_keys.p);
        std::string wanted = db::upper(key + "_0001");
        bool found = false;
        for (const auto& f : plainFiles(month))
            found = found || db::upper(f.filename().string()).starts_with(wanted);
        if (!found)
            return false;
        try {
            for (const auto& part : parts)
                copyWhole(b / part.name, month / archiveName(key, part.part));
        } catch (const std::exception& e) {
            warn("The month copy in " + month.string() + " could not be made: " + e.what());
        }
        return true;
    }

    void appendLog(const fs::path& b, bool monthCopy)
    {
        fs::path log = b / "BACKUP.TXT";
        // An existing log in another letter case, such as "backup.txt", is continued instead of
        // starting a second one beside it.
        for (const auto& f : plainFiles(b))
            if (db::upper(f.filename().string()) == "BACKUP.TXT")
                log = f;
        std::ofstream out(log, std::ios::binary | std::ios::app);
        out << logLine(m_job.now, m_keys, monthCopy);
        // Output is buffered, so a write error may show only at the flush.
        if (!out.flush())
            warn("The line of this backup could not be added to " + log.string() + ".");
    }

    void stamp(const Databases& dbs, const DataFolders& folders)
    {
        try {
            // Writes to the live year database, not to the copy, so the set just made still holds
            // the earlier date.
            stampSetting(*dbs.openYear(folders.year, false), kLastDataBackup, m_job.now.date);
        } catch (const db::DbError& e) {
            warn("The backup set is complete, but the date of this backup could not be written "
                 "in the settings (" + std::string(e.what()) + ").");
        }
    }

    const DataBackupJob& m_job;
    Prompter& m_p;
    DayKeys m_keys;
    fs::path m_b;  // the backup folder, once settled
    std::string m_warnings;
};

}  // namespace

Outcome runDataBackup(const DataBackupJob& job, Prompter& prompter)
{
    // The object lives for this one call, so warnings and the settled folder never carry over to
    // another backup.
    return DataBackup(job, prompter).run();
}

}  // namespace vemora::backup
