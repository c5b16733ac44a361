// Opens the databases of a data folder on the engine its connection setting names: files
// company.db, control.db and bank.db in the folders on SQLite; on PostgreSQL one schema each,
// named from the folders (vemora_app, co1, co1_y0001), on the server of the setting.
#pragma once

#include "session/DataSetting.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vemora {

// "<where> is empty or damaged; restore it from a backup."
extern const char* const kEmptyOrDamaged;

class Databases {
public:
    explicit Databases(std::filesystem::path appFolder);

    const DataSetting& setting() const { return m_setting; }
    db::Engine engine() const { return m_setting.engine; }

    // A database is made only where none exists (with `create`); one that is there but
    // empty (a file of no bytes or without tables, a schema without tables) is refused
    // with kEmptyOrDamaged naming it, and nothing is written into it.
    std::unique_ptr<db::Connection> openApp() const;
    std::unique_ptr<db::Connection> openControl(const std::filesystem::path& companyFolder,
                                                bool create) const;
    std::unique_ptr<db::Connection> openYear(const std::filesystem::path& yearFolder,
                                             bool create) const;
    bool appExists() const;  // the company list is there (never made by asking)
    bool controlExists(const std::filesystem::path& companyFolder) const;
    bool yearExists(const std::filesystem::path& yearFolder) const;
    // Where the year's database is, for messages: its file, or its schema and server.
    std::string yearLocation(const std::filesystem::path& yearFolder) const;

    // Schema names on PostgreSQL (the setting's prefix first). The company's schema is named
    // by its folder, the year's by the year folder and the folder above it. Throws a
    // DbError of kind Open for a folder name that is not [A-Za-z0-9_].
    std::string appSchema() const;
    std::string companySchema(const std::filesystem::path& companyFolder) const;
    std::string yearSchema(const std::filesystem::path& yearFolder) const;
    // A connection to the server with no schema of ours chosen.
    std::unique_ptr<db::Connection> openServer() const;

private:
    std::unique_ptr<db::Connection> openSchema(const std::string& schema, bool create) const;
    std::unique_ptr<db::Connection> openFile(const std::filesystem::path& file,
                                             bool create) const;
    std::string schemaLocation(const std::string& schema) const;
    bool schemaExists(const std::string& schema) const;
    // Whether the schema is there, and how many tables and views it holds, in one question.
    std::pair<bool, int64_t> schemaState(const std::string& schema) const;
    // The one connection of this data folder that asks the server's catalogue.
    db::Connection& catalogue() const;

    std::filesystem::path m_appFolder;
    DataSetting m_setting;
    mutable std::unique_ptr<db::Connection> m_catalogue;
};

}  // namespace vemora
