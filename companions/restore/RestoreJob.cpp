/*
 * Puts a backup set back into a data folder in two phases: first everything is checked and
 * unpacked into a work folder, then the live databases are replaced one after the other. restore()
 * runs these steps in order, and a step that cannot go on throws a Stop, which run() turns into a
 * message and an Outcome. readList must come before unpackAndCheck, because it records in
 * m_archives which archive to use for each part. The user's consent and the exclusive company lock
 * come between the phases, so the slow checks need neither. Refusals raised before the replacing
 * starts are reported apart from failures in the middle of it.
 */
#include "restore/RestoreJob.h"

#include "restore/BackupSets.h"
#include "schema/Copy.h"
#include "schema/Record.h"
#include "session/CounterLock.h"
#include "session/Databases.h"
#include "session/RunFolder.h"
#include "session/Session.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <ctime>
#include <fstream>

namespace vemora::restore {

const char* const kTitle = "restore";
const char* const kWrongCompany = "Selected Company And BackUp Should Not be Equal";
const char* const kNoSetChosen = "invalid backup folder name";

namespace fs = std::filesystem;

namespace {

// A restore cannot go on; the message says why and what is as it was.
struct Stop {
    Outcome outcome;
    std::string message;
};

const char* const kWorkPrefix = ".vemora-restore";

// A fresh folder of the restore's own, removed with everything in it at the end; one left
// by a restore that was killed goes at the next start.
class WorkFolder {
public:
    explicit WorkFolder(const fs::path& inside)
    {
        // Built inside the body through a pointer so that the failure can be caught here and
        // become a refusal with a readable message.
        try {
            m_folder = std::make_unique<RunFolder>(inside, kWorkPrefix);
        } catch (const fs::filesystem_error&) {
            throw Stop{Outcome::Refused, "The folder " + inside.string()
                                             + " cannot be written. Nothing was changed."};
        }
    }
    const fs::path& path() const { return m_folder->path(); }

private:
    std::unique_ptr<RunFolder> m_folder;
};

// Finds a subfolder in any letter case, so an existing "co1" is used for "CO1". Without a match it
// returns the path under the given name and does not create it.
fs::path childFolder(const fs::path& parent, const std::string& name)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(parent, ec))
        if (e.is_directory(ec) && db::lower(e.path().filename().string()) == db::lower(name))
            return e.path();
    return parent / name;
}

// A file that cannot be opened gives an empty string; readList relies on this, since parseSetList
// refuses an empty text.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "YYYY-MM-DD HH:MM:SS" as the clerks read dates: "DD/MM/YYYY HH:MM:SS".
std::string madeOn(const std::string& made)
{
    // Just the first ten characters are read as the date, and the time is appended unchanged. Text
    // that is no date is shown as it stands in the list.
    auto day = Date::fromIso(made.substr(0, std::min<size_t>(10, made.size())));
    return day && !day->isEmpty() ? day->toDmy() + made.substr(10) : made;
}

// One database of the set: its home, its file in the part's archive, where it goes.
struct Piece {
    schema::Home home;
    std::string part;
    const char* file;
    const char* what;  // for messages: "the year", ...
    fs::path liveFolder;
    // Empty until unpackAndCheck sets it; putBack, copyFiles and readBack all read from it.
    fs::path unpacked;  // the part's folder in the work folder
};

// One restore from start to end. m_key and m_target are set at the top of restore() and used by
// nearly all later steps and messages, so the steps cannot be called on their own.
class Restore {
public:
    Restore(const RestoreJob& job, Prompter& p) : m_job(job), m_p(p) {}

    Outcome run()
    {
        // Failures of putBack, copyFiles and readBack are caught inside restore() and arrive here
        // as a Stop with Outcome::Failed. The second handler is therefore for the steps before the
        // replacing.
        try {
            restore();
        } catch (const Stop& s) {
            m_p.message(s.message, s.outcome == Outcome::Cancelled ? mb::Ok : mb::IconStop,
                        kTitle);
            return s.outcome;
        } catch (const std::exception& e) {  // before anything live was touched
            m_p.message("The restore could not go on: " + std::string(e.what())
                            + "\nNothing was changed.",
                        mb::IconStop, kTitle);
            return Outcome::Refused;
        }
        if (m_job.appliPath == " ")
            m_p.message("Copy the  Restore\\Data Folder and Reindex IT", mb::Ok, kTitle);
        else
            m_p.message("OVER. Restored:" + m_target.string(), mb::Ok, kTitle);
        return Outcome::Done;
    }

private:
    // Builds the refusal but does not throw it; callers write "throw damaged(...)". It needs
    // m_key, so it is of use only once restore() has set that.
    Stop damaged(const std::string& why) const
    {
        return {Outcome::Refused, "The backup set " + m_key + " in "
                                      + m_job.backupFolder.string() + " cannot be restored: "
                                      + why + " Nothing was changed."};
    }

    void restore()
    {
        // A name shorter than two characters, and so also an empty one when no set was selected,
        // gives an empty key and is refused here.
        m_key = setKey(m_job.listName);
        if (m_key.size() < 2)
            throw Stop{Outcome::Refused, kNoSetChosen};
        // A company folder takes precedence over the typed target: "/data/CO1" restores into
        // "/data". It is checked before the clean-up below removes anything in the target.
        if (!m_job.companyFolder.empty()) {
            m_target = dataFolderOf(m_job.companyFolder);
            checkCompanyFolder();
        } else {
            m_target = normalFolder(m_job.target);
        }
        // Both places are cleaned because both are used: checkCompany and readList unpack in the
        // temporary folder, the parts themselves are unpacked in the target.
        removeStaleWork(fs::temp_directory_path());
        removeStaleWork(m_target);
        if (!m_job.branch.empty())
            checkCompany();
        SetList list = readList();

        std::error_code ec;
        // The error code is not looked at; the test below decides, and it also accepts a folder
        // that was there before.
        fs::create_directories(m_target, ec);
        if (!fs::is_directory(m_target, ec))
            throw Stop{Outcome::Refused, "The folder " + m_target.string()
                                             + " cannot be made. Nothing was changed."};
        // Lives until restore() returns or throws, because putBack, copyFiles and readBack still
        // read the unpacked files.
        WorkFolder work(m_target);
        fs::path company = childFolder(m_target, "CO1");
        fs::path year = childFolder(company, "0001");
        // This is also the order of replacing: the year, the id counters, and the company list
        // last. All three are unpacked and checked before the first live database is written, so a
        // damaged third archive stops the restore while the data is still untouched.
        std::vector<Piece> pieces = {
            {schema::Home::Year, kDataParts[2], kYearDb, "the year", year, {}},
            {schema::Home::Company, kDataParts[1], kControlDb, "the company's id counters",
             company, {}},
            {schema::Home::App, kDataParts[0], kCompanyDb, "the company list", m_target, {}}};
        for (auto& piece : pieces)
            unpackAndCheck(piece, work.path());

        Databases dbs(m_target);
        // One of the three databases is enough to ask first. A target with none of them has
        // nothing to lose and is filled without a question.
        bool live = dbs.appExists() || dbs.yearExists(year) || fs::exists(company / kControlDb);
        if (live && m_p.message("Replace the data in " + m_target.string()
                                    + " with the backup set " + m_key + " of "
                                    + list.companyName + " made on " + madeOn(list.made)
                                    + "?\nThe data there now will be lost.",
                                mb::YesNo | mb::IconQuestion | mb::Default2, kTitle)
                        != mb::ResultYes)
            throw Stop{Outcome::Cancelled, "Nothing was restored."};

        // Also makes the company folder above the year, which the lock on the next line is taken
        // for.
        fs::create_directories(year, ec);
        // Stays in scope to the end of restore(), so it covers the reading back as well as the
        // writing. The try waits as long as the job's lockPatience allows before it refuses.
        auto lock = CounterLock::forCompanyFolder(dbs, company);
        if (!lock->tryExclusiveFor(m_job.lockPatience))
            throw Stop{Outcome::Refused, "Clerks are working on the company in "
                                             + company.string()
                                             + ". Ask every clerk to close vemora, then restore "
                                               "again. Nothing was changed."};
        std::vector<std::string> restored;
        // Writes names as a sentence ending: "the year" and "the company list" give " the year,
        // the company list."
        auto listed = [](const std::vector<std::string>& names) {
            std::string text;
            for (size_t i = 0; i < names.size(); ++i)
                text += " " + names[i] + (i + 1 < names.size() ? "," : ".");
            return text;
        };
        // Stops at the first piece that fails. The message is put together from what failed, the
        // pieces still to come, and those already in `restored`.
        for (const auto& piece : pieces) {
            std::vector<std::string> rest;
            // The loop variable is a reference into the vector, so its address gives its index;
            // the pieces after it are the ones not begun. Looping by copy would break this.
            for (size_t i = size_t(&piece - pieces.data()) + 1; i < pieces.size(); ++i)
                rest.push_back(pieces[i].what);
            std::string text;
            try {
                putBack(dbs, piece);
                copyFiles(piece);
            } catch (const std::exception& e) {
                rest.insert(rest.begin(), piece.what);
                text = "The restore stopped while putting back " + std::string(piece.what) + ": "
                    + e.what() + "\nAs they were, not restored:" + listed(rest);
            }
            // Kept apart from the try above because the data has been written by now: the advice
            // is to restore again, not that the piece is as it was.
            if (text.empty()) {
                try {
                    readBack(dbs, piece);
                } catch (const std::exception& e) {
                    text = "The restore stopped: " + std::string(piece.what)
                        + " was put back, but reading it again found " + e.what()
                        + "\nRestore the set again before anyone works on the company.";
                    if (!rest.empty())
                        text += "\nAs they were, not restored:" + listed(rest);
                }
            }
            if (!text.empty()) {
                if (!restored.empty())
                    text += "\nRestored from the set:" + listed(restored);
                throw Stop{Outcome::Failed, text};
            }
            restored.push_back(piece.what);
        }
    }

    // Before anything is written: the folder named as the company's is a company folder of
    // a data folder (its company list above it, its id counters and its year in it).
    void checkCompanyFolder()
    {
        std::error_code ec;
        const std::string named = m_job.companyFolder.string();
        // Resolved through links and dots first, so that the comparison with the target's own
        // company folder is made on the real folder.
        fs::path company = fs::weakly_canonical(fs::absolute(m_job.companyFolder), ec);
        if (ec || !fs::is_directory(company, ec))
            throw Stop{Outcome::Refused, "The company folder " + named
                                             + " does not exist. Nothing was changed."};
        auto notOwn = [&](const std::string& why) {
            return Stop{Outcome::Refused, "The folder " + named
                                              + " is not a company's own folder: " + why
                                              + " Nothing was changed."};
        };
        Databases dbs(m_target);
        if (!dbs.appExists())
            throw notOwn("the folder above it, " + m_target.string()
                         + ", holds no company list.");
        // The target is the parent of the named folder, but a data folder's company is kept in
        // CO1. Naming "/data/CO2" gives "/data/CO1" here, and the two differ, so it is refused. A
        // missing CO1 makes equivalent return false, with the same result.
        fs::path own = childFolder(m_target, "CO1");
        if (!fs::equivalent(own, company, ec))
            throw notOwn("the company of " + m_target.string() + " is kept in " + own.string()
                         + ".");
        if (!dbs.controlExists(company))
            throw notOwn("it holds no id counters of a company.");
        fs::path year = childFolder(company, "0001");
        if (!fs::is_directory(year, ec))
            throw notOwn("it holds no year 0001.");
    }

    // What was put back, read again from the live database: every table of the copy holds
    // as many rows there as in the copy.
    void readBack(const Databases& dbs, const Piece& piece)
    {
        // Counts rows only, table by table; equal counts do not compare the contents of the rows.
        auto copy = db::Connection::openSqlite(piece.unpacked / piece.file, false);
        // Opened as plainly as it was written: an open that upgrades would seed rows again.
        std::unique_ptr<db::Connection> live;
        // On the server the three homes are schemas of one database, so table names get a prefix
        // such as "schema". with quotes and dot; for SQLite it stays empty.
        std::string prefix;
        if (dbs.engine() == db::Engine::Postgres) {
            live = dbs.openServer();
            prefix = "\""
                + (piece.home == schema::Home::App       ? dbs.appSchema()
                   : piece.home == schema::Home::Company ? dbs.companySchema(piece.liveFolder)
                                                         : dbs.yearSchema(piece.liveFolder))
                + "\".";
        } else {
            live = db::Connection::openSqlite(piece.liveFolder / piece.file, false);
        }
        for (const auto* t : schema::Catalogue::instance().tablesOf(piece.home)) {
            // A table the catalogue knows but the set's copy does not have is skipped, as there is
            // no number to compare with.
            if (copy->scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                             "name = ?",
                             {t->name})
                    .toInt()
                == 0)
                continue;
            int64_t want =
                copy->scalar("SELECT count(*) FROM \"" + t->name + "\"").toInt();
            int64_t got =
                live->scalar("SELECT count(*) FROM " + prefix + "\"" + t->name + "\"").toInt();
            if (got != want)
                throw std::runtime_error(std::to_string(got) + " rows in its table " + t->name
                                         + " in place of the set's " + std::to_string(want)
                                         + ".");
        }
        // Both connections are closed before the folder is walked, so that SQLite does not add or
        // remove journal files there meanwhile.
        copy.reset();
        live.reset();
        for (const auto& e : fs::directory_iterator(piece.unpacked)) {
            if (e.path().filename().string().starts_with(piece.file))
                continue;  // the database copy and its journals
            std::error_code ec;
            fs::path to = piece.liveFolder / e.path().filename();
            // When the live file is missing, file_size with an error code returns the largest
            // value, which equals no real size, so a missing file is reported too.
            if (fs::file_size(to, ec) != fs::file_size(e.path()))
                throw std::runtime_error("its file " + to.string()
                                         + " not as it is in the set.");
        }
    }

    // Compares the branch of the set's first company, by cmpcode, with the branch the program was
    // started for. Runs only when the job has a branch.
    void checkCompany()
    {
        fs::path archive = partArchive(m_job.backupFolder, m_key, kDataParts[0]);
        if (archive.empty())
            throw damaged("its archive " + m_key + kDataParts[0] + ".ZIP is missing.");
        // In the temporary folder, because the target may not exist yet; restore() makes it only
        // after this check and readList.
        WorkFolder check(fs::temp_directory_path());
        std::string branch;
        try {
            archive::unpack(m_job.tools, archive, check.path(), {kCompanyDb});
            auto conn = db::Connection::openSqlite(check.path() / kCompanyDb, false);
            const auto& t = *schema::Catalogue::instance().table("company");
            auto rows = schema::typed(conn->query("SELECT * FROM company ORDER BY cmpcode"), t);
            if (!rows.empty())
                branch = rows.at(0, "branch").toText();
        } catch (const std::exception& e) {
            throw damaged("its company list cannot be read (" + std::string(e.what()) + ").");
        }
        // Cuts blanks at both ends: " B1 " has its first other character at 1 and its last at 2,
        // so two characters are taken. A text of blanks alone, or no company row at all, gives "",
        // which cannot match the job's branch.
        auto b = branch.find_first_not_of(' ');
        branch = b == std::string::npos
            ? ""
            : branch.substr(b, branch.find_last_not_of(' ') - b + 1);
        if (branch != m_job.branch)
            throw Stop{Outcome::WrongCompany, kWrongCompany};
    }

    // The set's list, and every archive it names there whole and unchanged.
    SetList readList()
    {
        // The list is tested, unpacked and parsed before the parts, since their expected sizes and
        // digests come from it.
        fs::path listArchive = m_job.backupFolder / m_job.listName;
        WorkFolder check(fs::temp_directory_path());
        SetList list;
        std::string why;
        m_p.progress("Checking the backup set " + m_key, 0, 0);
        try {
            if (!archive::test(m_job.tools, listArchive, why))
                throw damaged("its list " + m_job.listName + " is damaged (" + why + ").");
            archive::unpack(m_job.tools, listArchive, check.path(), {kListFile});
        } catch (const archive::ArchiveError& e) {
            throw damaged(e.what());
        }
        if (!parseSetList(readFile(check.path() / kListFile), list))
            throw damaged(m_job.listName + " is not the list of a backup set.");
        // Goes by the fixed parts, not by the entries of the list: all three must be listed and
        // present, and further entries are ignored.
        for (const auto& part : kDataParts) {
            auto it = std::find_if(list.parts.begin(), list.parts.end(),
                                   [&](const SetPart& p) { return p.part == part; });
            fs::path archive = partArchive(m_job.backupFolder, m_key, part);
            std::string name = m_key + part + ".ZIP";
            // Reads through `it`, so it must not be called when the part is not in the list; the
            // tests below are ordered for that. The size is compared first, which spares the
            // digest of a whole archive that cannot match.
            auto madeWithList = [&](const fs::path& a) {
                std::error_code ec;
                return !a.empty() && fs::file_size(a, ec) == it->size
                    && archive::digest(a) == it->digest;
            };
            // A backup stopped while it replaced this set keeps the archives it replaced
            // beside them until its own list is in place.
            if (it != list.parts.end() && !madeWithList(archive)) {
                fs::path kept = partArchive(m_job.backupFolder / keptFolderName(m_key), m_key,
                                            part);
                // The kept archive is taken only if it matches the list. Otherwise `archive` stays
                // as it was, and the messages below speak of the set's own archive.
                if (madeWithList(kept))
                    archive = kept;
            }
            if (it == list.parts.end() || archive.empty())
                throw damaged("its archive " + name + " is missing.");
            m_p.progress("Checking " + name, 0, 0);
            if (!madeWithList(archive))
                throw damaged("its archive " + name + " is not the one made with this set.");
            if (!archive::test(m_job.tools, archive, why))
                throw damaged("its archive " + name + " is damaged (" + why + ").");
            // Members must be bare file names, because copyFiles puts each one directly into the
            // live folder under its name.
            for (const auto& m : archive::members(m_job.tools, archive))
                if (m.empty() || m == "." || m == ".." || m.find('/') != std::string::npos
                    || m.find('\\') != std::string::npos)
                    throw damaged("its archive " + name + " holds the name " + m
                                  + ", which is no file of a data folder.");
            // Remembers the archive that passed, which may be the kept one; unpackAndCheck takes
            // it from here and does not search again.
            m_archives[part] = archive;
        }
        return list;
    }

    // Fills piece.unpacked and leaves there a flat folder of plain files with a sound database
    // copy, which the later steps take for granted.
    void unpackAndCheck(Piece& piece, const fs::path& work)
    {
        piece.unpacked = work / piece.part;
        fs::create_directory(piece.unpacked);
        const std::string what = "Unpacking " + m_key + piece.part + ".ZIP";
        m_p.progress(what, 0, 0);
        try {
            archive::unpack(m_job.tools, m_archives.at(piece.part), piece.unpacked, {},
                            [&] { m_p.progress(what, 0, 0); });
        } catch (const archive::ArchiveError& e) {
            throw damaged(e.what());
        }
        // is_regular_file follows a link to its target, so links have to be asked for separately.
        for (const auto& e : fs::directory_iterator(piece.unpacked))
            if (!e.is_regular_file() || e.is_symlink())
                throw damaged("its archive " + m_key + piece.part + ".ZIP holds "
                              + e.path().filename().string() + ", which is not a plain file.");
        fs::path copy = piece.unpacked / piece.file;
        if (!fs::exists(copy))
            throw damaged("its archive " + m_key + piece.part + ".ZIP holds no "
                          + piece.file + ".");
        std::string check;
        // SQLite answers "ok" for a sound database and otherwise describes the first problem. An
        // error while opening or reading goes into the same text, so both end in one refusal.
        try {
            check = db::Connection::openSqlite(copy, false)
                        ->scalar("PRAGMA integrity_check")
                        .toText();
        } catch (const db::DbError& e) {
            check = e.what();
        }
        if (check != "ok")
            throw damaged(std::string("the copy of ") + piece.what + " in it is damaged ("
                          + check + ").");
    }

    // Chooses between three ways: through the server, into the existing SQLite file when it can be
    // used, or into a new file that takes the old one's place.
    void putBack(const Databases& dbs, const Piece& piece)
    {
        auto copy = db::Connection::openSqlite(piece.unpacked / piece.file, false);
        auto progress = [&](int64_t done, int64_t total) {
            m_p.progress("Restoring " + std::string(piece.what), done, total);
        };
        if (dbs.engine() == db::Engine::Postgres) {
            putBackOnServer(dbs, piece, *copy, progress);
            return;
        }
        fs::path file = piece.liveFolder / piece.file;
        // A healthy file keeps its place and only its contents are exchanged, so no file is
        // renamed under its name.
        if (usable(file)) {
            auto live = db::Connection::openSqlite(file, false);
            schema::replaceContents(*live, piece.home, *copy, progress);
            return;
        }
        // Missing or damaged: a new file is made whole beside it, then takes its place; a
        // damaged file is kept under another name.
        fs::path side = file;
        // In the same folder as the final file, so the rename at the end stays within one file
        // system. Remains of an earlier attempt under this name are removed first.
        side += ".restoring";
        removeWithJournals(side);
        {
            // The block closes the new database before it is moved. Leaving WAL mode first brings
            // all data into the one file, as the rename below moves that file alone.
            auto fresh = db::Connection::openSqlite(side, true);
            schema::replaceContents(*fresh, piece.home, *copy, progress);
            fresh->script("PRAGMA journal_mode=DELETE");
        }
        std::error_code ec;
        if (fs::exists(file, ec)) {
            std::time_t now = std::time(nullptr);
            char stamp[32];
            std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%d-%H%M%S", std::localtime(&now));
            // SQLite finds a journal by the database's name plus an ending, so the journals are
            // renamed along with it: "x.db-wal" becomes "x.db.damaged-...-wal" beside
            // "x.db.damaged-...".
            for (const char* end : {"", "-wal", "-shm", "-journal"})
                if (fs::exists(file.string() + end, ec))
                    fs::rename(file.string() + end, file.string() + stamp + end);
        } else {
            removeWithJournals(file);  // a journal left behind must not meet the new file
        }
        // The last step: until here nothing stands under the live name but the old file or, once
        // that is set aside, no file.
        fs::rename(side, file);
    }

    // False for a missing file, for one SQLite cannot open or read, and for one whose quick_check
    // finds a problem. putBack then builds a new file.
    static bool usable(const fs::path& file)
    {
        if (!fs::exists(file))
            return false;
        try {
            return db::Connection::openSqlite(file, false)->scalar("PRAGMA quick_check").toText()
                == "ok";
        } catch (const db::DbError&) {
            return false;
        }
    }

    static void removeWithJournals(const fs::path& file)
    {
        std::error_code ec;
        // With the error code a file that does not exist is no failure, so this can be called
        // without asking first.
        for (const char* end : {"", "-wal", "-shm", "-journal"})
            fs::remove(file.string() + end, ec);
    }

    template <class Progress>
    void putBackOnServer(const Databases& dbs, const Piece& piece, db::Connection& copy,
                         const Progress& progress)
    {
        std::string schemaName = piece.home == schema::Home::App ? dbs.appSchema()
            : piece.home == schema::Home::Company             ? dbs.companySchema(piece.liveFolder)
                                                               : dbs.yearSchema(piece.liveFolder);
        // Asked before the database is opened, since opening may create the schema, and afterwards
        // there would be no telling whether it had been there.
        bool existed = piece.home == schema::Home::App ? dbs.appExists()
            : piece.home == schema::Home::Company       ? dbs.controlExists(piece.liveFolder)
                                                         : dbs.yearExists(piece.liveFolder);
        try {
            auto live = piece.home == schema::Home::App ? dbs.openApp()
                : piece.home == schema::Home::Company
                ? dbs.openControl(piece.liveFolder, true)
                : dbs.openYear(piece.liveFolder, true);
            schema::replaceContents(*live, piece.home, copy, progress);
        } catch (...) {
            // `live` belongs to the try block and is already destroyed when this runs; the drop
            // goes over a server connection of its own. A schema that existed before is left in
            // place, and the error goes on to restore(), which reports it.
            if (!existed)  // what was made for it goes again: no empty year is left behind
                dbs.openServer()->script("DROP SCHEMA IF EXISTS \"" + schemaName + "\" CASCADE");
            throw;
        }
    }

    // The other files of the part's folder, each replaced whole.
    void copyFiles(const Piece& piece)
    {
        // The live folder may not exist yet, for example in a new target on the server, where
        // putBack makes no files.
        fs::create_directories(piece.liveFolder);
        for (const auto& e : fs::directory_iterator(piece.unpacked)) {
            std::string name = e.path().filename().string();
            // The same prefix test as in readBack: both must skip the same names, or files would
            // be compared that were never copied.
            if (name.starts_with(piece.file))
                continue;  // the database copy and any journal of it
            // Copied under "name.part" and then renamed, so the live name holds the old file or
            // the complete new one. A ".part" left from an earlier stop is overwritten.
            fs::path to = piece.liveFolder / name, part = to;
            part += ".part";
            fs::copy_file(e.path(), part, fs::copy_options::overwrite_existing);
            fs::rename(part, to);
        }
    }

    // Only a reference: the job has to outlive this object, which it does in runRestore, where the
    // object lasts for a single expression.
    const RestoreJob& m_job;
    Prompter& m_p;
    std::string m_key;
    fs::path m_target;
    std::map<std::string, fs::path> m_archives;
};

}  // namespace

// Uses the prefix that WorkFolder creates its folders with; if the two differed, abandoned folders
// would stay. The window calls this as well, at its start.
int removeStaleWork(const fs::path& folder)
{
    return RunFolder::removeStale(folder, kWorkPrefix);
}

fs::path normalFolder(const fs::path& folder)
{
    // Makes the path absolute and removes dots without looking at the disk. "/data/x/" keeps an
    // empty last name after that and becomes "/data/x", while the root "/" has no relative part
    // and stays.
    fs::path p = fs::absolute(folder).lexically_normal();
    if (p.filename().empty() && p.has_relative_path())
        p = p.parent_path();
    return p;
}

fs::path dataFolderOf(const fs::path& companyFolder)
{
    std::error_code ec;
    // Links are resolved before the parent is taken, so the result is the folder above the real
    // company folder. If that fails, the absolute path as written is used: "/data/CO1/" gives
    // "/data".
    fs::path company = fs::weakly_canonical(fs::absolute(companyFolder), ec);
    if (ec)
        company = fs::absolute(companyFolder);
    return normalFolder(company).parent_path();
}

Outcome runRestore(const RestoreJob& job, Prompter& prompter)
{
    return Restore(job, prompter).run();
}

}  // namespace vemora::restore
