// The connection setting of a data folder (connection.conf): which engine keeps the data
// and, for PostgreSQL, which server. The file never holds a password: libpq takes it from
// the user's ~/.pgpass or the environment.
#pragma once

#include "db/Connection.h"

#include <filesystem>
#include <string>

namespace vemora {

inline constexpr const char* kConnectionFile = "connection.conf";

struct DataSetting {
    db::Engine engine = db::Engine::Sqlite;
    db::PgTarget server;  // host, port, dbname, user; schema unused here
    std::string prefix;   // put before every schema name, [a-z0-9_]
};

// The folder's setting; SQLite when the file is missing. Throws a DbError of kind Open,
// naming the file and line, for a setting it cannot use.
DataSetting readDataSetting(const std::filesystem::path& folder);
void writeDataSetting(const std::filesystem::path& folder, const DataSetting& setting);

}  // namespace vemora
