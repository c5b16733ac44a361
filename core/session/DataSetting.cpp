/*
 * Reads and writes the text of name = value lines that says where a data folder's databases are
 * kept. Reading starts from the defaults of DataSetting and replaces only what the file names, so
 * an empty file means the same as a missing one; the first unusable line ends it with an
 * exception. Writing leaves empty values out, and reading them back then yields the empty defaults
 * again.
 */
#include "session/DataSetting.h"
#include "types/Text.h"

#include <fstream>

namespace vemora {

namespace {

// An empty string passes, so a line "prefix =" is accepted. Capitals fail: the prefix goes
// unchanged in front of folder names that are lower-cased for the schema.
bool isNamePart(const std::string& s)
{
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

}  // namespace

DataSetting readDataSetting(const std::filesystem::path& folder)
{
    DataSetting d;
    auto file = folder / kConnectionFile;
    std::ifstream in(file);
    if (!in)
        return d;
    auto refuse = [&](int line, const std::string& why) {
        return db::DbError(db::DbError::Kind::Open, "The connection setting " + file.string()
                                                        + ", line " + std::to_string(line)
                                                        + ": " + why);
    };
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        text = trim(text, " \t\r");
        // Blank and comment lines still count, because the loop header raises the number, so a
        // message names the line an editor shows.
        if (text.empty() || text[0] == '#')
            continue;
        // Only the first = splits: "dbname = a=b" gives the value "a=b".
        auto eq = text.find('=');
        if (eq == std::string::npos)
            throw refuse(line, "expected name = value.");
        // Names match in either case, values do not: "Backend = sqlite" is accepted, "backend =
        // SQLite" is refused.
        std::string key = db::lower(trim(text.substr(0, eq), " \t\r"));
        std::string value = trim(text.substr(eq + 1), " \t\r");
        if (key == "backend") {
            if (value == "sqlite")
                d.engine = db::Engine::Sqlite;
            else if (value == "postgres")
                d.engine = db::Engine::Postgres;
            else
                throw refuse(line, "the backend is sqlite or postgres.");
        } else if (key == "host") {
            d.server.host = value;
        } else if (key == "port") {
            d.server.port = value;
        } else if (key == "dbname") {
            d.server.dbname = value;
        } else if (key == "user") {
            d.server.user = value;
        } else if (key == "prefix") {
            if (!isNamePart(value))
                throw refuse(line, "the prefix may hold only a-z, 0-9 and _.");
            d.prefix = value;
        } else if (key == "password") {
            throw refuse(line, "a password is never kept here; put it in the user's "
                               "~/.pgpass file (or PGPASSWORD) instead.");
        } else {
            throw refuse(line, "unknown name " + key + ".");
        }
    }
    return d;
}

void writeDataSetting(const std::filesystem::path& folder, const DataSetting& d)
{
    std::ofstream out(folder / kConnectionFile);
    out << "# Where this data folder's databases are kept.\n";
    out << (d.engine == db::Engine::Sqlite ? "backend = sqlite\n" : "backend = postgres\n");
    auto line = [&](const char* k, const std::string& v) {
        if (!v.empty())
            out << k << " = " << v << '\n';
    };
    line("host", d.server.host);
    line("port", d.server.port);
    line("dbname", d.server.dbname);
    line("user", d.server.user);
    line("prefix", d.prefix);
    if (!out)
        throw db::DbError(db::DbError::Kind::Open,
                          "The connection setting cannot be written in " + folder.string() + ".");
}

}  // namespace vemora
